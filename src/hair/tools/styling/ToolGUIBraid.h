#pragma once

#include "hair/tools/styling/ToolBraider.h"
#include "salon/tools/ToolGUI.h"

// One of the icons that share the braider, each for a kind of braid.
class ToolGUIBraid : public ToolGUI {
public:
    void Setup() override;
    void Press(STTouch* touch) override;
    void AnimateSelectGUI() override;
    [[nodiscard]] bool IsSelectedTool(ToolType type) const override;

    void SetBraidType() { _toolBraid->activeBraidType = braidType; }

    ToolBraider::BraidTypeConfig braidType;

private:
    Ref<ToolBraider> _toolBraid;
};
