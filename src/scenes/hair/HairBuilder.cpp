/*
 * Turns a model's table of roots into hair on its head. Each member of the JSON becomes a group of
 * roots, flattened in depth, and each root then gets its bones and weights in the skinning lists.
 * One renderer with a separate back layer serves all the groups. Root positions relative to the
 * bones are taken on the spot, so the anchors must not be posed yet.
 */
#include "scenes/hair/HairBuilder.h"

#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Material.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/ribbon/RibbonMeshRenderer.h"
#include "hair/roots/HairInfo.h"
#include "hair/roots/HairRoots.h"

namespace {

// Flattens the lift of long locks, so that all hair stays behind the accessories.
constexpr float kGroupDepthScale = 0.1f;
// The planes, in millimetres, at which the soft edges of front and back hair are drawn.
constexpr float kFrontPlane = 40.0f;
constexpr float kBackPlane = -40.0f;
constexpr float kPaintSquare = 1200.0f;
// The chin moves less than the jaw bone does, and the cheeks not at all.
constexpr float kChinWeight = 0.5f;
constexpr float kCheekFrom = 380.0f;
constexpr Color kNaturalColor = Color::Hex(0x35232c);

// The node is created under the drawing, so that its position is read in the drawing's space, and
// is handed to the head afterwards.
Node& AddToHead(const HairAnchors& anchors, std::string name, float z) {
    Node& node = anchors.drawing.AddChild(std::move(name), Art::FromDrawing(0.0f, 0.0f, z));
    node.SetParent(&anchors.head);
    return node;
}

// A root is five numbers: x, y and depth in the drawing, then the x and y of its direction.
// Direction (0, -1) gives no turn, (1, 0) gives 90 degrees.
HairInfo& AddRoot(Node& group, const Json& root, float width) {
    const Vec2 drawn{root[0].Float(), root[1].Float()};
    // Dividing by the group's depth scale cancels that scale: a depth of 20 is stored as 200 and
    // comes out as 20 again.
    Node& node = group.AddChild("Root", Art::FromDrawing(drawn.x, drawn.y, root[2].Float() / kGroupDepthScale));
    node.SetLocalEuler({0.0f, 0.0f, std::atan2(root[3].Float(), -root[4].Float()) * kRadToDeg});
    node.SetLocalScale({width, 1.0f, 1.0f});

    HairInfo& info = node.Add<HairInfo>();
    // The sign of y is flipped. A root drawn at (300, 300) gets 300 / 1200 + 0.5 = 0.75 and -300 /
    // 1200 + 0.5 = 0.25.
    info.hairRootUV = Vec2(drawn.x, -drawn.y) / kPaintSquare + 0.5f;
    return info;
}

// Appends maxBonesPerHair entries to three parallel lists, so a root's bones are found by its
// place in the order of calls. The weights add up to 1; the last head entry, with weight 0, just
// fills the fourth place.
void SkinRoot(CharacterHairsSkinning& skinning, const HairInfo& root, const HairAnchors& anchors) {
    const Node& node = root.GetNode();
    // Back to the drawing's millimetres, the unit of kCheekFrom. A beard root 190 from the middle
    // gets 0.25 from the jaw and 0.75 from the head.
    const float fromMiddle = std::abs(node.LocalPosition().x) * 1000.0f;
    const float jaw =
        root.hairLocation == HairLocationEnum::Beard ? Lerp(kChinWeight, 0.0f, fromMiddle / kCheekFrom) : 0;
    const float face = root.hairLocation == HairLocationEnum::Mustache ? 1.0f : 0.0f;
    const std::array<std::pair<Node*, float>, CharacterHairsSkinning::maxBonesPerHair> bones{
        {{&anchors.head, 1.0f - jaw - face}, {&anchors.jaw, jaw}, {&anchors.face, face}, {&anchors.head, 0.0f}}};
    for (const auto& [bone, weight] : bones) {
        skinning.bones.emplace_back(bone);
        skinning.boneWeights.push_back(weight);
        skinning.hairTransPositionLocalToBoneTrans.push_back(bone->PointToLocal(node.Position()));
    }
}

HairRoots& AddGroup(const HairAnchors& anchors, const std::string& name, const Json& json) {
    Node& node = AddToHead(anchors, "Roots-" + name, 0.0f);
    node.SetLocalScale({1.0f, 1.0f, kGroupDepthScale});

    HairRoots& group = node.Add<HairRoots>();
    group.hairLocation = json["location"].OneOf<HairLocationEnum>({{"head", HairLocationEnum::Head},
                                                                   {"beard", HairLocationEnum::Beard},
                                                                   {"mustache", HairLocationEnum::Mustache},
                                                                   {"eyebrows", HairLocationEnum::Eyebrows}});
    group.minLength = json["minLength"].Float();
    group.maxLength = json["maxLength"].Float();
    // Without startLength the group keeps its default.
    if (const Json start = json["startLength"]; !start.IsNull()) group.startLength = start.Float();
    group.isBackHair = json["back"].Bool(false);
    group.isInnerHair = json["inner"].Bool(false);
    group.rootColor = kNaturalColor;
    for (const Json& root : json["roots"].Items()) {
        group.hairRoots.push_back(&AddRoot(node, root, json["width"].Float()));
    }
    // Comes after the list of roots is complete, and before SkinRoot reads hairLocation from the
    // roots, which AddRoot does not set.
    group.ApplyHairInfoSettings();
    return group;
}

HairRenderer& AddRenderer(const HairAnchors& anchors) {
    Node& node = AddToHead(anchors, "Hair", kFrontPlane);
    auto& ribbon = node.Add<RibbonMeshRenderer>();
    auto& renderer = node.Add<HairRenderer>();
    renderer.skinnedMesh = &ribbon;
    // The child's depth is relative to its parent on the front plane: -40 - 40 = -80 puts the back
    // hair at -40.
    renderer.backHair = &node.AddChild("BackHair", Art::FromDrawing(0.0f, 0.0f, kBackPlane - kFrontPlane))
                             .Add<BackHairRenderer>(ribbon);
    renderer.material = Material::Load("materials/hair");
    renderer.hairShadowColor = renderer.material->GetColor("_ShadowColor");
    return renderer;
}

}  // namespace

void BuildHair(CharacterHairs& hairs, std::string_view model, const HairAnchors& anchors) {
    for (const auto& [name, json] : Json::Load(fmt::format("hair/roots-{}", model)).Members()) {
        HairRoots& group = AddGroup(anchors, name, json);
        hairs.hairRoots.push_back(&group);
        for (const HairInfo* root : group.hairRoots) {
            SkinRoot(hairs.hairSkinning, *root, anchors);
        }
    }
    hairs.hairRenderer = &AddRenderer(anchors);
    // One node under the head serves as both, so the two cannot drift apart.
    hairs.hairCenter = hairs.springPhysicsVelocityTransform = &AddToHead(anchors, "HairCenter", 0.0f);
    hairs.origEyebrowColor = {kNaturalColor, kNaturalColor};
}
