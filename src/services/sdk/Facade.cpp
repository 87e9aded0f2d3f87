/*
 * Gives the rest of the program one static entry to the SDK and passes its calls on to the
 * controller, the native layer or analytics. Calls that go through Controller::Instance() build
 * the controller on first use. While the program quits that may be null, and they then do nothing
 * or return false, null or an empty result. A few calls, such as ShowSettings and
 * TrackAdjustEvent, use static functions directly and need no controller.
 */
#include "services/sdk/Facade.h"

#include "services/analytics/Analytics.h"
#include "services/gates/ParentalLock.h"
#include "services/sdk/AndroidSettings.h"
#include "services/sdk/Controller.h"
#include "services/sdk/Native.h"
#include "services/sdk/Tiles.h"

namespace VoskSprout {
namespace {

// Without a controller, handlers go to an event that is never raised.
template <class... Args>
Event<Args...>& EventOf(Event<Args...> Controller::*event) {
    // There is one such event for each list of argument types, shared by all the events of that
    // type. It gives the caller a valid reference to add to, and lives until the program ends.
    static Event<Args...> silent;
    Controller* controller = Controller::Instance();
    return controller ? controller->*event : silent;
}

}  // namespace

void Facade::OnApplicationStart() {
    if (Controller* controller = Controller::Instance()) controller->OnApplicationStart();
}

void Facade::ShowGUI(bool /*animated*/, bool hidePromo) {
    if (Controller* controller = Controller::Instance()) controller->ShowGUI(hidePromo);
}

void Facade::HideGUI(bool /*animated*/) {
    if (Controller* controller = Controller::Instance()) controller->HideGUI();
}

void Facade::ShowSettings() {
    // Opens the screen at once, without the gate that Controller::OnSettingsTap puts before it.
    Native::ShowSettings(AndroidSettings::GetSettingsString());
}

bool Facade::IsCrossPromoEnabled() {
    return Promo::IsEnabled();
}

// Whatever the native layer shows reports to the controller, so that has to exist first.
void Facade::PlayIntroMovie(const std::string& filename) {
    if (Controller::Instance()) Native::PlayIntroMovie(filename);
}

void Facade::PlayMovie(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
                       bool isStreamingAsset) {
    if (Controller::Instance()) Native::PlayMovie(path, backgroundColor, startTime, aspect, isStreamingAsset);
}

void Facade::PlayMovieWithProperties(const std::string& path, Color backgroundColor, float startTime,
                                     VideoAspectMode aspect, bool isStreamingAsset, bool closeButton, bool closeOnTouch,
                                     bool closeOnFinish, bool showMediaControls) {
    if (!Controller::Instance()) return;
    Native::PlayMovieWithProperties(path, backgroundColor, startTime, aspect, isStreamingAsset, closeButton,
                                    closeOnTouch, closeOnFinish, showMediaControls);
}

bool Facade::isVideoVisible() {
    const Controller* controller = Controller::Instance();
    // True from the native layer's will-appear call for a video until its did-disappear call, not
    // from the moment PlayMovie is called.
    return controller && controller->IsVideoPlaying;
}

void Facade::OpenWebView(const std::string& url) {
    if (Controller* controller = Controller::Instance()) controller->native->OpenWebView(url);
}

void Facade::OpenNativeWebView(const std::string& url) {
    if (Controller::Instance()) Native::OpenNativeWebView(url);
}

void Facade::OpenParentalLockedWebView(const std::string& url) {
    if (Controller* controller = Controller::Instance()) controller->native->OpenParentsWebView(url);
}

bool Facade::IsModalOpen() {
    const Controller* controller = Controller::Instance();
    return controller && (controller->native->isParentsWebViewVisible || controller->native->isWebViewVisible);
}

bool Facade::IsParentalLockVisible() {
    return ParentalLock::visible;
}

void Facade::TrackEvent(const std::string& eventName, const Json& eventInfo, bool addInAppPrefix) {
    Controller* controller = Controller::Instance();
    // The prefix is joined to the front of the name as it is, with no separator added here.
    if (controller) controller->analytics->TrackEvent(addInAppPrefix ? InAppPrefix + eventName : eventName, eventInfo);
}

void Facade::TrackEvent(const std::string& eventName, bool addInAppPrefix) {
    // A null Json stands for an event without details.
    TrackEvent(eventName, Json(), addInAppPrefix);
}

void Facade::TrackAdjustEvent(const std::string& token) {
    Analytics::TrackAdjustEvent(token);
}

// The native layer of this platform takes none of these three. A crash detail still brings the SDK up, as every
// call through the facade does.
void Facade::CloseWebView() {}
void Facade::SendDetailsToCrashLytics(const std::string& /*detail*/) {
    Controller::Instance();
}
void Facade::SetUseAnimatedAutorotation(bool /*flag*/) {}

bool Facade::IsAppInstalled(const std::string& bundleID) {
    const Controller* controller = Controller::Instance();
    return controller && controller->analytics->IsAppInstalled(bundleID);
}

Json Facade::GetRemoteConfigs() {
    const VoskPlatform::ProductInfo* product = ProductInfo();
    // An empty object, not null, is returned when the program quits, when no product record
    // matches and when the product has remote configuration off.
    return product && product->RemoteConfigEnabled() ? Native::GetRemoteConfigs() : Json::Object();
}

const Json& Facade::DeviceInfo() {
    if (Controller* controller = Controller::Instance()) return controller->DeviceInfo();
    // The function returns a reference, so the facts need a place that outlives the call when no
    // controller holds them. They are read once, on the first call that finds no controller.
    static const Json whileQuitting = Native::DeviceFacts();
    return whileQuitting;
}

DeviceAspectRatioType Facade::AspectRatioType() {
    // The number is cast without a range check: 0 is Normal, 1 ExtraTall and 2 ExtraWide. Keep the
    // enum in step with what the native layer sends.
    return DeviceAspectRatioType(DeviceInfo()["AspectRatioType"].Int());
}

const VoskPlatform::ProductInfo* Facade::ProductInfo() {
    Controller* controller = Controller::Instance();
    // Null has two causes, no controller while quitting or no record for this application, and
    // callers here treat them alike.
    return controller ? controller->ProductInfo() : nullptr;
}

VoskPlatform::Platform Facade::GetActivePlatform() {
    return Native::Platform;
}

Event<>& Facade::OnPromoWebViewWillAppear() {
    // Raised before the general web view event for the same page, when isPromoWebViewVisible is
    // already true.
    return EventOf(&Controller::OnPromoWebViewWillAppear);
}

Event<>& Facade::OnPromoWebViewDidDisappear() {
    // Raised after any reload of the promotion has been started and the visibility flag cleared,
    // and before the general event.
    return EventOf(&Controller::OnPromoWebViewDidDisappear);
}

Event<>& Facade::OnParentsWebViewWillAppear() {
    return EventOf(&Controller::OnParentsWebViewWillAppear);
}

Event<>& Facade::OnParentsWebViewDidDisappear() {
    return EventOf(&Controller::OnParentsWebViewDidDisappear);
}

Event<>& Facade::OnWebViewWillAppear() {
    // The names differ on purpose of timing: the controller raises its OnWebViewDidAppear when the
    // native layer says that a page will appear. Promo and parents pages raise it too, after their
    // own event.
    return EventOf(&Controller::OnWebViewDidAppear);
}

Event<>& Facade::OnWebViewDidDisappear() {
    return EventOf(&Controller::OnWebViewDidDisappear);
}

Event<const std::string&>& Facade::OnWebNavigation() {
    // Carries the address of a custom link exactly as the native layer sent it.
    return EventOf(&Controller::OnWebNavigation);
}

Event<const std::string&>& Facade::DeferOpenWebView() {
    // Carries the product's ParentsUrl, and is not raised when there is no product record.
    return EventOf(&Controller::DeferOpenWebView);
}

}  // namespace VoskSprout
