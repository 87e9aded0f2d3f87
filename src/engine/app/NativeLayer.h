#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

// The classes that a phone's native layer offers, by the names that the game calls them by.
namespace NativeClass {
inline constexpr std::string_view kDeviceInfo = "zov.arurovud.plugin.AndroidDeviceInfo";
inline constexpr std::string_view kBridge = "zov.arurovud.NativeBridge";
inline constexpr std::string_view kAnalytics = "zov.arurovud.plugin.Mixpanel";
inline constexpr std::string_view kLogging = "zov.arurovud.Logging";
inline constexpr std::string_view kWebView = "zov.arurovud.sdkwebview.SDKWebView";
inline constexpr std::string_view kOldWebView = "zov.arurovud.xwalk.WebView";
inline constexpr std::string_view kImageSaver = "vez.edizuded.irovozuriz.ImageSaver";
inline constexpr std::string_view kImagePicker = "vod.ozodevur.uveded.ImagePicker";
}  // namespace NativeClass

// What the platform does for the game: movies, pages, the settings screen, the album. The one made last is in use for
// as long as it exists. Main thread only.
class NativeLayer {
public:
    // Bytes travel as strings.
    using Arguments = std::vector<Json>;

    // Stands for the running activity among the arguments.
    static constexpr std::string_view kActivity = "activity";
    // The method that makes an object. It answers with a name, which is the target of that object's methods.
    static constexpr std::string_view kConstructor = "<init>";

    NativeLayer() { _current = this; }
    NativeLayer(const NativeLayer&) = delete;
    virtual ~NativeLayer();

    static NativeLayer* Current() { return _current; }
    // Null when there is no layer, and for a method without a result.
    static Json Invoke(std::string_view target, std::string_view method, Arguments arguments = {});
    // The way back: calls the receivers on the node of that name in the next frame.
    static void Send(std::string nodeName, std::string method, std::string argument = {});

    // A method may fill in an argument that is a buffer.
    virtual Json Call(std::string_view target, std::string_view method, Arguments& arguments) = 0;

private:
    static inline NativeLayer* _current = nullptr;
};

// A component that the native layer can call by name.
class NativeReceiver {
public:
    // False for a method that it does not have.
    virtual bool Receive(std::string_view method, const std::string& argument) = 0;

protected:
    ~NativeReceiver() = default;
};
