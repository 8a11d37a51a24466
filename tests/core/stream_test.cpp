// SPDX-License-Identifier: GPL-3.0-or-later
// A stream's balance is the same however its flows are cut into pieces:
// a piece a month (as a path of rates makes) against one piece for them all.
#include "core/stream.h"

#include <gtest/gtest.h>

#include <limits>

namespace core::stream {
namespace {

Currency Yen(std::int64_t yen) { return Currency::FromWhole(yen); }

// A figure in doubles is taken only where its whole bound shows alike; a
// bound from below the amount range to above it decides nothing, and one
// wholly beyond it on one side is beyond the range.
TEST(Stream, ShownWithinItsBoundOrLeftOpen) {
  const auto shown = ShownWithin(1'234.4, 0.01);
  ASSERT_TRUE(shown && shown->has_value());
  EXPECT_EQ(**shown, Yen(1'234));
  EXPECT_FALSE(ShownWithin(1'234.49995, 1e-6));
  EXPECT_FALSE(ShownWithin(1'200, 1e30));
  EXPECT_FALSE(ShownWithin(1e20, 1e21));
  const auto beyond = ShownWithin(1e20, 1e19);
  ASSERT_TRUE(beyond);
  EXPECT_FALSE(beyond->has_value());
  EXPECT_FALSE(ShownWithin(1e3, std::numeric_limits<double>::infinity()));
}

TEST(Stream, APieceAMonthIsOnePieceForThemAll) {
  constexpr double kRate = 0.004;  // a month
  constexpr std::int32_t kMonths = 30;
  for (const bool atStart : {false, true}) {
    Stream whole;
    whole.Clear(Yen(10'000'000), Arithmetic::Exact);
    whole.AddPiece(kMonths, kRate);
    whole.AddRun({Yen(-200'000), 1, 1, kMonths, atStart});
    Stream monthly;
    monthly.Clear(Yen(10'000'000), Arithmetic::Exact);
    for (std::int32_t month = 0; month < kMonths; ++month) {
      monthly.AddPiece(1, kRate);
      monthly.AddRun({Yen(-200'000), 1, 1, 1, atStart});
    }
    ASSERT_EQ(monthly.pieces().size(), static_cast<std::size_t>(kMonths));
    EXPECT_EQ(monthly.steps(), kMonths);
    for (const std::int32_t n : {1, 7, kMonths}) {
      EXPECT_EQ(*Shown(monthly, n), *Shown(whole, n)) << n << " months, at the start: " << atStart;
      EXPECT_EQ(Paid(monthly, n), Paid(whole, n)) << n;
    }
    // 10,000,000 less 30 × 200,000, at no interest.
    EXPECT_EQ(Paid(monthly), Yen(4'000'000));
  }
}

}  // namespace
}  // namespace core::stream
