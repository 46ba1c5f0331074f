#pragma once

#include "core/Lang.h"

// The Indonesian texts, language code 6: localization/tables/id.json.
class LangIN final : public Lang {
 private:
  const LangTable& table() const override;
};
