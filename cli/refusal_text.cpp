// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/refusal_text.h"

#include <cstdlib>
#include <string_view>

#include "cli/text.h"
#include "core/currency.h"
#include "core/format.h"
#include "core/risk.h"
#include "core/savings.h"
#include "core/withdrawal.h"

namespace cli {
namespace {

using core::Input;
using core::Reason;

std::string InputName(Command command, Input input, Language language) {
  const bool ja = language == Language::Japanese;
  switch (input) {
    case Input::Amount:
      if (command == Command::Total) return ja ? "元本" : "the principal";
      return ja ? "元利合計" : "the total";
    case Input::Years: return ja ? "期間" : "the term";
    case Input::Rate: return ja ? "年利率" : "the rate";
    case Input::Initial: return ja ? "初期元本" : "the initial sum";
    case Input::Monthly: return ja ? "毎月の積立額" : "the monthly deposit";
    case Input::Target: return ja ? "目標額" : "the target";
    case Input::Bonus: return ja ? "ボーナス月の積立額" : "the bonus";
    case Input::BonusMonths: return ja ? "ボーナス月" : "the bonus months";
    case Input::Fee: return ja ? "手数料" : "the fee";
    case Input::Inflation: return ja ? "インフレ率" : "the inflation";
    case Input::StartBalance: return ja ? "取り崩し開始額" : "the starting balance";
    case Input::Withdrawal: return ja ? "毎月の取り崩し額" : "the monthly withdrawal";
    case Input::Return: return ja ? "想定リターン" : "the expected return";
    case Input::Risk: return ja ? "リスク" : "the risk";
    case Input::Runs: return ja ? "試行回数" : "the number of runs";
    case Input::Seed: return ja ? "乱数の種" : "the seed";
  }
  return {};
}

std::string Percent(std::int32_t percent, Language language) {
  return std::to_string(percent) + (language == Language::Japanese ? "％" : " %");
}

std::string Yen(std::int64_t yen, Language language) {
  return GroupedYen(yen) + (language == Language::Japanese ? "円" : " yen");
}

std::string Limit(Command command, Input input, Language language) {
  const bool ja = language == Language::Japanese;
  const bool plan = !PageOf(command).has_value();
  switch (input) {
    case Input::Amount:
      return Yen(core::MaxAmountYen(PageOf(command).value_or(core::Page::PrincipalToTotal)), language);
    case Input::Initial: return Yen(core::kMaxInitialYen, language);
    case Input::Monthly: return Yen(core::kMaxMonthlyYen, language);
    case Input::Target: return Yen(core::Currency::Max().WholeUnits(), language);
    case Input::Years: {
      const std::int32_t most = command == Command::Withdraw ? core::kMaxWithdrawalYears
                                : plan                       ? core::kMaxSavingsYears
                                                             : core::kMaxYears;
      return std::to_string(most) + (ja ? "年" : " years");
    }
    case Input::Rate: return Percent(core::kMaxRatePercent, language);
    case Input::Bonus: return Yen(core::kMaxBonusYen, language);
    case Input::BonusMonths: return ja ? "12月" : "month 12";
    case Input::Fee: return Percent(core::kMaxFeePercent, language);
    case Input::Inflation: return Percent(core::kMaxInflationPercent, language);
    case Input::StartBalance: return Yen(core::kMaxStartBalanceYen, language);
    case Input::Withdrawal: return Yen(core::kMaxWithdrawalYen, language);
    case Input::Return: return Percent(core::kMaxRatePercent, language);
    case Input::Risk: return Percent(core::kMaxRiskPercent, language);
    case Input::Runs: return GroupedYen(core::kMaxRuns) + (ja ? "回" : " runs");
    case Input::Seed: return "18,446,744,073,709,551,615";
  }
  return {};
}

// What a target is beyond, by the command that sought it.
std::string Beyond(Command command, Language language) {
  const bool ja = language == Language::Japanese;
  switch (command) {
    case Command::Term:
      return ja ? "には" + std::to_string(core::kMaxSavingsMonths) + "ヶ月でも届きません"
                : " is beyond what " + std::to_string(core::kMaxSavingsMonths) + " months reach";
    case Command::Rate:
      return ja ? "には年利率" + Percent(core::kMaxRatePercent, language) + "でも届きません"
                : " is beyond what " + Percent(core::kMaxRatePercent, language) + " reaches";
    default:
      return ja ? "には毎月" + Yen(core::kMaxMonthlyYen, language) + "の積立でも届きません"
                : " is beyond what " + Yen(core::kMaxMonthlyYen, language) + " a month reaches";
  }
}

// NISA's limits, with the plan year over them.
std::string NisaText(core::Rejected refusal, Language language) {
  const std::string year = std::to_string(refusal.planYear);
  const std::string monthly = Yen(core::kNisaMonthlyAllowanceYen, language);
  if (language == Language::Japanese) {
    switch (refusal.reason) {
      case Reason::NisaYearLimit:
        return year + "年目のNISAの積立が年" + Yen(core::kNisaYearYen, language) + "を超えています";
      case Reason::NisaGrowthYearLimit:
        return year + "年目の一括・ボーナスと年" + monthly + "を超える積立が、NISAの年" +
               Yen(core::kNisaGrowthYearYen, language) + "を超えています";
      default:
        return year + "年目までの一括・ボーナスと年" + monthly + "を超える積立が、NISAの" +
               Yen(core::kNisaGrowthLifetimeYen, language) + "を超えています";
    }
  }
  switch (refusal.reason) {
    case Reason::NisaYearLimit:
      return "in plan year " + year + ", the NISA deposits are over " + Yen(core::kNisaYearYen, language) +
             " a year";
    case Reason::NisaGrowthYearLimit:
      return "in plan year " + year + ", the lump sums, bonuses and monthly deposits above " + monthly +
             " a year are over NISA's " + Yen(core::kNisaGrowthYearYen, language) + " a year";
    default:
      return "by plan year " + year + ", the lump sums, bonuses and monthly deposits above " + monthly +
             " a year are over NISA's " + Yen(core::kNisaGrowthLifetimeYen, language);
  }
}

}  // namespace

std::string FaultText(Command command, InputFault fault, Language language) {
  if (fault.fault == Fault::NotANumber) return RefusalText(command, {fault.input, Reason::NotANumber}, language);
  return FaultSentence(InputName(command, fault.input, language), fault, language);
}

std::string FaultSentence(const std::string& input, InputFault fault, Language language) {
  const bool ja = language == Language::Japanese;
  switch (fault.fault) {
    case Fault::NotANumber: return RefusalSentence(input, {}, Reason::NotANumber, language);
    case Fault::Fraction:
      if (fault.input == Input::Years)
        return ja ? input + "は年単位の整数で、小数点は使えません" : input + " is whole years: no decimal point";
      return ja ? input + "は円単位の整数で、小数点は使えません" : input + " is whole yen: no decimal point";
    case Fault::Grouping:
      return ja ? input + "の「,」は3桁ごとの区切りにしか使えません（1,000,000）"
                : input + " takes commas only between groups of three digits (1,000,000)";
    case Fault::Comma:
      if (fault.input == Input::Rate)
        return ja ? input + "の小数点は「.」です（1.5）" : input + " takes a point for decimals (1.5), not a comma";
      return ja ? input + "は数字だけで入力します" : input + " takes digits only";
    case Fault::Decimals:
      return ja ? input + "の小数は" + std::to_string(kRateDecimals) + "桁までです"
                : input + " takes at most " + std::to_string(kRateDecimals) + " decimals";
    case Fault::FullWidth:
      return ja ? input + "に全角の数字は使えません（123）" : input + " has full-width digits: type 123";
    case Fault::Negative:
      return ja ? input + "にマイナスは使えません" : input + " cannot be negative";
  }
  return {};
}

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : ValidUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}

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

std::string RefusalText(Command command, core::Rejected refusal, Language language) {
  const bool ja = language == Language::Japanese;
  switch (refusal.reason) {
    case Reason::BalanceBeyondRange:
      return (ja ? "積立の残高が" : "the balance is over ") + Yen(core::Currency::Max().WholeUnits(), language) +
             (ja ? "を超えています" : "");
    case Reason::NisaYearLimit:
    case Reason::NisaGrowthYearLimit:
    case Reason::NisaGrowthLimit: return NisaText(refusal, language);
    default: break;
  }
  const std::string input = InputName(command, *refusal.input, language);
  const std::string limit = Limit(command, *refusal.input, language);
  switch (refusal.reason) {
    case Reason::Unreachable: return input + Beyond(command, language);
    case Reason::NisaUnreachable: {
      const std::string limits = ja ? "年" + Yen(core::kNisaYearYen, language) + "、生涯" +
                                          Yen(core::kNisaLifetimeYen, language)
                                    : Yen(core::kNisaYearYen, language) + " a year, " +
                                          Yen(core::kNisaLifetimeYen, language) + " in all";
      return ja ? input + "には、NISAの上限（" + limits + "）まで積み立てても届きません"
                : input + " is beyond what NISA's limits (" + limits + ") reach";
    }
    // The bonus months' own faults.
    case Reason::NotWhole:
      return ja ? input + "は月の数で、小数点は使えません" : input + " are whole months: no decimal point";
    case Reason::MonthOutOfRange: return ja ? input + "は1〜12月です" : input + " are months 1 to 12";
    case Reason::RepeatedMonth: return ja ? input + "に同じ月が二度あります" : input + " name one month twice";
    case Reason::TooManyMonths: return ja ? input + "は一つか二つです" : input + " are one or two months";
    // Months are many.
    case Reason::Empty:
      if (!ja && refusal.input == Input::BonusMonths) return input + " are empty";
      break;
    case Reason::NotANumber:
      if (!ja && refusal.input == Input::BonusMonths) return input + " are not a number";
      break;
    default: break;
  }
  return RefusalSentence(input, limit, refusal.reason, language);
}

std::string RefusalSentence(const std::string& input, const std::string& limit, Reason reason, Language language) {
  if (language == Language::Japanese) {
    switch (reason) {
      case Reason::Empty: return input + "が入力されていません";
      case Reason::NotANumber: return input + "が数値ではありません";
      case Reason::OverLimit: return input + "が" + limit + "を超えています";
      case Reason::Zero: return input + "が0です";
      case Reason::FeeOverRate: return "手数料が年利率を超えています";
      default: break;
    }
  }
  switch (reason) {
    case Reason::Empty: return input + " is empty";
    case Reason::NotANumber: return input + " is not a number";
    case Reason::OverLimit: return input + " is over " + limit;
    case Reason::Zero: return input + " is zero";
    case Reason::FeeOverRate: return "the fee is over the rate";
    default: break;
  }
  return {};
}

}  // namespace cli
