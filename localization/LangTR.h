#pragma once

#include "core/Lang.h"

// The Turkish texts, language code 1: localization/tables/tr.json.
class LangTR final : public Lang {
 private:
  const LangTable& table() const override;
};
