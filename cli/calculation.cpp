// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculation.h"

namespace cli {

std::optional<core::Page> PageNamed(std::string_view name) {
  if (name == "total") return core::Page::PrincipalToTotal;
  if (name == "principal") return core::Page::TotalToPrincipal;
  return std::nullopt;
}

std::string_view NameOf(core::Page page) {
  return page == core::Page::PrincipalToTotal ? "total" : "principal";
}

}  // namespace cli
