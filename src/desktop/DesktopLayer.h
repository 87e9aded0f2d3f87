#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/device/DeviceAnswers.h"
#include "desktop/device/EventLog.h"
#include "engine/app/NativeLayer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class HomeTile;
class Panel;

// A switch of the settings screen. It is stored under its key as 1 or 0.
struct SettingsSwitch {
    [[nodiscard]] bool IsOn() const;
    void Store(bool on) const;

    std::string key;
    bool defaultValue = false;
};

// Does on a desktop what the native layer does on a phone. One panel is open at a time.
class DesktopLayer : public Component, public NativeLayer {
public:
    Json Call(std::string_view target, std::string_view method, Arguments& arguments) override;

    DeviceAnswers device;
    std::function<Panel&()> makeTitleCard;
    std::function<Panel&(const std::vector<SettingsSwitch>&)> makeSettingsScreen;
    std::function<Panel&(const std::string& address)> makeWebPanel;
    Ui::Group* tiles = nullptr;
    HomeTile* settingsTile = nullptr;
    HomeTile* parentsTile = nullptr;
    HomeTile* promoTile = nullptr;

protected:
    void OnCreate() override;

private:
    Json CallBridge(std::string_view method, const Arguments& arguments);
    Json CallLogging(std::string_view method);
    void PlayIntro();
    void ShowSettings(const std::string& settingsText);
    void OpenWebView(const std::string& address, const std::string& willAppear, const std::string& didDisappear);
    void ClosePanel();

    EventLog _events;
    Ref<Panel> _panel;
    bool _debugging = false;
};
