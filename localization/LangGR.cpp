/*
 * Parses the de table on first use and keeps it thereafter.
 */
#include "localization/LangGR.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangGR::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_de());
  return table;
}
