/*
 * Parses the nl table on first use and keeps it thereafter.
 */
#include "localization/LangFLE.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangFLE::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_nl());
  return table;
}
