// SPDX-License-Identifier: GPL-3.0-or-later
// ParseCurrency and ParseLong against the reference reading of the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/convert.h"
#include "fuzz/reference.h"

namespace {

// Holds one core result to the reference: both must fail or both must give the same value.
template <typename T, typename U>
bool Agree(const core::Converted<T>& parsed, const reference::Outcome<U>& expected) {
  // On failure only overflow is told apart; all other errors count as one kind.
  if (!parsed) {
    return !expected.value && (parsed.error() == core::ConversionError::Overflow) ==
                                  (expected.failure == reference::Failure::Overflow);
  }
  // Currency is compared by its count of ten-thousandths, a whole number directly; if constexpr
  // compiles just the branch that fits T.
  if constexpr (std::is_same_v<T, core::Currency>) {
    return expected.value && parsed->count() == *expected.value;
  } else {
    return expected.value && *parsed == *expected.value;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 256) return 0;  // keeps the reference's regex shallow
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool currency = Agree(core::ParseCurrency(text), reference::ParseCount(text));
  const bool whole = Agree(core::ParseLong(text), reference::ParseWhole(text));
  if (currency && whole) return 0;
  // The length is passed because the input has no ending null. If both parsers disagree,
  // ParseCurrency is the one named.
  std::fprintf(stderr, "\"%.*s\": %s\n", static_cast<int>(size), text.data(),
               currency ? "ParseLong" : "ParseCurrency");
  std::abort();
}
