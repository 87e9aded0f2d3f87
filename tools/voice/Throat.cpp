/*
 * Synthesises speech from syllables by adding up harmonics and filtered noise. PlanFrames cuts the
 * phrase into short frames, each with a mouth position and a pitch, and Slur smooths them from one
 * to the next. AddVoicing then sings the frames as sine waves shaped by the formants, and
 * AddBreath lays noise through the same formants on top. Both draw from one Dice, so swapping them
 * would change the sound. The formants must be filled in beforehand, as ParsePhrase does.
 */
#include "voice/Throat.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sound/Filters.h"
#include "sound/Pitch.h"

namespace content {
namespace {

constexpr int kFrameLength = 44;
constexpr double kFrameSeconds = static_cast<double>(kFrameLength) / kVoiceRate;
constexpr double kReleaseSeconds = 0.12;
constexpr size_t kHarmonics = 36;
constexpr double kTopHertz = 5500.0;
constexpr double kVibratoHertz = 5.8;
constexpr double kJitterSemitones = 0.25;
constexpr double kNasalCorner = 500.0;
constexpr double kPresenceCorner = 1600.0;  // stands in for the formants above the fourth
constexpr double kBreathGain = 0.5;
constexpr double kFourthFormant = 3500.0;
constexpr double kBandwidths[] = {130.0, 150.0, 220.0, 320.0};
constexpr double kBreathShares[] = {0.8, 1.0, 0.6};

// The state of the voice for two milliseconds.
struct Frame {
    Phone phone;
    double semitones = 0.0;
};

using Spectrum = std::array<double, kHarmonics>;

std::vector<Frame> PlanFrames(const std::vector<Syllable>& phrase, const Speaker& speaker) {
    std::vector<Frame> frames;
    for (const Syllable& syllable : phrase) {
        double elapsed = 0.0;
        double phoneEnd = 0.0;
        for (const Phone& phone : syllable.phones) {
            // elapsed carries over from phone to phone, so rounding to whole frames does not add
            // up within a syllable. A higher pace takes bigger steps through it, which makes fewer
            // frames and faster speech.
            for (phoneEnd += phone.seconds; elapsed < phoneEnd; elapsed += kFrameSeconds * speaker.pace) {
                const double position = elapsed / syllable.seconds;
                Frame& frame = frames.emplace_back(Frame{phone, Along(syllable.tune, position) * speaker.range});
                // At the end of a syllable 45 percent of the voicing is left.
                frame.phone.voicing *= 1.0 - 0.55 * position * position;  // a syllable runs out of air
            }
        }
    }
    // at() throws if the phrase gave no frames, where back() would be undefined.
    Frame silence = frames.at(frames.size() - 1);
    silence.phone.voicing = silence.phone.breath = 0.0;
    // The added frames keep the last mouth position and pitch, so the voice dies away without a
    // change of vowel.
    frames.resize(frames.size() + static_cast<size_t>(kReleaseSeconds / kFrameSeconds), silence);
    return frames;
}

// Muscles take time to move, and that is what joins separate sounds into speech.
void Slur(std::vector<Frame>& frames) {
    // Starts with the mouth already in place but silent, so that the voice fades in and does not
    // click.
    Frame now = frames.front();
    now.phone.voicing = now.phone.breath = 0.0;
    const auto follow = [](double& value, double target, double seconds) {
        // Goes a fixed share of the remaining way per frame: with 0.009 seconds, about 2/9 of it.
        // The seconds must stay well above the frame's length, or the value would overshoot.
        value += (target - value) * kFrameSeconds / seconds;
    };
    for (Frame& frame : frames) {
        for (size_t i = 0; i < now.phone.formants.size(); ++i) {
            follow(now.phone.formants[i], frame.phone.formants[i], 0.018);
        }
        follow(now.phone.voicing, frame.phone.voicing, 0.009);
        follow(now.phone.breath, frame.phone.breath, 0.009);
        follow(now.phone.nasality, frame.phone.nasality, 0.008);
        follow(now.semitones, frame.semitones, 0.014);
        // Overwriting is fine here, because the next step needs only now and the frame after this
        // one.
        frame = now;
    }
}

double Resonance(double hertz, double centre, double bandwidth) {
    // Gives 1 far below the centre, centre / bandwidth at the centre, and less and less above. A
    // formant at 500 Hz that is 130 Hz wide lifts a harmonic there about 3.8 times.
    return centre * centre / std::hypot(centre * centre - hertz * hertz, bandwidth * hertz);
}

// Scaled to an even power, or the voice would blare whenever a harmonic crosses a formant.
Spectrum Harmonics(const Phone& phone, double pitch, const Speaker& speaker) {
    // The first formant never lies below the pitch, or a high voice would lose its fundamental,
    // which has no harmonic under it to make up for that.
    const std::array formants{std::max(phone.formants[0] * speaker.mouth, pitch), phone.formants[1] * speaker.mouth,
                              phone.formants[2] * speaker.mouth, kFourthFormant * speaker.mouth};
    Spectrum gains{};
    double power = 0.0;
    // A pitch of 220 Hz gets 24 harmonics, as the 25th would be at 5500. The gains beyond stay 0.
    // The pitch itself has to be below kTopHertz, so that there is some power to divide by.
    for (size_t i = 0; i < kHarmonics && pitch * (i + 1) < kTopHertz; ++i) {
        const double hertz = pitch * (i + 1);
        // The Ease fades harmonics out between 4000 and 5500 Hz, so none of them pops in or out as
        // the pitch moves.
        gains[i] = std::pow(i + 1.0, -speaker.softness) * Ease((kTopHertz - hertz) / 1500.0);
        gains[i] *= 1.0 + std::pow(hertz / kPresenceCorner, 2.0);
        gains[i] /= 1.0 + phone.nasality * hertz / kNasalCorner;
        for (size_t f = 0; f < formants.size(); ++f) {
            gains[i] *= Resonance(hertz, formants[f], kBandwidths[f] + 0.15 * pitch);
        }
        power += gains[i] * gains[i];
    }
    for (double& gain : gains) {
        // Afterwards the squares of the gains add up to the square of the voicing. Formants and
        // nasality therefore change the colour of the voice and not its strength.
        gain *= phone.voicing / std::sqrt(power);
    }
    return gains;
}

// Each harmonic's sine follows from the two below it.
double SumHarmonics(const Spectrum& from, const Spectrum& to, double blend, double phase) {
    // Uses sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x), so each sample costs one sine and one
    // cosine instead of one sine per harmonic.
    const double twiceCosine = 2.0 * std::cos(phase);
    double below = 0.0;
    double sine = std::sin(phase);
    double sum = 0.0;
    for (size_t i = 0; i < kHarmonics; ++i) {
        sum += (from[i] + (to[i] - from[i]) * blend) * sine;
        // The new sine is worked out from the old below before exchange hands the old sine over to
        // it.
        below = std::exchange(sine, twiceCosine * sine - below);
    }
    return sum;
}

void AddVoicing(Samples& samples, const std::vector<Frame>& frames, const Speaker& speaker, Dice& dice) {
    Spectrum before{};
    double phase = 0.0;
    double jitter = 0.0;
    for (size_t f = 0; f < frames.size(); ++f) {
        // A random walk that is pulled back to 0. Each kick is at most 0.1 semitones, and with the
        // factor 0.9 the sum cannot go beyond 1.
        jitter = 0.9 * jitter + 0.4 * kJitterSemitones * dice.Signed();
        const double vibrato = speaker.vibrato * std::sin(kTau * kVibratoHertz * kFrameSeconds * f);
        // Raises the pitch evenly over the whole phrase, from 0 to almost the speaker's full lilt.
        const double lilt = speaker.lilt * f / frames.size();
        const double pitch = HertzOfKey(speaker.key + frames[f].semitones + jitter + vibrato + lilt);
        const Spectrum now = Harmonics(frames[f].phone, pitch, speaker);
        for (int i = 0; i < kFrameLength; ++i) {
            const double blend = static_cast<double>(i) / kFrameLength;
            // The gains slide from the last frame's to this one's, as a jump at each frame would
            // buzz. The first frame slides up from silence.
            samples[f * kFrameLength + i] += static_cast<float>(SumHarmonics(before, now, blend, phase));
            // The phase runs on across frames, so the wave has no break where the pitch changes.
            phase += kTau * pitch / kVoiceRate;
        }
        before = now;
    }
}

void AddBreath(Samples& samples, const std::vector<Frame>& frames, const Speaker& speaker, Dice& dice) {
    constexpr double kQ = 5.0;
    // Kept apart from the voice, so that the low-pass below touches the breath alone.
    Samples breath(samples.size());
    // Outside the loop over the frames, so that each filter rings on while it is retuned to the
    // moving formants.
    std::array<Filter, 3> filters;
    for (size_t f = 0; f < frames.size(); ++f) {
        const Phone& phone = frames[f].phone;
        // A sounding voice leaks some air as well, in proportion to its voicing. Full nasality
        // holds back 70 percent of it all.
        const double air = (phone.breath + speaker.breath * phone.voicing) * (1.0 - 0.7 * phone.nasality);
        for (size_t n = 0; n < filters.size(); ++n) {
            filters[n].Tune(phone.formants[n] * speaker.mouth, kQ, kVoiceRate);
            for (int i = 0; i < kFrameLength; ++i) {
                // Each filter gets noise of its own, with a new roll for each sample.
                const double band = filters[n].Step(air * dice.Signed()).band;
                breath[f * kFrameLength + i] += static_cast<float>(kBreathShares[n] * band);
            }
        }
    }
    LowPass(breath, kTopHertz, kVoiceRate);
    MixInto(samples, breath, 0, kBreathGain);
}

}  // namespace

Samples Speak(const std::vector<Syllable>& phrase, const Speaker& speaker, Dice& dice) {
    std::vector<Frame> frames = PlanFrames(phrase, speaker);
    Slur(frames);
    Slur(frames);  // twice rounds the corners too
    // AddVoicing and AddBreath write by index and do not grow the buffer, so it needs its full
    // length here.
    Samples samples(frames.size() * kFrameLength);
    AddVoicing(samples, frames, speaker, dice);
    AddBreath(samples, frames, speaker, dice);
    return samples;
}

}  // namespace content
