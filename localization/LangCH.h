#pragma once

#include "core/Lang.h"

// The Chinese texts, language code 8: localization/tables/zh.json.
class LangCH final : public Lang {
 private:
  const LangTable& table() const override;
};
