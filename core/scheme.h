// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How interest is reckoned in each row of a page. Everything that lists the
// rows (the window, the command line, the tests, the fuzz model) goes through
// this one table, so a scheme is added here and nowhere else.

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

struct Scheme {
  std::string_view key;         // for machines: "simple", "yearly", ...
  std::string_view name;        // as the window shows it
  std::int32_t periodsPerYear;  // 0 for simple interest

  // Only a compounded row has a yield.
  constexpr bool compounded() const { return periodsPerYear > 0; }
};

// The rows of both pages, in the window's order.
inline constexpr std::array<Scheme, 4> kSchemes{{
    {"simple", "単利", 0},
    {"yearly", "一年複利", 1},
    {"half_yearly", "半年複利", 2},
    {"monthly", "一ヶ月複利", 12},
}};

}  // namespace core
