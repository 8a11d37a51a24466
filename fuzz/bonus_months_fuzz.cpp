// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as bonus months, held to the plain model: the months read, or the
// fault named; and what is read, written back as a list, reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/bonus_months.h"
#include "fuzz/input.h"
#include "fuzz/bonus_months_model.h"

namespace {

using fuzz::Fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = core::ReadBonusMonths(text);
  const auto model = fuzz::ModelBonusMonths(text);
  if (const auto* months = std::get_if<fuzz::ModelMonths>(&model)) {
    const auto* got = std::get_if<core::BonusMonths>(&read);
    if (!got) Fail("refused what the model reads");
    if ((*got)[0] != (*months)[0] || (*got)[1] != (*months)[1]) Fail("months other than the model's");
    const auto again = core::ReadBonusMonths(core::BonusMonthsList(*got));
    if (!std::holds_alternative<core::BonusMonths>(again) || std::get<core::BonusMonths>(again) != *got)
      Fail("the list does not read back");
    return 0;
  }
  const auto* refused = std::get_if<core::Rejected>(&read);
  if (!refused) Fail("read what the model refuses");
  if (refused->input != core::Input::BonusMonths || refused->reason != std::get<core::Reason>(model))
    Fail("a reason other than the model's");
  return 0;
}
