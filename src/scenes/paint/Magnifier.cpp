/*
 * Builds the magnifier: a glass in a frame with lights, and a second camera that draws the face
 * larger for it. The camera and the drawing both hang from one root, so they travel together,
 * while the drawing alone is scaled to the window. Depth-only rings spare the shading of what the
 * frame or the round glass would hide. The result is a ZoomManager holding the renderers, springs,
 * curves and sounds.
 */
#include "scenes/paint/Magnifier.h"

#include "core/Layers.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Occluder.h"
#include "render/layout/WindowFitter.h"
#include "render/magnifier/ZoomManager.h"
#include "scenes/paint/LayerMeshes.h"

namespace {

constexpr Vec3 kLoweredPosition(0.0f, 1.83f, -0.25f);
constexpr float kDropHeight = 1.7f;
constexpr float kScale = 1.1f;
constexpr SpringConfiguration kDropSpring{22.0f, 6.0f};
constexpr SpringConfiguration kFollowSpring{160.0f, 24.0f};

// In the drawing.
constexpr float kGlassRadius = 0.51f;
// Inner and outer radius, as in the pairs below. The blind ring is narrower than the frame on both
// edges, so it stays hidden behind it, and the lights reach beyond the frame on both sides.
constexpr Vec2 kFrameRadii(0.48f, 0.61f);
constexpr Vec2 kSolidFrameRadii(0.5f, 0.592f);
constexpr Vec2 kLightsRadii(0.46f, 0.635f);

// The lowered glass shows this much of the character's plane, around the middle of the face.
constexpr Vec3 kFace(0.0f, 1.76f, -1.0f);
constexpr float kHalfView = 0.48f;
constexpr float kCameraDistance = 3.7f;
// The picture's edge is 1 from the middle and its corner 1.414. The ring is made of 32 straight
// pieces, and with these radii even the middles of those pieces, at about 1.015 and 1.443, clear
// the edge and cover the corners.
constexpr Vec2 kCornerRadii(1.02f, 1.45f);  // in half views
constexpr float kBlindGap = 0.002f;

// A ring that only writes depth, so that nothing behind it is shaded.
Node& AddBlind(Node& parent, float z, Vec2 radii) {
    Node& node = parent.AddChild("Blind", kForward * z);
    MeshRenderer& renderer = node.Add<MeshRenderer>();
    // The area only sets the UVs, which a depth-only material has no use for, so a unit square
    // will do.
    renderer.mesh = RingMesh(radii.x, radii.y, {0.0f, 0.0f, 1.0f, 1.0f});
    renderer.material = Material::Load("materials/paint#blind");
    return node;
}

Camera& AddFaceCamera(Node& root) {
    // The lowered position is subtracted because the node hangs from the root: once the root is
    // lowered, the camera stands 3.7 in front of the face. Its local place is then (0, -0.07,
    // 2.95).
    Node& node = root.AddChild("MagnifyingCamera", kFace + kForward * kCameraDistance - kLoweredPosition);
    node.SetLocalEuler({0.0f, 180.0f, 0.0f});
    Camera& camera = node.Add<Camera>();
    // Twice atan(0.48 / 3.7), about 14.8 degrees.
    camera.fieldOfView = 2.0f * std::atan(kHalfView / kCameraDistance) * kRadToDeg;
    camera.fixedAspect = 1.0f;
    camera.feedsScreenOnly = true;
    // The Magnifier layer is left out, so the glass and its frame don't appear in their own
    // picture.
    camera.layers = LayerBit(Layers::Default) | LayerBit(Layers::Character) | LayerBit(Layers::Accessory) |
                    LayerBit(Layers::Effects) | LayerBit(Layers::MagnifierBlind);
    // It sees only what is behind the glass.
    camera.nearPlane = node.LocalPosition().z;

    // The round glass never shows the corners of the picture.
    const float blindDistance = camera.nearPlane + kBlindGap;
    // The blind lies just past the near plane, or it would be clipped. There, at 2.952, the half
    // view has shrunk from 0.48 to about 0.383, and the radii shrink with it.
    const float halfView = kHalfView * blindDistance / kCameraDistance;
    AddBlind(node, blindDistance, kCornerRadii * halfView).layer = Layers::MagnifierBlind;
    return camera;
}

void AddGlass(ZoomManager& magnifier, Node& glass) {
    const Rect square{-kGlassRadius, -kGlassRadius, 2.0f * kGlassRadius, 2.0f * kGlassRadius};
    magnifier.magnifierRenderer = &glass.Add<MeshRenderer>();
    // No inner radius makes a disc, and the square round it makes the UVs reach the picture's
    // edges at four points.
    magnifier.magnifierRenderer->mesh = RingMesh(0.0f, kGlassRadius, square);
    magnifier.magnifierRenderer->material = Material::Load("materials/paint#glass");
    // The face behind the glass is drawn again, larger, on it.
    glass.Add<Occluder>().radius = kGlassRadius;
    magnifier.magnifyingCurve = Curve::Load("curves/paint#magnifying");

    MeshCollider& collider = glass.Add<MeshCollider>();
    collider.mesh = magnifier.magnifierRenderer->mesh;
    magnifier.zoomArea = &collider;
}

// The ring and its bulbs around the glass keep fingers off the props behind them, and leave the glass to its own
// collider.
void AddRim(Node& frame) {
    Node& rim = frame.AddChild("Rim");
    MeshCollider& collider = rim.Add<MeshCollider>();
    // Starts where the glass's collider ends, at 0.51, and goes out to the edge of the lights at
    // 0.635, so the two don't overlap.
    collider.mesh = RingMesh(kGlassRadius, kLightsRadii.y,
                             {-kLightsRadii.y, -kLightsRadii.y, 2.0f * kLightsRadii.y, 2.0f * kLightsRadii.y});
}

void AddLights(ZoomManager& magnifier, Node& lights) {
    magnifier.lightsRenderer = &ShowLayerOnRing(lights, kLightsRadii.x, kLightsRadii.y);
    // The sprite's texture is an override on the renderer, not part of the material, so the
    // material can be set afterwards.
    magnifier.lightsRenderer->material = Material::Load("materials/paint#lights");
    magnifier.lightsAppearCurve = Curve::Load("curves/paint#lightsAppear");
    magnifier.lightsAppearTime = 0.8f;
    magnifier.lightDisapearCurve = Curve::Load("curves/paint#lightsDisappear");
    magnifier.lightOnSound = SAEffect::OfClip("sounds/paint/magnifier-light");
}

}  // namespace

ZoomManager& AddMagnifier() {
    Node& node = Node::Create("Magnifier");
    node.layer = Layers::Magnifier;
    ZoomManager& magnifier = node.Add<ZoomManager>();
    magnifier.magnifierBase = &node.AddChild("Base", kLoweredPosition);
    magnifier.magnifierOffsetTransform = &magnifier.magnifierBase->AddChild("Top", kUp * kDropHeight);
    // Starts raised, at a height of 1.83 + 1.7 = 3.53, the same place as "Top" under the base.
    magnifier.magnifierRoot = &node.AddChild("Root", kLoweredPosition + kUp * kDropHeight);
    magnifier.verticalSpring.SetConfiguration(kDropSpring);
    magnifier.horizontalSpring.SetConfiguration(kFollowSpring);
    magnifier.followDragger = true;
    magnifier.activateSound = SAEffect::OfClip("sounds/paint/magnifier-drop");
    magnifier.magnifyingCamera = &AddFaceCamera(*magnifier.magnifierRoot);

    Node& art = AddArt(*magnifier.magnifierRoot, "art/tools/magnifier");
    // Only the drawing is scaled, not the root, because the camera under the root has to keep its
    // distance from the face. The glass, colliders and blind lie below the drawing and scale with
    // it.
    WindowFitter::Keep(node, [&art](float factor) { art.SetLocalScale(kScale * factor); });
    AddGlass(magnifier, art.Require("glass"));
    ShowLayerOnRing(art.Require("frame"), kFrameRadii.x, kFrameRadii.y);
    // Just behind the frame, so that the frame itself is still drawn and only what lies further
    // back is skipped.
    AddBlind(art, -kBlindGap, kSolidFrameRadii);
    AddLights(magnifier, art.Require("lights"));
    AddRim(art.Require("frame"));
    return magnifier;
}
