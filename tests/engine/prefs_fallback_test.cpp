// Unusable save locations, repeated damage, and the game-facing facade.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "platform/prefs.h"
#include "prefs_test_util.h"

namespace kv {
namespace {

using test::LogRecorder;
using test::ScratchDir;

TEST(PrefsFallbackTest, UncreatableDirectoryGivesAMemoryStoreThatSaysItDoesNotSave) {
    ScratchDir dir;
    // A regular file stands where the parent directory should be, so creating a directory below it
    // fails for any user, root included.
    test::WriteBytes(dir.path() / "file", "x");
    LogRecorder log;
    auto s = OpenSqlitePrefStore(dir.path() / "file" / "kavelor");
    auto* mem = dynamic_cast<MemoryPrefStore*>(s.get());
    ASSERT_NE(mem, nullptr);
    EXPECT_TRUE(mem->IsFallback());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot create save directory")) << log.All();

    // The fallback store still works for the session: values can be set and read back, and only
    // Save() reports failure.
    s->SetInt("Coin", 3);
    EXPECT_EQ(s->GetInt("Coin"), 3);
    EXPECT_FALSE(s->Save());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "changes not saved")) << log.All();
    // The warning appears once per batch of changes, so a second Save() with nothing new must
    // leave the line count as it is.
    const size_t lines = log.size();
    EXPECT_FALSE(s->Save());  // nothing new: no new line
    EXPECT_EQ(log.size(), lines);
}

// A memory store made directly is not standing in for a failed file, so its Save() succeeds.
// IsFallback() is what tells the two uses apart.
TEST(PrefsFallbackTest, PlainMemoryStoreSavesTrivially) {
    MemoryPrefStore s;
    s.SetInt("Coin", 1);
    EXPECT_FALSE(s.IsFallback());
    EXPECT_TRUE(s.Save());
}

// Exit code bits of the read-only child below.
enum : int {
    // Separate bits let the child combine several failures in one exit status, and 0 means that
    // every check held.
    kNotFallback = 1,
    kDataMissing = 2,
    kSaveSucceeded = 4,
    kFileChanged = 8,
    kSetupFailed = 16
};

TEST(PrefsFallbackTest, ReadOnlyDirectoryKeepsTheSavedDataReadable) {
    ScratchDir dir;
    const auto saves = dir.path() / "ro";
    {
        // The inner scope destroys the store before the file's bytes are read for the later
        // comparison.
        auto s = OpenSqlitePrefStore(saves);
        s->SetInt("Coin", 1234);
        s->SetString("TransInUse", "bienhinh_bingo");
        ASSERT_TRUE(s->Save());
    }
    const std::string before = test::ReadBytes(saves / "prefs.db");
    // The child may run as a different user, so it needs to pass through the parent directory and
    // read the file. Mode 0555 on the save directory then stops it from creating anything there.
    chmod(dir.path().c_str(), 0755);
    chmod((saves / "prefs.db").c_str(), 0644);
    chmod(saves.c_str(), 0555);

    // Root ignores permission bits, so the opening runs in a child that drops
    // to an unprivileged user first.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetLogToStderr(false);
        // The group has to be changed first, because after setuid() the process no longer has the
        // right to change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(kSetupFailed);
        auto s = OpenSqlitePrefStore(saves);
        int result = 0;
        auto* mem = dynamic_cast<MemoryPrefStore*>(s.get());
        // The child reports through its exit status, since a failed expectation there would not be
        // counted by the parent's test run.
        if (!mem || !mem->IsFallback()) result |= kNotFallback;
        if (s->GetInt("Coin") != 1234 || s->GetString("TransInUse") != "bienhinh_bingo")
            result |= kDataMissing;
        // The change is accepted in memory, but saving it has to fail.
        s->SetInt("Coin", 1);
        if (s->Save()) result |= kSaveSucceeded;
        // _exit() skips destructors and exit handlers, so the child does not tear down objects
        // such as dir that the parent is still using.
        _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Write permission comes back before any assertion can end the test; the final reopening
    // relies on it too.
    chmod(saves.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failure bits " << WEXITSTATUS(status);
    EXPECT_TRUE(test::ReadBytes(saves / "prefs.db") == before);
    // The child's Coin value of 1 stayed in its memory, so the file still yields 1234.
    EXPECT_EQ(OpenSqlitePrefStore(saves)->GetInt("Coin"), 1234);
}

TEST(PrefsFallbackTest, FullDiskFailsTheSaveAndKeepsThePreviousOne) {
    ScratchDir dir;
    {
        auto s = OpenSqlitePrefStore(dir.path());
        s->SetInt("Coin", 500);
        s->SetString("TransInUse", "bienhinh_goccay");
        ASSERT_TRUE(s->Save());
    }
    // The child can grow no file past 64 KiB, so a large save runs out of room
    // halfway through writing its log.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetLogToStderr(false);
        // By default this signal would kill the child at the size limit. When it is ignored, the
        // write fails with an error that Save() can return.
        signal(SIGXFSZ, SIG_IGN);
        auto s = OpenSqlitePrefStore(dir.path());
        if (dynamic_cast<MemoryPrefStore*>(s.get())) _exit(1);
        // The limit is set only after the store is open, so it is the save that meets it and not
        // the opening.
        rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        s->SetInt("Coin", 1);
        for (int i = 0; i < 200; ++i)
            s->SetString("big" + std::to_string(i), std::string(4000, 'b'));
        // The 200 values of 4000 bytes come to 800,000 bytes against a limit of 65,536, so the
        // save cannot fit.
        if (s->Save()) _exit(3);
        if (s->GetInt("Coin") != 1 || !s->HasKey("big7")) _exit(4);  // still pending in memory
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // The child's codes 1 to 4 name the step that went wrong; 0 means the save failed as expected
    // and its changes stayed readable.
    ASSERT_EQ(WEXITSTATUS(status), 0);
    LogRecorder log;
    auto s = OpenSqlitePrefStore(dir.path());
    ASSERT_EQ(dynamic_cast<MemoryPrefStore*>(s.get()), nullptr) << log.All();
    // The failed save must vanish as a whole: Coin is back at 500 and not even the first large key
    // is present.
    EXPECT_EQ(s->GetInt("Coin"), 500);
    EXPECT_EQ(s->GetString("TransInUse"), "bienhinh_goccay");
    EXPECT_FALSE(s->HasKey("big0"));
    EXPECT_EQ(test::RawDb(dir.file()).Text("PRAGMA integrity_check"), "ok");
}

TEST(PrefsFallbackTest, LockedFileIsLeftAloneAndPlayGoesOnInMemory) {
    ScratchDir dir;
    {
        // A store file another process holds under an exclusive lock.
        sqlite3* db = nullptr;
        sqlite3_open(dir.file().c_str(), &db);
        // The table and its row are a complete store, so the lock is the only thing that keeps it
        // from opening.
        sqlite3_exec(db,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                     "value) WITHOUT ROWID; INSERT INTO prefs VALUES('Coin','int',8)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string before = test::ReadBytes(dir.file());
    test::RawDb holder(dir.file());
    // BEGIN EXCLUSIVE takes the lock at once instead of waiting for the first write, and holds it
    // until the COMMIT below.
    ASSERT_EQ(holder.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    {
        LogRecorder log;
        auto s = OpenSqlitePrefStore(dir.path());
        auto* mem = dynamic_cast<MemoryPrefStore*>(s.get());
        ASSERT_NE(mem, nullptr);
        EXPECT_TRUE(mem->IsFallback());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "locked")) << log.All();
        s->SetInt("Coin", 1);
        EXPECT_FALSE(s->Save());
    }
    // A locked file is not a damaged one, so it must not be moved aside as corrupt.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.db.corrupt-1"));
    holder.Exec("COMMIT");
    EXPECT_TRUE(test::ReadBytes(dir.file()) == before);
    // Once the lock is gone the store opens normally, and the 1 set during the fallback has not
    // reached it.
    EXPECT_EQ(OpenSqlitePrefStore(dir.path())->GetInt("Coin"), 8);
}

TEST(PrefsFallbackTest, RepeatedDamageUsesTheNextFreeSuffix) {
    ScratchDir dir;
    // The first suffix is already taken, so the damaged file has to move to corrupt-2 without
    // overwriting the earlier copy.
    test::WriteBytes(dir.path() / "prefs.db.corrupt-1", "older damage");
    test::WriteBytes(dir.file(), "not a database at all, just text");
    // Leaves a bogus write-ahead log beside the damaged file, which the new database must not pick
    // up.
    test::WriteBytes(dir.path() / "prefs.db-wal", std::string(4096, '\x5a'));
    LogRecorder log;
    auto s = OpenSqlitePrefStore(dir.path());
    // Damage does not lead to the memory fallback: the bad file is moved aside and a new store
    // that can save takes its place.
    ASSERT_EQ(dynamic_cast<MemoryPrefStore*>(s.get()), nullptr) << log.All();
    EXPECT_EQ(test::ReadBytes(dir.path() / "prefs.db.corrupt-1"), "older damage");
    EXPECT_EQ(test::ReadBytes(dir.path() / "prefs.db.corrupt-2"),
              "not a database at all, just text");
    // SQLite itself drops a log whose header is invalid; what matters is that
    // nothing of it reaches the fresh store.
    EXPECT_NE(test::ReadBytes(dir.path() / "prefs.db-wal"), std::string(4096, '\x5a'));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.db.corrupt-2")) << log.All();
    s->SetInt("Coin", 2);
    EXPECT_TRUE(s->Save());
    // Closes the store first, so that the value read next comes from disk through a fresh opening.
    s.reset();
    EXPECT_EQ(OpenSqlitePrefStore(dir.path())->GetInt("Coin"), 2);
}

TEST(PrefsFallbackTest, EmptyFileIsAFreshStoreNotDamage) {
    ScratchDir dir;
    // SQLite accepts a zero-length file as an empty database, so opening it logs nothing and sets
    // no copy aside.
    test::WriteBytes(dir.file(), "");
    LogRecorder log;
    auto s = OpenSqlitePrefStore(dir.path());
    EXPECT_EQ(dynamic_cast<MemoryPrefStore*>(s.get()), nullptr);
    EXPECT_EQ(log.size(), 0u) << log.All();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.db.corrupt-1"));
}

TEST(PrefsFacadeTest, ForwardsToTheInstalledStoreAndFallsBackToMemory) {
    // Passing null selects the built-in store.
    Prefs::Install(nullptr);
    Prefs::SetInt("facade_test_key", 4);  // the built-in store works without setup
    EXPECT_EQ(Prefs::GetInt("facade_test_key"), 4);
    EXPECT_TRUE(Prefs::Save());

    // The facade uses this very object and not a copy, so Install(nullptr) has to run before it
    // goes out of scope.
    MemoryPrefStore installed;
    Prefs::Install(&installed);
    EXPECT_EQ(&Prefs::Store(), &installed);
    // The key set above lives in the built-in store and does not carry over to the installed one.
    EXPECT_FALSE(Prefs::HasKey("facade_test_key"));
    Prefs::SetInt("Coin", 1);
    Prefs::SetFloat("AudioValue", 0.5f);
    Prefs::SetString("TransInUse", "bienhinh_goccay");
    EXPECT_EQ(installed.GetInt("Coin"), 1);
    EXPECT_EQ(Prefs::GetFloat("AudioValue"), 0.5f);
    EXPECT_EQ(Prefs::GetString("TransInUse"), "bienhinh_goccay");
    // The key holds a string, so reading it as an int returns the caller's default of 8.
    EXPECT_EQ(Prefs::GetInt("TransInUse", 8), 8);
    Prefs::DeleteKey("Coin");
    EXPECT_FALSE(installed.HasKey("Coin"));
    Prefs::DeleteAll();
    EXPECT_TRUE(installed.Snapshot().empty());

    Prefs::Install(nullptr);
    // The built-in store kept its value while the other was installed, and DeleteAll() did not
    // touch it.
    EXPECT_EQ(Prefs::GetInt("facade_test_key"), 4);
    // The built-in store outlives this test, so the key is removed to leave nothing for later
    // ones.
    Prefs::DeleteKey("facade_test_key");
}

}  // namespace
}  // namespace kv
