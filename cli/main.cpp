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
#include "cli/work.h"
#include "core/calc.h"
#include "core/convention.h"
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
         "       zarumina-calc [OPTION]... term TARGET INITIAL MONTHLY RATE\n"
         "       zarumina-calc [OPTION]... rate TARGET INITIAL MONTHLY YEARS\n"
         "       zarumina-calc [OPTION]... withdraw BALANCE RATE --monthly=YEN|--years=N\n"
         "       zarumina-calc [OPTION]... -\n"
         "\n"
         "Savings under simple interest and under yearly, half-yearly and monthly\n"
         "compounding, with the same figures as the window of zarumina; savings plans\n"
         "of monthly deposits under the convention of each simulator, and a balance\n"
         "drawn down.\n"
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
         "  term TARGET INITIAL MONTHLY RATE\n"
         "      the shortest term, in months (at most 600), that reaches a target\n"
         "  rate TARGET INITIAL MONTHLY YEARS\n"
         "      the lowest rate, in steps of 0.01 % (at most 50), that reaches a target\n"
         "  withdraw BALANCE RATE --monthly=YEN\n"
         "      how long a monthly withdrawal lasts (up to 200 years), before tax\n"
         "  withdraw BALANCE RATE --years=N\n"
         "      the largest monthly withdrawal a term of N years (at most 100) allows\n"
         "  -\n"
         "      one case a line from standard input, such as total,1000000,10,3.5,\n"
         "      savings,0,30000,20,5 or withdraw,50000000,1,,30\n"
         "      (withdraw,BALANCE,RATE,MONTHLY,YEARS, one of the last two given)\n"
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
         "Plans: by default deposits at the end of each month, the first earning\n"
         "interest from the second month on; interest compounded monthly at RATE / 12.\n"
         "Tax: 20.315 % of the interest (15.315 % national, 5 % local, each rounded down\n"
         "to the yen), withheld once at the end of the term; none in NISA.\n"
         "\n"
         "Options:\n"
         "  --format=FORMAT  table (the default for one case), csv or json; for\n"
         "                   standard input csv (the default), or json as JSON Lines:\n"
         "                   one object a line, {\"line\":N,\"error\":...} for a line\n"
         "                   that could not be worked out\n"
         "  --after-tax      total, principal: each row after tax as well (for\n"
         "                   principal, the smallest principal whose total after tax\n"
         "                   reaches AMOUNT); deposit, term, rate: the balance after tax\n"
         "                   reaches TARGET; with -, for every line\n"
         "  --by-year        the amounts at the end of each year of the term (total,\n"
         "                   principal, savings, withdraw)\n"
         "\n"
         "Plan options, for savings, deposit, term, rate and withdraw:\n"
         "  --rate-basis=nominal|effective\n"
         "                   the monthly rate as RATE / 12 (nominal, the default) or the\n"
         "                   12th root of 1 + RATE (effective)\n"
         "  --timing=end|start  deposits (or withdrawals) at the end of each month or\n"
         "                   at its start, earning a month more\n"
         "  --bonus=YEN      a deposit more in each bonus month (at most " + cli::GroupedYen(core::kMaxBonusYen) + ")\n"
         "  --bonus-months=M[,M]  the bonus months of each plan year (6,12)\n"
         "  --fee=PERCENT    a yearly fee (at most " + std::to_string(core::kMaxFeePercent) + "), taken off the rate\n"
         "  --inflation=PERCENT  the balances in today's yen as well (at most " +
         std::to_string(core::kMaxInflationPercent) + ")\n"
         "  --account=taxable|nisa  taxed, or NISA's limits and no tax\n"
         "  --monthly=YEN, --years=N  withdraw's question\n"
         "\n"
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
  core::Convention convention;
  bool conventionGiven = false;  // any of the plan options
  std::string_view monthly, years;  // withdraw's
  std::vector<std::string_view> operands;
};

constexpr std::string_view kCalculations = "total, principal, savings, deposit, term, rate or withdraw";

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
  const cli::Language language = cli::MessageLanguage();
  const auto refused = [&](const std::string& message) {
    err << "zarumina-calc: " << cli::Printable(message) << '\n';
    return kRefused;
  };
  if (const auto fault = cli::FirstFault(c)) return refused(cli::FaultText(c.command, *fault, language));
  if (byYear) {
    const std::optional<core::Rejected> rejected = cli::WorkByYear(out, c, format);
    return rejected ? refused(cli::RefusalText(c.command, *rejected, language)) : 0;
  }
  const auto worked = cli::Work(c);
  if (const auto* rejected = std::get_if<core::Rejected>(&worked))
    return refused(cli::RefusalText(c.command, *rejected, language));
  cli::Write(out, c, std::get<cli::Worked>(worked), format);
  return 0;
}

// An option that takes a value, as --name=VALUE or --name VALUE: the value,
// or nothing when `arg` is not this option. `i` moves past a value given
// apart.
std::optional<std::string_view> ValueOf(std::string_view name, int& i, int argc, char* argv[], bool& missing) {
  const std::string_view arg = argv[i];
  if (arg == name) {
    if (i + 1 == argc) {
      missing = true;
      return std::string_view();
    }
    return std::string_view(argv[++i]);
  }
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  return std::nullopt;
}

// The plan options: those whose value the core reads as a text, and those
// that choose one of two words.
struct TextOption {
  std::string_view name;
  std::string_view core::Convention::*text;
};
constexpr TextOption kTextOptions[] = {{"--bonus", &core::Convention::bonus},
                                       {"--bonus-months", &core::Convention::bonusMonths},
                                       {"--fee", &core::Convention::fee},
                                       {"--inflation", &core::Convention::inflation}};
struct ChoiceOption {
  std::string_view name, first, second;
  void (*choose)(core::Convention& convention, bool second);
};
constexpr ChoiceOption kChoiceOptions[] = {
    {"--rate-basis", "nominal", "effective",
     [](core::Convention& c, bool effective) {
       c.basis = effective ? core::RateBasis::Effective : core::RateBasis::Nominal;
     }},
    {"--timing", "end", "start",
     [](core::Convention& c, bool start) { c.timing = start ? core::Timing::Start : core::Timing::End; }},
    {"--account", "taxable", "nisa",
     [](core::Convention& c, bool nisa) { c.account = nisa ? core::Account::Nisa : core::Account::Taxable; }},
};

// Whether the argument is a plan option (`value` gives its value, if it is
// the option named), and then whether its value was taken; a word it does
// not choose is said as a usage error.
template <typename Value>
std::optional<bool> PlanOption(core::Convention& convention, const Value& value, std::ostream& err) {
  for (const TextOption& option : kTextOptions) {
    if (const auto text = value(option.name)) {
      convention.*option.text = *text;
      return true;
    }
  }
  for (const ChoiceOption& option : kChoiceOptions) {
    const auto word = value(option.name);
    if (!word) continue;
    if (*word != option.first && *word != option.second) {
      UsageError(err, std::string(option.name) + " takes " + std::string(option.first) + " or " +
                                std::string(option.second));
      return false;
    }
    option.choose(convention, *word == option.second);
    return true;
  }
  return std::nullopt;
}

// The usage error for what is wrong with the options given for a command;
// nothing when they fit it.
std::optional<std::string> Misfit(const Options& options, cli::Command command) {
  using cli::Command;
  if (options.conventionGiven && !cli::TakesConvention(command))
    return "the plan options (--rate-basis, --timing, --bonus, --fee, ...) take savings, deposit, term, rate or withdraw";
  if (command == Command::Withdraw && options.monthly.empty() == options.years.empty())
    return "withdraw takes --monthly=YEN or --years=N, one of them";
  if (command != Command::Withdraw && (!options.monthly.empty() || !options.years.empty()))
    return "--monthly and --years take withdraw";
  if (options.afterTax && command == Command::Savings)
    return "savings always gives its figures after tax: leave out --after-tax";
  if (options.afterTax && command == Command::Withdraw)
    return "withdraw gives its figures before tax: leave out --after-tax";
  if (options.byYear && (command == Command::Deposit || command == Command::Term || command == Command::Rate))
    return "--by-year takes total, principal, savings or withdraw";
  return std::nullopt;
}

std::string_view ShapeOf(cli::Command command) {
  switch (command) {
    case cli::Command::Total:
    case cli::Command::Principal: return "AMOUNT YEARS RATE";
    case cli::Command::Savings: return "INITIAL MONTHLY YEARS RATE";
    case cli::Command::Deposit: return "TARGET INITIAL YEARS RATE";
    case cli::Command::Term: return "TARGET INITIAL MONTHLY RATE";
    case cli::Command::Rate: return "TARGET INITIAL MONTHLY YEARS";
    case cli::Command::Withdraw: return "BALANCE RATE (--monthly=YEN | --years=N)";
  }
  return {};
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
    bool missing = false;
    const auto value = [&](std::string_view name) { return ValueOf(name, i, argc, argv, missing); };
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
    } else if (arg == "--by-year") {
      options.byYear = true;
    } else if (arg == "--after-tax") {
      options.afterTax = true;
    } else if (const auto name = value("--format")) {
      if (missing) return UsageError(err, "--format takes a format");
      options.format = FormatNamed(*name);
      if (!options.format) return UsageError(err, "unknown format '" + cli::Printable(*name) + "'");
    } else if (const auto plan = PlanOption(options.convention, value, err)) {
      if (!*plan) return kUsageError;
      options.conventionGiven = true;
    } else if (const auto monthly = value("--monthly")) {
      options.monthly = *monthly;
    } else if (const auto years = value("--years")) {
      options.years = *years;
    } else {
      return UsageError(err, "unknown option '" + cli::Printable(arg) + "'");
    }
    if (missing) return UsageError(err, cli::Printable(arg) + " takes a value");
  }

  const core::Taxation taxation = options.afterTax ? core::Taxation::AfterTax : core::Taxation::BeforeTax;
  if (options.operands.size() == 1 && options.operands[0] == "-") {
    if (options.byYear) return UsageError(err, "--by-year takes one case, not standard input");
    if (!options.monthly.empty() || !options.years.empty())
      return UsageError(err, "standard input gives withdraw's monthly amount or years on each line");
    if (options.format == cli::Format::Table)
      return UsageError(err, "standard input gives one line a case: choose csv or json");
    cli::LineReader input(STDIN_FILENO, cli::kLongestBatchLine);
    return cli::RunBatch(input, out, err, options.format.value_or(cli::Format::Csv),
                         {taxation, options.convention}, cli::MessageLanguage());
  }
  if (options.operands.empty()) return UsageError(err, "expected a calculation: " + std::string(kCalculations));
  const auto command = cli::CommandNamed(options.operands[0]);
  if (!command)
    return UsageError(err, "unknown calculation '" + cli::Printable(options.operands[0]) + "' (" +
                               std::string(kCalculations) + ")");
  // withdraw's monthly amount and years come as options, after its operands.
  std::vector<std::string_view> texts(options.operands.begin() + 1, options.operands.end());
  if (*command == cli::Command::Withdraw && texts.size() == 2) texts.insert(texts.end(), {options.monthly, options.years});
  const auto c = cli::Case::Of(*command, texts, taxation, options.convention);
  if (!c) return UsageError(err, "expected " + std::string(cli::NameOf(*command)) + " " + std::string(ShapeOf(*command)));
  if (const auto misfit = Misfit(options, *command)) return UsageError(err, *misfit);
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
