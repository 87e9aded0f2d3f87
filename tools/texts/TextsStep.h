#pragma once

namespace content {

class Job;

// Gathers every language in content/texts/ into the game's texts and the swipe gate's; see docs/languages.md.
void BuildTexts(Job& job);

}  // namespace content
