#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// True for "art/tools/comb" and "art/tools/scissors#blade", false for the start of a name that is finished at run
// time: "art/tools/", "sounds/tools/snip-", "art/hats/{}".
bool IsAssetName(std::string_view text);

struct Reference {
    std::string asset;
    int line = 0;

    bool operator==(const Reference&) const = default;
};

// The string literals of C++ source that are asset names.
std::vector<Reference> FindReferencesInCode(std::string_view code);

}  // namespace content
