// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/refusal_text.h"

#include <cstdlib>
#include <string_view>

#include "core/currency.h"
#include "core/format.h"

namespace cli {
namespace {

using core::Input;
using core::Reason;

std::string InputName(core::Page page, Input input, Language language) {
  const bool ja = language == Language::Japanese;
  switch (input) {
    case Input::Amount:
      if (page == core::Page::PrincipalToTotal) return ja ? "元本" : "the principal";
      return ja ? "元利合計" : "the total";
    case Input::Years: return ja ? "期間" : "the term";
    case Input::Rate: return ja ? "年利率" : "the rate";
  }
  return {};
}

std::string Limit(core::Page page, Input input, Language language) {
  const bool ja = language == Language::Japanese;
  switch (input) {
    case Input::Amount: {
      const std::string yen = GroupedYen(core::MaxAmountYen(page));
      return ja ? yen + "円" : yen + " yen";
    }
    case Input::Years:
      return std::to_string(core::kMaxYears) + (ja ? "年" : " years");
    case Input::Rate:
      return std::to_string(core::kMaxRatePercent) + (ja ? "％" : " %");
  }
  return {};
}

}  // namespace

std::string GroupedYen(std::int64_t yen) {
  return core::FormatPattern(core::Currency::FromWhole(yen), core::kAmountPattern);
}

Language MessageLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return std::string_view(value).starts_with("ja") ? Language::Japanese : Language::English;
  }
  return Language::English;
}

std::string RefusalText(core::Page page, core::Rejected refusal, Language language) {
  const std::string input = InputName(page, refusal.input, language);
  if (language == Language::Japanese) {
    switch (refusal.reason) {
      case Reason::Empty: return input + "が入力されていません";
      case Reason::NotANumber: return input + "が数値ではありません";
      case Reason::OverLimit: return input + "が" + Limit(page, refusal.input, language) + "を超えています";
      case Reason::Zero: return input + "が0です";
    }
  }
  switch (refusal.reason) {
    case Reason::Empty: return input + " is empty";
    case Reason::NotANumber: return input + " is not a number";
    case Reason::OverLimit: return input + " is over " + Limit(page, refusal.input, language);
    case Reason::Zero: return input + " is zero";
  }
  return {};
}

}  // namespace cli
