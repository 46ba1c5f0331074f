/*
 * Parses the en table on first use and keeps it thereafter.
 */
#include "localization/LangEN.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangEN::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_en());
  return table;
}
