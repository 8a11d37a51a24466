// SPDX-License-Identifier: GPL-3.0-or-later
// Withdrawals: how long a monthly withdrawal lasts and how much a term
// allows, the worked examples savers check us against, and each refusal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "core/withdrawal.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

Convention With(RateBasis basis, Timing timing) { return {.basis = basis, .timing = timing}; }

// What a withdrawal is held to: its sum, how long it lasts and as what text,
// and what is left.
struct Lasting {
  Currency monthly;
  std::optional<std::int32_t> months;
  std::string term;
  Currency remainder;
};

Lasting Drawn(std::int64_t monthly, std::optional<std::int32_t> months, std::string term, std::int64_t left) {
  return {Currency::FromWhole(monthly), months, std::move(term), Currency::FromWhole(left)};
}

struct WithdrawalCase {
  const char* name;
  std::string start, rate;
  WithdrawalGoal goal;
  Convention convention;
  std::variant<Lasting, Rejected> expected;
};

class WithdrawalTest : public testing::TestWithParam<WithdrawalCase> {};

TEST_P(WithdrawalTest, LastsOrPays) {
  const WithdrawalCase& c = GetParam();
  const WithdrawalOutcome outcome = Withdraw(c.start, c.rate, c.goal, c.convention);
  if (const auto* rejected = std::get_if<Rejected>(&c.expected)) {
    EXPECT_EQ(std::get<Rejected>(outcome), *rejected);
    return;
  }
  const Lasting& want = std::get<Lasting>(c.expected);
  const auto& got = std::get<WithdrawalFigures>(outcome);
  EXPECT_EQ(got.monthly, want.monthly);
  EXPECT_EQ(got.months, want.months);
  EXPECT_EQ(WithdrawalTermText(got.months), want.term);
  EXPECT_EQ(got.remainder, want.remainder);
}

INSTANTIATE_TEST_SUITE_P(Withdrawals, WithdrawalTest, testing::Values(
    WithdrawalCase{"fifty_million_at_one_percent_over_thirty_years", "50000000", "1", {.years = "30"}, {},
                   Drawn(160'819, 360, "30年", 319)},
    WithdrawalCase{"the_same_taken_at_the_start_of_the_month", "50000000", "1", {.years = "30"},
                   {.timing = Timing::Start}, Drawn(160'685, 360, "30年", 359)},
    WithdrawalCase{"a_hundred_thousand_a_month_lasts", "50000000", "1", {.monthly = "100000"}, {},
                   Drawn(100'000, 647, "53年11ヶ月", 6'523)},
    WithdrawalCase{"no_interest", "1000", "0", {.monthly = "300"}, {}, Drawn(300, 3, "3ヶ月", 100)},
    WithdrawalCase{"less_than_the_interest_lasts_beyond_200_years", "50000000", "3", {.monthly = "100000"}, {},
                   Drawn(100'000, std::nullopt, "200年以上", 4'044'193'915)},
    // Remainders where B0 h^k and what the withdrawals take nearly cancel:
    // the formula's exact value, rounded as every balance is.
    WithdrawalCase{"interest_pays_the_withdrawal_so_the_balance_stays", "1200000", "12", {.monthly = "12000"}, {},
                   Drawn(12'000, std::nullopt, "200年以上", 1'200'000)},
    // The same at 50 %, taken at the start of the month: over two centuries
    // h^k would grow a rate's last floating-point bits into whole yen.
    WithdrawalCase{"the_balance_stays_at_fifty_percent_over_two_centuries", "50", "50", {.monthly = "2"},
                   {.timing = Timing::Start}, Drawn(2, std::nullopt, "200年以上", 50)},
    WithdrawalCase{"largest_start_over_67_years_at_the_start_of_the_month", "100000000000", "25.8874",
                   {.years = "67"}, With(RateBasis::Nominal, Timing::Start),
                   Drawn(2'111'727'464, 804, "67年", 1'055'263'724)},
    WithdrawalCase{"effective_rate_over_97_years", "54266875200", "23.92", {.years = "97"},
                   With(RateBasis::Effective, Timing::End), Drawn(978'585'357, 1164, "97年", 43'299'627'405)},
    WithdrawalCase{"remainder_beyond_the_range_refused", "36000000000", "12", {.monthly = "100000000"}, {},
                   Rejected::Together(Reason::BalanceBeyondRange)},
    WithdrawalCase{"start_over_its_limit", "100000000001", "1", {.monthly = "1"}, {},
                   Rejected{Input::StartBalance, Reason::OverLimit}},
    WithdrawalCase{"withdrawal_over_its_limit", "1000", "1", {.monthly = "100000001"}, {},
                   Rejected{Input::Withdrawal, Reason::OverLimit}},
    WithdrawalCase{"term_over_a_hundred_years", "1000", "1", {.years = "101"}, {},
                   Rejected{Input::Years, Reason::OverLimit}},
    WithdrawalCase{"neither_given", "1000", "1", {}, {}, Rejected{Input::Withdrawal, Reason::Empty}}),
    test::RowName());

TEST(WithdrawByYear, EndsOnTheLastWithdrawal) {
  const auto years = std::get<std::vector<WithdrawalYear>>(WithdrawByYear("50000000", "1", {.monthly = "100000"}));
  ASSERT_EQ(years.size(), 54u);  // 647 months: the 54th year holds the last 11
  EXPECT_EQ(years.back().months, 647);
  EXPECT_EQ(years.back().balance, Currency::FromWhole(6'523));
  EXPECT_EQ(years.front().withdrawn, Currency::FromWhole(1'200'000));
}

}  // namespace
}  // namespace core
