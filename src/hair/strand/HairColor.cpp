/*
 * Copies a strand's colours in one of two directions: serializing reads them off the given
 * strand's ribbon, and otherwise the stored colours are painted onto it.
 */
#include "hair/strand/HairColor.h"

#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"

HairColor HairColor::Clone(Hair& hair, bool serialize) const {
    HairColor clone;
    clone.rootColor = rootColor;
    const auto ribbon = hair.customLineRenderer->Colors();
    if (serialize) {
        clone.meshColors.assign(ribbon.begin(), ribbon.end());
        return clone;
    }

    // Without stored vertex colours the gradient fills the ribbon.
    if (meshColors.empty()) {
        clone.rootToTipGradient = rootToTipGradient;
        for (size_t i = 0; i < ribbon.size(); ++i) {
            ribbon[i] = rootToTipGradient.Evaluate(float(i) / float(ribbon.size()));
        }
    } else if (meshColors.size() == ribbon.size()) {
        std::ranges::copy(meshColors, ribbon.begin());
        // The root pair takes the colours of the next pair, whatever was stored for it.
        ribbon[0] = ribbon[2];
        ribbon[1] = ribbon[3];
    } else {
        throw std::invalid_argument(fmt::format("A strand has {} colours, not {}", ribbon.size(), meshColors.size()));
    }
    hair.customLineRenderer->hairRenderer->SetDirtyColors();
    return clone;
}
