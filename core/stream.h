// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Money in and out of one balance: a plan is a stream of dated flows, and
// one function gives the balance of any stream. Internal to the core.
//
// Time is counted in steps (a month, for every plan so far). A stream is an
// opening sum and consecutive pieces; each piece has a number of steps, one
// rate a step, and runs of equal flows at equal spacing. After n steps of a
// piece, with h = 1 + i, a run of `count` flows of A every p steps, the last
// at step t, has grown to
//   A × h^(n − t) × (h^(p × count) − 1) / (h^p − 1) × a,
// a = h for a flow at the start of its step (it earns a step more), else 1;
// a single flow to A × h^(n − t) × a.
//
// A plan's balance follows the rule the plans have always stated, in
// doubles (Arithmetic::Rule): the opening sum times h^n plus each run's
// sum, in the order of the runs, with std::pow; where the rule grows a
// balance on from a month (NISA's stop), a new piece starts. A drawdown's is
// the formula's exact value (Arithmetic::Exact), worked out so that nothing
// cancels, B + (B × i + Σ A × a) × (h^n − 1) / i for a piece's monthly runs,
// h^n − 1 formed without subtracting, with a bound on the error; where the
// double's bound cannot decide the rounding to whole yen, the same steps in
// __float128 decide it (core/stream.cpp).
//
// A new kind of flow is a generator: a function from its plan's typed
// inputs to a Stream, reusing one Stream's storage across a search's probes
// (Clear keeps it). Each plugs in as follows, and nothing else changes:
// - yearly deposits or withdrawals, one a plan year, compounded yearly:
//   steps of a year and the yearly rate; a run with every = 1.
// - lump sums at a plan year's start: a run of count 1 (or every = 12 for
//   one each year) at step 12 (y − 1) + 1 with atStart.
// - deposits changing by plan year (a raise by a percentage rounded down,
//   by yen, a change, a stop after N years): a piece a plan year, or one
//   run a year (every = 1, first = 12 (y − 1) + 1, count = 12) within one
//   piece; the amounts are worked out in Currency by the generator.
// - withdrawals of other kinds: inflation-indexed, a piece (or run) a year
//   with its amount; a percentage of the balance, or the balance over the
//   withdrawals left, depend on the balance: the generator carries the
//   balance a piece at a time with Carry, choosing the next piece's amount
//   from what Carry gave.
// - a path of varying rates (Monte Carlo): a piece a step, each its rate.
// The searches (core/search.h) then work over one input of the generator.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/converted.h"
#include "core/currency.h"

namespace core::stream {

// `count` flows of `amount`, at steps first, first + every, ... of their
// piece (its first step is 1).
struct Run {
  Currency amount;  // into the balance; out of it, negative
  std::int32_t first = 1;
  std::int32_t every = 1;
  std::int32_t count = 1;
  bool atStart = false;  // at the start of its step: it earns one step more

  std::int32_t last() const { return first + every * (count - 1); }
  // The flows within the piece's first n steps.
  std::int32_t CountWithin(std::int32_t n) const {
    return n < first ? 0 : std::min(count, (n - first) / every + 1);
  }
};

// Steps at one rate, and the runs of the stream that fall within them.
struct Piece {
  std::int32_t steps = 0;
  double rate = 0;      // a step's
  double rateLow = 0;   // for Arithmetic::Exact, what the rate is beyond `rate`
  std::size_t firstRun = 0, runCount = 0;
};

// Items in place up to N, on the heap beyond: a plan's stream has two
// pieces and a handful of runs, and a search makes one for each probe.
template <typename T, std::size_t N>
class Few {
 public:
  void clear() {
    size_ = 0;
    heap_.clear();
  }
  // In place, inlined where items are added; to the heap out of line, so
  // that the common case stays small.
  void push_back(const T& item) {
    if (size_ < N) {
      inPlace_[size_++] = item;
      return;
    }
    PushOnHeap(item);
  }
  std::size_t size() const { return size_; }
  const T* data() const { return size_ <= N ? inPlace_.data() : heap_.data(); }
  T& back() { return size_ <= N ? inPlace_[size_ - 1] : heap_.back(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }

 private:
  [[gnu::noinline]] void PushOnHeap(const T& item) {
    if (heap_.empty()) {
      // A plan year each, as changing deposits make them: room for 50.
      heap_.reserve(8 * N + 2);
      heap_.assign(inPlace_.begin(), inPlace_.end());
    }
    heap_.push_back(item);
    ++size_;
  }

  std::array<T, N> inPlace_{};
  std::size_t size_ = 0;
  std::vector<T> heap_;
};

// How a stream's balance is worked out: by the rule the plans state, in
// doubles; or the formula's exact value, as a drawdown's remainder is.
enum class Arithmetic { Rule, Exact };

class Stream {
 public:
  void Clear(Currency opening, Arithmetic arithmetic = Arithmetic::Rule) {
    opening_ = opening;
    arithmetic_ = arithmetic;
    pieces_.clear();
    runs_.clear();
  }
  // Opens a piece; the runs added after it fall within it.
  void AddPiece(std::int32_t steps, double rate, double rateLow = 0) {
    pieces_.push_back({steps, rate, rateLow, runs_.size(), 0});
  }
  void AddRun(const Run& run) {
    runs_.push_back(run);
    ++pieces_.back().runCount;
  }

  Currency opening() const { return opening_; }
  Arithmetic arithmetic() const { return arithmetic_; }
  std::span<const Piece> pieces() const { return {pieces_.data(), pieces_.size()}; }
  const Run* runs(const Piece& piece) const { return runs_.data() + piece.firstRun; }
  std::int32_t steps() const;

 private:
  Currency opening_;
  Arithmetic arithmetic_ = Arithmetic::Rule;
  Few<Piece, 2> pieces_;
  Few<Run, 6> runs_;
};

// What a balance grows to a unit of over n steps at the rate i with nothing
// flowing in or out: h^n, by std::pow, as the rule grows the opening sum of
// every piece (1 at no interest). A calculation that grows many sums alike
// (the pages' schemes) takes it once.
inline double GrowthOver(double i, std::int32_t n) {
  return i == 0 ? 1.0 : std::pow(1.0 + i, static_cast<double>(n));
}

// The balance a piece's first n steps make of a balance, in doubles as
// above: for generators whose next piece depends on the balance.
double Carry(double balance, const Stream& stream, const Piece& piece, std::int32_t n);

// The balance after its first n steps (all of them by default), in doubles.
double Balance(const Stream& stream, std::int32_t n);
inline double Balance(const Stream& stream) { return Balance(stream, stream.steps()); }

// The same as shown: to four decimals as ToCurrency takes a double, then to
// whole yen, halves away from zero; Overflow beyond the amount range. For a
// stream that takes money out, of the formula's exact value.
Converted<Currency> Shown(const Stream& stream, std::int32_t n);
inline Converted<Currency> Shown(const Stream& stream) { return Shown(stream, stream.steps()); }

// A figure worked out in doubles, `error` at most from its exact value, as
// shown: where every value within the bound shows the same; none where the
// bound leaves the rounding open, for the exact value to decide.
std::optional<Converted<Currency>> ShownWithin(double value, double error);

// h^n − 1 with h = 1 + i, by squaring, from (1 + x)(1 + y) − 1 = x + y + xy:
// nothing is subtracted, so a small rate keeps its digits. Its relative
// error is below (4n + 4) units of the type.
template <typename T>
T GrowthLessOne(T i, std::int32_t n) {
  T result = 0, power = i;  // power: h^(2^j) − 1
  while (n > 0) {
    if (n & 1) result = result + power + result * power;
    n >>= 1;
    if (n > 0) power = power * (2 + power);
  }
  return result;
}

// Everything the flows of the first n steps put in, the opening sum counted,
// at no interest: exact, for amounts the inputs' limits keep in range.
Currency Paid(const Stream& stream, std::int32_t n);
inline Currency Paid(const Stream& stream) { return Paid(stream, stream.steps()); }

}  // namespace core::stream
