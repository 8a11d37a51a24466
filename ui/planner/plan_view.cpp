// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plan_view.h"

#include "core/convert.h"
#include "core/format.h"
#include "ui/widgets/refusal_text.h"

namespace ui {
namespace {

// Turns the typed inputs of the planner pages into a PlanView of headings, table columns and rows,
// and chart series. GrowthView compares the schemes year by year; SavingsView follows one savings
// plan, either read from the inputs or handed over already read. Each asks the core for the
// figures, then fills rows and series in one loop, so cells must be appended in the order of the
// columns. When the core refuses the inputs, a NoFigures with the reason comes back in place of
// the view.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsAfterTax(core::Taxation taxation) { return taxation == core::Taxation::AfterTax; }
QString TaxNote(core::Taxation taxation) { return IsAfterTax(taxation) ? QStringLiteral("（税引後）") : QString(); }


// The amount a scheme starts from in year 0: the principal on the first
// page; on the second, the target itself, which a term of no years needs.
double StartingYen(const PageInputs& inputs) {
  // An amount the core cannot parse starts the line at 0.
  const auto amount = core::ParseCurrency(StdText(inputs.amount));
  return amount ? Plotted(*amount) : 0.0;
}

QString GrowthHeading(const PageInputs& inputs, core::Taxation taxation) {
  const QString terms = QStringLiteral("期間 %1年、年利率 %2％").arg(inputs.years, inputs.rate);
  const QString figures =
      inputs.page == core::Page::PrincipalToTotal
          ? QStringLiteral("元本 %1円、%2：各年末の元利合計").arg(inputs.amount, terms)
          : QStringLiteral("元利合計 %1円、%2：その年数で元利合計に届く元本").arg(inputs.amount, terms);
  // All three are filled in by one arg call, so a %2 inside the caption is not taken for a place
  // to fill.
  return QStringLiteral("「%1」より　%2%3").arg(inputs.caption, figures, TaxNote(taxation));
}

// The term comes in as text, which SavingsView makes from the last entry's months and not from
// inputs.years.
QString SavingsHeading(const SavingsInputs& inputs, const QString& term) {
  // An initial sum left out is none.
  const QString initial = inputs.initial.isEmpty() ? QStringLiteral("0") : inputs.initial;
  return QStringLiteral("初期元本 %1円、%2 %3円、期間 %4、年利率 %5％")
      .arg(initial, DepositName(inputs.convention.frequency), inputs.monthly, term, inputs.rate);
}

}  // namespace

std::string StdText(const QString& text) { return text.toStdString(); }
QString CoreText(const std::string& text) { return QString::fromStdString(text); }
QString YenText(core::Currency yen) { return CoreText(core::PlanAmountText(yen)); }
// The chart takes whole yen as a double, which is exact up to 2^53, about 9,007兆円.
double Plotted(core::Currency yen) { return static_cast<double>(yen.WholeUnits()); }

// An age wins over a term, and a term over the year number. A row ending at 36 months has no term
// text and reads 3年; one ending at 42 months reads as its term.
QString RowHeading(const FigureRow& row) {
  if (row.age) return QStringLiteral("%1歳").arg(*row.age);
  return row.term.isEmpty() ? QStringLiteral("%1年").arg(row.year) : row.term;
}

QString YearHeading(const PlanView& view) { return view.byAge ? QStringLiteral("年齢") : kYearHeading; }

QString FigureName(core::Currency core::SavingsFigures::*figure) {
  return Utf8(core::PlanFigureOf(figure).caption);
}

// wordBreak is an offset into the core's UTF-8 caption, so the caption is cut before either half
// becomes a QString. An offset of 0 means no break: the first half is empty and the second is the
// whole caption.
QString FigureColumn(core::Currency core::SavingsFigures::*figure) {
  const core::PlanFigure& row = core::PlanFigureOf(figure);
  QString heading = Utf8(row.caption.substr(0, row.wordBreak));
  if (row.wordBreak > 0) heading += kWordBreak;
  return heading + Utf8(row.caption.substr(row.wordBreak)) + QStringLiteral("(円)");
}

QString ColumnName(const QString& column) { return QString(column).remove(kWordBreak); }

// Word breaks and plain spaces both end a line, and empty parts are dropped, so two together leave
// no blank line.
QStringList ColumnLines(const QString& column) {
  return QString(column).replace(kWordBreak, QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

NoFigures PlanRefusal(core::Rejected refusal, core::Calculation calculation, core::Frequency frequency) {
  return {RefusalText(refusal, calculation, frequency == core::Frequency::Yearly)};
}

QString DepositName(core::Frequency frequency) {
  return Utf8(core::QuantityOf(core::Calculation::Savings, core::Input::Monthly)
                  .CaptionFor(frequency == core::Frequency::Yearly));
}

// Empty for whole years, which makes RowHeading fall back to the year number.
QString PartYearTerm(std::int32_t months) {
  return months % 12 != 0 ? CoreText(core::TermText(months)) : QString();
}

ConventionTexts::ConventionTexts(const ConventionInputs& in)
    : bonus_(StdText(in.bonus)), months_(StdText(in.bonusMonths)), fee_(StdText(in.fee)), inflation_(StdText(in.inflation)),
      raise_(StdText(in.schedule.raise)), raiseYen_(StdText(in.schedule.raiseYen)), changes_(StdText(in.schedule.changes)),
      depositYears_(StdText(in.schedule.depositYears)), lumps_(StdText(in.schedule.lumps)) {
  // Filled from the converted members, which are all constructed by the time the body runs. The
  // braces go by position, so their order must follow the core's struct.
  convention_ = {in.basis,   in.timing,    bonus_,    months_, fee_, inflation_, in.account, in.frequency,
                 {raise_, raiseYen_, changes_, depositYears_, lumps_}};
}

SavingsTexts::SavingsTexts(const SavingsInputs& in)
    : initial_(StdText(in.initial)), monthly_(StdText(in.monthly)), years_(StdText(in.years)),
      rate_(StdText(in.rate)), target_(StdText(in.target)), convention_(in.convention) {}

// A sum left out goes to the core as a default InitialText, not as an empty text to be read.
core::InitialText SavingsTexts::Initial() const {
  return initial_.empty() ? core::InitialText() : core::InitialText(initial_);
}

std::variant<core::SavingsPlan, core::Rejected> SavingsTexts::Plan() const {
  return core::ReadSavings(Initial(), monthly_, years_, rate_, convention_.get());
}

// Each search leaves out the text it is to find: the years for a term, the rate for a rate. Any
// other calculation is taken as a search for the deposit, without the monthly text.
std::variant<core::SavingsGoal, core::Rejected> SavingsTexts::Goal(core::Calculation search) const {
  if (search == core::Calculation::Term) return core::ReadTermGoal(target_, Initial(), monthly_, rate_, convention_.get());
  if (search == core::Calculation::Rate) return core::ReadRateGoal(target_, Initial(), monthly_, years_, convention_.get());
  return core::ReadDepositGoal(target_, Initial(), years_, rate_, convention_.get());
}

// A target that does not parse counts as none, so it never stops the plan from being shown.
std::optional<core::Currency> SavingsTexts::Target() const {
  if (target_.empty()) return std::nullopt;
  const auto target = core::ParseCurrency(target_);
  return target ? std::optional(*target) : std::nullopt;
}

QString Convention(const ConventionInputs& convention, core::Flow flow) {
  const ConventionTexts texts(convention);
  const auto terms = core::ReadConvention(texts.get());
  const auto* read = std::get_if<core::ConventionValues>(&terms);
  // While a text of it is refused, what was chosen still stands: NISA stays NISA.
  core::ConventionValues chosen;
  // Only the four choices that need no parsing are copied; the typed terms stay as a new
  // ConventionValues has them.
  chosen.basis = convention.basis;
  chosen.timing = convention.timing;
  chosen.account = convention.account;
  chosen.frequency = convention.frequency;
  return CoreText(core::ConventionText(read ? *read : chosen, flow));
}

// Makes a line for each scheme and a row for each year. pointYears is left empty, which
// PlanChartView reads as point n standing for year n.
PlanOutcome GrowthView(const PageInputs& inputs, core::Taxation taxation) {
  const core::Series series =
      core::ByYear(inputs.page, StdText(inputs.amount), StdText(inputs.years), StdText(inputs.rate), taxation);
  if (const auto* refusal = std::get_if<core::Rejected>(&series)) return NoFigures{RefusalText(*refusal, core::CalculationOf(inputs.page))};
  const auto& years = std::get<std::vector<core::Results>>(series);

  PlanView view;
  view.heading = GrowthHeading(inputs, taxation);
  view.chart = ChartKind::Lines;
  const QString tax = IsAfterTax(taxation) ? QStringLiteral(" 税引後") : QString();
  for (const core::Scheme& scheme : core::kSchemes) {
    const QString name = QString::fromUtf8(scheme.name.data(), static_cast<qsizetype>(scheme.name.size()));
    view.columns << name + tax + QStringLiteral("(円)");
    // Two words at most, each a line of the heading on screen.
    if (scheme.compounded())
      view.columns << name + (IsAfterTax(taxation) ? QStringLiteral(" 税引後利回り(％)") : QStringLiteral(" 利回り(％)"));
    // The line opens with its year 0 amount, so it holds one point more than the table has rows.
    view.series.append({name + tax, {StartingYen(inputs)}, {}, {}});
  }
  for (std::size_t y = 0; y < years.size(); ++y) {
    FigureRow row{static_cast<int>(y) + 1, {}, {}, {}};
    for (std::size_t s = 0; s < core::kSchemes.size(); ++s) {
      const core::Row& figures = years[y].rows[s];
      // A row without figures after tax shows those before tax.
      const bool afterTax = IsAfterTax(taxation) && figures.afterTax;
      const QString amount = CoreText(afterTax ? figures.afterTax->amountText : figures.amountText);
      row.cells << amount;
      // The same test as for the columns, so that a yield cell falls under its yield heading.
      if (figures.scheme->compounded())
        row.cells << CoreText(afterTax ? figures.afterTax->yieldText : figures.yieldText);
      // Rows and series are paired by index, so both must follow the order of core::kSchemes.
      ChartSeries& line = view.series[static_cast<qsizetype>(s)];
      line.yen << Plotted(afterTax ? figures.afterTax->amount : figures.amount);
      line.finalText = amount;
    }
    view.rows << row;
  }
  return view;
}

PlanOutcome SavingsView(const SavingsInputs& inputs, core::Taxation taxation) {
  const SavingsTexts texts(inputs);
  const auto plan = texts.Plan();
  if (const auto* refusal = std::get_if<core::Rejected>(&plan)) return PlanRefusal(*refusal, core::Calculation::Savings, inputs.convention.frequency);
  return SavingsView(inputs, std::get<core::SavingsPlan>(plan), texts.Target(), taxation);
}

// `partYear` holds the final figures of a term found in months; null means the plan's own months
// stand. With years 3 and months 42, the schedule is run for 36 months and partYear is added as a
// fourth row. With years 0 and months 7, partYear is the only row.
PlanOutcome SavingsView(const SavingsInputs& inputs, const core::SavingsPlan& plan,
                        std::optional<core::Currency> target, core::Taxation taxation,
                        const core::SavingsFigures* partYear) {
  std::vector<core::SavingsFigures> years;
  // A term found in months has its whole years, if any, then its last part.
  if (!partYear || partYear->years > 0) {
    // A copy, so that shortening the months leaves the caller's plan as it was.
    core::SavingsPlan whole = plan;
    if (partYear) whole.months = 12 * partYear->years;
    const core::SavingsSchedule schedule = core::SavingsByYear(whole);
    if (const auto* refusal = std::get_if<core::Rejected>(&schedule))
      return PlanRefusal(*refusal, core::Calculation::Savings, inputs.convention.frequency);
    years = std::get<std::vector<core::SavingsFigures>>(schedule);
  }
  if (partYear && partYear->months % 12 != 0) years.push_back(*partYear);
  const bool afterTax = IsAfterTax(taxation);
  const core::ConventionValues& terms = plan.terms;
  const bool real = terms.inflation != core::Currency{};
  const bool nisa = terms.nisa();
  // Deposits that change: each year's own, first.
  const bool changing = !terms.schedule.steady();
  // The heading, the final amounts and the NISA stop are taken from this entry, so `years` must
  // not be empty here.
  const core::SavingsFigures& last = years.back();

  PlanView view;
  // Said apart from the rate, which is the bank's before tax whatever is shown.
  view.heading = SavingsHeading(inputs, CoreText(core::TermText(last.months))) +
                 (afterTax ? QStringLiteral("、金額は税引後") : QString());
  view.chart = ChartKind::StackedBands;
  using Figures = core::SavingsFigures;
  // First of the columns, as its cell is prepended to each row below.
  if (changing) view.columns << DepositName(terms.frequency).replace(QStringLiteral("の"), QStringLiteral("の\u200B")) + QStringLiteral("(円)");
  view.columns << FigureColumn(&Figures::deposited) << FigureColumn(&Figures::balance)
               << FigureColumn(&Figures::interest);
  // In NISA no tax is taken: its tax and balance after tax say nothing new.
  const bool taxed = afterTax && !nisa;
  if (taxed) view.columns << FigureColumn(&Figures::tax) << FigureColumn(&Figures::afterTax);
  // A break where a heading may take a second line.
  if (nisa)
    view.columns << QStringLiteral("課税口座の\u200B税引後\u200B残高(円)") << QStringLiteral("非課税の\u200B効果(円)");
  // Today's yen of what is shown: after tax, the balance after tax.
  const QString realName = FigureName(taxed ? &Figures::realAfterTax : &Figures::realBalance);
  if (real) view.columns << realName + QStringLiteral("\u200B(今日の円)");

  // Year 0: the initial sum alone, neither interest nor tax yet.
  const core::Currency initial = plan.initial;
  // Every series opens with a year 0 value, matching the 0 put into pointYears, so point n belongs
  // to row n - 1.
  ChartSeries deposited{FigureName(&Figures::deposited), {Plotted(initial)}, {}, {}};
  ChartSeries gains{QStringLiteral("税引後の利息"), {0}, {}, {}};
  ChartSeries tax{FigureName(&Figures::tax), {0}, {}, {}};
  // This series and the taxable one are filled on every pass, but join the overlays only with
  // inflation or NISA.
  ChartSeries today{realName, {Plotted(initial)}, {}, LineLook::TodaysYen};
  ChartSeries taxable{QStringLiteral("課税口座の税引後残高"), {Plotted(initial)}, {}, LineLook::Taxable};
  view.pointYears << 0;
  // Inside the loop `plan` is one entry's figures and hides the parameter of the same name.
  for (const core::SavingsFigures& plan : years) {
    FigureRow row{plan.years, {YenText(plan.deposited), YenText(plan.balance), YenText(plan.interest)},
                  PartYearTerm(plan.months), {}};
    if (changing) row.cells.prepend(YenText(plan.deposit));
    if (taxed) row.cells << YenText(plan.tax) << YenText(plan.afterTax);
    // Both of one sign: a tax is never more than the balance it is taken from.
    if (nisa) row.cells << YenText(plan.balance - plan.taxSaved) << YenText(plan.taxSaved);
    const core::Currency realShown = afterTax ? plan.realAfterTax : plan.realBalance;
    if (real) row.cells << YenText(realShown);
    today.yen << Plotted(realShown);
    today.finalText = YenText(realShown);
    // What a taxable account would leave: a balance of 1,100,000 with 20,000 of tax saved gives
    // 1,080,000.
    taxable.yen << Plotted(plan.balance - plan.taxSaved);
    taxable.finalText = YenText(plan.balance - plan.taxSaved);
    // Only the first row to reach the target is kept, judged by the balance that is shown. The row
    // is not appended yet, so the size is its index.
    if (target && view.reachedRow < 0 && (afterTax ? plan.afterTax : plan.balance) >= *target)
      view.reachedRow = static_cast<int>(view.rows.size());
    view.rows << row;
    // A part year stands at its true place: 42 months is 3.5.
    view.pointYears << plan.months / 12.0;
    deposited.yen << Plotted(plan.deposited);
    // Counted after tax, so that the tax can be stacked as a band of its own: 1,000,000 deposited,
    // 80,000 of gains and 20,000 of tax reach 1,100,000.
    gains.yen << Plotted(plan.afterTax - plan.deposited);
    tax.yen << Plotted(plan.tax);
  }
  deposited.finalText = YenText(last.deposited);
  gains.finalText = YenText(last.afterTax - last.deposited);
  tax.finalText = YenText(last.tax);
  view.series << deposited << gains;
  // Before tax, the tax is a band of the balance; after it, it is gone, and
  // NISA takes none.
  if (!afterTax && !nisa) view.series << tax;
  view.topName = FigureName(afterTax ? &Figures::afterTax : &Figures::balance);
  view.topText = YenText(afterTax ? last.afterTax : last.balance);
  // The same amount at every point, year 0 included, draws a level line.
  if (target)
    view.overlays << ChartSeries{QStringLiteral("目標額"), QList<double>(deposited.yen.size(), Plotted(*target)),
                                 YenText(*target), LineLook::Target};
  if (real) view.overlays << today;
  if (nisa) view.overlays << taxable;
  if (const auto stop = last.nisaStopMonth) {
    const QString note = QStringLiteral("NISAの上限で%1ヶ月目に積立停止").arg(*stop);
    view.heading += QStringLiteral("、") + note;
    // A stop in month 30 is marked at 2.5 years. The loop below passes the rows ending at 12 and
    // 24 months and halts at index 2, which ends at 36. It relies on the last entry reaching the
    // stop month.
    view.marks << ChartMark{QStringLiteral("NISA積立停止"), *stop / 12.0};
    // The row of the year the stop falls in.
    view.markedRow = 0;
    while (years[static_cast<std::size_t>(view.markedRow)].months < *stop) ++view.markedRow;
    view.markedNote = note;
  }
  return view;
}

}  // namespace ui
