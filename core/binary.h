// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A finite double as the exact product it stands for, significand × 2^exponent,
// so that roundings can be decided on its exact value in integers.

#include <bit>
#include <cstdint>

namespace core {

__extension__ using Wide = unsigned __int128;

struct BinaryParts {
  bool negative;
  std::uint64_t significand;  // below 2^53
  int exponent;
};

constexpr BinaryParts Decompose(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const bool negative = (bits >> 63) != 0;
  // Subnormals have no hidden bit and the exponent of the smallest normal.
  if (biased == 0) return {negative, fraction, -1074};
  return {negative, fraction | (std::uint64_t{1} << 52), biased - 1075};
}

}  // namespace core
