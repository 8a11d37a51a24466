// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace core {

// What compounding makes of one yen: (1 + rate)^periods, the sum formed
// first. A principal grows to principal × Growth (the future value), formed
// in that order; a total needs total / Growth (the present value).
inline double Growth(double rate, double periods) { return std::pow(1.0 + rate, periods); }

// total / (1 + rate)^periods, formed in that order.
inline double PresentValue(double total, double rate, double periods) {
  return total / Growth(rate, periods);
}

}  // namespace core
