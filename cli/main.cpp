// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc: the window's two calculations on the command line, on the
// same core, so that its figures are the window's to the yen.
#include <unistd.h>

#include <cctype>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/calculation.h"
#include "cli/io.h"
#include "cli/refusal_text.h"
#include "cli/report.h"
#include "cli/strict_input.h"
#include "core/calc.h"
#include "core/savings.h"
#include "version.h"

namespace {

constexpr int kRefused = 1;
constexpr int kUsageError = 2;

std::string Usage() {
  const std::string principal = cli::GroupedYen(core::kMaxPrincipalYen);
  const std::string total = cli::GroupedYen(core::kMaxTotalYen);
  return "Usage: zarumina-calc [OPTION]... total|principal AMOUNT YEARS RATE\n"
         "       zarumina-calc [OPTION]... savings INITIAL MONTHLY YEARS RATE\n"
         "       zarumina-calc [OPTION]... deposit TARGET INITIAL YEARS RATE\n"
         "       zarumina-calc [--format=csv|json] [--after-tax] -\n"
         "\n"
         "Savings under simple interest and under yearly, half-yearly and monthly\n"
         "compounding, with the same figures as the window of zarumina, and savings\n"
         "plans of monthly deposits.\n"
         "\n"
         "  total AMOUNT YEARS RATE\n"
         "      the total a principal grows to (元本→元利合計)\n"
         "  principal AMOUNT YEARS RATE\n"
         "      the principal a total needs (元利合計→元本)\n"
         "  savings INITIAL MONTHLY YEARS RATE\n"
         "      what an initial sum and a deposit every month come to, before and\n"
         "      after tax (積立)\n"
         "  deposit TARGET INITIAL YEARS RATE\n"
         "      the smallest monthly deposit that reaches a target\n"
         "  -\n"
         "      one case a line from standard input, such as total,1000000,10,3.5\n"
         "      or savings,0,30000,20,5\n"
         "\n"
         "Amounts are whole yen, in digits, ungrouped or grouped in threes with commas:\n"
         "AMOUNT at most " + principal + " for a principal, " + total + " for a total;\n"
         "INITIAL at most " + cli::GroupedYen(core::kMaxInitialYen) + ", MONTHLY at most " +
         cli::GroupedYen(core::kMaxMonthlyYen) + ". YEARS is whole years in\n"
         "digits, at most " + std::to_string(core::kMaxYears) + " (" + std::to_string(core::kMaxSavingsYears) +
         " for a plan). RATE is percent a year, digits with at most\n"
         "one point and " + std::to_string(cli::kRateDecimals) + " decimals, at most " +
         std::to_string(core::kMaxRatePercent) + ". Blanks around a value are allowed.\n"
         "\n"
         "Plans: deposits at the end of each month, the first earning interest from the\n"
         "second month on; interest compounded monthly at RATE / 12. Tax: 20.315 % of\n"
         "the interest (15.315 % national, 5 % local, each rounded down to the yen),\n"
         "withheld once at the end of the term.\n"
         "\n"
         "Options:\n"
         "  --format=FORMAT  table (the default for one case), csv or json; for\n"
         "                   standard input csv (the default), or json as JSON Lines:\n"
         "                   one object a line, {\"line\":N,\"error\":...} for a line\n"
         "                   that could not be worked out\n"
         "  --after-tax      total, principal: each row after tax as well (for\n"
         "                   principal, the smallest principal whose total after tax\n"
         "                   reaches AMOUNT); deposit: the balance after tax reaches\n"
         "                   TARGET; with -, for every line (a plan always gives both)\n"
         "  --by-year        the amounts at the end of each year of the term\n"
         "  -h, --help       show this help and exit\n"
         "  --version        show the version and exit\n"
         "  --               end the options: what follows is the calculation\n"
         "\n"
         "Exit status: 0 on success, 1 when an input is refused, 2 on a usage error,\n"
         "3 when the input cannot be read or the output cannot be written.\n";
}

struct Options {
  std::optional<cli::Format> format;
  bool byYear = false;
  bool afterTax = false;
  std::vector<std::string_view> operands;
};

int UsageError(std::ostream& err, const std::string& message) {
  err << "zarumina-calc: " << message << "\nTry 'zarumina-calc --help'.\n";
  return kUsageError;
}

std::optional<cli::Format> FormatNamed(std::string_view name) {
  if (name == "table") return cli::Format::Table;
  if (name == "csv") return cli::Format::Csv;
  if (name == "json") return cli::Format::Json;
  return std::nullopt;
}

// One case, worked out and written, or refused in one line.
int RunOne(std::ostream& out, std::ostream& err, const cli::Case& c, cli::Format format, bool byYear) {
  using core::Input;
  const cli::Language language = cli::MessageLanguage();
  const auto refused = [&](const std::string& message) {
    err << "zarumina-calc: " << cli::Printable(message) << '\n';
    return kRefused;
  };
  const auto rejected = [&](const core::Rejected& rejection) {
    return refused(cli::RefusalText(c.command, rejection, language));
  };
  if (const auto fault = cli::FirstFault(c)) return refused(cli::FaultText(c.command, *fault, language));

  if (const auto page = cli::PageOf(c.command)) {
    const std::string_view amount = c.Text(Input::Amount), years = c.Text(Input::Years), rate = c.Text(Input::Rate);
    if (byYear) {
      const core::Series series = core::ByYear(*page, amount, years, rate, c.taxation);
      if (const auto* rejection = std::get_if<core::Rejected>(&series)) return rejected(*rejection);
      cli::WriteByYear(out, c, std::get<std::vector<core::Results>>(series), format);
      return 0;
    }
    const core::Outcome outcome = core::Calculate(*page, amount, years, rate, c.taxation);
    if (const auto* rejection = std::get_if<core::Rejected>(&outcome)) return rejected(*rejection);
    cli::WriteRows(out, c, std::get<core::Results>(outcome), format);
    return 0;
  }
  if (c.command == cli::Command::Savings) {
    const auto texts = std::tuple{c.Text(Input::Initial), c.Text(Input::Monthly), c.Text(Input::Years),
                                  c.Text(Input::Rate)};
    if (byYear) {
      const core::SavingsSchedule schedule = std::apply(core::SavingsByYear, texts);
      if (const auto* rejection = std::get_if<core::Rejected>(&schedule)) return rejected(*rejection);
      cli::WriteSavingsByYear(out, c, std::get<std::vector<core::SavingsFigures>>(schedule), format);
      return 0;
    }
    const core::SavingsOutcome plan = std::apply(core::Savings, texts);
    if (const auto* rejection = std::get_if<core::Rejected>(&plan)) return rejected(*rejection);
    cli::WriteSavings(out, c, std::get<core::SavingsFigures>(plan), format);
    return 0;
  }
  const core::DepositOutcome deposit = core::DepositFor(c.Text(Input::Target), c.Text(Input::Initial),
                                                        c.Text(Input::Years), c.Text(Input::Rate), c.taxation);
  if (const auto* rejection = std::get_if<core::Rejected>(&deposit)) return rejected(*rejection);
  cli::WriteDeposit(out, c, std::get<core::DepositFigures>(deposit), format);
  return 0;
}

// Reads the options and runs what they ask for; the exit status.
int Run(int argc, char* argv[], std::ostream& out, std::ostream& err) {
  Options options;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A value with a minus sign is a value, for the calculation to refuse.
    const bool negativeValue =
        arg.size() > 1 && arg[0] == '-' && (std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.');
    if (optionsEnded || negativeValue || arg == "-" || !arg.starts_with('-')) {
      options.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      out << Usage();
      return 0;
    } else if (arg == "--version") {
      out << "zarumina-calc " << build::kVersion << '\n';
      return 0;
    } else if (arg == "--format" || arg.starts_with("--format=")) {
      if (arg == "--format" && i + 1 == argc) return UsageError(err, "--format takes a format");
      const std::string_view name = arg == "--format" ? std::string_view(argv[++i]) : arg.substr(9);
      options.format = FormatNamed(name);
      if (!options.format) return UsageError(err, "unknown format '" + cli::Printable(name) + "'");
    } else if (arg == "--by-year") {
      options.byYear = true;
    } else if (arg == "--after-tax") {
      options.afterTax = true;
    } else {
      return UsageError(err, "unknown option '" + cli::Printable(arg) + "'");
    }
  }

  if (options.operands.size() == 1 && options.operands[0] == "-") {
    if (options.byYear) return UsageError(err, "--by-year takes one case, not standard input");
    if (options.format == cli::Format::Table)
      return UsageError(err, "standard input gives one line a case: choose csv or json");
    cli::LineReader input(STDIN_FILENO, cli::kLongestBatchLine);
    return cli::RunBatch(input, out, err, options.format.value_or(cli::Format::Csv),
                         options.afterTax ? core::Taxation::AfterTax : core::Taxation::BeforeTax,
                         cli::MessageLanguage());
  }
  if (options.operands.empty()) return UsageError(err, "expected a calculation: total, principal, savings or deposit");
  const auto command = cli::CommandNamed(options.operands[0]);
  if (!command)
    return UsageError(err, "unknown calculation '" + cli::Printable(options.operands[0]) +
                               "' (total, principal, savings or deposit)");
  const auto c = cli::Case::Of(*command, std::span(options.operands).subspan(1),
                               options.afterTax ? core::Taxation::AfterTax : core::Taxation::BeforeTax);
  if (!c) {
    const std::string_view shape = cli::PageOf(*command) ? "AMOUNT YEARS RATE"
                                   : *command == cli::Command::Savings ? "INITIAL MONTHLY YEARS RATE"
                                                                        : "TARGET INITIAL YEARS RATE";
    return UsageError(err, "expected " + std::string(cli::NameOf(*command)) + " " + std::string(shape));
  }
  if (options.afterTax && *command == cli::Command::Savings)
    return UsageError(err, "savings always gives its figures after tax: leave out --after-tax");
  if (options.byYear && *command == cli::Command::Deposit)
    return UsageError(err, "--by-year takes total, principal or savings");
  return RunOne(out, err, *c, options.format.value_or(cli::Format::Table), options.byYear);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Whole blocks at a time, so that a batch of many lines costs few writes;
  // a write that fails ends the program with status 3.
  cli::OutputBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  const int status = Run(argc, argv, out, std::cerr);
  out.flush();
  return status;
}
