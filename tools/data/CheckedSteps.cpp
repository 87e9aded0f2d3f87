/*
 * Build steps that check a JSON file before copying it, so that a mistake stops the build with the
 * place in the file and, for many, the choices allowed. Most steps parse the input, have
 * CheckShape test keys and kinds of value, then test what a shape cannot say: words from fixed
 * lists and agreement with other files. CopyJson comes last in each, so nothing is copied once a
 * check has failed. The checks rely on Fail not returning, as they go on to use the value just
 * tested.
 */
#include "data/CheckedSteps.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "accessories/AccessoryTypes.h"
#include "data/CopySteps.h"
#include "data/Json.h"
#include "data/Shape.h"
#include "music/Score.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"
#include "scenes/wardrobe/ItemWords.h"

namespace content {
namespace {

// Returns a text that has to be there. The where is put before the key in messages, so an empty
// one gives "/model" for a key at the top.
std::string TextAt(const Json& json, const std::string& key, const std::string& where) {
    const auto found = json.find(key);
    if (found == json.end()) Fail("{}/{} is missing", where, key);
    if (!found->is_string()) Fail("{}/{} is no text", where, key);
    return found->get<std::string>();
}

std::vector<std::string_view> Cuts() {
    std::vector<std::string_view> cuts;
    // Counts through the enum, so its values have to run from 0 without gaps for each cut to be
    // listed.
    for (int cut = 0; cut < kClothTypeCount; ++cut) {
        cuts.push_back(ToString(ClothType(cut)));
    }
    return cuts;
}

// Takes the words from the table itself, so a type added there is accepted here without a change.
std::vector<std::string_view> ItemTypes() {
    std::vector<std::string_view> words;
    std::ranges::transform(kItemTypeWords, std::back_inserter(words), [](const auto& word) { return word.first; });
    return words;
}

// A key that has to be one of the words.
void CheckKeyChoice(const std::string& key, std::span<const std::string_view> choices, const std::string& where) {
    if (std::ranges::count(choices, key) > 0) return;
    Fail("{}/{} is no known choice; the choices are {}", where, key, fmt::join(choices, ", "));
}

void CheckItem(const Json& item, const std::string& where) {
    // A cut marks a garment and settles the matter: a type beside it is not looked at. An item
    // without a cut has to have a known type.
    if (item.contains("cut")) {
        const std::string cut = TextAt(item, "cut", where);
        if (std::ranges::count(Cuts(), cut) == 0) {
            Fail("{}/cut is \"{}\", which is no cut; the cuts are {}", where, cut, fmt::join(Cuts(), ", "));
        }
        return;
    }
    // Called for its failure alone. Indexing a const Json with an absent key is undefined in
    // nlohmann, so the key has to be proven first.
    TextAt(item, "type", where);
    CheckChoice(item["type"], ItemTypes(), where + "/type");
}

// What a face layer's drawing says on its root.
std::string ModelOfFaceLayer(Job& job, const std::string& art) {
    const std::string file = art + ".svg";
    const std::string svg = job.Read(file);
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size())) Fail("{} is no drawing", file);
    // pugixml gives empty text for an absent element or attribute, so a file without an <svg> root
    // ends in the same failure as one without data-model.
    const std::string model = document.child("svg").attribute("data-model").value();
    if (model.empty()) Fail("{} does not say which model it is drawn for (data-model)", file);
    return model;
}

}  // namespace

void BuildCatalogue(Job& job) {
    const Json catalogue = ParseJson(job.Read());
    // Has to come before the loop, which indexes "pack" without asking whether it is there. A
    // question mark in a shape marks a key that may be absent, and so needs a contains before use.
    CheckShape(catalogue,
               R"({"*": {"pack": "text", "items?": {"*": {"art": "text", "type?": "text", "cut?": "text"}}}})");
    constexpr std::string_view kPacks[] = {"accessories", "stickers", "clothes"};
    for (const auto& [name, collection] : catalogue.items()) {
        CheckChoice(collection["pack"], kPacks, fmt::format("/{}/pack", name));
        if (!collection.contains("items")) continue;
        for (const auto& [key, item] : collection["items"].items()) {
            CheckItem(item, fmt::format("/{}/items/{}", name, key));
        }
    }
    CopyJson(job);
}

// Checks the handling rules against the known item types, areas and cuts, and the default cloth
// against the catalogue.
void BuildHandling(Job& job) {
    const Json handling = ParseJson(job.Read());
    CheckShape(handling, R"({"defaultCloth": "text", "attaching": {"*": ["text"]}, "floppiness": {"*": "number"}})");
    for (const auto& [type, areas] : handling["attaching"].items()) {
        CheckKeyChoice(type, ItemTypes(), "/attaching");
        for (size_t index = 0; index < areas.size(); ++index) {
            CheckChoice(areas[index], kAreaWords, fmt::format("/attaching/{}/{}", type, index));
        }
    }
    for (const auto& [cut, floppiness] : handling["floppiness"].items()) {
        CheckKeyChoice(cut, Cuts(), "/floppiness");
    }
    const std::string cloth = handling["defaultCloth"].get<std::string>();
    const Json catalogue = ParseJson(job.Read("catalogue/items.json"));
    // Looks through all collections for an item of that name with a cut. A sticker or accessory of
    // the same name, having just a type, does not count.
    const bool garment = std::ranges::any_of(catalogue.items(), [&](const auto& collection) {
        // The empty object stands in for a collection without items, which then holds no match.
        const Json items = collection.value().value("items", Json::object());
        return items.contains(cloth) && items[cloth].contains("cut");
    });
    if (!garment) Fail("/defaultCloth is \"{}\", which is no garment of catalogue/items.json", cloth);
    CopyJson(job);
}

void BuildBackdrops(Job& job) {
    // The names and texts are free, so the shape is all there is to check.
    CheckShape(ParseJson(job.Read()), R"({"*": "text"})");
    CopyJson(job);
}

void BuildDeviceFilters(Job& job) {
    const Json filters = ParseJson(job.Read());
    // A filter of devices, and the graphics device that one may name.
    const std::string graphics = R"({"name?": "text", "from?": "whole number", "to?": "whole number"})";
    // Doubled braces come out of fmt as single ones. The text of graphics is put in as an argument
    // and not read as a format, so its braces are single from the start.
    const std::string filter = fmt::format(R"({{"belowMb?": "whole number", "graphics?": {}}})", graphics);
    const std::string presets =
        R"([{"width?": "whole number", "height?": "whole number", "antialiasing?": "whole number", "filterMode?": "text"}])";
    // Slot 0 is a filter of devices, 1 a graphics device alone, and 2 a list of texture presets. A
    // new key has to use the slot that fits how its value is written.
    CheckShape(filters, fmt::format(R"({{
        "lowEndHair?": {0}, "halfFrameRate?": {0}, "lowEndAntialiasing?": {0}, "loaderScene?": {0},
        "antialiasing": "whole number", "antialiasingLowEnd": "whole number",
        "hairMaterial?": "text", "hairMaterialLowEnd?": "text", "sprayCanMaterial?": "text",
        "sprayCanMaterialAdreno?": "text", "adreno2XX?": {1}, "tegra?": {1},
        "renderTextures?": {{"medium?": {0}, "low?": {0}, "magnifier?": {2}, "characterSelect?": {2}, "pageNumber?": {2}}}
    }})",
                                    filter, graphics, presets));
    constexpr std::string_view kFilterModes[] = {"point", "bilinear"};
    const Json textures = filters.value("renderTextures", Json::object());
    for (const auto& [name, list] : textures.items()) {
        // "medium" and "low" hold filters, which are objects. The other entries are lists of
        // presets, and a filterMode can stand just there.
        if (!list.is_array()) continue;
        for (size_t index = 0; index < list.size(); ++index) {
            if (!list[index].contains("filterMode")) continue;
            // The shape accepts any text here, so a misspelt mode would otherwise pass.
            CheckChoice(list[index]["filterMode"], kFilterModes,
                        fmt::format("/renderTextures/{}/{}/filterMode", name, index));
        }
    }
    CopyJson(job);
}

void BuildProduct(Job& job) {
    const Json product = ParseJson(job.Read());
    CheckShape(product, R"({
        "ConfigurationId": "text", "DisplayName": "text", "AnalyticsName?": "text", "Identifier": "text",
        "Version": "text", "VersionCode?": "whole number", "MinSdkVersion": "whole number", "StoreUrl?": "text",
        "Scenes?": ["text"], "MixpanelMode?": "text", "ParentsEnabled?": "true or false", "ParentsUrl": "text",
        "PromoEnabled?": "true or false", "CrossPromoAPI?": "text", "SettingsEnabled": "true or false",
        "Settings?": [{"Key": "text", "Type?": "anything", "DefaultValue?": "text"}]
    })");
    constexpr std::string_view kAnalyticsModes[] = {"Debug", "Release"};
    constexpr std::string_view kPromoModes[] = {"Local", "Debug", "Release"};
    // Both modes may be absent, and are indexed just when present. The promo list has "Local" as
    // well, which the analytics list lacks.
    if (product.contains("MixpanelMode")) CheckChoice(product["MixpanelMode"], kAnalyticsModes, "/MixpanelMode");
    if (product.contains("CrossPromoAPI")) CheckChoice(product["CrossPromoAPI"], kPromoModes, "/CrossPromoAPI");
    CopyJson(job);
}

// Keeps the bpm of each track equal to the tempo in its score, which is read from the clip's name
// with ".score" added. There is no shape check, so the fields are tested one by one.
void BuildRadio(Job& job) {
    const Json radio = ParseJson(job.Read());
    // A file without tracks passes and is copied.
    for (const Json& track : radio.value("tracks", Json::array())) {
        const std::string clip = TextAt(track, "clip", "/tracks/*");
        const double tempo = ParseScore(job.Read(clip + ".score")).tempo;
        // Names the tempo, so the message already holds the number to write.
        if (!track.contains("bpm")) Fail("the track {} has no bpm; its score's tempo is {}", clip, tempo);
        // Compared as doubles and exactly: a bpm of 120 matches a tempo of 120.0, but 119.9 fails.
        // The test for a number comes first, as get would throw on a text.
        if (!track["bpm"].is_number() || track["bpm"].get<double>() != tempo) {
            Fail("the track {} has the bpm {}, but its score's tempo is {}", clip, track["bpm"].dump(), tempo);
        }
    }
    CopyJson(job);
}

// Makes sure that all parts of a look are made for one model: the hair style by its own JSON, the
// face layers by the data-model in their drawings.
void BuildLook(Job& job) {
    const Json look = ParseJson(job.Read());
    const std::string model = TextAt(look, "model", "");
    const std::string hair = TextAt(look, "hair", "");
    const Json style = ParseJson(job.Read("hair/styles/" + hair + ".json"));
    // The where ends in a colon and a space, so a failure reads as the style's file name followed
    // by "/model".
    const std::string styleModel = TextAt(style, "model", "hair/styles/" + hair + ".json: ");
    if (styleModel != model)
        Fail("the hair style {} is of model {}, but the look is of model {}", hair, styleModel, model);
    for (const char* layer : {"stubble", "makeup"}) {
        // A look may go without either layer, but one that is named has to exist as an SVG that
        // states its model.
        if (!look.contains(layer)) continue;
        const std::string art = TextAt(look, layer, "");
        const std::string drawnFor = ModelOfFaceLayer(job, art);
        if (drawnFor != model) {
            Fail("the {} {} is drawn for model {}, but the look is of model {}", layer, art, drawnFor, model);
        }
    }
    CopyJson(job);
}

}  // namespace content
