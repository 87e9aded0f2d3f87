#pragma once

#include <memory>
#include <optional>

#include "core/update/MasterBehaviour.h"
#include "core/util/Spring.h"
#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"

class SAEffect;
class STTouch;
class Station;

// Where a finger lands on the face texture. `worldPos` is filled on a miss too.
struct FaceHit {
    bool hit = false;
    Vec2 textureCoord;
    Vec3 worldPos;

    explicit operator bool() const { return hit; }
};

// The magnifying glass that drops in front of the face at some stations. A finger on the glass means the point that it
// sees there, so everything that touches the character asks this for its rays and world points.
class ZoomManager : public MasterBehaviour {
public:
    static constexpr float DEACTIVATED_POS = -1.0f;

    // Null outside the salon.
    static ZoomManager* Instance();

    void Setup() override;
    void LateSetup() override;
    void Tick() override;

    [[nodiscard]] bool IsZooming() const { return _down; }
    [[nodiscard]] Camera* GetZoomCamera() const { return magnifyingCamera; }
    void Activate();
    void Deactivate();

    // The magnifying camera's ray for one that meets the lowered glass within `maxDistance`; otherwise the same ray.
    [[nodiscard]] Ray _GetRay(const Ray& ray, float maxDistance) const;
    [[nodiscard]] Ray GetRay(Vec2 screenPos) const;
    [[nodiscard]] Ray GetRay(const STTouch& touch) const;

    [[nodiscard]] std::optional<RayHit> ZoomRaycast(Vec2 screenPos, float maxDistance, LayerMask layerMask) const;
    [[nodiscard]] std::optional<RayHit> ZoomRaycast(const STTouch& touch, float maxDistance, LayerMask layerMask) const;
    [[nodiscard]] FaceHit GetTextureCoordinatesOnCharacter(Vec2 screenPos, LayerMask layerMask,
                                                           float maxDistance) const;

    // On the character's plane, or on the given one; zero when the ray misses it.
    [[nodiscard]] Vec3 GetZoomAreaWorldPosition(Vec2 screenPos) const;
    [[nodiscard]] Vec3 GetZoomAreaWorldPosition(Vec2 screenPos, const Plane& touchPlane) const;
    [[nodiscard]] Vec3 GetZoomAreaWorldPosition(const STTouch& touch) const;
    [[nodiscard]] Vec3 GetZoomAreaWorldPosition(const STTouch& touch, const Plane& touchPlane) const;
    // On a collider of these layers, or else on the character's plane.
    [[nodiscard]] Vec3 GetZoomAreaWorldPosition(const STTouch& touch, LayerMask layerMask, float maxDistance) const;
    // At world depth `z`. This form looks through the glass even while it is rising.
    [[nodiscard]] Vec3 GetZoomAreaWorldPosition(const STTouch& touch, float z, float maxDistance) const;

    [[nodiscard]] bool IsApproximatelyTouchingFace(const STTouch& touch) const;
    // The other way round: where on the screen a point is seen, through the glass if that shows it.
    [[nodiscard]] Vec2 WorldToSeenScreenPoint(const Vec3& worldPos) const;

    Camera* magnifyingCamera = nullptr;
    bool followDragger = false;
    FloatSpring horizontalSpring;
    Node* magnifierRoot = nullptr;
    Node* magnifierBase = nullptr;
    Node* magnifierOffsetTransform = nullptr;  // its local y is the height of the drop
    FloatSpring verticalSpring;
    MeshRenderer* magnifierRenderer = nullptr;
    Curve magnifyingCurve;
    Collider* zoomArea = nullptr;
    Renderer* lightsRenderer = nullptr;
    Curve lightsAppearCurve;
    float lightsAppearTime = 0.4f;
    Curve lightDisapearCurve;
    float lightsDisappearTime = 0.4f;
    std::shared_ptr<SAEffect> activateSound;
    std::shared_ptr<SAEffect> lightOnSound;

private:
    [[nodiscard]] static Station* SelectedStation();
    void RefreshTopPosition();
    void UpdateVerticalTargetAndPosition(bool animate);
    void PlaceRoot(float drop);
    void FollowStation(const Station& station);
    void FadeLights();

    std::shared_ptr<RenderTexture> _magnifyingRenderTexture;
    bool _active = false;
    bool _down = false;
    Camera* _mainCamera = nullptr;
    float _magnifierOffset = 0.0f;
    Vec3 _magnifierTopPos;
    Plane _touchPlane;
    float _lightAppearTime = 0.0f;
};
