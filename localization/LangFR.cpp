/*
 * Parses the fr table on first use and keeps it thereafter.
 */
#include "localization/LangFR.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangFR::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_fr());
  return table;
}
