// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One case worked out by the core, whichever its command, and written in a
// format: shared by a single case and each line of a batch.

#include <ostream>
#include <variant>

#include "cli/calculation.h"
#include "cli/report.h"
#include "core/calc.h"
#include "core/life_plan.h"
#include "core/savings.h"
#include "core/spending.h"
#include "core/withdrawal.h"

namespace cli {

using Worked = std::variant<core::Results, core::SavingsFigures, core::DepositFigures, core::TermFigures,
                            core::RateFigures, core::WithdrawalFigures, core::DrawdownFigures,
                            core::FundFigures, core::WithdrawalRateFigures, core::LifePlanFigures>;

// The case's figures at the end of its term, of its inputs as Read read
// them, or why it was refused.
std::variant<Worked, core::Rejected> Work(const Case& c, const Inputs& inputs);

// The same year by year (pages, savings and withdrawals), written with the
// ranges --risk asked for; the refusal otherwise.
std::optional<core::Rejected> WorkByYear(std::ostream& out, const Case& c, const Inputs& inputs, Format format,
                                         const Ranges* ranges = nullptr);

void Write(std::ostream& out, const Case& c, const Worked& worked, Format format, const Ranges* ranges = nullptr);

}  // namespace cli
