#pragma once

#include "hair/tools/styling/ToolCurlStraightenFrizz.h"

// Takes the one strand nearest to the finger, leads it along and braids it. A braid that is let go too soon is
// finished all the same, even under another tool.
class ToolBraider : public ToolCurlStraightenFrizz {
public:
    enum class BraidSizeType { Small, Big };

    struct BraidTypeConfig {
        float braidTypeUvOffset = 0.0f;  // of its first column in the hair atlas
        int braidTypeVariations = 1;
        BraidSizeType braidSizeType = BraidSizeType::Small;

        [[nodiscard]] bool IsBig() const { return braidSizeType == BraidSizeType::Big; }
        bool operator==(const BraidTypeConfig&) const = default;
    };

    static constexpr float kAtlasColumn = 1.0f / 32.0f;

    void Init() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;
    void Tick() override;
    void OnHairPop(Hair& hair) override;

    void Braid(Vec2 touchLocalPos, Vec2 prevTouchLocalPos, Hair& hair, float deltaTime);

    BraidTypeConfig activeBraidType;
    std::shared_ptr<SAEffect> smallSelectSound;
    std::shared_ptr<SAEffect> bigSelectSound;
    std::shared_ptr<SAEffect> braidStartSound;
    std::shared_ptr<SALoop> braidSmallLoopSound;
    std::shared_ptr<SALoop> braidBigLoopSound;

private:
    void TakeClosestHair(const Vec3& touchWorldPos);
    void FinishLooseBraids();
    void PlayBraidLoop();

    Hair* _closestHair = nullptr;
    bool _pendingBraids = false;
    SASource* _braidSmallLoopSource = nullptr;
    SASource* _braidBigLoopSource = nullptr;
    float _braidSoundTimer = 0.0f;
    float _touchPosX = 0.0f;
};
