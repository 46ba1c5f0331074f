/*
 * Keeps key-value saves in an SQLite table and mirrors them in a cache that answers lookups.
 * Opening checks the file through a read-only connection, fills the cache and only then opens a
 * second connection for writing; a file that fails the check is renamed aside. Put and Delete
 * change the row first and then the cache even if the row failed, so play goes on without a disk.
 * Batch makes several changes one transaction and reloads the cache after a rollback. WriteRaw
 * swaps in a whole file from outside once ReadFile has decoded all its rows.
 */
#include "engine/save/SaveStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/content/JsonText.h"
#include "engine/core/Log.h"
#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

const char* SaveTypeName(SaveType t) {
  switch (t) {
    case SaveType::Int:
      return "an integer";
    case SaveType::Float:
      return "a float";
    case SaveType::Bool:
      return "a boolean";
    case SaveType::Long:
      return "a long";
    case SaveType::Text:
      return "a text";
    case SaveType::BoolArray:
      return "a boolean array";
    case SaveType::IntList:
      return "an integer list";
    case SaveType::Records:
      return "an array of records";
  }
  return "an unknown type";
}

void LogSaveFallback(std::string_view key, const char* why) {
  Log::Error("save key \"" + std::string(key) + "\" " + why + "; using the default");
}

namespace {

// The value column has no declared type on purpose: SQLite then keeps a value in the form it was
// bound. Declared TEXT, it would turn integers into text and DecodeColumn would refuse them.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID;";

// Handles the list types, which share one text column form. An empty list becomes [] and reads
// back as an empty list, not as a missing value. A record with a = 1 and b = true gives
// [{"a":1,"b":true}].
std::string EncodeJson(const SaveValue& v) {
  json j = json::array();
  if (auto* b = std::get_if<BoolArray>(&v)) {
    for (bool x : *b)
      j.push_back(x);
  } else if (auto* l = std::get_if<IntList>(&v)) {
    for (int x : *l)
      j.push_back(x);
  } else if (auto* r = std::get_if<Records>(&v)) {
    for (const Record& rec : *r) {
      json o = json::object();
      for (const auto& [name, field] : rec) {
        std::visit([&](const auto& x) { o[name] = x; }, field);
      }
      j.push_back(std::move(o));
    }
  }
  return j.dump();
}

// All or nothing: one element of the wrong kind refuses the whole value, so a list never comes
// back shortened. A type other than BoolArray or IntList is read as Records, so callers must pass
// a list type.
std::optional<SaveValue> DecodeJson(SaveType type, const std::string& text) {
  std::optional<json> parsed = ParseJsonText(text, nullptr);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  const json& j = *parsed;
  if (type == SaveType::BoolArray) {
    BoolArray out;
    for (const auto& x : j) {
      if (!x.is_boolean()) return std::nullopt;
      out.push_back(x.get<bool>());
    }
    return SaveValue{std::move(out)};
  }
  if (type == SaveType::IntList) {
    IntList out;
    for (const auto& x : j) {
      if (!x.is_number_integer()) return std::nullopt;
      auto v = x.get<std::int64_t>();
      // Without this, 2147483648 would wrap to a negative int in the cast below.
      if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
      out.push_back(static_cast<int>(v));
    }
    return SaveValue{std::move(out)};
  }
  Records out;
  for (const auto& o : j) {
    if (!o.is_object()) return std::nullopt;
    Record rec;
    for (auto it = o.begin(); it != o.end(); ++it) {
      const json& f = it.value();
      if (f.is_boolean()) {
        rec[it.key()] = f.get<bool>();
      } else if (f.is_number_integer()) {
        // Integers and floats stay apart on the way back: a double 2.0 is written as 2.0, not 2,
        // and so takes the float branch below.
        rec[it.key()] = f.get<std::int64_t>();
      } else if (f.is_number_float()) {
        if (!std::isfinite(f.get<double>())) return std::nullopt;
        rec[it.key()] = f.get<double>();
      } else if (f.is_string()) {
        rec[it.key()] = f.get<std::string>();
      } else {
        return std::nullopt;
      }
    }
    out.push_back(std::move(rec));
  }
  return SaveValue{std::move(out)};
}

// Reads the value column of a row of the given type; nothing when it does not fit the type.
std::optional<SaveValue> DecodeColumn(sqlite3_stmt* st, int col, SaveType type) {
  // Asked before a value is fetched, because SQLite leaves the column type undefined once a fetch
  // has converted it.
  int ct = sqlite3_column_type(st, col);
  switch (type) {
    case SaveType::Int: {
      if (ct != SQLITE_INTEGER) return std::nullopt;
      auto v = sqlite3_column_int64(st, col);
      if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
      return SaveValue{static_cast<int>(v)};
    }
    case SaveType::Bool: {
      if (ct != SQLITE_INTEGER) return std::nullopt;
      auto v = sqlite3_column_int64(st, col);
      // Any other integer means the row was not written as a boolean, so it is refused rather than
      // taken as true.
      if (v != 0 && v != 1) return std::nullopt;
      return SaveValue{v == 1};
    }
    case SaveType::Long:
      if (ct != SQLITE_INTEGER) return std::nullopt;
      return SaveValue{static_cast<std::int64_t>(sqlite3_column_int64(st, col))};
    case SaveType::Float: {
      // An integer is accepted too, as a whole number may be stored that way in a column without a
      // type.
      if (ct != SQLITE_FLOAT && ct != SQLITE_INTEGER) return std::nullopt;
      const auto v = static_cast<float>(sqlite3_column_double(st, col));
      // The column holds a double: 1e39 is beyond a float, becomes infinite in the cast and is
      // refused here.
      if (!std::isfinite(v)) return std::nullopt;
      return SaveValue{v};
    }
    case SaveType::Text:
    case SaveType::BoolArray:
    case SaveType::IntList:
    case SaveType::Records: {
      if (ct != SQLITE_TEXT) return std::nullopt;
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
      // The byte count is asked after the text call, so it measures the UTF-8 form, and a zero
      // byte inside the text does not cut it short.
      std::string text(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
      if (type == SaveType::Text) return SaveValue{std::move(text)};
      return DecodeJson(type, text);
    }
  }
  return std::nullopt;
}

// The path as an SQLite file address: the characters an address gives a meaning are escaped.
std::string FileUri(const fs::path& p) {
  std::string out = "file:";
  for (char c : p.string()) {
    if (c == '%' || c == '?' || c == '#') {
      // Two hex digits follow the percent sign: /saves/50%#1 becomes file:/saves/50%25%231. Left
      // as it is, a # or ? would end the path early.
      static constexpr char kHex[] = "0123456789abcdef";
      out += '%';
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      out += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

// What went wrong, with the system's own words when the failure came from the system.
std::string Cause(sqlite3* db) {
  std::string cause = sqlite3_errmsg(db);
  // Zero means the failure did not come from a system call, and SQLite's message stands alone.
  if (const int e = sqlite3_system_errno(db)) cause += ": " + std::string(std::strerror(e));
  return cause;
}

// Put asks this before writing, because a NaN inside Records would be written as JSON null and
// DecodeJson would then refuse the whole list. Types that hold no floating-point number pass at
// once.
bool AllFinite(const SaveValue& v) {
  if (const float* f = std::get_if<float>(&v)) return std::isfinite(*f);
  if (const Records* records = std::get_if<Records>(&v)) {
    for (const Record& r : *records) {
      for (const auto& [name, field] : r) {
        if (const double* d = std::get_if<double>(&field); d && !std::isfinite(*d)) return false;
      }
    }
  }
  return true;
}

// Guards the cast from a row's type column to SaveType. WriteRow stores these numbers in the file,
// so a type must keep its number or older saves will be misread.
bool KnownType(int t) {
  return t >= 1 && t <= 8;
}

std::string Stamp() {
  std::string iso = UtcNow().ToIso8601();  // 2026-12-27T15:04:53.1234567Z
  std::string out;
  // The first 19 characters run to the seconds; without two dashes and two colons 15 remain, and
  // the Z is put back at the end, which leaves a name fit for a file.
  for (char c : iso.substr(0, 19)) {
    if (c != '-' && c != ':') out += c;
  }
  return out + "Z";
}

// Appends to the full name instead of replacing an extension: save.db with -wal gives save.db-wal,
// the name SQLite itself uses for the log.
fs::path Sibling(const fs::path& p, const char* suffix) {
  return fs::path(p.string() + suffix);
}

// Checks that an open database is a save file this version reads; the problem, or "".
std::string CheckDatabase(sqlite3* db, bool allowEmpty) {
  sqlite3_stmt* st = nullptr;
  // Opening does not read the file, so content that is no database shows up only here or at the
  // first step.
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
    return std::string("is not a save database (") + sqlite3_errmsg(db) + ")";
  }
  std::string verdict;
  int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    const auto* t = sqlite3_column_text(st, 0);
    verdict = t ? reinterpret_cast<const char*>(t) : "";
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  // A sound file gives the single row "ok"; otherwise the first complaint is quoted.
  if (verdict != "ok") return "is damaged (" + verdict + ")";

  int version = 0;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    version = sqlite3_column_int(st, 0);
  }
  sqlite3_finalize(st);
  // A file that never had a version set reads as 0 and passes, as do older formats; only a higher
  // number is refused.
  if (version > SaveStore::kFormatVersion) {
    return "was written by a newer version of the game (format " + std::to_string(version) + ")";
  }
  int tables = 0, kv = 0;
  if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++tables;
      const auto* n = sqlite3_column_text(st, 0);
      if (n && std::string(reinterpret_cast<const char*>(n)) == "kv") kv = 1;
    }
  }
  sqlite3_finalize(st);
  // An empty database, which is also how SQLite sees a zero-length file, passes when allowEmpty is
  // set: OpenExisting accepts it and EnsureOpen adds the table. ReadFile does not, since such a
  // file holds no save.
  if (!kv && !(allowEmpty && tables == 0)) return "is a database but not a save file";
  return "";
}

}  // namespace

SaveStore::SaveStore(fs::path file) : path_(std::move(file)) {
  OpenExisting();
}

SaveStore::~SaveStore() {
  Close();
}

// Statements are finalized first, because sqlite3_close refuses a connection that still has some.
// May be called twice, and leaves the cache alone, so the values stay readable.
void SaveStore::Close() {
  if (upsert_) sqlite3_finalize(upsert_);
  if (remove_) sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// With `problem` the caller gets the text and decides how to report it; without it the failure is
// logged here.
bool SaveStore::Exec(const char* sql, std::string* problem) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string why = err ? err : "error";
    // SQLite allocated this text, so it is copied above and released with SQLite's own function.
    sqlite3_free(err);
    if (problem) {
      *problem = why;
    } else {
      Log::Error("save file " + path_.string() + ": " + why + " in " + sql);
    }
    return false;
  }
  return true;
}

// Opens the file for reading only, so that nothing is written to it, or beside it, before it has
// been checked. A file closed cleanly has no write-ahead log beside it and is read as an
// unchanging file; after a crash the log holds the last saves and is read with it.
sqlite3* SaveStore::OpenForReading(std::string* problem) const {
  std::error_code ec;
  const bool log = fs::exists(Sibling(path_, "-wal"), ec);
  const std::string uri = FileUri(path_) + (log ? "?mode=ro" : "?immutable=1");
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
      SQLITE_OK) {
    return db;
  }
  *problem = db ? sqlite3_errmsg(db) : "out of memory";
  // A failed open can still hand back a connection that has to be closed; closing a null one does
  // nothing.
  sqlite3_close(db);
  return nullptr;
}

void SaveStore::OpenExisting() {
  std::error_code ec;
  report_ = {};
  cache_.clear();
  // A missing file is not created here; the first write makes it through EnsureOpen.
  if (!fs::exists(path_, ec)) return;
  report_.existed = true;
  std::string openProblem;
  sqlite3* reader = OpenForReading(&openProblem);
  if (!reader) {
    SetAside("cannot be opened (" + openProblem + ")");
    return;
  }
  std::string problem = CheckDatabase(reader, true);
  if (!problem.empty()) {
    sqlite3_close(reader);
    SetAside(problem);
    return;
  }
  // The cache is filled before writing is tried, so its values do not depend on EnsureOpen
  // succeeding.
  ReadRows(reader);
  sqlite3_close(reader);
  // A file that reads is always played from, even when it cannot be written.
  EnsureOpen();
}

// Called before writes, and cheap once upsert_ exists. It works in two stages, the connection and
// then the schema and statements. A failure in either ends in Unwritable, after which later calls
// return false at once without trying the disk again.
bool SaveStore::EnsureOpen() {
  if (!writable_) return false;
  if (!db_) {
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    if (ec) {
      Unwritable("its folder " + path_.parent_path().string() + " cannot be made: " + ec.message());
      return false;
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
      // SQLite would say only that it cannot open the file, so a folder without write permission
      // is looked for here; the errno in the message is the one left by access.
      if (!fs::exists(path_, ec) && access(folder.c_str(), W_OK) != 0) {
        Unwritable("its folder " + folder.string() + " cannot be written: " + std::strerror(errno));
      } else {
        Unwritable(db_ ? Cause(db_) : "out of memory");
      }
      return false;
    }
    // A write-protected file opens for reading only; stop before the log files are made.
    if (sqlite3_db_readonly(db_, "main") == 1) {
      Unwritable("the file is read-only");
      return false;
    }
  }
  // Testing this one statement is enough: if a later step of the setup fails, Unwritable closes
  // everything, so upsert_ is never left without remove_.
  if (upsert_) return true;
  // The write-ahead log with normal syncing keeps a save to a few microseconds and survives a
  // crash of the game; only a power cut can lose the last moments.
  std::string problem;
  if (!Exec("PRAGMA journal_mode=WAL", &problem) || !Exec("PRAGMA synchronous=NORMAL", &problem) ||
      !Exec(kSchema, &problem) ||
      !Exec(("PRAGMA user_version=" + std::to_string(kFormatVersion)).c_str(), &problem) ||
      sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?)", -1,
                         &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?", -1, &remove_, nullptr) != SQLITE_OK) {
    // Still empty when the Exec calls passed and a prepare failed; the cause is then on the
    // connection and must be read before Unwritable closes it.
    if (problem.empty()) problem = Cause(db_);
    Unwritable(problem);
    return false;
  }
  return true;
}

// Said once: every later write stays in memory without a word, so a folder that cannot be
// written does not fill the log.
void SaveStore::Unwritable(const std::string& cause) {
  Close();
  writable_ = false;
  report_.unwritable = cause;
  Log::Error("save file " + path_.string() + " cannot be written (" + cause +
             "); the game plays on, but progress is not saved");
}

// Moves a file that failed its check out of the way under a time-stamped name, so the next write
// starts a new one and the old bytes are kept.
void SaveStore::SetAside(const std::string& problem) {
  Close();
  report_.problem = problem;
  fs::path aside = Sibling(path_, (".unreadable-" + Stamp()).c_str());
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    // Never write over a file we could not keep: this process plays without saving.
    writable_ = false;
    report_.unwritable = problem + " and cannot be moved aside (" + ec.message() + ")";
    Log::Error("save file " + path_.string() + " " + report_.unwritable +
               "; the game plays on, but progress is not saved");
    return;
  }
  // The log files follow under the matching new name: the old log still belongs to its database,
  // and the fresh save does not find a stranger's log beside it.
  for (const char* s : {"-wal", "-shm"}) {
    if (fs::exists(Sibling(path_, s), ec)) fs::rename(Sibling(path_, s), Sibling(aside, s), ec);
  }
  report_.setAsidePath = aside;
  Log::Error("save file " + path_.string() + " " + problem + "; kept as " + aside.string() +
             ", starting a fresh one");
}

// Used after a rollback to drop values the file did not keep. Without a connection the cache is
// the sole copy, so it is left as it is.
void SaveStore::ReloadCache() {
  if (db_) ReadRows(db_);
}

void SaveStore::ReadRows(sqlite3* db) {
  cache_.clear();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr) != SQLITE_OK) {
    // A fresh, empty database has no table yet.
    sqlite3_finalize(st);
    return;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    int t = sqlite3_column_int(st, 1);
    if (!k) continue;
    // Such a row stays in the file but not in the cache, so Exists and Delete treat its key as
    // absent.
    if (!KnownType(t)) {
      Log::Error(std::string("save key \"") + k + "\" has an unknown type " + std::to_string(t));
      continue;
    }
    auto type = static_cast<SaveType>(t);
    // A value that does not fit its type leaves an entry with an empty value: the key still exists
    // and reports its type, while Snapshot passes over it.
    cache_[k] = Entry{type, DecodeColumn(st, 2, type)};
  }
  // The loop also ends on a read error; rows read up to then remain in the cache.
  if (rc != SQLITE_DONE) Log::Error(std::string("save file read stopped: ") + sqlite3_errmsg(db));
  sqlite3_finalize(st);
}

const SaveStore::Entry* SaveStore::Find(std::string_view key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : &it->second;
}

void SaveStore::Fail(std::string_view key, const std::string& why) const {
  throw SaveError("save key \"" + std::string(key) + "\" " + why);
}

std::optional<SaveType> SaveStore::StoredType(std::string_view key) const {
  const Entry* e = Find(key);
  if (!e) return std::nullopt;
  return e->type;
}

// Writes one row with the reused statement and returns false if it did not reach the database. The
// type number goes beside the value, and DecodeColumn relies on that pair to read it back.
bool SaveStore::WriteRow(std::string_view key, const SaveValue& v) {
  if (!EnsureOpen()) return false;
  sqlite3_stmt* st = upsert_;
  // A statement must be reset before it can take new bindings.
  sqlite3_reset(st);
  // The length is passed because a string_view need not end in a zero; SQLITE_TRANSIENT makes
  // SQLite take its own copy.
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(st, 2, static_cast<int>(TypeOf(v)));
  std::string text;
  switch (TypeOf(v)) {
    case SaveType::Int:
      sqlite3_bind_int64(st, 3, std::get<int>(v));
      break;
    case SaveType::Bool:
      sqlite3_bind_int64(st, 3, std::get<bool>(v) ? 1 : 0);
      break;
    case SaveType::Long:
      sqlite3_bind_int64(st, 3, std::get<std::int64_t>(v));
      break;
    case SaveType::Float:
      // A float widens to a double exactly, so the cast in DecodeColumn returns the same float.
      sqlite3_bind_double(st, 3, std::get<float>(v));
      break;
    case SaveType::Text:
      text = std::get<std::string>(v);
      break;
    default:
      text = EncodeJson(v);
      break;
  }
  // Relies on the order of SaveType: the list types must be numbered from BoolArray upwards, or a
  // new type would be stored with no value bound by this call.
  if (TypeOf(v) == SaveType::Text || TypeOf(v) >= SaveType::BoolArray) {
    sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int rc = sqlite3_step(st);
  // Reset at once, so the finished statement holds no lock. The result was saved first, and after
  // a failed step the reset reports the same error, so sqlite3_errmsg below still fits.
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) {
    Log::Error("save key \"" + std::string(key) + "\" not written: " + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

bool SaveStore::DeleteRow(std::string_view key) {
  // With no open database there is no row to remove, which does not count as a failure.
  if (!db_ || !remove_) return true;
  sqlite3_reset(remove_);
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(remove_);
  sqlite3_reset(remove_);
  if (rc != SQLITE_DONE) {
    Log::Error("save key \"" + std::string(key) + "\" not deleted: " + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

// Checks the value, writes the row, then updates the cache whether or not the write worked. A
// failed write is not returned; inside a batch it sets batchFailed_, which makes the batch roll
// back. A key may change its type, as row and entry are replaced whole.
void SaveStore::Put(std::string_view key, SaveValue value) {
  if (key.empty()) {
    Log::Error("a save with an empty key was ignored");
    return;
  }
  if (!AllFinite(value)) {
    Log::Error("save key \"" + std::string(key) +
               "\" was given a number that is not finite; the stored value is kept");
    return;
  }
  bool ok = WriteRow(key, value);
  if (!ok && batchDepth_ > 0) batchFailed_ = true;
  auto it = cache_.find(key);
  // Taken before the value is moved into the entry below.
  SaveType t = TypeOf(value);
  if (it == cache_.end()) {
    cache_.emplace(std::string(key), Entry{t, std::move(value)});
  } else {
    it->second = Entry{t, std::move(value)};
  }
}

// Keeps a double as text, since SaveType::Float would narrow it to a float. The finite check has
// to come before formatting, because Put cannot see a NaN once it is text.
void SaveStore::SetDecimal(std::string_view key, double value) {
  if (!std::isfinite(value)) {
    Log::Error("save key \"" + std::string(key) +
               "\" was given a number that is not finite; the stored value is kept");
    return;
  }
  Put(key, SaveValue{FormatDouble(value)});
}

bool SaveStore::Exists(std::string_view key) const {
  return Find(key) != nullptr;
}

// A key missing from the cache is ignored without touching the file. The entry goes even if the
// row could not be deleted.
void SaveStore::Delete(std::string_view key) {
  auto it = cache_.find(key);
  if (it == cache_.end()) return;
  if (!DeleteRow(key) && batchDepth_ > 0) batchFailed_ = true;
  cache_.erase(it);
}

std::vector<std::string> SaveStore::Keys() const {
  std::vector<std::string> out;
  out.reserve(cache_.size());
  for (const auto& [k, e] : cache_)
    out.push_back(k);
  return out;
}

bool SaveStore::Batch(const std::function<void()>& f) {
  // A nested batch joins the outer transaction, as SQLite does not nest BEGIN. Its result covers
  // failures of the outer batch so far too, and nothing is final until the outermost call commits.
  if (batchDepth_ > 0) {
    ++batchDepth_;
    try {
      f();
    } catch (...) {
      --batchDepth_;
      throw;
    }
    --batchDepth_;
    return !batchFailed_;
  }
  // IMMEDIATE takes the write lock now, so a locked file shows before f runs rather than at its
  // first write.
  bool open = EnsureOpen() && Exec("BEGIN IMMEDIATE");
  batchDepth_ = 1;
  batchFailed_ = !open;
  try {
    f();
  } catch (...) {
    batchDepth_ = 0;
    if (open) Exec("ROLLBACK");
    // The callback's changes are already in the cache. If gold went from 3 to 5 before the throw,
    // the file is back at 3 and the cache must follow.
    ReloadCache();
    throw;
  }
  batchDepth_ = 0;
  if (!open) return false;  // logged; values stay in memory
  if (batchFailed_) {
    Exec("ROLLBACK");
    Log::Error("save file: a multi-key write failed and was rolled back");
    ReloadCache();
    return false;
  }
  if (!Exec("COMMIT")) {
    // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
    Exec("ROLLBACK");
    ReloadCache();
    return false;
  }
  return true;
}

bool SaveStore::ReplaceAll(const Contents& contents) {
  bool ok = true;
  Batch([&] {
    // Clears the table directly, so rows of unknown type, which the cache does not list, go as
    // well.
    if (db_ && !Exec("DELETE FROM kv")) batchFailed_ = true;
    cache_.clear();
    for (const auto& [k, v] : contents)
      Put(k, v);
    ok = !batchFailed_;
  });
  // Without a database the new contents live in memory alone, and that is reported as false.
  return ok && db_ != nullptr;
}

SaveStore::Contents SaveStore::Snapshot() const {
  Contents out;
  for (const auto& [k, e] : cache_) {
    if (e.value) out.emplace_back(k, *e.value);
  }
  return out;
}

bool SaveStore::FileExists() const {
  std::error_code ec;
  return fs::exists(path_, ec);
}

// Closes first, so that SQLite has no open files under the ones being removed. The log must go
// with the database, or a later file of the same name would be read together with it. Missing
// files are no error.
void SaveStore::DeleteFile() {
  Close();
  std::error_code ec;
  for (const char* s : {"", "-wal", "-shm"})
    fs::remove(Sibling(path_, s), ec);
  cache_.clear();
}

std::vector<std::uint8_t> SaveStore::ReadRaw() {
  // Recent saves may still sit in the log; this moves them into the main file so that its bytes
  // are complete. It is left out during a batch, whose open transaction would block it.
  if (db_ && batchDepth_ == 0) Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  std::ifstream in(path_, std::ios::binary);
  if (!in) return {};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Puts outside bytes in place of the save: they go to a file beside it, are checked there, and
// replace the old one by a rename. Bytes refused by the check leave the current save, its
// connection and the cache as they were.
bool SaveStore::WriteRaw(std::span<const std::uint8_t> bytes) {
  // Replacing the file closes the connection, which would break off the batch's transaction.
  if (batchDepth_ > 0) return false;
  fs::path incoming = Sibling(path_, ".incoming");
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  {
    // The inner block closes the stream, so the bytes are written out before ReadFile opens the
    // file.
    std::ofstream out(incoming, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      fs::remove(incoming, ec);
      Log::Error("save file: incoming bytes cannot be written");
      return false;
    }
  }
  std::string problem;
  if (!ReadFile(incoming, &problem)) {
    fs::remove(incoming, ec);
    for (const char* s : {"-wal", "-shm"})
      fs::remove(Sibling(incoming, s), ec);
    Log::Error("save file: incoming bytes refused: they " + problem);
    return false;
  }
  for (const char* s : {"-wal", "-shm"})
    fs::remove(Sibling(incoming, s), ec);
  Close();
  // The old log has to be gone before the rename, or SQLite could apply its pages to the new
  // database.
  for (const char* s : {"-wal", "-shm"})
    fs::remove(Sibling(path_, s), ec);
  // Both names share a folder, so the rename swaps the file in one step instead of copying it.
  fs::rename(incoming, path_, ec);
  if (ec) {
    Log::Error("save file: incoming file cannot replace the old one: " + ec.message());
    fs::remove(incoming, ec);
    // The connection was closed above, so the save still in place is opened again.
    OpenExisting();
    return false;
  }
  OpenExisting();
  return report_.problem.empty();
}

std::optional<DateTime> SaveStore::Timestamp() const {
  std::optional<DateTime> best;
  // In write-ahead mode a save touches the log and may leave the main file's time old, so the
  // later of the two counts. With neither file there is no time.
  for (const char* s : {"", "-wal"}) {
    struct stat st {};
    if (stat(Sibling(path_, s).c_str(), &st) != 0) continue;
    // Seconds and nanoseconds become microseconds: 2 s and 5,000,000 ns give 2,005,000.
    std::int64_t micros =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000 + st.st_mtim.tv_nsec / 1000;
    DateTime t = DateTime::FromUnixMicros(micros);
    if (!best || t > *best) best = t;
  }
  return best;
}

// Reads a save file without touching this store's cache or connection. It is stricter than
// ReadRows: one bad row refuses the file, whereas the game's own save loses just that value. A
// table without rows gives an empty list, not nullopt.
std::optional<SaveStore::Contents> SaveStore::ReadFile(const fs::path& file, std::string* problem) {
  auto fail = [&](std::string why) -> std::optional<Contents> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  std::error_code ec;
  if (!fs::exists(file, ec)) return fail("do not exist");
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return fail("cannot be opened");
  }
  std::string p = CheckDatabase(db, false);
  if (!p.empty()) {
    sqlite3_close(db);
    return fail(p);
  }
  Contents out;
  sqlite3_stmt* st = nullptr;
  std::string rowProblem;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr) == SQLITE_OK) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      int t = sqlite3_column_int(st, 1);
      std::optional<SaveValue> v;
      if (k && KnownType(t)) v = DecodeColumn(st, 2, static_cast<SaveType>(t));
      if (!v) {
        rowProblem = std::string("hold an unreadable key \"") + (k ? k : "") + "\"";
        // Leaves the loop instead of returning, so the statement and connection are released below
        // before the failure is reported.
        break;
      }
      out.emplace_back(k, std::move(*v));
    }
    // `rc` tells a finished read from a broken one; without this check a file cut off by an error
    // would pass as complete.
    if (rowProblem.empty() && rc != SQLITE_DONE) rowProblem = "cannot be read to the end";
  } else {
    rowProblem = "cannot be read";
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  if (!rowProblem.empty()) return fail(rowProblem);
  return out;
}

}  // namespace engine
