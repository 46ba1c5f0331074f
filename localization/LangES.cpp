/*
 * Parses the es table on first use and keeps it thereafter.
 */
#include "localization/LangES.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangES::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_es());
  return table;
}
