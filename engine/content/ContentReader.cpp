/*
 * Reads values out of parsed JSON and gathers every problem as a line of text instead of stopping
 * at the first. A node pairs a JSON value with its file name and its path, and its typed readers
 * go through Member, which notes the key as read. A reader that finds a missing or wrongly typed
 * value reports it and returns a zero or empty one, so callers carry on and must look at the
 * collected errors before trusting the result. Finish comes after the reads, as it reports each
 * key that none of them asked for.
 */
#include "engine/content/ContentReader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/BuildInfo.h"
#include "engine/content/JsonText.h"

namespace engine {
using nlohmann::json;

void ContentErrors::Add(const std::string& file, const std::string& path,
                        const std::string& message) {
  // An empty path is left out with its colon: "a.json: cannot be read" against "a.json:
  // items[2].size: is missing".
  lines_.push_back(file + ": " + (path.empty() ? "" : path + ": ") + message);
}

std::string ContentErrors::Report() const {
  std::string out;
  for (const auto& l : lines_)
    out += l + "\n";
  return out;
}

// The set of read keys sits behind a shared pointer, so copies of a node mark keys in the same
// set. A child node starts a set of its own.
ContentNode::ContentNode(const json& value, std::string file, std::string path,
                         ContentErrors& errors)
    : value_(value),
      file_(std::move(file)),
      path_(std::move(path)),
      errors_(errors),
      read_(std::make_shared<std::set<std::string>>()) {}

std::string ContentNode::KeyPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void ContentNode::Error(const std::string& message) const {
  errors_.Add(file_, path_, message);
}

void ContentNode::Error(std::string_view key, const std::string& message) const {
  errors_.Add(file_, KeyPath(key), message);
}

void ContentNode::Check(bool ok, std::string_view key, const std::string& message) const {
  if (!ok) Error(key, message);
}

// Does not mark the key as read: a key that is only tested here is still reported by Finish.
bool ContentNode::Has(std::string_view key) const {
  return value_.is_object() && value_.contains(key);
}

const json* ContentNode::Member(std::string_view key) {
  read_->insert(std::string(key));
  if (!value_.is_object()) return nullptr;
  auto it = value_.find(key);
  return it == value_.end() ? nullptr : &*it;
}

int ContentNode::Int(std::string_view key) {
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return 0;
  }
  // A number written with a fraction, even 3.0, is refused here, while Number takes integers as
  // well.
  if (!m->is_number_integer()) {
    Error(key, "must be an integer");
    return 0;
  }
  return m->get<int>();
}

// The fallback stands in for an absent key only. A key that is present with the wrong type, null
// included, is reported and gives 0, and the other overloads with a fallback work the same way.
int ContentNode::Int(std::string_view key, int fallback) {
  return Has(key) ? Int(key) : (read_->insert(std::string(key)), fallback);
}

double ContentNode::Number(std::string_view key) {
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return 0;
  }
  if (!m->is_number()) {
    Error(key, "must be a number");
    return 0;
  }
  return m->get<double>();
}

double ContentNode::Number(std::string_view key, double fallback) {
  return Has(key) ? Number(key) : (read_->insert(std::string(key)), fallback);
}

bool ContentNode::Bool(std::string_view key) {
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return false;
  }
  if (!m->is_boolean()) {
    Error(key, "must be true or false");
    return false;
  }
  return m->get<bool>();
}

bool ContentNode::Bool(std::string_view key, bool fallback) {
  return Has(key) ? Bool(key) : (read_->insert(std::string(key)), fallback);
}

std::string ContentNode::String(std::string_view key) {
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return {};
  }
  if (!m->is_string()) {
    Error(key, "must be a text");
    return {};
  }
  return m->get<std::string>();
}

std::string ContentNode::String(std::string_view key, std::string fallback) {
  return Has(key) ? String(key) : (read_->insert(std::string(key)), std::move(fallback));
}

Vec3 ContentNode::Vector(std::string_view key) {
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return {};
  }
  if (!m->is_array() || m->size() != 3 || !(*m)[0].is_number() || !(*m)[1].is_number() ||
      !(*m)[2].is_number()) {
    Error(key, "must be [x, y, z]");
    return {};
  }
  return {(*m)[0].get<float>(), (*m)[1].get<float>(), (*m)[2].get<float>()};
}

Vec3 ContentNode::Vector(std::string_view key, Vec3 fallback) {
  return Has(key) ? Vector(key) : (read_->insert(std::string(key)), fallback);
}

std::vector<int> ContentNode::IntArray(std::string_view key) {
  std::vector<int> out;
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return out;
  }
  if (!m->is_array()) {
    Error(key, "must be a list of integers");
    return out;
  }
  for (std::size_t i = 0; i < m->size(); ++i) {
    if (!(*m)[i].is_number_integer()) {
      Error(std::string(key) + "[" + std::to_string(i) + "]", "must be an integer");
      // A bad element is reported and skipped, so later ones move up: [1, "a", 3] gives {1, 3}
      // with an error at index 1. Positions in the result match the file only when no error was
      // added.
      continue;
    }
    out.push_back((*m)[i].get<int>());
  }
  return out;
}

std::vector<double> ContentNode::NumberArray(std::string_view key) {
  std::vector<double> out;
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return out;
  }
  if (!m->is_array()) {
    Error(key, "must be a list of numbers");
    return out;
  }
  for (std::size_t i = 0; i < m->size(); ++i) {
    if (!(*m)[i].is_number()) {
      Error(std::string(key) + "[" + std::to_string(i) + "]", "must be a number");
      continue;
    }
    out.push_back((*m)[i].get<double>());
  }
  return out;
}

std::vector<std::string> ContentNode::StringArray(std::string_view key) {
  std::vector<std::string> out;
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return out;
  }
  if (!m->is_array()) {
    Error(key, "must be a list of texts");
    return out;
  }
  for (std::size_t i = 0; i < m->size(); ++i) {
    if (!(*m)[i].is_string()) {
      Error(std::string(key) + "[" + std::to_string(i) + "]", "must be a text");
      continue;
    }
    out.push_back((*m)[i].get<std::string>());
  }
  return out;
}

ContentNode ContentNode::Child(std::string_view key) {
  // Static, so the empty object outlives the call and any node made from it.
  static const json kEmpty = json::object();
  const json* m = Member(key);
  if (!m) {
    Error(key, "is missing");
    return ContentNode(kEmpty, file_, KeyPath(key), errors_);
  }
  if (!m->is_object()) Error(key, "must be an object");
  // A value that is not an object is still wrapped: every required read on that child then reports
  // its key as missing, and its Finish returns at once.
  return ContentNode(*m, file_, KeyPath(key), errors_);
}

std::vector<ContentNode> ContentNode::Array(std::string_view key) {
  return Array(key, false);
}

// `optional` excuses only an absent key; a value that is not a list is an error either way.
std::vector<ContentNode> ContentNode::Array(std::string_view key, bool optional) {
  std::vector<ContentNode> out;
  const json* m = Member(key);
  if (!m) {
    if (!optional) Error(key, "is missing");
    return out;
  }
  if (!m->is_array()) {
    Error(key, "must be a list");
    return out;
  }
  for (std::size_t i = 0; i < m->size(); ++i) {
    // Elements are not checked to be objects here. The index becomes part of the path, so a key
    // "size" in the third element of "items" is reported as items[2].size.
    out.emplace_back((*m)[i], file_, KeyPath(key) + "[" + std::to_string(i) + "]", errors_);
  }
  return out;
}

// Covers this node's own keys only; children and array elements need their own call.
void ContentNode::Finish() {
  if (!value_.is_object()) return;
  for (auto it = value_.begin(); it != value_.end(); ++it) {
    if (!read_->contains(it.key())) Error(it.key(), "is not a known key");
  }
}

// Opens `file` but reports under `name`. An unreadable file and a text that does not parse both
// add an error and give nullopt.
std::optional<json> LoadJsonFile(const std::filesystem::path& file, const std::string& name,
                                 ContentErrors& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.Add(name, "", "cannot be read");
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string problem;
  std::optional<json> parsed = ParseJsonText(ss.str(), &problem);
  if (!parsed) errors.Add(name, "", problem);
  return parsed;
}

std::filesystem::path ContentDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("BRELLIK_CONTENT_DIR"); env && *env) return env;
  return kContentDir;
}

}  // namespace engine
