// ParseCurrency against the wide decimal reading of the same text: the
// integer path and the decimal path must agree on every text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/convert.h"
#include "core/decimal.h"
#include "core/format.h"
#include "fuzz/shape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const core::Converted<core::Currency> parsed = core::ParseCurrency(text);
  std::optional<core::Decimal> wide = core::ReadDecimal(text);
  fuzz::Check(wide.has_value() == (parsed || parsed.error() == core::ConversionError::Overflow));
  (void)core::ParseLong(text);
  if (!parsed) return 0;

  core::RoundTo(*wide, 4, core::Tie::ToEven);
  const std::string shown = core::FormatPattern(*parsed, core::kAmountPattern);
  fuzz::Check(fuzz::HasShape(shown, core::kAmountPattern));
  // Its four decimals, digit for digit, against the wide reading.
  std::string count = std::to_string(parsed->count());
  if (count == "0") count.clear();
  if (!wide->IsZero()) wide->digits.append(static_cast<std::size_t>(wide->exponent + 4), '0');
  fuzz::Check(count == wide->digits);
  return 0;
}
