/*
 * Recognises devices by graphics name, memory or screen size. Each filter stores its first answer
 * in `_passed`, so its fields must be filled in before it is first asked; later changes to them do
 * not alter that answer.
 */
#include "core/device/DeviceLockFilter.h"

#include <cctype>
#include <charconv>

#include "engine/app/App.h"
#include "engine/app/Screen.h"

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return part.empty() || !std::ranges::search(text, part, same).empty();
}

// 0 when there is none, or it is too large.
int FirstNumber(std::string_view text) {
    int number = 0;
    const size_t start = std::min(text.find_first_of("0123456789"), text.size());
    // "Adreno (TM) 225" gives 225. Without a digit, start is the text's end, the range is empty
    // and the number stays 0.
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

Int2 ShortSideFirst(Int2 size) {
    return {std::min(size.x, size.y), std::max(size.x, size.y)};
}

}  // namespace

bool DeviceLockFilterAndroidGraphicsDevice::Passed() {
    if (!_passed) _passed = Matches(App::Device().graphicsName);
    return *_passed;
}

bool DeviceLockFilterAndroidGraphicsDevice::Matches(std::string_view graphicsName) const {
    const int model = FirstNumber(graphicsName);
    return ContainsIgnoringCase(graphicsName, graphicsDeviceNameToMatch) && model >= deviceVersionRangeMin &&
           model <= deviceVersionRangeMax;
}

bool DeviceLockFilter::FilterHit() {
    if (!_passed) {
        _passed =
            (graphicsDeviceFilter && graphicsDeviceFilter->Passed()) || App::Device().memoryMb < excludeDevicesOverRAM;
    }
    return *_passed;
}

bool DeviceLockFilterResolution::Passed() {
    if (!_passed) {
        const Int2 screen = ShortSideFirst(Screen::Size());
        const Int2 limit = ShortSideFirst(excludeResolution);
        // Having no graphics filter lets every device through to the size test, unlike in
        // FilterHit. Sorted, a 1920 by 1080 screen equals a limit of 1080 by 1920 and does not
        // pass.
        _passed =
            (!graphicsDeviceFilter || graphicsDeviceFilter->Passed()) && (screen.x > limit.x || screen.y > limit.y);
    }
    return *_passed;
}

DisplayMetricsUtil::ResolutionType DisplayMetricsUtil::GetResolutionType() {
    // 240 dpi gives 1.5, which is hdpi and not yet xhdpi; a dpi of 0 counts as 160, hence mdpi.
    const float scale = Screen::Dpi() == 0.0f ? 1.0f : Screen::Dpi() / 160.0f;
    if (scale > 1.5f) return ResolutionType::xhdpi;
    if (scale > 1.0f) return ResolutionType::hdpi;
    return scale > 0.75f ? ResolutionType::mdpi : ResolutionType::ldpi;
}
