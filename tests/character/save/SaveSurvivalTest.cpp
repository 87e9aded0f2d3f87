// Whatever befalls a save, the characters of the book survive it. The saving is done by a child process.

#include <sched.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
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
enum Progress { kNothingSaved, kSavedAsTemp, kKeptInBook, kFinished, kNotTraceable, kNoDiskOfItsOwn };

// A page of memory, the unit in which a memory disk fills.
constexpr size_t kPage = 4096;

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return bool(file.flush());
}

// Lets this process mount file systems that only it sees. A user who may not gets a namespace of its own first.
bool MayMountPrivately() {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!WriteFile("/proc/self/setgroups", "deny") ||
            !WriteFile("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
            !WriteFile("/proc/self/gid_map", fmt::format("0 {} 1", group))) {
            return false;
        }
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Puts a small memory disk over the data folder, holding a copy of `book` and a file that leaves only `room` bytes
// free.
bool MoveToFullDisk(const fs::path& folder, const fs::path& book, size_t room) {
    if (!MayMountPrivately() || mount("snipvale-test", folder.c_str(), "tmpfs", 0, "size=1m") != 0) return false;
    fs::copy(book, folder, fs::copy_options::recursive);
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0 || disk.f_bavail * disk.f_frsize < room) return false;
    return WriteFile(folder / "filler", std::string(disk.f_bavail * disk.f_frsize - room, '\0'));
}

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

    // `prepare` may end the child with a status of its own; `finish` runs after the save.
    pid_t StartChild(
        const std::function<void()>& prepare, const std::function<void()>& finish = [] {}) {
        Folders::Current() = Folders::Below(scratch.Path() / "run");
        fs::remove_all(scratch.Path() / "run");
        fs::copy(scratch.Path() / "start", scratch.Path() / "run", fs::copy_options::recursive);
        if (const pid_t child = fork()) return child;

        SaveSystem store;
        prepare();
        const Progress progress = LeaveAndKeep(store);
        finish();
        _exit(progress);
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

    // Of a run that ended without being killed, in the data folder it left.
    static void ExpectOutcome(Progress progress) {
        const std::string look = ExpectBookIntact();
        EXPECT_TRUE(look == "new look" || (look == "old look" && progress == kNothingSaved)) << look;
        EXPECT_EQ(SaveSystem().Exists("kept"), progress >= kKeptInBook);
        const auto files = std::distance(fs::directory_iterator(SaveSystem().GetSaveRoot()), {});
        EXPECT_EQ(size_t(files), SaveSystem().GetSaveIDs().size() + 1) << "something was left behind";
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

        ExpectOutcome(Progress(progress));
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_EQ(outcomes, (std::set<int>{kNothingSaved, kSavedAsTemp, kFinished}));
}

// Unlike a cut-off write, a full disk also refuses new folders, and gains room as packages go.
TEST_F(SaveSurvivalTest, ADiskThatIsFullAtEveryPage) {
    const fs::path run = scratch.Path() / "run";
    const fs::path after = scratch.Path() / "after";
    std::set<int> outcomes;
    for (size_t room = 0; !outcomes.contains(kFinished); room += kPage) {
        SCOPED_TRACE(room);
        ASSERT_LT(room, 256 * kPage) << "a memory disk of 1 MB is not enough";
        fs::remove_all(after);
        const pid_t child = StartChild(
            [&] {
                if (!MoveToFullDisk(run, scratch.Path() / "start", room)) _exit(kNoDiskOfItsOwn);
            },
            [&] {
                fs::copy(run, after, fs::copy_options::recursive);
                fs::remove(after / "filler");
            });
        ASSERT_GT(child, 0);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kNoDiskOfItsOwn) GTEST_SKIP() << "This machine does not let a test mount a disk";
        const int progress = *outcomes.insert(WEXITSTATUS(status)).first;

        Folders::Current() = Folders::Below(after);
        ExpectOutcome(Progress(progress));
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_TRUE(outcomes.contains(kNothingSaved));
}

}  // namespace
