// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A finding: said, then stopped, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Unsigned numbers of the input's bytes, little end first; 0 once used up.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::uint64_t Take(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count && size > 0; ++i, ++data, --size) value |= std::uint64_t{*data} << (8 * i);
    return value;
  }
};

}  // namespace fuzz
