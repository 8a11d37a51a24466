// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/quantities.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "core/calc.h"
#include "core/convention.h"
#include "core/risk.h"
#include "core/life_plan.h"
#include "core/savings.h"
#include "core/spending.h"
#include "core/withdrawal.h"

namespace core {
namespace {

// Which calculations a row is for, one bit each.
using Calculations = std::uint16_t;
// Each calculation's enumerator value picks its bit, so Total (0) and Principal (1) together give
// 0b11 = 3. The shift binds tighter than the OR. The set has 16 bits, so an enumerator of 16 or
// more would be lost in the cast; the highest in use is WithdrawRate, 8.
constexpr Calculations For(std::initializer_list<Calculation> calculations) {
  Calculations set = 0;
  for (const Calculation c : calculations) set = static_cast<Calculations>(set | 1u << static_cast<unsigned>(c));
  return set;
}
// The three base sets share no bit: kPages is 3, kSavings 60 and kDrawdowns 448, so kPlans is 508
// and kAll 511. OptionsOf relies on this when it tests one set after another.
constexpr Calculations kPages = For({Calculation::Total, Calculation::Principal});
constexpr Calculations kSavings =
    For({Calculation::Savings, Calculation::Deposit, Calculation::Term, Calculation::Rate});
constexpr Calculations kDrawdowns = For({Calculation::Withdraw, Calculation::Fund, Calculation::WithdrawRate});
constexpr Calculations kPlans = kSavings | kDrawdowns;
constexpr Calculations kAll = kPages | kPlans;

// Limits and wording that differ between calculations take a row each for the same input, told
// apart by the set.
struct QuantityRow {
  Calculations calculations;
  Quantity quantity;
};

// Unsigned, as the limits and values here are; it bounds the target, which may be as large as an
// amount can be.
constexpr auto kAmountRangeEnd = static_cast<std::uint64_t>(Currency::Max().WholeUnits());
// Every 64-bit value can be a seed, so nothing that reads or prints one may go through a signed
// type or a double.
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

// QuantityOf takes the first row that fits, so rows of one input must have sets that do not
// overlap: Years has three, for kPages, kDrawdowns and kSavings, each with its own longest term.
// The order matters too, since an input's first row also answers for calculations that none of its
// rows cover.
constexpr std::array kRows{
    QuantityRow{For({Calculation::Total}),
        {Input::Amount, "amount", "amount", "元本", "the principal", Unit::Yen, 1, kMaxPrincipalYen, 0, {}, false,
         "一億円"}},
    QuantityRow{For({Calculation::Principal}),
        {Input::Amount, "amount", "amount", "元利合計", "the total", Unit::Yen, 1, kMaxTotalYen, 0, {}}},
    QuantityRow{kPages, {Input::Years, "years", "years", "期間", "the term", Unit::Years, 1, kMaxYears, 0, {}}},
    QuantityRow{kDrawdowns, {Input::Years, "years", "years", "期間", "the term", Unit::Years, 1, kMaxWithdrawalYears, 0,
                                {}, false, {}, {}, {}, true}},
    QuantityRow{kSavings, {Input::Years, "years", "years", "期間", "the term", Unit::Years, 1, kMaxSavingsYears, 0, {},
                              false, {}, {}, {}, true}},
    QuantityRow{kAll, {Input::Rate, "rate", "rate", "年利率", "the rate", Unit::Percent, 0, kMaxRatePercent, 4, {}}},
    QuantityRow{kSavings,
        {Input::Initial, "initial", "initial", "初期元本", "the initial sum", Unit::Yen, 0, kMaxInitialYen, 0, {}}},
    QuantityRow{kSavings, {Input::Monthly, "monthly", "monthly_deposit", "毎月の積立額", "the monthly deposit", Unit::Yen, 0,
                   kMaxMonthlyYen, 0, {}, false, {}, "毎年の積立額", "the yearly deposit"}},
    QuantityRow{kSavings,
        {Input::Target, "target", "target", "目標額", "the target", Unit::Yen, 0, kAmountRangeEnd, 0, {}, true}},
    QuantityRow{kDrawdowns, {Input::StartBalance, "balance", "start_balance", "取り崩し開始額",
                                       "the starting balance", Unit::Yen, 1, kMaxStartBalanceYen, 0, {}}},
    QuantityRow{kDrawdowns, {Input::Withdrawal, "monthly_withdrawal", "monthly_withdrawal",
                                       "毎月の取り崩し額", "the monthly withdrawal", Unit::Yen, 1, kMaxWithdrawalYen, 0, {},
                                       false, {}, "毎年の取り崩し額", "the yearly withdrawal"}},
    // A drawdown's way and the tax on its sales (core/spending.h).
    QuantityRow{For({Calculation::Withdraw}), {Input::WithdrawalPercent, "percent", {}, "取り崩し率",
                                       "the withdrawal percentage", Unit::Percent, 0, kMaxWithdrawalPercent, 4, {}}},
    QuantityRow{For({Calculation::Withdraw}),
        {Input::Cost, "cost", {}, "取得価額", "the cost", Unit::Yen, 0, kMaxStartBalanceYen, 0, {}}},
    // A savings plan drawn down from a plan year (core/life_plan.h).
    QuantityRow{For({Calculation::Savings}), {Input::WithdrawFrom, "withdraw_from", {}, "取り崩し開始年",
                                       "the year the withdrawals start", Unit::Years, 1, kMaxWithdrawalYears, 0, {}}},
    QuantityRow{For({Calculation::Savings}), {Input::Age, "age", {}, "年齢", "the age", Unit::Number, 0, kMaxAge, 0, {}}},
    // The options of a plan's convention.
    QuantityRow{kSavings, {Input::Bonus, "bonus", "bonus", "ボーナス月の積立額", "the bonus", Unit::Yen, 0, kMaxBonusYen, 0, {}}},
    QuantityRow{kSavings, {Input::BonusMonths, "bonus_months", "bonus_months", "ボーナス月", "the bonus months", Unit::MonthOfYear, 1, 12,
                 0, kDefaultBonusMonths}},
    QuantityRow{kPlans, {Input::Fee, "fee", "fee", "手数料", "the fee", Unit::Percent, 0, kMaxFeePercent, 4, {}}},
    QuantityRow{kSavings,
        {Input::Inflation, "inflation", "inflation", "インフレ率", "the inflation", Unit::Percent, 0, kMaxInflationPercent, 4, {}}},
    // Deposits that change over the plan's years (core/schedule.h).
    QuantityRow{kSavings, {Input::Raise, "raise", "raise", "増額率", "the raise", Unit::Percent, 0, kMaxRaisePercent, 4, {}}},
    QuantityRow{kSavings,
        {Input::RaiseYen, "raise_yen", "raise_yen", "増額", "the raise in yen", Unit::Yen, 0, kMaxRaiseYen, 0, {}}},
    QuantityRow{kSavings,
        {Input::Change, "change", "change", "積立額の変更", "a change", Unit::Yen, 0, kMaxMonthlyYen, 0, {}}},
    QuantityRow{kSavings, {Input::DepositYears, "deposit_years", "deposit_years", "積立年数", "the number of deposit years",
                           Unit::Years, 1, kMaxSavingsYears, 0, {}}},
    QuantityRow{kSavings, {Input::Lump, "lump", "lump", "一括積立", "a lump sum", Unit::Yen, 0, kMaxLumpYen, 0, {}}},
    // How sure a plan is, over paths of returns (core/risk.h).
    QuantityRow{kPlans, {Input::Return, "return", "return", "想定リターン", "the expected return", Unit::Percent, 0,
                         kMaxRatePercent, 4, {}}},
    QuantityRow{kPlans, {Input::Risk, "risk", "risk", "リスク", "the risk", Unit::Percent, 0, kMaxRiskPercent, 4, {}}},
    QuantityRow{kPlans, {Input::Runs, "runs", "runs", "試行回数", "the number of runs", Unit::Runs, 1, kMaxRuns, 0, "10000"}},
    QuantityRow{kPlans, {Input::Seed, "seed", "seed", "乱数の種", "the seed", Unit::Number, 0, kLargestSeed, 0, "20261222", true}},
};

// The inputs are a view of one of the arrays below, not a copy. Those arrays live as long as the
// program, so the spans InputsOf and OptionsOf hand out never dangle.
struct Named {
  Calculation calculation;
  std::string_view key;
  std::span<const Input> inputs;
};
// In this list and those below, what a calculation works out is absent from its inputs: Deposit
// has no Monthly, Term no Years, Rate no Rate, Fund no StartBalance.
constexpr std::array kPageInputs{Input::Amount, Input::Years, Input::Rate};
constexpr std::array kSavingsInputs{Input::Initial, Input::Monthly, Input::Years, Input::Rate};
constexpr std::array kDepositInputs{Input::Target, Input::Initial, Input::Years, Input::Rate};
constexpr std::array kTermInputs{Input::Target, Input::Initial, Input::Monthly, Input::Rate};
constexpr std::array kRateInputs{Input::Target, Input::Initial, Input::Monthly, Input::Years};
constexpr std::array kWithdrawInputs{Input::StartBalance, Input::Rate, Input::Withdrawal, Input::Years};
constexpr std::array kFundInputs{Input::Withdrawal, Input::Years, Input::Rate};
constexpr std::array kWithdrawRateInputs{Input::StartBalance, Input::Withdrawal, Input::Years};
constexpr std::array kConventionInputs{Input::Bonus,    Input::BonusMonths,  Input::Fee,  Input::Inflation, Input::Raise,
                                       Input::RaiseYen, Input::Change, Input::DepositYears, Input::Lump};
// A drawdown has no deposits to add to, nor a balance to show in today's yen.
constexpr std::array kDrawdownConventionInputs{Input::Fee};

// A new calculation goes in at the position of its enumerator, with the count raised. An entry
// left out at the end would be zero-filled, reading as calculation 0 in a later place, and the
// assertion below would stop the build.
constexpr std::array<Named, 9> kCalculations{{
    {Calculation::Total, "total", kPageInputs},
    {Calculation::Principal, "principal", kPageInputs},
    {Calculation::Savings, "savings", kSavingsInputs},
    {Calculation::Deposit, "deposit", kDepositInputs},
    {Calculation::Term, "term", kTermInputs},
    {Calculation::Rate, "rate", kRateInputs},
    {Calculation::Withdraw, "withdraw", kWithdrawInputs},
    {Calculation::Fund, "fund", kFundInputs},
    {Calculation::WithdrawRate, "withdraw-rate", kWithdrawRateInputs},
}};

// In the order of Calculation, so that a calculation's row is found by its
// value: both front ends ask for a row several times a batch line.
static_assert([] {
  for (std::size_t i = 0; i < kCalculations.size(); ++i)
    if (static_cast<std::size_t>(kCalculations[i].calculation) != i) return false;
  return true;
}());

// The index is not checked, so the argument must be one of the nine enumerators in the table.
const Named& NamedOf(Calculation calculation) { return kCalculations[static_cast<std::size_t>(calculation)]; }

}  // namespace

// Commas go in from the right, so an insertion never shifts the places still to come: 1234567
// becomes 1234,567 at 4, then 1,234,567 at 1.
std::string Grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // Signed, because one or two digits start below 0 and must skip the loop. Stopping at 0 keeps a
  // comma from leading: 100 starts at 0 and stays as it is.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  return digits;
}

std::string_view KeyOf(Calculation calculation) { return NamedOf(calculation).key; }

// The inverse of KeyOf. The whole key must match, case included, so "withdraw" is never taken for
// "withdraw-rate"; an unknown key gives nullopt.
std::optional<Calculation> CalculationKeyed(std::string_view key) {
  for (const Named& named : kCalculations)
    if (named.key == key) return named.calculation;
  return std::nullopt;
}

std::span<const Input> InputsOf(Calculation calculation) { return NamedOf(calculation).inputs; }

// The inputs of a plan's convention that a calculation takes besides those of InputsOf: none for
// the pages, the fee alone for drawdowns. Whatever is in neither set falls through to the full
// list, so a new kind of calculation needs its own test here.
std::span<const Input> OptionsOf(Calculation calculation) {
  if (kPages & For({calculation})) return {};
  if (kDrawdowns & For({calculation})) return kDrawdownConventionInputs;
  return kConventionInputs;
}

// For Withdraw and Years, the kPages row is passed over but remembered, and the kDrawdowns row is
// returned. For Fund and Cost no row fits, so Withdraw's Cost row is returned, whose limits are
// then not Fund's own. The reference is into the static table and stays valid.
const Quantity& QuantityOf(Calculation calculation, Input input) {
  const QuantityRow* any = nullptr;
  for (const QuantityRow& row : kRows) {
    if (row.quantity.input != input) continue;
    if (row.calculations & For({calculation})) return row.quantity;
    // Only the first row of the input is kept, so the fallback does not depend on how many rows
    // follow.
    if (any == nullptr) any = &row;
  }
  // Every input has a row (the tests hold it); one of another calculation
  // names it still.
  return any ? any->quantity : kRows.front().quantity;
}

// Yen, runs and plain numbers are grouped by thousands; years, percentages and months are not.
// English has a singular for exactly 1, so 0 gives "0 years". The value is whole, so a percentage
// with decimals cannot be written through here.
std::string ValueText(const Quantity& quantity, std::uint64_t value, Language language) {
  const bool ja = language == Language::Japanese;
  const std::string number = std::to_string(value);
  switch (quantity.unit) {
    case Unit::Yen: return Grouped(value) + (ja ? "円" : " yen");
    case Unit::Years: return number + (ja ? "年" : value == 1 ? " year" : " years");
    case Unit::Percent: return number + (ja ? "％" : " %");
    case Unit::MonthOfYear: return ja ? number + "月" : "month " + number;
    case Unit::Runs: return Grouped(value) + (ja ? "回" : value == 1 ? " run" : " runs");
    case Unit::Number: return Grouped(value);
  }
  // Reached only by a unit outside the cases above, which then shows as bare digits.
  return number;
}

// Reads a default that is a single whole number: "10000" gives 10000. An empty text, a list such
// as "6,12" or a number beyond 64 bits gives nullopt, so a caller cannot take nullopt to mean that
// there is no default text.
std::optional<std::uint64_t> DefaultValue(const Quantity& quantity) {
  const std::string_view text = quantity.byDefault;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without error at the first character that is not a digit, so "6,12" would
  // pass as 6 if the end were not compared with the end of the text.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace core
