#pragma once

#include "core/device/VoskSetting.h"
#include "engine/scene/Component.h"

// A station or an accessory is available while all the locks on its node are open.
class ConditionalLock : public Component {
public:
    [[nodiscard]] virtual bool IsUnlocked() const = 0;
};

class CheckSettingLock : public ConditionalLock {
public:
    [[nodiscard]] bool IsUnlocked() const override { return Vosk::Settings::VoskSettingExtensions::IsEnabled(setting); }

    Vosk::Settings::VoskSetting setting = Vosk::Settings::VoskSetting::None;
};
