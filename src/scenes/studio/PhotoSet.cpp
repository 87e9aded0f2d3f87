/*
 * Builds the studio's scene pieces for two of its icons. For the backdrop machine it adds
 * curtains, a pool of frames on the wall and a second backdrop that only photos show. For the
 * camera it adds a capture camera, a preview with its own camera, and an animator whose events
 * call back into the icon. Layers keep these views apart: the capture camera sees the photo scene,
 * the preview camera only the preview.
 */
#include "scenes/studio/PhotoSet.h"

#include "engine/anim/StateAnimator.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "render/layout/WindowFitter.h"
#include "salon/photo/BackgroundMeshPool.h"
#include "salon/photo/ToolGUIPhoto.h"
#include "salon/photo/ToolGUIPhotoBackgroundSelector.h"
#include "scenes/common/Stage.h"
#include "scenes/common/TapAnswers.h"
#include "scenes/salon/Scenery.h"
#include "scenes/salon/StationKit.h"
#include "scenes/studio/Backdrops.h"

namespace {

constexpr float kBackdropSize = 2.2f;
// The depths set the order on the wall: frames at 0.01, curtains in front of them at 0.02.
constexpr float kBackdropZ = 0.01f;
constexpr float kCurtainsZ = 0.02f;

// A photo reaches from the chest to the top of a hat, and its own backdrop fills it.
constexpr Vec3 kCapturePosition{0.0f, 1.85f, 2.7f};
constexpr float kCaptureAngle = 30.0f;
// Has to cover the whole capture view at the wall, so a wider angle or a camera further back needs
// a larger size.
constexpr float kPhotoBackdropSize = 2.32f;

constexpr float kPreviewAngle = 25.2f;  // sees as much as the GUI's camera does
constexpr float kPrintScale = 0.96f;
constexpr Vec3 kPrintPosition{0.0f, 0.14f, 0.0f};
constexpr Vec2 kVeilSize{12.0f, 3.0f};
constexpr float kVeilDistance = 0.05f;

// It hangs from its top edge, like a roller blind.
BackgroundMeshInfo& BuildFrame(Node& node) {
    // The two offsets cancel, so the picture sits centred on the node while the roller's origin
    // lies on its top edge, 1.1 up. Scaling the roller to half its height would leave the top at
    // 1.1 and lift the bottom from -1.1 to 0.
    Node& picture =
        node.AddChild("roller", kUp * kBackdropSize * 0.5f).AddChild("picture", -kUp * kBackdropSize * 0.5f);
    picture.SetLocalScale(kBackdropSize);
    auto& frame = node.Add<BackgroundMeshInfo>();
    frame.backgroundRenderer = &picture.Add<MeshRenderer>();
    frame.animation = &node.Add<ClipPlayer>("clips/studio/backdrop-frame");
    return frame;
}

Camera& AddCaptureCamera(Node& station) {
    // Starts from the main camera's setup, then gives up the main role and is disabled, so it
    // doesn't draw along with the salon. Its layers take in the character, the accessories and the
    // photo backdrop, which leaves out whatever stands on other layers.
    Camera& camera = AddMainCamera(station, kCapturePosition);
    camera.GetNode().name = "Capture Camera";
    camera.isMain = false;
    camera.fieldOfView = kCaptureAngle;
    camera.layers = LayerBit(Layers::Character) | LayerBit(Layers::Accessory) | LayerBit(Layers::PhotoScene);
    camera.SetEnabled(false);
    return camera;
}

Camera& AddPreviewCamera(Node& preview) {
    Camera& camera = AddFlatCamera(preview, "Preview Camera");
    // The flat camera is switched to perspective here, which is why an angle is set.
    camera.orthographic = false;
    camera.fieldOfView = kPreviewAngle;
    // Clearing depth alone keeps the picture already drawn, so the preview appears on top of it.
    camera.clearMode = Camera::ClearMode::DepthOnly;
    camera.layers = LayerBit(Layers::PhotoPreview);
    return camera;
}

void AddVeil(Node& preview, const char* name, const Color& color, float z) {
    auto& veil = preview.AddChild(name, kForward * z).Add<MeshRenderer>();
    veil.mesh = Mesh::Quad(kVeilSize);
    veil.tint = color;
}

MeshRenderer& AddPrint(Node& preview) {
    Node& fitted = preview.AddChild("fitted");
    // The scale sits on a node of its own, so the print's lift of 0.14 shrinks with it. A factor
    // of 0.5 gives a scale of 0.48 and a lift of about 0.07.
    WindowFitter::Keep(fitted, [&fitted](float factor) { fitted.SetLocalScale(kPrintScale * factor); });
    Node& print = AddArt(fitted, "art/studio/print", kPrintPosition);
    auto& picture = print.Require("picture").Add<MeshRenderer>();
    picture.mesh = Mesh::Quad(Vec2(1.0f));
    return picture;
}

// The name is both the node's name and the key of its settings: "ready" loads
// "particles/studio#ready".
ParticleSystem& AddParticles(Node& parent, const char* name) {
    auto& particles = parent.AddChild(name, kForward * kBackdropZ).Add<ParticleSystem>();
    particles.Configure(fmt::format("particles/studio#{}", name));
    return particles;
}

// The event names are the contract with whatever fires them on this animator, so renaming one
// means renaming it there too. Handlers are bound to the particle component and the camera icon by
// pointer, and both must live as long as the animator can fire.
void WireEvents(StateAnimator& animator, ToolGUIPhoto& camera) {
    Node& lens = StationKit::ArtOf(camera).Require("lens");
    auto& particles = camera.GetNode().Add<PhotoAnimationParticleEvents>();
    particles.cameraReadyParticles = &AddParticles(lens, "ready");
    particles.cameraFlashParticles = &AddParticles(lens, "shot");

    animator.On("PlayCameraReadyParticles", &particles, &PhotoAnimationParticleEvents::PlayCameraReadyParticles);
    animator.On("PlayCameraFlashParticles", &particles, &PhotoAnimationParticleEvents::PlayCameraFlashParticles);
    animator.On("TriggerCameraAnimation", &camera, &ToolGUIPhoto::TriggerCameraAnimation);
    animator.On("CapturePhoto", &camera, &ToolGUIPhoto::CapturePhoto);
    animator.On("ShowPhotoPreviewGUI", &camera, &ToolGUIPhoto::ShowPhotoPreviewGUI);
    animator.On("SetReadyForPutAwayPhoto", &camera, &ToolGUIPhoto::SetReadyForPutAwayPhoto);
    animator.On("AllowTouchesAgain", &camera, &ToolGUIPhoto::AllowTouchesAgain);
}

}  // namespace

void AddBackdrops(ToolGUIPhotoBackgroundSelector& machine, Node& station) {
    // The station must already hang from a parent that has this wall node, since neither is
    // checked.
    Node& middle = station.Parent()->Require("wall/backdrop");
    AddArt(middle, "art/studio/backdrop-frame", kForward * kCurtainsZ);
    machine.backgroundsCollection = LoadBackdrops();
    Node& frames = middle.AddChild("frames", kForward * kBackdropZ);
    machine.background = &frames.Add<BackgroundMeshPool>();
    // The pool is given a way to build frames, not a finished frame, so BuildFrame runs for each
    // one it needs.
    machine.background->backgroundPrefab = {"frame", BuildFrame};
    // Nothing drawn on a backdrop can move, so it scatters stars where a finger comes down on it.
    const float half = kBackdropSize / 2.0f;
    // The tap area is given as a corner and a size: from (-1.1, -1.1), 2.2 each way, which is
    // exactly the backdrop.
    ScatterStarsUnderTaps(frames, {-half, -half, kBackdropSize, kBackdropSize}, "particles/effects#tapStars",
                          "audio/salon#backdropTap");

    // At the height of the capture camera, so the backdrop is centred in the photo. Its layer is
    // what brings it into the capture camera's view.
    Node& onPhoto = station.AddChild("photo backdrop", {0.0f, kCapturePosition.y, kWallZ});
    onPhoto.layer = Layers::PhotoScene;
    onPhoto.SetLocalScale(kPhotoBackdropSize);
    machine._backgroundOnPhotoMesh = &onPhoto.Add<MeshRenderer>();
}

void AddPhotography(ToolGUIPhoto& camera, Node& station, const Camera& guiCamera) {
    Node& preview = station.AddChild("preview");
    preview.layer = Layers::PhotoPreview;
    // The preview starts hidden, and its camera with it.
    preview.SetActive(false);
    // The print lies at depth zero between the veils: the shade 0.05 behind it, the glare 0.05 in
    // front.
    AddVeil(preview, "shade", kPlum, -kVeilDistance);
    AddVeil(preview, "glare", kWhite, kVeilDistance);

    camera._photoRenders = {&AddPrint(preview)};
    camera._captureCamera = &AddCaptureCamera(station);
    camera._previewCamera = &AddPreviewCamera(preview);
    // Draws after the GUI: with the GUI camera at order 5, the preview gets 6.
    camera._previewCamera->order = guiCamera.order + 1;
    // The animator sits on the station, outside the preview node that was just made inactive.
    camera._photoPreviewAnimator = &station.Add<StateAnimator>();
    camera._photoPreviewAnimator->SetMachine(StateMachine::Load("machines/photo-preview"));
    WireEvents(*camera._photoPreviewAnimator, camera);
}
