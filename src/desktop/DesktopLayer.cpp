/*
 * Answers the calls that the game makes to a phone's native side, and sends news back to it by
 * method name. Call routes by target: questions about the device, analytics and picture saving go
 * to their own helpers, while bridge calls move tiles or open a panel. Opening a panel first
 * closes the one before it, so the old panel's closed handlers run before the new one is built.
 * Later events, such as a closed page, reach the game through TellGame and not through a return
 * value.
 */
#include "desktop/DesktopLayer.h"

#include "desktop/device/Address.h"
#include "desktop/device/Album.h"
#include "desktop/panels/HomeTile.h"
#include "desktop/panels/Panel.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Group.h"

namespace {

void TellGame(const std::string& method) {
    NativeLayer::Send("VoskSprout", method);
}

// Entries that hold a text are left out: the screen has no way to type one.
std::vector<SettingsSwitch> ReadSwitches(const std::string& settingsText) {
    std::vector<SettingsSwitch> switches;
    for (const Json& entry : Json::Parse(settingsText).Items()) {
        if (entry["DefaultValue"].IsBool()) switches.push_back({entry["Name"].String(), entry["DefaultValue"].Bool()});
    }
    return switches;
}

}  // namespace

bool SettingsSwitch::IsOn() const {
    // Any stored number but 0 counts as on; the default goes in as 1 or 0.
    return Settings::GetInt(key, defaultValue) != 0;
}

void SettingsSwitch::Store(bool on) const {
    Settings::SetInt(key, on);
}

void DesktopLayer::OnCreate() {
    GetNode().KeepAcrossScenes();
    // The tiles must be assigned before this runs, as they are used unchecked. A tap only tells
    // the game; the layer opens nothing by itself.
    settingsTile->button->clicked.Add([] { TellGame("OnSettingsTap"); });
    parentsTile->button->clicked.Add([] { TellGame("OnParentsTap"); });
    promoTile->button->clicked.Add([] { TellGame("OnPromoTap"); });
}

// What a desktop lacks, such as a camera or a photo picker, gets no answer, which the game takes for a no.
Json DesktopLayer::Call(std::string_view target, std::string_view method, Arguments& arguments) {
    if (target == NativeClass::kDeviceInfo) return device.Answer(method, arguments);
    if (target == NativeClass::kAnalytics) return _events.Answer(method, arguments);
    if (target == NativeClass::kBridge) return CallBridge(method, arguments);
    if (target == NativeClass::kLogging) return CallLogging(method);
    if (target == NativeClass::kImageSaver) return Album::SavePng(arguments.at(0).String(), arguments.at(1).String());
    return {};
}

Json DesktopLayer::CallBridge(std::string_view method, const Arguments& arguments) {
    // These two questions return a value at once. What follows are commands, which all end in the
    // same empty answer, an unknown one after a warning.
    if (method == "GetSdkLevel") return DeviceAnswers::kSystemLevel;
    if (method == "GetRemoteConfigs") return "{}";

    if (method == "PlayIntroMovie") {
        PlayIntro();
    } else if (method == "ShowSettings") {
        ShowSettings(arguments.at(0).String());
    } else if (method == "OpenWebView") {
        OpenWebView(arguments.at(0).String(), arguments.at(1).String(), arguments.at(2).String());
    } else if (method == "ToggleSettings") {
        settingsTile->SetShown(arguments.at(0).Bool());
    } else if (method == "ToggleGrownups") {
        parentsTile->SetShown(arguments.at(0).Bool());
    } else if (method == "TogglePromo" && arguments.at(0).Bool()) {
        // The tile appears once its picture has arrived. The next branch is reached only when the
        // first argument is false, and hiding there also stops a fetch under way.
        promoTile->ShowPicture(arguments.at(1).String());
    } else if (method == "TogglePromo") {
        promoTile->SetShown(false);
    } else if (method == "ToggleGuiEnabled") {
        tiles->blocksPointer = arguments.at(0).Bool();
    } else {
        Log::Warning("A desktop cannot do {}", method);
    }
    return {};
}

Json DesktopLayer::CallLogging(std::string_view method) {
    // Any name but the query sets the flag: enableDebugging turns it on, every other one turns it
    // off. The answer is the state after that change.
    if (method != "isDebuggingEnabled") _debugging = method == "enableDebugging";
    return _debugging;
}

void DesktopLayer::PlayIntro() {
    ClosePanel();
    _panel = &makeTitleCard();
    TellGame("InvokeOnVideoWillAppear");
    _panel->closed.Add([] { TellGame("InvokeOnVideoDidDisappear"); });
}

// The game reads its switches anew when it resumes.
void DesktopLayer::ShowSettings(const std::string& settingsText) {
    // This must come before the pause: if the old panel is a settings screen, its closed handler
    // lifts the pause and would undo one set earlier.
    ClosePanel();
    _panel = &makeSettingsScreen(ReadSwitches(settingsText));
    App::SetPaused(true);
    _panel->closed.Add([] { App::SetPaused(false); });
}

void DesktopLayer::OpenWebView(const std::string& address, const std::string& willAppear,
                               const std::string& didDisappear) {
    // Checked before ClosePanel, so a refused page leaves the open panel alone and sends neither
    // message.
    if (!Address::IsWeb(address) && !Address::OwnFile(address)) {
        return Log::Warning("The page {} is neither on the web nor one of the game's own", address);
    }
    ClosePanel();
    _panel = &makeWebPanel(address);
    TellGame(willAppear);
    // The name is captured by value, since the panel closes long after this call and its
    // references are gone.
    _panel->closed.Add([didDisappear] { TellGame(didDisappear); });
}

void DesktopLayer::ClosePanel() {
    // A panel that is already fading out may still be held here; a second Close does nothing to
    // it.
    if (_panel) _panel->Close();
}
