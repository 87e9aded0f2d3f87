#pragma once

namespace content {

class Job;

// One voice's file becomes a pack for each mood of voices/shared/moods.json, with every line of phrases.json.
void BuildVoice(Job& job);

}  // namespace content
