#pragma once

#include <filesystem>

// Makes a file or a folder unwritable for the length of a test, and writable again at its end.
// Permissions alone do not stop the superuser, who runs the tests on some machines: there the
// path is also made immutable. holds() tells whether writing is really refused here.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::filesystem::path path);
  ~ReadOnlyPath();
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  bool holds() const { return holds_; }

 private:
  std::filesystem::path path_;
  std::filesystem::perms before_;
  bool immutable_ = false;
  bool holds_ = false;
};
