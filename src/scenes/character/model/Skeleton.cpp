/*
 * Makes the model's bones from the layers of its drawing and hands them to the components that
 * move the body and the face. BuildSkeleton calls AddBones first, because the later steps look
 * bones up by name. RigBody then fills a BodyRig, and RigFace a FaceRig, for which it also adds
 * the nodes of the lips. PlaceOf and AddNode turn node positions into points of the drawing and
 * back.
 */
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/rig/BodyRig.h"
#include "character/animation/rig/FaceRig.h"
#include "scenes/character/model/LayerMesh.h"
#include "scenes/character/model/ModelParts.h"

namespace {

// Pictures that move in one piece get a bone at their pivot, beside the drawing's own markers.
constexpr std::array kMovingLayers{"ear-", "iris-", "pupil-", "nose", "tongue"};

// A layer without a picture gives a bone under its own name; one with a picture gives a bone only
// when its name starts with an entry of kMovingLayers. The parent is found by name, so its layer
// has to come earlier in the art.
void AddBones(const ModelParts& parts) {
    Node& root = parts.drawing.AddChild("root");
    for (const Art::Layer& layer : parts.art->layers) {
        const auto isNamed = [&](std::string_view start) { return layer.name.starts_with(start); };
        if (layer.sprite && std::ranges::none_of(kMovingLayers, isNamed)) continue;

        // A parent may be named either way: "bone-head" stays as it is, and "iris-left" becomes
        // "bone-iris-left".
        const std::string parent = layer.parent.starts_with("bone-") ? layer.parent : "bone-" + layer.parent;
        parts.AddNode(layer.parent.empty() ? root : parts.Bone(parent), (layer.sprite ? "bone-" : "") + layer.name,
                      ToDrawing(layer.pivot));
    }
}

void RigBody(const ModelParts& parts) {
    auto& rig = parts.drawing.Add<BodyRig>();
    rig.hips = parts.Bone("bone-root");
    rig.chest = parts.Bone("bone-chest");
    rig.neck = parts.Bone("bone-neck");
    rig.head = parts.Bone("bone-head");
    rig.leftShoulder = parts.Bone("bone-shoulder-left");
    rig.rightShoulder = parts.Bone("bone-shoulder-right");
    rig.leftEar = parts.Bone("bone-ear-left");
    rig.rightEar = parts.Bone("bone-ear-right");
}

FaceRig::Side RigSide(const ModelParts& parts, const FaceShape::Eye& eye) {
    Node& eyeBone = parts.Bone("bone-eye", eye);
    Node& upperLid = parts.Bone("bone-lid-upper", eye);
    Node& lowerLid = parts.Bone("bone-lid-lower", eye);
    // So that they grow with a wide eye.
    upperLid.SetParent(&eyeBone);
    lowerLid.SetParent(&eyeBone);
    return {.outward = eye.outward,
            .eye = eyeBone,
            .iris = parts.Bone("bone-iris", eye),
            .pupil = parts.Bone("bone-pupil", eye),
            .openness = eyeBone.AddChild("openness-" + eye.side),
            .upperLid = {upperLid, eye.upper.Travel(), {}},
            .lowerLid = {lowerLid, eye.lower.Travel(), {}},
            .innerBrow = parts.Bone("bone-brow-inner", eye),
            .outerBrow = parts.Bone("bone-brow-outer", eye),
            .cheek = parts.Bone("bone-cheek", eye)};
}

FaceRig& RigFace(const ModelParts& parts) {
    Node& face = parts.Bone("bone-face");
    auto& rig = parts.drawing.Add<FaceRig>();
    rig.face = face;
    rig.nose = parts.Bone("bone-nose");
    rig.jaw = parts.Bone("bone-jaw");
    rig.tongue = parts.Bone("bone-tongue");
    rig.moustache = parts.Bone("bone-lip-upper");
    rig.left = RigSide(parts, parts.shape.left);
    rig.right = RigSide(parts, parts.shape.right);
    rig.gazeRange = parts.shape.gazeRange;

    Node& lips = face.AddChild("lips");
    // Upper and lower points of one index make a column, so the lower lip needs at least as many
    // points as the upper.
    for (size_t i = 0; i < parts.shape.upperLip.inner.size(); ++i) {
        const Vec2 upper = parts.shape.upperLip.inner[i];
        const Vec2 lower = parts.shape.lowerLip.inner.at(i);
        rig.lips.push_back({upper, lower, parts.AddNode(lips, fmt::format("upper-{}", i), upper),
                            parts.AddNode(lips, fmt::format("lower-{}", i), lower)});
    }
    return rig;
}

}  // namespace

Vec2 ModelParts::PlaceOf(const Node& node) const {
    return ToDrawing(drawing.PointToLocal(node.Position()));
}

Node& ModelParts::AddNode(Node& parent, std::string name, Vec2 point) const {
    // The offset is measured in the drawing but used in the parent's space, so the parent has to
    // be unturned and unscaled against the drawing. A parent at (10, 20) and a point at (15, 50)
    // give (5, 30).
    const Vec2 offset = point - PlaceOf(parent);
    return parent.AddChild(std::move(name), Art::FromDrawing(offset.x, offset.y));
}

FaceRig& BuildSkeleton(const ModelParts& parts) {
    AddBones(parts);
    CharacterReferenceTransforms& transforms = parts.character.characterReferences->transforms;
    // Stands at the drawing's origin, but moves with the head.
    transforms.headTranslation = &parts.AddNode(parts.Bone("bone-head"), "head-center", {});
    transforms.faceTranslation = &parts.Bone("bone-face");
    RigBody(parts);
    return RigFace(parts);
}
