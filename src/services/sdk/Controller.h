#pragma once

#include <string>

#include "engine/app/NativeLayer.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "services/product/ProductInfo.h"

namespace VoskSprout {

class Analytics;
class Native;
class Parents;
class Promo;
class Service;
class Settings;

enum class ControllerState { Unknown, Starting, Started, Visible, SansPromoVisible, Hidden };

// The root of the SDK: starts it, decides when the tiles show, and takes the native layer's calls.
// The native tiles appear and vanish in their own way, so nothing here asks whether to animate.
class Controller : public Component, public NativeReceiver {
public:
    static constexpr const char* kNodeName = "VoskSprout";
    static constexpr const char* NumberOfLaunchesKey = "numberOfLaunches";

    // Made with its children on first use. Null when that would be while the program quits.
    static Controller* Instance();

    void OnApplicationStart();
    void ShowGUI(bool hidePromo);
    void HideGUI();
    void ReloadPromoContent(bool forceReload);
    // For a tile that loads before it shows. This platform's needs no loading.
    void OnParentsComplete() { TurnParentsContentOn(); }
    void OnParentsError();
    bool Receive(std::string_view method, const std::string& argument) override;

    // Null when no record is for this application; everything is off then.
    const VoskPlatform::ProductInfo* ProductInfo();
    bool SettingsEnabled();
    bool ParentsEnabled();
    bool PromoEnabled();
    // Whether the promotion is too old to show again.
    [[nodiscard]] bool IsExpired() const;
    // As it was when first asked for.
    const Json& DeviceInfo();

    Analytics* analytics = nullptr;
    Parents* parents = nullptr;
    Promo* promo = nullptr;
    Native* native = nullptr;
    Service* service = nullptr;
    Settings* settings = nullptr;

    ControllerState State = ControllerState::Unknown;
    bool IsVideoPlaying = false;

    Event<> OnPromoWebViewWillAppear;
    Event<> OnPromoWebViewDidDisappear;
    Event<> OnParentsWebViewWillAppear;
    Event<> OnParentsWebViewDidDisappear;
    Event<> OnWebViewDidAppear;
    Event<> OnWebViewDidDisappear;
    Event<> OnVideoDidAppear;
    Event<> OnVideoDidDisappear;
    Event<> OnCloseButtonClicked;
    Event<const std::string&> OnWebNavigation;
    Event<const std::string&> DeferOpenWebView;

protected:
    void OnPause(bool paused) override;

private:
    static Controller& CreateTree();
    const VoskPlatform::AndroidProductInfo* AndroidProduct();
    [[nodiscard]] bool IsVisible() const;
    void SendEventAppStarted();
    void RegisterSettings();

    void TurnSettingsContentOn();
    void TurnSettingsContentOff();
    void TurnParentsContentOn();
    void TurnPromoContentOn();
    void ReloadSettingsContent();
    void ReloadParentsContent(bool forceReload);
    void Resume();

    void InvokeOnWebViewWillAppear(const std::string& data);
    void InvokeOnWebViewDidDisappear(const std::string& data);
    void InvokeOnPromoWebViewWillAppear(const std::string& data);
    void InvokeOnPromoWebViewDidDisappear(const std::string& data);
    void InvokeOnParentsWebViewWillAppear(const std::string& data);
    void InvokeOnParentsWebViewDidDisappear(const std::string& data);
    void InvokeOnVideoWillAppear(const std::string& data);
    void InvokeOnVideoDidDisappear(const std::string& data);
    void InvokeOnCloseButtonClicked(const std::string& data);
    void OnAudioFocusChange(const std::string& /*message*/) {}
    void OnSettingsTap(const std::string& data);
    void OnParentsTap(const std::string& data);
    void OnPromoTap(const std::string& data);
    void OnParentsDeferred(const std::string& url);
    void OnWebViewCustomLink(const std::string& url);

    void ShowGate(const char* context, Delegate<> onPassed);
    void FadeSound(float from, float to);
    Task<> FadeRoutine(float from, float to);

    static inline Ref<Controller> _instance;
    Ref<VoskPlatform::ProductInfo> _productInfo;
    Json _deviceInfo;
    Task<> _fade;
    bool _reloadPromoAfterWebView = false;
    bool _reloadParentsAfterWebView = false;
};

}  // namespace VoskSprout
