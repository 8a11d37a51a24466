// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/drawdown_view.h"

#include <cstdint>
#include <optional>

#include "core/life_plan.h"
#include "core/spending.h"
#include "core/withdrawal.h"

namespace ui {
namespace {

QString Yen(std::int64_t amount) { return YenText(core::Currency::FromWhole(amount)); }

// 毎月 or 毎年: how often a withdrawal comes.
QString Every(const DrawdownInputs& inputs) {
  return inputs.convention.frequency == core::Frequency::Yearly ? QStringLiteral("毎年") : QStringLiteral("毎月");
}

// What a withdrawal is, as the way takes it.
QString Each(const DrawdownInputs& inputs) {
  switch (inputs.way) {
    case core::WithdrawalWay::Fixed:
      return QStringLiteral("%1 %2円%3").arg(Every(inputs), inputs.monthly,
                                             inputs.net ? QStringLiteral("（受取額）") : QString());
    case core::WithdrawalWay::Indexed:
      return QStringLiteral("%1 %2円（物価連動%3）").arg(Every(inputs), inputs.monthly,
                                                     inputs.net ? QStringLiteral("、受取額") : QString());
    case core::WithdrawalWay::Percent: return QStringLiteral("残高の年%1％").arg(inputs.percent);
    case core::WithdrawalWay::Spread: return QStringLiteral("残りの回数で割った額");
  }
  return {};
}

// The term is the figures' own, 30年 or 2年6ヶ月, as the drawdown ran it.
QString Heading(const DrawdownInputs& inputs, DrawdownQuestion question, const core::WithdrawalFigures& found,
                const QString& sought) {
  const QString term = CoreText(core::WithdrawalTermText(found.months));
  if (question == DrawdownQuestion::Start)
    return QStringLiteral("年利率 %1％で%2を%3：取り崩し開始額 %4円が要ります").arg(inputs.rate, Each(inputs), term, sought);
  if (question == DrawdownQuestion::Rate)
    return QStringLiteral("取り崩し開始額 %1円から%2を%3：年利率 %4％が要ります")
        .arg(inputs.start, Each(inputs), term, sought);
  const QString start = QStringLiteral("取り崩し開始額 %1円、年利率 %2％、").arg(inputs.start, inputs.rate);
  const QString monthly = YenText(found.monthly);
  const bool yearly = inputs.convention.frequency == core::Frequency::Yearly;
  if (FollowsBalance(inputs.way))
    return start + QStringLiteral("%1を%2：%3 %4円").arg(Each(inputs), term, yearly ? QStringLiteral("初年") : QStringLiteral("初月"), monthly);
  if (question == DrawdownQuestion::Withdrawal)
    return start + QStringLiteral("期間 %1：%2%3 %4円まで取り崩せます")
                       .arg(term, inputs.way == core::WithdrawalWay::Indexed ? QStringLiteral("初年は") : QString(),
                            Every(inputs), monthly);
  const QString each = start + Each(inputs) + QStringLiteral("：");
  if (!found.months) return each + QStringLiteral("%1もちます").arg(term);
  return each + QStringLiteral("%1で尽きます（残り %2円）").arg(term, YenText(found.remainder));
}

// What was drawn in all, after the heading.
QString Totals(const core::DrawdownFigures& drawn) {
  if (!drawn.taxed) return QStringLiteral("。取り崩しの合計 %1円").arg(Yen(drawn.sold));
  return QStringLiteral("。受取額の合計 %1円（売却 %2円、税 %3円）")
      .arg(Yen(drawn.received), Yen(drawn.sold), Yen(drawn.tax));
}

// The saver's age at the start, none where it is not given.
std::variant<std::optional<int>, NoFigures> AgeOf(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  const int age = text.toInt();
  if (age > core::kMaxAge)
    return PlanRefusal(core::Rejected{core::Input::Age, core::Reason::OverLimit}, core::Calculation::Savings);
  return age;
}

// In the words of the withdrawal as the page names it: a year's, when yearly.
NoFigures Refused(const DrawdownInputs& inputs, const core::Rejected& refusal,
                  core::Calculation calculation = core::Calculation::Withdraw) {
  return PlanRefusal(refusal, calculation, inputs.convention.frequency);
}

// A drawdown worked out, and the savings it continues.
struct Drawn {
  DrawdownInputs inputs;  // as the heading says them: continued, the start the savings give
  DrawdownQuestion question = DrawdownQuestion::Lasts;
  QString sought;  // the start or the rate found
  core::DrawdownFigures figures;
  // Continued: the balance at the plan's start, the plan's months before
  // the withdrawals and the years of them held, and a row a plan year,
  // saving, holding and drawing; alone, the drawdown's own years.
  core::Currency initial;
  std::int32_t savedMonths = 0;
  std::int32_t held = 0;
  std::vector<core::LifePlanYear> rows;
  bool continued = false;
  std::optional<core::DrawdownPlan> read;  // alone, the drawdown as read
};
using DrawnOutcome = std::variant<Drawn, NoFigures>;

// The ways that follow the balance run over the years given.
DrawdownQuestion Asked(const DrawdownInputs& inputs) {
  return FollowsBalance(inputs.way) ? DrawdownQuestion::Withdrawal : inputs.question;
}

// A balance the start cannot take is refused, for what it is.
std::optional<NoFigures> BeyondStart(core::Currency balance) {
  const core::Currency most = core::Currency::FromWhole(core::kMaxStartBalanceYen);
  if (balance <= most) return std::nullopt;
  return NoFigures{QStringLiteral("積立の残高%1円は、取り崩し開始額の上限%2円を超えます。").arg(YenText(balance), YenText(most))};
}

// A drawdown from the start typed: the start or the rate sought first, each
// input read once, then how long the withdrawal lasts from what was found;
// else how long it lasts, or how much it can be.
DrawnOutcome Alone(const DrawdownInputs& inputs, const ConventionTexts& convention) {
  Drawn drawn;
  drawn.inputs = inputs;
  drawn.question = Asked(inputs);
  const DrawdownQuestion question = drawn.question;
  const std::string start = StdText(inputs.start), rate = StdText(inputs.rate), monthly = StdText(inputs.monthly),
                    years = StdText(inputs.years), percent = StdText(inputs.percent), cost = StdText(inputs.cost);
  const core::DrawdownOptions options{inputs.way, percent, inputs.afterTax, cost, inputs.net};
  std::variant<core::DrawdownPlan, core::Rejected> read;
  if (question == DrawdownQuestion::Start || question == DrawdownQuestion::Rate) {
    const bool fund = question == DrawdownQuestion::Start;
    const auto goal = fund ? core::ReadFundGoal(monthly, years, rate, convention.get(), inputs.way)
                           : core::ReadWithdrawRateGoal(start, monthly, years, convention.get(), inputs.way);
    const core::Calculation asked = fund ? core::Calculation::Fund : core::Calculation::WithdrawRate;
    if (const auto* refusal = std::get_if<core::Rejected>(&goal)) return Refused(inputs, *refusal, asked);
    const auto values = core::ReadWayValues(options);
    if (const auto* refusal = std::get_if<core::Rejected>(&values)) return Refused(inputs, *refusal);
    const core::DrawdownGoal& g = std::get<core::DrawdownGoal>(goal);
    core::DrawdownPlan plan{g.withdrawal, inputs.way, std::get<core::WayValues>(values), inputs.afterTax, inputs.net};
    plan.withdrawal.monthly = g.monthly;
    if (fund) {
      const core::FundOutcome found = core::FundFor(g);
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return Refused(inputs, *refusal, asked);
      plan.withdrawal.start = std::get<core::FundFigures>(found).balance;
      drawn.sought = YenText(plan.withdrawal.start);
    } else {
      const core::WithdrawalRateOutcome found = core::RateToWithdraw(g);
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return Refused(inputs, *refusal, asked);
      const core::Currency percentRate = std::get<core::WithdrawalRateFigures>(found).rate;
      const auto step = core::StepRate(percentRate, g.withdrawal.terms);
      if (const auto* refusal = std::get_if<core::Rejected>(&step)) return Refused(inputs, *refusal, asked);
      plan.withdrawal.i = std::get<double>(step);
      plan.withdrawal.iLow = core::StepRateBeyond(percentRate, g.withdrawal.terms, plan.withdrawal.i);
      drawn.sought = CoreText(core::RateText(percentRate));
    }
    read = plan;
  } else {
    const bool termGiven = question == DrawdownQuestion::Withdrawal;
    read = core::ReadDrawdown(start, rate, {termGiven ? std::string_view() : monthly, termGiven ? years : std::string_view()},
                              convention.get(), options);
  }
  if (const auto* refusal = std::get_if<core::Rejected>(&read)) return Refused(inputs, *refusal);
  drawn.read = std::get<core::DrawdownPlan>(read);
  core::DrawdownOutcome outcome = core::Draw(*drawn.read);
  if (const auto* refusal = std::get_if<core::Rejected>(&outcome)) return Refused(inputs, *refusal);
  drawn.figures = std::move(std::get<core::DrawdownFigures>(outcome));
  const std::int32_t period = core::PeriodMonths(drawn.figures.rule);
  for (const core::DrawdownYear& year : drawn.figures.years)
    drawn.rows.push_back({year.year, period * year.paid, {}, core::Phase::Drawing, {},
                          core::Currency::FromWhole(year.balance), year.sold, year.tax, year.received});
  return drawn;
}

// The savings page's plan, held if asked, then drawn down as one plan for a
// life (core/life_plan.h), as zarumina-calc savings --withdraw works it: the
// savings' balance the start, what was deposited the cost of its sales. A
// withdrawal or a rate sought is the drawdown equation's from that balance.
DrawnOutcome Continued(const DrawdownInputs& inputs, const PlanShown& shown) {
  Drawn drawn;
  drawn.inputs = inputs;
  drawn.question = Asked(inputs);
  // A start that the savings give is not sought.
  if (drawn.question == DrawdownQuestion::Start) drawn.question = DrawdownQuestion::Lasts;
  const DrawdownQuestion question = drawn.question;
  const bool rateSought = question == DrawdownQuestion::Rate;
  if (!rateSought && inputs.rate.isEmpty())
    return Refused(inputs, {core::Input::Rate, core::Reason::Empty});
  const std::string monthly = question == DrawdownQuestion::Withdrawal ? std::string() : StdText(inputs.monthly);
  const std::string years = question == DrawdownQuestion::Lasts ? std::string() : StdText(inputs.years);
  const std::string rate = rateSought ? std::string() : StdText(inputs.rate), percent = StdText(inputs.percent);
  auto read = core::ReadContinued(shown.plan, inputs.hold.toInt(), rate, {monthly, years},
                                  {inputs.way, percent, inputs.afterTax, {}, inputs.net});
  if (const auto* refusal = std::get_if<core::Rejected>(&read)) {
    // The savings and the hold go on to 50 years at most.
    if (refusal->input == core::Input::WithdrawFrom)
      return NoFigures{QStringLiteral("積立と据え置きは合わせて%1年までです。").arg(core::kMaxSavingsYears)};
    return Refused(inputs, *refusal);
  }
  core::LifePlanInputs life = std::move(std::get<core::LifePlanInputs>(read));
  const bool sumSought = question == DrawdownQuestion::Withdrawal && !FollowsBalance(inputs.way);
  if (sumSought || rateSought) {
    const auto from = core::DrawdownFrom(life);
    if (const auto* refusal = std::get_if<core::Rejected>(&from)) return Refused(inputs, *refusal);
    const core::DrawdownPlan& plan = std::get<core::DrawdownPlan>(from);
    if (auto beyond = BeyondStart(plan.withdrawal.start)) return *beyond;
    if (sumSought) {
      const core::DrawdownOutcome found = core::Draw(plan);
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return Refused(inputs, *refusal);
      life.withdrawal = std::get<core::DrawdownFigures>(found).withdrawal.monthly.WholeUnits();
    } else {
      const core::WithdrawalRateOutcome found =
          core::RateToWithdraw({*plan.withdrawal.monthly, plan.withdrawal, inputs.way});
      if (const auto* refusal = std::get_if<core::Rejected>(&found))
        return Refused(inputs, *refusal, core::Calculation::WithdrawRate);
      life.drawingRate = std::get<core::WithdrawalRateFigures>(found).rate;
      drawn.sought = CoreText(core::RateText(*life.drawingRate));
    }
  }
  core::LifePlanOutcome outcome = core::LifePlan(life);
  if (const auto* refusal = std::get_if<core::Rejected>(&outcome)) return Refused(inputs, *refusal);
  core::LifePlanFigures& plan = std::get<core::LifePlanFigures>(outcome);
  if (auto beyond = BeyondStart(plan.saved.balance)) return *beyond;
  drawn.figures = std::move(plan.drawdown);
  drawn.inputs.start = YenText(plan.saved.balance);
  if (rateSought) drawn.inputs.rate = drawn.sought;
  drawn.initial = shown.plan.initial;
  drawn.savedMonths = life.saving.months;
  drawn.held = (life.saving.months - shown.plan.months) / 12;
  drawn.rows = std::move(plan.byYear);
  drawn.continued = true;
  return drawn;
}

}  // namespace

DrawdownAnswer DrawdownView(const DrawdownInputs& given) {
  const ConventionTexts convention(given.convention);
  const auto age = AgeOf(given.age);
  if (const auto* refusal = std::get_if<NoFigures>(&age)) return {{}, *refusal, {}, {}, {}};
  DrawnOutcome outcome = [&]() -> DrawnOutcome {
    if (!given.continues) return Alone(given, convention);
    if (const auto* none = std::get_if<NoFigures>(&*given.continues))
      return NoFigures{QStringLiteral("積立：") + none->reason};
    return Continued(given, std::get<PlanShown>(*given.continues));
  }();
  if (const auto* none = std::get_if<NoFigures>(&outcome)) return {{}, *none, {}, {}, {}};
  const Drawn& d = std::get<Drawn>(outcome);
  const DrawdownInputs& inputs = d.inputs;
  const DrawdownQuestion question = d.question;
  const core::DrawdownFigures& drawn = d.figures;
  const core::WithdrawalFigures& found = drawn.withdrawal;
  const std::int32_t savedMonths = d.savedMonths;

  PlanView view;
  const QString held = d.held > 0 ? QStringLiteral("、据え置き%1年").arg(d.held) : QString();
  const QString savedFirst =
      !d.continued ? QString()
                   : QStringLiteral("積立%1%2のあと、").arg(CoreText(core::TermText(savedMonths - 12 * d.held)), held);
  view.heading = savedFirst + Heading(inputs, question, found, d.sought) + Totals(drawn);
  view.chart = ChartKind::Lines;
  const std::optional<int> startAge = std::get<std::optional<int>>(age);
  view.byAge = startAge.has_value();
  // Each year's withdrawals, what arrived in all, and the balance; after
  // tax, what each year's sales pay and bring. Continued, what was deposited
  // first, the savings' years before the drawdown's.
  if (d.continued) view.columns << FigureColumn(&core::SavingsFigures::deposited);
  if (drawn.taxed)
    view.columns << QStringLiteral("売却額(円)") << QStringLiteral("税額(円)") << QStringLiteral("受取額(円)")
                 << QStringLiteral("受取額\u200B累計(円)");
  else
    view.columns << QStringLiteral("取り崩し額(円)") << QStringLiteral("取り崩し\u200B累計(円)");
  view.columns << QStringLiteral("残高(円)");
  const double first = startAge.value_or(0);
  const core::Currency opening = d.continued ? d.initial : found.start;
  ChartSeries balance{QStringLiteral("残高"), {Plotted(opening)}, {}, {}};
  ChartSeries arrived{drawn.taxed ? QStringLiteral("受取額累計") : QStringLiteral("取り崩し累計"), {0}, {}, {}};
  ChartSeries taxes{QStringLiteral("税額累計"), {0}, {}, {}};
  view.pointYears << first;
  std::int64_t received = 0, tax = 0;
  int savingRows = 0;
  for (const core::LifePlanYear& year : d.rows) {
    received += year.received, tax += year.tax;
    FigureRow row{year.year, {}, PartYearTerm(year.months),
                  startAge ? std::optional(*startAge + year.year - 1) : std::nullopt};
    if (d.continued) row.cells << YenText(year.deposited);
    if (drawn.taxed)
      row.cells << Yen(year.sold) << Yen(year.tax) << Yen(year.received) << Yen(received);
    else
      row.cells << Yen(year.sold) << Yen(received);
    row.cells << YenText(year.balance);
    view.rows << row;
    balance.yen << Plotted(year.balance);
    arrived.yen << static_cast<double>(received);
    taxes.yen << static_cast<double>(tax);
    view.pointYears << first + year.months / 12.0;
    if (year.phase != core::Phase::Drawing) ++savingRows;
  }
  balance.finalText = view.rows.isEmpty() ? YenText(opening) : view.rows.last().cells.last();
  arrived.finalText = Yen(received);
  taxes.finalText = Yen(tax);
  view.series << balance << arrived;
  // What was deposited is the table's: the chart keeps a legend of one row.
  if (drawn.taxed) view.series << taxes;
  // The money runs out where a withdrawal cannot be paid in full; 定率 takes
  // a share and never does, 期間指定 takes the rest with its last.
  if (found.months && inputs.way != core::WithdrawalWay::Percent) {
    // The last full withdrawal: what is left after it is less than a month's.
    // When, on the chart's axis: the plan's term, or the saver's age then.
    const std::int32_t month = savedMonths + *found.months;
    const QString when = startAge     ? QStringLiteral("%1歳").arg(*startAge + month / 12)
                         : d.continued ? CoreText(core::TermText(month))
                                       : CoreText(core::WithdrawalTermText(found.months));
    const QString note = QStringLiteral("%1で尽きる").arg(when);
    view.marks << ChartMark{note, first + month / 12.0};
    view.markedRow = static_cast<int>(view.rows.size()) - 1;
    view.markedNote = note;
  }
  if (d.continued) {
    view.marks << ChartMark{QStringLiteral("取り崩し開始"), first + savedMonths / 12.0};
    if (view.markedRow < 0 && !drawn.years.empty()) {
      view.markedRow = savingRows;
      view.markedNote = QStringLiteral("この年から取り崩し");
    }
  }
  const auto terms = std::get<core::ConventionValues>(core::ReadConvention(convention.get()));
  DrawdownAnswer answer{d.sought, view, CoreText(core::DrawdownText(terms, drawn)), YenText(found.start), d.read};
  if (question == DrawdownQuestion::Lasts) answer.answer = CoreText(core::WithdrawalTermText(found.months));
  if (question == DrawdownQuestion::Withdrawal) answer.answer = YenText(found.monthly);
  return answer;
}

}  // namespace ui
