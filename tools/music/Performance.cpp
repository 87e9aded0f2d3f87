/*
 * Turns an instrument's lines in a score into timed notes. Strokes walks the sections in playing
 * order and lets AddBar append words with their chord, beats and stress. Perform then turns beats
 * into seconds, adds small random shifts and looks up the keys.
 */
#include "music/Performance.h"

#include <cmath>

#include "music/Harmony.h"
#include "sound/Samples.h"

namespace content {
namespace {

constexpr double kVelocity = 72.0;
constexpr double kBarStress = 9.0;
constexpr double kBeatStress = 4.0;
constexpr double kMarkedStress = 18.0;
constexpr double kUnevenVelocity = 4.0;
constexpr double kUnevenSeconds = 0.007;

// One word of the score with all the dashes that hold it. Times are beats.
struct Stroke {
    std::string word;
    std::string chord;
    double start = 0.0;
    double end = 0.0;
    double stress = 0.0;
};

void AddBar(std::vector<Stroke>& strokes, const Bar& bar, const Bar& chords, double start, double beats) {
    for (size_t i = 0; i < bar.size(); ++i) {
        const double beat = beats * i / bar.size();
        const double end = start + beats * (i + 1) / bar.size();
        if (bar[i] == "-") {
            // Reaches back over the bar line too, so a dash at the start of a bar holds the last
            // stroke of the bar before.
            strokes.back().end = end;
            continue;
        }
        // Words and chords share the bar evenly: with 8 words and 2 chords, words 0 to 3 take the
        // first chord and 4 to 7 the second.
        Stroke stroke{bar[i], chords[i * chords.size() / bar.size()], start + beat, end};
        stroke.stress = i == 0 ? kBarStress : beat == std::floor(beat) ? kBeatStress : 0.0;
        if (stroke.word.ends_with('!') || stroke.word.ends_with('?')) {
            stroke.stress += stroke.word.ends_with('!') ? kMarkedStress : -kMarkedStress;
            stroke.word.pop_back();
        }
        strokes.push_back(std::move(stroke));
    }
}

std::vector<Stroke> Strokes(const Score& score, const std::string& instrument) {
    const std::vector<Bar> silence{Bar{"."}};
    // Starts with a rest, so that a dash at the very beginning has something to hold.
    std::vector<Stroke> strokes{{".", ""}};
    double start = 0.0;
    for (const Section& section : score.sections) {
        const std::vector<Bar>& chords = section.at("chords");
        const std::vector<Bar>& bars = section.contains(instrument) ? section.at(instrument) : silence;
        for (size_t i = 0; i < chords.size(); ++i, start += score.beats) {
            AddBar(strokes, bars[i % bars.size()], chords[i], start, score.beats);
        }
    }
    // Rests go only now: a dash after a rest has to lengthen the rest, not the note before it.
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.word == "."; });
    return strokes;
}

double SecondsAt(const Score& score, double beat) {
    const double whole = std::floor(beat);
    // Swing bends the fraction of a beat and leaves whole beats alone: at tempo 120, beat 4 falls
    // at 2 seconds.
    return (whole + Along({0.0, score.swing, 1.0}, beat - whole)) * 60.0 / score.tempo;
}

}  // namespace

std::vector<PlayedNote> Perform(const Score& score, const Instrument& instrument) {
    Dice dice(instrument.name);
    std::vector<PlayedNote> notes;
    for (const Stroke& stroke : Strokes(score, instrument.name)) {
        double start = SecondsAt(score, stroke.start);
        // Measured before the start is shifted, so unevenness and strum move a note without
        // changing its length.
        const double length = (SecondsAt(score, stroke.end) - start) * instrument.hold;
        start += kUnevenSeconds * dice.Unit();
        for (const int key : KeysOfWord(stroke.word, stroke.chord, instrument)) {
            const auto velocity = static_cast<int>(kVelocity + stroke.stress + kUnevenVelocity * dice.Signed());
            notes.push_back({start, start + length, key, velocity});
            start += instrument.strum;
        }
    }
    return notes;
}

}  // namespace content
