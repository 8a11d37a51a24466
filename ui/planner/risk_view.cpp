// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/risk_view.h"

#include <array>

namespace ui {
namespace {

// The percentiles the chart draws, as indices of core::kPercentiles, and
// the columns of those the table shows: the band of 5 to 95 % and the
// median, so that the table keeps its columns whole on a small screen.
struct Shown {
  std::size_t index;
  const char* column;  // none: drawn only
};
// Entry k feeds line k in AddRanges, so the order here must stay that of the bands there: 5, 25,
// 50, 75 and 95 %. Indices 1 and 5 are passed over, neither drawn nor shown.
constexpr std::array<Shown, 5> kShown{{{0, "下位5％(円)"},
                                       {2, nullptr},
                                       {3, "中央値(円)"},
                                       {4, nullptr},
                                       {6, "上位5％(円)"}}};

const core::Spread& SpreadOf(const core::YearRange& year, bool afterTax) {
  return afterTax ? year.afterTax : year.balance;
}
const core::Spread& SpreadOf(const core::YearRange& year, core::Taxation taxation) {
  return SpreadOf(year, taxation == core::Taxation::AfterTax);
}

// Whole-number arithmetic, so nothing is rounded: 623 gives 62.3％ and 1000 gives 100.0％. Expects a
// value of zero or more.
QString Percent(std::int32_t tenths) { return QStringLiteral("%1.%2％").arg(tenths / 10).arg(tenths % 10); }

QString Runs(const core::RunFacts& run, bool estimate) {
  return QStringLiteral("（%1%2回の試算）")
      .arg(estimate ? QStringLiteral("速報、") : QString(), YenText(core::Currency::FromWhole(run.runs)));
}

}  // namespace

// Appends to the view in place: one heading for each shown percentile, then the matching cells on
// each row. Both loops walk kShown in the same order, which keeps figures under their own
// headings.
void AddRanges(PlanView& view, const std::vector<core::YearRange>& years, bool afterTax) {
  // Row r is paired with years[r], and the bands start from the first series. Where either is not
  // to be had the view is left untouched, before a column has been added.
  if (years.size() != static_cast<std::size_t>(view.rows.size()) || view.series.isEmpty()) return;
  for (const Shown& shown : kShown)
    if (shown.column) view.columns << QString::fromUtf8(shown.column);
  RangeBands bands;
  // Year 0: every path starts from the initial sum.
  const double start = view.series.first().yen.value(0);
  // In the order of kShown. With the start put in first, each line has one point more than the
  // table has rows: 30 years give 31 points.
  std::array<QList<double>*, kShown.size()> lines{&bands.p5, &bands.p25, &bands.p50, &bands.p75, &bands.p95};
  for (QList<double>* line : lines) line->append(start);
  for (qsizetype r = 0; r < view.rows.size(); ++r) {
    const core::Spread& spread = SpreadOf(years[static_cast<std::size_t>(r)], afterTax);
    for (std::size_t k = 0; k < kShown.size(); ++k) {
      const core::Currency figure = spread.percentiles[kShown[k].index];
      if (kShown[k].column) view.rows[r].cells << YenText(figure);
      lines[k]->append(Plotted(figure));
    }
  }
  // The description speaks of the final year alone, by the same percentile indices as kShown.
  const core::Spread& last = SpreadOf(years.back(), afterTax);
  bands.description = QStringLiteral("5〜95％の幅 %1円〜%2円、25〜75％の幅 %3円〜%4円、中央値 %5円（帯と実線）")
                          .arg(YenText(last.percentiles[0]), YenText(last.percentiles[6]),
                               YenText(last.percentiles[2]), YenText(last.percentiles[4]),
                               YenText(last.percentiles[3]));
  view.ranges = bands;
}

// Needs at least one year, as the last one is what it tells of. The test is whether a chance is
// there, not its size: a chance of 0 is still told, as 0.0％.
QString RangeSentence(const core::SavingsRange& range, core::Taxation taxation, bool estimate) {
  const core::YearRange& last = range.years.back();
  if (last.chanceTenths)
    return QStringLiteral("目標額に届く確率 %1").arg(Percent(*last.chanceTenths)) + Runs(range.run, estimate);
  const core::Spread& spread = SpreadOf(last, taxation);
  return QStringLiteral("中央値 %1円、5〜95％の幅 %2円〜%3円")
             .arg(YenText(spread.percentiles[3]), YenText(spread.percentiles[0]), YenText(spread.percentiles[6])) +
         Runs(range.run, estimate);
}

QString DrawdownSentence(const core::DrawdownRange& range, bool estimate) {
  QString sentence =
      QStringLiteral("%1もつ確率 %2").arg(CoreText(core::TermText(range.months)), Percent(range.lastingTenths));
  QStringList runOut;
  // A share of the paths with no run-out year is left out, and with none at all the whole clause
  // goes. With 10 % in year 22 and 25 % in year 27 it reads 、経路の10％が22年目・25％が27年目までに尽きる.
  for (std::size_t q = 0; q < core::kRunOutPercents.size(); ++q)
    if (const auto year = range.runOutYears[q])
      runOut << QStringLiteral("%1％が%2年目").arg(core::kRunOutPercents[q]).arg(*year);
  if (!runOut.isEmpty()) sentence += QStringLiteral("、経路の") + runOut.join(QStringLiteral("・")) + QStringLiteral("までに尽きる");
  return sentence + Runs(range.run, estimate);
}

}  // namespace ui
