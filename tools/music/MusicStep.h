#pragma once

namespace content {

class Job;

// A score becomes a stereo WAV. One that loops lasts exactly its beats.
void BuildMusic(Job& job);

}  // namespace content
