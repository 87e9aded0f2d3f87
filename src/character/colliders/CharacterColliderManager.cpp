/*
 * Turns a touch into a texture coordinate on the animated head. A query enables the collider,
 * bakes the skinned head into one reused mesh at most once per frame, and casts a ray; on a miss
 * it can carry the mapping on from the face's outer vertices. LateTick disables the collider in a
 * frame without a bake. It also clears the hit flag, which therefore holds only from a query to
 * the late tick of the same frame.
 */
#include "character/colliders/CharacterColliderManager.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/CharacterReferences.h"
#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/base/Time.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"

namespace {

constexpr const char* TEMP_MESH_NAME = "temp_charachter_mesh";
constexpr float kRayLength = 10.0f;

const CharacterReferences& References() {
    return *Game::Instance()->characterManager->characterInstance->characterReferences;
}

}  // namespace

void CharacterColliderManager::Setup() {
    _characterTempMesh = std::make_shared<Mesh>();
    _characterTempMesh->name = TEMP_MESH_NAME;
    characterMeshCollider->mesh = _characterTempMesh;
}

void CharacterColliderManager::LateTick() {
    if (_coliderFrameUpdate != Time::Frame()) EnableCollider(false);
    _didHitCharacterInsideThisFrame = false;
}

void CharacterColliderManager::EnableCollider(bool enable) {
    characterMeshCollider->SetEnabled(enable);
}

void CharacterColliderManager::UpdateCollider() {
    if (_coliderFrameUpdate == Time::Frame()) return;
    SkinnedMeshRenderer& head = *References().meshes.headMesh;
    head.Bake(*_characterTempMesh);
    characterMeshCollider->GetNode().SetPosition(head.GetNode().Position());
    _coliderFrameUpdate = Time::Frame();
}

FaceHit CharacterColliderManager::TryToGetCharacterTextureCoordinate(const STTouch& touch, bool useOutside) {
    EnableCollider(true);
    UpdateCollider();
    FaceHit face =
        Game::Instance()->zoomManager->GetTextureCoordinatesOnCharacter(touch.Position, characterLayerMask, kRayLength);
    // Stored before the fallback below, which also reports a hit when it finds a coordinate beside
    // the face.
    _didHitCharacterInsideThisFrame = face.hit;
    if (face.hit || !useOutside) return face;

    const std::optional<Vec2> outside =
        GetTextrueCoordFromOutside(face.worldPos, *_characterTempMesh, characterMeshCollider->GetNode().LocalToWorld(),
                                   References().faceOuterVertices);
    return {outside.has_value(), outside.value_or(Vec2()), face.worldPos};
}

std::optional<Vec2> CharacterColliderManager::GetTextrueCoordFromOutside(const Vec3& worldPos, const Mesh& mesh,
                                                                         const Mat4& meshToWorld,
                                                                         std::span<const int> outerVertices) {
    const auto position = [&](int vertex) { return TransformPoint(meshToWorld, mesh.Positions()[size_t(vertex)]); };

    int nearest = -1;
    int other = -1;
    float least = kInfinity;
    for (const int vertex : outerVertices) {
        const float distance = Distance(position(vertex), worldPos);
        if (distance > least) continue;
        least = distance;
        other = std::exchange(nearest, vertex);
    }
    // When the first vertex listed is also the nearest, the loop above leaves no second one, so
    // this pass looks for it by x and y alone.
    if (other < 0) {
        least = kInfinity;
        for (const int vertex : outerVertices) {
            const float distance = Distance(Vec2(position(vertex)), Vec2(worldPos));
            if (vertex == nearest || distance >= least) continue;
            least = distance;
            other = vertex;
        }
    }
    if (other < 0) return {};

    const Vec3 from = position(other) - position(nearest);
    const Vec3 to = worldPos - position(nearest);
    const Vec2 uv = mesh.Uvs()[size_t(nearest)];
    const Vec2 alongEdge = mesh.Uvs()[size_t(other)] - uv;
    // Two vertices in one place give no direction, and their distance would divide by zero below.
    if (Length(from) == 0.0f) return uv;
    // The texture's u runs against world x, so it turns the other way.
    const Quat turn = AngleAxis(-SignedAngle(from, to, kForward), kForward);
    // The edge's step in uv is turned by the angle between edge and point, then scaled by their
    // lengths: a point straight along the edge at twice its length gets uv plus twice alongEdge.
    return uv + Vec2(turn * Vec3(alongEdge, 0.0f)) * (Length(to) / Length(from));
}
