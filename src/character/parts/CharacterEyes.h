#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "paint/lashes/Eyelash.h"

class Character;
class EyelashSet;
class STTouch;

// The iris colour and the four lashes. Left is the character's own left, at the lower world x.
class CharacterEyes {
public:
    // The numbers are stored in saved characters.
    enum class EyeIrisColorType { Brown, Blue, Green, Black, LightBlue, LightGreen, LightBrown };
    static constexpr int kIrisColorCount = 7;

    using Position = Eyelash::EyelashPositionType;
    static constexpr std::array kPositions{Position::UpperLeft, Position::UpperRight, Position::LowerLeft,
                                           Position::LowerRight};

    void Init(Character& character);
    void LateUpdateAfterAnimation();
    void DisableFramePhysicsOnCurrentFrame();

    // A length of 0 keeps the lash's lengths, and a clear colour its colours.
    void SetEyelash(Eyelash::EyelashSetType setType, Position position, const Color& color, float length);
    void SetDefaultEyelashes();
    void ResetEyelashScale();
    void PlaceEyelashSet(const EyelashSet& set, Position position, const Color& color);
    void BeginColorLerpForAll();

    // Both change the length of the two lashes of the nearer eye; the second looks at x alone.
    void AddBaseScaleDeltaWithRange(const Vec3& worldPoint, float range, float delta, bool lerpToResetColor);
    void AddBaseScaleDeltaForSideWithinRange(const Vec3& worldPoint, float range, float delta, bool lerpToResetColor);

    // None when the set is not over the eyes.
    [[nodiscard]] Position GetClosestEyelashPositionType(const EyelashSet& set) const;
    // Both are null for None.
    [[nodiscard]] Node* GetEyelashPositionTarget(Position position);
    [[nodiscard]] Eyelash* EyelashPositionTypeToEyelash(Position position);

    // By a screen point, seen through the magnifier. Null, or None, when no eye is within `threshold`.
    [[nodiscard]] Eyelash* GetClosestEyelash(float screenX, float screenY, float threshold);
    [[nodiscard]] Eyelash::EyelashDir GetClosestEyeLashDir(float screenX, float screenY, float threshold);
    [[nodiscard]] Eyelash* GetClosestEyelashInDirection(const STTouch& touch, float threshold, float dirY);

    [[nodiscard]] Vec3 GetEyeColliderInitScale() const { return _initEyesColliderScale; }
    [[nodiscard]] int GetCurrentEyelashIndex(Position position);
    [[nodiscard]] Eyelash::EyelashSetType GetEyelashSetTypeByIndex(int index) const;

    // In the order of kPositions.
    [[nodiscard]] std::array<Eyelash*, 4> Eyelashes() {
        return {&upperLeftEyelash, &upperRightEyelash, &lowerLeftEyelash, &lowerRightEyelash};
    }

    EyeIrisColorType activeEyeIrisColorType = EyeIrisColorType::Brown;
    float eyelashAttachDistance = 0.4f;  // how near an eye the lash tools work
    std::vector<CharacterEyelashSet> eyelashSetReferences;
    Eyelash upperLeftEyelash;
    Eyelash upperRightEyelash;
    Eyelash lowerLeftEyelash;
    Eyelash lowerRightEyelash;
    Color32 irisColor;
    Node* leftEyeTransform = nullptr;
    Node* rightEyeTransform = nullptr;

private:
    enum class Eye { Neither, Left, Right };

    [[nodiscard]] Eye NearerEye(Vec2 worldPoint, float threshold) const;
    [[nodiscard]] static Eye NearerEye(float toLeft, float toRight, float threshold);
    [[nodiscard]] Eyelash* LashOf(Eye eye, bool upper);
    void AddBaseScaleDelta(const Vec3& worldPoint, Vec2 axes, float range, float delta, bool lerpToResetColor);

    Character* _characterInstance = nullptr;
    Collider* _eyesCollider = nullptr;
    Vec3 _initEyesColliderScale;
};
