/*
 * Turns one voice's JSON into a WAV for each take of each line in each mood. BuildVoice reads the
 * voice and the two shared files, merges voice and mood into a Speaker, and hands each phrase to
 * BuildTake, which synthesizes, finishes and writes it.
 */
#include "voice/VoiceStep.h"

#include <nlohmann/json.hpp>

#include "data/Json.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"
#include "sound/Filters.h"
#include "sound/Pitch.h"
#include "voice/Throat.h"

namespace content {
namespace {

constexpr const char* kMoodsFile = "voices/shared/moods.json";
constexpr const char* kPhrasesFile = "voices/shared/phrases.json";
constexpr double kRoom = 0.06;
constexpr double kLoudnessWindow = 0.1;

Json ReadShared(Job& job, const char* path) {
    try {
        return ParseJson(job.Read(path));
    } catch (const Json::exception& error) {
        Fail("{}: {}", path, error.what());
    }
}

// Pitch adds the mood's transpose to the voice's note, while range, lilt and level come from the
// mood alone and vibrato from the voice alone.
Speaker MakeSpeaker(const Json& voice, const Json& mood) {
    // A mood scales the voice: a pace of 1.2 under a mood's 0.5 gives 0.6. A key absent from
    // either throws.
    const auto both = [&](const char* key) { return voice.at(key).get<double>() * mood.at(key).get<double>(); };
    return {.key = KeyOfNote(voice.at("pitch").get<std::string>()) + mood.at("transpose").get<double>(),
            .mouth = both("mouth"),
            .range = mood.at("range"),
            .pace = both("pace"),
            .breath = both("breath"),
            .softness = both("softness"),
            .vibrato = voice.at("vibrato"),
            .lilt = mood.at("lilt"),
            .level = mood.at("level")};
}

void BuildTake(Job& job, const std::string& name, const std::string& phrase, const Speaker& speaker) {
    try {
        Dice dice(name);
        std::vector<Samples> channels{Speak(ParsePhrase(phrase), speaker, dice)};
        AddRoom(channels[0], kRoom, kVoiceRate);
        TrimTail(channels, kVoiceRate);
        // Comes last, so the level is set on what the room and the trim leave.
        SetLevel(channels, kVoiceRate, kLoudnessWindow, speaker.level);
        job.Write(name + ".wav", EncodeWav(channels, kVoiceRate));
        job.Provide(name);
    } catch (const std::exception& error) {
        Fail("\"{}\" in {}: {}", phrase, kPhrasesFile, error.what());
    }
}

}  // namespace

void BuildVoice(Job& job) {
    const Json voice = ParseJson(job.Read());
    const Json moods = ReadShared(job, kMoodsFile);
    const Json phrases = ReadShared(job, kPhrasesFile);
    for (const auto& mood : moods.items()) {
        const Speaker speaker = MakeSpeaker(voice, mood.value());
        for (const auto& line : phrases.items()) {
            // A mood's own takes replace the shared ones; a line it doesn't list falls back to
            // phrases.json.
            const Json& takes = mood.value().at("lines").value(line.key(), line.value());
            if (takes.size() != line.value().size()) {
                Fail("{}: {} needs as many takes of {} as the other moods", kMoodsFile, mood.key(), line.key());
            }
            for (size_t i = 0; i < takes.size(); ++i) {
                // Takes count from 1: voice "a", mood "calm", line "yes" starts at "a-calm/yes-1".
                BuildTake(job, fmt::format("{}-{}/{}-{}", job.Name(), mood.key(), line.key(), i + 1), takes[i],
                          speaker);
            }
        }
    }
}

}  // namespace content
