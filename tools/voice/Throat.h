#pragma once

#include "sound/Samples.h"
#include "voice/Phrase.h"

namespace content {

constexpr int kVoiceRate = 22050;

// All that tells one voice pack from another.
struct Speaker {
    double key = 60.0;   // the speaking pitch
    double mouth = 1.0;  // scales the formants: larger is a smaller head
    double range = 1.0;  // scales the tunes
    double pace = 1.0;
    double breath = 0.03;
    double softness = 1.3;  // how steeply the harmonics fall
    double vibrato = 0.2;   // semitones
    double lilt = 0.0;      // semitones that a phrase drifts by
    double level = -19.0;
};

Samples Speak(const std::vector<Syllable>& phrase, const Speaker& speaker, Dice& dice);

}  // namespace content
