// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tax.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// Feeds interest amounts to TaxOnInterest and compares the national part, the local part and their
// total with figures worked by hand. The rows run from a loss and zero up to an amount whose
// product no longer fits 64 bits.
struct TaxCase {
  const char* name;
  std::int64_t interest;
  std::int64_t national;
  std::int64_t local;
};

class TaxTest : public testing::TestWithParam<TaxCase> {};

TEST_P(TaxTest, EachPartRoundedDown) {
  const TaxCase& c = GetParam();
  const WithheldTax tax = TaxOnInterest(c.interest);
  EXPECT_EQ(tax.national, c.national);
  EXPECT_EQ(tax.local, c.local);
  // The total is the sum of parts already rounded down: 20 yen gives 3 (from 3.063) and 1, so 4.
  EXPECT_EQ(tax.total(), c.national + c.local);
}

INSTANTIATE_TEST_SUITE_P(Interest, TaxTest, testing::Values(
    // 229.725 and 75: a bank pays 1,196 of 1,500, not 1,500 - 304.725.
    TaxCase{"fifteen_hundred_yen_nets_1196", 1500, 229, 75},
    TaxCase{"one_yen_pays_nothing", 1, 0, 0},
    TaxCase{"twenty_yen", 20, 3, 1},
    TaxCase{"exact_rates", 100'000, 15'315, 5'000},
    TaxCase{"no_interest", 0, 0, 0},
    TaxCase{"a_loss", -500, 0, 0},
    // Beyond 64 bits once multiplied: the top of the amount range.
    TaxCase{"largest_amount", 922'337'203'685'477, 141'255'942'744'430, 46'116'860'184'273}),
    test::RowName());

}  // namespace
}  // namespace core
