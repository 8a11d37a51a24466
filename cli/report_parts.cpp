// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_parts.h"

#include "cli/text.h"

namespace cli::report_parts {
namespace {

using core::Input;

}  // namespace

core::ConventionValues TermsOf(const Case& c) {
  const auto terms = core::ReadConvention(c.convention);
  // Reading gives either the terms or something else; in the second case the default terms stand
  // in and no error is raised here.
  const auto* read = std::get_if<core::ConventionValues>(&terms);
  return read ? *read : core::ConventionValues{};
}

std::vector<ConventionField> ConventionFields(const Case& c, WithSchedule withSchedule) {
  // A command that takes no convention has no fields, so JsonConvention adds nothing for it.
  if (!TakesConvention(c.command)) return {};
  const core::ConventionValues terms = TermsOf(c);
  // The order of this list is the order of the output. These four are common to plans and
  // withdrawals.
  std::vector<ConventionField> fields{
      {"rate_basis", terms.basis == core::RateBasis::Effective ? "effective" : "nominal", true},
      {"timing", terms.atStart() ? "start" : "end", true},
      {"frequency", terms.yearly() ? "yearly" : "monthly", true},
      {"fee", core::PercentText(terms.fee), false}};
  // A withdrawal's list ends here, without the bonus, the account or a schedule.
  if (Withdraws(c.command)) {
    // An indexed drawdown follows inflation.
    if (c.drawdown.way == core::WithdrawalWay::Indexed)
      fields.push_back({"inflation", core::PercentText(terms.inflation), false});
    return fields;
  }
  const std::string months = core::BonusMonthsList(terms.bonusMonths);
  fields.push_back({"bonus", Yen(terms.bonus), false});
  fields.push_back({"bonus_months", months, true});
  fields.push_back({"inflation", core::PercentText(terms.inflation), false});
  fields.push_back({"account", terms.nisa() ? "nisa" : "taxable", true});
  // A schedule's, where one is given.
  if (withSchedule == WithSchedule::No || !ScheduleOptionGiven(c.convention.schedule)) return fields;
  const core::DepositSchedule& schedule = terms.schedule;
  fields.push_back({"raise", core::PercentText(schedule.raisePercent), false});
  fields.push_back({"raise_yen", Yen(schedule.raiseYen), false});
  fields.push_back({"change", core::YearSumsText(schedule.changes), true});
  // Zero deposit years mean that none were set. The value is then empty, which JsonConvention
  // writes as null.
  fields.push_back({"deposit_years", schedule.depositYears > 0 ? std::to_string(schedule.depositYears) : "", false});
  fields.push_back({"lump", core::YearSumsText(schedule.lumps), true});
  return fields;
}

std::string JsonConvention(const Case& c) {
  std::string json;
  for (const ConventionField& field : ConventionFields(c)) {
    json += ",\"" + std::string(field.key) + "\":";
    // Emptiness is tested before the kind of value, so an empty word gives null and not "".
    json += field.value.empty() ? "null" : field.word ? Quoted(field.value) : field.value;
  }
  return json;
}

std::string PlainAmount(std::string_view shown) {
  std::string plain;
  AppendPlain(plain, shown);
  return plain.empty() ? "0" : plain;
}

std::string JsonInputs(const Case& c) {
  // The brace opened here is left for the caller to close after adding its own keys.
  std::string json = "{";
  // A line number above zero marks a case from a batch; any other case has no such key.
  if (c.line > 0) json += "\"line\":" + std::to_string(c.line) + ",";
  json += "\"calculation\":" + Quoted(core::KeyOf(c.command));
  // A value not given (withdraw's other question) is null, not an empty text.
  for (const Input input : InputsOf(c.command)) {
    // Trimming serves just to find a blank value: the text itself is quoted as it was given.
    const std::string_view text = c.Text(input);
    json += ",\"" + std::string(core::QuantityOf(c.command, input).key) + "\":" +
            (Trimmed(text).empty() ? "null" : Quoted(text));
  }
  return json;
}

}  // namespace cli::report_parts
