#pragma once

#include <limits>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Geometry.h"

enum class STTouchState { Press, Hold, Release };

// Handlers with higher values are served first.
namespace STTouchPriority {
inline constexpr int lowestPriority = std::numeric_limits<int>::min();
inline constexpr int characterSelect = 10;
inline constexpr int tool = 12;
inline constexpr int accessory = 14;
inline constexpr int station = 15;
inline constexpr int gui = 18;
inline constexpr int photoOverlay = 50;
inline constexpr int photoOverlayGUI = 51;
inline constexpr int highestPriority = std::numeric_limits<int>::max();
}  // namespace STTouchPriority

// One finger. A handler may keep the pointer until it sees Release, after which the record serves another finger;
// records last as long as the scene's router. A null camera below means the router's main camera.
class STTouch {
public:
    static float dpi();
    static float DPIFactor();
    // In density-independent pixels, 160 to the inch.
    static Vec2 ComputeDIPos(Vec2 pos);
    [[nodiscard]] Vec2 DIPos() const { return ComputeDIPos(Position); }

    // All four are false once the finger has been down for `timeForTap`.
    [[nodiscard]] bool Tapped() const;
    [[nodiscard]] bool Slided() const;
    [[nodiscard]] bool VerticallySlided() const;
    [[nodiscard]] bool HorizontallySlided() const;

    [[nodiscard]] Ray ToRay(const Camera* cam = nullptr) const;
    [[nodiscard]] Ray ToRay(Vec2 positionOffset) const;
    [[nodiscard]] Vec3 ScreenPositionAtZ(float z, const Camera* camera = nullptr) const;
    static Vec3 ScreenPositionAtZ(Vec2 screenPos, float z);
    // As deep as `pos` is far from the camera.
    [[nodiscard]] Vec3 ScreenPositionAtPosition(const Vec3& pos, const Camera* camera = nullptr) const;
    [[nodiscard]] Vec3 ScreenPositionAtDepth(float depth, const Camera* camera = nullptr) const;
    [[nodiscard]] Vec3 IntersectPlane(const Plane& plane) const;
    [[nodiscard]] Vec3 ScreenPositionOnPlane(const Plane& plane) const { return IntersectPlane(plane); }
    // On the plane z = depth.
    [[nodiscard]] Vec3 ScreenPositionAtDepthOnPlane(float depth, const Camera* cam = nullptr) const;

    static inline float timeForTap = 0.2f;

    int Index = 0;
    Vec2 Position;  // pixels from the bottom left
    Vec2 PrevPosition;
    Vec2 StartPosition;
    STTouchState State = STTouchState::Release;
    int FramesDown = 0;
    float StartTime = 0.0f;
    bool Used = false;  // claimed by a handler
    int HolderLayer = 0;
    void* UserData = nullptr;

private:
    [[nodiscard]] bool IsYoung() const;
    [[nodiscard]] Vec2 DITravel() const { return DIPos() - ComputeDIPos(StartPosition); }
};

// The frame's fingers. A handler that empties it hides them from those after it.
using TouchList = std::vector<STTouch*>;
