// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding fuzz target's check as a short deterministic sweep, so that
// every test run holds the integer fast paths against the reference.
#include <gtest/gtest.h>

#include <cstdint>

#include "fuzz/rounding_check.h"

namespace {

// splitmix64: a fixed, well-spread sequence of 64-bit words.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

TEST(RoundingSweep, EveryKindOfDoubleMatchesTheReference) {
  std::uint64_t state = 2026;
  int mismatches = 0;
  for (int i = 0; i < 20000 && mismatches < 10; ++i) {
    const std::uint64_t bits = Next(state);
    const std::string mismatch = fuzz::RoundingMismatch(fuzz::MadeDouble(static_cast<std::uint8_t>(i), bits));
    if (!mismatch.empty()) {
      ++mismatches;
      ADD_FAILURE() << mismatch;
    }
  }
}

}  // namespace
