/*
 * Text is parsed in two passes: a SAX walk by the checker looks for syntax errors, deep nesting
 * and repeated keys, and a second parse builds the value once the walk succeeds. The stack of open
 * levels ties the callbacks together, since starts push, ends pop and keys go to the top level.
 */
#include "engine/content/JsonText.h"

#include <set>
#include <vector>

namespace engine {
namespace {

using json = nlohmann::json;

// Walks the text once without building anything: counts the nesting and remembers the keys of
// each open object.
class Checker : public nlohmann::json_sax<json> {
 public:
  explicit Checker(int mostDepth) : mostDepth_(mostDepth) {}

  std::string problem;
  std::size_t where = 0;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool key(string_t& k) override {
    // Each level has its own key set, so {"a": {"a": 1}} passes while {"a": 1, "a": 2} stops the
    // walk.
    if (open_.back().keys.insert(k).second) return true;
    problem = "the key \"" + k + "\" is given twice";
    return false;
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    where = position;
    problem = e.what();
    return false;
  }

 private:
  struct Level {
    bool object;
    std::set<std::string> keys;
  };
  bool Open(bool object) {
    // The test runs before the push: with a limit of 2, [[1]] passes and the third bracket of
    // [[[1]]] is refused.
    if (static_cast<int>(open_.size()) >= mostDepth_) {
      problem = "it nests deeper than " + std::to_string(mostDepth_) + " levels";
      return false;
    }
    open_.push_back({object, {}});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
  int mostDepth_;
  std::vector<Level> open_;
};

}  // namespace

std::optional<json> ParseJsonText(std::string_view text, std::string* problem, int mostDepth) {
  Checker checker(mostDepth);
  if (!json::sax_parse(text.begin(), text.end(), &checker)) {
    if (problem) {
      std::size_t line = 1;
      const std::size_t end = checker.where ? checker.where : text.size();
      for (std::size_t i = 0; i < end && i < text.size(); ++i)
        line += text[i] == '\n';
      *problem =
          checker.where ? "line " + std::to_string(line) + ": " + checker.problem : checker.problem;
    }
    return std::nullopt;
  }
  // Exceptions are switched off here, so a failure would give a discarded value rather than a
  // throw.
  return json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace engine
