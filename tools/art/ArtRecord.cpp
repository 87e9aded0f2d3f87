/*
 * Turns an ArtRecord into the JSON text of an .art file and back. The two functions have to agree
 * on the key names and on the order within rect, so a change to one needs the same change in the
 * other.
 */
#include "art/ArtRecord.h"

#include <nlohmann/json.hpp>

#include "data/Json.h"

namespace content {

std::string WriteArtRecord(const ArtRecord& record) {
    Json layers = Json::array();
    for (const ArtLayer& layer : record.layers) {
        // The new entry starts as null and becomes an object with the first key set on it.
        Json& json = layers.emplace_back();
        json["name"] = layer.name;
        // Image, spans and inkMask are left out when empty; the reader then fills in the same
        // empty value, so nothing is lost on the way.
        if (!layer.image.empty()) json["image"] = layer.image;
        // Stored as four bare numbers, which the reader takes by position: left, top, width,
        // height.
        json["rect"] = std::array{layer.rect.left, layer.rect.top, layer.rect.width, layer.rect.height};
        json["pivot"] = layer.pivot;
        json["parent"] = layer.parent;
        json["z"] = layer.z;
        json["hidden"] = layer.hidden;
        json["tile"] = layer.tile;
        json["opaque"] = layer.opaque;
        if (!layer.spans.empty()) json["spans"] = layer.spans;
        if (!layer.inkMask.empty()) json["inkMask"] = layer.inkMask;
    }
    return Json{{"wrap", record.wrap}, {"filter", record.filter}, {"layers", layers}}.dump() + '\n';
}

ArtRecord ReadArtRecord(const std::string& text) {
    const Json root = ParseJson(text);
    // The keys read with at() are required, and a missing one throws.
    ArtRecord record{root.at("wrap"), root.at("filter"), {}};
    for (const Json& json : root.at("layers")) {
        const Json& rect = json.at("rect");
        // The values fill ArtLayer by position, in the order in which the struct declares its
        // fields. A field added in the middle of the struct needs its value at the same place
        // here.
        record.layers.push_back({json.at("name"),
                                 json.value("image", ""),
                                 {rect.at(0), rect.at(1), rect.at(2), rect.at(3)},
                                 json.at("pivot"),
                                 json.at("parent"),
                                 json.at("z"),
                                 json.at("hidden"),
                                 json.at("tile"),
                                 json.at("opaque"),
                                 json.value("spans", decltype(ArtLayer::spans){}),
                                 json.value("inkMask", decltype(ArtLayer::inkMask){})});
    }
    return record;
}

}  // namespace content
