#include "services/product/ProductInfo.h"

namespace VoskPlatform {

bool ProductInfo::CheckVersion(std::string_view input) {
    constexpr std::string_view kDigits = "0123456789";
    const size_t dot = input.find_first_not_of(kDigits);
    if (dot == 0 || dot == input.npos || input[dot] != '.') return false;
    const bool leadingZero = dot > 1 && input[0] == '0';
    return !leadingZero && input.find_first_of(kDigits, dot) == dot + 1;
}

bool ProductInfo::HasScene(std::string_view scene) const {
    return std::ranges::find(Scenes, scene) != Scenes.end();
}

std::optional<std::string> ProductInfo::GetCustomValue(std::string_view key) const {
    const auto found = std::ranges::find(CustomValues, key, &VoskKVP::Key);
    return found == CustomValues.end() ? std::nullopt : std::optional(found->Value);
}

}  // namespace VoskPlatform
