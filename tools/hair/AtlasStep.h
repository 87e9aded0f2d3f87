#pragma once

namespace content {

class Job;

// Paints the locks that strands are drawn with: a texture of 32 by 8 cells; see docs/hair.md.
void BuildHairAtlas(Job& job);

}  // namespace content
