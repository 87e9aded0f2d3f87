/*
 * Gives the layers' names as text; anything else reads "None".
 */
#include "paint/PaintTypes.h"

const char* ToString(PaintTarget target) {
    switch (target) {
        case PaintTarget::Makeup: return "Makeup";
        case PaintTarget::Stubble: return "Stubble";
        default: return "None";
    }
}
