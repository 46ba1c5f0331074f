#pragma once

#include "core/Lang.h"

// The French texts, language code 9: localization/tables/fr.json.
class LangFR final : public Lang {
 private:
  const LangTable& table() const override;
};
