/*
 * Queries are validated, given their full sort order and matched against a document's fields in
 * memory. Matching relies on the same effective order as sorting, because a document lacking an
 * ordered field is not a result. It does not apply the limit, which concerns the result list as a
 * whole.
 */
#include "engine/docdb/DocumentQuery.h"

#include <algorithm>
#include <set>

#include "engine/docdb/DocumentPath.h"

namespace engine {
namespace {

bool IsRange(Query::Op op) {
  return op != Query::Op::Equal;
}

// Here c is the sign of a comparison of the document's value with the filter's: negative for less,
// zero for equal, positive for greater.
bool Holds(Query::Op op, int c) {
  switch (op) {
    case Query::Op::Equal:
      return c == 0;
    case Query::Op::Less:
      return c < 0;
    case Query::Op::LessOrEqual:
      return c <= 0;
    case Query::Op::Greater:
      return c > 0;
    case Query::Op::GreaterOrEqual:
      return c >= 0;
  }
  return false;
}

}  // namespace

std::vector<Query::Order> EffectiveOrder(const Query& query) {
  std::vector<Query::Order> order = query.orderBy;
  // Added fields take the direction of the last given order, or ascending when there is none.
  // Ordering by score descending with ranges on level and age gives score, age, level, all
  // descending.
  const bool descending = !order.empty() && order.back().descending;
  std::set<std::string> rangeFields;
  for (const Query::Filter& f : query.filters) {
    if (IsRange(f.op)) rangeFields.insert(f.field);
  }
  for (const std::string& field : rangeFields) {  // a set: by field name
    bool given = std::any_of(order.begin(), order.end(),
                             [&](const Query::Order& o) { return o.field == field; });
    if (!given) order.push_back({field, descending});
  }
  return order;
}

std::string CheckQuery(const Query& query) {
  if (std::string p = CheckCollectionId(query.collection); !p.empty()) return p;
  for (const Query::Filter& f : query.filters) {
    if (std::string p = CheckFieldName(f.field); !p.empty()) return p;
    if (f.value.isNull()) return "a filter on " + f.field + " compares with null";
    if (std::string p = CheckWritableValue(f.value); !p.empty()) {
      return "the filter on " + f.field + ": " + p;
    }
  }
  std::set<std::string> ordered;
  for (const Query::Order& o : query.orderBy) {
    if (std::string p = CheckFieldName(o.field); !p.empty()) return p;
    // Filters have no such rule, so one field can carry both a lower and an upper bound.
    if (!ordered.insert(o.field).second) return "the field " + o.field + " is ordered twice";
  }
  if (query.limit && *query.limit < 1) return "a limit below 1 returns nothing";
  return "";
}

bool QueryMatches(const Query& query, const Fields& fields) {
  for (const Query::Filter& f : query.filters) {
    auto it = fields.find(f.field);
    if (it == fields.end()) return false;
    // A range matches values of the filter's own rank and no others; equality skips this test and
    // relies on the comparison alone.
    if (IsRange(f.op) && FieldValueRank(it->second) != FieldValueRank(f.value)) return false;
    if (!Holds(f.op, CompareFieldValues(it->second, f.value))) return false;
  }
  for (const Query::Order& o : EffectiveOrder(query)) {
    if (!fields.contains(o.field)) return false;
  }
  return true;
}

}  // namespace engine
