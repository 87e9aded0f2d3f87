/*
 * Builds the SDK's node tree and decides from State, the product record and the tiles' own
 * switches which tiles are on. A promotion comes in two steps: the service loads its data, its
 * OnComplete starts the promo's load, and that one's OnComplete turns the tile on.
 * OnApplicationStart wires this chain, so ShowGUI calls it first. While a web page covers the
 * game, reloads are put off through two flags that the page's closing callback takes up.
 */
#include "services/sdk/Controller.h"

#include <strings.h>

#include "engine/app/App.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/sound/Mixer.h"
#include "services/analytics/Analytics.h"
#include "services/product/PlatformSettings.h"
#include "services/promo/Service.h"
#include "services/sdk/AndroidSettings.h"
#include "services/sdk/Native.h"
#include "services/sdk/Tiles.h"

namespace VoskSprout {
namespace {

using namespace VoskPlatform;

constexpr double kPromoLifeSeconds = 120.0;

bool SaysTrue(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return false;
    // For " True\n" first is 1 and the last letter is at 4, so four characters are compared. Other
    // words, such as "1" or "yes", count as false.
    return strcasecmp(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first).c_str(), "true") == 0;
}

void Register(const AndroidProductInfo::VoskSetting& entry) {
    using namespace AndroidSettings;
    using enum AndroidProductInfo::VoskSettingType;
    switch (entry.Type) {
        case Toggle: return RegisterSetting(ToggleSetting(entry.Key, SaysTrue(entry.DefaultValue)));
        case ToggleAlert: return RegisterSetting(ToggleAlertSetting(entry.Key, SaysTrue(entry.DefaultValue)));
        case String: return RegisterSetting(StringSetting(entry.Key, entry.DefaultValue));
        case Unknown: return;
    }
}

}  // namespace

Controller* Controller::Instance() {
    // The leading :: picks the engine's App, since VoskSprout has an App of its own. A controller
    // that already exists is still returned while quitting.
    if (!_instance && !::App::Quitting()) _instance = &CreateTree();
    return _instance;
}

// _instance is set after this returns, so a child that asked for Instance() while being added
// would start a second tree. The pointers between children are filled in last, when all of them
// exist.
Controller& Controller::CreateTree() {
    Node& root = Node::Create(kNodeName);
    root.KeepAcrossScenes();
    auto& made = root.Add<Controller>();
    made.analytics = &root.AddChild("Analytics").Add<Analytics>();
    root.AddChild("Lock");
    made.parents = &root.AddChild("Parents").Add<Parents>();
    made.promo = &root.AddChild("Promo").Add<Promo>();
    made.native = &root.AddChild("Native").Add<Native>();
    made.service = &root.AddChild("Service").Add<Service>();
    made.settings = &root.AddChild("Settings").Add<Settings>();

    made.parents->native = made.promo->native = made.settings->native = made.native;
    made.analytics->service = made.promo->service = made.service;
    return made;
}

const VoskPlatform::ProductInfo* Controller::ProductInfo() {
    // A lookup that finds nothing is not remembered, so the next call repeats it.
    if (!_productInfo) _productInfo = PlatformUtil::GetActiveProductInfo(Native::BundleId());
    return _productInfo;
}

const AndroidProductInfo* Controller::AndroidProduct() {
    // Null both when there is no record and when the record is not an Android one.
    return dynamic_cast<const AndroidProductInfo*>(ProductInfo());
}

bool Controller::SettingsEnabled() {
    return AndroidProduct() && AndroidProduct()->SettingsEnabled;
}

bool Controller::ParentsEnabled() {
    return ProductInfo() && ProductInfo()->ParentsEnabled && Parents::ForParentsEnabled();
}

bool Controller::PromoEnabled() {
    return ProductInfo() && ProductInfo()->PromoEnabled;
}

bool Controller::IsExpired() const {
    // A promotion loaded at second 100 is still fresh at 220 and expired just after.
    return Time::Real() - service->Timestamp > kPromoLifeSeconds;
}

bool Controller::IsVisible() const {
    return State == ControllerState::Visible || State == ControllerState::SansPromoVisible;
}

const Json& Controller::DeviceInfo() {
    if (_deviceInfo.IsNull()) _deviceInfo = Native::DeviceFacts();
    return _deviceInfo;
}

void Controller::OnApplicationStart() {
    if (State != ControllerState::Unknown) return;
    // Set before the work begins, so that a call made while this one runs returns at once.
    State = ControllerState::Starting;
    SendEventAppStarted();
    analytics->TimeEvent(MixpanelConstants::EventAppClosed);
    RegisterSettings();

    promo->Clear();
    promo->OnComplete.Add(this, &Controller::TurnPromoContentOn);
    promo->OnError.Add(promo, &Promo::TurnContentOff);
    service->Clear();
    service->OnComplete.Add(promo, &Promo::Load);
    // Loading comes last, when the handlers are in place. If the promotion is ready before the GUI
    // shows, TurnPromoContentOn does nothing, and the reload in ShowGUI turns the tile on.
    if (Promo::IsEnabled()) service->Load();
    State = ControllerState::Started;
}

void Controller::SendEventAppStarted() {
    // The count stops at the largest int, which is cut to one less and raised again; a plain + 1
    // would overflow there.
    const int launches = std::min(::Settings::GetInt(NumberOfLaunchesKey), std::numeric_limits<int>::max() - 1) + 1;
    ::Settings::SetInt(NumberOfLaunchesKey, launches);
    ::Settings::Save();
    analytics->TrackEvent(MixpanelConstants::EventAppStarted, Json::Object({{"count", launches}}));
}

void Controller::RegisterSettings() {
    const AndroidProductInfo* product = AndroidProduct();
    if (!product) return;
    for (const AndroidProductInfo::VoskSetting& entry : product->Settings) {
        if (entry.Key == Parents::ParentsPrefsKey && !product->ParentsEnabled) continue;
        if (entry.Key == Promo::PromoPrefsKey && !product->PromoEnabled) continue;
        Register(entry);
    }
}

void Controller::ShowGUI(bool hidePromo) {
    OnApplicationStart();
    // The reloads below read State, so it has to change first. With hidePromo the promo reload
    // takes its turn-off path.
    State = hidePromo ? ControllerState::SansPromoVisible : ControllerState::Visible;
    ReloadParentsContent(false);
    ReloadSettingsContent();
    ReloadPromoContent(false);
}

void Controller::HideGUI() {
    // A promotion that finishes loading after this finds Hidden in TurnPromoContentOn and stays
    // off.
    State = ControllerState::Hidden;
    TurnSettingsContentOff();
    parents->TurnContentOff();
    promo->TurnContentOff();
}

void Controller::TurnSettingsContentOn() {
    if (SettingsEnabled() && !AndroidSettings::IsEmpty() && IsVisible()) settings->TurnContentOn();
}

void Controller::TurnSettingsContentOff() {
    if (SettingsEnabled()) settings->TurnContentOff();
}

void Controller::TurnParentsContentOn() {
    if (ParentsEnabled() && IsVisible()) parents->TurnContentOn();
}

void Controller::TurnPromoContentOn() {
    if (!PromoEnabled() || !Promo::IsEnabled()) return promo->TurnContentOff();
    if (State != ControllerState::Visible || promo->State != PromoState::Complete || !service->PromoData) return;
    // Sent on each pass, so a tile turned on again after a pause counts as another impression.
    analytics->TrackEvent(MixpanelConstants::EventXPromoImpressionIconOnHomeScreen, service->PromoData->ToJson());
    promo->TurnContentOn();
}

void Controller::ReloadSettingsContent() {
    if (!IsVisible()) return TurnSettingsContentOff();
    TurnSettingsContentOn();
}

void Controller::OnParentsError() {
    parents->TurnContentOff();
}

void Controller::ReloadParentsContent(bool forceReload) {
    if (!IsVisible()) return parents->TurnContentOff();
    if (forceReload) parents->Clear();
    TurnParentsContentOn();
}

void Controller::ReloadPromoContent(bool forceReload) {
    if (!Promo::IsEnabled()) return;
    if (State != ControllerState::Visible) return promo->TurnContentOff();
    if (!IsExpired() && !forceReload) return TurnPromoContentOn();
    promo->Clear();
    // A service that has finished ignores Load until it is cleared. The tile comes back later,
    // through the OnComplete chain.
    service->Clear();
    service->Load();
}

void Controller::OnPause(bool paused) {
    if (!IsVisible()) return;
    if (!paused) return Resume();
    promo->TurnContentOff();
    if (!native->isParentsWebViewVisible) parents->TurnContentOff();
}

void Controller::Resume() {
    if (native->isParentsWebViewVisible || native->isPromoWebViewVisible) Mixer::SetMasterVolume(0.0f);

    if (native->isParentsWebViewVisible) {
        // The reload waits for the page to close: InvokeOnParentsWebViewDidDisappear takes this
        // flag and forces it. The promo flag below works the same way.
        _reloadParentsAfterWebView = true;
    } else if (Parents::ForParentsEnabled()) {
        TurnParentsContentOn();
    } else {
        parents->TurnContentOff();
    }

    if (native->isPromoWebViewVisible) {
        _reloadPromoAfterWebView = true;
    } else if (Promo::IsEnabled()) {
        // Without an image address there is nothing to show, so the data is fetched again whatever
        // its age.
        ReloadPromoContent(promo->ImageUrl().empty());
    } else {
        promo->TurnContentOff();
    }
    ReloadSettingsContent();
}

}  // namespace VoskSprout
