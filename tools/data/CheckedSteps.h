#pragma once

namespace content {

class Job;

// Each copies its file as CopyJson does, once it has checked what the game would otherwise find wrong only in play,
// or not at all.

// The item catalogue: every collection names its pack, and every item has a "cut" that garments have, or a "type" of
// the game's words for one.
void BuildCatalogue(Job& job);
// How items are handled: each type of item and each cut is one that the game knows, every part of the character
// too, and the default cloth is a garment of the catalogue.
void BuildHandling(Job& job);
// The photo backdrops, each a drawing's name.
void BuildBackdrops(Job& job);
// The device filters: each has the shape that the bootstrapper reads.
void BuildDeviceFilters(Job& job);
// The product record: each key has the kind of value that the game reads.
void BuildProduct(Job& job);
// The radio: each track's "bpm" is its score's tempo.
void BuildRadio(Job& job);
// A pre-made look: its hair style and its face layers are those of its model.
void BuildLook(Job& job);

}  // namespace content
