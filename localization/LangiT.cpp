#include "localization/LangiT.h"

#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

const LangTable& LangiT::table() const {
  static const LangTable table = LangTable::Parse(EmbeddedLangTable_it());
  return table;
}
