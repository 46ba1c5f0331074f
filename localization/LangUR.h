#pragma once

#include "core/Lang.h"

// The Urdu texts, language code 7: localization/tables/ur.json.
class LangUR final : public Lang {
 private:
  const LangTable& table() const override;
};
