/*
 * Collection, document, project and field names all pass through one check, which the public
 * functions call with different settings for dashes and leading digits. The result is an empty
 * string or a reason that begins with the kind of name, ready to show.
 */
#include "engine/docdb/DocumentPath.h"

namespace engine {
namespace {

constexpr std::size_t kMostNameLength = 128;

// Plain ASCII ranges keep the result independent of the locale, which the standard character
// functions are not.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string CheckName(std::string_view kind, std::string_view name, bool dash, bool leadingDigit) {
  const std::string quoted = "\"" + std::string(name) + "\"";
  // This must come first, because front() below needs at least one character.
  if (name.empty()) return std::string(kind) + " is empty";
  if (name.size() > kMostNameLength) {
    return std::string(kind) + " " + quoted.substr(0, 40) + "... is longer than " +
           std::to_string(kMostNameLength) + " characters";
  }
  if (!leadingDigit && IsDigit(name.front())) {
    return std::string(kind) + " " + quoted + " starts with a digit";
  }
  for (char c : name) {
    if (!IsLetter(c) && !IsDigit(c) && c != '_' && !(dash && c == '-')) {
      return std::string(kind) + " " + quoted + " holds a character other than letters, digits" +
             (dash ? ", '-'" : "") + " and '_'";
    }
  }
  // The length test stops the two pairs of underscores from overlapping: "___" is accepted, "____"
  // is refused.
  if (name.size() >= 4 && name.starts_with("__") && name.ends_with("__")) {
    return std::string(kind) + " " + quoted + " is reserved by the database";
  }
  return "";
}

}  // namespace

std::string CheckCollectionId(std::string_view id) {
  return CheckName("the collection id", id, true, true);
}

std::string CheckDocumentId(std::string_view id) {
  return CheckName("the document id", id, true, true);
}

std::string CheckDocumentPath(const DocumentPath& path) {
  std::string problem = CheckCollectionId(path.collection);
  // The collection's problem wins when both parts are bad.
  return problem.empty() ? CheckDocumentId(path.id) : problem;
}

std::string CheckFieldName(std::string_view name) {
  return CheckName("the field name", name, false, false);
}

std::string CheckProjectId(std::string_view id) {
  return CheckName("the project id", id, true, true);
}

}  // namespace engine
