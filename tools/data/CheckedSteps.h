#pragma once

namespace content {

class Job;

// Each copies its file as CopyJson does, once it has checked what the game would otherwise find wrong only in play,
// or not at all.

// The item catalogue: every item has a "cut" that garments have, or a "type" of the game's words for one.
void BuildCatalogue(Job& job);
// The radio: each track's "bpm" is its score's tempo.
void BuildRadio(Job& job);
// A pre-made look: its hair style and its face layers are those of its model.
void BuildLook(Job& job);

}  // namespace content
