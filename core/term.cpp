// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/term.h"

#include <limits>

#include "core/convert.h"
#include "core/terms.h"

namespace core {
namespace {

// A run of digits, read as ParseLong reads a term; spaces around the whole
// text are ParseLong's to take, none between the parts.
Converted<std::int32_t> Whole(std::string_view digits) {
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return ConversionError::NotANumber;
  return ParseLong(digits);
}

}  // namespace

std::variant<std::int32_t, Rejected> ReadTerm(std::string_view text, std::int32_t mostYears) {
  const auto refused = [](Reason reason) { return Rejected{Input::Years, reason}; };
  if (text.empty()) return refused(Reason::Empty);
  const std::size_t y = text.find('y'), m = text.find('m');
  // Plain years keep the reading a whole number always had, spaces and all.
  if (y == std::string_view::npos && m == std::string_view::npos) {
    const Converted<std::int32_t> years = ParseLong(text);
    if (!years) return refused(terms::ReasonFor(years.error()));
    if (*years > mostYears) return refused(Reason::OverLimit);
    if (*years < 1) return refused(Reason::Zero);
    return 12 * *years;
  }
  // Years first, months last, each at most once.
  if (m != std::string_view::npos && m + 1 != text.size()) return refused(Reason::NotANumber);
  if (y != std::string_view::npos && m != std::string_view::npos && y > m) return refused(Reason::NotANumber);
  std::int64_t months = 0;
  if (y != std::string_view::npos) {
    const Converted<std::int32_t> years = Whole(text.substr(0, y));
    if (!years) return refused(terms::ReasonFor(years.error()));
    if (*years > mostYears) return refused(Reason::OverLimit);
    months = std::int64_t{12} * *years;
  }
  if (m != std::string_view::npos) {
    const std::size_t from = y == std::string_view::npos ? 0 : y + 1;
    const Converted<std::int32_t> rest = Whole(text.substr(from, m - from));
    if (!rest) return refused(terms::ReasonFor(rest.error()));
    if (y != std::string_view::npos && (*rest < 1 || *rest > 11)) return refused(Reason::NotANumber);
    months += *rest;
  } else if (y + 1 != text.size()) {
    return refused(Reason::NotANumber);
  }
  if (months > std::int64_t{12} * mostYears) return refused(Reason::OverLimit);
  if (months < 1) return refused(Reason::Zero);
  return static_cast<std::int32_t>(months);
}

std::string TermArgument(std::int32_t months) {
  if (months % 12 == 0) return std::to_string(months / 12);
  if (months < 12) return std::to_string(months) + "m";
  return std::to_string(months / 12) + "y" + std::to_string(months % 12) + "m";
}

}  // namespace core
