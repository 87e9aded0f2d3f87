// Whatever befalls a save, the characters of the book survive it. The saving is done by a child process.

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <set>

#include "character/SampleRecord.h"
#include "character/save/SaveSystem.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

// Long, so that the index outgrows a package and each of the two gets its turn at meeting the full disk.
const std::vector<std::string> kBook{std::string(150, 'a'), std::string(150, 'b'), std::string(150, 'c'),
                                     std::string(150, 'd'), std::string(150, 'e'), std::string(150, 'f')};

// How far the child came; also its exit status.
enum Progress { kNothingSaved, kSavedAsTemp, kKeptInBook, kFinished, kNotTraceable };

class SaveSurvivalTest : public testing::Test {
protected:
    SaveSurvivalTest() {
        Folders::Current() = Folders::Below(scratch.Path() / "start");
        SaveSystem store;
        for (const std::string& id : kBook) {
            SerializedSaveCharacter record = SampleRecord(id);
            store.Save(record, id, -1);
        }
        SerializedSaveCharacter record = SampleRecord("old look");
        store.Save(record, "temp", 0);
    }

    // What leaving the salon and then keeping the character does.
    static Progress LeaveAndKeep(SaveSystem& store) {
        SerializedSaveCharacter record = SampleRecord("new look");
        if (store.Save(record, "temp", 0).empty()) return kNothingSaved;
        if (!store.CopySavedCharacter("temp", "kept", -1)) return kSavedAsTemp;
        return store.DeleteSavedCharacter("temp") ? kFinished : kKeptInBook;
    }

    pid_t StartChild(const std::function<void()>& prepare) {
        Folders::Current() = Folders::Below(scratch.Path() / "run");
        fs::remove_all(scratch.Path() / "run");
        fs::copy(scratch.Path() / "start", scratch.Path() / "run", fs::copy_options::recursive);
        if (const pid_t child = fork()) return child;

        SaveSystem store;
        prepare();
        _exit(LeaveAndKeep(store));
    }

    // Returns the look that was in the chair, from wherever it is now.
    static std::string ExpectBookIntact() {
        const LogRecorder log;
        SaveSystem store;
        std::vector<std::string> ids = store.GetSaveIDs();
        std::erase(ids, "temp");
        std::erase(ids, "kept");
        EXPECT_EQ(ids, kBook);
        for (const std::string& id : kBook) {
            EXPECT_EQ(ClothOf(store.Load(id)), id);
        }
        EXPECT_TRUE(log.warnings.empty()) << "the index had to be rebuilt";
        return ClothOf(store.Load(store.Exists("kept") ? "kept" : "temp"));
    }

    ScratchFolder scratch;
};

TEST_F(SaveSurvivalTest, KilledAtEverySystemCall) {
    std::set<std::string> looks;
    int status = 0;
    for (int calls = 0; calls == 0 || !WIFEXITED(status); ++calls) {
        SCOPED_TRACE(calls);
        const pid_t child = StartChild([] {
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kNotTraceable);
            raise(SIGSTOP);
        });
        ASSERT_GT(child, 0);
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) GTEST_SKIP() << "This machine does not let a process be traced";

        // The child stops on its way into each call, and again on its way out.
        for (int stop = 0; stop < 2 * calls && WIFSTOPPED(status); ++stop) {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            waitpid(child, &status, 0);
        }
        if (WIFSTOPPED(status)) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        looks.insert(ExpectBookIntact());
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_EQ(WEXITSTATUS(status), kFinished);
    EXPECT_EQ(looks, (std::set<std::string>{"old look", "new look"}));
}

TEST_F(SaveSurvivalTest, WritesCutOffAtEverySize) {
    std::set<int> outcomes;
    for (rlim_t room = 0; !outcomes.contains(kFinished); room += 16) {
        SCOPED_TRACE(room);
        const pid_t child = StartChild([room] {
            const rlimit limit{room, room};
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        ASSERT_GT(child, 0);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        const int progress = *outcomes.insert(WEXITSTATUS(status)).first;

        const std::string look = ExpectBookIntact();
        EXPECT_TRUE(look == "new look" || (look == "old look" && progress == kNothingSaved)) << look;
        EXPECT_EQ(SaveSystem().Exists("kept"), progress >= kKeptInBook);
        const auto files = std::distance(fs::directory_iterator(SaveSystem().GetSaveRoot()), {});
        EXPECT_EQ(size_t(files), SaveSystem().GetSaveIDs().size() + 1) << "something was left behind";
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_EQ(outcomes, (std::set<int>{kNothingSaved, kSavedAsTemp, kFinished}));
}

}  // namespace
