#include "services/product/Platform.h"

#include <array>

namespace VoskPlatform {
namespace {

struct Names {
    std::string_view name;
    std::string_view symbol;
};

constexpr std::array<Names, kPlatformCount> kPlatforms{{
    {"Unknown", ""},
    {"iOS", "VOSK_IOS"},
    {"GooglePlay", "VOSK_GOOGLE_PLAY"},
    {"Kindle", "VOSK_KINDLE"},
    {"KindleFreeTime", "VOSK_KINDLE_FREE_TIME"},
    {"AmazonTeal", "VOSK_AMAZON_TEAL"},
    {"SmartEducation", "VOSK_SMART_EDUCATION"},
    {"Leapfrog", "VOSK_LEAPFROG"},
    {"Putao", "VOSK_PUTAO"},
    {"Thales", "VOSK_THALES"},
    {"WindowsStore", "VOSK_WINDOWS_STORE"},
    {"WindowsPhone", "VOSK_WINDOWS_PHONE"},
    {"Bemobi", "VOSK_BEMOBI"},
    {"Fingerprint", "VOSK_FINGERPRINT"},
    {"Ziosk", "VOSK_ZIOSK"},
    {"Panasonic", "VOSK_PANASONIC"},
    {"SamsungStore", "VOSK_SAMSUNG_STORE"},
    {"Vanilla", "VOSK_VANILLA"},
    {"Timwe", "VOSK_TIMWE"},
    {"Appland", "VOSK_APPLAND"},
    {"Renxo", "VOSK_RENXO"},
    {"Hatch", "VOSK_HATCH"},
    {"Nextbook", "VOSK_NEXTBOOK"},
    {"Turkcell", "VOSK_TURKCELL"},
    {"LinuxServer", "VOSK_LINUX_SERVER"},
}};

const Names& NamesOf(Platform platform) {
    return kPlatforms[size_t(platform) < kPlatforms.size() ? size_t(platform) : 0];
}

}  // namespace

std::string_view ToString(Platform platform) {
    return NamesOf(platform).name;
}

std::string_view ToString(AnalyticsMode mode) {
    return std::array{"Unknown", "Debug", "Release"}.at(size_t(mode));
}

std::string_view ToString(PromoAPIMode mode) {
    return std::array{"Unknown", "Local", "Debug", "Release"}.at(size_t(mode));
}

std::string_view PlatformExtensions::ToDefineSymbol(Platform platform) {
    return NamesOf(platform).symbol;
}

}  // namespace VoskPlatform
