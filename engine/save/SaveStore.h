#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveValue.h"
#include "engine/time/DateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A load that cannot be served: the key is missing (for a load without a fallback), or holds
// another type, or its stored value does not parse.
class SaveError : public std::runtime_error {
 public:
  explicit SaveError(const std::string& what) : std::runtime_error(what) {}
};

// How opening the file went. A file that could not be used is renamed aside (never deleted,
// never overwritten) and the store starts empty.
struct SaveOpenReport {
  bool existed = false;
  std::string problem;                 // empty when the file opened cleanly
  std::filesystem::path setAsidePath;  // where an unusable file was moved
  // Why nothing can be written (a read-only file or folder, a data folder that is a file);
  // empty while saving works. Reads go on from memory.
  std::string unwritable;
};

// The typed key-value save file: an SQLite database with one row per key (its type and value)
// and a format version in the database's user_version. Reads are served from memory; every
// write is one transaction unless it runs inside Batch, which makes one transaction of all of it.
// Writes that fail (disk full, file removed) are logged and kept in memory. A file that can be
// read but not written is played from: the cause is said once and writes stay in memory.
class SaveStore {
 public:
  static constexpr int kFormatVersion = 1;
  using Contents = std::vector<std::pair<std::string, SaveValue>>;

  // Opens the file if it exists; the file is created by the first write.
  explicit SaveStore(std::filesystem::path file);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const SaveOpenReport& openReport() const { return report_; }
  const std::filesystem::path& path() const { return path_; }

  void Set(std::string_view key, int value) { Put(key, SaveValue{value}); }
  void Set(std::string_view key, float value) { Put(key, SaveValue{value}); }
  void Set(std::string_view key, bool value) { Put(key, SaveValue{value}); }
  void Set(std::string_view key, std::int64_t value) { Put(key, SaveValue{value}); }
  void Set(std::string_view key, std::string value) { Put(key, SaveValue{std::move(value)}); }
  void Set(std::string_view key, const char* value) { Put(key, SaveValue{std::string(value)}); }
  void Set(std::string_view key, BoolArray value) { Put(key, SaveValue{std::move(value)}); }
  void Set(std::string_view key, IntList value) { Put(key, SaveValue{std::move(value)}); }
  void Set(std::string_view key, Records value) { Put(key, SaveValue{std::move(value)}); }
  void Put(std::string_view key, SaveValue value);
  // A double as decimal text in its shortest round-trip form. A number that is not finite is
  // never written: the stored value is kept and the attempt logged.
  void SetDecimal(std::string_view key, double value);

  // Without a fallback: throws SaveError when the key is missing, of another type or unreadable.
  template <class T>
  T Load(std::string_view key) const;
  // With a fallback for a missing key. A key of another type or an unreadable value is logged
  // and also gives the fallback.
  template <class T>
  T Load(std::string_view key, T fallback) const;
  // The value, or nothing when missing, of another type or unreadable.
  template <class T>
  std::optional<T> TryLoad(std::string_view key) const;
  std::optional<SaveType> StoredType(std::string_view key) const;

  bool Exists(std::string_view key) const;
  void Delete(std::string_view key);
  std::vector<std::string> Keys() const;

  // Runs f with every write in one transaction; if f throws, nothing of it is kept. True when the
  // writes reached the file (a nested batch answers for its own part only).
  bool Batch(const std::function<void()>& f);
  // Replaces the whole contents in one transaction.
  bool ReplaceAll(const Contents& contents);
  Contents Snapshot() const;

  bool FileExists() const;
  void DeleteFile();
  // The whole file as bytes, self-contained (the write-ahead log folded in); empty if none.
  std::vector<std::uint8_t> ReadRaw();
  // Replaces the file with these bytes and reopens it. On failure the old file stays.
  bool WriteRaw(std::span<const std::uint8_t> bytes);
  // When the file was last written.
  std::optional<DateTime> Timestamp() const;

  // Reads a save file from disk without changing it: nullopt (and the reason) when the bytes
  // are not a save file this version can read.
  static std::optional<Contents> ReadFile(const std::filesystem::path& file, std::string* problem);

 private:
  struct Entry {
    SaveType type;
    std::optional<SaveValue> value;  // nothing when the stored value does not parse
  };
  const Entry* Find(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, const std::string& why) const;
  void OpenExisting();
  sqlite3* OpenForReading(std::string* problem) const;
  bool EnsureOpen();
  void Unwritable(const std::string& cause);
  void Close();
  void SetAside(const std::string& problem);
  // Runs one statement; a failure is logged, or only described in `problem` when given.
  bool Exec(const char* sql, std::string* problem = nullptr);
  bool WriteRow(std::string_view key, const SaveValue& v);
  bool DeleteRow(std::string_view key);
  void ReloadCache();
  void ReadRows(sqlite3* db);

  std::filesystem::path path_;
  SaveOpenReport report_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  bool writable_ = true;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
  std::map<std::string, Entry, std::less<>> cache_;
};

template <class T>
std::optional<T> SaveStore::TryLoad(std::string_view key) const {
  const Entry* e = Find(key);
  if (!e || e->type != SaveTypeFor<T>() || !e->value) return std::nullopt;
  return std::get<T>(*e->value);
}

template <class T>
T SaveStore::Load(std::string_view key) const {
  const Entry* e = Find(key);
  if (!e) Fail(key, "is missing");
  if (e->type != SaveTypeFor<T>()) {
    Fail(key,
         std::string("holds ") + SaveTypeName(e->type) + ", not " + SaveTypeName(SaveTypeFor<T>()));
  }
  if (!e->value) Fail(key, "holds a value that does not parse");
  return std::get<T>(*e->value);
}

void LogSaveFallback(std::string_view key, const char* why);

template <class T>
T SaveStore::Load(std::string_view key, T fallback) const {
  const Entry* e = Find(key);
  if (!e) return fallback;
  if (e->type != SaveTypeFor<T>() || !e->value) {
    LogSaveFallback(key, e->value ? "holds another type" : "does not parse");
    return fallback;
  }
  return std::get<T>(*e->value);
}

}  // namespace engine
