/*
 * Ties a can icon to one size of the spray tool and holds the materials through which the can
 * shows its colours.
 */
#pragma once

#include <vector>

#include "paint/color/ColorStripes.h"
#include "paint/spray/ToolPaint.h"
#include "salon/tools/ToolGUI.h"

// A spray can, which sets the spray's size.
class ToolGUIColouring : public ToolGUI {
public:
    void Setup() override;
    void Press(STTouch* touch) override;
    void AnimateSelectGUI() override;
    void AnimateUnselectGUI() override;
    [[nodiscard]] bool IsSelectedTool(ToolType type) const override;

    void SetSpraySize();
    void SetCanColors(const ColorStripes& colors);

    std::vector<Renderer*> canRenderers;
    // Decides when the icon counts as selected and from which side its unselect sound comes.
    PaintSizeType paintSize = PaintSizeType::Big;
    std::shared_ptr<SAEffect> canSelectSound;
    std::shared_ptr<SAEffect> canUnselectSound;

private:
    [[nodiscard]] static ToolPaint& Spray();

    // Filled by Setup, one for each renderer; until then SetCanColors has no effect.
    std::vector<std::shared_ptr<Material>> _canMaterials;
    // Minus infinity lets the first unselect sound through.
    float _lastTimePlayedUnselectSound = -kInfinity;
};
