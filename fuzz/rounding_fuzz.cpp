// SPDX-License-Identifier: GPL-3.0-or-later
// ToCurrency and FormatPattern of a double against the reference, on any
// double and on doubles made to fall on and around the halves.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/rounding_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, data + 1, sizeof bits);
  const double value = fuzz::MadeDouble(data[0], bits);
  if (const std::string mismatch = fuzz::RoundingMismatch(value); !mismatch.empty()) {
    std::fprintf(stderr, "%s\n", mismatch.c_str());
    std::abort();
  }
  return 0;
}
