/*
 * Each request becomes a call by name on a native class, with its arguments in the order the
 * native method declares them. Web views take one of two routes: below system level 19 an object
 * is made once, remembered by name and told to display, while from 19 on the bridge opens the page
 * and is given the names of the notices to raise. Tiles are toggled through the bridge, and the
 * matching flag is kept here. Answers come back as a call's result, read with a fallback, or later
 * through Receive, which sets the ready flags that Promo::LoadRoutine polls.
 */
#include "services/sdk/Native.h"

#include "engine/app/NativeLayer.h"
#include "services/product/ProductInfo.h"
#include "services/product/Version.h"
#include "services/sdk/Facade.h"

namespace VoskSprout {
namespace {

using Arguments = NativeLayer::Arguments;

// Level 18 still gets the old web view class; 19 is the first to get the new one.
constexpr int kFirstLevelWithWebView = 19;
constexpr int kFirstLevelWithMoviePlayer = 17;

// The native side gets these as plain text and sends them back as method names, so both sides must
// spell them alike.
constexpr const char* kWillAppear = "InvokeOnWebViewWillAppear";
constexpr const char* kDidDisappear = "InvokeOnWebViewDidDisappear";
constexpr const char* kPromoWillAppear = "InvokeOnPromoWebViewWillAppear";
constexpr const char* kPromoDidDisappear = "InvokeOnPromoWebViewDidDisappear";
constexpr const char* kParentsWillAppear = "InvokeOnParentsWebViewWillAppear";
constexpr const char* kParentsDidDisappear = "InvokeOnParentsWebViewDidDisappear";

Json CallBridge(std::string_view method, Arguments arguments = {}) {
    return NativeLayer::Invoke(NativeClass::kBridge, method, std::move(arguments));
}

Json CallAnalytics(std::string_view method, Arguments arguments = {}) {
    return NativeLayer::Invoke(NativeClass::kAnalytics, method, std::move(arguments));
}

// The threshold is also the fallback: an unreadable level gives 19 < 19, which is false, so the
// new web view is chosen.
bool NeedsOldWebView() {
    return NativeLayer::Invoke(NativeClass::kDeviceInfo, "getOSVersion").Int(kFirstLevelWithWebView) <
           kFirstLevelWithWebView;
}

// The constructor's answer is the new object's name, and later calls on the object go by it. Once
// that is stored, the class and arguments of later calls are ignored.
const std::string& MakeOnce(std::optional<std::string>& object, std::string_view nativeClass, Arguments arguments) {
    if (!object) object = NativeLayer::Invoke(nativeClass, NativeLayer::kConstructor, std::move(arguments)).String();
    return *object;
}

Arguments MovieArguments(const std::string& path, Color background, float startTime, VideoAspectMode aspect,
                         bool isStreamingAsset) {
    // Eight values in a fixed order. The colour is split into its four parts and the aspect goes
    // as its number, so renumbering VideoAspectMode changes what the native side receives.
    return {path, background.r, background.g, background.b, background.a, startTime, int(aspect), isStreamingAsset};
}

// Release becomes empty text, so only another mode shows up by name among the settings.
template <class Mode>
std::string_view UnlessRelease(Mode mode) {
    return mode == Mode::Release ? "" : ToString(mode);
}

// Gives what follows the folder: for "a/for-parents/b/c" the folder is found at 2, its length is
// 12, and the text from 14 on is "b/c". The result is empty when the folder is absent or stands at
// the very start.
std::string ParentsPath(const std::string& url) {
    constexpr std::string_view kFolder = "for-parents/";
    const size_t position = url.find(kFolder);
    return position == 0 || position == url.npos ? "" : url.substr(position + kFolder.size());
}

}  // namespace

Json Native::GetRemoteConfigs() {
    try {
        // The call, the reading of its text and the parse all lie inside the try, so a failure in
        // one of them ends in the empty object. Valid JSON that is not an object, such as a list,
        // gives the same, so callers can look up keys at once.
        const Json configs = Json::Parse(CallBridge("GetRemoteConfigs", {NativeLayer::kActivity}).String());
        return configs.IsObject() ? configs : Json::Object();
    } catch (const std::exception&) {
        return Json::Object();
    }
}

void Native::ShowSettings(const std::string& settingsString) {
    // The cast gives null both when there is no product record and when the record is for another
    // platform. Either way no settings open.
    const auto* product = dynamic_cast<const VoskPlatform::AndroidProductInfo*>(Facade::ProductInfo());
    if (!product) return;
    // The two system levels travel as one text: a minimum of 19 and a target of 30 become "19/30".
    CallBridge(
        "ShowSettings",
        {settingsString, Version::Current, UnlessRelease(product->CrossPromoAPI), UnlessRelease(product->MixpanelMode),
         fmt::format("{}/{}", product->MinSdkVersion, product->TargetSdkVersion), ParentsPath(product->ParentsUrl)});
}

void Native::OpenWebView(const std::string& url) {
    if (NeedsOldWebView()) {
        NativeLayer::Invoke(AndroidPromoWebView(), "display", {url});
    } else {
        // No object is kept on this route. The promotion's own pair of notices goes along, which
        // is how its page is told from the parents' page.
        CallBridge("OpenWebView", {url, kPromoWillAppear, kPromoDidDisappear, true, false, true});
    }
}

void Native::OpenParentsWebView(const std::string& url) {
    if (NeedsOldWebView()) {
        NativeLayer::Invoke(AndroidParentsWebView(), "display", {url});
    } else {
        CallBridge("OpenWebView", {url, kParentsWillAppear, kParentsDidDisappear, true, true, true});
    }
}

void Native::OpenNativeWebView(const std::string& url) {
    // There is no check of the level here: this page goes through the bridge on every system, with
    // the general pair of notices.
    CallBridge("OpenWebView", {url, kWillAppear, kDidDisappear, false, true, true});
}

const std::string& Native::AndroidParentsWebView() {
    constexpr const char* kTag = "parentsDialogFragment";
    if (NeedsOldWebView()) {
        // The old class takes its flags as text and the new one as booleans. Both fill the same
        // field, so whichever is made first stays.
        return MakeOnce(_parentsWebView, NativeClass::kOldWebView,
                        {kTag, kParentsWillAppear, kParentsDidDisappear, "true"});
    }
    return MakeOnce(_parentsWebView, NativeClass::kWebView,
                    {kTag, kParentsWillAppear, kParentsDidDisappear, true, true, true});
}

const std::string& Native::AndroidPromoWebView() {
    constexpr const char* kTag = "promoDialogFragment";
    if (NeedsOldWebView()) {
        return MakeOnce(_promoWebView, NativeClass::kOldWebView,
                        {kTag, kPromoWillAppear, kPromoDidDisappear, "false", "true"});
    }
    return MakeOnce(_promoWebView, NativeClass::kWebView,
                    {kTag, kPromoWillAppear, kPromoDidDisappear, false, true, true});
}

const std::string& Native::AndroidWebView() {
    // Unlike the other two, this one has no variant for older systems.
    return MakeOnce(_webView, NativeClass::kWebView,
                    {"webDialogFragment", kWillAppear, kDidDisappear, false, true, true});
}

// The engine has no movie player to fall back on, so older systems start without the movie.
void Native::PlayIntroMovie(const std::string& filename) {
    // An unreadable level counts as 0 and skips the movie, whereas NeedsOldWebView treats the same
    // failure as a new system.
    if (CallBridge("GetSdkLevel").Int(0) >= kFirstLevelWithMoviePlayer) CallBridge("PlayIntroMovie", {filename});
}

void Native::PlayMovie(const std::string& path, Color background, float startTime, VideoAspectMode aspect,
                       bool isStreamingAsset) {
    CallBridge("PlayMovieAsView", MovieArguments(path, background, startTime, aspect, isStreamingAsset));
}

void Native::PlayMovieWithProperties(const std::string& path, Color background, float startTime, VideoAspectMode aspect,
                                     bool isStreamingAsset, bool closeButton, bool closeOnTouch, bool closeOnFinish,
                                     bool showMediaControls) {
    Arguments arguments = MovieArguments(path, background, startTime, aspect, isStreamingAsset);
    // The four extra values must follow the common eight. The native method has the same name as
    // in PlayMovie, so the twelve arguments are what sets this call apart.
    arguments.insert(arguments.end(), {closeButton, closeOnTouch, closeOnFinish, showMediaControls});
    CallBridge("PlayMovieAsView", std::move(arguments));
}

void Native::ShowSettingsTile() {
    // The flag records what was asked for; no answer from the layer is awaited.
    isSettingsTileVisible = true;
    CallBridge("ToggleSettings", {true});
}

void Native::HideSettingsTile() {
    CallBridge("ToggleSettings", {false});
    isSettingsTileVisible = false;
}

void Native::ShowParentsTile() {
    isParentsTileVisible = true;
    CallBridge("ToggleGrownups", {true});
}

void Native::HideParentsTile() {
    isParentsTileVisible = false;
    CallBridge("ToggleGrownups", {false});
}

void Native::ShowPromoTile(const std::string& imageUrl) {
    isPromoTileVisible = true;
    CallBridge("TogglePromo", {true, imageUrl});
}

void Native::HidePromoTile() {
    isPromoTileVisible = false;
    // The native method takes an image in both directions, so hiding sends an empty one.
    CallBridge("TogglePromo", {false, ""});
}

// The three tile flags stay as they are, since this switches the whole interface and not one tile.
void Native::SetGuiEnabled(bool enabled) {
    CallBridge("ToggleGuiEnabled", {enabled});
}

bool Native::Receive(std::string_view method, const std::string& /*argument*/) {
    // Each notice is paired with the member it sets. A new notice needs only a row here and a flag
    // in the class.
    constexpr std::pair<std::string_view, bool Native::*> kNotices[] = {
        {"OnSettingsTileReadyToShow", &Native::SettingsTileReady},
        {"OnParentsWebViewReadyToShow", &Native::ParentsWebViewReady},
        {"OnPromoWebViewReadyToShow", &Native::PromoWebViewReady},
        {"OnPromoTileReadyToShow", &Native::PromoTileReady},
    };
    for (const auto& [notice, ready] : kNotices) {
        if (method != notice) continue;
        // Setting a flag again does no harm, so a repeated notice is accepted like the first.
        this->*ready = true;
        return true;
    }
    // False tells the caller that the message was not one of these notices.
    return false;
}

void Native::MixpanelEvent(const std::string& name, const Json& properties) {
    // An event without properties uses the shorter native method, so no empty object is sent
    // along.
    if (properties.Size() == 0) {
        CallAnalytics("trackEvent", {name});
    } else {
        CallAnalytics("trackEventWithProperties", {name, properties.Dump()});
    }
}

void Native::AdjustEvent(const std::string& token) {
    CallAnalytics("trackAdjustEvent", {token});
}

std::string Native::MixpanelId() {
    return CallAnalytics("getDistinctID").String("");
}

void Native::SetMixpanelId(const std::string& id) {
    CallAnalytics("setDistinctID", {id});
}

void Native::SetMixpanelProperties(const Json& properties) {
    // The native side receives JSON as text, here as in MixpanelEvent.
    CallAnalytics("registerSuperProperties", {properties.Dump()});
}

void Native::EnableDebugMode() {
    NativeLayer::Invoke(NativeClass::kLogging, "enableDebugging");
}

void Native::DisableDebugMode() {
    NativeLayer::Invoke(NativeClass::kLogging, "disableDebugging");
}

bool Native::IsDebuggingEnabled() {
    // No answer counts as debugging being off.
    return NativeLayer::Invoke(NativeClass::kLogging, "isDebuggingEnabled").Bool(false);
}

}  // namespace VoskSprout
