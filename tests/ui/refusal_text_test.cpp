// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/refusal_text.h"

#include <gtest/gtest.h>

#include "tests/refusal_cases.h"

namespace {

// Checks the Japanese wording for refused input and for permitted ranges against literal strings.
// The first test walks a shared table of cases and traces each by its English text, so that a
// failure names its row. The second keeps its own table of calculation, input and range, then
// checks term ranges and tooltips one by one. Both use EXPECT, so one mismatch does not stop the
// checks after it.
TEST(WindowRefusalText, SaysEachRefusal) {
  for (const test::RefusalCase& c : test::kRefusalCases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(ui::RefusalText(c.refusal, c.calculation).toStdString(), c.window);
  }
}

// The tooltips that state a range, from the same rows as the refusals.
TEST(WindowRefusalText, StatesEachRange) {
  using C = core::Calculation;
  using I = core::Input;
  const struct {
    C calculation;
    I input;
    const char* range;
  } ranges[] = {
      {C::Savings, I::Initial, "0〜100,000,000円"},  {C::Savings, I::Monthly, "0〜10,000,000円"},
      {C::Savings, I::Years, "1〜50年"},             {C::Savings, I::Rate, "0〜50％"},
      {C::Savings, I::Bonus, "0〜10,000,000円"},     {C::Savings, I::Fee, "0〜5％"},
      {C::Savings, I::Inflation, "0〜20％"},         {C::Withdraw, I::StartBalance, "1〜100,000,000,000円"},
      {C::Withdraw, I::Withdrawal, "1〜100,000,000円"}, {C::Withdraw, I::Years, "1〜100年"},
  };
  for (const auto& r : ranges) EXPECT_EQ(ui::InputRange(r.calculation, r.input).toStdString(), r.range);
  // A term that takes months says its limit in them too; the pages' do not.
  EXPECT_EQ(ui::TermRange(C::Savings).toStdString(), "1ヶ月〜50年（600ヶ月）");
  // The months are the years times 12: 100 years give 1,200, grouped by a comma as the amounts
  // are.
  EXPECT_EQ(ui::TermRange(C::Withdraw).toStdString(), "1ヶ月〜100年（1,200ヶ月）");
  EXPECT_EQ(ui::TermRange(C::Total).toStdString(), "1〜30年");
  EXPECT_EQ(ui::InputTip(C::Total, I::Amount).toStdString(), "最高一億円まで入力できます。");
  EXPECT_EQ(ui::InputTip(C::Principal, I::Amount).toStdString(), "最高241,188,227,426,903円まで入力できます。");
  EXPECT_EQ(ui::InputTip(C::Principal, I::Years).toStdString(), "最長30年まで入力できます。");
  EXPECT_EQ(ui::InputTip(C::Principal, I::Rate).toStdString(), "最高50％まで入力できます。");
}

}  // namespace
