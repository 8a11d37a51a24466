// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A balance's exact value, at any size: natural numbers in limbs, grown a
// step at a time at h = (num / den)^(1/n), the step's exact rate, n = 1 for
// a rational one (r / 12, or a year's r) and 12 for the twelfth root of a
// year's growth. The value is Σ a_j h^j over j < n, each a_j a natural
// number over a power of den: growing by h moves a_j to j + 1, and
// a_(n−1) h^n = a_(n−1) num / den comes round to a_0. A rational value is
// rounded exactly; a root's powers are bounded above and below to 45
// digits, and a value is decided where both bounds round alike (rounding is
// monotone), which leaves undecided only one within some 10^−25 of a half.
// Slow and plain: schoolbook products, and a quotient found by a long
// double's estimates of what is left over.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

namespace model::exact {

inline constexpr std::uint64_t kBase = 1'000'000'000;

// A natural number in base 10^9 limbs, least significant first, with no
// high zero limbs (none at all is zero).
using Natural = std::vector<std::uint32_t>;

inline void Trim(Natural& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

inline Natural Of(std::uint64_t v) {
  Natural a;
  for (; v > 0; v /= kBase) a.push_back(static_cast<std::uint32_t>(v % kBase));
  return a;
}

inline int Compare(const Natural& a, const Natural& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

inline Natural Plus(const Natural& a, const Natural& b) {
  Natural out(std::max(a.size(), b.size()) + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    carry += (i < a.size() ? a[i] : 0) + std::uint64_t{i < b.size() ? b[i] : 0};
    out[i] = static_cast<std::uint32_t>(carry % kBase);
    carry /= kBase;
  }
  Trim(out);
  return out;
}

// a − b, for a ≥ b.
inline Natural Minus(const Natural& a, const Natural& b) {
  Natural out(a.size(), 0);
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t x = std::int64_t{a[i]} - borrow - (i < b.size() ? b[i] : 0);
    borrow = x < 0;
    out[i] = static_cast<std::uint32_t>(x + (borrow ? static_cast<std::int64_t>(kBase) : 0));
  }
  Trim(out);
  return out;
}

inline Natural Times(const Natural& a, const Natural& b) {
  if (a.empty() || b.empty()) return {};
  std::vector<std::uint64_t> wide(a.size() + b.size() + 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const std::uint64_t part = wide[i + j] + std::uint64_t{a[i]} * b[j] + carry;
      wide[i + j] = part % kBase;
      carry = part / kBase;
    }
    for (std::size_t k = i + b.size(); carry > 0; ++k) {
      const std::uint64_t part = wide[k] + carry;
      wide[k] = part % kBase;
      carry = part / kBase;
    }
  }
  Natural out(wide.begin(), wide.end());
  Trim(out);
  return out;
}

inline Natural Times(const Natural& a, std::uint64_t m) { return Times(a, Of(m)); }

// floor(a / 10^(9 k)): the k lowest limbs dropped.
inline Natural Shifted(const Natural& a, std::size_t k) {
  if (a.size() <= k) return {};
  return Natural(a.begin() + static_cast<std::ptrdiff_t>(k), a.end());
}

// a's leading limbs as a long double, and the power of 10^9 they stand at.
inline long double Leading(const Natural& a, std::ptrdiff_t& at) {
  long double value = 0;
  const std::size_t used = std::min<std::size_t>(a.size(), 3);
  for (std::size_t i = 0; i < used; ++i) value = value * kBase + a[a.size() - 1 - i];
  at = static_cast<std::ptrdiff_t>(a.size() - used);
  return value;
}

// The nearest whole number to x / d (d > 0), ties to the even one, or none
// where it is INT64_MAX or more.
inline std::optional<std::int64_t> Nearest(const Natural& x, const Natural& d) {
  const Natural most = Times(d, Of(INT64_MAX));
  if (Compare(x, most) >= 0) return std::nullopt;
  // From an estimate, corrected by estimates of what is left over until
  // t d ≤ x < (t + 1) d.
  const auto estimate = [&d](const Natural& y) {
    std::ptrdiff_t yAt = 0, dAt = 0;
    long double q = Leading(y, yAt) / Leading(d, dAt);
    for (std::ptrdiff_t k = dAt; k < yAt; ++k) q *= kBase;
    for (std::ptrdiff_t k = yAt; k < dAt; ++k) q /= kBase;
    return static_cast<std::uint64_t>(std::clamp<long double>(q, 1, 9.2e18L));
  };
  std::int64_t t = 0;
  Natural below;
  while (true) {
    if (Compare(below, x) > 0) {
      const std::uint64_t q = std::min(estimate(Minus(below, x)), static_cast<std::uint64_t>(t));
      below = Minus(below, Times(d, q)), t -= static_cast<std::int64_t>(q);
    } else if (const Natural next = Plus(below, d); Compare(next, x) <= 0) {
      const std::uint64_t q = estimate(Minus(x, below));
      below = Plus(below, Times(d, q)), t += static_cast<std::int64_t>(q);
    } else {
      break;
    }
  }
  const Natural twice = Times(Minus(x, below), 2);
  const int half = Compare(twice, d);
  if (half > 0 || (half == 0 && t % 2 != 0)) ++t;
  return t;
}

// The step's growth and bounds on its powers: low[j] ≤ h^j × 10^45 ≤ high[j].
struct Root {
  std::uint64_t num = 1, den = 1;
  int n = 1;
  std::vector<Natural> low, high;
};

inline constexpr std::size_t kDigitLimbs = 5;  // 45 digits

inline Root RootOf(std::uint64_t num, std::uint64_t den, int n) {
  const std::uint64_t common = std::gcd(num, den);
  Root root{num / common, den / common, n, {}, {}};
  const Natural scale = [] {
    Natural one(kDigitLimbs + 1, 0);
    one.back() = 1;
    return one;
  }();
  if (n == 1) {
    root.low = root.high = {scale};
    return root;
  }
  // The largest H with H^n den ≤ num 10^(45 n), by halving.
  const auto power = [](const Natural& a, int k) {
    Natural p = Of(1);
    for (int i = 0; i < k; ++i) p = Times(p, a);
    return p;
  };
  const Natural goal = Times(power(scale, n), root.num);
  Natural low = scale, high = Times(scale, 2);  // h lies in [1, 2)
  while (Compare(Plus(low, Of(1)), high) < 0) {
    Natural middle = Plus(low, high);
    std::uint64_t rest = 0;
    for (std::size_t i = middle.size(); i-- > 0;) {
      const std::uint64_t part = rest * kBase + middle[i];
      middle[i] = static_cast<std::uint32_t>(part / 2);
      rest = part % 2;
    }
    Trim(middle);
    (Compare(Times(power(middle, n), root.den), goal) <= 0 ? low : high) = middle;
  }
  // h^j in [H^j / 10^(45 (j − 1)), (H + 1)^j / 10^(45 (j − 1))].
  Natural lowPower = scale, highPower = scale;
  for (int j = 0; j < n; ++j) {
    root.low.push_back(lowPower);
    root.high.push_back(Plus(highPower, Of(1)));
    lowPower = Shifted(Times(lowPower, low), kDigitLimbs);
    highPower = Shifted(Times(highPower, high), kDigitLimbs);
  }
  return root;
}

// A sum grown at the root's rate: Σ a[j] h^j / den^e[j], p[j] = den^e[j].
struct Balance {
  std::vector<Natural> a, p;
  std::vector<int> e;
};

inline Balance Start(const Root& root, std::uint64_t counts) {
  const auto n = static_cast<std::size_t>(root.n);
  Balance b{std::vector<Natural>(n), std::vector<Natural>(n, Of(1)), std::vector<int>(n, 0)};
  b.a[0] = Of(counts);
  return b;
}

inline void Grow(Balance& b, const Root& root) {
  std::rotate(b.a.rbegin(), b.a.rbegin() + 1, b.a.rend());
  std::rotate(b.p.rbegin(), b.p.rbegin() + 1, b.p.rend());
  std::rotate(b.e.rbegin(), b.e.rbegin() + 1, b.e.rend());
  b.a[0] = Times(b.a[0], root.num);
  b.p[0] = Times(b.p[0], root.den);
  ++b.e[0];
}

inline void Add(Balance& b, std::uint64_t counts) { b.a[0] = Plus(b.a[0], Times(b.p[0], counts)); }

inline Natural Power(std::uint64_t base, int k) {
  Natural p = Of(1);
  for (int i = 0; i < k; ++i) p = Times(p, base);
  return p;
}

struct Rounded {
  bool decided = true;
  std::optional<std::int64_t> count;  // none beyond the range
};

// The value of `plus` less `minus` (grown alike), rounded to whole counts,
// ties to the even one, as a balance is taken to four decimals.
inline Rounded Value(const Balance& plus, const Balance* minus, const Root& root) {
  const std::size_t top = static_cast<std::size_t>(std::max_element(plus.e.begin(), plus.e.end()) - plus.e.begin());
  const int most = plus.e[top];
  // Bounds of the value times den^most × 10^45, the positive and the
  // negative parts apart.
  Natural lowPlus, highPlus, lowMinus, highMinus;
  for (std::size_t j = 0; j < plus.a.size(); ++j) {
    const Natural up = Power(root.den, most - plus.e[j]);
    const Natural p = Times(plus.a[j], up);
    lowPlus = Plus(lowPlus, Times(p, root.low[j]));
    highPlus = Plus(highPlus, Times(p, root.high[j]));
    if (minus) {
      const Natural q = Times(minus->a[j], up);
      lowMinus = Plus(lowMinus, Times(q, root.low[j]));
      highMinus = Plus(highMinus, Times(q, root.high[j]));
    }
  }
  Natural scale(kDigitLimbs + 1, 0);
  scale.back() = 1;
  const Natural d = Times(plus.p[top], scale);
  const auto nearest = [&d](const Natural& positive, const Natural& negative) -> std::optional<std::int64_t> {
    if (Compare(positive, negative) >= 0) return Nearest(Minus(positive, negative), d);
    const auto t = Nearest(Minus(negative, positive), d);
    if (!t) return std::nullopt;
    return -*t;
  };
  const auto low = nearest(lowPlus, highMinus), high = nearest(highPlus, lowMinus);
  return {low == high, low};
}

}  // namespace model::exact
