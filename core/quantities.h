// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each calculation takes: one row for every input, with its key, its
// names in Japanese and in English, its unit and its limits. The command
// line and the windows name, bound and explain an input from its row only,
// so that a limit reads the same wherever it is said; a new input is a row.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/refusal.h"

namespace core {

// Every calculation either front end offers: the two pages, the savings
// plan and its three searches, and a drawdown.
enum class Calculation {
  Total,      // the first page: principal to total
  Principal,  // the second page: total to principal
  Savings,    // a savings plan of monthly deposits
  Deposit,    // the monthly deposit a target needs
  Term,       // the term a target needs
  Rate,       // the rate a target needs
  Withdraw,   // a balance drawn down
  Fund,       // the start balance a drawdown needs
  WithdrawRate,  // the rate at which a balance pays a drawdown
};

enum class Language { English, Japanese };

enum class Unit {
  Yen,
  Years,
  Percent,      // a year
  MonthOfYear,  // 1 ... 12
  Runs,         // paths of returns drawn
  Number,       // a bare number: a seed
};

struct Quantity {
  Input input;
  std::string_view key;      // as JSON names it: "initial"
  std::string_view column;   // as a batch's CSV header names it
  std::string_view caption;  // as the windows name it: 初期元本
  std::string_view name;     // as an English sentence names it: "the initial sum"
  Unit unit;
  std::uint64_t least;       // the smallest value taken, in the unit
  std::uint64_t most;        // the largest
  std::int32_t decimals;     // after the point: 4 for a percentage, 0 for a whole unit
  std::string_view byDefault;  // what an empty text stands for; empty for nothing
  // Whether `most` is no limit of the input's own but the end of the
  // amount range, which an amount past it is beyond.
  bool rangeEnd = false;
  std::string_view mostInWords = {};  // the limit as the main window's tooltip words it: 一億円
  // Where one deposit a year stands for the twelve of a month: 毎年の積立額.
  std::string_view yearlyCaption = {};
  std::string_view yearlyName = {};
  // Whether a term may be given in months too (30m, 2y6m), 1 up to 12 × most;
  // the pages' terms are whole years.
  bool inMonths = false;

  // The longest term in months, for a term that takes them.
  std::optional<std::uint64_t> MostMonths() const {
    return inMonths ? std::optional<std::uint64_t>(12 * most) : std::nullopt;
  }

  std::string_view CaptionFor(bool yearly) const { return yearly && !yearlyCaption.empty() ? yearlyCaption : caption; }
  std::string_view NameFor(bool yearly) const { return yearly && !yearlyName.empty() ? yearlyName : name; }
};

// "total", "principal", "savings", "deposit", "term", "rate", "withdraw", "fund",
// "withdraw-rate".
std::string_view KeyOf(Calculation calculation);
std::optional<Calculation> CalculationKeyed(std::string_view key);

// The calculation's own inputs, in the order a batch line gives them.
std::span<const Input> InputsOf(Calculation calculation);
// The plan options it takes beside them, the texts of a plan's convention:
// none for a page, only the fee for a drawdown.
std::span<const Input> OptionsOf(Calculation calculation);

// The row of one of the calculation's inputs or options.
const Quantity& QuantityOf(Calculation calculation, Input input);

// Digits grouped in threes, as every limit is written: 100,000,000.
std::string Grouped(std::uint64_t value);

// A value of the quantity with its unit, as a limit is written: in Japanese
// 100,000,000円, 30年, 50％, 12月; in English 100,000,000 yen, 30 years,
// 50 %, month 12.
std::string ValueText(const Quantity& quantity, std::uint64_t value, Language language);

// The number an empty text stands for, where the row has one: 10,000 runs.
std::optional<std::uint64_t> DefaultValue(const Quantity& quantity);
inline std::string MostText(const Quantity& quantity, Language language) {
  return ValueText(quantity, quantity.most, language);
}

}  // namespace core
