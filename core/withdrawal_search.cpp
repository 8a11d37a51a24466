// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/withdrawal_search.h"

#include <cmath>

#include "core/search.h"
#include "core/stream.h"

namespace core::withdrawal_search {
namespace {

// A closed form's answer as a first guess, none where it is not a number.
std::optional<std::int64_t> Guess(double value) {
  if (!(value >= 0 && value < 1e15)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// Whether each withdrawal takes exactly what a step earns, so that the
// balance never moves. Worked out from the rate's fraction: the formula's
// h^k would grow the last bits of any rate held in floating point into
// whole yen over two centuries at a high rate.
bool TakesTheInterest(const FixedWithdrawal& d, Currency w) {
  if (!d.exactRate) return false;
  __extension__ using Wide = __int128;
  const Wide earning = (d.atStart ? d.start - w : d.start).count();
  return earning * d.exactRate->numerator == Wide{w.count()} * d.exactRate->denominator;
}

// A withdrawal of w yen a step for k steps: the start balance and k
// outflows, worked out exactly, into `flows`.
const stream::Stream& Flows(const FixedWithdrawal& d, Currency w, std::int32_t k, stream::Stream& flows) {
  flows.Clear(d.start, stream::Arithmetic::Exact);
  flows.AddPiece(k, d.i, d.iLow);
  flows.AddRun({Currency{} - w, 1, 1, k, d.atStart});
  return flows;
}

// Whether the k-th withdrawal was paid in full: the balance after it, as
// shown, is 0 or more (beyond the range, by its sign).
bool Lasts(const FixedWithdrawal& d, Currency w, std::int32_t k, stream::Stream& flows, Probes* probes) {
  if (probes) ++probes->count;
  if (TakesTheInterest(d, w)) return true;
  Flows(d, w, k, flows);
  const Converted<Currency> shown = stream::Shown(flows);
  return shown ? *shown >= Currency{} : stream::Balance(flows) >= 0;
}

}  // namespace

bool Paid(const FixedWithdrawal& d, Currency w, std::int32_t k) {
  stream::Stream flows;
  return Lasts(d, w, k, flows, nullptr);
}

Converted<Currency> Left(const FixedWithdrawal& d, Currency w, std::int32_t k) {
  if (k > 0 && TakesTheInterest(d, w)) return d.start;
  stream::Stream flows;
  return stream::Shown(Flows(d, w, k, flows));
}

// The balance after k withdrawals W is B0 + (B0 i − W a) (h^k − 1) / i: it
// moves one way as k grows, falling where the withdrawal is more than the
// interest and never otherwise, so "the k-th was paid" holds up to the last
// paid and for none after. The search starts from where the formula is 0,
// h^k − 1 = B0 i / (W a − B0 i), a step or two from its answer.
std::optional<std::int32_t> LastPaid(const FixedWithdrawal& d, Currency w, std::int32_t longest, Probes* probes) {
  stream::Stream flows;
  if (Lasts(d, w, longest + 1, flows, probes)) return std::nullopt;
  const double b0 = d.start.ToDouble(), yen = w.ToDouble(), a = d.atStart ? 1 + d.i : 1;
  const double guess = d.i == 0 ? b0 / yen : std::log1p(b0 * d.i / (yen * a - b0 * d.i)) / std::log1p(d.i);
  return static_cast<std::int32_t>(search::Largest(
      0, longest, [&](std::int64_t k) { return Lasts(d, w, static_cast<std::int32_t>(k), flows, probes); },
      Guess(guess)));
}

// A yen more a step takes (h^k − 1) / i × a ≥ k yen more from the balance
// after k steps, so "W is paid every step of the term" holds up to the
// largest W and for none above. The search starts from where the formula is
// 0, W = B0 i h^k / ((h^k − 1) a).
Currency MostPaid(const FixedWithdrawal& d, std::int32_t steps, Probes* probes) {
  stream::Stream flows;
  const double b0 = d.start.ToDouble(), a = d.atStart ? 1 + d.i : 1;
  // Over a year or more, never more than the start balance grown by a step:
  // at 50 % a year twelve monthly withdrawals pay at most a ninth of it, and
  // one yearly one at the year's end 1.5 times it.
  const std::int64_t above = d.start.WholeUnits() + static_cast<std::int64_t>(std::ceil(b0 * d.i));
  const double e = std::expm1(steps * std::log1p(d.i));
  const double guess = d.i == 0 ? b0 / steps : b0 * d.i * (1 + e) / (e * a);
  return Currency::FromWhole(search::Largest(
      0, above, [&](std::int64_t w) { return Lasts(d, Currency::FromWhole(w), steps, flows, probes); },
      Guess(guess)));
}

}  // namespace core::withdrawal_search
