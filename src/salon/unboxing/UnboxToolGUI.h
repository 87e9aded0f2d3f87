#pragma once

#include "engine/base/Event.h"
#include "salon/tools/ToolGUI.h"

// The parcel in which a station's tools first arrive.
class UnboxToolGUI : public ToolGUI {
public:
    // `onUnbox` is called once, when all the icons have landed.
    virtual void SetupUnboxing(const std::vector<ToolGUI*>& icons, int positionIndex, Delegate<> onUnbox) = 0;
    // From the third tap until the last icon has appeared.
    [[nodiscard]] bool isUnboxing() const { return _isUnboxing; }

protected:
    bool _isUnboxing = false;
};
