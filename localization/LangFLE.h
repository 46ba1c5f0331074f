#pragma once

#include "core/Lang.h"

// The Dutch texts, language code 11: localization/tables/nl.json.
class LangFLE final : public Lang {
 private:
  const LangTable& table() const override;
};
