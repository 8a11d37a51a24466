// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc: the window's two calculations on the command line, on the
// same core, so that its figures are the window's to the yen.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "cli/refusal_text.h"
#include "cli/report.h"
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
         "AMOUNT is in yen, with or without \",\" groups (at most " +
         cli::GroupedYen(core::kMaxPrincipalYen) + " for a\nprincipal, " + cli::GroupedYen(core::kMaxTotalYen) +
         " for a total); YEARS at most " + std::to_string(core::kMaxYears) +
         "; RATE in\npercent a year, at most " + std::to_string(core::kMaxRatePercent) +
         ".\n"
         "\n"
         "  --format=FORMAT  table (the default for one case), csv or json\n"
         "                   (the default for standard input is csv)\n"
         "  --by-year        the amounts at the end of each year of the term\n"
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "Exit status: 0 on success, 1 when an input is refused, 2 on a usage error.\n";
}

struct Options {
  std::optional<cli::Format> format;
  bool byYear = false;
  std::vector<std::string_view> operands;
};

int UsageError(const std::string& message) {
  std::cerr << "zarumina-calc: " << message << "\nTry 'zarumina-calc --help'.\n";
  return kUsageError;
}

std::optional<cli::Format> FormatNamed(std::string_view name) {
  if (name == "table") return cli::Format::Table;
  if (name == "csv") return cli::Format::Csv;
  if (name == "json") return cli::Format::Json;
  return std::nullopt;
}

// Splits one line of CSV; a field may be quoted to hold commas ("1,000,000").
std::vector<std::string> SplitCsv(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

int RunBatch(cli::Format format) {
  const cli::Language language = cli::MessageLanguage();
  cli::WriteBatchHeader(std::cout, format);
  int status = 0;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> fields = SplitCsv(line);
    const auto page = fields.size() == 4 ? cli::PageNamed(fields[0]) : std::nullopt;
    if (!page) {
      std::cerr << "zarumina-calc: line " << number
                << ": expected total|principal,AMOUNT,YEARS,RATE\n";
      status = kRefused;
      continue;
    }
    const cli::Case c{*page, fields[1], fields[2], fields[3]};
    const core::Outcome outcome = core::Calculate(c.page, c.amount, c.years, c.rate);
    if (const auto* results = std::get_if<core::Results>(&outcome)) {
      cli::WriteBatchLine(std::cout, c, *results, format);
    } else {
      std::cerr << "zarumina-calc: line " << number << ": "
                << cli::RefusalText(c.page, std::get<core::Rejected>(outcome), language) << '\n';
      status = kRefused;
    }
  }
  return status;
}

int Refused(const cli::Case& c, core::Rejected rejected) {
  std::cerr << "zarumina-calc: " << cli::RefusalText(c.page, rejected, cli::MessageLanguage()) << '\n';
  return kRefused;
}

int RunOne(const cli::Case& c, cli::Format format, bool byYear) {
  if (!byYear) {
    const core::Outcome outcome = core::Calculate(c.page, c.amount, c.years, c.rate);
    if (const auto* rejected = std::get_if<core::Rejected>(&outcome)) return Refused(c, *rejected);
    cli::WriteRows(std::cout, c, std::get<core::Results>(outcome), format);
    return 0;
  }
  const core::Series series = core::ByYear(c.page, c.amount, c.years, c.rate);
  if (const auto* rejected = std::get_if<core::Rejected>(&series)) return Refused(c, *rejected);
  cli::WriteByYear(std::cout, c, std::get<std::vector<core::Results>>(series), format);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage();
      return 0;
    }
    if (arg == "--version") {
      std::cout << "zarumina-calc " << build::kVersion << '\n';
      return 0;
    }
    if (arg.starts_with("--format=")) {
      options.format = FormatNamed(arg.substr(9));
      if (!options.format) return UsageError("unknown format '" + std::string(arg.substr(9)) + "'");
    } else if (arg == "--by-year") {
      options.byYear = true;
    } else if (arg.starts_with("-") && arg != "-") {
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else {
      options.operands.push_back(arg);
    }
  }

  if (options.operands.size() == 1 && options.operands[0] == "-") {
    if (options.byYear) return UsageError("--by-year takes one case, not standard input");
    if (options.format == cli::Format::Table)
      return UsageError("standard input gives one line a case: choose csv or json");
    return RunBatch(options.format.value_or(cli::Format::Csv));
  }
  if (options.operands.size() != 4) return UsageError("expected total|principal AMOUNT YEARS RATE");
  const auto page = cli::PageNamed(options.operands[0]);
  if (!page)
    return UsageError("unknown calculation '" + std::string(options.operands[0]) +
                      "' (total or principal)");
  const cli::Case c{*page, std::string(options.operands[1]), std::string(options.operands[2]),
                    std::string(options.operands[3])};
  return RunOne(c, options.format.value_or(cli::Format::Table), options.byYear);
}
