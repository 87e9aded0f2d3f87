#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace Assets {

// Every asset of one type that is loaded now. They stay loaded for as long as the result is kept.
std::vector<std::shared_ptr<void>> Hold(std::type_index type);

}  // namespace Assets
