// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a calculation refused its inputs, in one sentence as the windows say
// it: 年利率は50%までです。, 元本を入力してください。

#include <QString>

#include "core/calc.h"

namespace ui {

// The largest value an input takes, with its unit (100,000,000円, 30年);
// empty for an input with no limit of its own. `plan`: the input of a
// savings plan rather than of a page.
QString InputLimit(core::Input input, core::Page page, bool plan);

QString RefusalText(core::Rejected refusal, core::Page page, bool plan);

}  // namespace ui
