#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace VoskSprout {

// One of the maker's other apps.
struct App {
    // Throws JsonError unless it is a list of objects.
    static std::vector<App> ListFromJson(const Json& json);
    static Json ListToJson(const std::vector<App>& apps);

    std::optional<std::string> BundleId;
    std::optional<std::string> Name;
    bool Installed = false;
    std::optional<std::string> UrlScheme;
    std::optional<std::string> CompanyName;
};

struct ServiceConfigData {
    std::vector<App> Apps;
};

struct ServicePromoData {
    // Throws JsonError unless it is an object with both addresses.
    static ServicePromoData FromJson(const Json& json);
    [[nodiscard]] Json ToJson() const;

    std::string ImageUrl;
    std::string PageUrl;
    std::optional<std::string> CampaignId;
    std::optional<std::string> CampaignName;
    std::optional<std::string> PromoId;
};

namespace ServiceUtils {

// "Location Service" becomes "location _service", which is what the server expects.
std::string PascalToUnderscoreCase(std::string_view words);
std::string UnderscoreWordsToPascalCase(std::string_view text);
std::string SingleWordToPascalCase(std::string_view word);
// The same value with the keys of its objects, and of the objects in those, in underscore case.
Json WithUnderscoreKeys(const Json& value);

}  // namespace ServiceUtils
}  // namespace VoskSprout
