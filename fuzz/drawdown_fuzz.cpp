// SPDX-License-Identifier: GPL-3.0-or-later
// Drawdowns of every way of withdrawing, with and without the tax on each
// sale, held to the plain model year by year. The bytes give, in turn: flags
// (timing, yearly, taxed, net, way), the start, the cost, the rate in
// hundredths of a percent, the sum, the percent and the inflation and the
// number of withdrawals.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/drawdown.h"
#include "fuzz/input.h"
#include "fuzz/drawdown_model.h"

namespace {

using fuzz::Fail;
using fuzz::Bytes;

bool Same(const core::DrawdownYear& a, const model::DrawdownRow& b) {
  return a.year == b.year && a.paid == b.paid && a.sold == b.sold && a.tax == b.tax && a.received == b.received &&
         a.balance == b.balance && a.cost == b.cost;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  const std::uint64_t flags = bytes.Take(1);
  model::DrawdownInputs in;
  in.atStart = flags & 1;
  in.perYear = (flags & 2) ? 1 : 12;
  in.taxed = flags & 4;
  in.net = flags & 8;
  in.way = static_cast<model::Way>((flags >> 4) & 3);
  in.start = static_cast<std::int64_t>(bytes.Take(5) % 100'000'000'001);
  in.cost = static_cast<std::int64_t>(bytes.Take(5) % (2 * in.start + 1));
  const double rate = static_cast<double>(bytes.Take(2) % 5'001) / 10'000;  // up to 50 %
  const double monthly = (flags & 64) ? std::pow(1 + rate, 1.0 / 12) - 1 : rate / 12;
  in.growth = rate == 0 ? 1.0 : std::pow(1 + monthly, 12 / in.perYear);
  in.amount = static_cast<std::int64_t>(bytes.Take(4) % 100'000'001);
  in.percentCount = static_cast<std::int64_t>(bytes.Take(3) % 1'000'001);  // up to 100 %
  in.inflationCount = static_cast<std::int64_t>(bytes.Take(3) % 200'001);  // up to 20 %
  in.count = static_cast<std::int32_t>(bytes.Take(2) % (100 * in.perYear) + 1);

  const core::WithdrawalWay way = static_cast<core::WithdrawalWay>(static_cast<int>(in.way));
  core::Drawdown drawdown;
  drawdown.start = in.start;
  drawdown.cost = in.cost;
  drawdown.growth = in.growth;
  drawdown.atStart = in.atStart;
  drawdown.rule = {way, in.amount, core::Currency::FromCount(in.percentCount),
                   core::Currency::FromCount(in.inflationCount), in.perYear};
  drawdown.taxed = in.taxed;
  drawdown.net = in.net;
  drawdown.count = in.count;
  const core::DrawdownRun run = core::RunDrawdown(drawdown, true);
  const model::DrawdownResult want = model::Drawdown(in);
  if (run.beyondRange != want.beyondRange) Fail("a balance past the range, seen by one side only");
  if (run.beyondRange) return 0;
  if (run.paid != want.paid || run.runsOutMonth != want.runsOutMonth) Fail("withdrawals paid differ");
  if (run.sold != want.sold || run.tax != want.tax || run.received != want.received) Fail("totals differ");
  if (run.balance != want.balance || run.cost != want.cost) Fail("what is left differs");
  if (run.years.size() != want.years.size()) Fail("years differ in number");
  for (std::size_t y = 0; y < want.years.size(); ++y)
    if (!Same(run.years[y], want.years[y])) Fail("a year differs");
  return 0;
}
