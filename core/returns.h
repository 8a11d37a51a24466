// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The model a path's monthly growth is drawn from, for an expected return
// and a risk σ (the standard deviation of a year's return). Its mean is the
// plan's monthly growth h = 1 + i, i the rate the convention makes of the
// return (its basis and fee, core/convention.h), so that at σ = 0 every path
// is the plan and the paths' mean is the plan's balance.
//
// Lognormal (the default): a month's log-growth is normal with mean m and
// standard deviation s, chosen so that a year's growth, the product of
// twelve, has mean H = h^12 and standard deviation σ:
//   s² = ln(1 + σ² / H²) / 12,   m = ln h − s² / 2.
// Normal: a month's growth is 1 + i + z σ / √12, held at 0 where the month
// would lose more than everything.
//
// Every step is IEEE arithmetic or core/portable_math.h, so the parameters
// are the same on every machine.

#include "core/portable_math.h"

namespace core {

enum class ReturnModel { Lognormal, Normal };

class MonthlyReturns {
 public:
  // h the plan's monthly growth, logH = ln h worked out portably, sigma the
  // annual risk as a fraction.
  MonthlyReturns(ReturnModel model, double h, double logH, double sigma);

  // The growth of a month whose standard normal draw is z.
  double Growth(double z) const {
    if (spread_ == 0) return h_;  // exactly the plan's, not e^(ln h)
    if (model_ == ReturnModel::Normal) {
      const double g = h_ + spread_ * z;
      return g > 0 ? g : 0;
    }
    return portable::Exp(mean_ + spread_ * z);
  }

  bool riskless() const { return spread_ == 0; }
  double h() const { return h_; }
  double mean() const { return mean_; }      // m: a month's mean log-growth (lognormal)
  double spread() const { return spread_; }  // s, or σ / √12

 private:
  ReturnModel model_;
  double h_;
  double mean_;
  double spread_;
};

}  // namespace core
