/*
 * Gives each of the four lids a row of lash joints and, for each of three lash sets, a mesh
 * skinned to those joints. BuildLashes walks the four positions; for each, a LashBuilder first
 * adds the joints to the rig and the Eyelash, then makes the meshes. That order matters, since the
 * weights and the joint lists are taken from the joints. Moving a length joint along its base
 * stretches the lashes near it in whichever set is shown.
 */
#include <numeric>

#include "character/Character.h"
#include "character/animation/rig/FaceRig.h"
#include "character/parts/CharacterEyes.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "scenes/character/model/LayerMesh.h"
#include "scenes/character/model/ModelParts.h"

namespace {

using Position = Eyelash::EyelashPositionType;

// Sets are numbered from 1 in the layers' names and in the cast to EyelashSetType, but from 0 in
// eyelashSetReferences.
constexpr int kSetCount = 3;
// Where a length bone, which slides from 0.025 to 0.2, shows the lashes as they are drawn.
constexpr float kDrawnLength = 0.14f;
constexpr int kGrowthStagger = 3;  // from one joint to the next
// The rows of the mesh, in millimetres out from the lid's edge. Lashes stretch only beyond the second.
constexpr std::array kRows{-6.0f, 4.0f, 30.0f, 60.0f, 130.0f};
constexpr float kBeyondCorner = 50.0f;

// One of the four lashes: a row of joints on a lid, and a mesh on those joints for each set.
class LashBuilder {
public:
    LashBuilder(const ModelParts& parts, const FaceShape::Eye& eye, bool upper, Eyelash& lash)
        : _parts(parts), _eye(eye), _lid(upper ? eye.upper : eye.lower), _upper(upper), _lash(lash) {}

    // Must run once for each lash, on an empty list of joints: AddColumn finds a joint by the
    // index of its shape in lashJoints.
    void AddJoints(FaceRig::Lid& lidRig) const {
        Node& eyeBone = _parts.Bone("bone-eye", _eye);
        for (const FaceShape::LashJoint& shape : _lid.lashJoints) {
            Node& root = _parts.AddNode(eyeBone, "lash-root", shape.root);
            // The root's share is how far the lid moves at this x compared with its middle, so
            // roots near the corners travel less.
            lidRig.lashRoots.push_back({root, _lid.ShareAt(shape.root.x)});

            const Vec3 reach = Art::FromDrawing(shape.tip.x - shape.root.x, shape.tip.y - shape.root.y);
            EyelashJoint& joint = _lash.eyelashLengthJoints.emplace_back();
            joint.baseJointBoneIndex = int(_lash.eyelashLengthJoints.size() - 1) * kGrowthStagger;
            joint.baseJoint = &root.AddChild("lash-base");
            // Turns the joint's up direction to point from root to tip: up turned by an angle a is
            // (-sin a, cos a).
            joint.baseJoint->SetLocalEuler({0.0f, 0.0f, std::atan2(-reach.x, reach.y) * kRadToDeg});
            // The scale puts the length joint on the drawn tip while it stands at kDrawnLength. A
            // lash 0.07 long gets a scale of 0.5, and 0.5 * 0.14 is 0.07 again.
            joint.baseJoint->SetLocalScale(Length(reach) / kDrawnLength);
            joint.lengthJoint = &joint.baseJoint->AddChild("lash-length", kUp * kDrawnLength);
        }
        _lash.attachmentTarget = &_parts.AddNode(eyeBone, "lash-target", _lid.edge[_lid.edge.size() / 2]);
        _lash.eyeOpenClosedLocator = &_parts.Bone("openness", _eye);
        _lash.eyelashDir = _eye.outward > 0.0f ? Eyelash::EyelashDir::Left : Eyelash::EyelashDir::Right;
        _lash.eyelashUpperLower = _upper ? Eyelash::EyelashUpperLower::Upper : Eyelash::EyelashUpperLower::Lower;
    }

    // Sets share the joints, so switching sets keeps the lashes' bend and length.
    [[nodiscard]] CharacterEyelashMeshReference AddMesh(const Art& art, int set) const {
        LayerMesh mesh(art.GetLayer(fmt::format("set{}-{}-{}", set, _upper ? "upper" : "lower", _eye.side)),
                       LayerMesh::Look::Plain);
        const Line& edge = _lid.edge;
        for (size_t i = 0; i < edge.size(); ++i) {
            AddColumn(mesh, edge[i], NormalAt(edge, i, _eye.center), Vec2());
        }
        // The outermost lashes sweep past the corner.
        AddColumn(mesh, edge.back(), NormalAt(edge, edge.size() - 1, _eye.center),
                  Normalized(edge.back() - edge[edge.size() - 2]) * kBeyondCorner);
        // One column for each point of the edge and one past the corner, five vertices in each.
        // Both numbers must match what AddColumn has just added, as JoinColumns counts back from
        // the last vertex.
        mesh.JoinColumns(int(edge.size()) + 1, int(kRows.size()));

        SkinnedMeshRenderer& renderer = mesh.Finish(_parts.drawing, Material::Load("materials/character#lashes"));
        renderer.mesh->SetColors(std::vector(size_t(renderer.mesh->VertexCount()), Color32(kBlack)));
        if (set == 1) _lash.eyelashMeshRenderer = &renderer;

        // A mesh uses all the joints of its lash, so the list is simply 0, 1, 2 and on.
        std::vector<int> joints(_lash.eyelashLengthJoints.size());
        std::iota(joints.begin(), joints.end(), 0);
        return {renderer, joints};
    }

private:
    // Needs at least two joints, since a column hangs between two neighbours.
    void AddColumn(LayerMesh& mesh, Vec2 root, Vec2 normal, Vec2 shift) const {
        const std::vector<FaceShape::LashJoint>& shapes = _lid.lashJoints;
        size_t outer = 0;
        // Joints run from the outer corner inwards, so the distance from the middle falls; abs
        // makes this hold on both sides of the face. With joints at 240, 160 and 80, a root at 120
        // stops at outer = 1 and lies halfway to the next.
        while (outer + 2 < shapes.size() && std::abs(root.x) < std::abs(shapes[outer + 1].root.x)) {
            ++outer;
        }
        const float inwards = InverseLerp(shapes[outer].root.x, shapes[outer + 1].root.x, root.x);
        for (const float row : kRows) {
            Influences influences;
            for (const auto& [index, share] : {std::pair(outer, 1.0f - inwards), std::pair(outer + 1, inwards)}) {
                // Rows beyond the joint's tip go further than it does, which takes a weight above 1.
                const float out = std::max(row - kRows[1], 0.0f) / Distance(shapes[index].root, shapes[index].tip);
                // The weights for one joint add up to its share. At row 130 with a lash of 63 mm,
                // out is 126 / 63 = 2, so the length joint gets 2 and the base -1, and the vertex
                // moves twice as far as the joint. Take would drop the negative weight.
                influences.Add(*_lash.eyelashLengthJoints[index].lengthJoint, share * out);
                influences.Add(*_lash.eyelashLengthJoints[index].baseJoint, share * (1.0f - out));
            }
            mesh.AddVertex(root + normal * row + shift, influences);
        }
    }

    const ModelParts& _parts;
    const FaceShape::Eye& _eye;
    const FaceShape::Lid& _lid;
    bool _upper;
    Eyelash& _lash;
};

}  // namespace

void BuildLashes(const ModelParts& parts, FaceRig& rig) {
    const std::shared_ptr<Art> art = Art::Load("art/characters/lashes-" + parts.letter);
    CharacterEyes& eyes = *parts.character.characterEyes;
    // Sized up front, because each position below fills its own slot in the same three entries.
    eyes.eyelashSetReferences.resize(kSetCount);
    // Left to their springs, long lashes would be drawn out to the brows by a blink.
    rig.lidDarted.Add(&eyes, &CharacterEyes::DisableFramePhysicsOnCurrentFrame);

    // The position and the member must name the same lid; nothing else ties them together.
    const auto add = [&](Position position, CharacterEyelashMeshReference CharacterEyelashSet::*reference) {
        const bool upper = position == Position::UpperLeft || position == Position::UpperRight;
        const bool left = position == Position::UpperLeft || position == Position::LowerLeft;
        FaceRig::Side& side = left ? rig.left : rig.right;
        Eyelash& lash = *eyes.EyelashPositionTypeToEyelash(position);
        lash.eyelashPositionType = position;

        const LashBuilder builder(parts, left ? parts.shape.left : parts.shape.right, upper, lash);
        builder.AddJoints(upper ? side.upperLid : side.lowerLid);
        for (int set = 1; set <= kSetCount; ++set) {
            CharacterEyelashSet& lashSet = eyes.eyelashSetReferences[size_t(set - 1)];
            lashSet.eyelashSetType = Eyelash::EyelashSetType(set);
            lashSet.*reference = builder.AddMesh(*art, set);
        }
    };
    add(Position::UpperLeft, &CharacterEyelashSet::upperLeftEyelashRenderer);
    add(Position::UpperRight, &CharacterEyelashSet::upperRightEyelashRenderer);
    add(Position::LowerLeft, &CharacterEyelashSet::lowerLeftEyelashRenderer);
    add(Position::LowerRight, &CharacterEyelashSet::lowerRightEyelashRenderer);
}
