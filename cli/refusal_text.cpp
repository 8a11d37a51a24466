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

// The quantity is looked up by command and input together, so one input may be worded differently
// under two commands. Japanese takes its caption and English its name, and `yearly` picks the
// wording within either.
std::string InputName(Command command, Input input, Language language, bool yearly) {
  const core::Quantity& quantity = core::QuantityOf(command, input);
  return std::string(language == Language::Japanese ? quantity.CaptionFor(yearly) : quantity.NameFor(yearly));
}

// The Japanese unit follows the digits directly and the English one after a space: 1200000 gives
// "1,200,000円" or "1,200,000 yen".
std::string Yen(std::int64_t yen, Language language) {
  return GroupedYen(yen) + (language == Language::Japanese ? "円" : " yen");
}

// The limit's text comes from core's quantity, so a limit changed there changes the sentences here
// with it.
std::string Most(Command command, Input input, Language language) {
  return core::MostText(core::QuantityOf(command, input), language);
}

// What a target is beyond, by the command that sought it.
std::string Beyond(Command command, Language language, bool yearly) {
  // The result is the tail of a sentence. RefusalText puts the input's name in front, which is why
  // the English tails begin with a space and the Japanese ones with a particle.
  const bool ja = language == Language::Japanese;
  switch (command) {
    case Command::Term: {
      // A term's limit is quoted in months, so it is read as a count from the quantity and not
      // through Most.
      const std::string months = std::to_string(core::QuantityOf(command, Input::Years).MostMonths().value());
      return ja ? "には" + months + "ヶ月でも届きません" : " is beyond what " + months + " months reach";
    }
    case Command::Rate: {
      // Neither sentence adds a unit to the rate, so the text from Most has to bring its own.
      const std::string rate = Most(command, Input::Rate, language);
      return ja ? "には年利率" + rate + "でも届きません" : " is beyond what " + rate + " reaches";
    }
    case Command::Fund: {
      // What is sought here is the balance the withdrawals start from, so that input's limit is
      // the one quoted.
      const std::string start = Most(command, Input::StartBalance, language);
      return ja ? "には取り崩し開始額" + start + "でも足りません" : " is beyond what " + start + " at the start pays";
    }
    case Command::WithdrawRate: {
      const std::string rate = Most(command, Input::Rate, language);
      return ja ? "には年利率" + rate + "でも足りません" : " is beyond what " + rate + " pays";
    }
    default: {
      // Each command without a case above is answered with the limit on its deposit; one that
      // seeks something else needs its own case. The same quantity is quoted for both frequencies,
      // and `yearly` changes just the words around it.
      const std::string deposit = Most(command, Input::Monthly, language);
      if (ja) return std::string(yearly ? "には毎年" : "には毎月") + deposit + "の積立でも届きません";
      return " is beyond what " + deposit + (yearly ? " a year reaches" : " a month reaches");
    }
  }
}

// NISA's limits, with the plan year over them.
std::string NisaText(core::Rejected refusal, Language language) {
  // The refusal has to carry its plan year, since each sentence below names it.
  const std::string year = std::to_string(refusal.planYear);
  // The allowance is for monthly deposits, but the sentences state it as a sum for a year.
  const std::string monthly = Yen(core::kNisaMonthlyAllowanceYen, language);
  if (language == Language::Japanese) {
    // RefusalText sends three reasons here. Two have cases, and the default takes the third,
    // NisaGrowthLimit; a further reason sent here without a case would be reported as over the
    // lifetime limit.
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
    // The lifetime limit is met by a sum that builds up over the years, hence "by plan year" here
    // and "in plan year" above.
    default:
      return "by plan year " + year + ", the lump sums, bonuses and monthly deposits above " + monthly +
             " a year are over NISA's " + Yen(core::kNisaGrowthLifetimeYen, language);
  }
}

}  // namespace

std::string FaultText(Command command, InputFault fault, Language language, bool yearly) {
  // This fault goes through RefusalText because that is where the bonus months get their plural
  // wording; FaultSentence sees just a finished name.
  if (fault.fault == Fault::NotANumber)
    return RefusalText(command, {fault.input, Reason::NotANumber}, language, yearly);
  return FaultSentence(InputName(command, fault.input, language, yearly), fault, language);
}

// The caller supplies the name, but `fault.input` still matters: years and the rate get wording of
// their own below.
std::string FaultSentence(const std::string& input, InputFault fault, Language language) {
  const bool ja = language == Language::Japanese;
  switch (fault.fault) {
    // The empty argument is the limit, which the sentence for NotANumber does not use.
    case Fault::NotANumber: return RefusalSentence(input, {}, Reason::NotANumber, language);
    case Fault::Fraction:
      if (fault.input == Input::Years)
        return ja ? input + "は年単位の整数で、小数点は使えません" : input + " is whole years: no decimal point";
      // Any input other than the years is described as yen, so a new input counted in something
      // else needs a branch before this line.
      return ja ? input + "は円単位の整数で、小数点は使えません" : input + " is whole yen: no decimal point";
    case Fault::Grouping:
      return ja ? input + "の「,」は3桁ごとの区切りにしか使えません（1,000,000）"
                : input + " takes commas only between groups of three digits (1,000,000)";
    case Fault::Comma:
      // In a rate a comma is taken for a decimal point, as in 1,5, so the answer shows 1.5.
      // Elsewhere the answer asks for digits alone.
      if (fault.input == Input::Rate)
        return ja ? input + "の小数点は「.」です（1.5）" : input + " takes a point for decimals (1.5), not a comma";
      return ja ? input + "は数字だけで入力します" : input + " takes digits only";
    case Fault::Decimals:
      // The number of places is read from the constant, so the message follows a change to it.
      return ja ? input + "の小数は" + std::to_string(kRateDecimals) + "桁までです"
                : input + " takes at most " + std::to_string(kRateDecimals) + " decimals";
    case Fault::FullWidth:
      return ja ? input + "に全角の数字は使えません（123）" : input + " has full-width digits: type 123";
    case Fault::Negative:
      return ja ? input + "にマイナスは使えません" : input + " cannot be negative";
  }
  // This is reached for a fault with no case above, and gives an empty sentence.
  return {};
}

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  // The text is made valid UTF-8 first and then walked byte by byte. The bytes of a multi-byte
  // character are 0x80 or higher, so they pass the test below and the character stays whole.
  for (const char c : ValidUtf8(text)) {
    // Plain char may be signed. Without the cast, a byte from 0x80 up could be negative, count as
    // below 0x20 and index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    // Newlines and tabs are control bytes too, so the result stays on one line: a newline becomes
    // \x0a. For 0x1b the high half gives 1 and the low half b.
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
  // The number is turned into a Currency because the shared amount pattern is applied to that
  // type.
  return core::FormatPattern(core::Currency::FromWhole(yen), core::kAmountPattern);
}

Language MessageLanguage() {
  // The order matters, because the first variable with a value decides alone: LC_ALL=C with
  // LANG=ja_JP.UTF-8 gives English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as not set, and the search goes on.
    if (value == nullptr || *value == '\0') continue;
    // The prefix is enough to match both "ja" and "ja_JP.UTF-8".
    return std::string_view(value).starts_with("ja") ? Language::Japanese : Language::English;
  }
  return Language::English;
}

std::string RefusalText(Command command, core::Rejected refusal, Language language, bool yearly) {
  const bool ja = language == Language::Japanese;
  // This first switch answers the reasons whose sentences name no single input. It has to come
  // before the input is read below.
  switch (refusal.reason) {
    case Reason::BalanceBeyondRange:
      // The balance is measured against the limit of a target amount. Japanese needs a closing
      // verb after the limit, where English ends with it.
      return (ja ? "積立の残高が" : "the balance is over ") + Most(command, Input::Target, language) +
             (ja ? "を超えています" : "");
    case Reason::NisaYearLimit:
    case Reason::NisaGrowthYearLimit:
    case Reason::NisaGrowthLimit: return NisaText(refusal, language);
    default: break;
  }
  // From here on the refusal must name an input, since it is dereferenced. A new reason that comes
  // without one belongs in the switch above.
  const std::string input = InputName(command, *refusal.input, language, yearly);
  const std::string limit = Most(command, *refusal.input, language);
  switch (refusal.reason) {
    // The input named is the target, and Beyond finishes the sentence by what the command was
    // looking for.
    case Reason::Unreachable: return input + Beyond(command, language, yearly);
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
      // The English name of the bonus months is a plural, so these sentences use "are" and "name".
      return ja ? input + "は月の数で、小数点は使えません" : input + " are whole months: no decimal point";
    case Reason::MonthOutOfRange: return ja ? input + "は1〜12月です" : input + " are months 1 to 12";
    case Reason::RepeatedMonth: return ja ? input + "に同じ月が二度あります" : input + " name one month twice";
    case Reason::TooManyMonths: return ja ? input + "は一つか二つです" : input + " are one or two months";
    // The withdrawals' start is bound by the plan it is in.
    case Reason::OverLimit:
      // For these two inputs the bound depends on the rest of the plan, so a fixed limit would not
      // explain the refusal. One reason covers two causes here, and the sentence gives both. Other
      // inputs go on to the common sentence.
      if (refusal.input == Input::WithdrawFrom)
        return ja ? input + "が計画の年数を超えるか、" + std::to_string(core::kMaxSavingsYears) + "年を超えて積み立てています"
                  : input + " is past the plan's years, or after more than " +
                        std::to_string(core::kMaxSavingsYears) + " years of saving";
      if (refusal.input == Input::DepositYears)
        return ja ? input + "が取り崩しの前の年数を超えています" : input + " is past the years before the withdrawals start";
      break;
    // Months are many.
    case Reason::Empty:
      // Japanese verbs do not change for a plural, so just the English text parts from the common
      // sentence.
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
  // A reason without a Japanese case leaves this switch and goes on to the English one, so a new
  // reason needs a line in both.
  if (language == Language::Japanese) {
    switch (reason) {
      case Reason::Empty: return input + "が入力されていません";
      case Reason::NotANumber: return input + "が数値ではありません";
      case Reason::OverLimit: return input + "が" + limit + "を超えています";
      case Reason::Zero: return input + "が0です";
      // This fault lies between two inputs, so the sentence names both itself and leaves `input`
      // out, as the one for TwoRaises does.
      case Reason::FeeOverRate: return "手数料が年利率を超えています";
      case Reason::MonthlyOnly: return input + "は毎月の積立にしか使えません";
      case Reason::WholeYears: return "毎年の積立・取り崩しの" + input + "は年単位です";
      case Reason::PlanYears: return "取り崩しのある計画の" + input + "は年単位です";
      case Reason::NotYearAndYen: return input + "は「計画年:円」の形で、円にカンマは使えません";
      case Reason::YearNotANumber: return input + "の計画年が数値ではありません";
      case Reason::RepeatedYear: return input + "に同じ計画年が二度あります";
      case Reason::YearOutOfRange: return input + "の計画年は1〜" + std::to_string(core::kMaxSavingsYears) + "年です";
      case Reason::FirstYear: return input + "は2年目からです。1年目は毎月の積立額です";
      case Reason::PastDepositYears: return input + "が積立年数より後の年にあります";
      case Reason::PastTerm: return input + "が期間より後の年にあります";
      case Reason::TwoRaises: return "増額は率か金額の一方だけです";
      default: break;
    }
  }
  switch (reason) {
    case Reason::Empty: return input + " is empty";
    case Reason::NotANumber: return input + " is not a number";
    // Of these sentences, this one alone uses `limit`; for the other reasons a caller may pass it
    // empty.
    case Reason::OverLimit: return input + " is over " + limit;
    case Reason::Zero: return input + " is zero";
    case Reason::FeeOverRate: return "the fee is over the rate";
    case Reason::MonthlyOnly: return input + " takes monthly deposits, not yearly ones";
    case Reason::WholeYears: return input + " of yearly deposits or withdrawals is whole years";
    case Reason::PlanYears: return input + " of a plan with withdrawals is whole years";
    case Reason::NotYearAndYen: return input + " is given as Y:YEN, a plan year and yen with no commas";
    case Reason::YearNotANumber: return input + "'s plan year is not a number";
    case Reason::RepeatedYear: return input + " is given twice for one plan year";
    case Reason::YearOutOfRange:
      return input + "'s plan year is outside 1 to " + std::to_string(core::kMaxSavingsYears);
    case Reason::FirstYear: return input + " starts from plan year 2: year 1's deposit is the monthly deposit";
    case Reason::PastDepositYears: return input + " falls after the deposit years";
    case Reason::PastTerm: return input + " falls after the term";
    case Reason::TwoRaises: return "a raise is by a percentage or by yen, not both";
    default: break;
  }
  // Reasons such as Unreachable, which RefusalText words itself, end here with an empty text.
  return {};
}

}  // namespace cli
