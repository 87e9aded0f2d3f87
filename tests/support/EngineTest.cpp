/*
 * Brings the engine up for one test and runs its frames on demand. The constructor points the
 * app's folders into the scratch folder, save for the content. Folder and log recorder are
 * declared before the app, so they exist before it starts and outlive it.
 */
#include "support/EngineTest.h"

#include "engine/base/Codec.h"

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / ("snipvale-" + Codec::NewGuid())) {
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

LogRecorder::LogRecorder() {
    Log::AddHook({this, &LogRecorder::Record});
}

LogRecorder::~LogRecorder() {
    Log::RemoveHook({this, &LogRecorder::Record});
}

int LogRecorder::Count(std::string_view text) const {
    int count = 0;
    for (const auto* lines : {&infos, &warnings, &errors}) {
        count +=
            int(std::ranges::count_if(*lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }
    return count;
}

void LogRecorder::Record(LogLevel level, std::string_view message) {
    (level == LogLevel::Info ? infos : level == LogLevel::Warning ? warnings : errors).emplace_back(message);
}

EngineTest::EngineTest() {
    using namespace std::chrono;
    AppOptions options;
    options.folders = Folders::Below(scratch.Path());
    options.folders.content = App::FindContent("snipvale");
    options.locale = "en_US";
    options.seed = 1;
    options.simulateFrom = sys_days(2026y / June / 15) + 10h;
    app = std::make_unique<App>(options);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app->Step(false);
    }
}

void EngineTest::Play(float seconds) {
    // 60 frames make a second, so 0.25 s runs 15 of them.
    Step(RoundToInt(seconds * 60.0f));
}
