// FormatPattern of doubles and texts under every pattern: never a crash, and
// every figure in its pattern's shape.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/convert.h"
#include "core/format.h"
#include "fuzz/shape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr core::Pattern kPatterns[] = {
      core::kTermPattern, core::kPrincipalFieldPattern, core::kTotalFieldPattern,
      core::kAmountPattern, core::kYieldPattern};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = 0;
  std::memcpy(&value, data, std::min(size, sizeof value));
  const bool isNumber = core::ParseCurrency(text) ||
                        core::ParseCurrency(text).error() == core::ConversionError::Overflow;

  for (const core::Pattern pattern : kPatterns) {
    const std::string fromDouble = core::FormatPattern(value, pattern);
    fuzz::Check(std::isfinite(value) ? fuzz::HasShape(fromDouble, pattern) : fromDouble.empty());
    const std::string fromText = core::FormatPattern(text, pattern);
    fuzz::Check(isNumber ? fuzz::HasShape(fromText, pattern) : fromText == text);
  }
  return 0;
}
