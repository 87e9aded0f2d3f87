#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

// Names the asset that is missing or malformed.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The built content. An asset's name is its path under content/ without the extension, such as "art/tools/comb";
// "#part" may follow. Each kind has a static Load that takes such a name, and whatever is loaded is shared for as
// long as somebody holds it. Main thread only.
namespace Assets {

// `extension` includes its dot.
std::filesystem::path PathOf(std::string_view name, std::string_view extension);
bool Exists(std::string_view name, std::string_view extension);
// Throws AssetError.
std::string Read(std::string_view name, std::string_view extension);

struct SplitName {
    std::string_view file;
    std::string_view part;  // after the '#'
};
SplitName Split(std::string_view name);

std::shared_ptr<void> SharedUntyped(std::type_index type, std::string_view name,
                                    const std::function<std::shared_ptr<void>()>& make);

// The T that is loaded under this name, or else what `make` returns.
template <class T, class Make>
std::shared_ptr<T> Shared(std::string_view name, Make make) {
    return std::static_pointer_cast<T>(SharedUntyped(typeid(T), name, make));
}

}  // namespace Assets
