// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/refusal_text.h"

#include "core/convention.h"
#include "core/format.h"
#include "core/risk.h"
#include "core/savings.h"
#include "core/withdrawal.h"

namespace ui {
namespace {

QString Yen(std::int64_t yen) {
  return QString::fromStdString(core::PlanAmountText(core::Currency::FromWhole(yen))) + QStringLiteral("円");
}

QString Named(core::Input input, core::Page page) {
  switch (input) {
    case core::Input::Amount:
      return page == core::Page::PrincipalToTotal ? QStringLiteral("元本") : QStringLiteral("元利合計");
    case core::Input::Years: return QStringLiteral("期間");
    case core::Input::Rate: return QStringLiteral("年利率");
    case core::Input::Initial: return QStringLiteral("初期元本");
    case core::Input::Monthly: return QStringLiteral("毎月の積立額");
    case core::Input::Target: return QStringLiteral("目標額");
    case core::Input::Bonus: return QStringLiteral("ボーナス月の積立額");
    case core::Input::BonusMonths: return QStringLiteral("ボーナス月");
    case core::Input::Fee: return QStringLiteral("手数料");
    case core::Input::Inflation: return QStringLiteral("インフレ率");
    case core::Input::StartBalance: return QStringLiteral("取り崩し開始額");
    case core::Input::Withdrawal: return QStringLiteral("毎月の取り崩し額");
    case core::Input::Return: return QStringLiteral("想定リターン");
    case core::Input::Risk: return QStringLiteral("リスク");
    case core::Input::Runs: return QStringLiteral("試行回数");
    case core::Input::Seed: return QStringLiteral("乱数の種");
  }
  return {};
}

QString Percent(std::int32_t percent) { return QString::number(percent) + QStringLiteral("％"); }

}  // namespace

QString InputLimit(core::Input input, core::Page page, bool plan) {
  switch (input) {
    case core::Input::Amount: return Yen(core::MaxAmountYen(page));
    case core::Input::Years: return QString::number(plan ? core::kMaxSavingsYears : core::kMaxYears) + "年";
    case core::Input::Rate: return QString::number(core::kMaxRatePercent) + "％";
    case core::Input::Initial: return Yen(core::kMaxInitialYen);
    case core::Input::Monthly: return Yen(core::kMaxMonthlyYen);
    case core::Input::Bonus: return Yen(core::kMaxBonusYen);
    case core::Input::BonusMonths: return QStringLiteral("12月");
    case core::Input::Fee: return Percent(core::kMaxFeePercent);
    case core::Input::Inflation: return Percent(core::kMaxInflationPercent);
    case core::Input::StartBalance: return Yen(core::kMaxStartBalanceYen);
    case core::Input::Withdrawal: return Yen(core::kMaxWithdrawalYen);
    case core::Input::Return: return Percent(core::kMaxRatePercent);
    case core::Input::Risk: return Percent(core::kMaxRiskPercent);
    case core::Input::Runs: return QString::number(core::kMaxRuns) + QStringLiteral("回");
    case core::Input::Seed:
    case core::Input::Target: return {};
  }
  return {};
}

QString RefusalText(core::Rejected refusal, core::Page page, bool plan) {
  const QString name = refusal.input ? Named(*refusal.input, page) : QString();
  switch (refusal.reason) {
    case core::Reason::Empty: return name + QStringLiteral("を入力してください。");
    case core::Reason::NotANumber: return name + QStringLiteral("が数として読めません。");
    case core::Reason::Zero:
      return name + (refusal.input == core::Input::Years ? QStringLiteral("は1年以上です。") : QStringLiteral("は1円以上です。"));
    case core::Reason::Unreachable:
      return QStringLiteral("毎月%1を積み立てても目標額に届きません。").arg(InputLimit(core::Input::Monthly, page, plan));
    case core::Reason::NisaUnreachable:
      return QStringLiteral("NISAの上限（年%1、生涯%2）まで積み立てても目標額に届きません。")
          .arg(Yen(core::kNisaYearYen), Yen(core::kNisaLifetimeYen));
    case core::Reason::NotWhole: return name + QStringLiteral("は月の数で、小数点は使えません。");
    case core::Reason::MonthOutOfRange: return name + QStringLiteral("は1〜12月です。");
    case core::Reason::RepeatedMonth: return name + QStringLiteral("に同じ月が二度あります。");
    case core::Reason::TooManyMonths: return name + QStringLiteral("は一つか二つです。");
    case core::Reason::OverLimit:
      if (const QString limit = InputLimit(*refusal.input, page, plan); !limit.isEmpty())
        return name + QStringLiteral("は%1までです。").arg(limit);
      return name + QStringLiteral("が計算できる範囲を超えます。");
    case core::Reason::BalanceBeyondRange: return QStringLiteral("残高が計算できる範囲を超えます。");
    case core::Reason::FeeOverRate: return QStringLiteral("手数料が年利率を超えています。");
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
