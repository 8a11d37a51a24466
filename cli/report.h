// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line's outputs: an aligned table for a terminal, CSV and JSON
// for machines. Every table of a plan or a withdrawal begins with the
// convention it follows, in the core's words. Figures are the texts the window shows, and for machines the
// same figures as plain numbers beside them.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculation.h"
#include "cli/risk_report.h"
#include "core/calc.h"
#include "core/life_plan.h"
#include "core/savings.h"
#include "core/spending.h"
#include "core/withdrawal.h"

namespace cli {

enum class Format { Table, Csv, Json };

// The four rows of a page's case, as the window shows them, with what tax
// leaves of each when the case asks for it.
void WriteRows(std::ostream& out, const Case& c, const core::Results& results, Format format);

// A page's amounts at the end of each year, from the first to the case's term.
void WriteByYear(std::ostream& out, const Case& c, const std::vector<core::Results>& years,
                 Format format);

// A savings plan at the end of its term, or at the end of each year; with
// its ranges of outcomes beside, where --risk asked for them.
void WriteSavings(std::ostream& out, const Case& c, const core::SavingsFigures& plan, Format format,
                  const Ranges* ranges = nullptr);
void WriteSavingsByYear(std::ostream& out, const Case& c, const std::vector<core::SavingsFigures>& years,
                        Format format, const Ranges* ranges = nullptr);

// The monthly deposit, the term or the rate a target needs, and the plan it makes.
void WriteDeposit(std::ostream& out, const Case& c, const core::DepositFigures& deposit, Format format);
void WriteTerm(std::ostream& out, const Case& c, const core::TermFigures& term, Format format);
void WriteRate(std::ostream& out, const Case& c, const core::RateFigures& rate, Format format);

// A balance drawn down: how long, or how much a month; and year by year;
// with ranges as a plan's.
void WriteWithdrawal(std::ostream& out, const Case& c, const core::WithdrawalFigures& figures, Format format,
                     const Ranges* ranges = nullptr);
// Savings drawn down from a plan year, and year by year through both phases.
void WriteLifePlan(std::ostream& out, const Case& c, const core::LifePlanFigures& life, Format format);
void WriteLifePlanByYear(std::ostream& out, const Case& c, const core::LifePlanFigures& life, Format format);
void WriteFund(std::ostream& out, const Case& c, const core::FundFigures& fund, Format format);
void WriteWithdrawalRate(std::ostream& out, const Case& c, const core::WithdrawalRateFigures& rate, Format format);
void WriteDrawdown(std::ostream& out, const Case& c, const core::DrawdownFigures& figures, Format format,
                   const Ranges* ranges = nullptr);
void WriteDrawdownByYear(std::ostream& out, const Case& c, const core::DrawdownFigures& figures, Format format,
                         const Ranges* ranges = nullptr);
void WriteWithdrawalByYear(std::ostream& out, const Case& c, const core::WithdrawalFigures& figures,
                           const std::vector<core::WithdrawalYear>& years, Format format,
                           const Ranges* ranges = nullptr);

}  // namespace cli
