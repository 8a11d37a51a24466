// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/refusal_text.h"

#include "core/convention.h"
#include "core/savings.h"

namespace ui {
namespace {

QString Yen(std::int64_t yen) {
  return QString::fromStdString(core::PlanAmountText(core::Currency::FromWhole(yen))) + QStringLiteral("円");
}

QString Named(core::Calculation calculation, core::Input input, bool yearly) {
  return QString::fromUtf8(core::QuantityOf(calculation, input).CaptionFor(yearly));
}

}  // namespace

QString InputLimit(core::Calculation calculation, core::Input input) {
  const core::Quantity& quantity = core::QuantityOf(calculation, input);
  if (quantity.rangeEnd) return {};
  return QString::fromStdString(core::MostText(quantity, core::Language::Japanese));
}

QString InputRange(core::Calculation calculation, core::Input input) {
  const core::Quantity& quantity = core::QuantityOf(calculation, input);
  return QStringLiteral("%1〜%2").arg(quantity.least).arg(InputLimit(calculation, input));
}

QString TermRange(core::Calculation calculation) {
  const core::Quantity& quantity = core::QuantityOf(calculation, core::Input::Years);
  const std::optional<std::uint64_t> months = quantity.MostMonths();
  if (!months) return InputRange(calculation, core::Input::Years);
  return QStringLiteral("%1ヶ月〜%2（%3ヶ月）")
      .arg(quantity.least)
      .arg(InputLimit(calculation, core::Input::Years), QString::fromStdString(core::Grouped(*months)));
}

std::optional<std::uint64_t> DefaultOf(core::Calculation calculation, core::Input input) {
  return core::DefaultValue(core::QuantityOf(calculation, input));
}

std::optional<QString> InputDefault(core::Calculation calculation, core::Input input) {
  const auto value = DefaultOf(calculation, input);
  if (!value) return std::nullopt;
  return QString::fromStdString(core::ValueText(core::QuantityOf(calculation, input), *value, core::Language::Japanese));
}

QString InputTip(core::Calculation calculation, core::Input input) {
  const core::Quantity& quantity = core::QuantityOf(calculation, input);
  const QString most = quantity.mostInWords.empty() ? InputLimit(calculation, input)
                                                    : QString::fromUtf8(quantity.mostInWords);
  return (quantity.unit == core::Unit::Years ? QStringLiteral("最長%1まで入力できます。")
                                             : QStringLiteral("最高%1まで入力できます。"))
      .arg(most);
}

QString RefusalText(core::Rejected refusal, core::Calculation calculation, bool yearly) {
  const QString name = refusal.input ? Named(calculation, *refusal.input, yearly) : QString();
  switch (refusal.reason) {
    case core::Reason::Empty: return name + QStringLiteral("を入力してください。");
    case core::Reason::NotANumber: return name + QStringLiteral("が数として読めません。");
    case core::Reason::Zero: {
      // The smallest value taken; one that may be any fraction above 0 is
      // said to be above it.
      const core::Quantity& quantity = core::QuantityOf(calculation, *refusal.input);
      if (quantity.least == 0) return name + QStringLiteral("は0より大きい値です。");
      return name + QStringLiteral("は%1以上です。")
                        .arg(QString::fromStdString(core::ValueText(quantity, quantity.least, core::Language::Japanese)));
    }
    case core::Reason::Unreachable:
      // Said for what was searched: the term, the rate, the start or the deposit.
      switch (calculation) {
        case core::Calculation::Term:
          return QStringLiteral("%1積み立てても目標額に届きません。").arg(InputLimit(calculation, core::Input::Years));
        case core::Calculation::Rate:
          return QStringLiteral("年利率%1でも目標額に届きません。").arg(InputLimit(calculation, core::Input::Rate));
        case core::Calculation::Fund:
          return QStringLiteral("取り崩し開始額%1でも毎月の取り崩し額に足りません。")
              .arg(InputLimit(calculation, core::Input::StartBalance));
        case core::Calculation::WithdrawRate:
          return QStringLiteral("年利率%1でも毎月の取り崩し額に足りません。").arg(InputLimit(calculation, core::Input::Rate));
        default: break;
      }
      return QStringLiteral("%1%2を積み立てても目標額に届きません。")
          .arg(yearly ? QStringLiteral("毎年") : QStringLiteral("毎月"), InputLimit(calculation, core::Input::Monthly));
    case core::Reason::NisaUnreachable:
      return QStringLiteral("NISAの上限（年%1、生涯%2）まで積み立てても目標額に届きません。")
          .arg(Yen(core::kNisaYearYen), Yen(core::kNisaLifetimeYen));
    case core::Reason::NotWhole: return name + QStringLiteral("は月の数で、小数点は使えません。");
    case core::Reason::MonthOutOfRange: return name + QStringLiteral("は1〜12月です。");
    case core::Reason::RepeatedMonth: return name + QStringLiteral("に同じ月が二度あります。");
    case core::Reason::TooManyMonths: return name + QStringLiteral("は一つか二つです。");
    case core::Reason::OverLimit:
      if (const QString limit = InputLimit(calculation, *refusal.input); !limit.isEmpty())
        return name + QStringLiteral("は%1までです。").arg(limit);
      return name + QStringLiteral("が計算できる範囲を超えます。");
    case core::Reason::BalanceBeyondRange: return QStringLiteral("残高が計算できる範囲を超えます。");
    case core::Reason::FeeOverRate: return QStringLiteral("手数料が年利率を超えています。");
    case core::Reason::MonthlyOnly: return name + QStringLiteral("は毎月の積立にしか使えません。");
    case core::Reason::NotYearAndYen: return name + QStringLiteral("は「計画年:円」の形で、円にカンマは使えません。");
    case core::Reason::YearNotANumber: return name + QStringLiteral("の計画年が数として読めません。");
    case core::Reason::RepeatedYear: return name + QStringLiteral("に同じ計画年が二度あります。");
    case core::Reason::YearOutOfRange:
      return name + QStringLiteral("の計画年は1〜%1年です。").arg(core::kMaxSavingsYears);
    case core::Reason::FirstYear: return name + QStringLiteral("は2年目からです。1年目は毎月の積立額です。");
    case core::Reason::PastDepositYears: return name + QStringLiteral("が積立年数より後の年にあります。");
    case core::Reason::PastTerm: return name + QStringLiteral("が期間より後の年にあります。");
    case core::Reason::TwoRaises: return QStringLiteral("増額は率か金額の一方だけです。");
    case core::Reason::WholeYears: return QStringLiteral("毎年の積立・取り崩しの") + name + QStringLiteral("は年単位です。");
    case core::Reason::PlanYears: return QStringLiteral("取り崩しのある計画の") + name + QStringLiteral("は年単位です。");
    case core::Reason::NisaYearLimit:
      return QStringLiteral("%1年目のNISAの積立が年%2を超えます。").arg(refusal.planYear).arg(Yen(core::kNisaYearYen));
    case core::Reason::NisaGrowthYearLimit:
      return QStringLiteral("%1年目の一括・ボーナスと年%2を超える積立が、NISAの年%3を超えます。")
          .arg(refusal.planYear)
          .arg(Yen(core::kNisaMonthlyAllowanceYen), Yen(core::kNisaGrowthYearYen));
    case core::Reason::NisaGrowthLimit:
      return QStringLiteral("%1年目までの一括・ボーナスと年%2を超える積立が、NISAの%3を超えます。")
          .arg(refusal.planYear)
          .arg(Yen(core::kNisaMonthlyAllowanceYen), Yen(core::kNisaGrowthLifetimeYen));
  }
  return {};
}

}  // namespace ui
