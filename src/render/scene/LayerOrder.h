#pragma once

// The place of one thing among all that is stuck on the character.
struct LayerOrder {
    int order = 0;
    int subLayerItems = 0;  // things that share the place
    float renderZOffset = 0.0f;
};
