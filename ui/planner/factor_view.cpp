// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/factor_view.h"

#include <algorithm>

#include "core/calc.h"
#include "core/convention.h"
#include "core/convert.h"
#include "core/savings.h"

namespace ui {
namespace {

using core::Currency;
using core::Factor;

// The rounding every table states: halves up at the fifth decimal.
const QString kRounding = QStringLiteral("小数点以下第5位を四捨五入");

QString Yen(std::int64_t yen) { return YenText(Currency::FromWhole(yen)) + QStringLiteral("円"); }
QString Percent(Currency rate) { return CoreText(core::PercentText(rate)) + QStringLiteral("％"); }
QString FactorCaption(const core::FactorName& factor) {
  return QString::fromUtf8(factor.caption.data(), static_cast<qsizetype>(factor.caption.size()));
}

NoFigures Missing(const QString& name) { return {name + QStringLiteral("を入力してください。")}; }
NoFigures Unread(const QString& name) { return {name + QStringLiteral("が数として読めません。")}; }
NoFigures Over(const QString& name, const QString& limit) { return {name + QStringLiteral("は%1までです。").arg(limit)}; }

// A percentage of the rate field, 0 ... 50; an empty text is `none`, or missing.
std::variant<Currency, NoFigures> ReadPercent(const QString& text, const QString& name,
                                              std::optional<Currency> none = std::nullopt) {
  // Tested before parsing, so that a blank field takes its default and is not reported as
  // unreadable.
  if (text.isEmpty()) {
    if (none) return *none;
    return Missing(name);
  }
  const core::Converted<Currency> read = core::ParseCurrency(StdText(text));
  if (!read) return Unread(name);
  // The limit itself is allowed: 50 passes.
  if (*read > Currency::FromWhole(core::kMaxRatePercent)) return Over(name, Percent(Currency::FromWhole(core::kMaxRatePercent)));
  return *read;
}

// What a cell means: for `one` yen (1, or the amount), the factor's `value` in yen.
QString Meaning(Factor factor, std::int32_t years, const QString& one, const QString& value) {
  // Each arg call fills the lowest-numbered place still open, so the calls follow the numbering of
  // the sentence. Where the term is %1, `years` goes in first and then `one` and `value` together
  // as %2 and %3; otherwise `one` leads.
  switch (factor) {
    case Factor::FutureValue: return QStringLiteral("いまの%1円は%2年後に%3円になる").arg(one).arg(years).arg(value);
    case Factor::PresentValue:
      return QStringLiteral("%1年後に%2円にするには、いま%3円あればよい").arg(years).arg(one, value);
    case Factor::AnnuityFutureValue:
      return QStringLiteral("毎年末に%1円ずつ%2年積み立てると%3円").arg(one).arg(years).arg(value);
    case Factor::SinkingFund:
      return QStringLiteral("%1年後に%2円をためるには、毎年末に%3円ずつ積み立てる").arg(years).arg(one, value);
    case Factor::AnnuityPresentValue:
      return QStringLiteral("毎年末に%1円ずつ%2年受け取るには、いま%3円あればよい").arg(one).arg(years).arg(value);
    case Factor::CapitalRecovery:
      return QStringLiteral("いまの%1円を%2年で取り崩すと、毎年末に%3円ずつ受け取れる").arg(one).arg(years).arg(value);
  }
  // Reached only by a value outside the six cases.
  return {};
}

}  // namespace

// Takes the row first, though the values are stored by column. Row 0 is year 1. The last subscript
// picks one factor out of the set kept for that rate and year. No bound is checked: the caller
// keeps row below years and column below the number of rates.
std::int64_t FactorGrid::At(int row, int column) const {
  return values[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]
               [static_cast<std::size_t>(factor->factor)];
}

// Checks the fields one after another and returns the first reason met, so the user is told of one
// trouble at a time. The factors are worked out only after all the checks have passed.
std::variant<FactorGrid, NoFigures> ReadFactorGrid(const FactorInputs& inputs) {
  const QString rateName = QStringLiteral("年利率");
  const auto from = ReadPercent(inputs.rateFrom, rateName);
  if (const auto* none = std::get_if<NoFigures>(&from)) return *none;
  // An empty last rate becomes the first one, which makes the range zero wide and gives one
  // column.
  const auto to = ReadPercent(inputs.rateTo, rateName, std::get<Currency>(from));
  if (const auto* none = std::get_if<NoFigures>(&to)) return *none;
  const auto step = ReadPercent(inputs.rateStep, QStringLiteral("刻み"), Currency::FromWhole(1));
  if (const auto* none = std::get_if<NoFigures>(&step)) return *none;
  const Currency by = std::get<Currency>(step);
  // The step divides the range below, so zero has to be turned away before that.
  if (by == Currency{}) return NoFigures{QStringLiteral("刻みは0より大きい値です。")};

  const QString yearsName = QStringLiteral("年数");
  if (inputs.years.isEmpty()) return Missing(yearsName);
  const core::Converted<std::int32_t> years = core::ParseLong(StdText(inputs.years));
  if (!years) return Unread(yearsName);
  if (*years > core::kMaxFactorYears) return Over(yearsName, QStringLiteral("%1年").arg(core::kMaxFactorYears));
  // At least one row must exist: the page limits its chosen cell to years − 1, which would be −1
  // for an empty table.
  if (*years < 1) return NoFigures{QStringLiteral("年数は1年以上です。")};

  FactorGrid grid;
  // A combo box with nothing chosen gives −1, which becomes the first factor; 5 is the last of the
  // six. The grid only points at the entry in core::kFactors, and its copies share it.
  grid.factor = &core::kFactors[static_cast<std::size_t>(std::clamp(inputs.factor, 0, 5))];
  grid.years = *years;
  if (!inputs.amount.isEmpty()) {
    const core::Converted<Currency> amount = core::ParseCurrency(StdText(inputs.amount));
    // A remainder by the scale is a fraction of a yen, so 100.5 is refused with the same sentence
    // as a text that is no number.
    if (!amount || amount->count() % Currency::kScale != 0) return Unread(QStringLiteral("金額"));
    if (*amount > Currency::FromWhole(core::kMaxFactorAmountYen))
      return Over(QStringLiteral("金額"), Yen(core::kMaxFactorAmountYen));
    grid.amount = amount->WholeUnits();
  }
  // Either way round, the lowest rate first, as the tables print them.
  const Currency low = std::min(std::get<Currency>(from), std::get<Currency>(to));
  const Currency high = std::max(std::get<Currency>(from), std::get<Currency>(to));
  // Whole steps that fit, plus the first column. From 1 to 10 by 1 is 9 / 1 + 1 = 10 columns; by 2
  // it is 9 / 2 = 4, plus 1, so 5 columns: 1, 3, 5, 7 and 9 %. The upper rate is shown only when a
  // step lands on it.
  const std::int64_t columns = (high - low).count() / by.count() + 1;
  // Tested before any factor is worked out, so a tiny step costs nothing: 0 to 50 by 1 would be 51
  // columns and stops here.
  if (columns > kMaxFactorColumns)
    return NoFigures{QStringLiteral("年利率の列は%1までです。刻みを大きくしてください。").arg(kMaxFactorColumns)};
  for (std::int64_t c = 0; c < columns; ++c) {
    // Rates and values grow together, so that one column number serves both.
    const Currency rate = Currency::FromCount(low.count() + c * by.count());
    grid.rates.push_back(rate);
    grid.values.push_back(core::FactorsByYear(rate, grid.years));
  }
  return grid;
}

// Builds cells and meanings in the same loops, so that a row and column number finds a cell and
// its sentence alike.
PlanView FactorView(const FactorGrid& grid) {
  PlanView view;
  // One column has no second rate to take the step from. For more, the heading names the last rate
  // reached, not the one typed: 1 to 10 by 2 reads 1 to 9 %.
  const QString rates = grid.rates.size() == 1
                            ? QStringLiteral("年利%1").arg(Percent(grid.rates.front()))
                            : QStringLiteral("年利%1〜%2（%3刻み）")
                                  .arg(Percent(grid.rates.front()), Percent(grid.rates.back()),
                                       Percent(grid.rates[1] - grid.rates[0]));
  view.heading = QStringLiteral("%1（%2）：%3、1〜%4年").arg(FactorCaption(*grid.factor), kRounding, rates).arg(grid.years);
  view.chart = ChartKind::None;
  for (const Currency rate : grid.rates) view.columns << Percent(rate);
  // Years count from 1 and the grid's rows from 0, hence year − 1 below.
  for (std::int32_t year = 1; year <= grid.years; ++year) {
    FigureRow row{year, {}, {}, {}};
    QStringList meanings;
    for (int column = 0; column < static_cast<int>(grid.rates.size()); ++column) {
      row.cells << CoreText(core::FactorText(grid.At(year - 1, column)));
      meanings << CellSentence(grid, year - 1, column);
    }
    view.rows << row;
    view.meanings << meanings;
  }
  return view;
}

// The sentence is for 1 yen, so the factor as printed is also the result in yen. Row 9 is said as
// 10 years.
QString CellSentence(const FactorGrid& grid, int row, int column) {
  const QString value = CoreText(core::FactorText(grid.At(row, column)));
  return QStringLiteral("%1 %2（年%3、%4年）：%5")
      .arg(FactorCaption(*grid.factor), value, Percent(grid.rates[static_cast<std::size_t>(column)]))
      .arg(row + 1)
      .arg(Meaning(grid.factor->factor, row + 1, QStringLiteral("1"), value));
}

// An amount of 0 still counts as given and yields a line. The first product uses the factor as
// printed, the second is worked anew from rate and term: at 2 % and 10 years, 1,000,000 yen ×
// 10.9497 is 10,949,700 yen, while the unrounded factor gives about 10,949,721. The sentence in
// the middle tells the printed product.
QString AmountLine(const FactorGrid& grid, int row, int column) {
  if (!grid.amount) return {};
  const std::int64_t value = grid.At(row, column);
  const std::int64_t printed = core::PrintedProduct(value, *grid.amount);
  const std::int64_t exact =
      core::ExactProduct(grid.factor->factor, grid.rates[static_cast<std::size_t>(column)], row + 1, *grid.amount);
  return QStringLiteral("金額 %1 × %2 ＝ %3：%4（丸めない係数では %5）")
      .arg(Yen(*grid.amount), CoreText(core::FactorText(value)), Yen(printed),
           Meaning(grid.factor->factor, row + 1, YenText(Currency::FromWhole(*grid.amount)),
                   YenText(Currency::FromWhole(printed))),
           Yen(exact));
}

}  // namespace ui
