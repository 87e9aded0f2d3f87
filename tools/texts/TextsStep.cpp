/*
 * Checks every language file against English and sorts its texts by key into two outputs. Keys
 * with the swipe gate's prefix go to localization.json, and the others to the game's binary file.
 * English is read first, because it decides which keys must and may exist. Nothing is written
 * until all files have passed.
 */
#include "texts/TextsStep.h"

#include <nlohmann/json.hpp>

#include "data/Json.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"
#include "services/locale/LocaleFileIO.h"

namespace content {
namespace {

namespace LocaleFileIO = Vosk::LocaleFileIO;

constexpr std::string_view kSwipeGatePrefix = "parental-lock-";
// A language may leave these out, and takes English's.
constexpr std::string_view kEnglishUnlessGiven = "parental-lock-font";

Json ReadLanguage(Job& job, const std::string& file) {
    try {
        return ParseJson(job.Read(file));
    } catch (const Json::exception& error) {
        Fail("{}: {}", file, error.what());
    }
}

}  // namespace

void BuildTexts(Job& job) {
    const Json english = ReadLanguage(job, job.Source());
    Json swipeDefault = Json::object();
    for (const auto& entry : english.items()) {
        // These English texts serve twice: as the "default" entry, and as the starting point of
        // each language.
        if (entry.key().starts_with(kSwipeGatePrefix)) swipeDefault[entry.key()] = entry.value();
    }

    LocaleFileIO::Localization game;
    Json swipeGate = {{"default", swipeDefault}};
    for (const std::string& file : job.List("texts")) {
        if (!file.ends_with(".json")) continue;
        // The file name is the language's name, so "de.json" fills "de".
        const std::string language = std::filesystem::path(file).stem();
        const Json texts = ReadLanguage(job, file);
        if (!texts.is_object()) Fail("{}: the top is no object of texts", file);
        for (const auto& entry : english.items()) {
            // What may be missing has to start with kSwipeGatePrefix too, because only the gate's
            // texts have English to fall back on. It is a prefix test, so it covers longer keys
            // that begin the same way.
            if (!texts.contains(entry.key()) && !entry.key().starts_with(kEnglishUnlessGiven)) {
                Fail("{} lacks \"{}\", which English has", file, entry.key());
            }
        }
        // Has to come before the loop, which then overwrites whatever the language gives itself.
        swipeGate[language] = swipeDefault;
        for (const auto& entry : texts.items()) {
            const std::string& key = entry.key();
            // Catches misspelled keys, and those left behind after English dropped them.
            if (!english.contains(key)) Fail("{} has \"{}\", which English lacks", file, key);
            if (!entry.value().is_string()) Fail("{}: \"{}\" is no text", file, key);
            if (key.starts_with(kSwipeGatePrefix)) {
                swipeGate[language][key] = entry.value();
            } else {
                game[language][key] = entry.value().get<std::string>();
            }
        }
    }
    const std::string gameFile = fmt::format("{}{}", LocaleFileIO::LOCALIZATION_BINARY_NAME, LocaleFileIO::kExtension);
    LocaleFileIO::WriteBinaryLocalization(game, job.Output(gameFile));
    job.Write("localization.json", swipeGate.dump(2));
}

}  // namespace content
