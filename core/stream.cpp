// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stream.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/convert.h"

namespace core::stream {
namespace {

__extension__ using Quad = __float128;
__extension__ using Int128 = __int128;

// Inflows as the plans' rule states them: the balance times h^n, then each
// run's sum added in order, std::pow for every power.
double RuleCarry(double balance, const Run* runs, std::size_t count, double i, std::int32_t n) {
  if (i == 0) {
    for (std::size_t r = 0; r < count; ++r) balance += runs[r].amount.ToDouble() * runs[r].CountWithin(n);
    return balance;
  }
  const double h = 1.0 + i;
  // The same powers recur from run to run (h^n, a bonus's h^12 and its
  // years): each is taken once, as std::pow gives it, and the spacing of
  // runs a year apart (every bonus month's) once for all of them.
  std::int32_t lastExponent = -1;
  double lastPower = 1;
  const auto power = [&](std::int32_t exponent) {
    if (exponent == 0) return 1.0;
    if (exponent != lastExponent) {
      lastExponent = exponent;
      lastPower = std::pow(h, static_cast<double>(exponent));
    }
    return lastPower;
  };
  std::int32_t spacedBy = 1;
  double spacing = i;  // h^spacedBy − 1
  const double g = GrowthOver(i, n);
  balance *= g;
  for (std::size_t r = 0; r < count; ++r) {
    const Run& run = runs[r];
    const std::int32_t k = run.CountWithin(n);
    if (k == 0) continue;
    const double a = run.atStart ? h : 1.0;
    const double grown = run.amount.ToDouble() * power(n - (run.first + run.every * (k - 1)));
    if (k == 1) {
      balance += grown * a;
    } else {
      if (run.every != spacedBy) {
        spacedBy = run.every;
        spacing = run.every == 1 ? i : power(run.every) - 1.0;
      }
      const std::int32_t span = run.every * k;
      balance += grown * ((span == n ? g : power(span)) - 1.0) / spacing * a;
    }
  }
  return balance;
}

// A value and a bound on its distance from the formula's exact value.
template <typename T>
struct Bounded {
  T value;
  T error;
};

template <typename T>
constexpr T kUnit = std::numeric_limits<double>::epsilon() / 2;
template <>
constexpr Quad kUnit<Quad> = 1 / (Quad{1} * static_cast<Quad>(std::uint64_t{1} << 56) * static_cast<Quad>(std::uint64_t{1} << 57));

template <typename T>
T Abs(T x) { return x < 0 ? -x : x; }

// An amount in the type, exactly for whole yen in either.
template <typename T>
T Amount(Currency amount) {
  return static_cast<T>(amount.count()) / Currency::kScale;
}

// The step's rate in the type, and a bound on its distance from the exact
// rate: a double's rate is `rate` and `rateLow` its error; __float128 holds
// both, to some 106 bits.
template <typename T>
std::pair<T, T> RateOf(const Piece& piece) {
  if constexpr (std::is_same_v<T, double>) {
    return {piece.rate, Abs(piece.rateLow) + kUnit<double> * Abs(piece.rate)};
  } else {
    const T i = static_cast<T>(piece.rate) + static_cast<T>(piece.rateLow);
    return {i, Abs(i) * 64 * kUnit<double> * kUnit<double>};
  }
}

// A piece worked out exactly: its monthly runs to the piece's end merged
// into B + (B i + Σ A a)(h^n − 1) / i, every other flow grown on its own;
// each step's rounding, and the rate's own error, counted into the bound.
template <typename T>
Bounded<T> OutCarry(Bounded<T> b, const Stream& stream, const Piece& piece, std::int32_t n) {
  const Run* runs = stream.runs(piece);
  const std::size_t count = piece.runCount;
  const T u = kUnit<T>;
  T sum = b.value, error = b.error, size = Abs(b.value);
  const auto add = [&](T term, T termError) {
    sum = sum + term;
    error = error + termError;
    size = size + Abs(term);
  };
  if (piece.rate == 0) {
    for (std::size_t r = 0; r < count; ++r) add(Amount<T>(runs[r].amount) * runs[r].CountWithin(n), 0);
    return {sum, error + 2 * u * size * static_cast<T>(count + 1)};
  }
  const auto [i, iError] = RateOf<T>(piece);
  const T h = 1 + i;
  const T e = GrowthLessOne(i, n);
  const T re = (4 * static_cast<T>(n) + 8) * u;  // e's relative error, and h's
  T x = b.value * i, xSize = Abs(x), xError = Abs(i) * b.error, flows = 0;
  std::size_t merged = 0;
  // Runs a year apart or of a year's steps take the same spans again: each
  // growth is formed once.
  auto growth = [rate = i, spans = std::array<std::pair<std::int32_t, T>, 2>{}](std::int32_t steps) mutable {
    for (auto& [span, value] : spans)
      if (span == steps) return value;
    std::swap(spans[0], spans[1]);
    spans[0] = {steps, GrowthLessOne(rate, steps)};
    return spans[0].second;
  };
  for (std::size_t r = 0; r < count; ++r) {
    const Run& run = runs[r];
    const std::int32_t k = run.CountWithin(n);
    if (k == 0) continue;
    const T amount = Amount<T>(run.amount);
    const T a = run.atStart ? h : T(1);
    flows = flows + Abs(amount) * k;
    const std::int32_t last = run.first + run.every * (k - 1);
    if (run.every == 1 && run.first == 1 && last == n) {
      x = x + amount * a;
      xSize = xSize + Abs(amount * a);
      ++merged;
      continue;
    }
    // Its sum at the piece's end: A h^(n − last) (h^(p k) − 1) / (h^p − 1) a.
    T grown = amount * a * (1 + GrowthLessOne(i, n - last));
    if (k > 1) grown = grown * growth(run.every * k) / growth(run.every);
    add(grown, Abs(grown) * 4 * re);
  }
  xError = xError + 4 * u * xSize * static_cast<T>(merged + 2);
  // B h^n and the merged runs together, (h^n − 1) / i times what the
  // balance earns in a step less what they take: that difference is the
  // only subtraction, of the inputs themselves.
  const T term = x * e / i;
  add(term, Abs(term) * (re + 3 * u) + xError * e / Abs(i));
  // A rate δ off moves B h^n by at most n h^n δ B, and each flow's growth by
  // at most n h^n δ as much.
  error = error + 2 * iError * n * (1 + e) * (Abs(b.value) + flows * n);
  return {sum, error + 2 * u * size * static_cast<T>(count + 3)};
}

template <typename T>
Bounded<T> OutBalance(const Stream& stream, std::int32_t n) {
  Bounded<T> b{Amount<T>(stream.opening()), 0};
  for (const Piece& piece : stream.pieces()) {
    if (n <= 0) break;
    const std::int32_t take = std::min(n, piece.steps);
    b = OutCarry(b, stream, piece, take);
    n -= take;
  }
  return b;
}

// A value rounded as shown, from its count of ten-thousandths.
Converted<Currency> ShownCount(Int128 count) {
  if (count > std::numeric_limits<std::int64_t>::max() || count < std::numeric_limits<std::int64_t>::min())
    return ConversionError::Overflow;
  return Currency::FromCount(static_cast<std::int64_t>(count)).RoundedToUnits();
}

// The four decimals of a __float128, the nearest, a tie to the even one.
Converted<Currency> ShownQuad(Quad value) {
  const Quad limit = static_cast<Quad>(std::numeric_limits<std::int64_t>::max()) / Currency::kScale + 1;
  if (!(Abs(value) < limit)) return ConversionError::Overflow;
  const Quad scaled = value * Currency::kScale;
  Int128 whole = static_cast<Int128>(scaled);  // toward zero
  const Quad rest = scaled - static_cast<Quad>(whole);
  if (rest > Quad{0.5} || (rest == Quad{0.5} && whole % 2 != 0)) ++whole;
  if (rest < Quad{-0.5} || (rest == Quad{-0.5} && whole % 2 != 0)) --whole;
  return ShownCount(whole);
}

Converted<Currency> ShownDouble(double value) {
  const Converted<Currency> four = ToCurrency(value);
  if (!four) return four;
  return four->RoundedToUnits();
}

}  // namespace

std::optional<Converted<Currency>> ShownWithin(double value, double error) {
  if (!std::isfinite(value) || !std::isfinite(error)) return std::nullopt;
  const Converted<Currency> low = ShownDouble(value - error), high = ShownDouble(value + error);
  // Beyond the range at both ends only when both lie on one side of it: a
  // bound from far below to far above it decides nothing.
  if (!low && !high) return (value - error > 0) == (value + error > 0) ? std::optional(low) : std::nullopt;
  if (!low || !high || *low != *high) return std::nullopt;
  return low;
}

std::int32_t Stream::steps() const {
  std::int32_t n = 0;
  for (const Piece& piece : pieces_) n += piece.steps;
  return n;
}

double Carry(double balance, const Stream& stream, const Piece& piece, std::int32_t n) {
  const Run* runs = stream.runs(piece);
  if (stream.arithmetic() == Arithmetic::Exact) return OutCarry(Bounded<double>{balance, 0}, stream, piece, n).value;
  return RuleCarry(balance, runs, piece.runCount, piece.rate, n);
}

double Balance(const Stream& stream, std::int32_t n) {
  double balance = stream.opening().ToDouble();
  for (const Piece& piece : stream.pieces()) {
    if (n <= 0) break;
    const std::int32_t take = std::min(n, piece.steps);
    balance = Carry(balance, stream, piece, take);
    n -= take;
  }
  return balance;
}

// Where the bound leaves both sides of a rounding possible, the figure is
// worked out again in __float128, whose 113 bits leave a bound some 10^-17
// of the double's; a figure whose exact value lies closer than that to a
// half is one whose steps are exact in it (a dyadic rate), and its value is
// taken.
Converted<Currency> Shown(const Stream& stream, std::int32_t n) {
  if (stream.arithmetic() == Arithmetic::Rule) return ShownDouble(Balance(stream, n));
  const Bounded<double> fast = OutBalance<double>(stream, n);
  if (const auto shown = ShownWithin(fast.value, fast.error)) return *shown;
  const Bounded<Quad> slow = OutBalance<Quad>(stream, n);
  return ShownQuad(slow.value);
}

Currency Paid(const Stream& stream, std::int32_t n) {
  Currency paid = stream.opening();
  for (const Piece& piece : stream.pieces()) {
    if (n <= 0) break;
    const std::int32_t take = std::min(n, piece.steps);
    const Run* runs = stream.runs(piece);
    for (std::size_t r = 0; r < piece.runCount; ++r) paid = paid + runs[r].amount * runs[r].CountWithin(take);
    n -= take;
  }
  return paid;
}

}  // namespace core::stream
