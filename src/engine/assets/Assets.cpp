/*
 * Turns asset names into files under the content folder and shares loaded assets through one table
 * of weak references. A key pairs the type with the whole name, so one name may be loaded as
 * several kinds. SharedUntyped runs its `make` only while no live asset has that key, and Hold
 * turns the live entries of one type into owning pointers.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/HeldAssets.h"
#include "engine/base/Files.h"
#include "engine/base/Guarded.h"

namespace {

auto& Loaded() {
    static std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> loaded;
    return loaded;
}

}  // namespace

std::filesystem::path Assets::PathOf(std::string_view name, std::string_view extension) {
    return Folders::Current().content / fmt::format("{}{}", name, extension);
}

bool Assets::Exists(std::string_view name, std::string_view extension) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(name, extension), ignored);
}

std::string Assets::Read(std::string_view name, std::string_view extension) {
    const std::filesystem::path path = PathOf(name, extension);
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw AssetError(fmt::format("The asset {} is missing ({})", name, path.string()));
    return std::move(*bytes);
}

Assets::SplitName Assets::Split(std::string_view name) {
    const size_t mark = name.find('#');
    // Without a mark, substr(0, npos) takes the whole name; "a#b#c" gives "a" and "b#c". Both
    // views point into `name`.
    return {name.substr(0, mark), mark == name.npos ? std::string_view() : name.substr(mark + 1)};
}

std::shared_ptr<void> Assets::SharedUntyped(std::type_index type, std::string_view name,
                                            const std::function<std::shared_ptr<void>()>& make) {
    std::weak_ptr<void>& entry = Loaded()[{type, std::string(name)}];
    std::shared_ptr<void> asset = entry.lock();
    // If `make` loads other assets, `entry` stays valid, since inserting into a map moves no other
    // element. If it throws, the entry stays empty and the next call tries again.
    if (!asset) entry = asset = make();
    return asset;
}

std::vector<std::shared_ptr<void>> Assets::Hold(std::type_index type) {
    std::vector<std::shared_ptr<void>> held;
    for (const auto& [key, asset] : Loaded()) {
        if (key.first == type && !asset.expired()) held.push_back(asset.lock());
    }
    return held;
}

// Takes both by value, since they are used only after the wait, when the caller's own may be gone.
Task<> LoadNextFrame(std::string key, std::function<void()> load) {
    co_await Wait::NextFrame();
    Guarded("Could not load " + key, load);
}
