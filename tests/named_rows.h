// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rows of a GoogleTest table are structs with a `name`: the failure report
// and the test's name both show it. A test file says `using test::PrintTo;`
// in the namespace of its rows and passes test::RowName to the table.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace test {

template <typename Row>
concept NamedRow = requires(const Row& row) {
  { row.name } -> std::convertible_to<std::string>;
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

struct RowName {
  template <NamedRow Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

}  // namespace test
