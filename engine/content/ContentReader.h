#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vec.h"

namespace engine {

// Errors found while loading content, each naming the file and the key path.
class ContentErrors {
 public:
  void Add(const std::string& file, const std::string& path, const std::string& message);
  bool empty() const { return lines_.empty(); }
  const std::vector<std::string>& lines() const { return lines_; }
  std::string Report() const;

 private:
  std::vector<std::string> lines_;
};

// A checked view of one JSON value of a content file. Reads of missing members or of the wrong
// type are errors (a default is returned so loading can go on and report more); Finish reports
// every member that no read asked for.
class ContentNode {
 public:
  ContentNode(const nlohmann::json& value, std::string file, std::string path,
              ContentErrors& errors);

  bool Has(std::string_view key) const;
  int Int(std::string_view key);
  int Int(std::string_view key, int fallback);
  double Number(std::string_view key);
  double Number(std::string_view key, double fallback);
  float Float(std::string_view key) { return static_cast<float>(Number(key)); }
  float Float(std::string_view key, float fallback) {
    return static_cast<float>(Number(key, fallback));
  }
  bool Bool(std::string_view key);
  bool Bool(std::string_view key, bool fallback);
  std::string String(std::string_view key);
  std::string String(std::string_view key, std::string fallback);
  Vec3 Vector(std::string_view key);
  Vec3 Vector(std::string_view key, Vec3 fallback);
  std::vector<int> IntArray(std::string_view key);
  std::vector<double> NumberArray(std::string_view key);
  std::vector<std::string> StringArray(std::string_view key);
  ContentNode Child(std::string_view key);
  std::vector<ContentNode> Array(std::string_view key);
  std::vector<ContentNode> Array(std::string_view key, bool optional);

  // Reports members never read.
  void Finish();
  void Error(const std::string& message) const;
  void Error(std::string_view key, const std::string& message) const;
  // Checks a value read from `key` against a closed range, reporting it when outside.
  void Check(bool ok, std::string_view key, const std::string& message) const;

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const nlohmann::json& raw() const { return value_; }

 private:
  const nlohmann::json* Member(std::string_view key);
  std::string KeyPath(std::string_view key) const;

  const nlohmann::json& value_;
  std::string file_;
  std::string path_;
  ContentErrors& errors_;
  std::shared_ptr<std::set<std::string>> read_;
};

// Reads a JSON file; nullopt (and an error with the line) when it does not parse.
std::optional<nlohmann::json> LoadJsonFile(const std::filesystem::path& file,
                                           const std::string& displayName, ContentErrors& errors);

// The folder of the authored content: BRELLIK_CONTENT_DIR from the environment, else the one the
// build was configured with.
std::filesystem::path ContentDirectory();

}  // namespace engine
