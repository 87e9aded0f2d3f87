/*
 * Keeps the settings as one JSON object in memory and writes it out when something has changed.
 * The setters go through Put, which marks the store as changed; Save takes that mark and replaces
 * the file. The getters check the stored type before they read, so a missing or mistyped key gives
 * the fallback and throws nothing.
 */
#include "engine/base/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Settings {
namespace {

struct Store {
    std::filesystem::path file;
    Json values = Json::Object();
    bool changed = false;
    bool failing = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Put(std::string_view key, const Json& value) {
    Store& store = TheStore();
    // Compares the written forms, so setting the same value again causes no write. A missing key
    // reads as null and so differs from a number or a string.
    if (store.values[key].Dump() == value.Dump()) return;
    store.values.Set(key, value);
    store.changed = true;
}

}  // namespace

bool Has(std::string_view key) {
    return TheStore().values.Has(key);
}

int GetInt(std::string_view key, int fallback) {
    const Json value = TheStore().values[key];
    // The range is checked as a double before Int is called: 3000000000 gives the fallback, and so
    // does 2.5, which is no integer.
    return value.IsInteger() && std::abs(value.Double()) <= std::numeric_limits<int>::max() ? value.Int() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = TheStore().values[key];
    return value.IsNumber() ? value.Float() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = TheStore().values[key];
    return value.IsString() ? value.String() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Put(key, value);
}

void SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Put(key, value);
}

void Delete(std::string_view key) {
    // Has to be asked before the key is erased; deleting an unknown key causes no write.
    TheStore().changed |= Has(key);
    TheStore().values.Erase(key);
}

void DeleteAll() {
    TheStore().values = Json::Object();
    TheStore().changed = true;
}

void Save() {
    Store& store = TheStore();
    if (!std::exchange(store.changed, false) || store.file.empty()) return;
    const std::error_code error = Files::WriteAtomically(store.file, store.values.Dump(2), Files::Access::OwnerOnly);
    // Logs the first failure in a row; a write that succeeds arms the message again.
    if (error && !store.failing) Log::Error("Could not write {}: {}", store.file.string(), error.message());
    store.failing = bool(error);
}

void Open(const std::filesystem::path& file) {
    // Replaces the whole store, so changes that were not saved are dropped and both flags are
    // cleared.
    TheStore() = {.file = file};
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return;
    const std::optional<Json> values = Json::TryParse(*text);
    if (values && values->IsObject()) {
        TheStore().values = *values;
    } else {
        Log::Warning("The settings in {} are damaged; using the defaults", file.string());
    }
}

}  // namespace Settings
