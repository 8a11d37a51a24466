// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/factors.h"

#include <cstdint>
#include <variant>
#include <vector>

#include "cli/refusal_text.h"
#include "cli/strict_input.h"
#include "cli/text.h"
#include "core/calc.h"
#include "core/convention.h"
#include "core/convert.h"
#include "core/factors.h"

namespace cli {
namespace {

using core::Input;
using core::Reason;

// Works out factors for the rates and years asked and writes them as a table, CSV or JSON.
// RunFactors has ReadRequest read everything first, so a refusal goes to the error stream before
// any output is written. Each reader gives back a value or a Problem, and the first Problem ends
// the reading. One rate with one year then goes to WriteOne, which can also multiply by an amount;
// several of either go to WriteGrid.
constexpr std::string_view kRoundingRule = "小数点以下第5位を四捨五入";

// What stops a request: a refused value (status 1), said in `text`, or a
// usage error (2).
struct Problem {
  // When set, it decides the answer and text is left empty; when not, text is the sentence to
  // print.
  std::optional<Usage> usage;
  std::string text;
};
Problem Misused(Misuse misuse, std::string what = {}) { return {Usage{misuse, std::move(what), {}, {}}, {}}; }
template <typename T>
using Read = std::variant<T, Problem>;

// The default stands for the amount, the one other input this code reads.
std::string NameOf(Input input, Language language) {
  const bool ja = language == Language::Japanese;
  switch (input) {
    case Input::Rate: return ja ? "年利率" : "the rate";
    case Input::Years: return ja ? "期間" : "the term";
    default: return ja ? "金額" : "the amount";
  }
}

// Built from the same core constants that ReadValue checks against, so the limit said is the limit
// held.
std::string LimitOf(Input input, Language language) {
  const bool ja = language == Language::Japanese;
  switch (input) {
    case Input::Rate: return std::to_string(core::kMaxRatePercent) + (ja ? "％" : " %");
    case Input::Years: return std::to_string(core::kMaxFactorYears) + (ja ? "年" : " years");
    default: return GroupedYen(core::kMaxFactorAmountYen) + (ja ? "円" : " yen");
  }
}

Problem Refused(Input input, Reason reason, Language language) {
  return {std::nullopt, RefusalSentence(NameOf(input, language), LimitOf(input, language), reason, language)};
}

// One value, read strictly and held to its limit: a rate in percent, whole
// years from 1, or whole yen from 0, as a count the core takes.
Read<std::int64_t> ReadValue(Input input, std::string_view text, Language language) {
  // Blank text is answered first, with its own reason, before the checks of how the value is
  // written.
  if (Trimmed(text).empty()) return Refused(input, Reason::Empty, language);
  const std::optional<Fault> fault =
      input == Input::Rate ? RateFault(text) : input == Input::Years ? YearsFault(text) : AmountFault(text);
  if (fault) return Problem{std::nullopt, FaultSentence(NameOf(input, language), {input, *fault}, language)};
  // All three kinds go through one parser as scaled counts, so the limit is scaled by FromWhole
  // before comparing. A value equal to the limit passes; one the parser can't give is answered as
  // over the limit.
  const core::Converted<core::Currency> read = core::ParseCurrency(text);
  const std::int64_t limit = input == Input::Rate    ? core::kMaxRatePercent
                             : input == Input::Years ? core::kMaxFactorYears
                                                     : core::kMaxFactorAmountYen;
  if (!read || *read > core::Currency::FromWhole(limit)) return Refused(input, Reason::OverLimit, language);
  // Zero is refused for years alone: WriteGrid finds a year at index year - 1, which needs years
  // from 1.
  if (input == Input::Years && *read == core::Currency()) return Refused(input, Reason::Zero, language);
  // A rate keeps its scaled count, so that 2.5 % keeps its fraction; years and yen become plain
  // whole numbers.
  return input == Input::Rate ? read->count() : read->WholeUnits();
}

struct Span {
  std::int64_t from, to;
};

// N, or FROM-TO with FROM at most TO.
Read<Span> ReadSpan(Input input, std::string_view text, Language language) {
  // The search starts at the second character, so a leading minus stays with the number: "-5"
  // reaches ReadValue whole instead of becoming a range with an empty start. The first dash found
  // splits the text, so "1-2-3" is read as "1" and "2-3".
  const std::size_t dash = text.find('-', 1);
  const auto from = ReadValue(input, text.substr(0, dash), language);
  if (const auto* problem = std::get_if<Problem>(&from)) return *problem;
  // A single value is a range whose ends are equal, so callers handle one shape.
  if (dash == std::string_view::npos) return Span{std::get<std::int64_t>(from), std::get<std::int64_t>(from)};
  const auto to = ReadValue(input, text.substr(dash + 1), language);
  if (const auto* problem = std::get_if<Problem>(&to)) return *problem;
  // Equal ends pass, so "3-3" is the same as "3".
  if (std::get<std::int64_t>(to) < std::get<std::int64_t>(from))
    return Misused(Misuse::RangeBackwards, std::string(text));
  return Span{std::get<std::int64_t>(from), std::get<std::int64_t>(to)};
}

// RATE[,RATE...], where a RATE may be FROM-TO: every 1 % from FROM up to TO.
Read<std::vector<core::Currency>> ReadRates(std::string_view text, Language language) {
  // Rates are held as scaled counts, so a step of one percent is the scale itself, not 1.
  constexpr std::int64_t kStep = core::Currency::kScale;  // one percent
  std::vector<core::Currency> rates;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the length runs past the end and substr takes the rest. A trailing
    // comma leaves an empty last piece, which ReadValue refuses as empty.
    const auto span = ReadSpan(Input::Rate, text.substr(start, comma - start), language);
    if (const auto* problem = std::get_if<Problem>(&span)) return *problem;
    // TO is included when whole steps from FROM reach it: "1-3" gives 1, 2 and 3, while "0.5-3"
    // gives 0.5, 1.5 and 2.5. Repeated rates are kept, in the order given.
    for (std::int64_t rate = std::get<Span>(span).from; rate <= std::get<Span>(span).to; rate += kStep)
      rates.push_back(core::Currency::FromCount(rate));
    if (comma == std::string_view::npos) return rates;
    start = comma + 1;
  }
}

// Once ReadRequest has filled it, rates and factors each hold at least one entry, years.from is at
// most years.to, and amount is set only for one rate and one year.
struct Request {
  std::vector<core::Currency> rates;
  Span years;
  // Pointers to the entries of core::kFactors, not copies.
  std::vector<const core::FactorName*> factors;  // in the tables' order
  std::optional<std::int64_t> amount;
  // Views, so the texts given must outlive the request; WriteOne repeats them in its JSON.
  std::string_view rateText, yearsText, amountText;  // as given
};

// No choice takes every factor; a choice must equal a key or a caption exactly, and one that
// matches nothing is a usage error.
Read<std::vector<const core::FactorName*>> ChosenFactors(std::optional<std::string_view> chosen) {
  std::vector<const core::FactorName*> factors;
  for (const core::FactorName& factor : core::kFactors)
    if (!chosen || *chosen == factor.key || *chosen == factor.caption) factors.push_back(&factor);
  if (!factors.empty()) return factors;
  return Misused(Misuse::UnknownFactor, std::string(*chosen));
}

// The order of the steps settles which problem is told when there are several: the operand count,
// the factor, the rates, the years, then the amount.
Read<Request> ReadRequest(const FactorsRequest& given, Language language) {
  if (given.operands.size() != 2) return Problem{Usage{Misuse::Shape, "factors", "RATES YEARS", {}}, {}};
  Request request;
  request.rateText = given.operands[0];
  request.yearsText = given.operands[1];
  const auto factors = ChosenFactors(given.factor);
  if (const auto* problem = std::get_if<Problem>(&factors)) return *problem;
  request.factors = std::get<std::vector<const core::FactorName*>>(factors);
  const auto rates = ReadRates(request.rateText, language);
  if (const auto* problem = std::get_if<Problem>(&rates)) return *problem;
  request.rates = std::get<std::vector<core::Currency>>(rates);
  const auto years = ReadSpan(Input::Years, request.yearsText, language);
  if (const auto* problem = std::get_if<Problem>(&years)) return *problem;
  request.years = std::get<Span>(years);
  if (given.amount) {
    // Rates are counted after expansion, so "3,3" is two rates and refuses an amount, while "3-3"
    // is one. Tested before the amount is read, so this is the answer even if the amount is also
    // wrong.
    if (request.rates.size() > 1 || request.years.from != request.years.to)
      return Misused(Misuse::AmountOnTable);
    request.amountText = *given.amount;
    const auto amount = ReadValue(Input::Amount, *given.amount, language);
    if (const auto* problem = std::get_if<Problem>(&amount)) return *problem;
    request.amount = std::get<std::int64_t>(amount);
  }
  return request;
}

// One rate and one term: each factor, and with an amount its two products.
void WriteOne(std::ostream& out, const Request& r, Format format) {
  const core::Currency rate = r.rates.front();
  const auto years = static_cast<std::int32_t>(r.years.from);
  const core::FactorValues values = core::FactorsOf(rate, years);
  const auto valueOf = [&](const core::FactorName* f) { return values[static_cast<std::size_t>(f->factor)]; };
  // Two routes to a product: this one multiplies from the factor's value, the next goes back to
  // the rate and years. Both dereference the amount, so they are called only where one was given.
  const auto printed = [&](const core::FactorName* f) { return core::PrintedProduct(valueOf(f), *r.amount); };
  const auto exact = [&](const core::FactorName* f) { return core::ExactProduct(f->factor, rate, years, *r.amount); };
  switch (format) {
    case Format::Table: {
      std::string line = "年利" + core::PercentText(rate) + "％、" + std::to_string(years) + "年、" + std::string(kRoundingRule);
      if (r.amount) line += "、金額" + GroupedDigits(*r.amount) + "円";
      out << line << '\n';
      std::vector<std::vector<std::string>> rows;
      for (const core::FactorName* f : r.factors) {
        rows.push_back({std::string(f->caption), core::FactorText(valueOf(f))});
        // Four more cells bring the row to six, matching the six headings used with an amount; the
        // empty headings stand over the yen signs.
        if (r.amount) rows.back().insert(rows.back().end(), {GroupedDigits(printed(f)), "円", GroupedDigits(exact(f)), "円"});
      }
      WriteColumns(out, r.amount ? std::vector<std::string>{"", "係数", "係数×金額", "", "正確な値", ""}
                                 : std::vector<std::string>{},
                   rows);
      return;
    }
    case Format::Csv: {
      // The header and the rows below test the same amount, which keeps their columns equal in
      // number: five with it, three without.
      out << (r.amount ? "factor,name,value,amount,exact\n" : "factor,name,value\n");
      for (const core::FactorName* f : r.factors) {
        out << f->key << ',' << f->caption << ',' << core::FactorText(valueOf(f));
        if (r.amount) out << ',' << printed(f) << ',' << exact(f);
        out << '\n';
      }
      return;
    }
    case Format::Json: {
      // The request's own texts are quoted here, so a rate given as "2.50" is repeated that way.
      out << "{\"calculation\":\"factors\",\"rate\":" << Quoted(r.rateText) << ",\"years\":" << Quoted(r.yearsText);
      if (r.amount) out << ",\"amount\":" << Quoted(r.amountText);
      for (const core::FactorName* f : r.factors) {
        // Factors are written as JSON strings, which keeps their digits as printed, while the
        // products are bare numbers.
        out << ",\"" << f->key << "\":\"" << core::FactorText(valueOf(f)) << '"';
        if (r.amount)
          out << ",\"" << f->key << "_amount\":" << printed(f) << ",\"" << f->key << "_exact\":" << exact(f);
      }
      out << "}\n";
      return;
    }
  }
}

// A table over rates (columns) and years (rows), for each factor chosen.
void WriteGrid(std::ostream& out, const Request& r, Format format) {
  // Each rate's values start from year 1 whatever years.from is: for years 5-10 ten years are
  // asked for and indexes 4 to 9 are printed.
  std::vector<std::vector<core::FactorValues>> byRate;  // [rate][year - 1]
  for (const core::Currency rate : r.rates)
    byRate.push_back(core::FactorsByYear(rate, static_cast<std::int32_t>(r.years.to)));
  const auto cell = [&](const core::FactorName* f, std::size_t rate, std::int64_t year) {
    return core::FactorText(byRate[rate][static_cast<std::size_t>(year - 1)][static_cast<std::size_t>(f->factor)]);
  };
  switch (format) {
    case Format::Table: {
      std::vector<std::string> heading{"年数"};
      for (const core::Currency rate : r.rates) heading.push_back(core::PercentText(rate) + "％");
      for (const core::FactorName* f : r.factors) {
        // A blank line goes between tables, but not before the first.
        if (f != r.factors.front()) out << '\n';
        out << f->caption << "（" << kRoundingRule << "）\n";
        std::vector<std::vector<std::string>> rows;
        for (std::int64_t year = r.years.from; year <= r.years.to; ++year) {
          rows.push_back({std::to_string(year)});
          for (std::size_t rate = 0; rate < r.rates.size(); ++rate) rows.back().push_back(cell(f, rate, year));
        }
        WriteColumns(out, heading, rows);
      }
      return;
    }
    case Format::Csv: {
      // One row per factor and year, with a column for each rate: two factors over three years
      // give six rows.
      out << "factor,years";
      for (const core::Currency rate : r.rates) out << ',' << core::PercentText(rate);
      out << '\n';
      for (const core::FactorName* f : r.factors) {
        for (std::int64_t year = r.years.from; year <= r.years.to; ++year) {
          out << f->key << ',' << year;
          for (std::size_t rate = 0; rate < r.rates.size(); ++rate) out << ',' << cell(f, rate, year);
          out << '\n';
        }
      }
      return;
    }
    case Format::Json: {
      // The rates and years arrays label the nested ones: each factor holds an array per year,
      // with one value per rate inside, in the same orders. Rates are listed here after expansion,
      // not as the text given.
      out << "{\"calculation\":\"factors\",\"rates\":[";
      for (std::size_t rate = 0; rate < r.rates.size(); ++rate)
        out << (rate > 0 ? "," : "") << Quoted(core::PercentText(r.rates[rate]));
      out << "],\"years\":[";
      for (std::int64_t year = r.years.from; year <= r.years.to; ++year)
        out << (year > r.years.from ? "," : "") << year;
      out << ']';
      for (const core::FactorName* f : r.factors) {
        out << ",\"" << f->key << "\":[";
        for (std::int64_t year = r.years.from; year <= r.years.to; ++year) {
          out << (year > r.years.from ? ",[" : "[");
          for (std::size_t rate = 0; rate < r.rates.size(); ++rate)
            out << (rate > 0 ? ",\"" : "\"") << cell(f, rate, year) << '"';
          out << ']';
        }
        out << ']';
      }
      out << "}\n";
      return;
    }
  }
}

}  // namespace

// Returns 0 once written, kRefused for a refused value, or whatever usageError returns for a
// misuse.
int RunFactors(const FactorsRequest& given, std::ostream& out, std::ostream& err,
               int (*usageError)(std::ostream& err, const Usage& usage)) {
  const auto request = ReadRequest(given, MessageLanguage());
  if (const auto* problem = std::get_if<Problem>(&request)) {
    if (problem->usage) return usageError(err, *problem->usage);
    err << "zarumina-calc: " << problem->text << '\n';
    return kRefused;
  }
  const Request& r = std::get<Request>(request);
  // The same condition under which ReadRequest accepts an amount, so WriteGrid never has one to
  // show.
  if (r.rates.size() == 1 && r.years.from == r.years.to) {
    WriteOne(out, r, given.format);
  } else {
    WriteGrid(out, r, given.format);
  }
  return 0;
}

}  // namespace cli
