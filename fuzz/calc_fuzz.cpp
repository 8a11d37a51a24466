// Both calculations on any three texts (split at the first two line feeds):
// Rejected exactly when an input is missing, unreadable or out of bounds;
// otherwise seven texts in their patterns' shapes, a yield only beside a figure.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/calc.h"
#include "core/convert.h"
#include "fuzz/shape.h"

namespace {

bool Acceptable(std::string_view amount, std::string_view years, std::string_view rate,
                double maxAmount) {
  if (amount.empty() || years.empty() || rate.empty()) return false;
  const auto a = core::ParseCurrency(amount);
  const auto n = core::ParseLong(years);
  const auto r = core::ParseCurrency(rate);
  return a && a->count() > 0 && a->ToDouble() <= maxAmount && n && *n >= 1 && *n <= 30 && r &&
         r->ToDouble() / 100 <= 0.5;
}

void CheckOutcome(const core::Outcome& outcome, bool acceptable) {
  fuzz::Check(outcome.has_value() == acceptable);
  if (!outcome) return;
  for (std::size_t row = 0; row < 4; ++row)
    fuzz::Check(fuzz::HasShape((*outcome)[row], core::kAmountPattern));
  for (std::size_t row = 1; row < 4; ++row) {
    const std::string& yield = (*outcome)[row + 3];
    fuzz::Check((*outcome)[row].empty() ? yield.empty() : fuzz::HasShape(yield, core::kYieldPattern));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const auto next = [&rest] {
    const auto end = rest.find('\n');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return field;
  };
  const std::string_view amount = next();
  const std::string_view years = next();
  const std::string_view rate = rest;

  CheckOutcome(core::CalcSiyourai(amount, years, rate), Acceptable(amount, years, rate, 1e8));
  CheckOutcome(core::CalcGenzai(amount, years, rate),
               Acceptable(amount, years, rate, 241188227426903.0));
  return 0;
}
