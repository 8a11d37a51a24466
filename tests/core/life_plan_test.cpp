// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/life_plan.h"

#include <gtest/gtest.h>

#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

const LifePlanFigures& Life(const LifePlanOutcome& outcome) { return std::get<LifePlanFigures>(outcome); }

LifePlanTexts Withdrawing(std::string_view monthly, std::string_view from, std::string_view age = "",
                          bool afterTax = false) {
  LifePlanTexts texts{monthly, from, age, {}};
  texts.drawdown.afterTax = afterTax;
  return texts;
}

TEST(LifePlan, SavesThenDrawsDownFromTheSavingsBalance) {
  const LifePlanFigures f = Life(LifePlan("0", "30000", "60", "5", {}, Withdrawing("150000", "31", "35")));
  // The first 30 years are the savings plan of 30 years to the yen.
  const SavingsFigures saved = std::get<SavingsFigures>(Savings("0", "30000", "30", "5"));
  EXPECT_EQ(f.saved, saved);
  ASSERT_EQ(f.byYear.size(), 54u);  // the withdrawal of month 645 finds the money gone
  EXPECT_EQ(f.byYear[29].balance, saved.balance);
  EXPECT_EQ(f.byYear[29].phase, Phase::Saving);
  EXPECT_EQ(f.byYear[30].phase, Phase::Drawing);
  EXPECT_EQ(f.byYear[30].sold, 12 * 150'000);
  EXPECT_EQ(f.byYear.front().age, 35);
  EXPECT_EQ(f.byYear.back().age, 88);
  // From the savings' balance the withdrawal lasts as withdraw says it does.
  const WithdrawalFigures alone =
      std::get<WithdrawalFigures>(Withdraw(std::to_string(saved.balance.WholeUnits()), "5", {"150000", ""}));
  EXPECT_EQ(f.drawdown.withdrawal.months, alone.months);
  EXPECT_EQ(f.drawdown.withdrawal.remainder, alone.remainder);  // 65,535
  EXPECT_EQ(f.runsOutMonth, 12 * 30 + *alone.months + 1);
}

// A fixed sum is one drawdown wherever it starts: each year's balance is
// withdraw's from the savings' balance, the exact value of every flow
// rounded once, not a balance rounded every month (which drifted by up to
// 8 yen), under either timing and frequency and after tax.
TEST(LifePlan, FixedSumIsWithdrawsYearByYear) {
  struct Case {
    const char* name;
    Convention convention;
    bool afterTax;
  };
  for (const Case& c : {Case{"end", {}, false}, Case{"start", {.timing = Timing::Start}, false},
                        Case{"effective_after_tax", {.basis = RateBasis::Effective}, true},
                        Case{"yearly", {.frequency = Frequency::Yearly}, false}}) {
    SCOPED_TRACE(c.name);
    const bool yearly = c.convention.frequency == Frequency::Yearly;
    const char* withdrawal = yearly ? "1500000" : "123457";
    const LifePlanFigures f =
        Life(LifePlan("500000", yearly ? "360000" : "30000", "45", "3.7", c.convention,
                      Withdrawing(withdrawal, "21", "", c.afterTax)));
    const std::string start = std::to_string(f.saved.balance.WholeUnits());
    const auto alone = std::get<std::vector<WithdrawalYear>>(WithdrawByYear(start, "3.7", {withdrawal, ""}, c.convention));
    for (std::size_t y = 0; y < alone.size() && 20 + y < f.byYear.size(); ++y) {
      SCOPED_TRACE(y);
      EXPECT_EQ(f.byYear[20 + y].balance, alone[y].balance);
    }
    const std::string cost = std::to_string(f.saved.deposited.WholeUnits());
    const DrawdownFigures drawn = std::get<DrawdownFigures>(
        Draw(start, "3.7", {withdrawal, ""}, c.convention, {WithdrawalWay::Fixed, "", c.afterTax, cost, false}));
    EXPECT_EQ(f.drawdown.tax, drawn.tax);
    EXPECT_EQ(f.drawdown.withdrawal.remainder, drawn.withdrawal.remainder);
  }
}

// What the planner's 取り崩し page gives, continuing its 積立 plan: a term
// of part of a year, its own rate for the drawdown, and no term for the
// withdrawals: as long as they last, as withdraw finds it.
TEST(LifePlan, ContinuesASavingsPlanAtItsOwnRate) {
  const SavingsPlan saving = std::get<SavingsPlan>(ReadSavings("0", "30000", 246, "5", {}));
  LifePlanInputs in;
  in.saving = saving;
  in.withdrawal = 100'000;
  in.drawingRate = Currency::FromWhole(2);
  in.age = 40;
  const LifePlanFigures f = Life(LifePlan(in));
  const SavingsFigures saved = std::get<SavingsFigures>(Savings(saving));
  EXPECT_EQ(f.saved, saved);
  EXPECT_EQ(f.fromYear, 21);
  const std::string start = std::to_string(saved.balance.WholeUnits());
  const WithdrawalFigures alone = std::get<WithdrawalFigures>(Withdraw(start, "2", {"100000", ""}));
  EXPECT_EQ(f.drawdown.withdrawal, alone);
  EXPECT_EQ(f.runsOutMonth, 246 + *alone.months + 1);
  // The part year ends the savings' rows; the withdrawals' years follow it.
  EXPECT_EQ(f.byYear[20].months, 246);
  EXPECT_EQ(f.byYear[20].phase, Phase::Saving);
  EXPECT_EQ(f.byYear[21].year, 22);
  EXPECT_EQ(f.byYear[21].months, 258);
  EXPECT_EQ(f.byYear[21].age, 61);
  // Lasting past 200 years, the figures stop there.
  in.withdrawal = 1'000;
  EXPECT_FALSE(Life(LifePlan(in)).drawdown.withdrawal.months);
  // 定率 and 期間指定 run over a term, which must be given.
  in.way = WithdrawalWay::Spread;
  EXPECT_EQ(std::get<Rejected>(LifePlan(in)), (Rejected{Input::Years, Reason::Empty}));
}

TEST(LifePlan, TaxedSalesFromTheDepositsCost) {
  const LifePlanFigures f = Life(LifePlan("0", "30000", "60", "5", {}, Withdrawing("150000", "31", "", true)));
  EXPECT_TRUE(f.drawdown.taxed);
  EXPECT_EQ(f.drawdown.startCost, 10'800'000);
  EXPECT_GT(f.drawdown.tax, 0);
  EXPECT_EQ(f.drawdown.received, f.drawdown.sold - f.drawdown.tax);
  // NISA's sales pay none.
  const LifePlanFigures nisa =
      Life(LifePlan("0", "30000", "60", "5", {.account = Account::Nisa}, Withdrawing("150000", "31", "", true)));
  EXPECT_EQ(nisa.drawdown.tax, 0);
}

TEST(LifePlan, MoneyThatLastsHasNoMonth) {
  const LifePlanFigures f = Life(LifePlan("0", "30000", "40", "5", {}, Withdrawing("10000", "21")));
  EXPECT_FALSE(f.runsOutMonth);
  EXPECT_EQ(f.byYear.size(), 40u);
  EXPECT_EQ(f.drawdown.withdrawal.months, 240);
  // From the first year: the initial sum alone is drawn down.
  const LifePlanFigures now = Life(LifePlan("1000000", "0", "10", "0", {}, Withdrawing("10000", "1")));
  EXPECT_EQ(now.byYear.size(), 9u);  // 100 withdrawals, the 101st short
  EXPECT_EQ(now.runsOutMonth, 101);
}

// What the planner gives from its fields, read by no text.
TEST(LifePlan, TypedInputsAreTheTextsPlan) {
  LifePlanInputs in;
  in.saving.monthly = Currency::FromWhole(30'000);
  in.saving.rate = Currency::FromWhole(5);
  in.saving.months = 360;
  in.drawingMonths = 360;
  in.age = 35;
  in.withdrawal = 150'000;
  in.afterTax = true;
  const LifePlanFigures typed = Life(LifePlan(in));
  const LifePlanFigures read = Life(LifePlan("0", "30000", "60", "5", {}, Withdrawing("150000", "31", "35", true)));
  EXPECT_EQ(typed.byYear, read.byYear);
  EXPECT_EQ(typed.runsOutMonth, read.runsOutMonth);
  EXPECT_EQ(typed.drawdown.tax, read.drawdown.tax);
}

// Deposits for 10 years, held for 10: the held years are the savings plan
// with 10 years of deposits, and the withdrawals start from its last.
TEST(LifePlan, HeldYearsAreTheSchedulesHold) {
  const Convention held{.schedule = {.depositYears = "10"}};
  const LifePlanFigures f = Life(LifePlan("0", "30000", "40", "3", held, Withdrawing("100000", "21")));
  EXPECT_EQ(f.depositYears, 10);
  EXPECT_EQ(f.byYear[9].phase, Phase::Saving);
  EXPECT_EQ(f.byYear[10].phase, Phase::Holding);
  EXPECT_EQ(f.byYear[19].phase, Phase::Holding);
  EXPECT_EQ(f.byYear[20].phase, Phase::Drawing);
  const auto schedule = std::get<std::vector<SavingsFigures>>(SavingsByYear("0", "30000", "20", "3", held));
  EXPECT_EQ(f.saved, schedule.back());
  EXPECT_EQ(f.saved.deposited.WholeUnits(), 3'600'000);
  EXPECT_EQ(f.drawdown.withdrawal.start, schedule.back().balance);
  // Deposit years past the withdrawals' start are none the plan could make.
  const Convention tooLong{.schedule = {.depositYears = "21"}};
  EXPECT_EQ(std::get<Rejected>(LifePlan("0", "30000", "40", "3", tooLong, Withdrawing("100000", "21"))),
            (Rejected{Input::DepositYears, Reason::OverLimit}));
}

// Savings already read, continued after a hold: the plan the texts give
// with the deposit years and the withdrawals' start. A sum or a rate left
// for a search is none until the search from the savings' balance puts it
// in, and the drawdown searched is the one the plan runs.
TEST(LifePlan, ContinuedSavingsAreTheTextsPlan) {
  const SavingsPlan saving = std::get<SavingsPlan>(ReadSavings("0", "30000", "20", "5", Convention{}));
  const auto continued = [&](std::int32_t hold, std::string_view rate, const WithdrawalGoal& goal) {
    return std::get<LifePlanInputs>(ReadContinued(saving, hold, rate, goal, {}));
  };
  const LifePlanFigures held = Life(LifePlan(continued(5, "5", {"100000", ""})));
  const Convention deposits{.schedule = {.depositYears = "20"}};
  const LifePlanFigures read = Life(LifePlan("0", "30000", "100", "5", deposits, Withdrawing("100000", "26")));
  EXPECT_EQ(held.byYear, read.byYear);
  EXPECT_EQ(held.runsOutMonth, read.runsOutMonth);
  EXPECT_EQ(held.byYear[24].phase, Phase::Holding);
  // The sum for 30 years at 3 %, from the savings' balance.
  LifePlanInputs sought = continued(0, "3", {"", "30"});
  EXPECT_EQ(sought.withdrawal, 0);
  const DrawdownPlan from = std::get<DrawdownPlan>(DrawdownFrom(sought));
  EXPECT_EQ(from.withdrawal.start, std::get<SavingsFigures>(Savings(saving)).balance);
  const DrawdownFigures found = std::get<DrawdownFigures>(Draw(from));
  sought.withdrawal = found.withdrawal.monthly.WholeUnits();
  const LifePlanFigures paid = Life(LifePlan(sought));
  EXPECT_FALSE(paid.runsOutMonth);
  EXPECT_EQ(paid.drawdown.withdrawal.remainder, found.withdrawal.remainder);
  // Refused as Draw refuses, and the hold past 50 years in all.
  EXPECT_EQ(std::get<Rejected>(ReadContinued(saving, 0, "3", {"", ""}, {})), (Rejected{Input::Withdrawal, Reason::Empty}));
  EXPECT_EQ(std::get<Rejected>(ReadContinued(saving, 31, "3", {"1", ""}, {})),
            (Rejected{Input::WithdrawFrom, Reason::OverLimit}));
  const SavingsPlan partYear = std::get<SavingsPlan>(ReadSavings("0", "30000", "2y6m", "5", Convention{}));
  EXPECT_EQ(std::get<Rejected>(ReadContinued(partYear, 1, "3", {"1", ""}, {})), (Rejected{Input::Years, Reason::PlanYears}));
}

// Yearly: both phases a plan year at a time, the withdrawals counted in
// months of 12.
TEST(LifePlan, YearlyDepositsThenYearlyWithdrawals) {
  const LifePlanFigures f = Life(LifePlan("0", "1200000", "30", "3", {.frequency = Frequency::Yearly},
                                          Withdrawing("2000000", "21")));
  EXPECT_EQ(f.saved.balance.WholeUnits(), 32'244'449);
  EXPECT_EQ(f.byYear[20].balance.WholeUnits(), 31'211'782);  // 32,244,449 × 1.03 − 2,000,000
  EXPECT_EQ(f.byYear[20].sold, 2'000'000);
  EXPECT_EQ(f.drawdown.withdrawal.months, 120);
  EXPECT_FALSE(f.runsOutMonth);
}

TEST(LifePlan, TermInYearsOrWholeYearsOfMonths) {
  const LifePlanOutcome years = LifePlan("0", "30000", "60", "5", {}, Withdrawing("150000", "31", "35"));
  for (const char* term : {"60y", "720m"}) {
    SCOPED_TRACE(term);
    EXPECT_EQ(Life(LifePlan("0", "30000", term, "5", {}, Withdrawing("150000", "31", "35"))).byYear, Life(years).byYear);
  }
}

struct LifeRefusal {
  const char* name;
  const char* years;
  LifePlanTexts texts;
  Rejected rejected;
};

class LifePlanRefusalTest : public testing::TestWithParam<LifeRefusal> {};

TEST_P(LifePlanRefusalTest, NamesTheInput) {
  const LifeRefusal& c = GetParam();
  const LifePlanOutcome outcome = LifePlan("0", "1000", c.years, "1", {}, c.texts);
  ASSERT_TRUE(std::holds_alternative<Rejected>(outcome));
  EXPECT_EQ(std::get<Rejected>(outcome), c.rejected);
}

INSTANTIATE_TEST_SUITE_P(Refusals, LifePlanRefusalTest, testing::Values(
    LifeRefusal{"a_century_at_most", "101", {"1000", "2", "", {}}, Rejected{Input::Years, Reason::OverLimit}},
    LifeRefusal{"months_not_a_plan_year", "2y6m", {"1000", "2", "", {}}, Rejected{Input::Years, Reason::PlanYears}},
    LifeRefusal{"months_past_a_century", "1201m", {"1000", "2", "", {}}, Rejected{Input::Years, Reason::OverLimit}},
    LifeRefusal{"term_beyond_its_grammar", "2x", {"1000", "2", "", {}}, Rejected{Input::Years, Reason::NotANumber}},
    LifeRefusal{"start_within_the_plan", "10", {"1000", "11", "", {}}, Rejected{Input::WithdrawFrom, Reason::OverLimit}},
    LifeRefusal{"start_year_zero", "10", {"1000", "0", "", {}}, Rejected{Input::WithdrawFrom, Reason::Zero}},
    LifeRefusal{"fifty_years_of_saving_at_most", "100", {"1000", "52", "", {}},
                Rejected{Input::WithdrawFrom, Reason::OverLimit}},
    LifeRefusal{"age_over_its_limit", "10", {"1000", "2", "121", {}}, Rejected{Input::Age, Reason::OverLimit}},
    LifeRefusal{"withdrawal_zero", "10", {"0", "2", "", {}}, Rejected{Input::Withdrawal, Reason::Zero}}),
    test::RowName());

}  // namespace
}  // namespace core
