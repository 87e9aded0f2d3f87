// Any text is either refused as an index, or gives one that can be changed, saved and read back.

#include "character/save/SaveSystemMetaData.h"
#include "engine/base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SaveSystemMetaData index;
    try {
        index = SaveSystemMetaData::FromJson(Json::Parse({reinterpret_cast<const char*>(data), size}));
    } catch (const JsonError&) {
        return 0;
    }
    index.AddToMetadata("temp", 1, int(size % 5) - 1);
    const SaveSystemMetaData again = SaveSystemMetaData::FromJson(Json::Parse(index.ToJson().Dump()));
    if (again.saveFileMetaDatas != index.saveFileMetaDatas) std::abort();
    return 0;
}
