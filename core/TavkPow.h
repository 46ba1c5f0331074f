#pragma once

// Integer powers for the price and income formulas.
class TavkPow {
 public:
  // num raised to exp by repeated squaring; 1 for any exp of 0 or less.
  static double Pow(double num, int exp);
};
