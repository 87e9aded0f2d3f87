/*
 * Turns the promotion server's JSON into App and ServicePromoData records and back, and converts
 * names between underscore and Pascal case. Optional texts go through one pair of helpers, so an
 * absent value is null in JSON and empty in a record, both ways. Reading throws on a wrong shape.
 */
#include "services/promo/ServiceData.h"

#include <cctype>

namespace VoskSprout {
namespace {

// Servers are free to write an id as a number.
std::optional<std::string> ReadText(const Json& json) {
    if (json.IsNull()) return {};
    // A number keeps its JSON spelling, so 42 becomes "42", and WriteText later sends it as a
    // string.
    return json.IsNumber() ? json.Dump() : json.String();
}

Json WriteText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}  // namespace

std::vector<App> App::ListFromJson(const Json& json) {
    if (!json.IsArray()) json.Fail("is not a list");
    std::vector<App> apps;
    for (const Json& entry : json.Items()) {
        // One entry of the wrong shape fails the whole list, so a caller never gets part of it.
        if (!entry.IsObject()) entry.Fail("is not an object");
        // The values must follow the order of App's fields; swapping two of the texts would still
        // compile.
        apps.push_back({ReadText(entry["bundle_id"]), ReadText(entry["name"]), entry["installed"].Bool(false),
                        ReadText(entry["url_scheme"]), ReadText(entry["company_name"])});
    }
    return apps;
}

Json App::ListToJson(const std::vector<App>& apps) {
    Json list = Json::Array();
    for (const App& app : apps) {
        list.Push(Json::Object({
            {"bundle_id", WriteText(app.BundleId)},
            {"name", WriteText(app.Name)},
            {"installed", app.Installed},
            {"url_scheme", WriteText(app.UrlScheme)},
            {"company_name", WriteText(app.CompanyName)},
        }));
    }
    return list;
}

ServicePromoData ServicePromoData::FromJson(const Json& json) {
    return {json["image_url"].String(), json["page_url"].String(), ReadText(json["campaign_id"]),
            ReadText(json["campaign_name"]), ReadText(json["promo_id"])};
}

Json ServicePromoData::ToJson() const {
    return Json::Object({
        {"image_url", ImageUrl},
        {"page_url", PageUrl},
        {"campaign_id", WriteText(CampaignId)},
        {"campaign_name", WriteText(CampaignName)},
        {"promo_id", WriteText(PromoId)},
    });
}

std::string ServiceUtils::PascalToUnderscoreCase(std::string_view words) {
    std::string text;
    for (const char character : words) {
        const auto code = static_cast<unsigned char>(character);
        // No underscore goes before the first letter: "BundleId" gives "bundle_id". Each capital
        // counts, so "ID" gives "i_d".
        if (std::isupper(code) && !text.empty()) text += '_';
        text += char(std::tolower(code));
    }
    return text;
}

std::string ServiceUtils::UnderscoreWordsToPascalCase(std::string_view text) {
    std::string words;
    for (size_t start = 0; start < text.size();) {
        // At the last word find gives npos, which min cuts to the size, and end + 1 then ends the
        // loop. "bundle_id" yields "Bundle" and "Id".
        const size_t end = std::min(text.find('_', start), text.size());
        words += SingleWordToPascalCase(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string ServiceUtils::SingleWordToPascalCase(std::string_view word) {
    std::string text(word);
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

Json ServiceUtils::WithUnderscoreKeys(const Json& value) {
    // A list comes back as it is, so objects inside a list keep their keys.
    if (!value.IsObject()) return value;
    Json renamed = Json::Object();
    for (const auto& [key, member] : value.Members()) {
        renamed.Set(PascalToUnderscoreCase(key), WithUnderscoreKeys(member));
    }
    return renamed;
}

}  // namespace VoskSprout
