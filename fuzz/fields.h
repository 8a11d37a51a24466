// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace fuzz {

// The next of a fuzz input's texts, up to a line feed; the rest after it.
inline std::string_view NextField(std::string_view& rest) {
  const auto end = rest.find('\n');
  const std::string_view field = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return field;
}

}  // namespace fuzz
