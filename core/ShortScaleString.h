#pragma once

#include <array>
#include <string>
#include <string_view>

// The text form of money, counts and stats: large values with letter suffixes, values floored at
// a precision, thousands separated by "," and decimals by "." whatever the device's locale. A
// value that is not finite is written as "0".
class ShortScaleString {
 public:
  // "" and then the suffixes of thousands, millions and so on; q, u, w, x and I are not used.
  static const std::array<std::string_view, 120> ShortScaleReference;
  // The battle numbers' suffixes.
  static const std::array<std::string_view, 14> ShortScaleReferenceforMini;

  // Money and large amounts; callers pass precision 1 and startShortScale 1,000,000. `top`
  // colours the suffix (the head-up display) instead of setting it in bold.
  static std::string parseDouble(double value, int precision, double startShortScale, bool top);
  // Battle numbers; callers pass precision 2 and startShortScale 1000.
  static std::string ParseMini_int(double value, int precision, int startShortScale);
  // Seconds with the language's short word for seconds; the last two arguments have no effect.
  static std::string parseFloat(float value, int precision, float startShortScale);
  // A percentage, "%12.3"; the last two arguments have no effect.
  static std::string parseYuzde(float value, int precision, float startShortScale);
  // Integer stats; callers pass precision 3 and startShortScale 1,000,000.
  static std::string parseInt(int value, int precision, int startShortScale);
};

// An amount of money as labels and prices show it: the money icon and parseDouble's short form.
std::string MoneyText(double amount);
