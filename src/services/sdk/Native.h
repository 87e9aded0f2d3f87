/*
 * This component stands between the SDK and the native layer on Android. Methods that only ask or
 * pass something on are static and need no instance. The others belong to the component because
 * they use its state: the names of the web view objects, the tile flags and the ready flags. A
 * preload or a notice from the native side sets a ready flag, and code such as Promo::LoadRoutine
 * waits for that flag, or for the error text beside it, before going on.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app/NativeLayer.h"
#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "services/product/Platform.h"
#include "services/promo/ServiceData.h"
#include "services/sdk/DeviceTypes.h"

namespace VoskSprout {

// Turns each of the SDK's requests into one call on the native layer, and remembers what that layer shows.
class Native : public Component, public NativeReceiver {
public:
    // Fixed for this class, whichever store installed the game; AppStoreName asks the device about
    // that.
    static constexpr VoskPlatform::Platform Platform = VoskPlatform::Platform::GooglePlay;
    static constexpr const char* OperatingSystem = "Android";

    static std::string BundleId();
    // The application's links use its bundle identifier as their scheme, so the two change
    // together.
    static std::string UrlScheme() { return BundleId(); }
    static std::string BundleVersion();
    static std::string BundleVersionCode();
    static std::string DisplayName();
    static std::string AppStoreName();
    static std::string AnalyticsName();

    // Both memory figures are 0 when the native layer gives no answer.
    static int64_t TotalMemory();
    static int64_t AvailableMemory();
    // The words "true" or "false", not a boolean.
    static std::string LowMemory();
    static std::string Language();
    static std::string Region();
    // "en" and "GB" give "en-GB". Both halves have a fallback from the engine.
    static std::string Locale() { return Language() + "-" + Region(); }
    // A list of one, holding just the current locale.
    static Json PreferredLanguages() { return Json::Array({Locale()}); }
    static std::string TimeZone();
    // The system's level as text, such as "30", and "0" when it is unknown.
    static std::string OperatingSystemVersion();
    static std::string VendorId();
    static std::string Manufacturer();
    static std::string Brand();
    static std::string AndroidDeviceArchitecture();
    static std::string AndroidBoard();
    static std::string DeviceModel();
    static std::string DeviceName();
    // Such as 1.0; -1 when it cannot be read.
    static float EngineVersion();
    static bool HasCamera();
    static bool HasFrontCamera();
    static bool HasRearCamera();
    // One of "WIFI", "DATA" and "NONE".
    static std::string InternetConnectionType();
    static std::string ScreenOrientation();
    static Json PlatformFeatures();
    static DeviceAspectRatioType AspectRatioType();
    // Most of the above and the screen's measures, each under its own name.
    static Json DeviceFacts();

    // The same apps, marked where they are installed.
    static std::vector<App> CheckAppsAvailability(const std::vector<App>& apps);
    // Empty after any failure.
    static Json GetRemoteConfigs();

    // Does nothing unless the active product has an Android record.
    static void ShowSettings(const std::string& settingsString);
    void OpenWebView(const std::string& url);
    void OpenParentsWebView(const std::string& url);
    static void OpenNativeWebView(const std::string& url);
    // The native objects' names. Each is made on first use, of the class that the system's level allows.
    const std::string& AndroidParentsWebView();
    const std::string& AndroidPromoWebView();
    const std::string& AndroidWebView();

    // Skipped without notice on systems below level 17.
    static void PlayIntroMovie(const std::string& filename);
    static void PlayMovie(const std::string& path, Color background, float startTime, VideoAspectMode aspect,
                          bool isStreamingAsset);
    static void PlayMovieWithProperties(const std::string& path, Color background, float startTime,
                                        VideoAspectMode aspect, bool isStreamingAsset, bool closeButton,
                                        bool closeOnTouch, bool closeOnFinish, bool showMediaControls);

    void ShowSettingsTile();
    void HideSettingsTile();
    void ShowParentsTile();
    void HideParentsTile();
    void ShowPromoTile(const std::string& imageUrl);
    void HidePromoTile();
    static void SetGuiEnabled(bool enabled);

    // Takes the "On...ReadyToShow" notices.
    bool Receive(std::string_view method, const std::string& argument) override;
    // Nothing has to be fetched ahead on this platform.
    void PreLoadSettingsTile() { SettingsTileReady = true; }
    // Sets the flag at once, so a wait for it ends at its first check.
    void PreLoadParentsWebView() { ParentsWebViewReady = true; }
    void PreLoadPromoWebView() { PromoWebViewReady = true; }
    void PreLoadPromoTile() { PromoTileReady = true; }

    static void MixpanelEvent(const std::string& name, const Json& properties);
    static void AdjustEvent(const std::string& token);
    static std::string MixpanelId();
    static void SetMixpanelId(const std::string& id);
    static void SetMixpanelProperties(const Json& properties);

    static void EnableDebugMode();
    static void DisableDebugMode();
    static bool IsDebuggingEnabled();

    bool isWebViewVisible = false;
    bool isPromoWebViewVisible = false;
    bool isParentsWebViewVisible = false;
    // These three follow the Show and Hide calls, not what the layer reports.
    bool isSettingsTileVisible = false;
    bool isParentsTileVisible = false;
    bool isPromoTileVisible = false;

    // Nothing in this class sets a ready flag back to false, so a second load finds the flags of
    // the first still set.
    bool SettingsTileReady = false;
    bool ParentsWebViewReady = false;
    bool ParentsTileReady = false;
    bool PromoWebViewReady = false;
    bool PromoTileReady = false;
    // Empty means no failure. A waiting loop has to watch the text along with its flag, or a
    // failure would keep it waiting for ever.
    std::string SettingsTileError;
    std::string ParentsWebViewError;
    std::string ParentsTileError;
    std::string PromoWebViewError;
    std::string PromoTileError;

private:
    // Unset until the object is first asked for. Each kind has its own field, because the tag and
    // the notices are fixed when the object is made.
    std::optional<std::string> _parentsWebView;
    std::optional<std::string> _promoWebView;
    std::optional<std::string> _webView;
};

}  // namespace VoskSprout
