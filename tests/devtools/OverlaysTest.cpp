/*
 * Steps a scene that holds only the developer tools, and checks what the overlays show: frame rate
 * and memory, log rows, tweaked values and the rate graph. A test changes the time, the heap, the
 * log or the input, then steps so that the overlay can refresh before its texts, colours or area
 * are read. The overlays are reached through static instances or the manager.
 */
#include <thread>

#include "devtools/ToolsTest.h"
#include "devtools/overlays/FPSCounter.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ParameterTweaker.h"
#include "devtools/overlays/VertGraphUpdater.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace {

using Overlays = ToolsTest;

TEST_F(Overlays, TheCounterShowsAndColoursTheFrameRate) {
    Manager().ToggleFPSCounter();
    const FPSCounter& counter = *FPSCounter::Instance();
    ASSERT_TRUE(counter.IsLive());
    EXPECT_EQ(counter.Lines()[0].text, " FPS  ms") << "no frame has been counted yet";

    // The second figure is 1000 divided by the rate: 1000 / 30 = 33.3, 1000 / 25 = 40.0 and 1000 /
    // 8 = 125.0.
    const std::tuple<float, const char*, Color> cases[] = {{30.0f, "30.0 FPS 33.3 ms", Color(0, 1, 0)},
                                                           {25.0f, "25.0 FPS 40.0 ms", Color(1, 0, 0)},
                                                           {8.0f, "8.0 FPS 125.0 ms", FPSCounter::kCrawling}};
    for (const auto& [rate, text, color] : cases) {
        // Two seconds of frames at each rate, 60 of them at 30 a second, so that the interval last
        // shown lies wholly within the new rate.
        for (int frame = 0; frame < 2 * rate; ++frame) {
            Time::Advance(1.0f / rate);
            World::Step();
        }
        EXPECT_EQ(counter.Lines()[0].text, text);
        EXPECT_EQ(counter.Lines()[0].color, color) << text;
    }
    EXPECT_TRUE(counter.Lines()[1].text.starts_with("50.0 Fixed Q: "));
    EXPECT_NE(counter.Lines()[5].text, "Tot Aloc: 0MB");
}

// The two heap lines turn red once more than three quarters of the heap is in use.
TEST_F(Overlays, TheHeapLinesTurnRedWhenTheHeapIsNearlyFull) {
    // Under the sanitizers the heap is theirs, and the system's allocator reports none.
    if (Process::MeasureMemory().heapSize == 0) GTEST_SKIP() << "The system's allocator keeps no heap here";
    Manager().ToggleFPSCounter();
    FPSCounter& counter = *FPSCounter::Instance();
    counter.frequency = 0.0f;
    Play(1.0f);
    // Measures the heap itself as well, so that a wrong colour can be told from a heap that did
    // not reach the state meant.
    const auto colours = [&](bool tight) {
        Step();
        const Process::Memory memory = Process::MeasureMemory();
        EXPECT_EQ(float(memory.heapUsed) / float(memory.heapSize) > 0.75f, tight) << "the heap is not as meant";
        return std::pair{counter.Lines()[2].color, counter.Lines()[3].color};
    };
    {
        // A block this large is mapped on its own, and all of it counts as used.
        const std::unique_ptr<char[]> block(new char[size_t(1) << 30]);
        EXPECT_EQ(colours(true), std::pair(FPSCounter::kBad, FPSCounter::kBad));
    }
    // Small blocks freed below one that is kept leave the heap large and mostly free.
    std::vector<std::unique_ptr<char[]>> small(1 << 18);
    for (auto& block : small) {
        block.reset(new char[512]);
    }
    for (size_t i = 0; i + 1 < small.size(); ++i) {
        small[i].reset();
    }
    EXPECT_EQ(colours(false), std::pair(FPSCounter::kGood, FPSCounter::kGood));
}

// The share is of whole megabytes, and a heap of less than one is taken as empty.
TEST_F(Overlays, TheHeapIsTightOnlyOnceThreeQuartersOfItsMegabytesAreUsed) {
    // A megabyte is a million bytes here. 3.9 of 5.1 million counts as 3 / 5 = 0.6, though the
    // exact share is above 0.76; 4 / 5 = 0.8 turns red. In the third case both figures round down
    // to 0, so its exact share of 0.77 does not matter. 750 / 1000 is exactly 0.75, which is not
    // yet more than three quarters.
    for (const auto& [used, heap, color] : {std::tuple(3'900'000u, 5'100'000u, FPSCounter::kGood),
                                            {4'000'000u, 5'000'000u, FPSCounter::kBad},
                                            {760'000u, 990'000u, FPSCounter::kGood},
                                            {750'000'000u, 1'000'000'000u, FPSCounter::kGood}}) {
        EXPECT_EQ(FPSCounter::HeapColor(used, heap), color) << used << " of " << heap;
    }
}

TEST_F(Overlays, AnIntervalWithoutStepsKeepsTheLastFigure) {
    Manager().ToggleFPSCounter();
    FPSCounter& counter = *FPSCounter::Instance();
    counter.frequency = 0.0f;  // one frame in six has no fixed step
    Play(1.0f);
    // Sixty frames share fifty fixed steps, so ten of the sixty have none; twelve frames in a row
    // take in two of them.
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        EXPECT_TRUE(counter.Lines()[1].text.starts_with("50.0 ")) << counter.Lines()[1].text;
    }
}

TEST_F(Overlays, TheFixedRateFollowsTheStepOfTheScene) {
    Manager().ToggleFPSCounter();
    FPSCounter& counter = *FPSCounter::Instance();
    counter.frequency = 0.0f;
    Time::SetFixedStep(0.5f);
    Play(1.0f);
    Step();
    EXPECT_TRUE(counter.Lines()[1].text.starts_with("2.0 Fixed")) << counter.Lines()[1].text;
}

TEST_F(Overlays, TheGraphHoldsAverageRates) {
    Node& node = Node::Create("Graph");
    const auto& renderer = node.Add<MeshRenderer>();
    node.Add<VertGraphUpdater>().graphPoints = 3;
    Step(25);
    const auto& points = std::get<std::vector<float>>(*renderer.material->Find("_GraphArray"));
    ASSERT_EQ(points.size(), 3u);
    for (const float point : points) {
        EXPECT_NEAR(point, 60.0f, 0.01f);
    }
}

TEST_F(Overlays, OnlyAnErrorOpensTheLogEvenFromAnotherThread) {
    LogViewer& viewer = *Manager().Logger->Get<LogViewer>();
    viewer.HandleLog("careful", "inner\nouter\r\n", LogLevel::Warning);
    Step();
    EXPECT_FALSE(LogViewer::isEnabled);
    // Each line of the stack gets a bullet, and the trailing line break adds none; an empty stack
    // still leaves one bullet.
    EXPECT_EQ(viewer.StackTraceText->text, "• inner\n• outer");
    viewer.HandleLog("no stack", "", LogLevel::Info);
    Step();
    EXPECT_EQ(viewer.StackTraceText->text, "• ");

    std::thread([] { Log::Error("broken"); }).join();
    Step();
    EXPECT_TRUE(LogViewer::isEnabled);
    const std::vector<LogEntry*> rows = viewer.Content->GetNode().AllInChildren<LogEntry>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->text->text, "broken");
    EXPECT_EQ(rows[2]->background->color, rows[2]->errorColor);
    EXPECT_EQ(rows[2]->selectionOutline->color.a, 0.5f);
    EXPECT_EQ(rows[1]->selectionOutline->color.a, 0.0f);

    Manager().ToggleLogger();
    // Logged while the viewer is off, this is dropped and not kept for later: the step after
    // switching on again still finds three rows.
    Log::Error("unheard");
    Manager().ToggleLogger();
    Step();
    EXPECT_EQ(viewer.Content->GetNode().Children().size(), 3u);
}

TEST_F(Overlays, ATweakedValueLastsWhileItIsAskedFor) {
    ParameterTweaker& tweaker = *ParameterTweaker::Instance();
    EXPECT_EQ(tweaker.PaintParameter("Gravity", 3.0f, 0.0f, 9.0f), 3.0f);
    // Each request renews the value: 15 frames pass in all, but no more than 5 between two
    // requests, and 3.0 outlasts the new default of 8.0. After 7 frames without a request it is
    // forgotten.
    for (int i = 0; i < 3; ++i) {
        Step(5);
        EXPECT_EQ(tweaker.PaintParameter("Gravity", 8.0f, 0.0f, 9.0f), 3.0f);
    }
    Step(7);
    EXPECT_EQ(tweaker.PaintParameter("Gravity", 8.0f, 0.0f, 9.0f), 8.0f);
    EXPECT_TRUE(tweaker.PaintParameter("Gravity", true)) << "another kind takes the name over";
}

// Folded, the tweaker's plate shrinks to its one button, and leaves the screen to the game.
TEST_F(Overlays, AFoldedTweakerCoversOnlyItsButton) {
    ParameterTweaker& tweaker = *ParameterTweaker::Instance();
    tweaker.Show();
    Step();
    // One pixel serves both taps, so the button must still be under it when the plate has folded.
    const Vec2 corner(20.0f, float(Screen::Height()) - 20.0f);
    TapAt(corner);
    EXPECT_LT(tweaker.Area().height, 100.0f);
    TapAt(corner);
    EXPECT_EQ(tweaker.Area().height, float(Screen::Height()));
}

TEST_F(Overlays, TheKeyFlipsTheTweakerUnlessItIsBeingHidden) {
    ParameterTweaker& tweaker = *ParameterTweaker::Instance();
    for (const bool shown : {true, false, true}) {
        PressKey(Key::D);
        EXPECT_EQ(tweaker.showing(), shown);
        Step();
    }
    // The first pass hides a shown tweaker, the second one that is already hidden; in both the key
    // comes before the next step after Hide, and loses.
    for (int i = 0; i < 2; ++i) {
        tweaker.Hide();
        PressKey(Key::D);
        EXPECT_FALSE(tweaker.showing());
        Step();
    }

    EXPECT_EQ(tweaker.Area(), (Rect{0, 0, 540, 960}));
    Screen::SetLandscape(true);
    // Upright, the plate fills the screen of 540 by 960; on its side it takes the right half, 960
    // / 2 = 480 wide from x = 480.
    EXPECT_EQ(tweaker.Area(), (Rect{480, 0, 480, 540}));

    tweaker.Show();
    Step();
    EXPECT_EQ(tweaker.width, 480.0f);
}

}  // namespace
