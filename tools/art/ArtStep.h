#pragma once

namespace content {

class Job;

// An SVG becomes an .art record and one PNG for each layer.
void BuildArt(Job& job);

}  // namespace content
