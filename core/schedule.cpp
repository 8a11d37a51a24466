// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/convention.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/reading.h"
#include "core/savings.h"

namespace core {
namespace {

using reading::RefusalOf;

// An option's value, or none when empty.
template <typename Read>
auto Optional(std::string_view text, const Read& read) -> decltype(read(text)) {
  if (text.empty()) return Currency{};
  return read(text);
}

// Y:YEN[,Y:YEN...], each part digits with blanks allowed around it
// ("2:10000, 5:0"), the years 1 ... 50 and named once, the earliest first
// once read.
std::variant<std::vector<YearSum>, Rejected> ReadYearSums(std::string_view text, Input input, std::int64_t most) {
  std::vector<YearSum> sums;
  text = WithoutBlanks(text);
  if (text.empty()) return sums;
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const std::string_view entry = text.substr(from, comma - from);
    from = comma + 1;
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return Rejected{input, Reason::NotYearAndYen};
    const std::string_view year = WithoutBlanks(entry.substr(0, colon)), yen = WithoutBlanks(entry.substr(colon + 1));
    if (!digits(year)) return Rejected{input, Reason::YearNotANumber};
    if (!digits(yen)) return Rejected{input, Reason::NotANumber};
    const auto y = reading::ReadWhole(year, input, 1, kMaxSavingsYears);
    if (RefusalOf(y)) return Rejected{input, Reason::YearOutOfRange};
    const auto amount = reading::ReadYen(yen, input, most);
    if (const Rejected* rejected = RefusalOf(amount)) return *rejected;
    sums.push_back({std::get<std::int32_t>(y), std::get<Currency>(amount)});
  }
  std::sort(sums.begin(), sums.end(), [](const YearSum& a, const YearSum& b) { return a.year < b.year; });
  if (std::adjacent_find(sums.begin(), sums.end(), [](const YearSum& a, const YearSum& b) { return a.year == b.year; }) !=
      sums.end())
    return Rejected{input, Reason::RepeatedYear};
  return sums;
}

// A whole number of limbs, least first, times and over small factors: the
// exact floor of D (10^6 + c)^k / 10^(6k), the floor of each division
// in turn being the floor of the whole (for whole numbers).
class Whole {
 public:
  explicit Whole(std::uint64_t value) {
    for (; value > 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }
  void Times(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry > 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }
  void Over(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      rest = rest << 32 | *limb;
      *limb = static_cast<std::uint32_t>(rest / divisor);
      rest %= divisor;
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::uint64_t Low() const {
    std::uint64_t value = 0;
    for (std::size_t i = std::min<std::size_t>(limbs_.size(), 2); i-- > 0;) value = value << 32 | limbs_[i];
    return value;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

}  // namespace

namespace {

// D × growth rounded down, for whole yen D and growth = (1 + g)^k in doubles
// to within 10^-13 of itself (1 + g within half a unit, and each of k ≤ 49
// steps a unit more), the product half a unit more: the bound holds it, and
// decides nearly every year. −1 where it does not.
std::int64_t ClearlyRaised(double yen, double growth) {
  const double x = yen * growth;
  const double bound = x * 1e-12;
  if (!(x + bound < 9e15)) return -1;
  // Both 0 or more: cut toward zero, each is its floor.
  const auto low = static_cast<std::int64_t>(x - bound), high = static_cast<std::int64_t>(x + bound);
  return low == high ? low : -1;
}

// floor(D (10^6 + c)^k / 10^(6k)) exactly, c the percentage's count of
// ten-thousandths (millionths of the growth).
std::int64_t ExactlyRaised(std::int64_t yen, std::int64_t count, std::int32_t k) {
  constexpr std::int64_t kMillion = 1'000'000;
  // A raise's first years, whose products are whole yen as often as not,
  // fit 128 bits: D (1.2 × 10^6)^4 is below 10^32.
  if (k <= 4) {
    __extension__ using Wide = unsigned __int128;
    Wide product = static_cast<Wide>(yen), scale = 1;
    for (std::int32_t i = 0; i < k; ++i) {
      product *= static_cast<Wide>(kMillion + count);
      scale *= kMillion;
    }
    return static_cast<std::int64_t>(product / scale);
  }
  Whole exact(static_cast<std::uint64_t>(yen));
  const auto factor = static_cast<std::uint32_t>(kMillion + count);
  for (std::int32_t i = 0; i < k; ++i) exact.Times(factor);
  for (std::int32_t i = 0; i < k; ++i) exact.Over(kMillion);
  return static_cast<std::int64_t>(exact.Low());
}

double GrowthStep(Currency percent) { return 1.0 + static_cast<double>(percent.count()) / 1'000'000; }

}  // namespace

Currency RaisedDeposit(Currency first, Currency percent, std::int32_t k, double growth) {
  if (k == 0 || percent == Currency{} || first == Currency{}) return first;
  const std::int64_t yen = first.WholeUnits();
  if (growth == 0) growth = std::pow(GrowthStep(percent), k);
  const std::int64_t clear = ClearlyRaised(static_cast<double>(yen), growth);
  return Currency::FromWhole(clear >= 0 ? clear : ExactlyRaised(yen, percent.count(), k));
}

Currency DepositSchedule::DepositOf(Currency first, std::int32_t year) const {
  if (depositYears > 0 && year > depositYears) return Currency{};
  for (auto change = changes.rbegin(); change != changes.rend(); ++change)
    if (change->year <= year) return change->amount;
  if (raisePercent != Currency{}) return RaisedDeposit(first, raisePercent, year - 1);
  return first + raiseYen * (year - 1);
}

void DepositSchedule::Deposits(Currency first, std::span<Currency> out) const {
  const auto years = static_cast<std::int32_t>(out.size());
  // The years that follow the first year's deposit: before the first change
  // and within the deposit years.
  std::int32_t following = changes.empty() ? years : std::min(years, changes.front().year - 1);
  if (depositYears > 0) following = std::min(following, depositYears);
  if (raisePercent != Currency{} && first != Currency{}) {
    // The raise's growth carried from year to year by multiplication.
    const std::int64_t yen = first.WholeUnits();
    const double step = GrowthStep(raisePercent), whole = static_cast<double>(yen);
    double growth = 1;
    if (following > 0) out[0] = first;
    for (std::int32_t k = 1; k < following; ++k) {
      growth *= step;
      const std::int64_t clear = ClearlyRaised(whole, growth);
      out[static_cast<std::size_t>(k)] =
          Currency::FromWhole(clear >= 0 ? clear : ExactlyRaised(yen, raisePercent.count(), k));
    }
  } else {
    for (std::int32_t k = 0; k < following; ++k) out[static_cast<std::size_t>(k)] = first + raiseYen * k;
  }
  // Then each change's deposit from its year on, and none after the deposit years.
  std::size_t inForce = 0;  // the changes made by the year
  for (std::int32_t year = following + 1; year <= years; ++year) {
    while (inForce < changes.size() && changes[inForce].year <= year) ++inForce;
    const bool depositing = depositYears == 0 || year <= depositYears;
    out[static_cast<std::size_t>(year - 1)] = depositing && inForce > 0 ? changes[inForce - 1].amount : Currency{};
  }
}

Currency DepositSchedule::LumpOf(std::int32_t year) const {
  for (const YearSum& lump : lumps)
    if (lump.year == year) return lump.amount;
  return Currency{};
}

std::int32_t DepositSchedule::LastYearNamed() const {
  std::int32_t last = 0;
  for (const auto* list : {&changes, &lumps})
    if (!list->empty()) last = std::max(last, list->back().year);
  return last;
}

std::variant<DepositSchedule, Rejected> ReadSchedule(const ScheduleTexts& texts) {
  DepositSchedule schedule;
  const auto raise = Optional(texts.raise, [](std::string_view text) {
    return reading::ReadPercent(text, Input::Raise, kMaxRaisePercent);
  });
  if (const Rejected* rejected = RefusalOf(raise)) return *rejected;
  schedule.raisePercent = std::get<Currency>(raise);
  const auto raiseYen = Optional(texts.raiseYen, [](std::string_view text) {
    return reading::ReadYen(text, Input::RaiseYen, kMaxRaiseYen);
  });
  if (const Rejected* rejected = RefusalOf(raiseYen)) return *rejected;
  schedule.raiseYen = std::get<Currency>(raiseYen);
  if (!texts.raise.empty() && !texts.raiseYen.empty()) return Rejected{Input::RaiseYen, Reason::TwoRaises};
  const auto changes = ReadYearSums(texts.changes, Input::Change, kMaxMonthlyYen);
  if (const Rejected* rejected = RefusalOf(changes)) return *rejected;
  schedule.changes = std::get<std::vector<YearSum>>(changes);
  if (!schedule.changes.empty() && schedule.changes.front().year == 1) return Rejected{Input::Change, Reason::FirstYear};
  if (!texts.depositYears.empty()) {
    const auto years = reading::ReadWhole(texts.depositYears, Input::DepositYears, 1, kMaxSavingsYears);
    if (const Rejected* rejected = RefusalOf(years)) return *rejected;
    schedule.depositYears = std::get<std::int32_t>(years);
    if (!schedule.changes.empty() && schedule.changes.back().year > schedule.depositYears)
      return Rejected{Input::Change, Reason::PastDepositYears};
  }
  const auto lumps = ReadYearSums(texts.lumps, Input::Lump, kMaxLumpYen);
  if (const Rejected* rejected = RefusalOf(lumps)) return *rejected;
  schedule.lumps = std::get<std::vector<YearSum>>(lumps);
  return schedule;
}

std::string YearSumsText(const std::vector<YearSum>& sums) {
  std::string text;
  for (const YearSum& sum : sums) {
    if (!text.empty()) text += ',';
    text += std::to_string(sum.year);
    text += ':';
    text += std::to_string(sum.amount.WholeUnits());
  }
  return text;
}

std::string ScheduleText(const DepositSchedule& schedule, bool yearly) {
  const auto yen = [](Currency amount) { return FormatPattern(amount, kAmountPattern) + "円"; };
  std::string text;
  if (schedule.raisePercent != Currency{}) text += "、年" + PercentText(schedule.raisePercent) + "％増額";
  if (schedule.raiseYen != Currency{}) text += "、年" + yen(schedule.raiseYen) + "増額";
  for (const YearSum& change : schedule.changes) {
    text += "、" + std::to_string(change.year) + "年目から";
    text += change.amount == Currency{} ? std::string("休止") : (yearly ? "年" : "月") + yen(change.amount);
  }
  if (schedule.depositYears > 0) text += "、" + std::to_string(schedule.depositYears) + "年で積立終了";
  for (const YearSum& lump : schedule.lumps)
    text += "、" + std::to_string(lump.year) + "年目初に" + yen(lump.amount) + "一括";
  return text;
}

}  // namespace core
