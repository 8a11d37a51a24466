// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Deposits that change over a plan's years, written out plainly: each plan
// year's deposit by its rules (a raise's power worked out in decimal digits,
// exactly), every flow counted month by month in integers (NISA's limits
// and its stop with them), and the balance carried one step at a time in
// __float128, each step's interest and flows in turn, apart from the core's
// closed forms over runs. Rounded as shown by the reference.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/convention_model.h"

namespace model {

struct YearAmount {
  int year;
  std::int64_t amount;  // count
};

struct Schedule {
  std::int64_t raise = 0;     // count of percent
  std::int64_t raiseYen = 0;  // count
  std::vector<YearAmount> changes, lumps;
  int depositYears = 0;
  bool steady() const { return raise == 0 && raiseYen == 0 && changes.empty() && lumps.empty() && depositYears == 0; }
};

// Y:YEN[,Y:YEN...] with digits only, blanks allowed around either part,
// years 1 ... 50 named once; nothing for any other text.
inline std::optional<std::vector<YearAmount>> ReadYearAmounts(std::string_view text, std::int64_t mostYen) {
  const auto trimmed = [](std::string_view part) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    return part;
  };
  std::vector<YearAmount> list;
  if (trimmed(text).empty()) return list;
  std::string entry;
  const auto number = [](std::string_view digits) -> std::optional<std::int64_t> {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = std::min<std::int64_t>(value * 10 + (c - '0'), 1'000'000'000'000);
    }
    return value;
  };
  const auto take = [&]() -> bool {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) return false;
    const auto year = number(trimmed(std::string_view(entry).substr(0, colon)));
    const auto yen = number(trimmed(std::string_view(entry).substr(colon + 1)));
    if (!year || !yen || *year < 1 || *year > 50 || *yen > mostYen) return false;
    for (const YearAmount& seen : list)
      if (seen.year == *year) return false;
    list.push_back({static_cast<int>(*year), *yen * kYen});
    return true;
  };
  for (const char c : text) {
    if (c == ',') {
      if (!take()) return std::nullopt;
      entry.clear();
    } else {
      entry += c;
    }
  }
  if (!take()) return std::nullopt;
  return list;
}

// The schedule's texts read, or nothing where the core refuses them; the
// plan's months given, for the years a change or lump sum may name.
inline std::optional<Schedule> ReadSchedule(std::string_view raise, std::string_view raiseYen,
                                            std::string_view changes, std::string_view depositYears,
                                            std::string_view lumps, int months) {
  Schedule s;
  const auto g = ReadPercent(raise, 20);
  const auto step = raiseYen.empty() ? std::optional<std::int64_t>(0) : ReadYen(raiseYen, 10'000'000);
  if (!g || !step || (!raise.empty() && !raiseYen.empty())) return std::nullopt;
  s.raise = *g;
  s.raiseYen = *step;
  const auto c = ReadYearAmounts(changes, 10'000'000);
  const auto l = ReadYearAmounts(lumps, 100'000'000);
  if (!c || !l) return std::nullopt;
  s.changes = *c;
  s.lumps = *l;
  for (const YearAmount& change : s.changes)
    if (change.year == 1) return std::nullopt;
  if (!depositYears.empty()) {
    const auto n = reference::ParseWhole(depositYears).value;
    if (!n || *n < 1 || *n > 50) return std::nullopt;
    s.depositYears = *n;
    for (const YearAmount& change : s.changes)
      if (change.year > s.depositYears) return std::nullopt;
  }
  for (const auto* list : {&s.changes, &s.lumps})
    for (const YearAmount& named : *list)
      if (12 * (named.year - 1) >= months) return std::nullopt;
  return s;
}

// floor(D (10^6 + c)^k / 10^(6k)) for whole yen D, in decimal digits.
inline std::int64_t Raised(std::int64_t yen, std::int64_t c, int k) {
  std::vector<int> digits;  // least first
  for (std::int64_t v = yen; v > 0; v /= 10) digits.push_back(static_cast<int>(v % 10));
  const std::int64_t factor = 1'000'000 + c;
  for (int step = 0; step < k; ++step) {
    std::vector<int> product(digits.size() + 8, 0);
    std::int64_t carry = 0;
    for (std::size_t i = 0; i < product.size(); ++i) {
      std::int64_t sum = carry;
      if (i < digits.size()) sum += digits[i] * factor;
      product[i] = static_cast<int>(sum % 10);
      carry = sum / 10;
    }
    while (!product.empty() && product.back() == 0) product.pop_back();
    digits = product;
  }
  std::int64_t whole = 0;
  for (std::size_t i = digits.size(); i-- > static_cast<std::size_t>(6 * k);) whole = whole * 10 + digits[i];
  return whole;
}

// Plan year y's deposit (a count) from the first year's.
inline std::int64_t DepositOf(const Schedule& s, std::int64_t first, int year) {
  if (s.depositYears > 0 && year > s.depositYears) return 0;
  const YearAmount* change = nullptr;
  for (const YearAmount& c : s.changes)
    if (c.year <= year && (!change || c.year > change->year)) change = &c;
  if (change) return change->amount;
  if (s.raise > 0) return Raised(first / kYen, s.raise, year - 1) * kYen;
  return first + s.raiseYen * (year - 1);
}

inline std::int64_t LumpOf(const Schedule& s, int year) {
  for (const YearAmount& l : s.lumps)
    if (l.year == year) return l.amount;
  return 0;
}

// Each month's flows, as made: [0] unused.
struct Flow {
  std::int64_t lump = 0, regular = 0, bonus = 0;
};
struct ScheduleDeposits {
  std::vector<Flow> months;
  std::int64_t initial = 0;
  int stop = -1;
  std::int64_t total() const {
    std::int64_t sum = initial;
    for (const Flow& f : months) sum += f.lump + f.regular + f.bonus;
    return sum;
  }
};

inline ScheduleDeposits FlowsOf(std::int64_t initial, std::int64_t first, int months, const ConventionInputs& c,
                                const Schedule& s) {
  constexpr std::int64_t kLifetime = 18'000'000 * kYen;
  ScheduleDeposits d;
  d.initial = initial;
  d.months.resize(static_cast<std::size_t>(months) + 1);
  if (c.nisa && initial >= kLifetime) {
    d.stop = 0;
    d.initial = kLifetime;
    return d;
  }
  std::int64_t sum = initial;
  for (int k = 1; k <= months; ++k) {
    const int year = (k - 1) / 12 + 1;
    Flow& f = d.months[static_cast<std::size_t>(k)];
    const bool firstMonth = (k - 1) % 12 == 0;
    f.lump = firstMonth ? LumpOf(s, year) : 0;
    const bool depositMonth = !c.yearly || (c.atStart ? firstMonth : k % 12 == 0);
    f.regular = depositMonth ? DepositOf(s, first, year) : 0;
    f.bonus = IsBonusMonth(c, k) ? c.bonus : 0;
    const std::int64_t month = f.lump + f.regular + f.bonus;
    if (c.nisa && sum + month >= kLifetime) {
      // The lump sum first, the deposit, the bonus: cut from the last back.
      std::int64_t cut = sum + month - kLifetime;
      for (std::int64_t* part : {&f.bonus, &f.regular, &f.lump}) {
        const std::int64_t taken = std::min(cut, *part);
        *part -= taken;
        cut -= taken;
      }
      d.stop = k;
      return d;
    }
    sum += month;
  }
  return d;
}

// The first plan year over one of NISA's limits, lump sums as growth.
inline std::optional<NisaOver> ScheduleNisaOver(const ScheduleDeposits& d, int months) {
  std::int64_t growthSoFar = 0;
  for (int year = 1; 12 * (year - 1) < months; ++year) {
    std::int64_t regular = 0, lump = year == 1 ? d.initial : 0;
    for (int k = 12 * (year - 1) + 1; k <= std::min(12 * year, months); ++k) {
      regular += d.months[static_cast<std::size_t>(k)].regular;
      lump += d.months[static_cast<std::size_t>(k)].bonus + d.months[static_cast<std::size_t>(k)].lump;
    }
    if (regular + lump > 3'600'000 * kYen) return NisaOver{0, year};
    const std::int64_t growth = lump + std::max<std::int64_t>(0, regular - 1'200'000 * kYen);
    if (growth > 2'400'000 * kYen) return NisaOver{1, year};
    growthSoFar += growth;
    if (growthSoFar > 12'000'000 * kYen) return NisaOver{2, year};
  }
  return std::nullopt;
}

// The balance, a step at a time: a month, or a plan year for yearly
// deposits, a lump sum at the step's start, the deposits at its start or
// its end.
inline Quad ScheduleBalance(const ScheduleDeposits& d, int months, Quad i, const ConventionInputs& c) {
  Quad balance = static_cast<Quad>(d.initial) / kYen;
  const int perStep = c.yearly ? 12 : 1;
  for (int step = 1; step * perStep <= months; ++step) {
    Quad atStart = 0, atEnd = 0;
    for (int k = (step - 1) * perStep + 1; k <= step * perStep; ++k) {
      const Flow& f = d.months[static_cast<std::size_t>(k)];
      atStart += static_cast<Quad>(f.lump) / kYen;
      (c.atStart ? atStart : atEnd) += static_cast<Quad>(f.regular + f.bonus) / kYen;
    }
    balance = (balance + atStart) * (1 + i) + atEnd;
  }
  return balance;
}

// The rate of a step exactly: a month's, or a year's for yearly deposits.
inline std::optional<Quad> ExactStepRate(std::int64_t rate, const ConventionInputs& c) {
  if (c.yearly) {
    if (c.fee > rate) return std::nullopt;
    return static_cast<Quad>(rate - c.fee) / 1'000'000;
  }
  return ExactMonthlyRate(rate, c);
}

struct ScheduleEnd {
  std::optional<std::int64_t> balance;  // nothing beyond the range
  std::int64_t deposited;
  std::optional<NisaOver> over;
  int stop;
};

inline ScheduleEnd ScheduleEndOf(std::int64_t initial, std::int64_t first, int months, Quad i,
                                 const ConventionInputs& c, const Schedule& s) {
  const ScheduleDeposits d = FlowsOf(initial, first, months, c, s);
  return {ShownQuad(ScheduleBalance(d, months, i, c)), d.total(), c.nisa ? ScheduleNisaOver(d, months) : std::nullopt,
          d.stop};
}

// Whether the plan reaches the target (beyond the range, it does).
inline bool ScheduleReaches(std::int64_t initial, std::int64_t first, int months, Quad i, const ConventionInputs& c,
                            const Schedule& s, std::int64_t target, bool afterTax) {
  const ScheduleEnd end = ScheduleEndOf(initial, first, months, i, c, s);
  if (!end.balance) return true;
  if (!afterTax) return *end.balance >= target;
  return *end.balance - TaxOf(*end.balance - end.deposited, c) >= target;
}

}  // namespace model
