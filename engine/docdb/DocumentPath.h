#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where a document lives: a top-level collection and the document's id in it.
//
// Names are kept to a plain form that needs no quoting or escaping anywhere: collection and
// document ids are 1 to 128 of the letters A-Z a-z, digits, '-' and '_'; field names are 1 to
// 128 letters, digits and '_' that do not start with a digit. Names that start and end with
// "__" are the database's own and are refused.
struct DocumentPath {
  std::string collection;
  std::string id;

  bool operator==(const DocumentPath&) const = default;
};

// "" when the name may be used, else why not.
std::string CheckCollectionId(std::string_view id);
std::string CheckDocumentId(std::string_view id);
std::string CheckDocumentPath(const DocumentPath& path);
std::string CheckFieldName(std::string_view name);
// The database's project, in the same plain form as a collection id.
std::string CheckProjectId(std::string_view id);

}  // namespace engine
