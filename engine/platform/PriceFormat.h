#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Prices as a market writes them for the player: an amount in a currency (ISO 4217 code, "EUR"),
// in the way of a locale ("de_DE"): "$4.99" (USD, en_US), "4,99 €" (EUR, de_DE), "US$4.99"
// (USD, en_CA). Only the locales and currencies of the markets the game sells in are known:
// en_US, en_GB, en_CA, de_DE, es_ES, fr_FR, it_IT, nl_NL, pt_BR, ru_RU, tr_TR, id_ID, zh_CN and
// ur_PK; USD, EUR, GBP, CAD, BRL, RUB, TRY, IDR, CNY and PKR. Spaces are plain spaces.
namespace price_format {

bool KnownLocale(std::string_view locale);
bool KnownCurrency(std::string_view currency);

// The amount rounded to the currency's decimals; nullopt for an unknown currency or locale, or
// an amount that is negative or not finite.
std::optional<std::string> Format(double amount, std::string_view currency,
                                  std::string_view locale);
// The amount of a price text written exactly as Format writes it; nullopt for any other text.
std::optional<double> Parse(std::string_view text, std::string_view currency,
                            std::string_view locale);

}  // namespace price_format
}  // namespace engine
