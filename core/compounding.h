// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace core {

// principal × (1 + rate)^periods, formed in that order.
inline double FutureValue(double principal, double rate, double periods) {
  const double growth = 1.0 + rate;
  return principal * std::pow(growth, periods);
}

// total / (1 + rate)^periods, formed in that order.
inline double PresentValue(double total, double rate, double periods) {
  const double growth = 1.0 + rate;
  return total / std::pow(growth, periods);
}

}  // namespace core
