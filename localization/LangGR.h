#pragma once

#include "core/Lang.h"

// The German texts, language code 5: localization/tables/de.json.
class LangGR final : public Lang {
 private:
  const LangTable& table() const override;
};
