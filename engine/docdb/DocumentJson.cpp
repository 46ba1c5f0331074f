/*
 * Field values, documents and queries are converted to and from the typed JSON of the database's
 * REST interface. Writing recurses through arrays and cannot report a problem, whereas reading
 * returns nullopt and a reason at the first thing it does not accept. Array reading and value
 * reading call each other, and the document reader adds the field name and document id to whatever
 * reason comes up from below.
 */
#include "engine/docdb/DocumentJson.h"

#include <limits>

#include "engine/text/NumberText.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A null problem pointer is allowed and means that the caller does not want the reason.
std::optional<FieldValue> Refuse(std::string* problem, std::string why) {
  if (problem) *problem = std::move(why);
  return std::nullopt;
}

std::optional<FieldValue> ReadInteger(const json& v, std::string* problem) {
  // The API writes 64-bit integers as text; a plain JSON integer means the same.
  if (v.is_string()) {
    if (auto i = ParseInt64(v.get<std::string>())) return FieldValue(*i);
  } else if (v.is_number_integer() && !v.is_number_unsigned()) {
    // The JSON library counts unsigned numbers as integers too and parses non-negative ones as
    // unsigned, so this branch takes the signed values, such as -5.
    return FieldValue(v.get<std::int64_t>());
  } else if (v.is_number_unsigned() &&
             v.get<std::uint64_t>() <=
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return FieldValue(static_cast<std::int64_t>(v.get<std::uint64_t>()));
  }
  // Text that does not parse as an integer also ends up here, as does a JSON number with a
  // fraction part such as 5.0.
  return Refuse(problem, "the integer " + v.dump() + " is not a 64-bit integer");
}

std::optional<FieldValue> ReadDouble(const json& v, std::string* problem) {
  // A JSON integer is accepted too, so 3 reads as the double 3.0. Text is limited to the three
  // special spellings below; "1.5" in quotes is refused.
  if (v.is_number()) return FieldValue(v.get<double>());
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s == "NaN") return FieldValue(std::numeric_limits<double>::quiet_NaN());
    if (s == "Infinity") return FieldValue(std::numeric_limits<double>::infinity());
    if (s == "-Infinity") return FieldValue(-std::numeric_limits<double>::infinity());
  }
  return Refuse(problem, "the double " + v.dump() + " is not a number");
}

std::optional<FieldValue> ReadArray(const json& v, std::string* problem) {
  if (!v.is_object()) return Refuse(problem, "an arrayValue that is not an object");
  FieldValue::Array out;
  auto values = v.find("values");
  // A missing "values" member is read as an empty array, not as an error.
  if (values != v.end()) {
    if (!values->is_array()) return Refuse(problem, "an arrayValue whose values are no array");
    for (const json& e : *values) {
      auto element = FromRestValue(e, problem);
      if (!element) return std::nullopt;
      // Arrays may not nest directly, so the element is checked after it has been read. A fault
      // inside the inner array is therefore reported first.
      if (element->type() == FieldValue::Type::Array) {
        return Refuse(problem, "an array inside an array");
      }
      out.push_back(std::move(*element));
    }
  }
  return FieldValue(std::move(out));
}

const char* OpName(Query::Op op) {
  switch (op) {
    case Query::Op::Equal:
      return "EQUAL";
    case Query::Op::Less:
      return "LESS_THAN";
    case Query::Op::LessOrEqual:
      return "LESS_THAN_OR_EQUAL";
    case Query::Op::Greater:
      return "GREATER_THAN";
    case Query::Op::GreaterOrEqual:
      return "GREATER_THAN_OR_EQUAL";
  }
  return "EQUAL";
}

}  // namespace

json RestValue(const FieldValue& value) {
  using T = FieldValue::Type;
  switch (value.type()) {
    case T::Null:
      return {{"nullValue", nullptr}};
    case T::Bool:
      return {{"booleanValue", value.asBool()}};
    case T::Integer:
      // Written as text because many JSON readers keep numbers as doubles, which cannot hold every
      // integer above 2^53, for example 9007199254740993.
      return {{"integerValue", FormatInt64(value.asInteger())}};
    case T::Double:
      return {{"doubleValue", value.asDouble()}};
    case T::String:
      return {{"stringValue", value.asString()}};
    case T::Array: {
      // Starting from an explicit array makes an empty list come out as [], where a default JSON
      // value would be null.
      json values = json::array();
      for (const FieldValue& e : value.asArray())
        values.push_back(RestValue(e));
      return {{"arrayValue", {{"values", values}}}};
    }
  }
  return {{"nullValue", nullptr}};
}

json RestFields(const Fields& fields) {
  // An explicit object, so that no fields gives {} and not null.
  json out = json::object();
  for (const auto& [name, value] : fields)
    out[name] = RestValue(value);
  return out;
}

std::optional<FieldValue> FromRestValue(const json& value, std::string* problem) {
  // The size test also guarantees that begin() below points at a member. The refusal quotes at
  // most 80 characters of the value to keep log lines short.
  if (!value.is_object() || value.size() != 1) {
    return Refuse(problem, "a value that is not an object of one typed member: " +
                               value.dump().substr(0, 80));
  }
  const std::string type = value.begin().key();
  const json& v = value.begin().value();
  if (type == "nullValue") {
    // Both the JSON null and the enumeration name in text form are taken as null.
    if (v.is_null() || v == "NULL_VALUE") return FieldValue();
    return Refuse(problem, "a nullValue that is not null");
  }
  if (type == "booleanValue") {
    if (v.is_boolean()) return FieldValue(v.get<bool>());
    return Refuse(problem, "a booleanValue that is not a boolean");
  }
  if (type == "integerValue") return ReadInteger(v, problem);
  if (type == "doubleValue") return ReadDouble(v, problem);
  if (type == "stringValue") {
    if (v.is_string()) return FieldValue(v.get<std::string>());
    return Refuse(problem, "a stringValue that is not text");
  }
  if (type == "arrayValue") return ReadArray(v, problem);
  return Refuse(problem, "a value of the type " + type + ", which the game never writes");
}

std::optional<Document> FromRestDocument(const json& document, std::string* problem) {
  auto refuse = [&](std::string why) -> std::optional<Document> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  if (!document.is_object()) return refuse("a document that is not an object");
  auto name = document.find("name");
  if (name == document.end() || !name->is_string()) return refuse("a document without a name");
  const std::string path = name->get<std::string>();
  Document out;
  // For a name ending in "players/ab12" this gives "ab12". Without any slash, rfind returns npos,
  // and adding 1 wraps to 0, so the whole name is the id; a trailing slash gives an empty id,
  // which the next check refuses.
  out.id = path.substr(path.rfind('/') + 1);
  if (std::string p = CheckDocumentId(out.id); !p.empty()) return refuse(p);
  // A missing stamp is not an error; updateTime then stays empty.
  if (auto stamp = document.find("updateTime"); stamp != document.end() && stamp->is_string()) {
    out.updateTime = stamp->get<std::string>();
  }
  if (auto fields = document.find("fields"); fields != document.end()) {
    if (!fields->is_object()) return refuse("the fields of " + out.id + " are not an object");
    for (const auto& [field, value] : fields->items()) {
      // A local reason is used so that the field and document can be put in front of it, and so
      // that it is filled even when the caller passed no problem pointer.
      std::string why;
      auto v = FromRestValue(value, &why);
      if (!v) return refuse("the field " + field + " of " + out.id + ": " + why);
      out.fields.emplace(field, std::move(*v));
    }
  }
  return out;
}

json RestStructuredQuery(const Query& query) {
  json from = json::array();
  from.push_back({{"collectionId", query.collection}});
  json q = {{"from", from}};
  json filters = json::array();
  for (const Query::Filter& f : query.filters) {
    filters.push_back({{"fieldFilter",
                        {{"field", {{"fieldPath", f.field}}},
                         {"op", OpName(f.op)},
                         {"value", RestValue(f.value)}}}});
  }
  // A single filter stands on its own and several are joined with AND; with no filter the "where"
  // member is left out altogether.
  if (filters.size() == 1) {
    q["where"] = filters[0];
  } else if (filters.size() > 1) {
    q["where"] = {{"compositeFilter", {{"op", "AND"}, {"filters", filters}}}};
  }
  // This sends the orders the query lists, without the ones EffectiveOrder would add for range
  // filters.
  if (!query.orderBy.empty()) {
    json order = json::array();
    for (const Query::Order& o : query.orderBy) {
      order.push_back({{"field", {{"fieldPath", o.field}}},
                       {"direction", o.descending ? "DESCENDING" : "ASCENDING"}});
    }
    q["orderBy"] = order;
  }
  if (query.limit) q["limit"] = *query.limit;
  return q;
}

}  // namespace engine
