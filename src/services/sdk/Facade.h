#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/math/Color.h"
#include "services/product/Platform.h"
#include "services/product/ProductInfo.h"
#include "services/sdk/DeviceTypes.h"

// The game's one way to the layer that plays movies, opens pages, shows tiles and sends events. Once the application
// is quitting, calls that would have to make that layer first do nothing. Main thread only.
namespace VoskSprout::Facade {

inline constexpr const char* InAppPrefix = "[In App]-";

// Counts the launch and starts the promotion's load. Does nothing the second time.
void OnApplicationStart();
// Lets the settings, for-parents and promotion tiles show.
void ShowGUI(bool animated, bool hidePromo);
void HideGUI(bool animated);
void ShowSettings();
bool IsCrossPromoEnabled();

void PlayIntroMovie(const std::string& filename);
void PlayMovie(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
               bool isStreamingAsset);
void PlayMovieWithProperties(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
                             bool isStreamingAsset, bool closeButton, bool closeOnTouch, bool closeOnFinish,
                             bool showMediaControls);
bool isVideoVisible();

// In the promotion's style; the page for grown-ups opens this way too.
void OpenWebView(const std::string& url);
void OpenNativeWebView(const std::string& url);
// Shows no gate: the caller has.
void OpenParentalLockedWebView(const std::string& url);
void CloseWebView();
bool IsModalOpen();
bool IsParentalLockVisible();

// `eventInfo` is an object, or null.
void TrackEvent(const std::string& eventName, const Json& eventInfo, bool addInAppPrefix);
void TrackEvent(const std::string& eventName, bool addInAppPrefix);
void TrackAdjustEvent(const std::string& token);
void SendDetailsToCrashLytics(const std::string& detail);
void SetUseAnimatedAutorotation(bool flag);

bool IsAppInstalled(const std::string& bundleID);
Json GetRemoteConfigs();
// Facts about the device, as they were when first asked for: "Language", "Locale", "PreferredLanguages" and more.
const Json& DeviceInfo();
// Its "AspectRatioType".
DeviceAspectRatioType AspectRatioType();
// Null when no record is for this application.
const VoskPlatform::ProductInfo* ProductInfo();
VoskPlatform::Platform GetActivePlatform();

Event<>& OnPromoWebViewWillAppear();
Event<>& OnPromoWebViewDidDisappear();
Event<>& OnParentsWebViewWillAppear();
Event<>& OnParentsWebViewDidDisappear();
// These two are raised for every kind of web view.
Event<>& OnWebViewWillAppear();
Event<>& OnWebViewDidDisappear();
// These two carry an address.
Event<const std::string&>& OnWebNavigation();
Event<const std::string&>& DeferOpenWebView();

}  // namespace VoskSprout::Facade
