// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figure_text.h"

#include "core/format.h"
#include "core/pattern.h"
#include "core/convention.h"

namespace core {

// Ties each kind of figure to one fixed pattern, so that its returned and in-place texts round and
// group alike.
std::string PlanAmountText(Currency yen) { return FormatPattern(yen, kPlanAmountPattern); }
void PlanAmountInto(std::string& text, Currency yen) { FormatPatternInto(text, yen, kPlanAmountPattern); }

std::string RateText(Currency percent) { return FormatPattern(percent, kYieldPattern); }
void RateInto(std::string& text, Currency percent) { FormatPatternInto(text, percent, kYieldPattern); }

std::string WithdrawalTermText(std::optional<std::int32_t> months) {
  // Tests presence, not value: 0 months still goes to TermText. The string is built explicitly
  // because a string_view does not convert to one implicitly.
  return months ? TermText(*months) : std::string(kBeyondTwoHundredYears);
}

}  // namespace core
