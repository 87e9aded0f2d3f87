/*
 * Keeps the fixed table of timbres and looks them up by name. A timbre is a list of partials, each
 * with its frequency ratio, gain and damping, and an empty list stands for noise. Unknown names
 * end in Fail.
 */
#include "sound/Timbre.h"

#include <map>

#include "pipeline/Error.h"

namespace content {
namespace {

std::vector<Partial> Sawtooth(int harmonics) {
    std::vector<Partial> partials;
    // n is a double because the braces below refuse to narrow an int variable.
    for (double n = 1.0; n <= harmonics; ++n) {
        partials.push_back({n, 0.8 / n});
    }
    return partials;
}

}  // namespace

const Timbre& TimbreNamed(const std::string& name) {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference they get.
    static const std::map<std::string, Timbre> kTimbres = {
        {"noise", {}},
        {"tone", {{{1, 1}, {2, 0.08}}}},
        {"reed", {{{1, 1}, {2, 0.15}, {3, 0.35}, {5, 0.12}, {7, 0.04}}}},
        {"buzz", {Sawtooth(24)}},
        {"drop", {{{1, 1}}, false, 12.0}},
        {"knock", {{{1, 1}, {1.58, 0.6, 2}, {2.41, 0.45, 4}, {3.9, 0.25, 8}}}},
        {"metal", {{{1, 0.8}, {1.47, 0.6, 1}, {2.09, 0.45, 2}, {2.76, 0.3, 3}, {3.61, 0.2, 5}}}},
        {"wood", {{{1, 1}, {4, 0.3, 12}, {9.2, 0.08, 30}}, true}},
        {"bell", {{{1, 1}, {2, 0.2, 2}, {3, 0.1, 5}, {5.4, 0.05, 14}}, true}},
        {"pluck", {{{1, 1}, {2, 0.55, 2}, {3, 0.3, 5}, {4, 0.16, 8}, {5, 0.08, 12}, {6, 0.05, 16}}, true}},
    };
    const auto found = kTimbres.find(name);
    if (found == kTimbres.end()) Fail("there is no timbre \"{}\"", name);
    return found->second;
}

}  // namespace content
