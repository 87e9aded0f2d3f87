#pragma once

#include "hair/tools/HairTool.h"

struct BrushSettings;

// The water of the shower head, which its icon holds. It wets and weighs down all hair below, and rinses the blobs off.
class ToolShower : public HairTool {
public:
    void Init() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    void Shower(const Vec3& touchWorldPos, float deltaTime, Hair& hair);
    // The twang of the hose, once for each time the head was picked up.
    void PlayReleaseSound(float velocityVolume);

    std::shared_ptr<SALoop> waterHittingHeadLoop;
    std::shared_ptr<SAEffect> showerHandleReleaseSound;
    std::shared_ptr<SAEffect> showerHandleReleaseBounceSound;
    Curve showerHandleAccelerationCurve;  // the head's speed by the time since a finger took it
    std::shared_ptr<BrushSettings> waterdroppletBrushSettings;
    std::shared_ptr<BrushSettings> waterdroppletEraseBrushSettings;
    float waterdroppletTexturehHeightClamp = 1.1f;
    float waterdroppletBrushsCooldown = 5.0f;

    // Kept by the icon.
    bool showerHandleGrabbed = false;
    Vec3 showerHandlePosition;

private:
    void SplashOnHead();
    void PaintDrops(const STTouch& touch) const;

    SASource* _watterHittingHeadSource = nullptr;
    Vec3 _touchWorldPos;
    float _headColliderWidth = 0.0f;
};
