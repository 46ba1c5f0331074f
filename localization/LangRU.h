#pragma once

#include "core/Lang.h"

// The Russian texts, language code 3: localization/tables/ru.json.
class LangRU final : public Lang {
 private:
  const LangTable& table() const override;
};
