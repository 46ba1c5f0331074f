#include "localization/LangUR.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangUR::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_ur());
  return table;
}
