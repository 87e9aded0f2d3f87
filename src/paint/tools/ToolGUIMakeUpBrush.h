/*
 * Declares an icon that stands for one brush of the make-up tool.
 */
#pragma once

#include "paint/color/ColorManager.h"
#include "salon/tools/ToolGUI.h"

class SAEffect;
class ToolMakeUp;
struct BrushSettings;

// An icon that gives the make-up tool its recipe and colour slot.
class ToolGUIMakeUpBrush : public ToolGUI {
public:
    void Press(STTouch* touch) override;
    void AnimateSelectGUI() override;
    void AnimateUnselectGUI() override;
    [[nodiscard]] bool IsSelectedTool(ToolType type) const override;
    void SetMakeUpBrush();

    // Must be set before the icon is selected or unselected, since both read its sounds.
    std::shared_ptr<BrushSettings> brushSetting;
    ColorPicker colorPicker = ColorPicker::Makeup;

private:
    // Looks the tool up on each call, so the icon keeps no pointer to it.
    [[nodiscard]] static ToolMakeUp& MakeupTool();
    void PlayAtIcon(const std::shared_ptr<SAEffect>& sound) const;
};
