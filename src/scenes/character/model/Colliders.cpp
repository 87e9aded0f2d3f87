/*
 * Hangs colliders on the bones of a character so that a touch can be told apart by body part.
 * Build works out places and sizes from the face's curves and the bones; Place adds the node, Box
 * and Around give it a shape, and Tag records it in the character's list of body colliders.
 * AddFigure reads that list back, so it has to run after the last Tag.
 */
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/colliders/FigureCollider.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "scenes/character/model/LayerMesh.h"
#include "scenes/character/model/ModelParts.h"

namespace {

using Type = BodyCollider::BodyColliderType;

// These two are in scene units of 1000 mm, unlike the sizes below: the head's radius is 440 mm,
// and Box scales its size by 0.001 but leaves the depth alone.
constexpr float kDepth = 0.1f;
constexpr float kHeadRadius = 0.44f;

// Sizes and places are in drawing millimetres.
class ColliderBuilder {
public:
    explicit ColliderBuilder(const ModelParts& parts)
        : _parts(parts), _colliders(parts.character.characterReferences->colliders) {}

    // Saved accessories name their collider by its place in this order: add new ones at the end.
    void Build() {
        const FaceShape& shape = _parts.shape;
        // Left comes before right, so each pair of parts takes two neighbouring places in the
        // saved order.
        const std::array eyes{&shape.left, &shape.right};
        Node& head = _parts.Bone("bone-head");
        Node& face = _parts.Bone("bone-face");
        Node& chest = _parts.Bone("bone-chest");

        Tag(Type::Nose, Around("nose", _parts.Bone("bone-nose"), {110, 100}));
        const Vec2 corner = shape.upperLip.inner.back();
        const Vec2 bottom(0.0f, HeightAt(shape.lowerLip.outer, 0.0f));
        // Drawing y grows downwards. With the corner at (100, 300) and the lower lip's bottom at y
        // 380, the box is centred at y 340 and measures 260 by 120, a margin of 30 mm at each side
        // and 20 mm above and below.
        _colliders.mouthCollider = &Tag(Type::Mouth, Box("mouth", face, {0, (corner.y + bottom.y) / 2},
                                                         {corner.x * 2 + 60, bottom.y - corner.y + 40}));
        for (const FaceShape::Eye* eye : eyes) {
            Node& ear = _parts.Bone("bone-ear", *eye);
            Tag(Type::Ear, Box("ear", ear, _parts.PlaceOf(ear) + Vec2(40 * eye->outward, 30), {130, 230}));
        }
        for (const FaceShape::Eye* eye : eyes) {
            const Vec2 inner = _parts.PlaceOf(_parts.Bone("bone-brow-inner", *eye));
            const Vec2 outer = _parts.PlaceOf(_parts.Bone("bone-brow-outer", *eye));
            Tag(Type::Eyebrow, Box("eyebrow", face, (inner + outer) / 2.0f - Vec2(0, 12), {220, 100}));
        }
        for (const FaceShape::Eye* eye : eyes) {
            Tag(Type::Eye, Box("eye", face, eye->center, eye->radius * 2.0f));
        }
        for (const FaceShape::Eye* eye : eyes) {
            Tag(Type::Cheek, Around("cheek", _parts.Bone("bone-cheek", *eye), {200, 170}));
        }
        // Either eye would do for the height, since the right one is the left one mirrored in x.
        _colliders.eyesCollider = &Tag(Type::Eyes, Box("eyes", face, {0, shape.left.center.y - 60}, {800, 380}));
        _colliders.faceCollider = &Tag(Type::Face, Around("face", face, {640, 620}));
        _colliders.headCollider = &Tag(Type::Head, Place("head", head, {}).Add<SphereCollider>(kHeadRadius));
        _colliders.neckCollider = &Tag(Type::Neck, Box("neck", _parts.Bone("bone-neck"), {0, 540}, {280, 200}));
        for (const FaceShape::Eye* eye : eyes) {
            Tag(Type::Arm, Box("arm", _parts.Bone("bone-shoulder", *eye), {420 * eye->outward, 1080}, {200, 840}));
        }
        Tag(Type::Body, Box("body", chest, {0, 1150}, {760, 1140}));
        // A garment is held well above the finger, and children drop it on the face as readily as on the chest.
        _colliders.bodyCollider = &Box("garment", chest, {0, 810}, {760, 1820});
        Tag(Type::Outside, Box("outside", head, {}, {1600, 1600}));
        // The hat and the garment do not go through Tag. A tag would give them a place in the
        // saved order and make them parts of the figure.
        _colliders.hatCollider = &Box("hat", head, {0, -420}, {800, 400});
        AddFigure();
    }

private:
    // The character as fingers find it: the parts, without the wide box around them, and the strands.
    void AddFigure() const {
        auto& figure = _parts.character.GetNode().Add<FigureCollider>();
        figure.character = &_parts.character;
        for (const BodyCollider* part : _colliders.bodyColliders) {
            if (part->colliderType != Type::Outside) figure.parts.push_back(part->collider);
        }
    }
    [[nodiscard]] Node& Place(const std::string& name, Node& bone, Vec2 center) const {
        Node& node = _parts.AddNode(bone, name + "-collider", center);
        // Rays for paint test the character's layer, and must meet only the baked head there.
        node.layer = Layers::Default;
        return node;
    }
    [[nodiscard]] Collider& Box(const std::string& name, Node& bone, Vec2 center, Vec2 size) const {
        return Place(name, bone, center).Add<BoxCollider>(Vec3(size * 0.001f, kDepth));
    }
    // For parts whose middle is the bone itself.
    [[nodiscard]] Collider& Around(const std::string& name, Node& bone, Vec2 size) const {
        return Box(name, bone, _parts.PlaceOf(bone), size);
    }
    // Hands back the collider it was given, so that Build can tag and store one in a single
    // statement. The order of these calls is the order of bodyColliders.
    Collider& Tag(Type type, Collider& collider) {
        auto& tag = collider.GetNode().Add<BodyCollider>();
        tag.colliderType = type;
        tag.collider = &collider;
        _colliders.bodyColliders.push_back(&tag);
        return collider;
    }

    const ModelParts& _parts;
    CharacterReferenceColliders& _colliders;
};

}  // namespace

void BuildColliders(const ModelParts& parts) {
    ColliderBuilder(parts).Build();
}
