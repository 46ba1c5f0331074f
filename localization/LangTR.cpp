/*
 * Parses the tr table on first use and keeps it thereafter.
 */
#include "localization/LangTR.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangTR::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_tr());
  return table;
}
