/*
 * Turns layers of the drawing into skinned meshes, decides which bones move their vertices, and
 * hands the results to the character's references and rendering. BuildSkin weights body and neck
 * with a TorsoField and has a SkinBuilder make the rest: whole pictures on one bone, the head, and
 * strips along the curves of lids and lips. The bones must already stand in their rest pose, since
 * Finish binds the meshes to them as they are. BindToTorso gives the torso's weights to a mesh
 * that exists already.
 */
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/rig/FaceRig.h"
#include "character/parts/CharacterColorMap.h"
#include "character/parts/CharacterRendering.h"
#include "engine/base/Json.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "scenes/character/model/HeadMesh.h"
#include "scenes/character/model/ModelParts.h"

namespace {

// How far the meshes of lids and lips reach beyond their curves, in millimetres.
constexpr float kInnerMargin = 4.0f;
constexpr float kOuterMargin = 12.0f;
// Sideways, for the extra column at either end of a strip.
constexpr float kEndMargin = 26.0f;
// The part of the way from hem to fold that holds no line, and so can stretch.
constexpr Vec2 kPlainSkin{0.16f, 0.62f};

// Says which bones move the neck, the body and what is worn on them.
class TorsoField {
public:
    explicit TorsoField(const CharacterModel& model)
        : _hips(model.Bone("bone-root")),
          _chest(model.Bone("bone-chest")),
          _neck(model.Bone("bone-neck")),
          _head(model.Bone("bone-head")),
          _leftShoulder(model.Bone("bone-shoulder-left")),
          _rightShoulder(model.Bone("bone-shoulder-right")) {}

    // The order matters, since each bone takes its share of what is left, and the chest takes the
    // remainder so that the weights sum to 1. At (0, 380) the head takes everything. At (0, 500)
    // it takes a part and the neck the rest. At (400, 700) the central share is 0 and the hips are
    // not yet reached, so the left shoulder takes everything.
    Influences operator()(Vec2 point) const {
        const float central = Fade(260.0f, 130.0f, std::abs(point.x));
        return Influences()
            .Take(_head, central * Fade(520.0f, 380.0f, point.y))
            .Take(_neck, central * Fade(640.0f, 500.0f, point.y))
            .Take(_hips, Fade(1000.0f, 1500.0f, point.y))
            .Take(point.x > 0.0f ? _leftShoulder : _rightShoulder, Fade(100.0f, 400.0f, std::abs(point.x)))
            .Take(_chest, 1.0f);
    }

private:
    Node &_hips, &_chest, &_neck, &_head, &_leftShoulder, &_rightShoulder;
};

// The columns of a strip along `line`: each of its points, and one more beyond either end.
template <class AddColumn>
void AddStrip(LayerMesh& mesh, const Line& line, int rows, AddColumn addColumn) {
    // The sign makes the ends reach outwards whichever way the line runs: from x = 30 to x = -30,
    // the extra columns stand at 56 and -56.
    const Vec2 beyond(Sign(line.back().x - line.front().x) * kEndMargin, 0.0f);
    addColumn(0, -beyond);
    for (size_t i = 0; i < line.size(); ++i) {
        addColumn(i, Vec2());
    }
    addColumn(line.size() - 1, beyond);
    // JoinColumns counts back from the last vertex, so each call of addColumn must add exactly
    // `rows` vertices. A line of 7 points makes 9 columns.
    mesh.JoinColumns(int(line.size()) + 2, rows);
}

class SkinBuilder {
public:
    explicit SkinBuilder(const ModelParts& parts) : _parts(parts) {}

    SkinnedMeshRenderer& Grid(const std::string& layer, int columns, int rows, const LayerMesh::Field& field) const {
        LayerMesh mesh = Begin(layer);
        mesh.AddGrid(columns, rows, field);
        return mesh.Finish(_parts.drawing, _bare);
    }

    SkinnedMeshRenderer& Rigid(const std::string& layer, bool painted) const {
        LayerMesh mesh = Begin(layer);
        // The bone has the layer's name behind "bone-", so this suits only pictures that were
        // given a bone of their own.
        mesh.AddRigid(_parts.Bone("bone-" + layer));
        return mesh.Finish(_parts.drawing, painted ? _painted : _bare);
    }

    SkinnedMeshRenderer& Head(const FaceRig& rig) const {
        LayerMesh mesh = Begin("head");
        // MeshHead has to fill the mesh before Finish makes a renderer of it.
        _parts.character.characterReferences->faceOuterVertices = MeshHead(_parts, rig, mesh);
        return mesh.Finish(_parts.drawing, _painted);
    }

    // The lash line keeps its thickness, and the skin between it and the fold stretches.
    SkinnedMeshRenderer& Lid(const std::string& name, const FaceShape::Eye& eye, const FaceShape::Lid& lid) const {
        LayerMesh mesh = Begin(name + "-" + eye.side);
        Node& eyeBone = _parts.Bone("bone-eye", eye);
        Node& lidBone = _parts.Bone("bone-" + name, eye);
        const float outwards = -Sign(lid.Travel());
        AddStrip(mesh, lid.edge, 4, [&](size_t i, Vec2 shift) {
            // The eye's bone takes what the lid's bone leaves: a share of 0.7 for the lid leaves
            // 0.3 for the eye.
            const Influences moving = Influences().Take(lidBone, lid.ShareAt(lid.edge[i].x)).Take(eyeBone, 1.0f);
            // The columns beyond the ends reuse the index of the corner beside them, so both get
            // the same upright direction.
            const Vec2 out =
                i == 0 || i + 1 == lid.edge.size() ? Vec2(0.0f, outwards) : NormalAt(lid.edge, i, eye.center);
            // Four rows run from inside the edge to beyond the fold. The first two follow the lid
            // and the last two the eye's bone alone, which leaves the stretching to the plain skin
            // between them. With out = (0, -1), a hem at y = 100 and a fold at y = 50, the middle
            // rows lie at 91 and 68, and the last at 38.
            mesh.AddVertex(lid.edge[i] - out * kInnerMargin + shift, moving);
            mesh.AddVertex(Lerp(lid.hem[i], lid.fold[i], kPlainSkin.x) + out + shift, moving);
            mesh.AddVertex(Lerp(lid.hem[i], lid.fold[i], kPlainSkin.y) + out + shift, eyeBone);
            mesh.AddVertex(lid.fold[i] + out * kOuterMargin + shift, eyeBone);
        });
        return mesh.Finish(_parts.drawing, _painted);
    }

    SkinnedMeshRenderer& Lip(const std::string& layer, const FaceShape::Lip& lip, const FaceRig& rig,
                             RigBone FaceRig::LipColumn::*bone) const {
        LayerMesh mesh = Begin(layer);
        const size_t middle = lip.inner.size() / 2;
        const Vec2 upOrDown(0.0f, Sign(lip.outer[middle].y - lip.inner[middle].y));
        AddStrip(mesh, lip.inner, 2, [&](size_t i, Vec2 shift) {
            // RigFace made one column for each point of the upper lip's inner line, so neither lip
            // may have more points than that.
            Node& column = (rig.lips[i].*bone).GetNode();
            // Leans the way out towards the vertical, then restores its length so that the margins
            // stay in millimetres. Where the outer line lies straight to the side, (1, 0) becomes
            // about (0.96, -0.29) for the upper lip.
            const Vec2 out = Normalized(Normalized(lip.outer[i] - lip.inner[i]) + upOrDown * 0.3f);
            mesh.AddVertex(lip.inner[i] - out * kInnerMargin + shift, column);
            mesh.AddVertex(lip.outer[i] + out * kOuterMargin + shift, column);
        });
        return mesh.Finish(_parts.drawing, _painted);
    }

private:
    [[nodiscard]] LayerMesh Begin(const std::string& layer) const {
        // The mesh keeps a reference to the layer, which the art in `_parts` keeps alive.
        return {_parts.art->GetLayer(layer), LayerMesh::Look::Skin};
    }

    const ModelParts& _parts;
    std::shared_ptr<Material> _bare = Material::Load("materials/character#skin");
    std::shared_ptr<Material> _painted = Material::Load("materials/character#face");
};

CharacterColorMap::ColorWithMultiplier ReadScaledColor(const Json& json) {
    return {json["color"].AsColor(), json["multiplier"].Float()};
}

std::vector<std::shared_ptr<CharacterColorMap>> LoadSkinColorMaps() {
    const Json skins = Json::Load("characters/skins");
    const auto irises = std::make_shared<CharacterEyeColorMap>();
    // Leaves only the colours of the file, in the order of its members; their names are dropped.
    irises->eyeColorMaps.clear();
    for (const auto& [name, color] : skins["eyeColorMap"].Members()) {
        irises->eyeColorMaps.emplace_back(color.AsColor());
    }

    std::vector<std::shared_ptr<CharacterColorMap>> maps;
    for (const Json& skin : skins["skinColorMaps"].Items()) {
        CharacterColorMap& map = *maps.emplace_back(std::make_shared<CharacterColorMap>());
        for (const Json& color : skin["skinColorMap"].Items()) {
            map.skinColorMap.emplace_back(color.AsColor());
        }
        map.skinShadowColor = ReadScaledColor(skin["skinShadowColor"]);
        map.skinShadowDarkeningColor = ReadScaledColor(skin["skinShadowDarkeningColor"]);
        map.skinHighlightColor = ReadScaledColor(skin["skinHighlightColor"]);
        // One list of irises serves the maps of all skins, so a change to it shows in each.
        map.eyeColorMap = irises;
        map.eyeWhiteColor = skin["eyeWhiteColor"].AsColor();
        map.eyeScleraShadowColor = skin["eyeScleraShadowColor"].AsColor();
    }
    return maps;
}

}  // namespace

// Replaces the weights in the renderer's own mesh. Each vertex goes through world space into the
// drawing, so the renderer must already be where it is worn, and the model at rest.
void BindToTorso(const CharacterModel& model, SkinnedMeshRenderer& renderer) {
    const TorsoField field(model);
    std::vector<Node*> bones;
    renderer.mesh->boneWeights.clear();
    for (const Vec3& position : renderer.mesh->Positions()) {
        const Vec2 point = ToDrawing(model.drawing.PointToLocal(renderer.GetNode().PointToWorld(position)));
        renderer.mesh->boneWeights.push_back(field(point).Resolve(bones));
    }
    // The weights hold indices into this list, so it is handed over whole and in the order Resolve
    // built it, before the renderer binds to it.
    renderer.bones.assign(bones.begin(), bones.end());
    renderer.BindAtRest();
}

void BuildSkin(const ModelParts& parts, const FaceRig& rig) {
    const SkinBuilder skin(parts);
    const FaceShape& shape = parts.shape;
    CharacterReferences& references = *parts.character.characterReferences;
    CharacterReferenceMeshes& meshes = references.meshes;
    meshes.bodyMesh = &skin.Grid("body", 10, 10, TorsoField(parts));
    meshes.neckAndEarsMesh = &skin.Grid("neck", 3, 8, TorsoField(parts));
    meshes.headMesh = &skin.Head(rig);
    // Set 2 has the picture's own coordinates, as the meshes have the Skin look.
    references.baseSkinUvMappingBody = meshes.bodyMesh->mesh->Uvs(2);
    references.baseSkinUvMappingNeckAndEars = meshes.neckAndEarsMesh->mesh->Uvs(2);
    references.baseSkinUvMappingHead = meshes.headMesh->mesh->Uvs(2);

    CharacterRendering::SkinRender face{.renderers = {meshes.headMesh}, .useMakeUp = true, .useStubble = true};
    CharacterRendering::SkinRender neckAndEars{.renderers = {meshes.neckAndEarsMesh}, .useShadow = true};
    for (const FaceShape::Eye* eye : {&shape.left, &shape.right}) {
        face.renderers.push_back(&skin.Lid("lid-lower", *eye, eye->lower));
        face.renderers.push_back(&skin.Lid("lid-upper", *eye, eye->upper));
        neckAndEars.renderers.push_back(&skin.Rigid("ear-" + eye->side, false));
    }
    face.renderers.push_back(&skin.Lip("lip-lower", shape.lowerLip, rig, &FaceRig::LipColumn::lowerBone));
    face.renderers.push_back(&skin.Lip("lip-upper", shape.upperLip, rig, &FaceRig::LipColumn::upperBone));
    face.renderers.push_back(&skin.Rigid("nose", true));

    CharacterRendering& rendering = *parts.character.characterRendering;
    // Both groups have to be complete by here.
    rendering.skinRenders = {face, neckAndEars};
    rendering.skinColorMaps = LoadSkinColorMaps();
    // The first skin is the one to start with, so the file must list at least one.
    rendering.activeSkinColorMap = rendering.skinColorMaps.front();
}
