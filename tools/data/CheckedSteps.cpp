#include "data/CheckedSteps.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "accessories/AccessoryTypes.h"
#include "data/CopySteps.h"
#include "data/Json.h"
#include "music/Score.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"
#include "scenes/wardrobe/ItemWords.h"

namespace content {
namespace {

std::string TextAt(const Json& json, const std::string& key, const std::string& where) {
    const auto found = json.find(key);
    if (found == json.end()) Fail("{}/{} is missing", where, key);
    if (!found->is_string()) Fail("{}/{} is no text", where, key);
    return found->get<std::string>();
}

bool IsCut(const std::string& word) {
    for (int cut = 0; cut < kClothTypeCount; ++cut) {
        if (ToString(ClothType(cut)) == word) return true;
    }
    return false;
}

std::string Cuts() {
    std::vector<std::string_view> cuts;
    for (int cut = 0; cut < kClothTypeCount; ++cut) {
        cuts.push_back(ToString(ClothType(cut)));
    }
    return fmt::format("{}", fmt::join(cuts, ", "));
}

void CheckItem(const Json& item, const std::string& where) {
    if (item.contains("cut")) {
        const std::string cut = TextAt(item, "cut", where);
        if (!IsCut(cut)) Fail("{}/cut is \"{}\", which is no cut; the cuts are {}", where, cut, Cuts());
        return;
    }
    const std::string type = TextAt(item, "type", where);
    if (std::ranges::find(kItemTypeWords, type, [](const auto& word) { return word.first; }) != kItemTypeWords.end()) {
        return;
    }
    std::vector<std::string_view> words;
    std::ranges::transform(kItemTypeWords, std::back_inserter(words), [](const auto& word) { return word.first; });
    Fail("{}/type is \"{}\", which is no known choice; the choices are {}", where, type, fmt::join(words, ", "));
}

// What a face layer's drawing says on its root.
std::string ModelOfFaceLayer(Job& job, const std::string& art) {
    const std::string file = art + ".svg";
    const std::string svg = job.Read(file);
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size())) Fail("{} is no drawing", file);
    const std::string model = document.child("svg").attribute("data-model").value();
    if (model.empty()) Fail("{} does not say which model it is drawn for (data-model)", file);
    return model;
}

}  // namespace

void BuildCatalogue(Job& job) {
    const Json catalogue = ParseJson(job.Read());
    for (const auto& [name, collection] : catalogue.items()) {
        if (!collection.contains("items")) continue;
        for (const auto& [key, item] : collection["items"].items()) {
            CheckItem(item, fmt::format("/{}/items/{}", name, key));
        }
    }
    CopyJson(job);
}

void BuildRadio(Job& job) {
    const Json radio = ParseJson(job.Read());
    for (const Json& track : radio.value("tracks", Json::array())) {
        const std::string clip = TextAt(track, "clip", "/tracks/*");
        const double tempo = ParseScore(job.Read(clip + ".score")).tempo;
        if (!track.contains("bpm")) Fail("the track {} has no bpm; its score's tempo is {}", clip, tempo);
        if (!track["bpm"].is_number() || track["bpm"].get<double>() != tempo) {
            Fail("the track {} has the bpm {}, but its score's tempo is {}", clip, track["bpm"].dump(), tempo);
        }
    }
    CopyJson(job);
}

void BuildLook(Job& job) {
    const Json look = ParseJson(job.Read());
    const std::string model = TextAt(look, "model", "");
    const std::string hair = TextAt(look, "hair", "");
    const Json style = ParseJson(job.Read("hair/styles/" + hair + ".json"));
    const std::string styleModel = TextAt(style, "model", "hair/styles/" + hair + ".json: ");
    if (styleModel != model)
        Fail("the hair style {} is of model {}, but the look is of model {}", hair, styleModel, model);
    for (const char* layer : {"stubble", "makeup"}) {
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
