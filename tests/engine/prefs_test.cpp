/*
 * Runs one set of behaviour checks against both the in-memory and the SQLite preference stores,
 * then examines the SQLite store's file, saving and recovery on its own. Each fixture owns a fresh
 * scratch directory, and stores are used through their common interface, so a fall back to memory
 * has to be detected by type. Writes stay pending inside a store until Save. The disk tests follow
 * them by closing and reopening, by opening a second store, or by querying the file over a raw
 * connection. Log recorders catch the messages that some checks rely on.
 */
#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_util.h"

namespace kv {
namespace {

using test::LogRecorder;
using test::RawDb;
using test::ScratchDir;

// OpenSqlitePrefStore can hand back a memory store when the file is unusable, and both look alike
// through PrefStore. Without this type check a disk test could go on against memory.
bool IsMemory(const PrefStore& s) {
    return dynamic_cast<const MemoryPrefStore*>(&s) != nullptr;
}

// ---- Behaviour every store shares -------------------------------------------------

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefStore>(const std::filesystem::path&)> open;
};

// The store is a local of the test body, so it is destroyed before these members: its closing
// warning still reaches log_, and its file is closed before dir_ removes the directory.
class AnyStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    std::unique_ptr<PrefStore> Open() { return GetParam().open(dir_.path()); }
    ScratchDir dir_;
    LogRecorder log_;  // these tests leave writes unsaved on purpose
};

TEST_P(AnyStoreTest, AbsentKeysReadAsTheCallersDefault) {
    auto s = Open();
    EXPECT_FALSE(s->HasKey("Coin"));
    EXPECT_EQ(s->GetInt("Coin"), 0);
    EXPECT_EQ(s->GetInt("Coin", 7), 7);
    EXPECT_EQ(s->GetFloat("AudioValue"), 0.0f);
    EXPECT_EQ(s->GetFloat("AudioValue", 1.0f), 1.0f);
    EXPECT_EQ(s->GetString("TransInUse"), "");
    EXPECT_EQ(s->GetString("TransInUse", "bienhinh_goccay"), "bienhinh_goccay");
}

// A type mismatch acts like a missing key for the getters but not for HasKey. The defaults passed
// here differ from the stored values, so a hidden conversion would show: "0" read as an int would
// give 0, not 9.
TEST_P(AnyStoreTest, KeyOfAnotherTypeReadsAsTheDefaultButExists) {
    auto s = Open();
    s->SetString("lm_extra_slots", "0");
    s->SetInt("Coin", 5);
    s->SetFloat("AudioValue", 0.5f);
    EXPECT_TRUE(s->HasKey("lm_extra_slots"));
    EXPECT_EQ(s->GetInt("lm_extra_slots", 9), 9);
    EXPECT_EQ(s->GetFloat("lm_extra_slots", 2.5f), 2.5f);
    EXPECT_EQ(s->GetFloat("Coin", -1.0f), -1.0f);  // no int-to-float conversion
    EXPECT_EQ(s->GetString("Coin", "x"), "x");
    EXPECT_EQ(s->GetInt("AudioValue", 3), 3);
    EXPECT_EQ(s->GetString("AudioValue"), "");
}

TEST_P(AnyStoreTest, WritingAnotherTypeReplacesTheValue) {
    auto s = Open();
    s->SetInt("k", 1);
    s->SetString("k", "text");
    EXPECT_EQ(s->GetInt("k", -1), -1);
    EXPECT_EQ(s->GetString("k"), "text");
}

TEST_P(AnyStoreTest, KeysAreCaseSensitive) {
    auto s = Open();
    s->SetInt("rated", 1);
    s->SetInt("Rated", 2);
    EXPECT_EQ(s->GetInt("rated"), 1);
    EXPECT_EQ(s->GetInt("Rated"), 2);
    EXPECT_FALSE(s->HasKey("RATED"));
}

// Deleting a key that was never written must be harmless, which the second call checks.
TEST_P(AnyStoreTest, DeleteKeyRemovesOnlyThatKey) {
    auto s = Open();
    s->SetInt("a", 1);
    s->SetInt("b", 2);
    s->DeleteKey("a");
    s->DeleteKey("never-there");
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_EQ(s->GetInt("b"), 2);
}

TEST_P(AnyStoreTest, DeleteAllThenWriteKeepsOnlyTheNewKeys) {
    auto s = Open();
    s->SetInt("a", 1);
    s->SetString("b", "x");
    s->DeleteAll();
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_FALSE(s->HasKey("b"));
    s->SetInt("c", 3);
    // The size check also catches old keys that HasKey was not asked about.
    EXPECT_EQ(s->Snapshot().size(), 1u);
    EXPECT_EQ(s->GetInt("c"), 3);
}

// Order goes by unsigned byte value: "B" is 0x42, "a" 0x61, "b" 0x62 and the last key starts with
// 0xc3. Comparing signed chars would put that last key first. Nothing is saved here, so the
// snapshot has to include pending writes.
TEST_P(AnyStoreTest, SnapshotIsSortedByteWiseWithPendingWrites) {
    auto s = Open();
    s->SetInt("b", 2);
    s->SetInt("B", 1);
    s->SetFloat("a", 0.25f);
    s->SetString("\xc3\xa9", "e");  // bytes above 0x7f sort last
    auto snap = s->Snapshot();
    ASSERT_EQ(snap.size(), 4u);
    EXPECT_EQ(snap[0].first, "B");
    EXPECT_EQ(snap[1].first, "a");
    EXPECT_EQ(snap[1].second.type, PrefType::Float);
    EXPECT_EQ(snap[1].second.f, 0.25f);
    EXPECT_EQ(snap[2].first, "b");
    EXPECT_EQ(snap[3].first, "\xc3\xa9");
    EXPECT_EQ(snap[3].second.s, "e");
}

// The kind's name becomes part of the test name, so it must be unique and made of characters
// GoogleTest accepts there. The memory opener ignores the directory it is given.
INSTANTIATE_TEST_SUITE_P(Stores, AnyStoreTest,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const std::filesystem::path&) {
                                                         return std::unique_ptr<PrefStore>(
                                                             new MemoryPrefStore);
                                                     }},
                                           StoreKind{"Sqlite",
                                                     [](const std::filesystem::path& dir) {
                                                         return OpenSqlitePrefStore(dir);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The SQLite store on disk ----------------------------------------------------

class SqliteStoreTest : public ::testing::Test {
protected:
    // Use this where a real file is required: it reports a fall back to memory as a failure and
    // prints the log that explains it.
    std::unique_ptr<PrefStore> Open() {
        auto s = OpenSqlitePrefStore(dir_.path());
        EXPECT_FALSE(IsMemory(*s)) << "fell back to memory:\n" << log_.All();
        return s;
    }
    ScratchDir dir_;
    LogRecorder log_;
};

TEST_F(SqliteStoreTest, CreatesMissingDirectoriesAndTheFile) {
    const auto nested = dir_.path() / "a" / "b";
    auto s = OpenSqlitePrefStore(nested);
    EXPECT_FALSE(IsMemory(*s));
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.db"));
}

// Round-trips edge values through a save, a close and a reopen. The inner block matters: it
// destroys the first store, so the second one can only get its values from disk.
TEST_F(SqliteStoreTest, ValuesSurviveReopening) {
    struct IntCase {
        const char* key;
        int32_t v;
    };
    const IntCase ints[] = {{"zero", 0},
                            {"Coin", 100000},
                            {"min", std::numeric_limits<int32_t>::min()},
                            {"max", std::numeric_limits<int32_t>::max()},
                            {"neg", -1}};
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f,
                            FLT_MAX,
                            -FLT_MAX,
                            FLT_TRUE_MIN,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The explicit length 10 keeps the NUL and what follows it; building from the literal alone
    // would stop at "nul". The invalid UTF-8 entry checks that bytes come back unaltered.
    const std::string strings[] = {"",
                                   "bienhinh_goccay",
                                   std::string("nul\0inside", 10),
                                   "\xff\xfe not utf-8",
                                   "{\"ids\":[1,2]}",
                                   std::string(5000, 'x')};
    {
        auto s = Open();
        for (const auto& c : ints) s->SetInt(c.key, c.v);
        for (size_t i = 0; i < std::size(floats); ++i)
            s->SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i)
            s->SetString("s" + std::to_string(i), strings[i]);
        s->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s->SetString(std::string("key\0nul", 7), "ok");
        ASSERT_TRUE(s->Save());
    }
    auto s = Open();
    // The default 42 is not among the saved numbers, so a lost key cannot pass for a stored value.
    for (const auto& c : ints) EXPECT_EQ(s->GetInt(c.key, 42), c.v) << c.key;
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float got = s->GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(got, floats[i]) << i;
        // -0.0f equals 0.0f under EXPECT_EQ, so the sign bit needs its own comparison.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(s->GetString("s" + std::to_string(i), "absent"), strings[i]) << i;
    EXPECT_TRUE(std::isnan(s->GetFloat("nan", 1.0f)));
    EXPECT_EQ(s->GetString(std::string("key\0nul", 7)), "ok");
    // Finding "key" here would mean that the seven-byte key had been cut at its NUL.
    EXPECT_FALSE(s->HasKey("key"));
    // A complete save followed by a clean reopen must log nothing, neither a skipped entry nor
    // unsaved changes.
    EXPECT_EQ(log_.size(), 0u) << log_.All();
}

TEST_F(SqliteStoreTest, TypeSurvivesReopening) {
    {
        auto s = Open();
        s->SetString("lm_extra_slots", "0");
        s->SetFloat("AudioValue", 1.0f);  // integral float must not come back as an int
        ASSERT_TRUE(s->Save());
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("lm_extra_slots", 5), 5);
    EXPECT_EQ(s->GetString("lm_extra_slots"), "0");
    EXPECT_EQ(s->GetFloat("AudioValue"), 1.0f);
    EXPECT_EQ(s->GetInt("AudioValue", -3), -3);
}

TEST_F(SqliteStoreTest, PendingWritesReachTheFileOnlyAtSave) {
    auto s = Open();
    s->SetInt("Coin", 1);
    ASSERT_TRUE(s->Save());
    s->SetInt("Coin", 2);
    s->SetInt("DM", 3);
    EXPECT_EQ(s->GetInt("Coin"), 2);  // the writer sees its own writes at once

    // A separate connection sees only committed data, so it still reads Coin as 1 and finds no DM
    // row while the store already answers 2.
    RawDb other(dir_.file());
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key='Coin'"), "1");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key='DM'"), std::nullopt);
    EXPECT_EQ(OpenSqlitePrefStore(dir_.path())->GetInt("Coin"), 1);

    ASSERT_TRUE(s->Save());
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key='Coin'"), "2");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key='DM'"), "3");
    // The journal mode is recorded in the database file, so this second connection can report what
    // the store chose.
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
}

// Closing a store does not save it. The inner block ends the store's life first, because the
// warning is logged when it is destroyed.
TEST_F(SqliteStoreTest, UnsavedWritesAreDiscardedWithAWarning) {
    {
        auto s = Open();
        s->SetInt("Coin", 1);
        ASSERT_TRUE(s->Save());
        s->SetInt("Coin", 2);
        // Pending changes count per key, not per call: setting and then deleting Coin is one
        // change and DM is the other, which gives the 2 in the warning.
        s->DeleteKey("Coin");
        s->SetInt("DM", 1);
    }
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "2 unsaved change(s)")) << log_.All();
    auto s = Open();
    EXPECT_EQ(s->GetInt("Coin"), 1);
    EXPECT_FALSE(s->HasKey("DM"));
}

TEST_F(SqliteStoreTest, DeletesArePersisted) {
    {
        auto s = Open();
        s->SetInt("a", 1);
        s->SetInt("b", 2);
        s->SetInt("c", 3);
        ASSERT_TRUE(s->Save());
        s->DeleteKey("a");
        s->SetInt("b", 20);
        ASSERT_TRUE(s->Save());
    }
    auto s = Open();
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_EQ(s->GetInt("b"), 20);
    EXPECT_EQ(s->GetInt("c"), 3);
}

// DeleteAll is pending like any other write. The file still holds 50 rows before Save and exactly
// 1 after it, so the wipe and the later key arrive in the same save.
TEST_F(SqliteStoreTest, DeleteAllIsPersistedTogetherWithLaterWrites) {
    {
        auto s = Open();
        for (int i = 0; i < 50; ++i) s->SetInt("k" + std::to_string(i), i);
        ASSERT_TRUE(s->Save());
        s->DeleteAll();
        s->SetInt("lm_first_time", 1);
        RawDb other(dir_.file());
        EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "50");
        ASSERT_TRUE(s->Save());
        EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "1");
    }
    auto s = Open();
    auto snap = s->Snapshot();
    ASSERT_EQ(snap.size(), 1u);
    EXPECT_EQ(snap[0].first, "lm_first_time");
    EXPECT_EQ(snap[0].second.i, 1);
}

// A failed save must lose nothing on either side: the file keeps Coin = 1, while the store keeps
// both the pending wipe and DM = 5 for the next attempt.
TEST_F(SqliteStoreTest, FailedSaveKeepsThePreviousSaveAndRetriesLater) {
    auto s = Open();
    s->SetInt("Coin", 1);
    ASSERT_TRUE(s->Save());
    s->SetInt("Coin", 2);
    s->DeleteAll();
    s->SetInt("DM", 5);
    {
        RawDb other(dir_.file());
        // SQLite allows one writer at a time, so Save cannot commit while this transaction is
        // open. Reads still work, which lets the old value be checked below.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // hold the write lock
        EXPECT_FALSE(s->Save());
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "failed")) << log_.All();
        EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key='Coin'"), "1");
        // Releases the write lock; the retry further down would fail without it.
        other.Exec("ROLLBACK");
    }
    EXPECT_EQ(s->GetInt("DM"), 5);
    EXPECT_FALSE(s->HasKey("Coin"));
    EXPECT_EQ(OpenSqlitePrefStore(dir_.path())->GetInt("Coin"), 1);
    ASSERT_TRUE(s->Save());
    auto again = Open();
    EXPECT_FALSE(again->HasKey("Coin"));
    EXPECT_EQ(again->GetInt("DM"), 5);
}

// Rows the store cannot represent are dropped one by one and the rest stays usable. For example
// 4294967296 is 2^32, too big for int32_t, and 1e300 is far above FLT_MAX.
TEST_F(SqliteStoreTest, ForeignRowsAreSkippedNotFatal) {
    {
        auto s = Open();
        s->SetInt("good", 1);
        ASSERT_TRUE(s->Save());
    }
    {
        RawDb raw(dir_.file());
        ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES('huge','int',4294967296),"
                           "('wrongtype','bool',1),('mismatch','string',3),"
                           "('bigfloat','float',1e300),('blobkey','int',x'00')"),
                  SQLITE_OK);
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("good"), 1);
    EXPECT_EQ(s->Snapshot().size(), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "skipped unreadable entry 'huge'")) << log_.All();
    // Bad rows in a sound database do not count as damage, so the file must not be moved aside.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "prefs.db.corrupt-1"));
}

// ---- Damaged files and unusable directories ----------------------------------------

struct DamageCase {
    const char* name;
    // Damages the store file (a valid store with key "Coin" = 7 exists beforehand).
    std::function<void(const std::filesystem::path&)> damage;
};

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {
protected:
    ScratchDir dir_;
};

// Each case damages a closed, valid store and reopens it. The store must move the damaged file
// aside unaltered, say where it went, and start empty on disk instead of falling back to memory.
TEST_P(DamagedStoreTest, FileIsMovedAsideAndAFreshStoreWorks) {
    {
        auto s = OpenSqlitePrefStore(dir_.path());
        // The padding is 400 values of 200 bytes, about 80,000 bytes, so the file is long enough
        // for the case that overwrites pages in its middle.
        for (int i = 0; i < 400; ++i)
            s->SetString("pad" + std::to_string(i), std::string(200, 'p'));
        s->SetInt("Coin", 7);
        ASSERT_TRUE(s->Save());
    }
    GetParam().damage(dir_.file());
    // The directory case has no bytes to read, so damaged stays empty and the content comparison
    // below is skipped.
    const std::string damaged =
        std::filesystem::is_regular_file(dir_.file()) ? test::ReadBytes(dir_.file()) : "";

    // Created only now, so it records the reopening and not the setup above.
    LogRecorder log;
    auto s = OpenSqlitePrefStore(dir_.path());
    ASSERT_FALSE(IsMemory(*s)) << log.All();
    const auto aside = dir_.path() / "prefs.db.corrupt-1";
    EXPECT_TRUE(std::filesystem::exists(aside));
    if (!damaged.empty()) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing two large binary strings.
        EXPECT_TRUE(test::ReadBytes(aside) == damaged) << "the moved file was altered";
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside.string())) << log.All();
    EXPECT_FALSE(s->HasKey("Coin"));
    s->SetInt("Coin", 9);
    ASSERT_TRUE(s->Save());
    EXPECT_EQ(OpenSqlitePrefStore(dir_.path())->GetInt("Coin"), 9);
}

// Repeatable pseudo-random bytes: the same seed gives the same damage on each run. The unsigned
// arithmetic wraps at 2^32, and the top byte is used because the low bits of such a generator
// repeat quickly. With seed 1 the state becomes 1015568748, whose top byte is 60.
std::string Garbage(size_t n, uint32_t seed) {
    std::string out(n, '\0');
    for (auto& c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const auto& f) { test::WriteBytes(f, Garbage(8192, 1)); }},
        DamageCase{"Text", [](const auto& f) { test::WriteBytes(f, "Coin=7\nDM=3\n"); }},
        DamageCase{"TruncatedHeader",
                   [](const auto& f) { test::WriteBytes(f, test::ReadBytes(f).substr(0, 60)); }},
        DamageCase{"GarbledPages",
                   [](const auto& f) {
                       std::string b = test::ReadBytes(f);
                       ASSERT_GT(b.size(), 16384u);
                       // Overwrites bytes 4096 to 12287 and leaves the header and file length as
                       // they were, so the damage cannot be noticed from the first bytes alone.
                       b.replace(4096, 8192, Garbage(8192, 2));
                       test::WriteBytes(f, b);
                   }},
        DamageCase{"ForeignTable",
                   [](const auto& f) {
                       // Builds a sound SQLite file whose prefs table has other columns. It must
                       // be treated like a damaged one, although SQLite itself opens it without
                       // complaint.
                       std::filesystem::remove(f);
                       sqlite3* db = nullptr;
                       sqlite3_open(f.c_str(), &db);
                       EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name, data)", nullptr,
                                              nullptr, nullptr),
                                 SQLITE_OK);
                       sqlite3_close(db);
                   }},
        DamageCase{"DirectoryInItsPlace",
                   [](const auto& f) {
                       std::filesystem::remove(f);
                       std::filesystem::create_directory(f);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
