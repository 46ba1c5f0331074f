/*
 * Parses all twelve embedded tables afresh and discards the results, keeping only the error
 * messages.
 */
#include "localization/LangTableCheck.h"

#include "localization/EmbeddedLangTables.h"

std::vector<std::string> CheckLangTables() {
  std::vector<std::string> problems;
  for (auto table :
       {EmbeddedLangTable_en, EmbeddedLangTable_tr, EmbeddedLangTable_es, EmbeddedLangTable_ru,
        EmbeddedLangTable_pt, EmbeddedLangTable_de, EmbeddedLangTable_id, EmbeddedLangTable_ur,
        EmbeddedLangTable_zh, EmbeddedLangTable_fr, EmbeddedLangTable_it, EmbeddedLangTable_nl}) {
    // Caught per table, so one bad table does not hide the next; each reports its first fault
    // only.
    try {
      LangTable::Parse(table());
    } catch (const LangTableError& e) {
      problems.push_back(e.what());
    }
  }
  return problems;
}
