// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/returns.h"

#include <cmath>

namespace core {

MonthlyReturns::MonthlyReturns(ReturnModel model, double h, double logH, double sigma)
    : model_(model), h_(h), mean_(logH), spread_(0) {
  if (sigma == 0) return;
  if (model == ReturnModel::Normal) {
    spread_ = sigma / std::sqrt(12.0);
    return;
  }
  // σ is the spread of a whole year's return, hence the year's mean growth here. With h = 1 and σ
  // = 0.2, variance is ln(1.04) / 12 ≈ 0.00327 and spread_ ≈ 0.0572.
  const double year = portable::Exp(12 * logH);
  const double variance = portable::Log(1 + sigma * sigma / (year * year)) / 12;
  spread_ = std::sqrt(variance);
  mean_ = logH - variance / 2;
}

}  // namespace core
