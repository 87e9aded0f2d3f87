/*
 * Turns UTF-8 text from reading order into display order with FriBidi. The text is decoded, cut at
 * line breaks, reordered a line at a time and encoded again, so the breaks themselves stay where
 * they were.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include "engine/base/Codec.h"

namespace Bidi {
namespace {

std::u32string ReorderLine(std::u32string_view line) {
    if (line.empty()) return {};
    const std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size());
    // Neutral, so that each line takes its direction from its own letters.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    const auto length = FriBidiStrIndex(logical.size());
    // Zero means failure, and the line is then shown in reading order.
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
        return std::u32string(line);
    }
    // Direction marks, and the fillers that ligatures leave behind, have done their work.
    return {visual.begin(),
            visual.begin() + fribidi_remove_bidi_marks(visual.data(), length, nullptr, nullptr, nullptr)};
}

}  // namespace

std::string ToVisual(std::string_view logical) {
    const std::u32string text = Codec::DecodeUtf8(logical);
    std::u32string visual;
    // With "<=", a text that ends in a break gets one last, empty pass, and an empty text gets one
    // too.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        visual += ReorderLine(std::u32string_view(text).substr(start, end - start));
        if (end < text.size()) visual += U'\n';
        start = end + 1;
    }
    return Codec::EncodeUtf8(visual);
}

}  // namespace Bidi
