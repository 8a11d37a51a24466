// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_parts.h"

#include "cli/text.h"

namespace cli::report_parts {
namespace {

using core::Input;

// The case's own texts, as JSON keys: "amount", "years", "rate" and the like.
std::string_view KeyOf(Input input) {
  switch (input) {
    case Input::Amount: return "amount";
    case Input::Years: return "years";
    case Input::Rate: return "rate";
    case Input::Initial: return "initial";
    case Input::Monthly: return "monthly";
    case Input::Target: return "target";
    case Input::StartBalance: return "balance";
    case Input::Withdrawal: return "monthly_withdrawal";
    case Input::Bonus:
    case Input::BonusMonths:
    case Input::Fee:
    case Input::Inflation: break;
  }
  return "balance";
}

}  // namespace

std::string PlainAmount(std::string_view shown) {
  std::string plain;
  AppendPlain(plain, shown);
  return plain.empty() ? "0" : plain;
}

std::string JsonInputs(const Case& c) {
  std::string json = "{";
  if (c.line > 0) json += "\"line\":" + std::to_string(c.line) + ",";
  json += "\"calculation\":" + Quoted(NameOf(c.command));
  for (const Input input : InputsOf(c.command))
    json += ",\"" + std::string(KeyOf(input)) + "\":" + Quoted(c.Text(input));
  return json;
}

}  // namespace cli::report_parts
