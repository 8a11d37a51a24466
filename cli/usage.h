// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How zarumina-calc is used: its --help, and every usage error, in the
// user's language, as the refusals are.

#include <optional>
#include <string>
#include <string_view>

#include "cli/calculation.h"
#include "cli/refusal_text.h"

namespace cli {

enum class Misuse {
  FormatWithoutValue,    // --format alone
  UnknownFormat,         // `what`: the name given
  OptionWithoutValue,    // `what`: the option
  UnknownOption,         // `what`: the argument
  NotAChoice,            // `what`: the option, `first` and `second` its words
  PlanOptionsOnAPage,    // a plan option with total or principal
  WithdrawQuestion,      // withdraw without --monthly or --years, or with both
  WithdrawQuestionField, // the same on a batch line: MONTHLY and YEARS
  QuestionWithoutWithdraw,
  SavingsAfterTax,       // savings gives its figures after tax already
  WithdrawAfterTax,      // withdraw's figures are before tax
  WithdrawPlanOption,    // `what`: the option a withdrawal has no use for
  BonusMonthsAlone,      // --bonus-months without --bonus
  TwoWays,               // more than one of --percent, --indexed, --spread
  WayWithoutWithdraw,    // a way of withdrawing or its tax options on another command
  WayTakesYears,         // --percent or --spread with --monthly
  IndexedWithoutInflation,
  TaxOptionAlone,        // --cost or --net without --after-tax
  NetTakesMonthly,       // --net with --years
  LifeWithoutSavings,    // --withdraw, --withdraw-from or --age on another command
  LifeWithoutStart,      // --withdraw or --age without --withdraw-from
  LifeWithoutSum,        // --withdraw-from without --withdraw (a fixed or indexed sum)
  LifeSumOfAWay,         // --withdraw with --percent or --spread, which take the balance
  LifeWithRisk,          // --withdraw-from with --risk
  BatchWay,              // a way of withdrawing or its tax with standard input
  OneCaseOnly,           // `what`: fund or withdraw-rate on a line of standard input
  QuestionWay,           // `what`: the command; a way with no single answer, or after tax
  ByYearQuestion,        // --by-year with deposit, term or rate
  ByYearBatch,
  BatchQuestion,         // --monthly or --years with standard input
  BatchTable,
  NoCalculation,
  UnknownCalculation,    // `what`: the name given
  Shape,                 // `what`: the command, `first` its operands
  RiskOptionAlone,       // `what`: a ranges option without --risk
  RiskCommand,           // --risk with other than savings or withdraw
  TargetWithoutSavings,  // --target with other than savings
  Threads,               // --threads not a whole number 1 ... 256
  FactorOptionElsewhere, // --factor or --amount with another calculation
  FactorsOptions,        // factors with an option it has no use for
  UnknownFactor,         // `what`: the name given
  RangeBackwards,        // `what`: the range given
  AmountOnTable,         // --amount with more than one rate or year
  YearlyRateBasis,       // --rate-basis=effective with yearly deposits
  YearlyBonus,           // --bonus with yearly deposits
  YearlyRanges,          // --risk with yearly deposits
  TwoRaises,             // --raise with --raise-yen
  ScheduleRanges,        // --risk with deposits that change
};

// The most threads --threads takes.
inline constexpr int kMostThreads = 256;

struct Usage {
  Misuse misuse;
  std::string what, first, second;
};

// The one line that says what is wrong, without the program's name.
std::string UsageText(const Usage& usage, Language language);

// The line that follows a usage error.
std::string_view TryHelp(Language language);

// What a case asks of its command that the command does not do: --after-tax
// on a plan that always gives its figures after tax, or on a withdrawal; a
// plan option a withdrawal has no use for; a withdrawal asked both or neither
// of its questions. The same on the command line and on a batch line.
std::optional<Usage> CaseMisuse(const Case& c, bool batchLine);

// --help.
std::string HelpText(Language language);

}  // namespace cli
