/*
 * Parses the text of a score line by line. ScoreReader tells lines apart by their first word,
 * gathers sections under their names, and copies them into the score when a "loop" or "once" line
 * gives the order. So instruments have to be declared before their bars, and sections before the
 * order that names them. Failures come out with the line's number in front.
 */
#include "music/Score.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "pipeline/Error.h"
#include "sound/Pitch.h"

namespace content {
namespace {

using Words = std::vector<std::string>;

// Needs at least one word, since the message quotes the last one.
const std::string& Word(const Words& words, size_t index) {
    if (index >= words.size()) Fail("something is missing after \"{}\"", words.back());
    return words[index];
}

void SetOption(Instrument& instrument, const std::string& option, const std::string& value) {
    static const std::map<std::string, double Instrument::*> kNumbers = {
        {"level", &Instrument::level}, {"pan", &Instrument::pan},     {"reverb", &Instrument::reverb},
        {"hold", &Instrument::hold},   {"strum", &Instrument::strum},
    };
    if (kNumbers.contains(option)) {
        instrument.*kNumbers.at(option) = ParseNumber(value);
    } else if (option == "program" || option == "kit") {
        instrument.program = static_cast<int>(ParseNumber(value));
        // "program" and "kit" set the same number, so the later of the two decides whether the
        // instrument is a drum kit.
        instrument.isDrums = option == "kit";
    } else if (option == "shift") {
        instrument.shift = static_cast<int>(ParseNumber(value));
    } else if (option == "low") {
        instrument.low = KeyOfNote(value);
    } else {
        Fail("an instrument has no \"{}\"", option);
    }
}

class ScoreReader {
public:
    void ReadLine(const Words& words) {
        static const std::map<std::string, double Score::*> kNumbers = {
            {"tempo", &Score::tempo}, {"beats", &Score::beats}, {"swing", &Score::swing}, {"level", &Score::level}};
        const std::string& head = words[0];
        // Keywords are tried before names, so an instrument called "tempo" or "loop" could be
        // declared but not given bars.
        if (kNumbers.contains(head)) {
            score.*kNumbers.at(head) = ParseNumber(Word(words, 1));
        } else if (head == "instrument") {
            ReadInstrument(words);
        } else if (head == "section") {
            StartSection(words);
        } else if (head == "loop" || head == "once") {
            ReadOrder(words);
        } else {
            ReadBars(words);
        }
    }

    Score score;

private:
    void ReadInstrument(const Words& words) {
        Instrument& instrument = score.instruments.emplace_back();
        instrument.name = Word(words, 1);
        // Options come in pairs after the name; a last one without a value fails in Word.
        for (size_t i = 2; i < words.size(); i += 2) {
            SetOption(instrument, words[i], Word(words, i + 1));
        }
    }

    void StartSection(const Words& words) {
        if (words.size() > 2 && words[2] != "from") Fail("a section's name can only be followed by \"from\"");
        // Copied before the new section is stored, so a section can also start from an earlier one
        // of its own name.
        Section start = words.size() > 2 ? SectionNamed(Word(words, 3)) : Section{};
        // A std::map does not move its entries, so the pointer holds while further sections are
        // added.
        _section = &(_sections[Word(words, 1)] = std::move(start));
        _written.clear();
    }

    void ReadOrder(const Words& words) {
        score.loops = words[0] == "loop";
        for (size_t i = 1; i < words.size(); ++i) {
            // A copy: bars written after this line do not reach the order already given.
            score.sections.push_back(SectionNamed(words[i]));
            const Section& section = score.sections.back();
            if (!section.contains("chords")) Fail("section {} has no chords", words[i]);
            for (const auto& [name, bars] : section) {
                // Shorter lines repeat, so they have to divide the chords evenly: under 8 bars of
                // chords, 1, 2, 4 or 8 bars fit and 3 do not. There is no division by zero, as
                // ReadBars leaves no line without a bar.
                if (section.at("chords").size() % bars.size() == 0) continue;
                Fail("the {} bars of {} do not fit section {}", bars.size(), name, words[i]);
            }
        }
    }

    void ReadBars(const Words& words) {
        const std::string& name = words[0];
        const bool known = name == "chords" || std::ranges::count(score.instruments, name, &Instrument::name) > 0;
        if (!known || !_section) Fail("\"{}\" is not an instrument inside a section", name);
        if (Word(words, 1) == "as") {
            // Copies the other line as it stands now; what is added to that one later does not
            // follow.
            if (!_section->contains(Word(words, 2))) Fail("{} has no line here", words[2]);
            (*_section)[name] = _section->at(words[2]);
            return;
        }
        std::vector<Bar>& bars = (*_section)[name];
        // The first line for a name since the section began drops the inherited bars, and further
        // ones append.
        if (_written.insert(name).second) bars.clear();
        bars.emplace_back();
        for (size_t i = 1; i < words.size(); ++i) {
            if (words[i] == "|") {
                bars.emplace_back();
            } else {
                bars.back().push_back(words[i]);
            }
        }
        // Catches a "|" at either end of the line and two in a row, which leave a bar without
        // words.
        if (std::ranges::any_of(bars, &Bar::empty)) Fail("a bar is empty");
    }

    [[nodiscard]] const Section& SectionNamed(const std::string& name) const {
        if (!_sections.contains(name)) Fail("there is no section {}", name);
        return _sections.at(name);
    }

    std::map<std::string, Section> _sections;
    Section* _section = nullptr;
    std::set<std::string> _written;  // a line replaces an inherited one, but continues one of its own section
};

}  // namespace

double Score::Seconds() const {
    size_t bars = 0;
    for (const Section& section : sections) {
        bars += section.at("chords").size();
    }
    // The chords set the number of bars: 8 bars of 4 beats at tempo 120 last 16 seconds.
    return static_cast<double>(bars) * beats * 60.0 / tempo;
}

Score ParseScore(const std::string& text) {
    ScoreReader reader;
    std::istringstream stream(text);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        try {
            // Without "//" the search gives npos, and the whole line is kept. Blank lines are
            // skipped but still counted.
            const Words words = Split(line.substr(0, line.find("//")));
            if (!words.empty()) reader.ReadLine(words);
        } catch (const std::exception& error) {
            Fail("line {}: {}", number, error.what());
        }
    }
    if (reader.score.sections.empty()) Fail("no \"loop\" or \"once\" line says what to play");
    // Checked after the last line, as the values may stand anywhere in the text. Seconds divides
    // by the tempo.
    if (reader.score.tempo <= 0.0 || reader.score.beats <= 0.0) Fail("tempo and beats have to be above 0");
    return reader.score;
}

}  // namespace content
