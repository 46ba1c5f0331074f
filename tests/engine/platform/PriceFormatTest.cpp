#include "engine/platform/PriceFormat.h"

#include <gtest/gtest.h>

namespace {

namespace pf = engine::price_format;

TEST(PriceFormatTest, AnAmountIsWrittenInItsCurrencyTheWayItsLocaleWritesIt) {
  struct Case {
    double amount;
    const char* currency;
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {4.99, "USD", "en_US", "$4.99"},
      {4.99, "EUR", "de_DE", "4,99 €"},
      {4.99, "USD", "en_CA", "US$4.99"},
      {9.98, "USD", "en_CA", "US$9.98"},
      {1234.5, "EUR", "de_DE", "1.234,50 €"},
      {1234.5, "EUR", "fr_FR", "1 234,50 €"},
      {4.99, "EUR", "nl_NL", "€ 4,99"},
      {4.99, "BRL", "pt_BR", "R$ 4,99"},
      {4.99, "USD", "pt_BR", "US$ 4,99"},
      {79.99, "TRY", "tr_TR", "₺79,99"},
      {4990, "IDR", "id_ID", "Rp4.990"},
      {0.99, "GBP", "en_GB", "£0.99"},
      {1000000, "USD", "en_US", "$1,000,000.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::Format(c.amount, c.currency, c.locale), c.text) << c.locale << " " << c.currency;
    auto back = pf::Parse(c.text, c.currency, c.locale);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(pf::Format(*back, c.currency, c.locale), c.text);
  }
}

TEST(PriceFormatTest, OnlyTheMarketsOwnWritingParses) {
  struct Case {
    const char* text;
    const char* currency;
    const char* locale;
  };
  const Case refused[] = {
      {"4.99 €", "EUR", "de_DE"},   // a point for a comma
      {"$4.9", "USD", "en_US"},     // one decimal
      {"4,99 $", "USD", "en_US"},   // the symbol behind
      {"US$4.99", "USD", "en_US"},  // another locale's symbol
      {"$4.99", "USD", "xx_XX"},    // an unknown locale
      {"4.99", "XXX", "en_US"},     // an unknown currency
      {"", "USD", "en_US"},
  };
  for (const Case& c : refused)
    EXPECT_FALSE(pf::Parse(c.text, c.currency, c.locale)) << c.text << " " << c.locale;
  EXPECT_FALSE(pf::Format(-1, "USD", "en_US"));
  EXPECT_FALSE(pf::Format(1.0 / 0.0, "USD", "en_US"));
}

}  // namespace
