#pragma once

#include "core/Lang.h"

// The English texts, language code 0: localization/tables/en.json.
class LangEN final : public Lang {
 private:
  const LangTable& table() const override;
};
