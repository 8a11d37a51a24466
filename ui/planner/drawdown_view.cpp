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

}  // namespace

DrawdownAnswer DrawdownView(const DrawdownInputs& given) {
  const ConventionTexts convention(given.convention);
  const auto age = AgeOf(given.age);
  if (const auto* refusal = std::get_if<NoFigures>(&age)) return {{}, *refusal, {}, {}};
  // Continued, the savings come first: their last balance is the start, and
  // what was deposited the cost of its sales.
  DrawdownInputs inputs = given;
  std::vector<core::SavingsFigures> saved;
  if (given.continues) {
    if (const auto* none = std::get_if<NoFigures>(&*given.continues))
      return {{}, NoFigures{QStringLiteral("積立：") + none->reason}, {}, {}};
    core::SavingsSchedule schedule = core::SavingsByYear(std::get<PlanShown>(*given.continues).plan);
    if (const auto* refusal = std::get_if<core::Rejected>(&schedule))
      return {{}, NoFigures{QStringLiteral("積立：") + PlanRefusal(*refusal, core::Calculation::Savings).reason}, {}, {}};
    saved = std::move(std::get<std::vector<core::SavingsFigures>>(schedule));
    // A balance the start cannot take is refused at once, for what it is.
    const core::Currency most = core::Currency::FromWhole(core::kMaxStartBalanceYen);
    if (saved.back().balance > most)
      return {{},
              NoFigures{QStringLiteral("積立の残高%1円は、取り崩し開始額の上限%2円を超えます。")
                            .arg(YenText(saved.back().balance), YenText(most))},
              {},
              {}};
    inputs.start = YenText(saved.back().balance);
    inputs.cost = YenText(saved.back().deposited);
    if (inputs.question == DrawdownQuestion::Start) inputs.question = DrawdownQuestion::Lasts;
  }
  // The ways that follow the balance run over the years given.
  const DrawdownQuestion question = FollowsBalance(inputs.way) ? DrawdownQuestion::Withdrawal : inputs.question;
  std::string start = StdText(inputs.start), rate = StdText(inputs.rate);
  // The start or the rate sought first; the drawdown is then how long the
  // withdrawal lasts from it.
  QString sought;
  if (question == DrawdownQuestion::Start) {
    const core::FundOutcome fund =
        core::FundFor(StdText(inputs.monthly), StdText(inputs.years), rate, convention.get(), inputs.way);
    if (const auto* refusal = std::get_if<core::Rejected>(&fund))
      return {{}, PlanRefusal(*refusal, core::Calculation::Fund), {}, {}};
    start = core::PlanAmountText(std::get<core::FundFigures>(fund).balance);
    sought = CoreText(start);
  } else if (question == DrawdownQuestion::Rate) {
    const core::WithdrawalRateOutcome found =
        core::RateToWithdraw(start, StdText(inputs.monthly), StdText(inputs.years), convention.get(), inputs.way);
    if (const auto* refusal = std::get_if<core::Rejected>(&found))
      return {{}, PlanRefusal(*refusal, core::Calculation::WithdrawRate), {}, {}};
    rate = core::RateText(std::get<core::WithdrawalRateFigures>(found).rate);
    sought = CoreText(rate);
  }
  const bool termGiven = question == DrawdownQuestion::Withdrawal;
  const std::string monthly = termGiven ? std::string() : StdText(inputs.monthly);
  const std::string years = termGiven ? StdText(inputs.years) : std::string();
  const std::string percent = StdText(inputs.percent), cost = StdText(inputs.cost);
  const core::DrawdownOptions options{inputs.way, percent, inputs.afterTax, cost, inputs.net};
  const core::DrawdownOutcome outcome = core::Draw(start, rate, {monthly, years}, convention.get(), options);
  if (const auto* refusal = std::get_if<core::Rejected>(&outcome))
    return {{}, PlanRefusal(*refusal, core::Calculation::Withdraw), {}, {}};
  const core::DrawdownFigures& drawn = std::get<core::DrawdownFigures>(outcome);
  const core::WithdrawalFigures& found = drawn.withdrawal;

  PlanView view;
  const QString savedFirst =
      saved.empty() ? QString() : QStringLiteral("積立%1のあと、").arg(CoreText(core::TermText(saved.back().months)));
  view.heading = savedFirst + Heading(inputs, question, found, sought) + Totals(drawn);
  view.chart = ChartKind::Lines;
  const std::optional<int> startAge = std::get<std::optional<int>>(age);
  view.byAge = startAge.has_value();
  // Each year's withdrawals, what arrived in all, and the balance; after
  // tax, what each year's sales pay and bring. Continued, what was deposited
  // first, the savings' years before the drawdown's.
  if (!saved.empty()) view.columns << FigureColumn(&core::SavingsFigures::deposited);
  if (drawn.taxed)
    view.columns << QStringLiteral("売却額(円)") << QStringLiteral("税額(円)") << QStringLiteral("受取額(円)")
                 << QStringLiteral("受取額\u200B累計(円)");
  else
    view.columns << QStringLiteral("取り崩し額(円)") << QStringLiteral("取り崩し\u200B累計(円)");
  view.columns << QStringLiteral("残高(円)");
  const double first = startAge.value_or(0);
  const core::Currency opening = saved.empty() ? found.start : core::Currency{};
  ChartSeries balance{QStringLiteral("残高"), {Plotted(opening)}, {}, {}};
  ChartSeries arrived{drawn.taxed ? QStringLiteral("受取額累計") : QStringLiteral("取り崩し累計"), {0}, {}, {}};
  ChartSeries taxes{QStringLiteral("税額累計"), {0}, {}, {}};
  view.pointYears << first;
  const auto ageIn = [&startAge](std::int32_t planYear) {
    return startAge ? std::optional(*startAge + planYear - 1) : std::nullopt;
  };
  const QStringList nothingDrawn(drawn.taxed ? 4 : 2, Yen(0));
  for (const core::SavingsFigures& plan : saved) {
    view.rows << FigureRow{plan.years, QStringList{YenText(plan.deposited)} + nothingDrawn + QStringList{YenText(plan.balance)},
                           PartYearTerm(plan.months), ageIn(plan.years)};
    view.pointYears << first + plan.months / 12.0;
    balance.yen << Plotted(plan.balance);
    arrived.yen << 0;
    taxes.yen << 0;
  }
  if (!saved.empty()) balance.yen[0] = Plotted(std::get<PlanShown>(*given.continues).plan.initial);
  const std::int32_t savedMonths = saved.empty() ? 0 : saved.back().months;
  const std::int32_t savedYears = savedMonths / 12;
  const QString depositedText = saved.empty() ? QString() : YenText(saved.back().deposited);
  std::int64_t received = 0, tax = 0;
  for (const core::DrawdownYear& year : drawn.years) {
    received += year.received, tax += year.tax;
    const std::int32_t planYear = savedYears + year.year;
    FigureRow row{planYear, {}, {}, ageIn(planYear)};
    if (!saved.empty()) row.cells << depositedText;
    if (drawn.taxed)
      row.cells << Yen(year.sold) << Yen(year.tax) << Yen(year.received) << Yen(received);
    else
      row.cells << Yen(year.sold) << Yen(received);
    row.cells << Yen(year.balance);
    const std::int32_t months = savedMonths + core::PeriodMonths(drawn.rule) * year.paid;
    row.term = PartYearTerm(months);
    view.rows << row;
    balance.yen << static_cast<double>(year.balance);
    arrived.yen << static_cast<double>(received);
    taxes.yen << static_cast<double>(tax);
    view.pointYears << first + months / 12.0;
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
    const QString when = startAge ? QStringLiteral("%1歳").arg(*startAge + month / 12)
                         : saved.empty() ? CoreText(core::WithdrawalTermText(found.months))
                                         : CoreText(core::TermText(month));
    const QString note = QStringLiteral("%1で尽きる").arg(when);
    view.marks << ChartMark{note, first + (savedMonths + *found.months) / 12.0};
    view.markedRow = static_cast<int>(view.rows.size()) - 1;
    view.markedNote = note;
  }
  if (!saved.empty()) {
    view.marks << ChartMark{QStringLiteral("取り崩し開始"), first + savedMonths / 12.0};
    if (view.markedRow < 0 && !drawn.years.empty()) {
      view.markedRow = static_cast<int>(saved.size());
      view.markedNote = QStringLiteral("この年から取り崩し");
    }
  }
  const auto terms = std::get<core::ConventionValues>(core::ReadConvention(convention.get()));
  DrawdownAnswer answer{sought, view, CoreText(core::DrawdownText(terms, drawn)), YenText(found.start)};
  if (question == DrawdownQuestion::Lasts) answer.answer = CoreText(core::WithdrawalTermText(found.months));
  if (question == DrawdownQuestion::Withdrawal) answer.answer = YenText(found.monthly);
  return answer;
}

}  // namespace ui
