#pragma once

#include "core/Lang.h"

// The Portuguese texts, language code 4: localization/tables/pt.json.
class LangPR final : public Lang {
 private:
  const LangTable& table() const override;
};
