/*
 * Raises by squaring: exponent 5 multiplies num by num^4.
 */
#include "core/TavkPow.h"

double TavkPow::Pow(double num, int exp) {
  double result = 1;
  while (exp > 0) {
    if (exp & 1) result *= num;
    num *= num;
    exp >>= 1;
  }
  return result;
}
