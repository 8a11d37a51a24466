// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/factors.h"

#include <cassert>
#include <cmath>
#include <compare>

#include "core/search.h"

namespace core {
namespace {

// A natural number of up to 48 × 32 bits. The largest one formed below is
// 1.5^50 × 10^306 × 5 × 10^5 × 10^6 × (2k + 1) with k up to 2^60: about
// 2^1108, so every product fits.
class Natural {
 public:
  explicit Natural(std::uint64_t value) {
    for (; value != 0; value >>= 32) limbs_[size_++] = static_cast<std::uint32_t>(value);
  }

  Natural& operator*=(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      carry += static_cast<std::uint64_t>(limbs_[i]) * factor;
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) Push(static_cast<std::uint32_t>(carry));
    Trim();
    return *this;
  }

  Natural Times(std::uint64_t factor) const {
    Natural low = *this;
    low *= static_cast<std::uint32_t>(factor);
    if (factor >> 32 == 0) return low;
    Natural high = *this;
    high *= static_cast<std::uint32_t>(factor >> 32);
    high.ShiftLimb();
    return low += high;
  }

  Natural& operator+=(const Natural& other) {
    std::uint64_t carry = 0;
    const std::size_t size = std::max(size_, other.size_);
    for (std::size_t i = 0; i < size; ++i) {
      carry += static_cast<std::uint64_t>(Limb(i)) + other.Limb(i);
      if (i == size_) Push(0);
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) Push(static_cast<std::uint32_t>(carry));
    return *this;
  }

  // Only for a smaller number: the factors subtract 1 from (1 + r)^n.
  Natural& operator-=(const Natural& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      std::int64_t limb = static_cast<std::int64_t>(limbs_[i]) - other.Limb(i) - borrow;
      borrow = limb < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(limb + (borrow << 32));
    }
    assert(borrow == 0);
    Trim();
    return *this;
  }

  friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
    if (a.size_ != b.size_) return a.size_ <=> b.size_;
    for (std::size_t i = a.size_; i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
  }

 private:
  std::uint32_t Limb(std::size_t i) const { return i < size_ ? limbs_[i] : 0; }
  void Push(std::uint32_t limb) {
    assert(size_ < limbs_.size());
    limbs_[size_++] = limb;
  }
  void ShiftLimb() {
    if (size_ == 0) return;
    Push(0);
    for (std::size_t i = size_ - 1; i > 0; --i) limbs_[i] = limbs_[i - 1];
    limbs_[0] = 0;
  }
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::array<std::uint32_t, 48> limbs_{};
  std::size_t size_ = 0;
};

// A rate r of `count` ten-thousandths of a percent is count / 10^6.
constexpr std::uint32_t kRateScale = 1'000'000;
constexpr std::int64_t kFactorScale = 10'000;

struct Ratio {
  Natural numerator;
  Natural denominator;
};

// The factor's exact value as a ratio of naturals, with q = 10^6 + count,
// A = q^n, B = (10^6)^n, so that 1 + r = A / B over n years.
Ratio ExactRatio(Factor factor, Currency ratePercent, std::int32_t years) {
  const auto count = static_cast<std::uint32_t>(ratePercent.count());
  const auto n = static_cast<std::uint64_t>(years);
  const Natural one(1);
  if (count == 0) {
    switch (factor) {
      case Factor::FutureValue:
      case Factor::PresentValue: return {one, one};
      case Factor::AnnuityFutureValue:
      case Factor::AnnuityPresentValue: return {Natural(n), one};
      case Factor::SinkingFund:
      case Factor::CapitalRecovery: return {one, Natural(n)};
    }
  }
  Natural grown(1), base(1);
  for (std::int32_t year = 0; year < years; ++year) {
    grown *= kRateScale + count;
    base *= kRateScale;
  }
  Natural gain = grown;  // (A − B) × 10^6: r × that is the interest, over B
  gain -= base;
  gain *= kRateScale;
  switch (factor) {
    case Factor::FutureValue: return {grown, base};
    case Factor::PresentValue: return {base, grown};
    case Factor::AnnuityFutureValue: return {gain, base.Times(count)};
    case Factor::SinkingFund: return {base.Times(count), gain};
    case Factor::AnnuityPresentValue: return {gain, grown.Times(count)};
    case Factor::CapitalRecovery: return {grown.Times(count), gain};
  }
  return {one, one};
}

// numerator × scale / denominator rounded to a whole, halves up: the
// smallest k ≥ 0 with (2k + 1) × denominator > 2 × scale × numerator, a test
// that holds from some k on since the left side only grows with k. Every
// figure here is below 2^58, and the search starts from the estimate.
std::int64_t RoundedQuotient(const Ratio& ratio, std::uint64_t scale, std::int64_t estimate) {
  constexpr std::int64_t kAboveEvery = std::int64_t{1} << 60;
  const Natural twice = ratio.numerator.Times(2 * scale);
  return search::Smallest(
      0, kAboveEvery,
      [&](std::int64_t k) { return ratio.denominator.Times(2 * static_cast<std::uint64_t>(k) + 1) > twice; },
      estimate);
}

// The six factors of one term in doubles, each formed from positive terms by
// products, quotients and sums only, so that none cancels: over n years at
// most 4n + 2 roundings, a relative error below 202 × 2^−53 < 2^−45 for
// n ≤ 50.
struct Estimates {
  double grown = 1;    // (1+r)^n
  double discount = 1; // (1+r)^−n
  double saved = 0;    // Σ (1+r)^k for k < n: the annuity's future value
  double paid = 0;     // Σ (1+r)^−k for 1 ≤ k ≤ n: its present value

  void AddYear(double q, double v) {
    grown *= q;
    saved = saved * q + 1;
    discount *= v;
    paid += discount;
  }
  std::array<double, kFactors.size()> Values() const {
    return {grown, discount, saved, 1 / saved, paid, 1 / paid};
  }
};

struct Growth {
  double q;  // 1 + r
  double v;  // 1 / (1 + r)
};
Growth GrowthOf(Currency ratePercent) {
  const double q = static_cast<double>(kRateScale + ratePercent.count()) / kRateScale;
  return {q, 1 / q};
}

Estimates EstimatesOf(Currency ratePercent, std::int32_t years) {
  const Growth growth = GrowthOf(ratePercent);
  Estimates estimates;
  for (std::int32_t year = 0; year < years; ++year) estimates.AddYear(growth.q, growth.v);
  return estimates;
}

// The factor in ten-thousandths, halves up: straight from its estimate when
// the estimate lies clear of a half by more than its error can reach (a
// relative margin of 2^−42, eight times the bound), exactly otherwise.
std::int64_t Rounded(double estimate, Factor factor, Currency ratePercent, std::int32_t years) {
  const double scaled = estimate * kFactorScale + 0.5;
  const double whole = std::floor(scaled);
  const double margin = std::ldexp(scaled, -42);
  if (scaled - whole > margin && whole + 1 - scaled > margin) return static_cast<std::int64_t>(whole);
  return RoundedQuotient(ExactRatio(factor, ratePercent, years), kFactorScale, static_cast<std::int64_t>(whole));
}

FactorValues RoundedAll(const Estimates& estimates, Currency ratePercent, std::int32_t years) {
  const auto values = estimates.Values();
  FactorValues rounded{};
  for (std::size_t i = 0; i < kFactors.size(); ++i)
    rounded[i] = Rounded(values[i], kFactors[i].factor, ratePercent, years);
  return rounded;
}

}  // namespace

FactorValues FactorsOf(Currency ratePercent, std::int32_t years) {
  return RoundedAll(EstimatesOf(ratePercent, years), ratePercent, years);
}

std::vector<FactorValues> FactorsByYear(Currency ratePercent, std::int32_t lastYear) {
  const Growth growth = GrowthOf(ratePercent);
  std::vector<FactorValues> years;
  years.reserve(static_cast<std::size_t>(std::max(lastYear, 0)));
  Estimates estimates;
  for (std::int32_t year = 1; year <= lastYear; ++year) {
    estimates.AddYear(growth.q, growth.v);
    years.push_back(RoundedAll(estimates, ratePercent, year));
  }
  return years;
}

std::string FactorText(std::int64_t tenThousandths) {
  std::string fraction = std::to_string(tenThousandths % kFactorScale);
  fraction.insert(0, 4 - fraction.size(), '0');
  return std::to_string(tenThousandths / kFactorScale) + "." + fraction;
}

std::int64_t PrintedProduct(std::int64_t tenThousandths, std::int64_t amountYen) {
  // amount × whole is exact; only the fraction's product is rounded.
  const std::int64_t whole = tenThousandths / kFactorScale;
  const std::int64_t fraction = tenThousandths % kFactorScale;
  return amountYen * whole + (amountYen * fraction + kFactorScale / 2) / kFactorScale;
}

std::int64_t ExactProduct(Factor factor, Currency ratePercent, std::int32_t years, std::int64_t amountYen) {
  const double estimate = EstimatesOf(ratePercent, years).Values()[static_cast<std::size_t>(factor)];
  return RoundedQuotient(ExactRatio(factor, ratePercent, years), static_cast<std::uint64_t>(amountYen),
                         std::llround(estimate * static_cast<double>(amountYen)));
}

}  // namespace core
