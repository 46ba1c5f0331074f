/*
 * Parses the ru table on first use and keeps it thereafter.
 */
#include "localization/LangRU.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangRU::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_ru());
  return table;
}
