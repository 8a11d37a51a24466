// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc: the window's two calculations on the command line, on the
// same core, so that its figures are the window's to the yen.
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/calculation.h"
#include "cli/io.h"
#include "cli/refusal_text.h"
#include "cli/report.h"
#include "cli/strict_input.h"
#include "core/calc.h"
#include "version.h"

namespace {

constexpr int kRefused = 1;
constexpr int kUsageError = 2;

std::string Usage() {
  return "Usage: zarumina-calc [--format=table|csv|json] [--by-year] total|principal AMOUNT YEARS RATE\n"
         "       zarumina-calc [--format=csv|json] -\n"
         "\n"
         "Savings under simple interest and under yearly, half-yearly and monthly\n"
         "compounding, with the same figures as the window of zarumina.\n"
         "\n"
         "  total AMOUNT YEARS RATE      the total a principal grows to (元本→元利合計)\n"
         "  principal AMOUNT YEARS RATE  the principal a total needs (元利合計→元本)\n"
         "  -                            one case a line from standard input,\n"
         "                               such as total,1000000,10,3.5\n"
         "\n"
         "AMOUNT is whole yen, in digits, ungrouped or grouped in threes with commas\n"
         "(at most " + cli::GroupedYen(core::kMaxPrincipalYen) + " for a principal, " +
         cli::GroupedYen(core::kMaxTotalYen) + " for a total); YEARS\n"
         "whole years in digits, at most " + std::to_string(core::kMaxYears) +
         "; RATE percent a year, digits with at most\n"
         "one point, at most " + std::to_string(core::kMaxRatePercent) +
         ". Blanks around a value are allowed.\n"
         "\n"
         "  --format=FORMAT  table (the default for one case), csv or json; for\n"
         "                   standard input csv (the default), or json as JSON Lines:\n"
         "                   one object a line, {\"line\":N,\"error\":...} for a line\n"
         "                   that could not be worked out\n"
         "  --by-year        the amounts at the end of each year of the term\n"
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "Exit status: 0 on success, 1 when an input is refused, 2 on a usage error,\n"
         "3 when the input cannot be read or the output cannot be written.\n";
}

struct Options {
  std::optional<cli::Format> format;
  bool byYear = false;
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

int Refused(std::ostream& err, const std::string& message) {
  err << "zarumina-calc: " << cli::Printable(message) << '\n';
  return kRefused;
}

int RunOne(std::ostream& out, std::ostream& err, const cli::Case& c, cli::Format format, bool byYear) {
  const cli::Language language = cli::MessageLanguage();
  if (const auto fault = cli::FirstFault(c.amount, c.years, c.rate))
    return Refused(err, cli::FaultText(c.page, *fault, language));
  if (!byYear) {
    const core::Outcome outcome = core::Calculate(c.page, c.amount, c.years, c.rate);
    if (const auto* rejected = std::get_if<core::Rejected>(&outcome))
      return Refused(err, cli::RefusalText(c.page, *rejected, language));
    cli::WriteRows(out, c, std::get<core::Results>(outcome), format);
    return 0;
  }
  const core::Series series = core::ByYear(c.page, c.amount, c.years, c.rate);
  if (const auto* rejected = std::get_if<core::Rejected>(&series))
    return Refused(err, cli::RefusalText(c.page, *rejected, language));
  cli::WriteByYear(out, c, std::get<std::vector<core::Results>>(series), format);
  return 0;
}

// Reads the options and runs what they ask for; the exit status.
int Run(int argc, char* argv[], std::ostream& out, std::ostream& err) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      out << Usage();
      return 0;
    }
    if (arg == "--version") {
      out << "zarumina-calc " << build::kVersion << '\n';
      return 0;
    }
    if (arg == "--format" || arg.starts_with("--format=")) {
      if (arg == "--format" && i + 1 == argc) return UsageError(err, "--format takes a format");
      const std::string_view name = arg == "--format" ? std::string_view(argv[++i]) : arg.substr(9);
      options.format = FormatNamed(name);
      if (!options.format) return UsageError(err, "unknown format '" + cli::Printable(name) + "'");
    } else if (arg == "--by-year") {
      options.byYear = true;
    } else if (arg.starts_with("-") && arg != "-") {
      return UsageError(err, "unknown option '" + cli::Printable(arg) + "'");
    } else {
      options.operands.push_back(arg);
    }
  }

  if (options.operands.size() == 1 && options.operands[0] == "-") {
    if (options.byYear) return UsageError(err, "--by-year takes one case, not standard input");
    if (options.format == cli::Format::Table)
      return UsageError(err, "standard input gives one line a case: choose csv or json");
    cli::LineReader input(STDIN_FILENO, cli::kLongestBatchLine);
    return cli::RunBatch(input, out, err, options.format.value_or(cli::Format::Csv), cli::MessageLanguage());
  }
  if (options.operands.size() != 4) return UsageError(err, "expected total|principal AMOUNT YEARS RATE");
  const auto page = cli::PageNamed(options.operands[0]);
  if (!page)
    return UsageError(err, "unknown calculation '" + cli::Printable(options.operands[0]) +
                               "' (total or principal)");
  const cli::Case c{*page, options.operands[1], options.operands[2], options.operands[3]};
  return RunOne(out, err, c, options.format.value_or(cli::Format::Table), options.byYear);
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
