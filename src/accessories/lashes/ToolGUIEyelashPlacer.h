#pragma once

#include "accessories/box/ToolGUIAccessoryPlacer.h"
#include "engine/math/Color.h"

// The box of false lashes, which come in the colour that is chosen for lashes.
class ToolGUIEyelashPlacer : public ToolGUIAccessoryPlacer {
public:
    void Setup() override;
    void CallMenuSystemContentIndex(int section, int index) override;
    void CallMenuSystemContentIndexByDrag(int section, int index, STTouch* touch) override;
    void SpawnNextItem(bool lastItemWasDropped) override;
    [[nodiscard]] MenuSections GenerateMenuSystemContentFromUnlockedAccessories(bool sortInSections) const override;

    void SetActiveEyelashColor(const Color& color);

    std::vector<std::shared_ptr<ItemPrototype>> eyelashes;  // each carries an EyelashSet

private:
    Color _activeEyelashColor = kBlack;
};
