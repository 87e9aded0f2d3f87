/*
 * Checks how tutorial marks are stored in the settings, listed, read back and reset. Besides a
 * value under its own name, each mark has its name in one comma-separated list, and a reset goes
 * by that list. A second TutorialSystem in a test stands for the next run of the game.
 */
#include "core/game/TutorialSystem.h"

#include "engine/base/Settings.h"
#include "support/EngineTest.h"

namespace {

using TutorialSystemTest = EngineTest;

TEST_F(TutorialSystemTest, MarksOutliveARestartUntilTheyAreReset) {
    TutorialSystem before;
    // A is set twice but must be listed once.
    for (const char* mark : {"A", "B", "A", "C"}) {
        before.SetMark(mark);
    }
    before.ClearMark("B");

    // Reads the settings from their file again, so only what has been written to disk counts from
    // here on.
    Settings::Open(Folders::Current().data / "settings.json");
    EXPECT_EQ(Settings::GetString("TUTORIAL_LIST_KEY"), "A,C");
    TutorialSystem after;
    MarkTime when;
    EXPECT_TRUE(after.IsMarked("A", when));
    EXPECT_EQ(when, MarkTime::Now());
    EXPECT_FALSE(after.IsMarked("B"));

    after.Reset();
    EXPECT_FALSE(after.IsMarked("A") || after.IsMarked("C") || Settings::Has("TUTORIAL_LIST_KEY"));
    // One line for A and one for C. B was cleared before and is no longer listed.
    EXPECT_EQ(log.Count("Reset tutorial mark: "), 2);
}

// Clearing the last mark leaves the list stored empty. Read back, that is no name at all: taken as one empty name, it
// would be stored again before the next mark (",B") and reset with a line of its own.
TEST_F(TutorialSystemTest, AnEmptiedListHoldsNoNameAfterARestart) {
    TutorialSystem before;
    before.SetMark("A");
    before.ClearMark("A");
    EXPECT_TRUE(Settings::Has("TUTORIAL_LIST_KEY"));

    TutorialSystem after;
    after.SetMark("B");
    EXPECT_EQ(Settings::GetString("TUTORIAL_LIST_KEY"), "B");
    after.Reset();
    EXPECT_EQ(log.Count("Reset tutorial mark: "), 1);
}

TEST_F(TutorialSystemTest, AResetWithoutAListLeavesEveryMark) {
    TutorialSystem marks;
    // Written past SetMark, so the mark exists but no list does.
    Settings::SetString("SPLASH_SCREEN_MARK", "0");
    marks.Reset();
    EXPECT_TRUE(marks.IsMarked("SPLASH_SCREEN_MARK"));
    EXPECT_EQ(log.Count("Reset tutorial mark: "), 0);
}

TEST_F(TutorialSystemTest, TimesKeepTheirStoredForm) {
    // The upper two bits hold the kind and the lower 62 the ticks, read as one signed number. Utc
    // adds 2^62 to 5, Local gives -2^63 + 5. For -5 the 62 bits hold 2^62 - 5, so Local gives
    // -2^63 + 2^62 - 5 = -2^62 - 5.
    const std::pair<MarkTime, const char*> cases[] = {
        {{}, "0"},
        {{5, MarkTime::Kind::Utc}, "4611686018427387909"},
        {{5, MarkTime::Kind::Local}, "-9223372036854775803"},
        {{-5, MarkTime::Kind::Local}, "-4611686018427387909"},
    };
    TutorialSystem marks;
    MarkTime read;
    for (const auto& [time, text] : cases) {
        marks.SetMark("mark", time);
        EXPECT_EQ(Settings::GetString("mark"), text);
        EXPECT_TRUE(marks.IsMarked("mark", read));
        EXPECT_EQ(read, time) << text;
    }
    Settings::SetString("mark", "12 o'clock");
    // Text that is no number still counts as a mark, with the default time.
    EXPECT_TRUE(marks.IsMarked("mark", read));
    EXPECT_EQ(read, MarkTime());
}

}  // namespace
