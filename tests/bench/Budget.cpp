#include "bench/Budget.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/base/Codec.h"

namespace {

constexpr std::string_view kBudgetMark = " budget";
constexpr std::string_view kFilterOption = "--benchmark_filter=";

// One line for each figure.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) fmt::print("{:<28} FAILED: {}\n", name, run.error_message);
            failed |= run.error_occurred;
            for (const auto& [figure, value] : run.counters) {
                const auto budget = run.counters.find(figure + std::string(kBudgetMark));
                if (budget == run.counters.end()) continue;
                fmt::print("{:<28} {:<24} {:>9.2f}   budget {:>6}{}\n", name, figure, value.value, budget->second.value,
                           value.value > budget->second.value ? "   OVER" : "");
            }
        }
    }

    bool failed = false;
};

std::vector<std::string> ListBenchmarks(const std::string& filter) {
    std::ostringstream list;
    BudgetReporter reporter;
    reporter.SetOutputStream(&list);
    benchmark::RunSpecifiedBenchmarks(&reporter, filter);
    std::istringstream names(list.str());
    return {std::istream_iterator<std::string>(names), {}};
}

bool RunInOwnProcess(char* program, const std::string& name) {
    std::string filter = fmt::format("{}^{}$", kFilterOption, name);
    char* arguments[] = {program, filter.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

void Report(benchmark::State& state, const std::string& figure, double value, double budget) {
    state.counters[figure] = value;
    state.counters[figure + std::string(kBudgetMark)] = budget;
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

BenchedGame::BenchedGame(benchmark::State& state, bool draw)
    : _state(state),
      _folder(std::filesystem::temp_directory_path() / ("snipvale-" + Codec::NewGuid())),
      _driver(std::make_unique<Driver>(DriverOptions{.dataDir = _folder, .draw = draw})) {}

BenchedGame::~BenchedGame() {
    if (!_driver->Errors().empty()) _state.SkipWithError(_driver->Errors().front().c_str());
    _driver.reset();
    std::filesystem::remove_all(_folder);
}

Json BenchedGame::Measure(const std::string& script) {
    _driver->Stats();
    for (auto _ : _state) {
        _driver->Run(script);
    }
    return _driver->Stats();
}

// With a pattern, or nothing, it runs each benchmark that matches in a process of its own.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]).starts_with(kFilterOption)) {
        benchmark::Initialize(&argc, argv);
        BudgetReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return reporter.failed ? 1 : 0;
    }
    std::string listOnly = "--benchmark_list_tests";
    char* arguments[] = {argv[0], listOnly.data()};
    int count = 2;
    benchmark::Initialize(&count, arguments);

    bool allRan = true;
    for (const std::string& name : ListBenchmarks(argc > 1 ? argv[1] : ".")) {
        allRan &= RunInOwnProcess(argv[0], name);
    }
    return allRan ? 0 : 1;
}
