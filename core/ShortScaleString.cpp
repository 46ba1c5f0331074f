/*
 * Turns numbers into short display text. parseDouble, ParseMini_int and parseInt write small
 * values with plain digits and divide large ones down step by step, counting the steps to pick a
 * suffix from one of two tables; parseFloat and parseYuzde only round and add text to the number.
 * Written does the rounding, grouping and sign, except for the shortened case of parseInt, which
 * prints a whole number directly. MoneyText wraps parseDouble with fixed settings.
 */
#include "core/ShortScaleString.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/Lang.h"
#include "core/TavkPow.h"

// clang-format off
const std::array<std::string_view, 120> ShortScaleString::ShortScaleReference = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "r", "s", "t",
    "v", "y", "z",
    "AA", "AB", "AC", "AD",
    "BA", "BB", "BC", "BD",
    "CA", "CB", "CC",
    "DA", "DB", "DC", "DD",
    "EA", "EB", "EC", "ED", "EE",
    "FA", "FB", "FC", "FD", "FE", "FF",
    "GA", "GB", "GC", "GD", "GE", "GF", "GG",
    "HA", "HB", "HC", "HD", "HE", "HF", "HG", "HH",
    "JA", "JB", "JC", "JD", "JE", "JF", "JG", "JH", "JJ",
    "KA", "KB", "KC", "KD", "KE", "KF", "KG", "KH", "KJ", "KK",
    "LA", "LB", "LC", "LD", "LE", "LF", "LG", "LH", "LJ", "LK", "LL",
    "MA", "MB", "MC", "MD", "ME", "MF", "MG", "MH", "MJ", "MK", "ML", "MM",
    "NA", "NB", "NC", "ND", "NE", "NF", "NG", "NH", "NJ", "NK", "NL", "NM", "NN",
    "ZZ",
};

// Indexed by the number of divisions, so the blank first entry means no division; in the table
// above, the blank entry stands for one division by 1000.
const std::array<std::string_view, 14> ShortScaleString::ShortScaleReferenceforMini = {
    "", "k", "m", "b", "t", "q", "g", "qq", "ww", "ee", "rr", "tt", "yy", "uu",
};
// clang-format on

namespace {

// `v` with at most `decimals` decimals (a half rounded away from zero), trailing zeros dropped,
// and the whole part in groups of three when `grouped`.
std::string Written(double v, int decimals, bool grouped) {
  if (!std::isfinite(v)) return "0";
  const bool negative = v < 0;
  double scale = TavkPow::Pow(10, decimals);
  // Rounding one scaled integer lets a carry reach the whole part: 9.96 at one decimal gives 100,
  // which reads 10.
  double scaled = std::round(std::fabs(v) * scale);
  std::string whole, fraction;
  if (scaled < 9e15) {
    auto n = static_cast<std::uint64_t>(scaled);
    auto unit = static_cast<std::uint64_t>(scale);
    whole = std::to_string(n / unit);
    std::uint64_t frac = n % unit;
    // Digits are taken from the right and put in front, so inner zeros survive: a remainder of 7
    // at two decimals gives 07.
    for (int i = 0; i < decimals; ++i) {
      fraction.insert(fraction.begin(), static_cast<char>('0' + frac % 10));
      frac /= 10;
    }
    while (!fraction.empty() && fraction.back() == '0')
      fraction.pop_back();
  } else {
    // Beyond 2^53 a double holds no fraction: its digits are those of the whole number.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v));
    whole = buf;
  }
  if (grouped) {
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
      whole.insert(static_cast<std::size_t>(i), ",");
  }
  // A value rounded to nothing loses its minus sign: −0.04 at one decimal reads 0.
  std::string out = negative && (whole != "0" || !fraction.empty()) ? "-" : "";
  out += whole;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::string ShortScaleString::parseDouble(double value, int precision, double startShortScale,
                                          bool top) {
  if (!std::isfinite(value)) return "0";
  double a = std::fabs(value);
  const double s = value < 0 ? -1 : 1;
  const double p = TavkPow::Pow(10, precision);
  if (a < 1000 || a < startShortScale) {
    if (a < 1) return "0";
    // Floored to the given precision, then rounded to a whole number: at precision 1, 52.48
    // becomes 52.4 and reads 52, while 52.5 reads 53.
    return Written(std::floor(a * s * p) / p, 0, true);
  }
  int i = -1;
  const int last = static_cast<int>(ShortScaleReference.size()) - 1;
  // 1,500,000 is divided twice, leaving 1.5 and i at 1, the entry a; at the last entry the
  // division stops and the number just grows.
  while (a >= 1000 && i < last) {
    a /= 1000;
    ++i;
  }
  std::string number = Written(std::floor(p * s * a) / p, precision, true);
  std::string suffix = Upper(ShortScaleReference[static_cast<std::size_t>(i)]);
  if (top) return number + " <color=#22F87B>" + suffix + "</color>";
  return number + " <b>" + suffix + "</b>";
}

std::string ShortScaleString::ParseMini_int(double value, int precision, int startShortScale) {
  if (!std::isfinite(value)) return "0";
  double a = std::fabs(value);
  const double s = value < 0 ? -1 : 1;
  const double p = TavkPow::Pow(10, precision);
  if (a < startShortScale) {
    if (a < 1) return "0";
    return Written(std::floor(a * s * p) / p, 1, false);
  }
  std::size_t i = 0;
  while (a >= startShortScale && i + 1 < ShortScaleReferenceforMini.size()) {
    a /= startShortScale;
    ++i;
  }
  // At precision 1 the tenths only decide a rounding up: 1.96 becomes 2, while 1.94 is cut to 1.
  if (precision == 1) a = std::trunc(std::nearbyint(a * 10) / 10);
  return Written(std::floor(p * s * a) / p, precision + 1, false) +
         std::string(ShortScaleReferenceforMini[i]);
}

std::string ShortScaleString::parseFloat(float value, int, float) {
  // Above 1 and up to 1 alike: at most one decimal and at least one whole digit.
  return Written(std::isfinite(value) ? value : 0, 1, false) + Lang::Get().kisaltmasaniye();
}

std::string ShortScaleString::parseYuzde(float value, int, float) {
  // Values below 0.01, negative ones included, read 0 without the percent sign; 12.5 reads %12.5.
  if (!std::isfinite(value) || value < 0.01f) return "0";
  return "%" + Written(value, 1, false);
}

std::string ShortScaleString::parseInt(int value, int precision, int startShortScale) {
  // INT_MIN has no positive counterpart in an int, so negating it would overflow.
  if (value == INT_MIN) return "0";
  int a = value < 0 ? -value : value;
  const int s = value < 0 ? -1 : 1;
  if (a < 1000 || a < startShortScale) {
    if (a == 0) return "0";
    return Written(s * a, 0, true);
  }
  int i = -1;
  const int last = static_cast<int>(ShortScaleReference.size()) - 1;
  while (i != last) {
    ++i;
    int before = a;
    a /= 1000;
    // The test uses the value before the division: 2,500,000 goes to 2500, then to 2, and stops
    // there, giving 2 a.
    if (before <= 999999) break;
  }
  return std::to_string(s * a) + " " +
         std::string(ShortScaleReference[static_cast<std::size_t>(i)]);
}

// Amounts below a million keep their whole digits; 1,234,567 reads 1.2 A, with the letter in bold.
std::string MoneyText(double amount) {
  return "<sprite=0>" + ShortScaleString::parseDouble(amount, 1, 1000000, false);
}
