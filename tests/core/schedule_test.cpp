// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/convention.h"
#include "core/plan.h"
#include "core/savings.h"
#include "core/schedule_balance.h"
#include "core/stream.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

constexpr Currency Yen(std::int64_t yen) { return Currency::FromWhole(yen); }
constexpr Currency Percent(std::int64_t tenThousandths) { return Currency::FromCount(tenThousandths); }

// D × (1 + g)^k rounded down, exactly: the figures are the exact products'.
struct RaiseCase {
  const char* name;
  std::int64_t first;
  Currency percent;
  std::int32_t k;
  std::int64_t raised;
};

class RaiseTest : public testing::TestWithParam<RaiseCase> {};

TEST_P(RaiseTest, RoundsDownExactly) {
  const RaiseCase& c = GetParam();
  EXPECT_EQ(RaisedDeposit(Yen(c.first), c.percent, c.k), Yen(c.raised));
}

INSTANTIATE_TEST_SUITE_P(Raises, RaiseTest, testing::Values(
    RaiseCase{"first_year_as_given", 30'000, Percent(20'000), 0, 30'000},
    RaiseCase{"a_whole_product", 10'000, Percent(10'000), 1, 10'100},
    // 10,000,000 × 1.01^3 = 10,303,010 exactly, which doubles put a hair below.
    RaiseCase{"a_whole_product_after_three_years", 10'000'000, Percent(10'000), 3, 10'303'010},
    RaiseCase{"a_quarter_dropped", 50'000, Percent(25'000), 2, 52'531},
    RaiseCase{"twenty_years_at_two_percent", 30'000, Percent(20'000), 19, 43'704},
    RaiseCase{"four_decimals_over_fifty_years", 12'345, Percent(33'333), 49, 61'555},
    RaiseCase{"the_largest", 10'000'000, Percent(200'000), 49, 75'836'984'583},
    RaiseCase{"the_smallest_raise_of_a_yen", 1, Percent(1), 49, 1}),
    test::RowName());

Convention With(ScheduleTexts schedule) {
  Convention convention;
  convention.schedule = schedule;
  return convention;
}

struct RefusalRow {
  const char* name;
  ScheduleTexts texts;
  Rejected refusal;
};

class ScheduleRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(ScheduleRefusalTest, Refuses) {
  const RefusalRow& c = GetParam();
  EXPECT_EQ(std::get<Rejected>(ReadSchedule(c.texts)), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ScheduleRefusalTest, testing::Values(
    RefusalRow{"raise_over_its_limit", {.raise = "20.0001"}, {Input::Raise, Reason::OverLimit}},
    RefusalRow{"raise_in_yen_not_whole", {.raiseYen = "1.5"}, {Input::RaiseYen, Reason::NotANumber}},
    RefusalRow{"both_raises", {.raise = "1", .raiseYen = "1000"}, {Input::RaiseYen, Reason::TwoRaises}},
    RefusalRow{"change_without_a_year", {.changes = "30000"}, {Input::Change, Reason::NotYearAndYen}},
    RefusalRow{"change_year_not_whole", {.changes = "2.5:30000"}, {Input::Change, Reason::YearNotANumber}},
    RefusalRow{"change_year_negative", {.changes = "-2:30000"}, {Input::Change, Reason::YearNotANumber}},
    RefusalRow{"change_yen_not_whole", {.changes = "2:1.5"}, {Input::Change, Reason::NotANumber}},
    RefusalRow{"change_in_the_first_year", {.changes = "1:30000"}, {Input::Change, Reason::FirstYear}},
    RefusalRow{"change_in_year_zero", {.changes = "0:30000"}, {Input::Change, Reason::YearOutOfRange}},
    RefusalRow{"change_past_fifty_years", {.changes = "51:30000"}, {Input::Change, Reason::YearOutOfRange}},
    RefusalRow{"change_over_the_deposit_limit", {.changes = "2:10000001"}, {Input::Change, Reason::OverLimit}},
    RefusalRow{"change_named_twice", {.changes = "5:1,3:2,5:3"}, {Input::Change, Reason::RepeatedYear}},
    RefusalRow{"change_after_the_deposits", {.changes = "11:1", .depositYears = "10"},
               {Input::Change, Reason::PastDepositYears}},
    RefusalRow{"no_deposit_years", {.depositYears = "0"}, {Input::DepositYears, Reason::Zero}},
    RefusalRow{"an_empty_entry", {.lumps = "3:1,,4:1"}, {Input::Lump, Reason::NotYearAndYen}},
    RefusalRow{"lump_over_its_limit", {.lumps = "3:100000001"}, {Input::Lump, Reason::OverLimit}}),
    test::RowName());

// Blanks around an item, or around either side of its colon, read as the
// bare list does; a blank item is still no item.
TEST(Schedule, BlanksAroundItemsAreRead) {
  const DepositSchedule bare = std::get<DepositSchedule>(ReadSchedule({.changes = "2:10000,5:0", .lumps = "3:1"}));
  for (const ScheduleTexts& blanks : {ScheduleTexts{.changes = "2:10000, 5:0", .lumps = " 3:1 "},
                                      ScheduleTexts{.changes = " 2 : 10000 ,\t5:0", .lumps = "3 :1"}})
    EXPECT_EQ(std::get<DepositSchedule>(ReadSchedule(blanks)), bare) << blanks.changes;
  EXPECT_EQ(std::get<DepositSchedule>(ReadSchedule({.changes = "  "})), DepositSchedule{});
  EXPECT_EQ(std::get<Rejected>(ReadSchedule({.changes = "2:1, ,5:0"})), (Rejected{Input::Change, Reason::NotYearAndYen}));
  EXPECT_EQ(std::get<Rejected>(ReadSchedule({.lumps = "3:1 2"})), (Rejected{Input::Lump, Reason::NotANumber}));
}

// Worked examples, each the exact month-by-month sum of its flows rounded
// as a balance is shown; 30,000 a month for 20 years at 3 % unless said.
struct PlanRow {
  const char* name;
  ScheduleTexts texts;
  std::string years;
  std::int64_t deposited, balance;
  std::string words;  // what the convention line adds
};

class ScheduleTest : public testing::TestWithParam<PlanRow> {};

TEST_P(ScheduleTest, Plans) {
  const PlanRow& c = GetParam();
  const auto plan = Savings("0", "30000", c.years, "3", With(c.texts));
  ASSERT_TRUE(std::holds_alternative<SavingsFigures>(plan));
  const auto& figures = std::get<SavingsFigures>(plan);
  EXPECT_EQ(figures.deposited, Yen(c.deposited));
  EXPECT_EQ(figures.balance, Yen(c.balance));
  const auto terms = std::get<ConventionValues>(ReadConvention(With(c.texts)));
  EXPECT_EQ(ConventionText(terms, Flow::Saving), "毎月末に積立、月利＝年利÷12" + c.words + "、税率20.315％");
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ScheduleTest, testing::Values(
    PlanRow{"raise_by_a_percentage", {.raise = "2"}, "20", 8'746'956, 11'732'052, "、年2％増額"},
    PlanRow{"raise_by_a_sum", {.raiseYen = "1000"}, "3", 1'116'000, 1'165'486, "、年1,000円増額"},
    PlanRow{"changes_and_a_pause", {.changes = "5:50000,10:0"}, "20", 4'440'000, 6'962'005,
            "、5年目から月50,000円、10年目から休止"},
    PlanRow{"deposits_then_held", {.depositYears = "10"}, "20", 3'600'000, 5'656'817, "、10年で積立終了"},
    PlanRow{"a_lump_sum", {.lumps = "5:1000000"}, "20", 8'200'000, 11'464'167, "、5年目初に1,000,000円一括"}),
    test::RowName());

TEST(Schedule, YearlyChangesNameAYearsDeposit) {
  const auto terms = std::get<ConventionValues>(ReadConvention(With({.changes = "3:500000"})));
  EXPECT_EQ(ScheduleText(terms.schedule, true), "、3年目から年500,000円");
}

// A steady schedule is the plan as it always was, to the figure.
TEST(Schedule, SteadyIsThePlanAsItWas) {
  EXPECT_EQ(Savings("1000", "30000", "20", "3", With({.raise = "0", .raiseYen = ""})),
            Savings("1000", "30000", "20", "3"));
}

// The deposit search solves the first year's deposit: the raise follows it,
// one yen less falls short; a change stays as given.
TEST(Schedule, DepositSearchSolvesTheFirstYear) {
  const Convention raised = With({.raise = "2", .changes = "15:10000"});
  const auto found = std::get<DepositFigures>(DepositFor("10000000", "0", "20", "3", Taxation::BeforeTax, raised));
  const std::string yen = std::to_string(found.monthly.WholeUnits());
  const std::string less = std::to_string(found.monthly.WholeUnits() - 1);
  EXPECT_GE(std::get<SavingsFigures>(Savings("0", yen, "20", "3", raised)).balance, Yen(10'000'000));
  EXPECT_LT(std::get<SavingsFigures>(Savings("0", less, "20", "3", raised)).balance, Yen(10'000'000));
  EXPECT_EQ(found.plan, std::get<SavingsFigures>(Savings("0", yen, "20", "3", raised)));
  EXPECT_EQ(found.plan.deposit, Yen(10'000));
}

// The term search runs over the whole schedule: a lump sum of plan year 10
// reaches the target in its first month, and no month before it does.
TEST(Schedule, TermSearchRunsOverTheSchedule) {
  const Convention lump = With({.lumps = "10:5000000"});
  const auto term = std::get<TermFigures>(TermFor("5000000", "0", "30000", "3", Taxation::BeforeTax, lump));
  EXPECT_EQ(term.months, 109);
  EXPECT_LT(std::get<SavingsFigures>(Savings("0", "30000", "108m", "3")).balance, Yen(5'000'000));
}

// A change or a lump sum after the term is refused, not passed over.
TEST(Schedule, YearsPastTheTermAreRefused) {
  EXPECT_EQ(std::get<Rejected>(Savings("0", "30000", "10", "3", With({.lumps = "11:1"}))),
            (Rejected{Input::Lump, Reason::PastTerm}));
  EXPECT_EQ(std::get<Rejected>(Savings("0", "30000", "10", "3", With({.changes = "12:1", .lumps = "3:1"}))),
            (Rejected{Input::Change, Reason::PastTerm}));
  EXPECT_TRUE(std::holds_alternative<SavingsFigures>(Savings("0", "30000", "9y1m", "3", With({.lumps = "10:1"}))));
}

// A changing plan's balance carried a plan year at a time in doubles is
// taken only where its bound decides the figure, and then it is the
// stream's exact value rounded as shown; the plans that leave it open lie
// within some 10^-4 yen of a half (their figures held to the fuzz model
// by its seeds near_half_*).
struct CarriedRow {
  const char* name;
  const char* initial;
  const char* monthly;
  const char* years;
  const char* rate;
  Convention convention;
  bool open;
};

class CarriedTest : public testing::TestWithParam<CarriedRow> {};

TEST_P(CarriedTest, DecidesOrLeavesItToTheExactValue) {
  const CarriedRow& c = GetParam();
  const auto read = std::get<SavingsPlan>(ReadSavings(c.initial, c.monthly, c.years, c.rate, c.convention));
  const double i = std::get<double>(StepRate(read.rate, read.terms));
  const plan::Plan plan{read.initial, read.monthly, i, read.terms, StepRateBeyond(read.rate, read.terms, i)};
  stream::Stream flows;
  plan::Flows(plan, read.months, std::nullopt, flows);
  const std::optional<plan::Ending> carried = plan::CarriedEnding(plan, read.months);
  ASSERT_EQ(carried.has_value(), !c.open);
  if (!carried) return;
  const Converted<Currency> exact = stream::Shown(flows);
  ASSERT_TRUE(carried->balance.has_value() && exact.has_value());
  EXPECT_EQ(*carried->balance, *exact);
  EXPECT_EQ(carried->deposited, stream::Paid(flows));
}

Convention Timed(ScheduleTexts schedule, Timing timing, Frequency frequency = Frequency::Monthly) {
  Convention convention = With(schedule);
  convention.timing = timing;
  convention.frequency = frequency;
  return convention;
}

Convention HeldNisaBonus() {
  Convention convention = With({.raiseYen = "500", .lumps = "2:300000"});
  convention.bonus = "50000";
  convention.account = Account::Nisa;
  return convention;
}

Convention EffectiveHeld() {
  Convention convention = Timed({.raise = "3", .depositYears = "12"}, Timing::Start);
  convention.basis = RateBasis::Effective;
  return convention;
}

const Convention kRaiseAndLump = With({.raise = "2", .lumps = "5:1000000"});
const Convention kPaused = Timed({.raiseYen = "1000", .changes = "10:0"}, Timing::Start);
const Convention kYearly = Timed({.raise = "1", .lumps = "3:500000"}, Timing::End, Frequency::Yearly);

INSTANTIATE_TEST_SUITE_P(Carried, CarriedTest, testing::Values(
    CarriedRow{"raise_and_lump", "0", "30000", "20", "3", kRaiseAndLump, false},
    CarriedRow{"raise_and_lump_near_a_half", "134612", "30000", "20", "3", kRaiseAndLump, true},
    CarriedRow{"paused_at_the_start", "0", "50000", "30", "1.5", kPaused, false},
    CarriedRow{"paused_near_a_half", "93913", "50000", "30", "1.5", kPaused, true},
    CarriedRow{"yearly", "0", "200000", "25", "4", kYearly, false},
    CarriedRow{"yearly_near_a_half", "184055", "200000", "25", "4", kYearly, true},
    CarriedRow{"effective_part_year_held", "0", "10000", "17y5m", "2.5", EffectiveHeld(), false},
    CarriedRow{"effective_near_a_half", "249556", "10000", "17y5m", "2.5", EffectiveHeld(), true},
    CarriedRow{"nisa_bonus_part_year", "0", "20000", "15y7m", "3.5", HeldNisaBonus(), false},
    CarriedRow{"nisa_bonus_near_a_half", "106655", "20000", "15y7m", "3.5", HeldNisaBonus(), true}),
    test::RowName());

// NISA counts a lump sum against the growth limits of its plan year.
TEST(Schedule, NisaCountsLumpSumsAsGrowth) {
  Convention nisa = With({.lumps = "2:2400001"});
  nisa.account = Account::Nisa;
  EXPECT_EQ(std::get<Rejected>(Savings("0", "30000", "10", "3", nisa)),
            Rejected::Together(Reason::NisaGrowthYearLimit, 2));
  nisa.schedule.lumps = "12:1000000";
  nisa.timing = Timing::Start;
  // 100,000 a month reaches 18,000,000 with the lump sum in month 170.
  EXPECT_EQ(std::get<SavingsFigures>(Savings("0", "100000", "20", "3", nisa)).nisaStopMonth, 170);
}

}  // namespace
}  // namespace core
