#pragma once

#include "core/Lang.h"

// The Italian texts, language code 10: localization/tables/it.json.
class LangiT final : public Lang {
 private:
  const LangTable& table() const override;
};
