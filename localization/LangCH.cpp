/*
 * Parses the zh table on first use and keeps it thereafter.
 */
#include "localization/LangCH.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangCH::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_zh());
  return table;
}
