#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/docdb/DocumentDatabase.h"

namespace engine {

// The database's REST form of values, documents and queries (typed JSON values such as
// {"integerValue": "5"} and {"arrayValue": {"values": [...]}}), both ways. Writing expects values
// that passed CheckWritableValue. Reading is strict: a value of a type the game never writes
// (maps, time stamps, references, bytes, places) or of the wrong JSON form is refused with the
// reason in `problem`. A double read back may be "NaN" or "Infinity" as the API spells them.

nlohmann::json RestValue(const FieldValue& value);
nlohmann::json RestFields(const Fields& fields);
std::optional<FieldValue> FromRestValue(const nlohmann::json& value, std::string* problem);
// A document resource ("name", "fields", "updateTime"); its id is the name's last segment.
std::optional<Document> FromRestDocument(const nlohmann::json& document, std::string* problem);

// A structuredQuery over one top-level collection.
nlohmann::json RestStructuredQuery(const Query& query);

}  // namespace engine
