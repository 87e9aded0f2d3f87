/*
 * Turns a written phrase into syllables whose phones have all their formants and durations, ready
 * for the throat to speak. ParseSyllable looks up each letter, reads the length and tune, and lets
 * ShareTime divide the time. ParsePhrase then fills the gaps from right to left: a missing tune
 * comes from the syllable after it, and missing formants from the phone after it.
 */
#include "voice/Phrase.h"

#include <algorithm>
#include <map>

#include "pipeline/Error.h"
#include "sound/Pitch.h"

namespace content {
namespace {

// A phone without seconds fills the time that is left, as vowels do. That includes 'M', 'H' and
// the rest '_', so each of them can be a syllable alone. Empty formants are borrowed from what
// follows.
const std::map<char, Phone> kPhones = {
    {'a', {{760, 1220, 2550}, 1.0}},
    {'e', {{520, 1820, 2520}, 0.95}},
    {'i', {{300, 2250, 2950}, 0.8}},
    {'o', {{480, 840, 2450}, 0.95}},
    {'u', {{320, 780, 2300}, 0.85}},
    {'@', {{580, 1300, 2450}, 0.9}},
    {'M', {{260, 1050, 2300}, 0.7, 0.0, 1.0}},
    {'H', {{}, 0.0, 0.16}},
    {'m', {{260, 1050, 2300}, 0.5, 0.0, 1.0, 0.06}},
    {'n', {{260, 1550, 2500}, 0.5, 0.0, 0.9, 0.05}},
    {'l', {{340, 1150, 2800}, 0.55, 0.0, 0.3, 0.05}},
    {'w', {{290, 620, 2200}, 0.55, 0.0, 0.2, 0.07}},
    {'y', {{270, 2200, 3000}, 0.55, 0.0, 0.1, 0.06}},
    {'b', {{200, 800, 2200}, 0.08, 0.0, 1.0, 0.04}},
    {'d', {{200, 1700, 2600}, 0.08, 0.0, 1.0, 0.04}},
    {'h', {{}, 0.03, 0.2, 0.0, 0.05}},
    {'_', {}},
};

constexpr double kMostConsonant = 0.6;

void ShareTime(Syllable& syllable) {
    double consonants = 0.0;
    for (const Phone& phone : syllable.phones) {
        consonants += phone.seconds;
    }
    const auto vowels = static_cast<double>(std::ranges::count(syllable.phones, 0.0, &Phone::seconds));
    if (vowels == 0.0) Fail("a syllable needs a vowel");
    // Consonants keep their natural length up to 60 percent of the syllable, then shrink together.
    // In "hi:120" h takes its 50 ms and i the other 70. In "mi:50" m is cut from 60 ms to 30, and
    // i gets 20.
    const double granted = std::min(consonants, syllable.seconds * kMostConsonant);
    for (Phone& phone : syllable.phones) {
        // If some phone has seconds, consonants is above zero, so the division is sound.
        phone.seconds =
            phone.seconds > 0.0 ? phone.seconds * granted / consonants : (syllable.seconds - granted) / vowels;
    }
}

Syllable ParseSyllable(const std::string& word) {
    const std::vector<std::string> fields = Split(word, ':');
    if (fields.size() < 2 || fields.size() > 3) Fail("\"{}\" is not sounds:milliseconds:tune", word);
    Syllable syllable;
    for (const char letter : fields[0]) {
        if (!kPhones.contains(letter)) Fail("the voices cannot say \"{}\"", letter);
        // A copy, because ShareTime and ParsePhrase write into the phone.
        syllable.phones.push_back(kPhones.at(letter));
    }
    syllable.seconds = ParseNumber(fields[1]) / 1000.0;
    // Without a third field the tune stays empty, and ParsePhrase fills it in.
    for (const std::string& number : Split(fields.size() > 2 ? fields[2] : "", ',')) {
        syllable.tune.push_back(ParseNumber(number));
    }
    ShareTime(syllable);
    return syllable;
}

}  // namespace

// Read backwards, so that breaths and rests get the mouth and the pitch ready for what follows.
std::vector<Syllable> ParsePhrase(const std::string& text) {
    std::vector<Syllable> syllables;
    // What a breath or rest at the very end borrows, as nothing follows it: the formants of the
    // neutral '@'.
    std::array<double, 3> nextFormants = kPhones.at('@').formants;
    double nextPitch = 0.0;
    const std::vector<std::string> words = Split(text);
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        Syllable syllable = ParseSyllable(*word);
        // In "wau:420:0,9,2 _:80 hi:120:7" the rest gets 7, so the pitch is already there when
        // "hi" begins.
        if (syllable.tune.empty()) syllable.tune.push_back(nextPitch);
        nextPitch = syllable.tune.front();
        for (auto phone = syllable.phones.rbegin(); phone != syllable.phones.rend(); ++phone) {
            // Zero in the first formant marks the borrowers. The h of "hi" takes on those of i,
            // and a rest before it takes them from h in turn.
            if (phone->formants[0] == 0.0) phone->formants = nextFormants;
            nextFormants = phone->formants;
        }
        // Inserted at the front, which brings the syllables back into written order.
        syllables.insert(syllables.begin(), std::move(syllable));
    }
    if (syllables.empty()) Fail("a phrase is empty");
    return syllables;
}

}  // namespace content
