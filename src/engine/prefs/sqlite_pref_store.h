#pragma once
// The save file: a SQLite database in WAL mode holding one row per key.
#include <filesystem>
#include <memory>

#include "platform/prefs.h"

namespace kv {

/// Name of the store file inside the save directory.
inline constexpr const char* kPrefsFileName = "prefs.db";

/// Opens dir/prefs.db, creating the directory and the file when missing. Every
/// saved value is read into memory here; reads never touch the disk afterwards.
///
/// Never fails and never throws; the game plays on whatever happens to the disk:
/// - a file that SQLite reads and finds corrupt or not a database (or another
///   program's "prefs" table, or a folder in the file's place) is renamed to
///   prefs.db.corrupt-<n> (n = 1, 2, ... the first free one; a leftover -wal file
///   moves along as prefs.db-wal.corrupt-<n>), an error naming the new path is
///   logged and a fresh store is used;
/// - a store file that another process holds locked, or that cannot be opened
///   (permissions, a path longer than SQLite takes), is left alone;
/// - a directory that cannot be created or written, a read-only file, or any
///   other failure gives a MemoryPrefStore holding what could still be read (the
///   newest committed state, read from a private copy if need be), an error is
///   logged, and its Save() reports that nothing is saved.
///
/// The SQLite store's Save() commits all pending writes in one transaction with
/// a synced write-ahead log, so a killed process leaves the last committed state.
/// Pending writes are discarded (with a warning) when the store is destroyed
/// unsaved; the runtime calls Save() before that at a normal quit.
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::filesystem::path& dir);

}  // namespace kv
