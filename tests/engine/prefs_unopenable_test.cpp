// A save that cannot be opened is never mistaken for a damaged one: it stays
// where it is, untouched, and the game plays on in memory with what could be
// read of it, the newest committed state included.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_util.h"

namespace kv {
namespace {

using test::LogRecorder;
using test::ScratchDir;

// Runs `body` in a child process as an unprivileged user (root ignores
// permission bits) and returns its exit code; 99 when the setup failed.
int AsNobody(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return 99;
    if (child == 0) {
        SetLogToStderr(false);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

void SaveCoin(const std::filesystem::path& dir, int coin) {
    auto s = OpenSqlitePrefStore(dir);
    s->SetInt("Coin", coin);
    ASSERT_TRUE(s->Save());
}

bool IsFallback(PrefStore& s) {
    auto* mem = dynamic_cast<MemoryPrefStore*>(&s);
    return mem && mem->IsFallback();
}

TEST(PrefsUnopenableTest, UnreadableFileIsLeftAloneNotMovedAside) {
    ScratchDir dir;
    SaveCoin(dir.path(), 1234);
    const std::string before = test::ReadBytes(dir.file());
    chmod(dir.path().c_str(), 0777);
    chmod(dir.file().c_str(), 0000);
    const int result = AsNobody([&] {
        LogRecorder log;
        auto s = OpenSqlitePrefStore(dir.path());
        if (!IsFallback(*s)) return 1;
        if (!log.Contains(LogLevel::Error, "cannot open")) return 2;
        return 0;
    });
    chmod(dir.file().c_str(), 0644);
    chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.db.corrupt-1"));
    EXPECT_TRUE(test::ReadBytes(dir.file()) == before);
    EXPECT_EQ(OpenSqlitePrefStore(dir.path())->GetInt("Coin"), 1234);
}

TEST(PrefsUnopenableTest, PathLongerThanSqliteTakesIsLeftAloneAndStillRead) {
    ScratchDir dir;
    SaveCoin(dir.path() / "short", 77);
    auto deep = dir.path();
    for (int i = 0; i < 8; ++i) deep /= std::string(100, 'd');  // > 512 bytes in all
    std::filesystem::create_directories(deep);
    std::filesystem::rename(dir.path() / "short" / "prefs.db", deep / "prefs.db");
    const std::string before = test::ReadBytes(deep / "prefs.db");

    LogRecorder log;
    auto s = OpenSqlitePrefStore(deep);
    EXPECT_TRUE(IsFallback(*s)) << log.All();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open")) << log.All();
    EXPECT_EQ(s->GetInt("Coin"), 77) << log.All();
    EXPECT_FALSE(std::filesystem::exists(deep / "prefs.db.corrupt-1"));
    EXPECT_TRUE(test::ReadBytes(deep / "prefs.db") == before);
}

TEST(PrefsUnopenableTest, ReadOnlyFolderWithAnUnmergedLogShowsTheNewestSave) {
    ScratchDir dir;
    const auto saves = dir.path() / "ro";
    SaveCoin(saves, 1);  // closed cleanly: 1 is in the main file
    // A killed game: 2 is committed to the write-ahead log only.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        SetLogToStderr(false);
        auto s = OpenSqlitePrefStore(saves);
        s->SetInt("Coin", 2);
        _exit(s->Save() ? 0 : 1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(std::filesystem::file_size(saves / "prefs.db-wal"), 0u);
    std::filesystem::remove(saves / "prefs.db-shm");
    chmod(dir.path().c_str(), 0755);
    chmod((saves / "prefs.db").c_str(), 0644);
    chmod((saves / "prefs.db-wal").c_str(), 0644);
    chmod(saves.c_str(), 0555);

    const int result = AsNobody([&] {
        auto s = OpenSqlitePrefStore(saves);
        if (!IsFallback(*s)) return 1;
        return s->GetInt("Coin") == 2 ? 0 : 10 + s->GetInt("Coin");
    });
    chmod(saves.c_str(), 0755);
    EXPECT_EQ(result, 0) << "10 + the coin count read";
    EXPECT_EQ(OpenSqlitePrefStore(saves)->GetInt("Coin"), 2);
}

}  // namespace
}  // namespace kv
