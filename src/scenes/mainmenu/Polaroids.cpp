/*
 * Makes the polaroids on the table and, for each, a small photo studio far behind the set. A rig
 * holds a pivot for the character, a camera, a backdrop behind and a blackout in front; the
 * picture that belongs to it has the same index in the manager's other list. BuildPolaroids reads
 * the animation curves, then adds rigs and pictures in pairs up to and including the side slot.
 */
#include "core/Layers.h"
#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "mainmenu/MainMenuCurveManager.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPictureManager.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "scenes/common/TapAnswers.h"
#include "scenes/mainmenu/MenuParts.h"

namespace {

// Each rig is a character's width or more beyond what the next one's camera sees.
constexpr float kRigSpacing = 8.0f;
constexpr Vec3 kFirstRig{0.0f, 0.0f, -60.0f};
constexpr float kPortraitCentre = 1.74f;  // above the character's feet
constexpr float kPortraitSize = 1.9f;
constexpr float kLensDistance = 3.7f;  // as in the salon, so that hair and hats sit as they do there
constexpr float kBackdropDistance = kLensDistance + 0.5f;
constexpr float kBlackoutDistance = 1.0f;
// Between a polaroid's layers; they are sorted by depth, so that one that is lifted covers the others whole.
constexpr float kLayerGap = 0.004f;

// Hair and accessories are laid out in metres, so the pivot undoes the scale that the pool gives a character.
Vec3 LifeSizePivotScale() {
    // Multiplied by the pooled scale, x and z both come to the square root of pooled.x, so width
    // and depth keep their proportion. A pooled scale of (0.25, 0.25, 0.5), say, gives a pivot of
    // (2, 2, 1) and 0.5 on every axis. pooled.x must be above zero and pooled.z not zero.
    const Vec3 pooled = MainMenuCharacterLoaderPool::kCharacterScale;
    const float across = 1.0f / std::sqrt(pooled.x);
    return {across, across, 1.0f / (pooled.z * across)};
}

// Fills the picture, this far from the lens.
MeshRenderer& AddScreen(Node& rig, const char* name, const Vec3& lens, float distance) {
    Node& node = rig.AddChild(name, lens - kForward * distance);
    // The view widens evenly with distance and is 1.9 wide at 3.7, so a unit quad needs about 2.16
    // at the backdrop's 4.2 and 0.51 at the blackout's 1.
    node.SetLocalScale(kPortraitSize * distance / kLensDistance);
    return node.Add<MeshRenderer>();
}

CharacterSelectSpawn& AddRig(const MainMenuCharacterLoaderPool& pool, int index) {
    Node& rig = Node::Create(fmt::format("Spawn{}", index));
    rig.layer = Layers::Character;
    // The rigs stand in a row along x: index 0 at 0, index 4 at 32, all at z = -60.
    rig.SetLocalPosition(kFirstRig + kRight * kRigSpacing * float(index));

    auto& spawn = rig.Add<CharacterSelectSpawn>();
    spawn.characterPivot = &rig.AddChild("Character Pivot");
    spawn.characterPivot->SetLocalScale(LifeSizePivotScale());

    // The pool's offset applies inside the scaled pivot, so it is scaled the same way here;
    // otherwise the character would stand off the middle of the picture.
    const Vec3 lens = pool.characterOffset * LifeSizePivotScale() + Vec3(0.0f, kPortraitCentre, kLensDistance);
    Node& eye = rig.AddChild("Camera", lens);
    eye.SetLocalEuler({0.0f, 180.0f, 0.0f});
    auto& camera = eye.Add<Camera>();
    // The angle that fits 1.9 at a distance of 3.7: 2 * atan(0.95 / 3.7), about 28.8 degrees.
    camera.fieldOfView = 2.0f * std::atan(kPortraitSize / 2.0f / kLensDistance) * kRadToDeg;
    // One beyond the backdrop, so that it isn't clipped.
    camera.farPlane = kBackdropDistance + 1.0f;
    camera.layers = LayerBit(Layers::Character) | LayerBit(Layers::Accessory);
    camera.SetEnabled(false);
    spawn.characterCamera.camera = &camera;

    spawn.characterBackground.meshRenderer = &AddScreen(rig, "Backdrop", lens, kBackdropDistance);
    MeshRenderer& blackout = AddScreen(rig, "Blackout", lens, kBlackoutDistance);
    blackout.mesh = Mesh::Quad(Vec2(1.0f));
    blackout.material = Material::Load("materials/book#blackout");
    // The background is cleared to the blackout's own colour, so the two can't differ. The
    // material has to be loaded by now.
    camera.clearColor = blackout.material->MainColor();
    spawn.characterBlackout.meshRenderer = &blackout;
    return spawn;
}

CharacterPicture& AddPicture(Node& parent, int index) {
    Node& node = parent.AddChild(fmt::format("Polaroid{}", index));
    auto& picture = node.Add<CharacterPicture>();
    picture.pivot = &node.AddChild("Pivot");

    auto& image = picture.pivot->Add<MeshRenderer>();
    image.mesh = Mesh::Quad(kPictureSize);
    image.material = Material::Load("materials/book#picture");
    picture.pictureRenderer = &image;

    // The picture lies at depth 0, the frame's drawing at 0.004 and the tape a further 0.004
    // forward, so the frame's opening looks onto the picture.
    Node& drawing = AddArt(*picture.pivot, "art/book/polaroid", kForward * kLayerGap);
    CoverProps(drawing.Require("frame"), kLayerGap);  // the side picture lies on the doily
    Node& tape = drawing.Require("tape");
    tape.SetLocalPosition(tape.LocalPosition() + kForward * kLayerGap);
    // Runs once the picture and the drawing are in place, as it reaches only renderers that exist.
    // One shared number leaves the order between them to depth; separate numbers would let parts
    // of one polaroid show through another.
    for (Renderer* layer : node.AllInChildren<Renderer>()) {
        layer->sortOrder = MenuOrder::Polaroids;
    }
    return picture;
}

MainMenuCurveManager::CharacterPictureAnimationsCurves ReadPictureCurves(const Json& json) {
    // Designated initializers must follow the order in which the struct declares its fields.
    return {.pictureSelectGrowCruve = Curve::FromJson(json["grow"]),
            .pictureSelectGrowTime = json["growTime"].Float(),
            .pictureMoveCurve = Curve::FromJson(json["move"]),
            .pictureMoveTime = json["moveTime"].Float(),
            .moveStaggerTime = json["staggerTime"].Float(),
            .pictureDeleteCurve = Curve::FromJson(json["delete"]),
            .pictureDeleteTime = json["deleteTime"].Float(),
            .pictureStartDeleteScaleTime = json["shrinkTime"].Float()};
}

}  // namespace

void BuildPolaroids(MainMenuManager& menu, Node& place) {
    menu.mainMenuCurveManager->pictureCurves = ReadPictureCurves(Json::Load("curves/menu#polaroid"));
    Node& node = place.AddChild("Polaroids");
    auto& manager = node.Add<CharacterPictureManager>();
    // The bound is inclusive because the side slot is the last index. Spawn i and picture i are
    // pushed together, and the two lists must stay parallel.
    for (int i = 0; i <= kSideSlot; ++i) {
        manager.characterSelectSpawns.push_back(&AddRig(menu.characterLoader->mainMenuCharacterLoaderPool, i));
        manager.characterPictures.push_back(&AddPicture(node, i));
    }
    menu.characterPictureManager = &manager;
}
