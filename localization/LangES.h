#pragma once

#include "core/Lang.h"

// The Spanish texts, language code 2: localization/tables/es.json.
class LangES final : public Lang {
 private:
  const LangTable& table() const override;
};
