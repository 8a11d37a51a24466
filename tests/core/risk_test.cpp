// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/risk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/convert.h"
#include "core/normal.h"
#include "core/paths.h"
#include "core/portable_math.h"
#include "core/savings.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// The seed the runs draw from when none is given.
constexpr std::uint64_t kSeed = 20'261'222;

// ---- The portable exp and log ----------------------------------------------

double UlpsFrom(double got, long double exact) {
  const double nearest = static_cast<double>(exact);
  const double ulp = std::nextafter(std::fabs(nearest), INFINITY) - std::fabs(nearest);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

TEST(PortableMath, ExpAndLogStayWithinAFewUlpsEverywhere) {
  double worstExp = 0, worstLog = 0;
  for (double x = -745; x < 709.7; x += 0.0137) worstExp = std::max(worstExp, UlpsFrom(portable::Exp(x), expl(x)));
  for (double x = -0.5; x < 0.5; x += 1e-5) worstExp = std::max(worstExp, UlpsFrom(portable::Exp(x), expl(x)));
  for (double x = 1e-300; x < 1e300; x *= 1.0123) worstLog = std::max(worstLog, UlpsFrom(portable::Log(x), logl(x)));
  for (double x = 0.5; x < 2; x += 1e-5) {
    if (x != 1) worstLog = std::max(worstLog, UlpsFrom(portable::Log(x), logl(x)));
  }
  EXPECT_LE(worstExp, 2);
  EXPECT_LE(worstLog, 3);
}

TEST(PortableMath, EdgesOfTheRange) {
  EXPECT_EQ(portable::Exp(0), 1);
  EXPECT_EQ(portable::Exp(710), INFINITY);
  EXPECT_EQ(portable::Exp(-746), 0);
  EXPECT_GT(portable::Exp(-744), 0);  // subnormal, not flushed
  EXPECT_TRUE(std::isnan(portable::Exp(NAN)));
  EXPECT_EQ(portable::Log(1), 0);
  EXPECT_EQ(portable::Log(0), -INFINITY);
  EXPECT_TRUE(std::isnan(portable::Log(-1)));
  EXPECT_NEAR(portable::Log(4.9e-324), -744.44007192138126, 1e-12);
}

// ---- Normal draws -------------------------------------------------------------

double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// Counts in bins of half a standard deviation against the normal's, and the
// tails beyond the ziggurat's last layer, where its slow paths draw.
TEST(NormalDraws, FollowTheStandardNormal) {
  const std::vector<double> edges = {-4, -3.442619855899, -3, -2.5, -2, -1.5, -1, -0.5, 0,
                                     0.5, 1, 1.5, 2, 2.5, 3, 3.442619855899, 4};
  std::vector<double> counts(edges.size() + 1, 0);
  constexpr int kDraws = 2'000'000;
  NormalDraws draws(7, 0);
  for (int i = 0; i < kDraws; ++i) {
    const double z = draws.Next();
    ++counts[static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), z) - edges.begin())];
  }
  double chiSquare = 0;
  for (std::size_t bin = 0; bin < counts.size(); ++bin) {
    const double low = bin == 0 ? 0 : Phi(edges[bin - 1]);
    const double high = bin == edges.size() ? 1 : Phi(edges[bin]);
    const double expected = kDraws * (high - low);
    chiSquare += (counts[bin] - expected) * (counts[bin] - expected) / expected;
  }
  // 17 degrees of freedom: above 45 one time in ten thousand.
  EXPECT_LT(chiSquare, 45);
}

TEST(NormalDraws, EachPathDrawsItsOwn) {
  // Neighbouring paths, and paths a power of two apart, uncorrelated.
  constexpr int kDraws = 200'000;
  for (const std::uint64_t other : {1u, 2u, 64u, 1024u}) {
    NormalDraws a(1, 0), b(1, other);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) sum += a.Next() * b.Next();
    EXPECT_LT(std::fabs(sum / kDraws), 5 / std::sqrt(kDraws)) << "path " << other;
  }
  std::set<double> first;
  for (std::uint64_t path = 0; path < 10'000; ++path) first.insert(NormalDraws(1, path).Next());
  EXPECT_EQ(first.size(), 10'000u);
  EXPECT_NE(NormalDraws(1, 0).Next(), NormalDraws(2, 0).Next());
}

// The same on every machine: these are the draws this program makes.
TEST(NormalDraws, AreTheSameEverywhere) {
  NormalDraws draws(kSeed, 3);
  std::vector<double> got;
  for (int i = 0; i < 4; ++i) got.push_back(draws.Next());
  EXPECT_EQ(got, (std::vector<double>{-0x1.96cbc0aa6945p-4, -0x1.cf9dbd2e7138ep-8, -0x1.087b79ec94f81p-2, 0x1.0aa002932cf65p-2}));
}

// ---- Percentiles, mean, chance ---------------------------------------------

struct SpreadCase {
  const char* name;
  std::vector<std::int64_t> yen;
  std::array<std::int64_t, 7> percentiles;
  std::int64_t mean;
};

class SpreadTest : public testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadTest, NearestRankAndRoundedMean) {
  const SpreadCase& c = GetParam();
  std::vector<Currency> figures;
  for (const std::int64_t yen : c.yen) figures.push_back(Currency::FromWhole(yen));
  const Spread spread = SpreadOf(figures);
  for (std::size_t k = 0; k < kPercentiles.size(); ++k)
    EXPECT_EQ(spread.percentiles[k].WholeUnits(), c.percentiles[k]) << "p" << kPercentiles[k];
  EXPECT_EQ(spread.mean.WholeUnits(), c.mean);
}

std::vector<std::int64_t> Shuffled(std::int64_t n) {
  std::vector<std::int64_t> yen(static_cast<std::size_t>(n));
  std::iota(yen.begin(), yen.end(), 1);
  std::reverse(yen.begin(), yen.end());
  std::rotate(yen.begin(), yen.begin() + n / 3, yen.end());
  return yen;
}

INSTANTIATE_TEST_SUITE_P(Figures, SpreadTest, testing::Values(
    // The p-th of n is the ⌈p n / 100⌉-th from the bottom.
    SpreadCase{"twenty", Shuffled(20), {1, 2, 5, 10, 15, 18, 19}, 11},
    SpreadCase{"hundred", Shuffled(100), {5, 10, 25, 50, 75, 90, 95}, 51},
    // Between ranks, the one above: 1.5 is the 2nd, 28.5 the 29th.
    SpreadCase{"thirty", Shuffled(30), {2, 3, 8, 15, 23, 27, 29}, 16},
    SpreadCase{"three", {30, 10, 20}, {10, 10, 10, 20, 30, 30, 30}, 20},
    SpreadCase{"one", {7}, {7, 7, 7, 7, 7, 7, 7}, 7},
    // 1.5 rounds up, 0.25 and 4/3 down.
    SpreadCase{"mean_of_a_half_rounds_up", {1, 2}, {1, 1, 1, 1, 2, 2, 2}, 2},
    SpreadCase{"mean_below_a_half_rounds_down", {0, 0, 0, 1}, {0, 0, 0, 0, 0, 1, 1}, 0},
    SpreadCase{"mean_of_four_thirds", {1, 1, 2}, {1, 1, 1, 1, 2, 2, 2}, 1},
    // Near the end of the range, no sum overflows.
    SpreadCase{"largest_figures", {922'337'203'685'477, 922'337'203'685'477, 922'337'203'685'476},
               {922'337'203'685'476, 922'337'203'685'476, 922'337'203'685'476, 922'337'203'685'477,
                922'337'203'685'477, 922'337'203'685'477, 922'337'203'685'477},
               922'337'203'685'477}),
    test::RowName());

TEST(Chance, InTenthsOfAPercentHalvesUp) {
  EXPECT_EQ(ChanceTenths(623, 1000), 623);
  EXPECT_EQ(ChanceTenths(1, 3), 333);
  EXPECT_EQ(ChanceTenths(2, 3), 667);
  EXPECT_EQ(ChanceTenths(1, 2000), 1);  // 0.05 %
  EXPECT_EQ(ChanceTenths(0, 10'000), 0);
  EXPECT_EQ(ChanceTenths(10'000, 10'000), 1000);
}

// ---- Runs ---------------------------------------------------------------------

RiskOptions Risk(std::string_view expectedReturn, std::string_view risk, std::string_view runs = "",
                 std::string_view seed = "", ReturnModel model = ReturnModel::Lognormal, int threads = 0) {
  return {expectedReturn, risk, runs, seed, model, threads};
}

// A convention built an option at a time.
struct Conventions {
  explicit Conventions(RateBasis basis = RateBasis::Nominal, Timing timing = Timing::End) {
    convention.basis = basis;
    convention.timing = timing;
  }
  Conventions& Bonus(std::string_view yen) {
    convention.bonus = yen;
    return *this;
  }
  Conventions& Fee(std::string_view percent) {
    convention.fee = percent;
    return *this;
  }
  Conventions& Nisa() {
    convention.account = Account::Nisa;
    return *this;
  }
  operator Convention() const { return convention; }
  Convention convention;
};

SavingsRange SavingsOf(const SavingsRisk& risk) { return std::get<SavingsRange>(risk.value()); }
DrawdownRange DrawdownOf(const DrawdownRisk& risk) { return std::get<DrawdownRange>(risk.value()); }

struct PlanRow {
  const char* name;
  const char* initial;
  const char* monthly;
  const char* years;
  const char* rate;
  Convention convention;
};

// Plans with each option, for the rules every path follows.
const PlanRow kPlans[] = {
    {"deposits", "0", "30000", "20", "5", {}},
    {"lump_sum_and_deposits", "1000000", "20000", "30", "3.5", {}},
    {"start_of_the_month_twelfth_root", "500000", "10000", "15", "4",
     Conventions(RateBasis::Effective, Timing::Start)},
    {"bonus_months", "0", "30000", "10", "5", Conventions().Bonus("100000")},
    {"fee", "1000000", "30000", "25", "5", Conventions().Fee("1.5")},
    {"nisa_stops_at_its_lifetime_limit", "0", "100000", "20", "6", Conventions().Nisa()},
};

class PlanPaths : public testing::TestWithParam<PlanRow> {};

// At σ = 0 every path is the plan: every percentile and the mean are the
// plan's balance and its balance after tax, year by year.
TEST_P(PlanPaths, WithoutRiskEveryPathIsThePlan) {
  const PlanRow& p = GetParam();
  const SavingsSchedule plan = SavingsByYear(p.initial, p.monthly, p.years, p.rate, p.convention);
  const auto& years = std::get<std::vector<SavingsFigures>>(plan);
  const SavingsRange range =
      SavingsOf(SavingsRanges(p.initial, p.monthly, p.years, p.convention, Risk(p.rate, "0", "200")));
  ASSERT_EQ(range.years.size(), years.size());
  for (std::size_t y = 0; y < years.size(); ++y) {
    for (const Currency figure : range.years[y].balance.percentiles) EXPECT_EQ(figure, years[y].balance) << y + 1;
    EXPECT_EQ(range.years[y].balance.mean, years[y].balance);
    EXPECT_EQ(range.years[y].afterTax.percentiles[3], years[y].afterTax);
  }
}

// The paths' own arithmetic at no risk: month by month, the plan's flows,
// fee and timing give its closed form to the yen.
TEST_P(PlanPaths, APathAtTheExpectedReturnEveryMonthIsThePlan) {
  const PlanRow& p = GetParam();
  const SavingsSchedule plan = SavingsByYear(p.initial, p.monthly, p.years, p.rate, p.convention);
  const auto& years = std::get<std::vector<SavingsFigures>>(plan);
  const ConventionValues terms = std::get<ConventionValues>(ReadConvention(p.convention));
  const plan::Plan typed{*ParseCurrency(p.initial), *ParseCurrency(p.monthly),
                         std::get<double>(MonthlyRate(*ParseCurrency(p.rate), terms)), terms};
  const paths::SavingsMoney money = paths::SavingsMoneyOf(typed, 12 * static_cast<std::int32_t>(years.size()));
  // Every draw gives the same growth: a model of no risk that is not short-cut.
  const MonthlyReturns constant(ReturnModel::Normal, 1 + typed.i, 0, 1e-300);
  NormalDraws draws(1, 0);
  std::vector<Currency> ends(years.size());
  paths::Walk(money.flows, constant, draws, ends);
  for (std::size_t y = 0; y < years.size(); ++y) EXPECT_EQ(ends[y], years[y].balance) << y + 1;
}

// The mean of the paths is the plan's balance at the expected return, within
// its sampling error (estimated from the spread, with room for the skew).
TEST_P(PlanPaths, MeanIsThePlanWithinSamplingError) {
  const PlanRow& p = GetParam();
  const SavingsOutcome plan = Savings(p.initial, p.monthly, p.years, p.rate, p.convention);
  const Currency balance = std::get<SavingsFigures>(plan).balance;
  for (const ReturnModel model : {ReturnModel::Lognormal, ReturnModel::Normal}) {
    const SavingsRange range =
        SavingsOf(SavingsRanges(p.initial, p.monthly, p.years, p.convention,
                                Risk(p.rate, "15", "", "", model)));
    const Spread& last = range.years.back().balance;
    const double spread = (last.percentiles[6] - last.percentiles[0]).ToDouble() / 3.29;
    const double error = 5 * spread / std::sqrt(range.run.runs);
    EXPECT_NEAR(last.mean.ToDouble(), balance.ToDouble(), error) << (model == ReturnModel::Normal ? "normal" : "lognormal");
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanPaths, testing::ValuesIn(kPlans), test::RowName());

// A lump sum under the lognormal model has the closed form
// V_p = V0 exp(m T + z_p s √T); each percentile lies within four standard
// errors of it at a fixed seed.
struct LumpSumRow {
  const char* name;
  double rate, fee, sigma;
  std::int32_t years;
};

class LumpSum : public testing::TestWithParam<LumpSumRow> {};

TEST_P(LumpSum, PercentilesAreTheClosedForm) {
  const LumpSumRow& c = GetParam();
  const std::string rate = std::to_string(c.rate), fee = std::to_string(c.fee), sigma = std::to_string(c.sigma);
  const SavingsRange range = SavingsOf(SavingsRanges("1000000", "0", std::to_string(c.years), Conventions().Fee(fee),
                                                     Risk(rate, sigma)));
  const double h = 1 + (c.rate - c.fee) / 1200;
  const double year = std::pow(h, 12);
  const double s2 = std::log1p(c.sigma * c.sigma / 10'000 / (year * year)) / 12;
  const double m = std::log(h) - s2 / 2, s = std::sqrt(s2);
  const double months = 12.0 * c.years;
  const double z[] = {-1.6448536269514722, -1.2815515655446004, -0.6744897501960817, 0,
                      0.6744897501960817, 1.2815515655446004, 1.6448536269514722};
  for (std::size_t k = 0; k < kPercentiles.size(); ++k) {
    const double p = kPercentiles[k] / 100.0;
    const double expected = 1e6 * std::exp(m * months + z[k] * s * std::sqrt(months));
    const double density = std::exp(-z[k] * z[k] / 2) / std::sqrt(2 * M_PI);
    const double logError = std::sqrt(p * (1 - p) / range.run.runs) / density * s * std::sqrt(months);
    const double got = range.years.back().balance.percentiles[k].ToDouble();
    EXPECT_LT(std::fabs(std::log(got / expected)), 4 * logError) << "p" << kPercentiles[k];
  }
}

INSTANTIATE_TEST_SUITE_P(Models, LumpSum, testing::Values(
    LumpSumRow{"equities_for_thirty_years", 5, 0, 20, 30},
    LumpSumRow{"bonds_for_ten_years", 2, 0, 5, 10},
    LumpSumRow{"a_fee_for_twenty_years", 6, 1, 15, 20},
    LumpSumRow{"one_year_of_high_risk", 8, 0, 40, 1}),
    test::RowName());

// Published lognormal outcomes, matched under the model their source names.
// Hull, "Options, Futures, and Other Derivatives", on the lognormal property
// of prices: at an expected return μ and a volatility σ, both continuously
// compounded, ln(S_T / S_0) is normal with mean (μ − σ²/2) T and standard
// deviation σ √T. Its worked examples, as printed:
//   S_0 = 20, μ = 20 %, σ = 40 %, T = 1 year: E(S_T) = 24.43, sd 10.18;
//   μ = 17 %, σ = 20 %, T = 3 years: the average return ln(S_T / S_0) / T
//   has mean 15 % and sd 11.55 %, within −7.6 % … 37.6 % with 95 % chance.
// That model is this program's lognormal one under the 12th root: a year's
// growth with mean H = e^μ and standard deviation H √(e^(σ²) − 1), the
// expected return and risk given below to four decimals. Each percentile
// lies within four standard errors of the printed distribution's, and the
// mean within four of the printed mean, at the default seed.
struct PublishedRow {
  const char* name;
  const char* start;  // S_0 in millions of yen
  const char* years;
  const char* expectedReturn;  // 100 (e^μ − 1)
  const char* risk;            // 100 e^μ √(e^(σ²) − 1)
  double averageReturn, averageSd;  // of ln(S_T / S_0) / T, as printed
  double mean, sd;                  // of S_T / S_0 × S_0 in the printed units; 0 where not printed
  double interval95Low, interval95High;  // of the average return; 0 where not printed
};

class Published : public testing::TestWithParam<PublishedRow> {};

TEST_P(Published, RangesMatchThePrintedDistribution) {
  const PublishedRow& c = GetParam();
  const double years = std::stod(c.years), s0 = std::stod(c.start) * 1e6;
  // The printed interval is the printed mean and sd's own, to its digits.
  if (c.interval95High != 0) {
    EXPECT_NEAR(c.averageReturn - 1.959963984540054 * c.averageSd, c.interval95Low, 0.0005);
    EXPECT_NEAR(c.averageReturn + 1.959963984540054 * c.averageSd, c.interval95High, 0.0005);
  }
  const SavingsRange range = SavingsOf(SavingsRanges(std::to_string(static_cast<std::int64_t>(s0)), "0", c.years,
                                                     Conventions(RateBasis::Effective), Risk(c.expectedReturn, c.risk)));
  const Spread& last = range.years.back().balance;
  const double n = range.run.runs;
  const double z[] = {-1.6448536269514722, -1.2815515655446004, -0.6744897501960817, 0,
                      0.6744897501960817, 1.2815515655446004, 1.6448536269514722};
  const double logSd = c.averageSd * years;
  for (std::size_t k = 0; k < kPercentiles.size(); ++k) {
    const double p = kPercentiles[k] / 100.0;
    const double printed = s0 * std::exp(c.averageReturn * years + z[k] * logSd);
    const double density = std::exp(-z[k] * z[k] / 2) / std::sqrt(2 * M_PI);
    const double logError = std::sqrt(p * (1 - p) / n) / density * logSd;
    EXPECT_LT(std::fabs(std::log(last.percentiles[k].ToDouble() / printed)), 4 * logError) << "p" << kPercentiles[k];
  }
  if (c.mean != 0) {
    const double scale = s0 / std::stod(c.start);
    EXPECT_NEAR(last.mean.ToDouble(), c.mean * scale, 4 * c.sd * scale / std::sqrt(n));
  }
}

INSTANTIATE_TEST_SUITE_P(Hull, Published, testing::Values(
    PublishedRow{"a_price_over_a_year", "20", "1", "22.1403", "50.8771", 0.2 - 0.4 * 0.4 / 2, 0.4, 24.43, 10.18, 0, 0},
    PublishedRow{"the_average_return_over_three_years", "10", "3", "18.5305", "23.9451", 0.15, 0.1155, 0, 0, -0.076,
                 0.376}),
    test::RowName());

// Under the normal model a year's growth has standard deviation σ: a
// month's is σ / √12.
TEST(NormalModel, AYearSpreadsBySigma) {
  const SavingsRange range = SavingsOf(SavingsRanges("1000000", "0", "1", {},
                                                     Risk("0", "20", "", "", ReturnModel::Normal)));
  const Spread& year = range.years.front().balance;
  // A year's growth is a product of twelve normals, nearly normal itself.
  const double sd = (year.percentiles[6] - year.percentiles[0]).ToDouble() / (2 * 1.6448536269514722);
  EXPECT_NEAR(sd, 200'000, 10'000);
  EXPECT_NEAR(year.mean.ToDouble(), 1'000'000, 3 * 200'000 / std::sqrt(range.run.runs));
}

// The paths' own draws: no two paths of a run alike.
TEST(Runs, EveryPathItsOwn) {
  const paths::Flows flows{1e8, std::vector<double>(12, 0.0), std::vector<double>(12, 0.0), false};
  const MonthlyReturns returns(ReturnModel::Lognormal, 1.004, std::log(1.004), 0.2);
  paths::Columns columns;
  ASSERT_TRUE(paths::WalkAll(flows, returns, {5'000, kSeed, 4}, {}, {}, columns));
  const std::vector<Currency> ends = columns.Year(0);
  const std::set<Currency> distinct(ends.begin(), ends.end());
  EXPECT_EQ(distinct.size(), ends.size());
}

TEST(Runs, SameFiguresAtAnyNumberOfThreads) {
  const auto savings = [](int threads) {
    return SavingsOf(SavingsRanges("0", "50000", "30", Conventions().Bonus("200000"),
                                   Risk("6", "18", "3000", "", ReturnModel::Lognormal, threads),
                                   "30000000", Taxation::AfterTax));
  };
  const auto drawdown = [](int threads) {
    return DrawdownOf(DrawdownRanges("30000000", {"150000", ""}, {}, {},
                                     Risk("4", "15", "3000", "", ReturnModel::Lognormal, threads)));
  };
  const SavingsRange one = savings(1);
  const DrawdownRange alone = drawdown(1);
  for (const int threads : {2, 8}) {
    EXPECT_EQ(savings(threads), one) << threads;
    EXPECT_EQ(drawdown(threads), alone) << threads;
  }
}

// What this program gives for one plan at the default seed: any machine,
// any number of threads, must give the same.
TEST(Runs, DefaultSeedFigures) {
  const SavingsRange range =
      SavingsOf(SavingsRanges("0", "30000", "20", {}, Risk("5", "15"), "15000000"));
  const YearRange& last = range.years.back();
  EXPECT_EQ(range.run.runs, 10'000);
  std::vector<std::int64_t> got;
  for (const Currency figure : last.balance.percentiles) got.push_back(figure.WholeUnits());
  got.push_back(last.balance.mean.WholeUnits());
  got.push_back(*last.chanceTenths);
  EXPECT_EQ(got, (std::vector<std::int64_t>{5'977'700, 6'855'680, 8'598'780, 11'208'311, 14'807'999, 19'294'594, 22'727'946,
                                                 12'388'619, 241}));
}

TEST(Runs, AStopLeavesNoFigures) {
  std::stop_source source;
  source.request_stop();
  EXPECT_FALSE(SavingsRanges("0", "30000", "20", {}, Risk("5", "15"), {}, Taxation::BeforeTax,
                             source.get_token())
                   .has_value());
}

struct RefusalRow {
  const char* name;
  RiskOptions options;
  Rejected expected;
};

class RiskRefusal : public testing::TestWithParam<RefusalRow> {};

TEST_P(RiskRefusal, Refused) {
  const RefusalRow& c = GetParam();
  const SavingsRisk risk = SavingsRanges("0", "30000", "20", Conventions().Fee("1"), c.options);
  ASSERT_TRUE(risk.has_value());
  ASSERT_TRUE(std::holds_alternative<Rejected>(*risk));
  EXPECT_EQ(std::get<Rejected>(*risk), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Options, RiskRefusal, testing::Values(
    RefusalRow{"return_over_fifty", Risk("50.01", "10"), {Input::Return, Reason::OverLimit}},
    RefusalRow{"no_return", Risk("", "10"), {Input::Return, Reason::Empty}},
    RefusalRow{"fee_over_the_return", Risk("0.5", "10"), {Input::Fee, Reason::FeeOverRate}},
    RefusalRow{"risk_over_a_hundred", Risk("5", "100.5"), {Input::Risk, Reason::OverLimit}},
    RefusalRow{"risk_not_a_number", Risk("5", "x"), {Input::Risk, Reason::NotANumber}},
    RefusalRow{"no_runs", Risk("5", "10", "0"), {Input::Runs, Reason::Zero}},
    RefusalRow{"too_many_runs", Risk("5", "10", "100001"), {Input::Runs, Reason::OverLimit}},
    RefusalRow{"seed_past_64_bits", Risk("5", "10", "", "18446744073709551616"),
               {Input::Seed, Reason::OverLimit}},
    RefusalRow{"seed_with_a_point", Risk("5", "10", "", "1.5"), {Input::Seed, Reason::NotANumber}}),
    test::RowName());

TEST(Runs, LargestSeedIsRead) {
  const SavingsRisk risk = SavingsRanges("0", "30000", "1", {}, Risk("5", "10", "", "18446744073709551615"));
  EXPECT_TRUE(std::holds_alternative<SavingsRange>(risk.value()));
}

// ---- Drawdowns ------------------------------------------------------------------

TEST(Drawdown, WithoutRiskItLastsAsThePlan) {
  const WithdrawalSchedule plan = WithdrawByYear("30000000", "3", {"", "25"});
  const auto& years = std::get<std::vector<WithdrawalYear>>(plan);
  const DrawdownRange range = DrawdownOf(DrawdownRanges("30000000", {"", "25"}, {}, {}, Risk("3", "0")));
  EXPECT_EQ(range.months, 300);
  EXPECT_EQ(range.lastingTenths, 1000);
  for (const auto& year : range.runOutYears) EXPECT_FALSE(year.has_value());
  ASSERT_EQ(range.years.size(), years.size());
  for (std::size_t y = 0; y < years.size(); ++y) EXPECT_EQ(range.years[y].balance.percentiles[3], years[y].balance);
}

TEST(Drawdown, PathsRunOutInOrder) {
  const DrawdownRange range =
      DrawdownOf(DrawdownRanges("30000000", {"150000", ""}, {}, {}, Risk("4", "15")));
  // How long 150,000 a month lasts at 4 %: the term the paths are judged over.
  const WithdrawalOutcome plan = Withdraw("30000000", "4", {"150000", ""});
  EXPECT_EQ(range.months, std::get<WithdrawalFigures>(plan).months.value());
  EXPECT_GT(range.lastingTenths, 0);
  EXPECT_LT(range.lastingTenths, 1000);
  EXPECT_EQ(range.years.back().chanceTenths, range.lastingTenths);
  for (std::size_t y = 1; y < range.years.size(); ++y)
    EXPECT_LE(*range.years[y].chanceTenths, *range.years[y - 1].chanceTenths);
  ASSERT_TRUE(range.runOutYears[0] && range.runOutYears[1]);
  EXPECT_LE(*range.runOutYears[0], *range.runOutYears[1]);
  if (range.runOutYears[2]) {
    EXPECT_LE(*range.runOutYears[1], *range.runOutYears[2]);
  }
  // A path that has run out holds nothing.
  EXPECT_EQ(range.years.back().balance.percentiles[0], Currency{});
}

TEST(Drawdown, AWithdrawalBelowTheInterestAlwaysLasts) {
  const DrawdownRange range =
      DrawdownOf(DrawdownRanges("100000000", {"", "10"}, {}, {}, Risk("5", "5", "500")));
  EXPECT_GT(range.lastingTenths, 0);
  const DrawdownRange small = DrawdownOf(
      DrawdownRanges("100000000", {"1000", ""}, {}, {}, Risk("5", "5", "100")));
  EXPECT_EQ(small.months, kLongestWithdrawalMonths);
  EXPECT_EQ(small.lastingTenths, 1000);
  for (const auto& year : small.runOutYears) EXPECT_FALSE(year.has_value());
}

// ---- Drawdowns under a way of withdrawing -------------------------------------

struct WayRow {
  const char* name;
  const char* start;
  WithdrawalGoal goal;
  Convention convention;
  DrawdownOptions drawdown;
};

Convention Inflation(std::string_view percent) {
  Convention convention;
  convention.inflation = percent;
  return convention;
}

const WayRow kWays[] = {
    {"percent", "30000000", {"", "25"}, {}, {WithdrawalWay::Percent, "4", false, "", false}},
    {"spread", "30000000", {"", "20"}, Conventions({}, Timing::Start), {WithdrawalWay::Spread, "", false, "", false}},
    {"indexed_sum", "30000000", {"120000", ""}, Inflation("2"), {WithdrawalWay::Indexed, "", false, "", false}},
    {"indexed_over_a_term", "30000000", {"", "25"}, Inflation("1.5"), {WithdrawalWay::Indexed, "", false, "", false}},
    {"net_of_tax", "30000000", {"150000", ""}, {}, {WithdrawalWay::Fixed, "", true, "20000000", true}},
};

class WayPaths : public testing::TestWithParam<WayRow> {};

// At σ = 0 every path is the drawdown worked out withdrawal by withdrawal:
// each whole year's end is the plan's balance.
TEST_P(WayPaths, WithoutRiskEveryPathIsTheDrawdown) {
  const WayRow& w = GetParam();
  const DrawdownOutcome plan = Draw(w.start, "4", w.goal, w.convention, w.drawdown);
  const DrawdownFigures& figures = std::get<DrawdownFigures>(plan);
  const DrawdownRange range = DrawdownOf(DrawdownRanges(w.start, w.goal, w.convention, w.drawdown, Risk("4", "0", "50")));
  EXPECT_EQ(range.months, figures.withdrawal.months.value());
  EXPECT_EQ(range.lastingTenths, 1000);
  for (std::size_t y = 0; y < figures.years.size(); ++y) {
    if (figures.years[y].paid != 12 * static_cast<std::int32_t>(y + 1)) continue;
    const Spread& spread = range.years[y].balance;
    EXPECT_EQ(spread.percentiles[0], Currency::FromWhole(figures.years[y].balance)) << y + 1;
    EXPECT_EQ(spread.percentiles[6], spread.percentiles[0]) << y + 1;
  }
}

TEST_P(WayPaths, SameFiguresAtAnyNumberOfThreads) {
  const WayRow& w = GetParam();
  const auto ranges = [&](int threads) {
    return DrawdownOf(DrawdownRanges(w.start, w.goal, w.convention, w.drawdown,
                                     Risk("4", "15", "700", "", ReturnModel::Lognormal, threads)));
  };
  const DrawdownRange one = ranges(1);
  EXPECT_EQ(ranges(3), one);
  EXPECT_EQ(ranges(8), one);
}

INSTANTIATE_TEST_SUITE_P(Ways, WayPaths, testing::ValuesIn(kWays), test::RowName());

// Each path follows the rule on its own balances, not the plan's sums.
TEST(DrawdownWays, EachPathFollowsItsRule) {
  const RiskOptions risk = Risk("4", "15", "2000");
  // A share of the balance never runs out, and falls with a path's balance.
  const DrawdownRange percent = DrawdownOf(
      DrawdownRanges("30000000", {"", "25"}, {}, {WithdrawalWay::Percent, "4", false, "", false}, risk));
  EXPECT_EQ(percent.lastingTenths, 1000);
  EXPECT_GT(percent.years.back().balance.percentiles[0], Currency{});
  // A path that outgrows the amount range stands at its end, never at 0.
  const DrawdownRange wild = DrawdownOf(DrawdownRanges(
      "100000000000", {"", "100"}, {}, {WithdrawalWay::Percent, "0.01", false, "", false}, Risk("9", "25", "200")));
  EXPECT_EQ(wild.years.back().balance.percentiles[6], Currency::Max());
  EXPECT_GT(wild.years.back().balance.percentiles[0], Currency{});
  // Spread over the withdrawals left, every path ends at nothing.
  const DrawdownRange spread = DrawdownOf(
      DrawdownRanges("30000000", {"", "20"}, {}, {WithdrawalWay::Spread, "", false, "", false}, risk));
  EXPECT_EQ(spread.years.back().balance.percentiles[6], Currency{});
  EXPECT_GT(spread.years[18].balance.percentiles[0], Currency{});
  // Sums that rise with inflation, or that must arrive after tax, run out
  // sooner than the same fixed sum: fewer paths still pay by the last whole
  // year of their own, shorter term.
  const WithdrawalGoal sum{"150000", ""};
  const DrawdownRange fixed = DrawdownOf(DrawdownRanges("30000000", sum, {}, {}, risk));
  const auto lastsLess = [&](const DrawdownRange& range) {
    const std::size_t year = static_cast<std::size_t>(range.months / 12) - 1;
    EXPECT_LT(*range.years.at(year).chanceTenths, *fixed.years.at(year).chanceTenths);
  };
  const DrawdownRange indexed = DrawdownOf(
      DrawdownRanges("30000000", sum, Inflation("2"), {WithdrawalWay::Indexed, "", false, "", false}, risk));
  EXPECT_LT(indexed.months, fixed.months);
  lastsLess(indexed);
  const DrawdownRange net = DrawdownOf(
      DrawdownRanges("30000000", sum, {}, {WithdrawalWay::Fixed, "", true, "10000000", true}, risk));
  EXPECT_LT(net.months, fixed.months);
  lastsLess(net);
}

// A drawdown once read has its ranges at its own rate, or at the expected
// return where one is given, as its texts read at that return have: a fixed
// sum on its month-by-month stream, and a way withdrawal by withdrawal.
TEST(DrawdownWays, ReadOnceAtItsRateOrTheExpectedReturn) {
  const DrawdownOptions percent{WithdrawalWay::Percent, "4", false, "", false};
  const std::pair<WithdrawalGoal, DrawdownOptions> drawdowns[] = {{{"150000", ""}, {}}, {{"", "25"}, percent}};
  for (const auto& drawdown : drawdowns) {
    const WithdrawalGoal& goal = drawdown.first;
    const DrawdownOptions& options = drawdown.second;
    const DrawdownRange texts = DrawdownOf(DrawdownRanges("30000000", goal, {}, options, Risk("4", "15", "500")));
    const auto read = [&](std::string_view rate) {
      return std::get<DrawdownPlan>(ReadDrawdown("30000000", rate, goal, {}, options));
    };
    EXPECT_EQ(DrawdownOf(DrawdownRanges(read("4"), Risk("", "15", "500"))), texts);
    EXPECT_EQ(DrawdownOf(DrawdownRanges(read("1"), Risk("4", "15", "500"))), texts);
  }
  // The expected return is refused as such, and the fee over it as the fee.
  const DrawdownPlan plain =
      std::get<DrawdownPlan>(ReadDrawdown("30000000", "4", {"150000", ""}, Conventions().Fee("2"), {}));
  EXPECT_EQ(std::get<Rejected>(*DrawdownRanges(plain, Risk("x", "15"))), (Rejected{Input::Return, Reason::NotANumber}));
  EXPECT_EQ(std::get<Rejected>(*DrawdownRanges(plain, Risk("1", "15"))), (Rejected{Input::Fee, Reason::FeeOverRate}));
}

}  // namespace
}  // namespace core
