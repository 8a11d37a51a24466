// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/calculation.h"
#include "core/calc.h"

namespace cli {

enum class Language { English, Japanese };

// Japanese when the locale that names messages (LC_ALL, LC_MESSAGES, LANG,
// the first one set) is a Japanese one, English otherwise.
Language MessageLanguage();

// One line that says which input was refused and why.
std::string RefusalText(Calculation calculation, core::Refusal refusal, Language language);

}  // namespace cli
