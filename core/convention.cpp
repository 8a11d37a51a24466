// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convention.h"

#include <cmath>

#include "core/bonus_months.h"
#include "core/convert.h"
#include "core/format.h"
#include "core/reading.h"
#include "core/tax.h"

namespace core {
namespace {

// An option's amount or percentage, read as a field's; none when empty.
template <typename Read>
std::variant<Currency, Rejected> Optional(std::string_view text, const Read& read) {
  if (text.empty()) return Currency{};
  return read(text);
}

}  // namespace

std::string PercentText(Currency percent) {
  std::string text = std::to_string(percent.WholeUnits());
  std::string fraction = std::to_string(Currency::kScale + percent.count() % Currency::kScale).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? text : text + "." + fraction;
}

std::variant<ConventionValues, Rejected> ReadConvention(const Convention& convention) {
  ConventionValues terms;
  terms.basis = convention.basis;
  terms.timing = convention.timing;
  terms.account = convention.account;
  terms.frequency = convention.frequency;
  const auto bonus = Optional(convention.bonus, [](std::string_view text) {
    return reading::ReadYen(text, Input::Bonus, kMaxBonusYen);
  });
  if (const Rejected* rejected = std::get_if<Rejected>(&bonus)) return *rejected;
  terms.bonus = std::get<Currency>(bonus);
  if (terms.yearly() && terms.bonus != Currency{}) return Rejected{Input::Bonus, Reason::MonthlyOnly};
  // The months of a bonus given are read even for a bonus of 0, so that
  // what is typed is never passed over; they count only for a bonus.
  if (!convention.bonus.empty()) {
    const auto months = ReadBonusMonths(convention.bonusMonths);
    if (const Rejected* rejected = std::get_if<Rejected>(&months)) return *rejected;
    if (terms.bonus != Currency{}) terms.bonusMonths = std::get<BonusMonths>(months);
  }
  const auto fee = Optional(convention.fee, [](std::string_view text) {
    return reading::ReadPercent(text, Input::Fee, kMaxFeePercent);
  });
  if (const Rejected* rejected = std::get_if<Rejected>(&fee)) return *rejected;
  terms.fee = std::get<Currency>(fee);
  const auto inflation = Optional(convention.inflation, [](std::string_view text) {
    return reading::ReadPercent(text, Input::Inflation, kMaxInflationPercent);
  });
  if (const Rejected* rejected = std::get_if<Rejected>(&inflation)) return *rejected;
  terms.inflation = std::get<Currency>(inflation);
  auto schedule = ReadSchedule(convention.schedule);
  if (const Rejected* rejected = std::get_if<Rejected>(&schedule)) return *rejected;
  terms.schedule = std::move(std::get<DepositSchedule>(schedule));
  return terms;
}

std::variant<double, Rejected> MonthlyRate(Currency ratePercent, const ConventionValues& terms) {
  if (terms.fee > ratePercent) return Rejected{Input::Fee, Reason::FeeOverRate};
  // Counts of ten-thousandths, so the difference is exact; then as the rate
  // field's text has always been read.
  const double r = (ratePercent - terms.fee).ToDouble() / 100;
  if (terms.basis == RateBasis::Nominal) return r / 12;
  return std::pow(1.0 + r, 1.0 / 12) - 1.0;
}

std::variant<double, Rejected> StepRate(Currency ratePercent, const ConventionValues& terms) {
  if (!terms.yearly()) return MonthlyRate(ratePercent, terms);
  if (terms.fee > ratePercent) return Rejected{Input::Fee, Reason::FeeOverRate};
  return (ratePercent - terms.fee).ToDouble() / 100;
}

namespace {

// c / d − rate for whole c and d, d of at most 26 significant bits, and a
// rate within a few units of c / d: rate split into halves of 26 bits
// (Veltkamp), each product with d is exact, and c less the first is exact
// too, the two so close; only the last difference and the division round,
// each by a unit of the small result.
double Beyond(std::int64_t c, double d, double rate) {
  constexpr double kSplit = 134'217'729;  // 2^27 + 1
  const double t = kSplit * rate;
  const double high = t - (t - rate), low = rate - high;
  return ((static_cast<double>(c) - d * high) - d * low) / d;
}

}  // namespace

double MonthlyRateBeyond(Currency ratePercent, const ConventionValues& terms, double rate) {
  // r in millionths: the counts are ten-thousandths of a percent.
  const std::int64_t count = (ratePercent - terms.fee).count();
  if (terms.basis == RateBasis::Nominal) return Beyond(count, 12'000'000, rate);
  // Newton's steps for (1 + i)^12 − 1 = r from the double's i, each
  // doubling the digits: two reach __float128's. (1 + i)^12 − 1 is formed
  // from (1 + x)(1 + y) − 1 = x + y + xy, without a subtraction, so that a
  // small rate keeps its digits.
  __extension__ using Quad = __float128;
  const Quad r = static_cast<Quad>(count) / 1'000'000;
  Quad i = rate;
  for (int step = 0; step < 2; ++step) {
    const Quad e2 = i * (2 + i), e4 = e2 * (2 + e2), e8 = e4 * (2 + e4), e12 = e8 + e4 + e8 * e4;
    i = i - (e12 - r) * (1 + i) / (12 * (1 + e12));
  }
  return static_cast<double>(i - static_cast<Quad>(rate));
}

double StepRateBeyond(Currency ratePercent, const ConventionValues& terms, double rate) {
  if (!terms.yearly()) return MonthlyRateBeyond(ratePercent, terms, rate);
  return Beyond((ratePercent - terms.fee).count(), 1'000'000, rate);
}

std::optional<RateFraction> StepRateFraction(Currency ratePercent, const ConventionValues& terms) {
  // r in millionths: the counts are ten-thousandths of a percent.
  const std::int64_t millionths = (ratePercent - terms.fee).count();
  if (terms.yearly()) return RateFraction{millionths, 1'000'000};
  if (terms.basis == RateBasis::Nominal) return RateFraction{millionths, 12'000'000};
  return std::nullopt;
}

std::string ConventionText(const ConventionValues& terms, Flow flow) {
  const bool saving = flow == Flow::Saving;
  const char* period = terms.yearly() ? "毎年" : "毎月";
  std::string text = std::string(period) + (terms.atStart() ? "初に" : "末に");
  text += saving ? "積立" : "取り崩し";
  text += terms.yearly()                       ? "、年複利"
          : terms.basis == RateBasis::Nominal ? "、月利＝年利÷12"
                                              : "、月利＝年利の12乗根";
  if (saving && terms.bonus != Currency{}) {
    text += "、ボーナス月" + BonusMonthsText(terms.bonusMonths) + "に" + FormatPattern(terms.bonus, kAmountPattern) + "円";
  }
  if (saving) text += ScheduleText(terms.schedule, terms.yearly());
  if (terms.fee != Currency{}) text += "、手数料年" + PercentText(terms.fee) + "％";
  if (saving && terms.inflation != Currency{}) text += "、インフレ率年" + PercentText(terms.inflation) + "％";
  if (!saving) return text + "、税引前";
  return text + (terms.nisa() ? "、NISA" : "、税率" + TaxPercentText(kTaxRate) + "％");
}

std::string TermText(std::int32_t months) {
  const std::int32_t years = months / 12, rest = months % 12;
  std::string text;
  if (years > 0) text += std::to_string(years) + "年";
  if (rest > 0 || years == 0) text += std::to_string(rest) + "ヶ月";
  return text;
}

}  // namespace core
