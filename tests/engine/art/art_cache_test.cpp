// Sprites come back from the disk cache exactly as drawn; a damaged, stale or
// unreadable file is a miss that is drawn afresh and replaced, never a wrong
// picture or a crash.
#include "engine/art/art_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/art/art_library.h"
#include "support/case_name.h"
#include "support/test_world.h"

namespace kv::art {
namespace {

namespace fs = std::filesystem;

// Small and quick to draw, with soft edges (partial alpha), a pivot off
// centre and an interface density.
const char* const kSprites[] = {"coin_0", "checkpoint_on", "star_off"};

// The static library is never given a disk cache, so these reference pixels cannot come from the
// files under test. The check is an EXPECT because googletest's ASSERT macros need a function that
// returns void.
Sprite Drawn(const char* name) {
    static ArtLibrary lib;
    Sprite s;
    EXPECT_TRUE(lib.Generate(name, s)) << name;
    return s;
}

void ExpectSame(const Sprite& got, const Sprite& want, const std::string& name) {
    EXPECT_TRUE(got.image == want.image) << name;
    EXPECT_EQ(got.pivotX, want.pivotX) << name;
    EXPECT_EQ(got.pivotY, want.pivotY) << name;
    EXPECT_EQ(got.pixelsPerUnit, want.pixelsPerUnit) << name;
}

// Tells a replaced file from an untouched one: a redraw gives the same bytes, so comparing
// contents would not show a needless rewrite, while a file renamed into place brings its own inode
// number. A failed stat gives 0.
ino_t Inode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened reads as an
    // empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anyone reads it.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(ArtCacheTest, ASecondLibraryReadsTheSamePixelsBackWithoutDrawing) {
    test::TempDir dir;
    {
        ArtLibrary first;
        first.SetDiskCache(dir.path());
        for (const char* n : kSprites) ASSERT_NE(first.Get(n), nullptr);
        // The checks after this scope look for the files on disk, so the writes have to be
        // finished first.
        first.FlushDiskCache();
        EXPECT_EQ(first.drawn(), std::size(kSprites));
        EXPECT_EQ(first.readFromDisk(), 0u);
    }
    std::vector<ino_t> files;
    ArtCache cache(dir.path());
    for (const char* n : kSprites) {
        const fs::path p = cache.PathOf(n);
        ASSERT_TRUE(fs::exists(p)) << n;
        files.push_back(Inode(p));
        // Loads through the cache alone, so a fault in the file format shows up apart from the
        // library's own use of it.
        auto back = cache.Load(n);
        ASSERT_TRUE(back.has_value()) << n;
        ExpectSame(*back, Drawn(n), n);
    }
    ArtLibrary second;
    second.SetDiskCache(dir.path());
    for (const char* n : kSprites) {
        const Sprite* s = second.Get(n);
        ASSERT_NE(s, nullptr);
        ExpectSame(*s, Drawn(n), n);
    }
    // Flushed before the inodes are compared, so that a rewrite still waiting would be noticed.
    second.FlushDiskCache();
    EXPECT_EQ(second.readFromDisk(), std::size(kSprites));
    EXPECT_EQ(second.drawn(), 0u);
    // Nothing was written again.
    for (size_t i = 0; i < std::size(kSprites); ++i)
        EXPECT_EQ(Inode(cache.PathOf(kSprites[i])), files[i]) << kSprites[i];
    // Written through temporary files that are all gone.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().extension(), ".kvart") << e.path();
}

struct Damage {
    const char* name;
    // Turns a good file's bytes into a bad one's.
    std::function<std::string(const std::string&)> spoil;
};

// Takes the bytes by value, so the caller's copy stays good. The exclusive or inverts one bit,
// which means the byte at that place certainly changes: 0x41 becomes 0x51. The position must lie
// inside the string.
std::string Flip(std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
}

// Some entries change the length and others keep it, so a length check alone cannot pass the
// table. The flips at 8, 13, 21 and 33 land within the 44 bytes that "header only" keeps, while
// the pixel flip aims at the middle of the file.
const Damage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"header only", [](const std::string& b) { return b.substr(0, 44); }},
    {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"one byte short", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
    {"trailing junk", [](const std::string& b) { return b + "junk"; }},
    {"a pixel flipped", [](const std::string& b) { return Flip(b, b.size() / 2); }},
    {"the pivot flipped", [](const std::string& b) { return Flip(b, 21); }},
    {"the width flipped", [](const std::string& b) { return Flip(b, 13); }},
    {"another format", [](const std::string& b) { return Flip(b, 8); }},
    {"another build's key", [](const std::string& b) { return Flip(b, 33); }},
    {"not ours", [](const std::string& b) { return std::string(b.size(), 'x'); }},
};

class ArtCacheDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(ArtCacheDamageTest, IsAMissThatIsDrawnAgainAndRepaired) {
    const char* name = "checkpoint_on";
    test::TempDir dir;
    ArtCache cache(dir.path());
    ASSERT_TRUE(cache.Store(name, Drawn(name)));
    const fs::path file = cache.PathOf(name);
    // The good bytes are read in full before WriteAll truncates the same file, since arguments are
    // evaluated before the call.
    WriteAll(file, GetParam().spoil(ReadAll(file)));
    // Has to come before the library is used, because the library puts a good file back in this
    // place.
    EXPECT_FALSE(cache.Load(name).has_value());

    ArtLibrary lib;
    lib.SetDiskCache(dir.path());
    const Sprite* s = lib.Get(name);
    ASSERT_NE(s, nullptr);
    ExpectSame(*s, Drawn(name), name);
    // One drawing proves that the picture did not come from the damaged file.
    EXPECT_EQ(lib.drawn(), 1u);
    lib.FlushDiskCache();
    auto repaired = cache.Load(name);
    ASSERT_TRUE(repaired.has_value());
    ExpectSame(*repaired, Drawn(name), name);
}

// Googletest accepts only letters, digits and underscores in these names, but the damage names
// contain spaces and an apostrophe.
INSTANTIATE_TEST_SUITE_P(Files, ArtCacheDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST(ArtCacheTest, AnUnwritableCacheOnlyCostsTheCache) {
    test::TempDir dir;
    const char* name = "coin_0";
    // The cache folder's place is taken by a file; the sprite's file by a folder.
    WriteAll(dir.path() / "blocked", "a file");
    // Also creates the "cache" folder itself. A regular file cannot be renamed over a directory,
    // so this blocks the one sprite while its folder stays writable.
    fs::create_directories(dir.path() / "cache" / (std::string(name) + ".kvart"));
    for (const fs::path& where : {dir.path() / "blocked", dir.path() / "cache"}) {
        ArtLibrary lib;
        lib.SetDiskCache(where);
        const Sprite* s = lib.Get(name);
        ASSERT_NE(s, nullptr) << where;
        ExpectSame(*s, Drawn(name), name);
        lib.FlushDiskCache();
        // Asks the cache directly, since the library hides the failed write from its caller.
        EXPECT_FALSE(ArtCache(where).Store(name, *s)) << where;
    }
    // The failed attempts must leave alone whatever already stood in the sprite's place.
    EXPECT_TRUE(fs::is_directory(dir.path() / "cache" / (std::string(name) + ".kvart")));
}

TEST(ArtCacheTest, OnlyTheCataloguesPlainNamesGoToDisk) {
    test::TempDir dir;
    ArtCache cache(dir.path());
    for (const char* bad : {"", "../coin_0", "a/b", ".hidden", "sp ace"})
        EXPECT_TRUE(cache.PathOf(bad).empty()) << bad;
    // The sprite is a valid one, so only the name can be the reason for the refusal.
    EXPECT_FALSE(cache.Store("../escaped", Drawn("coin_0")));
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escaped.kvart"));
    // A picture added at run time is not the catalogue's to keep.
    ArtLibrary lib;
    lib.SetDiskCache(dir.path());
    // The name is as plain as a catalogue name, so it is where the picture came from that must
    // keep it off the disk.
    ASSERT_TRUE(lib.Add("web_picture", Drawn("coin_0")));
    ASSERT_NE(lib.Get("web_picture"), nullptr);
    lib.FlushDiskCache();
    // An empty folder also shows that the refused Store left no temporary file behind.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(ArtCacheTest, KeysDifferByName) {
    EXPECT_NE(ArtKey("coin_0"), ArtKey("coin_1"));
    EXPECT_EQ(ArtKey("coin_0"), ArtKey("coin_0"));
}

}  // namespace
}  // namespace kv::art
