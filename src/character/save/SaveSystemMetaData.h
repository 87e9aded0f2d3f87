#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"

struct SaveFileMetaData {
    std::string saveID;
    int backgroundID = 0;

    bool operator==(const SaveFileMetaData&) const = default;
};

// The index of saved characters, in the order of the book.
struct SaveSystemMetaData {
    // Throws JsonError when it is no index.
    static SaveSystemMetaData FromJson(const Json& json);
    [[nodiscard]] Json ToJson() const;

    // Replaces an entry of the same id. An index outside the list puts it last.
    void AddToMetadata(SaveFileMetaData saveMetaData, int index);
    void AddToMetadata(std::string saveID, int backgroundID, int index);
    // Null when it is not listed. Valid until the list changes.
    [[nodiscard]] const SaveFileMetaData* GetMetadata(std::string_view saveID) const;
    [[nodiscard]] bool ExistsMetadata(std::string_view saveID) const { return GetMetadata(saveID) != nullptr; }
    void Remove(std::string_view saveID);

    bool operator==(const SaveSystemMetaData&) const = default;

    std::vector<SaveFileMetaData> saveFileMetaDatas;
};
