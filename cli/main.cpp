// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc: the window's two calculations on the command line, on the
// same core, so that its figures are the window's to the yen.
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/calculation.h"
#include "cli/factors.h"
#include "cli/io.h"
#include "cli/refusal_text.h"
#include "cli/report.h"
#include "cli/strict_input.h"
#include "cli/usage.h"
#include "cli/work.h"
#include "core/calc.h"
#include "core/convention.h"
#include "core/parallel.h"
#include "core/savings.h"
#include "version.h"

namespace {

// Turns the command line into a table of factors, a batch read from standard input, or a single
// case. `Run` first sorts the arguments into `Options` and operands, then refuses combinations
// that do not fit, and hands over to `RunFactors`, `RunBatch` or `RunOne`. Misused options go
// through `UsageError` to status 2, while a case that cannot be worked out is refused by `RunOne`
// with `kRefused`. Taking an option's value may advance the argument index, so the option tests
// form a chain that stops at the first match.
constexpr int kUsageError = 2;

// The string views point into `argv`, which lasts as long as the program, so no text is copied.
// The flags record that an option was seen even when its text is empty.
struct Options {
  std::optional<cli::Format> format;
  bool byYear = false;
  bool afterTax = false;
  core::Convention convention;
  bool conventionGiven = false;  // any of the plan options
  bool bonusMonthsGiven = false;
  std::string_view monthly, years;  // withdraw's
  cli::RiskRequest risk;            // --risk and the options of its ranges
  bool riskGiven = false;
  std::string_view rangesOption;    // the first of those others given but --threads
  bool threadsGiven = false;
  std::optional<std::string_view> factor, amount;  // factors'
  core::DrawdownOptions drawdown;   // withdraw's way and the tax on its sales
  core::LifePlanTexts life;         // savings' --withdraw, --withdraw-from and --age
  bool lifeGiven = false;
  int ways = 0;                     // ways of withdrawing given
  bool drawdownGiven = false;
  std::vector<std::string_view> operands;
};

// `RunFactors` takes this overload by address; the type of its parameter selects it over the one
// below.
int UsageError(std::ostream& err, const cli::Usage& usage) {
  const cli::Language language = cli::MessageLanguage();
  err << "zarumina-calc: " << cli::UsageText(usage, language) << '\n' << cli::TryHelp(language) << '\n';
  return kUsageError;
}
int UsageError(std::ostream& err, cli::Misuse misuse, std::string what = {}) {
  return UsageError(err, {misuse, std::move(what), {}, {}});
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
    return cli::kRefused;
  };
  // The refusals come in order: faults of the case, inputs that cannot be read, figures that
  // cannot be worked out, then the ranges. `out` is not used before all of these have passed, so a
  // case refused by them leaves standard output empty.
  if (const auto fault = cli::FirstFault(c)) return refused(cli::FaultText(c.command, *fault, language, c.Yearly()));
  // Each input read once, for every figure the case writes.
  const auto read = cli::Read(c);
  if (const auto* rejected = std::get_if<core::Rejected>(&read))
    return refused(cli::RefusalText(c.command, *rejected, language, c.Yearly()));
  const cli::Inputs& inputs = std::get<cli::Inputs>(read);
  // With --by-year these figures are not written, but working them out here lets a refusal come
  // before `WorkByYear` is given the output.
  const auto worked = cli::Work(c, inputs);
  if (const auto* rejected = std::get_if<core::Rejected>(&worked))
    return refused(cli::RefusalText(c.command, *rejected, language, c.Yearly()));
  std::optional<cli::Ranges> ranges;
  if (c.risk) {
    auto risk = cli::WorkRisk(c, inputs);
    if (const auto* rejected = std::get_if<core::Rejected>(&risk))
      return refused(cli::RefusalText(c.command, *rejected, language, c.Yearly()));
    ranges = std::move(std::get<cli::Ranges>(risk));
  }
  // Null without --risk; otherwise it points into the local `ranges`, which must outlive the
  // writing below.
  const cli::Ranges* shown = ranges ? &*ranges : nullptr;
  if (byYear) {
    const std::optional<core::Rejected> rejected = cli::WorkByYear(out, c, inputs, format, shown);
    return rejected ? refused(cli::RefusalText(c.command, *rejected, language, c.Yearly())) : 0;
  }
  cli::Write(out, c, std::get<cli::Worked>(worked), format, shown);
  return 0;
}

// An option that takes a value, as --name=VALUE or --name VALUE: the value,
// or nothing when `arg` is not this option. `i` moves past a value given
// apart.
std::optional<std::string_view> ValueOf(std::string_view name, int& i, int argc, char* argv[], bool& missing) {
  // Read anew at each call. After --years 20 has matched, `i` stands on 20, so another call in the
  // same turn would test the value as if it were an option.
  const std::string_view arg = argv[i];
  if (arg == name) {
    if (i + 1 == argc) {
      // An empty text, not nothing, says that the option was recognised; `missing` tells this
      // apart from --name= with an empty value.
      missing = true;
      return std::string_view();
    }
    // The next argument is taken whatever it looks like: --monthly -5 gives -5, and --monthly
    // --net gives --net as the value.
    return std::string_view(argv[++i]);
  }
  // The equals sign must follow the name directly, so --bonus does not claim --bonus-months=6,
  // where a hyphen follows. In --years=20 the name has 7 characters and the value starts at index
  // 8.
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
  // `second` is true for the second word of the row, so swapping a row's words without changing
  // its function would reverse the choice.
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
    {"--frequency", "monthly", "yearly",
     [](core::Convention& c, bool yearly) {
       c.frequency = yearly ? core::Frequency::Yearly : core::Frequency::Monthly;
     }},
};

// Whether the argument is a plan option (`value` gives its value, if it is
// the option named), and then whether its value was taken; a word it does
// not choose is said as a usage error.
template <typename Value>
std::optional<bool> PlanOption(core::Convention& convention, const Value& value, std::ostream& err) {
  // Each branch returns as soon as an option matches, since `value` may have moved `i`. A text is
  // stored unread, even the empty one of a missing value; `Run` looks at `missing` afterwards.
  for (const TextOption& option : kTextOptions) {
    if (const auto text = value(option.name)) {
      convention.*option.text = *text;
      return true;
    }
  }
  for (const cli::ScheduleOption& option : cli::kScheduleOptions) {
    if (const auto text = value(option.name)) {
      convention.schedule.*option.text = *text;
      return true;
    }
  }
  for (const ChoiceOption& option : kChoiceOptions) {
    const auto word = value(option.name);
    if (!word) continue;
    if (*word != option.first && *word != option.second) {
      // Said here, where the row gives both words; the false then makes `Run` return the status
      // without a second message.
      UsageError(err, {cli::Misuse::NotAChoice, std::string(option.name), std::string(option.first),
                       std::string(option.second)});
      return false;
    }
    // For --timing=start the word equals `second`, so the function gets true and sets Start;
    // --timing=end gives false and End.
    option.choose(convention, *word == option.second);
    return true;
  }
  return std::nullopt;
}

// The options of the ranges: those whose text the core reads, --target, and
// the two that take a word or a count of threads.
struct RiskTextOption {
  std::string_view name;
  std::string_view core::RiskOptions::*text;
};
constexpr RiskTextOption kRiskTextOptions[] = {{"--return", &core::RiskOptions::expectedReturn},
                                               {"--runs", &core::RiskOptions::runs},
                                               {"--seed", &core::RiskOptions::seed}};

// Whether the argument is an option of the ranges, then whether its value
// was taken; a value it cannot take is said as a usage error.
template <typename Value>
std::optional<bool> RangesOption(Options& options, const Value& value, std::ostream& err) {
  core::RiskOptions& risk = options.risk.options;
  // Keeps the first option that needs --risk, for `Run` to name in its error: --seed=1 --runs=500
  // leaves --seed.
  const auto given = [&](std::string_view name) {
    // --threads serves a batch too, which may be without --risk.
    if (name == "--threads") options.threadsGiven = true;
    else if (name != "--risk" && options.rangesOption.empty()) options.rangesOption = name;
    return true;
  };
  if (const auto text = value("--risk")) {
    risk.risk = *text;
    options.riskGiven = true;
    return given("--risk");
  }
  for (const RiskTextOption& option : kRiskTextOptions) {
    if (const auto text = value(option.name)) {
      risk.*option.text = *text;
      return given(option.name);
    }
  }
  if (const auto target = value("--target")) {
    options.risk.target = *target;
    return given("--target");
  }
  if (const auto word = value("--model")) {
    if (*word != "lognormal" && *word != "normal") {
      UsageError(err, {cli::Misuse::NotAChoice, "--model", "lognormal", "normal"});
      return false;
    }
    risk.model = *word == "normal" ? core::ReturnModel::Normal : core::ReturnModel::Lognormal;
    return given("--model");
  }
  if (const auto count = value("--threads")) {
    int threads = 0;
    const auto [end, error] = std::from_chars(count->data(), count->data() + count->size(), threads);
    // `from_chars` stops at the first character it cannot use, so 8x fails the check of `end`. An
    // empty text or a number too large for an int gives an error, and 0 and -2 fall below the
    // lower bound. The count is stored only when it lies from 1 to `kMostThreads`.
    if (error != std::errc() || end != count->data() + count->size() || threads < 1 || threads > cli::kMostThreads) {
      UsageError(err, cli::Misuse::Threads);
      return false;
    }
    risk.threads = threads;
    return given("--threads");
  }
  return std::nullopt;
}

// The usage error for what is wrong with the options given for a command;
// nothing when they fit it.
std::optional<cli::Usage> Misfit(const Options& options, const cli::Case& c) {
  using cli::Command;
  using cli::Misuse;
  const auto misuse = [](Misuse m) { return cli::Usage{m, {}, {}, {}}; };
  // The first rule broken is the one said: a total given both --monthly and --age is answered with
  // QuestionWithoutWithdraw, not LifeWithoutSavings.
  if (options.conventionGiven && !cli::TakesConvention(c.command)) return misuse(Misuse::PlanOptionsOnAPage);
  if (c.command != Command::Withdraw && (!options.monthly.empty() || !options.years.empty()))
    return misuse(Misuse::QuestionWithoutWithdraw);
  if (options.lifeGiven && c.command != Command::Savings) return misuse(Misuse::LifeWithoutSavings);
  if (!cli::Withdraws(c.command) && !c.Withdrawing() && options.drawdownGiven)
    return misuse(Misuse::WayWithoutWithdraw);
  if (const auto misused = cli::CaseMisuse(c, false)) return misused;
  if (options.byYear && (c.command == Command::Deposit || c.command == Command::Term || c.command == Command::Rate))
    return misuse(Misuse::ByYearQuestion);
  if (options.riskGiven && c.command != Command::Savings && c.command != Command::Withdraw)
    return misuse(Misuse::RiskCommand);
  if (!options.risk.target.empty() && c.command != Command::Savings) return misuse(Misuse::TargetWithoutSavings);
  return std::nullopt;
}

// `Run` puts this text into the Shape error when `Case::Of` gives no case. Withdraw shows its last
// two values as options because `Run` adds them to the operands itself.
std::string_view ShapeOf(cli::Command command) {
  switch (command) {
    case cli::Command::Total:
    case cli::Command::Principal: return "AMOUNT YEARS RATE";
    case cli::Command::Savings: return "INITIAL MONTHLY YEARS RATE";
    case cli::Command::Deposit: return "TARGET INITIAL YEARS RATE";
    case cli::Command::Term: return "TARGET INITIAL MONTHLY RATE";
    case cli::Command::Rate: return "TARGET INITIAL MONTHLY YEARS";
    case cli::Command::Withdraw: return "BALANCE RATE (--monthly=YEN | --years=N)";
    case cli::Command::Fund: return "MONTHLY YEARS RATE";
    case cli::Command::WithdrawRate: return "BALANCE MONTHLY YEARS";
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
    // Operands are settled first, so after -- even --help is an operand. A lone - is one too, as
    // the mark of a batch. -5 and -.5 count as negative values, while -x goes on to the options
    // and ends as unknown.
    if (optionsEnded || negativeValue || arg == "-" || !arg.starts_with('-')) {
      options.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      out << cli::HelpText(cli::MessageLanguage());
      return 0;
    } else if (arg == "--version") {
      out << "zarumina-calc " << build::kVersion << '\n';
      return 0;
    } else if (arg == "--by-year") {
      options.byYear = true;
    } else if (arg == "--after-tax") {
      options.afterTax = true;
    } else if (const auto name = value("--format")) {
      // Asked before the name is looked up, as the empty text would otherwise be answered as an
      // unknown format.
      if (missing) return UsageError(err, cli::Misuse::FormatWithoutValue);
      options.format = FormatNamed(*name);
      if (!options.format) return UsageError(err, cli::Misuse::UnknownFormat, std::string(*name));
    } else if (const auto plan = PlanOption(options.convention, value, err)) {
      if (!*plan) return kUsageError;
      options.conventionGiven = true;
      // `arg` was read before `value` could move `i`, so it still names the option in both forms,
      // --bonus-months 6 and --bonus-months=6.
      options.bonusMonthsGiven |= arg.starts_with("--bonus-months");
    } else if (const auto ranges = RangesOption(options, value, err)) {
      if (!*ranges) return kUsageError;
    } else if (arg == "--indexed" || arg == "--spread") {
      options.drawdown.way = arg == "--indexed" ? core::WithdrawalWay::Indexed : core::WithdrawalWay::Spread;
      // Counted because the last way overwrites the others: --indexed --percent=4 would end as
      // Percent, but the count of 2 lets `Run` refuse it after parsing.
      ++options.ways;
      options.drawdownGiven = true;
    } else if (const auto percent = value("--percent")) {
      options.drawdown.way = core::WithdrawalWay::Percent;
      options.drawdown.percent = *percent;
      ++options.ways;
      options.drawdownGiven = true;
    } else if (const auto withdrawal = value("--withdraw")) {
      options.life.withdrawal = *withdrawal;
      options.lifeGiven = true;
    } else if (const auto from = value("--withdraw-from")) {
      options.life.from = *from;
      options.lifeGiven = true;
    } else if (const auto age = value("--age")) {
      options.life.age = *age;
      options.lifeGiven = true;
    } else if (const auto cost = value("--cost")) {
      options.drawdown.cost = *cost;
      options.drawdownGiven = true;
    } else if (arg == "--net") {
      options.drawdown.net = true;
      options.drawdownGiven = true;
    } else if (const auto monthly = value("--monthly")) {
      options.monthly = *monthly;
    } else if (const auto years = value("--years")) {
      options.years = *years;
    } else if (const auto factor = value("--factor")) {
      options.factor = *factor;
    } else if (const auto amount = value("--amount")) {
      options.amount = *amount;
    } else {
      return UsageError(err, cli::Misuse::UnknownOption, std::string(arg));
    }
    if (missing) return UsageError(err, cli::Misuse::OptionWithoutValue, std::string(arg));
  }

  // Months of a bonus that is not there would be read by nothing.
  if (options.bonusMonthsGiven && options.convention.bonus.empty()) return UsageError(err, cli::Misuse::BonusMonthsAlone);
  const bool batch = options.operands.size() == 1 && options.operands[0] == "-";
  if (!options.riskGiven && !options.rangesOption.empty())
    return UsageError(err, cli::Misuse::RiskOptionAlone, std::string(options.rangesOption));
  // The other options of the ranges need --risk in a batch as well; --threads alone is let through
  // there, because the batch is given the count for itself.
  if (!options.riskGiven && options.threadsGiven && !batch)
    return UsageError(err, cli::Misuse::RiskOptionAlone, "--threads");
  const std::optional<cli::RiskRequest> risk =
      options.riskGiven ? std::optional<cli::RiskRequest>(options.risk) : std::nullopt;
  if (options.ways > 1) return UsageError(err, cli::Misuse::TwoWays);
  const core::Taxation taxation = options.afterTax ? core::Taxation::AfterTax : core::Taxation::BeforeTax;
  const bool factors = !options.operands.empty() && options.operands[0] == "factors";
  if (!factors && (options.factor || options.amount)) return UsageError(err, cli::Misuse::FactorOptionElsewhere);
  if (factors) {
    if (options.byYear || options.afterTax || options.conventionGiven || options.riskGiven || !options.monthly.empty() ||
        !options.years.empty())
      return UsageError(err, cli::Misuse::FactorsOptions);
    const std::span<const std::string_view> operands(options.operands.begin() + 1, options.operands.end());
    return cli::RunFactors({operands, options.factor, options.amount, options.format.value_or(cli::Format::Table)},
                           out, err, UsageError);
  }
  if (batch) {
    if (options.byYear) return UsageError(err, cli::Misuse::ByYearBatch);
    if (!options.monthly.empty() || !options.years.empty()) return UsageError(err, cli::Misuse::BatchQuestion);
    if (options.drawdownGiven || options.lifeGiven) return UsageError(err, cli::Misuse::BatchWay);
    // Without --format the optional is empty and does not equal Table, so the batch goes on and
    // writes Csv; only a table asked for by name is refused.
    if (options.format == cli::Format::Table) return UsageError(err, cli::Misuse::BatchTable);
    cli::LineReader input(STDIN_FILENO, cli::kLongestBatchLine);
    const int threads = options.threadsGiven ? options.risk.options.threads : core::MachineThreads();
    return cli::RunBatch(input, out, err, options.format.value_or(cli::Format::Csv),
                         {taxation, options.convention, risk, threads}, cli::MessageLanguage());
  }
  if (options.operands.empty()) return UsageError(err, cli::Misuse::NoCalculation);
  const auto command = core::CalculationKeyed(options.operands[0]);
  if (!command) return UsageError(err, cli::Misuse::UnknownCalculation, std::string(options.operands[0]));
  // withdraw's monthly amount and years come as options, after its operands.
  std::vector<std::string_view> texts(options.operands.begin() + 1, options.operands.end());
  // Both texts are added even when not given, monthly first: withdraw 30000000 3 --years=25
  // becomes 30000000, 3, an empty text and 25. Another count of operands goes to `Case::Of` as it
  // is.
  if (*command == cli::Command::Withdraw && texts.size() == 2) texts.insert(texts.end(), {options.monthly, options.years});
  auto c = cli::Case::Of(*command, texts, taxation, options.convention);
  if (c) {
    c->drawdown = options.drawdown;
    // The order matters. `afterTax` is set before the drawdown is copied into `life`, so both
    // carry the same choice of tax, and `life` is assigned whole before that copy, or it would
    // overwrite it.
    c->drawdown.afterTax = options.afterTax;
    c->life = options.life;
    c->life.drawdown = c->drawdown;
  }
  if (!c)
    return UsageError(err, {cli::Misuse::Shape, std::string(core::KeyOf(*command)), std::string(ShapeOf(*command)), {}});
  // The case is filled in before `Misfit` is called, since that asks the case itself and not just
  // the options.
  c->risk = risk;
  if (const auto misfit = Misfit(options, *c)) return UsageError(err, *misfit);
  return RunOne(out, err, *c, options.format.value_or(cli::Format::Table), options.byYear);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Whole blocks at a time, so that a batch of many lines costs few writes;
  // a write that fails ends the program with status 3.
  cli::OutputBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  const int status = Run(argc, argv, out, std::cerr);
  // Neither the stream nor `OutputBuffer` writes what is held when destroyed, so without this the
  // last bytes, up to 64 KiB, would be lost. If the write fails here, the program ends with status
  // 3 and `status` is not returned.
  out.flush();
  return status;
}
