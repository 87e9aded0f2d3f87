#include "services/sdk/Facade.h"

#include "engine/app/Screen.h"

namespace VoskSprout {
namespace {

DeviceAspectRatioType ClassifyScreen() {
    if (Screen::Aspect() < 0.5f) return DeviceAspectRatioType::ExtraTall;
    return Screen::Aspect() > 2.0f ? DeviceAspectRatioType::ExtraWide : DeviceAspectRatioType::Normal;
}

}  // namespace

// There is no native layer behind these four yet; see docs/unfinished.md.
void Facade::OnApplicationStart() {}
void Facade::PlayIntroMovie(const std::string& /*filename*/) {}
void Facade::SendDetailsToCrashLytics(const std::string& /*detail*/) {}
void Facade::TrackEvent(const std::string& /*eventName*/, const Json& /*eventInfo*/, bool /*addInAppPrefix*/) {}

void Facade::TrackEvent(const std::string& eventName, bool addInAppPrefix) {
    TrackEvent(eventName, Json(), addInAppPrefix);
}

const Json& Facade::DeviceInfo() {
    static const Json facts = Json::Object({
        {"ScreenDensity", Screen::Dpi()},
        {"ScreenHeight", Screen::Height()},
        {"ScreenWidth", Screen::Width()},
        {"AspectRatioType", int(ClassifyScreen())},
    });
    return facts;
}

DeviceAspectRatioType Facade::AspectRatioType() {
    return DeviceAspectRatioType(DeviceInfo()["AspectRatioType"].Int());
}

}  // namespace VoskSprout
