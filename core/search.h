// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one search every question of a plan is: the smallest (or largest)
// whole step of one input whose figure reaches. Internal to the core.
//
// Why halving is exact: a test `holds` over whole steps that is monotone,
// false up to some step and true from it on, has one first step where it
// holds, and halving an interval whose far end holds keeps that step inside
// it. Each caller says why its test is monotone there: a balance that never
// falls as its input grows, compared with a fixed target, is such a test.
// A figure that may dip (a balance after tax, whose rounded tax can take a
// yen more than the interest brings) is not; FirstReaching brackets it
// between monotone bounds and looks at each step where a dip can hide.

#include <algorithm>
#include <cstdint>
#include <optional>

namespace core::search {

// The smallest of low ... high for which `holds`, it holding for high; from
// a first guess where one is known (a closed form's answer), widening in
// doubling steps from it until the answer is bracketed, so that a good guess
// costs a few tests rather than a halving of the whole range.
template <typename Holds>
std::int64_t Smallest(std::int64_t low, std::int64_t high, const Holds& holds,
                      std::optional<std::int64_t> guess = std::nullopt) {
  if (guess) {
    std::int64_t at = std::clamp(*guess, low, high);
    if (holds(at)) {
      high = at;
      for (std::int64_t step = 1; at > low; step *= 2) {
        at = std::max(low, high - step);
        if (!holds(at)) {
          low = at + 1;
          break;
        }
        high = at;
      }
    } else {
      low = at + 1;
      for (std::int64_t step = 1; low < high; step *= 2) {
        at = std::min(high, low + step - 1);
        if (holds(at)) {
          high = at;
          break;
        }
        low = at + 1;
      }
    }
  }
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (holds(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// The largest of low ... high for which `holds`, it holding for low and,
// the caller argues, for every step below one it holds for.
template <typename Holds>
std::int64_t Largest(std::int64_t low, std::int64_t high, const Holds& holds,
                     std::optional<std::int64_t> guess = std::nullopt) {
  if (low == high) return low;
  // The first step past the answer, which fails; high + 1 when none does.
  const auto fails = [&](std::int64_t step) { return step > high || !holds(step); };
  return Smallest(low + 1, high + 1, fails, guess ? std::optional(*guess + 1) : std::nullopt) - 1;
}

// The first step of low ... high whose figure reaches, where reaching is not
// monotone but `mayReach` is: a monotone test that every step reaching
// passes (an upper bound of the figure reaching), and `reaches` holds for
// high. Every step before the first that may reach falls short, so the
// answer is the first from there that reaches; where a monotone lower bound
// of the figure reaches a few steps on, so does the figure, and the look
// ends there.
template <typename MayReach, typename Reaches>
std::int64_t FirstReaching(std::int64_t low, std::int64_t high, const MayReach& mayReach, const Reaches& reaches) {
  for (std::int64_t step = Smallest(low, high, mayReach);; ++step)
    if (step == high || reaches(step)) return step;
}

}  // namespace core::search
