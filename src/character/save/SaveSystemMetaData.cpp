#include "character/save/SaveSystemMetaData.h"

#include "engine/base/Json.h"

SaveSystemMetaData SaveSystemMetaData::FromJson(const Json& json) {
    const Json entries = json["saveFileMetaDatas"];
    if (!entries.IsArray()) entries.Fail("is no list");

    SaveSystemMetaData metaData;
    for (const Json& entry : entries.Items()) {
        metaData.saveFileMetaDatas.push_back({entry["saveID"].String(), entry["backgroundID"].Int(0)});
    }
    return metaData;
}

Json SaveSystemMetaData::ToJson() const {
    Json entries = Json::Array();
    for (const SaveFileMetaData& entry : saveFileMetaDatas) {
        entries.Push(Json::Object({{"saveID", entry.saveID}, {"backgroundID", entry.backgroundID}}));
    }
    return Json::Object({{"saveFileMetaDatas", entries}});
}

void SaveSystemMetaData::AddToMetadata(SaveFileMetaData saveMetaData, int index) {
    Remove(saveMetaData.saveID);
    const bool inside = index >= 0 && index < std::ssize(saveFileMetaDatas);
    saveFileMetaDatas.insert(inside ? saveFileMetaDatas.begin() + index : saveFileMetaDatas.end(),
                             std::move(saveMetaData));
}

void SaveSystemMetaData::AddToMetadata(std::string saveID, int backgroundID, int index) {
    AddToMetadata({std::move(saveID), backgroundID}, index);
}

const SaveFileMetaData* SaveSystemMetaData::GetMetadata(std::string_view saveID) const {
    const auto found = std::ranges::find(saveFileMetaDatas, saveID, &SaveFileMetaData::saveID);
    return found == saveFileMetaDatas.end() ? nullptr : &*found;
}

void SaveSystemMetaData::Remove(std::string_view saveID) {
    const auto found = std::ranges::find(saveFileMetaDatas, saveID, &SaveFileMetaData::saveID);
    if (found != saveFileMetaDatas.end()) saveFileMetaDatas.erase(found);
}
