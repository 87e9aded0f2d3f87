// Any text is either refused as a record, or gives one that can be saved and comes back the same.

#include "character/record/RecordJson.h"
#include "engine/base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SerializedSaveCharacter::Parts parts;
    try {
        parts = RecordJson::Read({reinterpret_cast<const char*>(data), size});
    } catch (const JsonError&) {
        return 0;
    }
    const std::string text = RecordJson::Write(parts);
    if (RecordJson::Write(RecordJson::Read(text)) != text) std::abort();
    return 0;
}
