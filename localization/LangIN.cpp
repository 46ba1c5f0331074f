/*
 * Parses the id table on first use and keeps it thereafter.
 */
#include "localization/LangIN.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangIN::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_id());
  return table;
}
