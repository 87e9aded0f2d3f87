#pragma once

#include "paint/BrushSettings.h"
#include "paint/color/ColorManager.h"
#include "salon/tools/Tool.h"

class MakeupParticleFX;

// The one tool behind every make-up and face-paint icon: it paints with the recipe and colour slot that it was last
// given. Slow strokes keep to the recipe's mask areas, and a lasting scribble breaks out of them.
class ToolMakeUp : public Tool {
public:
    void Init() override;
    std::string GetToolName() override;
    void Select(bool playerSelected) override;
    void Deselect() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;
    void Tick() override;
    void ActionMainThread(const ToolAction& action) override;

    void SelectBrush(std::shared_ptr<BrushSettings> settings, ColorPicker colorPicker);
    void ClearBrush() { SelectBrush(nullptr, ColorPicker::None); }
    [[nodiscard]] bool IsSelected(const BrushSettings* settings) const {
        return settings == _currentBrushSettings.get();
    }
    void SetEnableEffects(bool enable) { useEffects = enable; }
    void TryMakeDraw(const STTouch& touch, bool tap);
    // The point of the face under the finger.
    [[nodiscard]] static Vec3 GetMakeupWorldPosition(const STTouch& touch);

    bool useEffects = true;

private:
    [[nodiscard]] MakeupParticleFX* Effect() const { return useEffects ? _particleFX : nullptr; }
    // Takes the stroke's speed in; false once it has been fast for too long.
    bool KeepsMask(Vec2 textureCoord);
    void PlayActionLoop(const ToolAction& action);

    MakeupParticleFX* _particleFX = nullptr;
    std::shared_ptr<BrushSettings> _currentBrushSettings;
    ColorPicker _colorPicker = ColorPicker::Makeup;
    bool _didDrawThisFrame = false;
    bool _strokeTouchedFace = false;
    Vec2 _brushTexturePos;
    float _maskThresholdTime = 0.0f;
    SASource* _actionLoopSource = nullptr;
};
