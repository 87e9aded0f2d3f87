#pragma once

#include <memory>
#include <span>

#include "core/update/MasterBehaviour.h"
#include "render/magnifier/ZoomManager.h"

// Finds the place on the face texture under a finger. It keeps a collider in the shape of the animated head, which is
// baked, and can be hit, only in frames that ask for it.
class CharacterColliderManager : public MasterBehaviour {
public:
    void Setup() override;
    void LateTick() override;

    void EnableCollider(bool enable);
    void UpdateCollider();
    // With `useOutside`, a finger beside the face gets a coordinate carried on from the face's edge.
    FaceHit TryToGetCharacterTextureCoordinate(const STTouch& touch, bool useOutside);
    // Whether this frame's last query landed on the face itself.
    [[nodiscard]] bool DidHitCharacterInsideThisFrame() const { return _didHitCharacterInsideThisFrame; }

    // Extends the mapping of the two outer vertices nearest to the point. None with fewer than two.
    static std::optional<Vec2> GetTextrueCoordFromOutside(const Vec3& worldPos, const Mesh& mesh,
                                                          const Mat4& meshToWorld, std::span<const int> outerVertices);

    MeshCollider* characterMeshCollider = nullptr;
    LayerMask characterLayerMask = 0;

private:
    std::shared_ptr<Mesh> _characterTempMesh;
    int _coliderFrameUpdate = -1;
    bool _didHitCharacterInsideThisFrame = false;
};
