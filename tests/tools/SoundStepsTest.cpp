/*
 * Builds small sounds, tunes and voices and measures what comes out. Most tests write JSON or a
 * score, build it, and load the WAV file back as floats; Rms then gives loudness and Strength the
 * share of one pitch. The Scores test skips the build and checks the notes that ParseScore and
 * Perform return. The last test checks that faulty input is explained.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "ContentFixture.h"
#include "music/Performance.h"
#include "sound/Samples.h"

namespace content {
namespace {

class SoundSteps : public ContentFixture {
protected:
    // Interleaved, at full scale 1.
    Samples Load(const std::string& name) {
        // The size of a plain PCM WAV header; the samples are taken to start right behind it and
        // to be 16 bits wide.
        constexpr size_t kHeaderSize = 44;
        const std::string bytes = ReadFile(Out(name + ".wav"));
        Samples samples;
        for (size_t at = kHeaderSize; at < bytes.size(); at += 2) {
            std::int16_t value = 0;
            // Copied rather than cast, since the bytes of a string need not be aligned for a
            // 16-bit read.
            std::memcpy(&value, &bytes[at], 2);
            // -32768 becomes -1 and 32767 just under 1.
            samples.push_back(value / 32768.0f);
        }
        return samples;
    }
};

// The range must lie within the samples, as at() throws beyond them, and count must not be 0, as
// it divides the energy.
double Rms(const Samples& samples, size_t from, size_t count) {
    double energy = 0.0;
    for (size_t i = from; i < from + count; ++i) {
        energy += samples.at(i) * samples.at(i);
    }
    return std::sqrt(energy / count);
}

// How much of that frequency the samples hold.
double Strength(const Samples& samples, double hertz, int rate) {
    // One term of a Fourier transform. Taking both cosine and sine makes the result independent of
    // the tone's phase. The sum is not divided by the length, so compare only results from the
    // same samples, and pass a single channel, as i / rate is taken for the time.
    double real = 0.0;
    double imaginary = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        real += samples[i] * std::cos(kTau * hertz * i / rate);
        imaginary += samples[i] * std::sin(kTau * hertz * i / rate);
    }
    return std::hypot(real, imaginary);
}

TEST_F(SoundSteps, EffectsAreInTuneAndNeitherClipNorClick) {
    Put("sounds/test.json", R"({"beep": {"variants": 2, "level": 12, "room": 0,
        "layers": [{"tone": "A4", "shape": "hold", "length": 0.5}]}})");
    ASSERT_EQ(Errors(), "");
    const Samples beep = Load("sounds/test/beep");
    // Half a second of sound tells tones about 2 Hz apart, so 452 Hz is far enough from A4 at 440
    // Hz to be nearly absent if the tuning is right.
    EXPECT_GT(Strength(beep, 440, kSampleRate), 10 * Strength(beep, 452, kSampleRate));
    // A peak between 0.65 and 0.85 leaves room below full scale, so nothing is cut off.
    EXPECT_NEAR(std::ranges::max(beep), 0.75, 0.1);
    // Silence surrounds an effect, so a first or last sample other than 0 would be a jump, heard
    // as a click.
    EXPECT_EQ(beep.front(), 0.0f);
    EXPECT_EQ(beep.back(), 0.0f);
    EXPECT_NE(Load("sounds/test/beep-1"), Load("sounds/test/beep-2"));
}

TEST_F(SoundSteps, LoopsHaveNoStepAndNoDipAtTheSeam) {
    // 200.5 Hz and a vibrato of 3.3 Hz do not fit a whole number of cycles into one second, so a
    // loop cut off plainly would jump at the seam.
    Put("sounds/test.json", R"({
        "hum": {"loop": 1, "layers": [{"tone": "200.5", "vibrato": [3.3, 0.1]}]},
        "hiss": {"loop": 1, "layers": [{"noise": "3000"}]}})");
    ASSERT_EQ(Errors(), "");
    for (const char* name : {"sounds/test/hum", "sounds/test/hiss"}) {
        const Samples loop = Load(name);
        ASSERT_EQ(loop.size(), SampleCount(1.0));
        // Twenty windows must be about as loud as the whole, which shows a fade at either end. The
        // length has to divide by 20: a remainder would start one more window past the end, where
        // Rms throws.
        for (size_t at = 0; at < loop.size(); at += loop.size() / 20) {
            EXPECT_NEAR(Rms(loop, at, loop.size() / 20) / Rms(loop, 0, loop.size()), 1.0, 0.15) << name << at;
        }
    }
    const Samples hum = Load("sounds/test/hum");
    // Continues the line through the last two samples by one step: after 0.010 and 0.012 the first
    // should be near 0.014. Noise has no such smooth course, so only the hum is tested.
    EXPECT_NEAR(hum[0], 2 * hum.back() - hum[hum.size() - 2], 0.001);
}

TEST(Scores, HoldsSwingChordsAndInheritedSectionsBecomeNotes) {
    const Score score = ParseScore(R"(
        tempo 60
        beats 2
        swing 0.75
        instrument harp program 46 hold 1 low G3
        section A
          chords C | Am
          harp   . F#4 - - | - r
        section B from A
          harp   x
        once A B)");
    const std::vector<PlayedNote> notes = Perform(score, score.instruments.at(0));
    std::vector<int> keys;
    for (const PlayedNote& note : notes) {
        keys.push_back(note.key);
    }
    // F#4 is 66. Then r plays the root of Am, which from G3 (55) upwards is A3, 57. Section B
    // takes its chords from A, and its single x plays both bars: C as 55, 60, 64 and Am as 57, 60,
    // 64.
    ASSERT_EQ(keys, (std::vector{66, 57, 55, 60, 64, 57, 60, 64}));
    // At tempo 60 a beat lasts a second. The second of four steps in a bar of two beats would
    // start at 0.5, and the swing moves it to 0.75. The dashes hold it through the first beat of
    // the next bar, to 3.0.
    EXPECT_NEAR(notes[0].start, 0.75, 0.01);
    EXPECT_NEAR(notes[0].end, 3.0, 0.01);
    // A lasts two bars of two seconds, so the second bar of B starts at 6.
    EXPECT_NEAR(notes.back().start, 6.0, 0.01);
}

TEST_F(SoundSteps, ALoopingTuneLastsItsBeatsAndRingsOverItsStart) {
    Put("music/test.score",
        "tempo 120\ninstrument vibes program 11 hold 3\nsection A\nchords C\nvibes . . . C5\nloop A");
    ASSERT_EQ(Errors(), "");
    const Samples tune = Load("music/test");
    // Four beats at tempo 120 are two seconds, times two for the interleaved channels. The tail of
    // C5 must not make the file longer.
    EXPECT_EQ(tune.size(), 2 * SampleCount(2.0));
    // The tune begins with a rest, so its start is as loud as its end only if the ringing of C5,
    // struck at 1.5 seconds, is laid over it.
    EXPECT_NEAR(Rms(tune, 0, 2000) / Rms(tune, tune.size() - 2000, 2000), 1.0, 0.3);
}

TEST_F(SoundSteps, VoicesFollowTheirSharedPhrases) {
    Put("voices/a.json", R"({"pitch": "A3", "mouth": 1, "pace": 1, "breath": 0, "softness": 1, "vibrato": 0})");
    Put("voices/shared/moods.json", R"({"calm": {"transpose": 0, "range": 1, "lilt": 0, "level": -20,
        "mouth": 1, "pace": 1, "breath": 1, "softness": 1, "lines": {}}})");
    // The tune counts semitones from the voice's A3 at 220 Hz: seven up is 220 * 2^(7/12), about
    // 329.6. 275 Hz lies between the two and should be weak in both.
    for (const auto& [tune, hertz] : {std::pair{"0", 220.0}, std::pair{"7", 329.6}}) {
        Put("voices/shared/phrases.json", std::string(R"({"hum": ["M:300:)") + tune + "\"]}");
        ASSERT_EQ(Errors(), "");
        const Samples hum = Load("voices/a-calm/hum-1");
        EXPECT_GT(Strength(hum, hertz, 22050), 10 * Strength(hum, 275, 22050)) << tune;
    }
}

TEST_F(SoundSteps, MistakesAreExplained) {
    const std::string band = "instrument harp program 46\nsection A\n";
    const std::array<std::string, 3> cases[] = {
        {"sounds/a.json", R"({"pop": {"levle": 1}})", "pop: there is no field \"levle\""},
        {"sounds/a.json", R"({"pop": {"layers": [{"tone": "H4", "length": 1}]}})", "H4"},
        {"sounds/a.json", R"({"pop": {"layers": [{"tone": "C4"}]}})", "no length"},
        {"music/a.score", band + "chords C\nflute C4\nonce A", "line 4"},
        {"music/a.score", band + "chords C | F | G\nharp r | f\nonce A", "do not fit"},
        {"music/a.score", band + "chords Cwhat\nharp x\nonce A", "no chord Cwhat"},
    };
    for (const auto& [path, text, explanation] : cases) {
        Put(path, text);
        const std::string errors = Errors();
        EXPECT_NE(errors.find(explanation), std::string::npos) << errors;
        // Without this the mistake would stay in the folder and add its errors to the cases at the
        // other path.
        Remove(path);
    }
}

}  // namespace
}  // namespace content
