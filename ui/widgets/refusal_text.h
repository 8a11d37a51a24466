// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a calculation refused its inputs, in one sentence as the windows say
// it: 年利率は50%までです。, 元本を入力してください。 Each input is named and
// bounded as the core's table of quantities has it.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/quantities.h"
#include "core/refusal.h"

namespace ui {

// The largest value an input takes, with its unit (100,000,000円, 30年);
// empty for an input bounded only by the amount range.
QString InputLimit(core::Calculation calculation, core::Input input);

// The values an input takes, as a tooltip says them: 0〜100,000,000円.
QString InputRange(core::Calculation calculation, core::Input input);

// The terms a calculation takes in years and months, in the words its page
// uses for them: 1ヶ月〜50年（600ヶ月）. Its whole years (1〜50年) where it
// takes no months.
QString TermRange(core::Calculation calculation);

// What an input left empty stands for, where it is a number, with its
// unit: 10,000回.
std::optional<QString> InputDefault(core::Calculation calculation, core::Input input);
std::optional<std::uint64_t> DefaultOf(core::Calculation calculation, core::Input input);

// What a main-window field's tooltip says of it: 最長30年まで入力できます。
QString InputTip(core::Calculation calculation, core::Input input);

// `yearly`: a plan of one deposit a year, whose deposit is named so.
QString RefusalText(core::Rejected refusal, core::Calculation calculation, bool yearly = false);

}  // namespace ui
