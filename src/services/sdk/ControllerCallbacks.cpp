/*
 * Answers the native layer's calls, which arrive as a method name and one string. Receive looks
 * the name up and runs the handler. Page and video handlers come in pairs: the opening one sets a
 * flag, raises events and fades the sound out, and the closing one clears the flag and fades it in
 * again. Taps for settings and for parents pass through ShowGate before anything opens, while a
 * promo tap opens its page directly.
 */
#include "engine/app/App.h"
#include "engine/sound/Mixer.h"
#include "engine/task/Wait.h"
#include "services/analytics/Analytics.h"
#include "services/gates/ParentalLock.h"
#include "services/promo/Service.h"
#include "services/sdk/AndroidSettings.h"
#include "services/sdk/Controller.h"
#include "services/sdk/Native.h"
#include "services/sdk/Tiles.h"

namespace VoskSprout {
namespace {

using namespace VoskPlatform::MixpanelConstants;

constexpr int kFadeSteps = 20;
constexpr float kFadeStepSeconds = 0.05f;
constexpr std::string_view kPageFailed = "error";

}  // namespace

bool Controller::Receive(std::string_view method, const std::string& argument) {
    // The handlers share one signature so that they fit one table, even those that ignore the
    // text. The keys are views of literals, which outlive the static map.
    static const std::map<std::string_view, void (Controller::*)(const std::string&)> kMethods{
        {"InvokeOnWebViewWillAppear", &Controller::InvokeOnWebViewWillAppear},
        {"InvokeOnWebViewDidDisappear", &Controller::InvokeOnWebViewDidDisappear},
        {"InvokeOnPromoWebViewWillAppear", &Controller::InvokeOnPromoWebViewWillAppear},
        {"InvokeOnPromoWebViewDidDisappear", &Controller::InvokeOnPromoWebViewDidDisappear},
        {"InvokeOnParentsWebViewWillAppear", &Controller::InvokeOnParentsWebViewWillAppear},
        {"InvokeOnParentsWebViewDidDisappear", &Controller::InvokeOnParentsWebViewDidDisappear},
        {"InvokeOnVideoWillAppear", &Controller::InvokeOnVideoWillAppear},
        {"InvokeOnVideoDidDisappear", &Controller::InvokeOnVideoDidDisappear},
        {"InvokeOnCloseButtonClicked", &Controller::InvokeOnCloseButtonClicked},
        {"OnAudioFocusChange", &Controller::OnAudioFocusChange},
        {"OnSettingsTap", &Controller::OnSettingsTap},
        {"OnParentsTap", &Controller::OnParentsTap},
        {"OnPromoTap", &Controller::OnPromoTap},
        {"OnParentsDeferred", &Controller::OnParentsDeferred},
        {"OnWebViewCustomLink", &Controller::OnWebViewCustomLink},
    };
    const auto found = kMethods.find(method);
    // No handler has run when this returns false.
    if (found == kMethods.end()) return false;
    (this->*found->second)(argument);
    return true;
}

void Controller::InvokeOnWebViewWillAppear(const std::string& /*data*/) {
    // Despite its name, this event is raised at the will-appear call, before the fade begins.
    OnWebViewDidAppear();
    FadeSound(1.0f, 0.0f);
}

void Controller::InvokeOnWebViewDidDisappear(const std::string& /*data*/) {
    OnWebViewDidDisappear();
    FadeSound(0.0f, 1.0f);
}

void Controller::InvokeOnPromoWebViewWillAppear(const std::string& data) {
    native->isPromoWebViewVisible = true;
    OnPromoWebViewWillAppear();
    InvokeOnWebViewWillAppear(data);
}

void Controller::InvokeOnPromoWebViewDidDisappear(const std::string& data) {
    // The exchange stands first so that the flag is used up even when the page also reports
    // "error". The other way round, || would skip it and leave the flag set for the next page.
    if (std::exchange(_reloadPromoAfterWebView, false) || data == kPageFailed) ReloadPromoContent(true);
    native->isPromoWebViewVisible = false;
    OnPromoWebViewDidDisappear();
    InvokeOnWebViewDidDisappear(data);
}

void Controller::InvokeOnParentsWebViewWillAppear(const std::string& data) {
    // Set before the events, so a handler that asks Facade::IsModalOpen already gets true.
    native->isParentsWebViewVisible = true;
    OnParentsWebViewWillAppear();
    InvokeOnWebViewWillAppear(data);
}

void Controller::InvokeOnParentsWebViewDidDisappear(const std::string& data) {
    if (std::exchange(_reloadParentsAfterWebView, false) || data == kPageFailed) ReloadParentsContent(true);
    native->isParentsWebViewVisible = false;
    OnParentsWebViewDidDisappear();
    InvokeOnWebViewDidDisappear(data);
}

void Controller::InvokeOnVideoWillAppear(const std::string& /*data*/) {
    IsVideoPlaying = true;
    OnVideoDidAppear();
    // The tiles go off without a change of State, from which the end of the video tells whether to
    // show them again.
    promo->TurnContentOff();
    parents->TurnContentOff();
    settings->TurnContentOff();
    FadeSound(1.0f, 0.0f);
}

void Controller::InvokeOnVideoDidDisappear(const std::string& /*data*/) {
    IsVideoPlaying = false;
    OnVideoDidDisappear();
    // After a HideGUI during the video State is Hidden, and nothing reappears.
    if (State == ControllerState::Visible) {
        ReloadParentsContent(false);
        ReloadPromoContent(false);
        ReloadSettingsContent();
    }
    FadeSound(0.0f, 1.0f);
}

void Controller::InvokeOnCloseButtonClicked(const std::string& /*data*/) {
    // Handlers run before the quit is asked for.
    OnCloseButtonClicked();
    ::App::Quit();
}

void Controller::OnSettingsTap(const std::string& /*data*/) {
    // The GUI stays disabled until the gate answers; the callback in ShowGate enables it again,
    // passed or not. A path that disables it without ShowGate must enable it itself.
    Native::SetGuiEnabled(false);
    analytics->TrackEvent(EventSettingsClicksHomeScreenIcon);
    ShowGate("settings", [] { Native::ShowSettings(AndroidSettings::GetSettingsString()); });
}

void Controller::OnParentsTap(const std::string& /*data*/) {
    analytics->TrackEvent(EventForParentsClicksHomeScreenIcon);
    Native::SetGuiEnabled(false);
    ShowGate("for parents", {this, [this] {
                                 if (ProductInfo()) native->OpenParentsWebView(ProductInfo()->ParentsUrl);
                             }});
}

// A tap arrives a frame late, by when a reload may have dropped the promotion.
void Controller::OnPromoTap(const std::string& /*data*/) {
    analytics->TrackEvent(EventXPromoClicksHomeScreenIcon);
    if (service->PromoData) native->OpenWebView(service->PromoData->PageUrl);
}

void Controller::OnParentsDeferred(const std::string& /*url*/) {
    // The address sent by the native layer is ignored in favour of the product's own.
    if (ProductInfo()) DeferOpenWebView(ProductInfo()->ParentsUrl);
}

void Controller::OnWebViewCustomLink(const std::string& url) {
    OnWebNavigation(url);
}

// The context is kept as a pointer and read when the gate answers, so pass a literal. A gate that
// is not passed still sends the event, with "unlocks" as "no", but never runs onPassed.
void Controller::ShowGate(const char* context, Delegate<> onPassed) {
    ParentalLock::Show({this, [this, context, onPassed](bool passed) {
                            Native::SetGuiEnabled(true);
                            analytics->TrackEvent(
                                "Lock Screen - Impression",
                                Json::Object({{"unlocks", passed ? "yes" : "no"}, {"context", context}}));
                            if (passed) onPassed();
                        }});
}

// Two fades at once would make the sound stutter.
void Controller::FadeSound(float from, float to) {
    _fade.Cancel();
    // A fade starts at the given volume, not the current one: a fade-out broken off at 0.6 is
    // followed by 0.05, the first step of the fade-in.
    _fade = FadeRoutine(from, to);
}

Task<> Controller::FadeRoutine(float from, float to) {
    co_await Wait::NextFrame();
    for (int step = 1; step <= kFadeSteps; ++step) {
        // Twenty steps of 0.05 seconds make about one second. From 1 to 0, step 1 sets 0.95 and
        // step 20 sets 0. Without the cast, the integer division would give 0 until the last step.
        Mixer::SetMasterVolume(Lerp(from, to, float(step) / kFadeSteps));
        co_await Wait::Seconds(kFadeStepSeconds);
    }
}

}  // namespace VoskSprout
