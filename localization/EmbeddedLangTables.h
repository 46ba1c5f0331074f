/*
 * Declares one function per language that returns its table file for LangTable::Parse. Each Lang
 * class parses its own on first use, and CheckLangTables goes through all twelve.
 */
#pragma once

#include "localization/LangTable.h"

// The files of localization/tables/, compiled into the game by localization/Localization.cmake.
LangTableFile EmbeddedLangTable_en();
LangTableFile EmbeddedLangTable_tr();
LangTableFile EmbeddedLangTable_es();
LangTableFile EmbeddedLangTable_ru();
LangTableFile EmbeddedLangTable_pt();
LangTableFile EmbeddedLangTable_de();
LangTableFile EmbeddedLangTable_id();
LangTableFile EmbeddedLangTable_ur();
LangTableFile EmbeddedLangTable_zh();
LangTableFile EmbeddedLangTable_fr();
LangTableFile EmbeddedLangTable_it();
LangTableFile EmbeddedLangTable_nl();
