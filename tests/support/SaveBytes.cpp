/*
 * Makes altered copies of a save file for tests. Both functions write the bytes to a file in a
 * temporary folder, change it there and hand the result back as bytes, so the input stays
 * untouched.
 */
#include "tests/support/SaveBytes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "tests/support/TempDir.h"

namespace {

void Write(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

std::vector<std::uint8_t> Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Stream buffer iterators skip no whitespace, so binary data comes through whole.
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

std::vector<std::uint8_t> EditedSave(const std::vector<std::uint8_t>& bytes,
                                     const std::function<void(engine::SaveStore&)>& edit) {
  // Declared before the store, so it is destroyed after it and the folder goes only once the store
  // is gone.
  TempDir dir;
  const auto file = dir.path() / "copy.vornik";
  Write(file, bytes);
  engine::SaveStore store(file);
  edit(store);
  return store.ReadRaw();
}

std::vector<std::uint8_t> SqlOnSave(const std::vector<std::uint8_t>& bytes,
                                    const std::string& sql) {
  TempDir dir;
  const auto file = dir.path() / "copy.vornik";
  Write(file, bytes);
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  if (sqlite3_exec(db, ("PRAGMA journal_mode=DELETE;" + sql).c_str(), nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    ADD_FAILURE() << "fixture SQL failed: " << sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return Read(file);
}
