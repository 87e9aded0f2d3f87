#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/base/Log.h"

// A new, empty folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Collects what is logged while it exists.
class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    ~LogRecorder();

    // How many lines of any level hold this text.
    [[nodiscard]] int Count(std::string_view text) const;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    void Record(LogLevel level, std::string_view message);
};

// The engine with an empty scene, the built content, real GL, a simulated clock and a scratch data folder.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    // Frames of 1/60 s, without drawing the screen.
    void Step(int frames = 1);
    void Play(float seconds);

    ScratchFolder scratch;
    LogRecorder log;
    std::unique_ptr<App> app;
};
