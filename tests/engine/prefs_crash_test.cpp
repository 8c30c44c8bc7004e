// A writer process is killed with SIGKILL at arbitrary moments while it saves
// in a loop; every reopening must find one whole committed generation.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_util.h"

namespace kv {
namespace {

constexpr int kKeys = 300;

std::string Padded(int gen) {
    return "generation " + std::to_string(gen) + std::string(64, '.');
}

// One generation: every key says `gen`; of "odd"/"even" only the matching one exists.
void WriteGeneration(PrefStore& s, int gen) {
    for (int k = 0; k < kKeys; ++k) {
        s.SetInt("i" + std::to_string(k), gen);
        s.SetString("s" + std::to_string(k), Padded(gen));
    }
    s.SetFloat("f", static_cast<float>(gen));
    s.DeleteKey(gen % 2 ? "even" : "odd");
    s.SetInt(gen % 2 ? "odd" : "even", gen);
    s.SetInt("gen", gen);
}

// The child: saves generation after generation until it is killed, reporting
// each successful Save() through the pipe. Never returns.
[[noreturn]] void WriterLoop(const std::filesystem::path& dir, int reportFd) {
    SetLogToStderr(false);
    auto store = OpenSqlitePrefStore(dir);
    if (dynamic_cast<MemoryPrefStore*>(store.get())) _exit(3);
    for (int gen = store->GetInt("gen") + 1;; ++gen) {
        WriteGeneration(*store, gen);
        if (!store->Save()) _exit(2);
        if (write(reportFd, &gen, sizeof gen) != sizeof gen) _exit(4);
    }
}

// Checks the store holds exactly one whole generation and returns it (-1 on failure).
int CheckConsistent(PrefStore& s) {
    const int gen = s.GetInt("gen", -1);
    EXPECT_GE(gen, 1);
    int bad = 0;
    for (int k = 0; k < kKeys; ++k) {
        bad += s.GetInt("i" + std::to_string(k), -1) != gen;
        bad += s.GetString("s" + std::to_string(k)) != Padded(gen);
    }
    EXPECT_EQ(bad, 0) << "keys from different generations (gen " << gen << ")";
    EXPECT_EQ(s.GetFloat("f", -1.0f), static_cast<float>(gen));
    EXPECT_EQ(s.HasKey("odd"), gen % 2 == 1);
    EXPECT_EQ(s.HasKey("even"), gen % 2 == 0);
    EXPECT_EQ(s.Snapshot().size(), static_cast<size_t>(2 * kKeys + 3));
    return bad == 0 ? gen : -1;
}

TEST(PrefsCrashTest, KilledWriterLeavesTheLastCommittedGeneration) {
    test::ScratchDir dir;
    std::mt19937 rng(20261223);
    int previous = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriterLoop(dir.path(), fds[1]);
        }
        close(fds[1]);

        // Let a few saves through, then kill at a seeded moment, most likely
        // in the middle of building or committing a transaction.
        const int flushesBeforeKill = std::uniform_int_distribution<int>(1, 4)(rng);
        int reported = previous;
        bool childDied = false;
        for (int n = 0; n < flushesBeforeKill; ++n) {
            if (read(fds[0], &reported, sizeof reported) != sizeof reported) {
                childDied = true;
                break;
            }
        }
        const long delayUs = std::uniform_int_distribution<long>(0, 15000)(rng);
        timespec delay{0, delayUs * 1000};
        nanosleep(&delay, nullptr);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(childDied) << "writer exited early, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        for (int gen; read(fds[0], &gen, sizeof gen) == sizeof gen;) reported = gen;
        close(fds[0]);

        test::LogRecorder log;
        auto store = OpenSqlitePrefStore(dir.path());
        ASSERT_EQ(dynamic_cast<MemoryPrefStore*>(store.get()), nullptr) << log.All();
        EXPECT_EQ(log.size(), 0u) << log.All();
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.db.corrupt-1"));
        const int gen = CheckConsistent(*store);
        // A reported save is durable; the save in flight may or may not have landed.
        EXPECT_GE(gen, reported);
        EXPECT_LE(gen, reported + 1);
        if (::testing::Test::HasFailure()) return;
        previous = gen;
    }
    test::RawDb raw(dir.file());
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace kv
