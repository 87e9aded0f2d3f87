#pragma once

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "drive/driver/Driver.h"

// Adds a figure to the report, beside the most that it may be.
void Report(benchmark::State& state, const std::string& figure, double value, double budget);

// The real time that `work` takes, in milliseconds.
double MillisecondsOf(const std::function<void()>& work);

// The game at 540 x 960 with a data folder of its own. Each benchmark runs in its own process and may make one.
class BenchedGame {
public:
    BenchedGame(benchmark::State& state, bool draw);
    BenchedGame(const BenchedGame&) = delete;
    // Fails the benchmark if the game has logged an error.
    ~BenchedGame();

    Driver* operator->() const { return _driver.get(); }

    // Plays the script as the benchmark's iterations, and gives the driver's figures for just those frames.
    Json Measure(const std::string& script);

private:
    benchmark::State& _state;
    std::filesystem::path _folder;
    std::unique_ptr<Driver> _driver;
};

// A benchmark that starts the game runs its body once.
#define GAME_BENCHMARK(name) BENCHMARK(name)->Iterations(1)->UseRealTime()
