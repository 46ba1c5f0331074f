/*
 * Parses the pt table on first use and keeps it thereafter.
 */
#include "localization/LangPR.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangPR::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_pt());
  return table;
}
