// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/refusal_text.h"

#include <gtest/gtest.h>

#include "tests/refusal_cases.h"

namespace {

TEST(RefusalText, SaysEachRefusalInBothLanguages) {
  for (const test::RefusalCase& c : test::kRefusalCases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(cli::RefusalText(c.calculation, c.refusal, cli::Language::Japanese), c.japanese);
    EXPECT_EQ(cli::RefusalText(c.calculation, c.refusal, cli::Language::English), c.english);
  }
}

}  // namespace
