#pragma once
// The economy's one rounding rule: to the nearest whole number, an exact half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the floating-point environment is set to.
// Infinities and NaN come back unchanged.
class Rounding {
 public:
  static double HalfEven(double x);
};
