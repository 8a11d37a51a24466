// SPDX-License-Identifier: GPL-3.0-or-later
// The manual pages state the inputs' limits and the tax in their own
// sentences; each is held here against the table of quantities and the tax
// rule, so that a figure changed there and not in a page fails.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/refusal_text.h"
#include "core/quantities.h"
#include "core/tax.h"

namespace {

using C = core::Calculation;
using I = core::Input;

std::string Page(const std::string& name) {
  std::ifstream in(std::string(ZARUMINA_MAN_DIR) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// How a page writes a limit: the figure alone (100,000,000, 30), in months,
// or to two decimals (50.00).
enum class Written { Figure, Months, Hundredths };

struct Statement {
  C calculation;
  I input;
  const char* before;  // the page's words up to the figure
  const char* after;
  Written written = Written::Figure;
};

std::string Figure(const Statement& s) {
  const core::Quantity& quantity = core::QuantityOf(s.calculation, s.input);
  switch (s.written) {
    case Written::Figure: break;
    case Written::Months: return std::to_string(quantity.MostMonths().value());
    case Written::Hundredths: return std::to_string(quantity.most) + ".00";
  }
  return quantity.unit == core::Unit::Yen ? cli::GroupedYen(quantity.most) : std::to_string(quantity.most);
}

void ExpectStates(const std::string& page, std::initializer_list<Statement> statements) {
  const std::string text = Page(page);
  ASSERT_FALSE(text.empty()) << page;
  for (const Statement& s : statements) {
    const std::string stated = s.before + Figure(s) + s.after;
    EXPECT_NE(text.find(stated), std::string::npos) << page << " does not say: " << stated;
  }
}

TEST(ManPages, CommandLineStatesTheTablesLimits) {
  ExpectStates("zarumina-calc.1",
               {
                   {C::Total, I::Amount, "yen (at most ", ") grows to"},
                   {C::Total, I::Years, "years (at most ", ") at"},
                   {C::Total, I::Rate, "percent a year (at most ", "):"},
                   {C::Principal, I::Amount, "yen (at most ", ") under the same"},
                   {C::Savings, I::Initial, "yen (at most ", ") and a deposit"},
                   {C::Savings, I::Monthly, "yen (at most ", ") at the end"},
                   {C::Savings, I::Years, "years (at most ", "), interest"},
                   {C::Deposit, I::Monthly, "monthly deposit (0 to ", ") whose"},
                   {C::Term, I::Years, "number of months (1 to ", ")", Written::Months},
                   {C::Savings, I::Years, "(at most ", " months for a plan", Written::Months},
                   {C::Withdraw, I::Years, "months for a plan, ", " for a withdrawal", Written::Months},
                   {C::Rate, I::Rate, "(0.00\nto ", ")", Written::Hundredths},
                   {C::Withdraw, I::StartBalance, "A balance of at most ", " yen"},
                   {C::Withdraw, I::Withdrawal, "withdrawals of YEN (at most ", ")"},
                   {C::Withdraw, I::Years, "N years (at\nmost ", ")"},
                   {C::Savings, I::Bonus, "A deposit more, at most ", " yen"},
                   {C::Savings, I::BonusMonths, "bonus months (1 to ", ") of the plan year"},
                   {C::Savings, I::Fee, "fee of at most ", " %"},
                   {C::Savings, I::Inflation, "At most ", " %: every balance"},
               });
  const std::string page = Page("zarumina-calc.1");
  EXPECT_NE(page.find(std::string(core::kDefaultBonusMonths) + " by default"), std::string::npos);
  const core::Quantity& runs = core::QuantityOf(C::Savings, I::Runs);
  EXPECT_NE(page.find("How many paths, 1 to " + core::Grouped(runs.most) + " (" +
                      core::Grouped(core::DefaultValue(runs).value_or(0)) + ")."),
            std::string::npos);
  const core::Quantity& seed = core::QuantityOf(C::Savings, I::Seed);
  EXPECT_NE(page.find("0 to " + std::to_string(seed.most) + " (" + std::string(seed.byDefault) + ")"),
            std::string::npos);
  EXPECT_NE(page.find("taxed at " + core::TaxPercentText(core::kTaxRate) + " %: " +
                      core::TaxPercentText(core::kNationalTaxRate) + " % national"),
            std::string::npos);
}

#ifdef ZARUMINA_WINDOW_PAGE
TEST(ManPages, WindowStatesTheTablesLimits) {
  ExpectStates("zarumina.1",
               {
                   {C::Total, I::Amount, "a principal of at most ", " yen"},
                   {C::Total, I::Years, "a term of at most ", " years"},
                   {C::Total, I::Rate, "an annual rate of at most ", " %"},
                   {C::Principal, I::Amount, "total of at most ", " yen"},
                   {C::Savings, I::Initial, "an initial sum (at most ", " yen"},
                   {C::Savings, I::Monthly, "a monthly deposit (at most ", " yen)"},
                   {C::Savings, I::Years, "a term of at most\n", " years, an annual rate"},
                   {C::Withdraw, I::StartBalance, "A sum (at most ", " yen)"},
                   {C::Withdraw, I::Withdrawal, "monthly withdrawal (at most ", " yen)"},
                   {C::Withdraw, I::Years, "of at most ", " years, the largest"},
               });
  EXPECT_NE(Page("zarumina.1").find("the " + core::TaxPercentText(core::kTaxRate) + " % withholding tax"),
            std::string::npos);
  const auto runs = core::DefaultValue(core::QuantityOf(C::Savings, I::Runs));
  EXPECT_NE(Page("zarumina.1").find("試行回数 (" + core::Grouped(runs.value_or(0)) + " paths unless given)"),
            std::string::npos);
}
#endif

}  // namespace
