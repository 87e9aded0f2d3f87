/*
 * Checks how logged errors travel to a reporter. The fixture swaps the handler's sources for its
 * own, so scene name, time and sending are in the test's hands. An error becomes three details in
 * order, message, stack and summary, and these are sent during later steps on the main thread.
 */
#include <stdexcept>
#include <thread>

#include "core/boot/LogHandler.h"
#include "support/EngineTest.h"

namespace {

using Details = std::vector<std::string>;

struct LogHandlerTest : EngineTest {
    LogHandlerTest() {
        LogHandler::TheSources() = {
            .activeSceneName = [this] { return sceneName(); },
            .timeInApp = [this] { return timeInApp(); },
            .sendDetail =
                [this](const std::string& detail) {
                    // Noted before the throw, so failed sends are counted too.
                    sent.push_back(detail);
                    senders.push_back(std::this_thread::get_id());
                    if (reporterFails) throw std::runtime_error("the reporter is down");
                },
        };
        LogHandler::Init();
    }
    // The sources are shared, and the test's own point into this fixture, so they must be put back
    // before it goes.
    ~LogHandlerTest() override { LogHandler::TheSources() = real; }

    static constexpr const char* kSummary = "Current scene: Salon\nTime spent in app: 12.5\n\n";

    // Initialised before the constructor body runs, so this holds the sources from before the
    // swap.
    LogHandler::Sources real = LogHandler::TheSources();
    std::function<std::string()> sceneName = [] { return "Salon"; };
    std::function<float()> timeInApp = [] { return 12.5f; };
    bool reporterFails = false;
    Details sent;
    std::vector<std::thread::id> senders;
};

TEST_F(LogHandlerTest, AnErrorFromAnyThreadIsSentOnceFromTheMainThreadWithItsStackAndSummary) {
    // A second Init must not register the handler twice, or each error would be sent double.
    LogHandler::Init();
    Log::Info("The salon opens");
    Log::Warning("The radio is quiet");
    Log::Error("The scissors broke");
    std::thread([] { Log::Error("The hair worker tripped"); }).join();
    Step(2);

    // Two errors with three details each make 6; the info and the warning are not sent.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], "The scissors broke");
    EXPECT_FALSE(sent[1].empty());
    EXPECT_EQ(sent[2], kSummary);
    EXPECT_EQ(sent[3], "The hair worker tripped");
    EXPECT_EQ(sent[5], kSummary);
    for (const std::thread::id sender : senders)
        EXPECT_EQ(sender, std::this_thread::get_id());
}

TEST_F(LogHandlerTest, ASummaryThatCannotBeBuiltSaysWhyAfterWhatWasBuilt) {
    const std::pair<std::function<float()>, std::string> cases[] = {
        {[]() -> float { throw std::runtime_error("the clock stopped"); },
         "Current scene: Salon\nError while compiling additional data: the clock stopped"},
        {[]() -> float { throw 7; },
         "Current scene: Salon\nError while compiling additional data: an unknown exception"},
    };
    for (const auto& [clock, summary] : cases) {
        timeInApp = clock;
        EXPECT_EQ(LogHandler::GetAdditionalAppData(), summary);
    }
    timeInApp = [] { return 12.5f; };
    EXPECT_EQ(LogHandler::GetAdditionalAppData(), kSummary);
}

TEST_F(LogHandlerTest, AnErrorWhileTheSummaryIsBuiltIsSentWithAnEmptyOne) {
    std::string summaryWithin = "not asked";
    // Asking for a summary from within a summary gives an empty one, which stops the two from
    // calling each other without end.
    sceneName = [&] {
        summaryWithin = LogHandler::GetAdditionalAppData();
        Log::Error("The name tag fell off");
        return "Salon";
    };
    Log::Error("The scissors broke");
    Step(3);

    EXPECT_EQ(summaryWithin, "");
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], "The scissors broke");
    EXPECT_EQ(sent[2], kSummary);
    EXPECT_EQ(sent[3], "The name tag fell off");
    EXPECT_EQ(sent[5], "");
    // More steps bring nothing new, so the inner error has not set off another round.
    Step(10);
    EXPECT_EQ(sent.size(), 6u);
}

TEST_F(LogHandlerTest, AReporterThatFailsHearsOfItOnceWithoutASummary) {
    reporterFails = true;
    Log::Error("The scissors broke");
    Step(3);

    // Each of the three details fails, and each failure is sent on by itself.
    ASSERT_EQ(sent.size(), 12u);
    // The first report fills places 0 to 2, and its three failures start at 3, 6 and 9: 3 + 3 * 3
    // = 12. Failures while sending those are not reported again, or the chain would not end.
    for (size_t report = 1; report < 4; ++report) {
        EXPECT_NE(sent[report * 3].find("the reporter is down"), std::string::npos) << sent[report * 3];
        EXPECT_EQ(sent[report * 3 + 2], "");
    }
    Step(10);
    EXPECT_EQ(sent.size(), 12u);
}

}  // namespace
