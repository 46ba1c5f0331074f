#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/docdb/FieldValue.h"

namespace engine {

// A query over the documents of one collection: every filter must hold (filters on the same
// field make a range); the results come in the order of `orderBy`, at most `limit` of them.
//
// The order is the database's: the keys of `orderBy`, then each field of a range filter that is
// not among them (by field name), then the document id, the implicit keys in the direction of
// the last key given (ascending when none is). A document that lacks a field of that order, or a
// field a filter names, is not a result. A range filter matches only values of its value's type
// rank (numbers match numbers, text matches text); equality matches integer 5 and double 5.0.
struct Query {
  enum class Op { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };
  struct Filter {
    std::string field;
    Op op = Op::Equal;
    FieldValue value;
  };
  struct Order {
    std::string field;
    bool descending = false;
  };

  std::string collection;
  std::vector<Filter> filters;
  std::vector<Order> orderBy;
  std::optional<int> limit;
};

// The whole order of a query's results, as described above; the document id is left out (it is
// always the last key, in the direction of the last key here, ascending when this is empty).
std::vector<Query::Order> EffectiveOrder(const Query& query);

// "" when the query may be run, else why not: a bad collection or field name, a field ordered
// twice, a null or unwritable filter value, a limit below 1.
std::string CheckQuery(const Query& query);

// Whether one document's fields pass all of the query's filters and hold every ordered field.
bool QueryMatches(const Query& query, const Fields& fields);

}  // namespace engine
