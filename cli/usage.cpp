// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage.h"

#include "cli/text.h"
#include "core/quantities.h"
#include "core/risk.h"
#include "core/tax.h"
#include "core/factors.h"

namespace cli {
namespace {

// Puts into words, in English or Japanese, what is wrong with a command line, and builds the whole
// help text. CaseMisuse checks a case for options and values that do not go together and returns a
// Usage, a code with up to three texts, for the first conflict it meets; UsageText sets those
// texts into the sentence of that code. HelpText joins fixed text with limits and defaults read
// from core's quantities, so those figures follow the core. No state is kept between calls. A new
// misuse code or option has to be worked into both languages.
constexpr std::string_view kCalculations =
    "total, principal, savings, deposit, term, rate, withdraw, fund, withdraw-rate or factors";
// The same ten keys in the same order as kCalculations. They are what the user types, so they stay
// untranslated and just the separator differs. Both lists are kept by hand: a calculation added to
// one belongs in the other, in Synopsis and in both helps.
constexpr std::string_view kCalculationsJa =
    "total、principal、savings、deposit、term、rate、withdraw、fund、withdraw-rate、factors";

// The factors' keys, as --factor takes them.
std::string FactorKeys(std::string_view separator) {
  std::string keys;
  // The separator goes before a key and not after it: keys is still empty at the first factor,
  // which therefore gets none, and the list ends without a trailing mark. English passes a comma
  // and a blank, Japanese the mark 、 alone.
  for (const core::FactorName& factor : core::kFactors)
    keys += (keys.empty() ? "" : std::string(separator)) + std::string(factor.key);
  return keys;
}

// For text that the user typed, such as an unknown option, so that its beginning and end can be
// seen in the sentence. Names that the program fills in itself, such as --cost, go into the
// sentences without it. This is not Quoted of cli/text.h, which makes a JSON string in double
// quotes.
std::string Quote(std::string_view text) { return "'" + Printable(text) + "'"; }

// Sets the texts of a Usage into the sentence of its code. Which of what, first and second are
// used depends on the code: NotAChoice uses all three, so --timing, end and start read "--timing
// takes end or start", while TwoRaises uses none. Whoever makes a Usage has to fill the texts its
// sentence uses, since an empty one leaves a gap in the sentence and is not noticed here. The
// sentences carry no line break at the end.
std::string English(const Usage& u) {
  switch (u.misuse) {
    case Misuse::FormatWithoutValue: return "--format takes a format";
    case Misuse::UnknownFormat: return "unknown format " + Quote(u.what);
    case Misuse::OptionWithoutValue: return Printable(u.what) + " takes a value";
    case Misuse::UnknownOption: return "unknown option " + Quote(u.what);
    case Misuse::NotAChoice: return u.what + " takes " + u.first + " or " + u.second;
    case Misuse::PlanOptionsOnAPage:
      return "the plan options (--rate-basis, --timing, --bonus, --fee, ...) take savings, deposit, term, rate or "
             "withdraw";
    // The same conflict as WithdrawQuestionField, worded for options on the command line; the
    // other one speaks of the fields of a batch line, where --monthly and --years are not written.
    // CaseMisuse chooses between the two by batchLine.
    case Misuse::WithdrawQuestion: return "withdraw takes --monthly=YEN or --years=N, one of them";
    case Misuse::WithdrawQuestionField: return "withdraw takes MONTHLY or YEARS, one of them";
    case Misuse::QuestionWithoutWithdraw: return "--monthly and --years take withdraw";
    case Misuse::SavingsAfterTax: return "savings always gives its figures after tax: leave out --after-tax";
    case Misuse::WithdrawAfterTax: return "a withdraw line gives its figures before tax: leave out --after-tax";
    // The text is the name of an option, such as --bonus, --inflation or --account=nisa, filled in
    // by DrawdownConventionMisuse, so that one sentence serves them all.
    case Misuse::WithdrawPlanOption: return "withdraw has no use for " + u.what + ": leave it out";
    case Misuse::BonusMonthsAlone: return "--bonus-months takes --bonus";
    case Misuse::TwoWays: return "--percent, --indexed and --spread are ways of withdrawing: choose one";
    case Misuse::WayWithoutWithdraw: return "--percent, --indexed, --spread, --cost and --net take withdraw";
    case Misuse::WayTakesYears: return u.what + " takes --years=N, not --monthly";
    case Misuse::IndexedWithoutInflation: return "--indexed takes --inflation=PERCENT";
    // Shared by --cost and --net, whether they come with withdraw or with a savings plan that is
    // drawn down: CaseMisuse and LifeMisuse both return it.
    case Misuse::TaxOptionAlone: return u.what + " takes --after-tax";
    case Misuse::NetTakesMonthly: return "--net takes --monthly=YEN, the sum that must arrive";
    case Misuse::LifeWithoutSavings: return "--withdraw, --withdraw-from and --age take savings";
    case Misuse::LifeWithoutStart: return "--withdraw and --age take --withdraw-from=Y, the plan year they start";
    case Misuse::LifeWithoutSum: return "--withdraw-from takes --withdraw=YEN, or --percent or --spread";
    case Misuse::LifeSumOfAWay: return "--percent and --spread take the balance: leave out --withdraw";
    case Misuse::LifeWithRisk: return "--withdraw-from takes a plan without --risk";
    case Misuse::BatchWay: return "--percent, --indexed, --spread, --cost and --net take one case, not standard input";
    case Misuse::OneCaseOnly: return u.what + " takes one case, not a line of standard input";
    // The text here is the key of a calculation, fund or withdraw-rate, and not an option. One
    // sentence covers a way other than fixed or indexed, --after-tax, --cost and --net.
    case Misuse::QuestionWay: return u.what + " asks a fixed or an indexed withdrawal before tax (--indexed)";
    case Misuse::ByYearQuestion: return "--by-year takes total, principal, savings or withdraw";
    case Misuse::ByYearBatch: return "--by-year takes one case, not standard input";
    case Misuse::BatchQuestion: return "standard input gives withdraw's monthly amount or years on each line";
    case Misuse::BatchTable: return "standard input gives one line a case: choose csv or json";
    case Misuse::NoCalculation: return "expected a calculation: " + std::string(kCalculations);
    case Misuse::UnknownCalculation:
      return "unknown calculation " + Quote(u.what) + " (" + std::string(kCalculations) + ")";
    case Misuse::Shape: return "expected " + u.what + " " + u.first;
    case Misuse::RiskOptionAlone: return u.what + " takes --risk";
    case Misuse::RiskCommand: return "--risk takes savings or withdraw";
    case Misuse::TargetWithoutSavings: return "--target takes savings";
    case Misuse::Threads: return "--threads takes a whole number from 1 to " + std::to_string(kMostThreads);
    case Misuse::FactorOptionElsewhere: return "--factor and --amount take factors";
    case Misuse::FactorsOptions: return "factors takes --factor, --amount and --format only";
    case Misuse::UnknownFactor:
      return "unknown factor " + Quote(u.what) + " (" + FactorKeys(", ") + ", or their names: 終価係数, ...)";
    case Misuse::RangeBackwards: return "a range goes from the smaller to the larger: " + Quote(u.what);
    case Misuse::AmountOnTable: return "--amount takes one rate and one term";
    case Misuse::YearlyRateBasis:
      return "--rate-basis=effective takes monthly deposits: yearly ones compound once a year at RATE";
    case Misuse::YearlyBonus: return "--bonus takes monthly deposits: yearly ones have no bonus months";
    case Misuse::YearlyRanges: return "--risk takes monthly deposits";
    case Misuse::TwoRaises: return "--raise and --raise-yen are two ways of one raise: give one of them";
    case Misuse::ScheduleRanges: return "--risk takes deposits that do not change";
  }
  // Reached just for a value that none of the cases names, and then the message is empty. The
  // switch has no default on purpose of its return here: a compiler that warns about enumerators
  // missing from a switch can still point at a new code without a sentence.
  return {};
}

// Needs the same cases as English and takes the same texts from the Usage, but places them by
// Japanese word order: UnknownOption begins with the quoted text here and ends with it in English.
// A change in what a code's texts mean has to be made in both functions.
std::string Japanese(const Usage& u) {
  switch (u.misuse) {
    case Misuse::FormatWithoutValue: return "--format には形式（table、csv、json）を指定します";
    case Misuse::UnknownFormat: return Quote(u.what) + "という形式はありません";
    case Misuse::OptionWithoutValue: return Printable(u.what) + " には値を指定します";
    case Misuse::UnknownOption: return Quote(u.what) + "というオプションはありません";
    case Misuse::NotAChoice: return u.what + " は " + u.first + " か " + u.second + " です";
    case Misuse::PlanOptionsOnAPage:
      return "計画のオプション（--rate-basis、--timing、--bonus、--fee など）は savings、deposit、term、rate、"
             "withdraw に使います";
    case Misuse::WithdrawQuestion: return "withdraw には --monthly=円 か --years=年数 のどちらか一方を指定します";
    case Misuse::WithdrawQuestionField: return "withdraw の行には毎月の額か年数のどちらか一方を書きます";
    case Misuse::QuestionWithoutWithdraw: return "--monthly と --years は withdraw に使います";
    case Misuse::SavingsAfterTax: return "savings はいつも税引後の額も示します。--after-tax は外してください";
    case Misuse::WithdrawAfterTax: return "withdraw の行は税引前の額を示します。--after-tax は外してください";
    case Misuse::WithdrawPlanOption: return "withdraw に " + u.what + " は使えません。外してください";
    case Misuse::BonusMonthsAlone: return "--bonus-months は --bonus と共に使います";
    case Misuse::TwoWays: return "--percent、--indexed、--spread は取り崩し方です。一つを選んでください";
    case Misuse::WayWithoutWithdraw: return "--percent、--indexed、--spread、--cost、--net は withdraw に使います";
    case Misuse::WayTakesYears: return u.what + " には --monthly ではなく --years=年数 を指定します";
    case Misuse::IndexedWithoutInflation: return "--indexed には --inflation=率 を指定します";
    case Misuse::TaxOptionAlone: return u.what + " は --after-tax と共に使います";
    case Misuse::NetTakesMonthly: return "--net には受け取る額を --monthly=円 で指定します";
    case Misuse::LifeWithoutSavings: return "--withdraw、--withdraw-from、--age は savings に使います";
    case Misuse::LifeWithoutStart: return "--withdraw と --age には取り崩しを始める計画年 --withdraw-from=Y を指定します";
    case Misuse::LifeWithoutSum: return "--withdraw-from には --withdraw=円、または --percent か --spread を指定します";
    case Misuse::LifeSumOfAWay: return "--percent と --spread は残高から取り崩します。--withdraw は外してください";
    case Misuse::LifeWithRisk: return "--withdraw-from は --risk のない計画に使います";
    case Misuse::BatchWay: return "--percent、--indexed、--spread、--cost、--net は一件の計算に使います。標準入力には使えません";
    case Misuse::OneCaseOnly: return u.what + " は一件の計算に使います。標準入力の行には使えません";
    case Misuse::QuestionWay: return u.what + " は税引前の定額か物価連動（--indexed）の取り崩しに使います";
    case Misuse::ByYearQuestion: return "--by-year は total、principal、savings、withdraw に使います";
    case Misuse::ByYearBatch: return "--by-year は一件の計算に使います。標準入力には使えません";
    case Misuse::BatchQuestion: return "標準入力では withdraw の毎月の額か年数を各行に書きます";
    case Misuse::BatchTable: return "標準入力は一行に一件です。csv か json を選んでください";
    case Misuse::NoCalculation: return "計算を指定してください：" + std::string(kCalculationsJa);
    case Misuse::UnknownCalculation:
      return Quote(u.what) + "という計算はありません（" + std::string(kCalculationsJa) + "）";
    case Misuse::Shape: return u.what + " " + u.first + " の形で指定します";
    case Misuse::RiskOptionAlone: return u.what + " は --risk と共に使います";
    case Misuse::RiskCommand: return "--risk は savings か withdraw に使います";
    case Misuse::TargetWithoutSavings: return "--target は savings に使います";
    case Misuse::Threads: return "--threads は1から" + std::to_string(kMostThreads) + "までの整数です";
    case Misuse::FactorOptionElsewhere: return "--factor と --amount は factors に使います";
    case Misuse::FactorsOptions: return "factors に使えるオプションは --factor、--amount、--format だけです";
    case Misuse::UnknownFactor:
      return Quote(u.what) + "という係数はありません（" + FactorKeys("、") + "、または終価係数などの名前）";
    case Misuse::RangeBackwards: return "範囲は小さい方から大きい方へ書きます：" + Quote(u.what);
    case Misuse::AmountOnTable: return "--amount は一つの年利率と一つの期間に使います";
    case Misuse::YearlyRateBasis:
      return "--rate-basis=effective は毎月の積立に使います。毎年の積立は年利率で年に一度の複利です";
    case Misuse::YearlyBonus: return "--bonus は毎月の積立に使います。毎年の積立にボーナス月はありません";
    case Misuse::YearlyRanges: return "--risk は毎月の積立に使います";
    case Misuse::TwoRaises: return "--raise と --raise-yen はどちらか一方を指定します";
    case Misuse::ScheduleRanges: return "--risk は積立額が変わらない計画に使います";
  }
  // As in English, a code without a case gives an empty message instead of failing.
  return {};
}

// Whether an option or a field holds anything but blanks. It asks nothing about the value: abc and
// 0 both count as given, and a value of blanks alone does not. OptionsFault in
// cli/strict_input.cpp skips blank options by the same test, so a blank option is neither a misuse
// nor a fault.
bool Given(std::string_view text) { return !Trimmed(text).empty(); }

using C = core::Calculation;
using I = core::Input;

// An input's largest value as the help writes it, a bare figure: 100,000,000.
std::string Most(C calculation, I input) { return core::Grouped(core::QuantityOf(calculation, input).most); }

// The longest term a target is sought over, in months.
std::string LongestSearch() { return std::to_string(core::QuantityOf(C::Term, I::Years).MostMonths().value()); }
// The longest term of a calculation given in months.
std::string MostMonths(C calculation) { return core::Grouped(core::QuantityOf(calculation, I::Years).MostMonths().value()); }

// What an option left out stands for, as given: 6,12, or 20261222.
std::string Default(C calculation, I input) { return std::string(core::QuantityOf(calculation, input).byDefault); }
// Read from savings, and shown in the help as the one default for the plans that take bonus
// months. It is a list and not a number, so it is copied as text: grouping is for single figures.
std::string DefaultBonusMonths() { return Default(C::Savings, I::BonusMonths); }
// A number's default grouped as its limit is: 10,000.
std::string DefaultGrouped(C calculation, I input) {
  // A default that cannot be read as a number shows as 0 instead of stopping the help. The number
  // of runs is written this way; the seed goes through Default, which copies its text, so that
  // 20261222 gets no group marks.
  return core::Grouped(core::DefaultValue(core::QuantityOf(calculation, input)).value_or(0));
}

// The paragraph on how values are written and how large they may be, the same for both languages
// in content and in the figures it names. The line breaks are part of the literals: a limit that
// grows by some digits makes its line longer and does not wrap, so the width of these lines is
// worth a look after a change of limits.
std::string Limits(Language language) {
  const bool ja = language == Language::Japanese;
  // The first two names look crossed but are not: the calculation total takes a principal as its
  // AMOUNT, and the calculation principal takes a total. years is the limit of the total and
  // principal calculations and planYears that of a savings plan. decimals comes from
  // kRateDecimals, the constant RateFault compares with, so the help and the check name the same
  // number.
  const std::string principal = Most(C::Total, I::Amount), total = Most(C::Principal, I::Amount),
                    initial = Most(C::Savings, I::Initial), monthly = Most(C::Savings, I::Monthly),
                    years = Most(C::Total, I::Years), planYears = Most(C::Savings, I::Years),
                    planMonths = MostMonths(C::Savings), withdrawalMonths = MostMonths(C::Withdraw),
                    decimals = std::to_string(kRateDecimals), rate = Most(C::Total, I::Rate);
  // Literals next to each other are joined by the compiler before any + is worked out, and each +
  // needs a std::string on at least one side. When a figure is moved or removed, two literals must
  // be left standing side by side, without a + between them.
  if (ja)
    return "金額は円単位の整数で、数字を区切らずに、または3桁ごとに「,」で区切って\n"
           "書きます。AMOUNT は元本なら" + principal + "円まで、元利合計なら\n" +
           total + "円まで。INITIAL は" + initial + "円まで、\n"
           "MONTHLY は" + monthly + "円まで。YEARS は年単位の整数で" + years + "年まで（計画は" + planYears +
           "年まで）。\n計画と取り崩しの YEARS は月でも書けます：30m は30ヶ月、2y6m は2年6ヶ月\n（計画は" + planMonths +
           "ヶ月、取り崩しは" + withdrawalMonths + "ヶ月まで）。\nRATE は年利率（％）で、数字に小数点を一つまで、小数は" + decimals + "桁まで、" + rate +
           "％まで。\n値の前後の空白は構いません。\n";
  // A plan and a withdrawal have separate limits in months, so both are named. The two examples
  // show the two forms TermFault accepts with months, and they are the same length: 2y6m is 2 x 12
  // + 6 = 30 months, as is 30m.
  return "Amounts are whole yen, in digits, ungrouped or grouped in threes with commas:\n"
         "AMOUNT at most " + principal + " for a principal, " + total + " for a total;\n"
         "INITIAL at most " + initial + ", MONTHLY at most " + monthly + ". YEARS is whole years in\n"
         "digits, at most " + years + " (" + planYears + " for a plan); a plan's or a withdrawal's YEARS\n"
         "may give months, at most " + planMonths + " for a plan and " + withdrawalMonths + " for a withdrawal: 30m is\n"
         "30 months, 2y6m 2 years and 6 months. RATE is percent a year, digits with at\n"
         "most one point and " + decimals + " decimals, at most " + rate + ". Blanks around a value are allowed.\n";
}

// The forms of the command, under a heading as wide as its indent.
std::string Synopsis(std::string_view heading, std::string_view indent) {
  // Serves as the test for the first line as well as the result: it is empty until the first form
  // has been written, and that is how the loop below knows where the heading goes.
  std::string synopsis;
  // One list for both languages, so the argument names AMOUNT, TARGET and the others stay as they
  // are in the Japanese help, whose descriptions refer to them. The last form, a lone dash, is the
  // one that reads cases from standard input.
  for (const std::string_view form :
       {"total|principal AMOUNT YEARS RATE", "savings INITIAL MONTHLY YEARS RATE", "deposit TARGET INITIAL YEARS RATE",
        "term TARGET INITIAL MONTHLY RATE", "rate TARGET INITIAL MONTHLY YEARS",
        "withdraw BALANCE RATE --monthly=YEN|--years=N", "fund MONTHLY YEARS RATE",
        "withdraw-rate BALANCE MONTHLY YEARS", "factors RATES YEARS", "-"}) {
    // The first line gets the heading and the later ones the indent, which has to be blanks of the
    // same width on a terminal for the forms to line up. "Usage: " is 7 columns and takes 7
    // blanks; 使い方： is four characters of two columns each and takes 8. This must run before
    // anything else is added in a pass, or the first line would get the indent.
    synopsis += synopsis.empty() ? heading : indent;
    synopsis += "zarumina-calc [OPTION]... ";
    synopsis += form;
    synopsis += '\n';
  }
  // Ends with a line break after the last form, so the line break that both helps add next gives
  // an empty line.
  return synopsis;
}

// One long sum of literals and figures, in the order the user reads it: the forms, the
// calculations, the limits, the plan defaults and tax, then the options by group and the exit
// statuses. Limits come from Most and its neighbours, but some figures are part of the text, such
// as the 200 years of a monthly withdrawal, the steps of 0.01 % and the 20.315 % on a sale. Those
// do not follow a change in core and have to be edited by hand, here and in JapaneseHelp.
std::string EnglishHelp() {
  // The limit is read from savings and printed once, under the options that savings, deposit, term
  // and rate share.
  const std::string bonus = Most(C::Savings, I::Bonus);
  // Synopsis returns a std::string, which makes the first + valid and carries through the rest of
  // the sum. A figure in the middle of a line moves what follows it, so the columns of the
  // descriptions hold because figures stand after the option's name and indent, not before them.
  return Synopsis("Usage: ", "       ") +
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
         "      the shortest term, in months (at most " + LongestSearch() + "), that reaches a target\n"
         "  rate TARGET INITIAL MONTHLY YEARS\n"
         "      the lowest rate, in steps of 0.01 % (at most " + Most(C::Rate, I::Rate) + "), that reaches a target\n"
         "  withdraw BALANCE RATE --monthly=YEN\n"
         "      how long a monthly withdrawal lasts (up to 200 years)\n"
         "  withdraw BALANCE RATE --years=N\n"
         "      the largest monthly withdrawal a term of N years (at most " + Most(C::Withdraw, I::Years) +
         ") allows,\n"
         "      or the withdrawals of --percent or --spread over that term\n"
         "  fund MONTHLY YEARS RATE\n"
         "      the smallest start balance that pays MONTHLY for YEARS (年金現価)\n"
         "  withdraw-rate BALANCE MONTHLY YEARS\n"
         "      the lowest rate, in steps of 0.01 % (at most " + Most(C::WithdrawRate, I::Rate) + "), at which BALANCE pays\n"
         "      MONTHLY for YEARS\n"
         "      (with --frequency=yearly, MONTHLY is a year's withdrawal and each\n"
         "      drawdown pays once a plan year)\n"
         "  factors RATES YEARS\n"
         "      the six factors (係数) of a yearly rate over whole years (at most " +
         std::to_string(core::kMaxFactorYears) + "),\n"
         "      each to four decimals, halves up, as planning tables print them:\n"
         "      future_value (1+r)^n, present_value (1+r)^-n, annuity_future_value\n"
         "      ((1+r)^n-1)/r, sinking_fund its inverse, annuity_present_value\n"
         "      (1-(1+r)^-n)/r and capital_recovery its inverse. RATES lists rates\n"
         "      with commas (1,2,3; FROM-TO for every 1 % from FROM to TO) and YEARS\n"
         "      may be FROM-TO: more than one rate or year gives the table (係数表),\n"
         "      rates across and years down\n"
         "  -\n"
         "      one case a line from standard input, such as total,1000000,10,3.5,\n"
         "      savings,0,30000,20,5 or withdraw,50000000,1,,30\n"
         "      (withdraw,BALANCE,RATE,MONTHLY,YEARS, one of the last two given)\n"
         "\n" +
         Limits(Language::English) +
         "\n"
         "Plans: by default deposits at the end of each month, the first earning\n"
         "interest from the second month on; interest compounded monthly at RATE / 12.\n"
         "Tax: " + core::TaxPercentText(core::kTaxRate) + " % of the interest (" +
         core::TaxPercentText(core::kNationalTaxRate) + " % national, " + core::TaxPercentText(core::kLocalTaxRate) +
         " % local, each rounded down\n"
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
         "Drawdown options, for withdraw and for savings with --withdraw-from (fund and\n"
         "withdraw-rate take --indexed):\n"
         "  --withdraw=YEN   savings: then a monthly withdrawal (a yearly one with\n"
         "                   --frequency=yearly), YEARS being the whole plan (at most\n"
         "                   " + Most(C::Withdraw, I::Years) + " years)\n"
         "  --withdraw-from=Y  savings: the plan year the withdrawals start, after at\n"
         "                   most " + Most(C::Savings, I::Years) + " years of saving; the deposits stop there;\n"
         "                   JSON runs_out_month; with --deposit-years=N the balance is\n"
         "                   held (据え置き) from plan year N + 1 until then\n"
         "  --age=N          savings: the saver's age at the start, naming each year\n"
         "  --percent=P      定率: P % a year of the balance, P / 12 % a month, or P %\n"
         "                   at each plan year's start with --frequency=yearly; at most\n"
         "                   100, rounded to the yen; with --years\n"
         "  --indexed        物価連動: the sum rising each year with --inflation, rounded\n"
         "                   down\n"
         "  --spread         期間指定: the balance over the withdrawals left; with --years\n"
         "  --after-tax      each sale pays 20.315 % on its gain, its share of the\n"
         "                   balance above the cost, rounded down; sold, tax, received\n"
         "  --cost=YEN       the part of BALANCE paid in (BALANCE itself by default;\n"
         "                   for savings, what was deposited)\n"
         "  --net            --monthly is what must arrive after tax: the smallest sale\n"
         "                   that brings it\n"
         "\n"
         "Plan options, for savings, deposit, term, rate and the drawdowns (these take\n"
         "only --rate-basis, --timing, --fee, --frequency, and --inflation with\n"
         "--indexed):\n"
         "  --rate-basis=nominal|effective\n"
         "                   the monthly rate as RATE / 12 (nominal, the default) or the\n"
         "                   12th root of 1 + RATE (effective)\n"
         "  --timing=end|start  deposits (or withdrawals) at the end of each month or\n"
         "                   at its start, earning a month more\n"
         "  --bonus=YEN      a deposit more in each bonus month (at most " + bonus + ")\n"
         "  --bonus-months=M[,M]  the bonus months of each plan year (" + DefaultBonusMonths() + ")\n"
         "  --fee=PERCENT    a yearly fee (at most " + Most(C::Savings, I::Fee) + "), taken off the rate\n"
         "  --inflation=PERCENT  the balances in today's yen as well (at most " + Most(C::Savings, I::Inflation) +
         ")\n"
         "  --account=taxable|nisa  taxed, or NISA's limits and no tax\n"
         "  --frequency=monthly|yearly  one deposit (or withdrawal) a month (the\n"
         "                   default) or one a plan year, at its end (or its start with\n"
         "                   --timing=start), compounded once a year at RATE less the\n"
         "                   fee: savings 0 D N R --frequency=yearly is D times\n"
         "                   年金終価係数; no bonus, no --rate-basis=effective\n"
         "\n"
         "Deposits that change, for savings, deposit, term and rate (Y a plan year):\n"
         "  --raise=PERCENT  each plan year's deposit raised PERCENT a year (at most " + Most(C::Savings, I::Raise) + "):\n"
         "                   D x (1 + g)^(y - 1), rounded down to the yen\n"
         "  --raise-yen=YEN  each plan year's deposit YEN more: D + (y - 1) x YEN\n"
         "  --change=Y:YEN[,Y:YEN]  from plan year Y (2 or later) the deposit is YEN; 0\n"
         "                   pauses it\n"
         "  --deposit-years=N  deposits for the first N years only, the balance then\n"
         "                   held to the term\n"
         "  --lump=Y:YEN[,Y:YEN]  a lump sum at the start of plan year Y, before that\n"
         "                   month's interest (at most " + Most(C::Savings, I::Lump) + " each)\n"
         "                   deposit finds the first year's deposit, the raise following\n"
         "                   it; term and rate search over the whole schedule; changes\n"
         "                   and lump sums stay as given; NISA counts every flow, the\n"
         "                   lump sums against the growth limits\n"
         "  --monthly=YEN, --years=N  withdraw's question\n"
         "\n"
         "Ranges of outcomes, for savings and withdraw: many paths of returns, each\n"
         "month's drawn from a model, the plan's own deposits, withdrawals, fee and\n"
         "tax on every path; the percentiles 5, 10, 25, 50, 75, 90 and 95 of the\n"
         "balance, the mean and a chance, at the end of the term (each year with\n"
         "--by-year):\n"
         "  --risk=PERCENT   the standard deviation of a year's return (at most " +
         Most(C::Savings, I::Risk) + ")\n"
         "  --return=PERCENT the expected return a year (RATE unless given)\n"
         "  --model=lognormal|normal  a month's log-growth normal, chosen so that a\n"
         "                   year's growth has the expected mean and the risk as its\n"
         "                   standard deviation (lognormal, the default); or a month's\n"
         "                   return normal with a twelfth of the mean and the risk / √12\n"
         "  --runs=N         how many paths (" + DefaultGrouped(C::Savings, I::Runs) + "; at most " + Most(C::Savings, I::Runs) + ")\n"
         "  --seed=N         where the draws start (" + Default(C::Savings, I::Seed) + "): the same\n"
         "                   inputs and seed give the same figures on any machine\n"
         "  --threads=N      how many threads draw the paths, or work out the lines of\n"
         "                   a batch without --risk (the machine's cores); the figures\n"
         "                   are the same at any number\n"
         "  --target=YEN     savings: the chance of reaching YEN (with --after-tax,\n"
         "                   after tax); withdraw gives the chance that the money\n"
         "                   lasts the term and the years by which 10, 25 and 50 % of\n"
         "                   the paths have run out\n"
         "\n"
         "Factor options, for factors:\n"
         "  --factor=NAME    one factor only: its key (sinking_fund) or its name\n"
         "                   (減債基金係数)\n"
         "  --amount=YEN     for one rate and one term, each printed factor times YEN\n"
         "                   (at most " + GroupedYen(core::kMaxFactorAmountYen) + ") rounded to the yen, as an exam\n"
         "                   answer works it, and beside it YEN times the exact factor\n"
         "\n"
         "  -h, --help       show this help and exit\n"
         "  --version        show the version and exit\n"
         "  --               end the options: what follows is the calculation\n"
         "\n"
         "Exit status: 0 on success, 1 when an input is refused, 2 on a usage error,\n"
         "3 when the input cannot be read or the output cannot be written.\n";
}

// Says the same as EnglishHelp in the same order of sections, with the figures drawn from the same
// quantities, but it is not a translation line by line: its lines break elsewhere, since a kanji
// or kana takes two columns on a terminal. An option added to one help needs its own entry in the
// other, as nothing compares the two.
std::string JapaneseHelp() {
  const std::string bonus = Most(C::Savings, I::Bonus);
  // The indent is 8 blanks here against 7 in English, because the Japanese heading is 8 columns
  // wide.
  return Synopsis("使い方：", "        ") +
         "\n"
         "単利と一年・半年・一ヶ月複利の元利合計を、zarumina のウィンドウと同じ額で\n"
         "求めます。毎月の積立を各シミュレーターの方式で計画し、残高の取り崩しも\n"
         "求めます。\n"
         "\n"
         "  total AMOUNT YEARS RATE\n"
         "      元本が育つ元利合計（元本→元利合計）\n"
         "  principal AMOUNT YEARS RATE\n"
         "      元利合計に要る元本（元利合計→元本）\n"
         "  savings INITIAL MONTHLY YEARS RATE\n"
         "      初期元本と毎月の積立が届く額、税引前と税引後（積立）\n"
         "  deposit TARGET INITIAL YEARS RATE\n"
         "      目標額に届く最も少ない毎月の積立額\n"
         "  term TARGET INITIAL MONTHLY RATE\n"
         "      目標額に届く最も短い期間（月単位、" + LongestSearch() + "ヶ月まで）\n"
         "  rate TARGET INITIAL MONTHLY YEARS\n"
         "      目標額に届く最も低い年利率（0.01％刻み、" + Most(C::Rate, I::Rate) + "％まで）\n"
         "  withdraw BALANCE RATE --monthly=YEN\n"
         "      毎月の取り崩しが続く期間（200年まで）\n"
         "  withdraw BALANCE RATE --years=N\n"
         "      N年（" + Most(C::Withdraw, I::Years) + "年まで）続く最も多い毎月の取り崩し額、または --percent か\n"
         "      --spread のその期間の取り崩し\n"
         "  fund MONTHLY YEARS RATE\n"
         "      MONTHLY を YEARS 年払える最も少ない取り崩し開始額（年金現価）\n"
         "  withdraw-rate BALANCE MONTHLY YEARS\n"
         "      BALANCE が MONTHLY を YEARS 年払える最も低い年利率（0.01％刻み、" + Most(C::WithdrawRate, I::Rate) + "まで）\n"
         "      （--frequency=yearly では MONTHLY は一年の取り崩し額で、計画年に一度）\n"
         "  factors RATES YEARS\n"
         "      年利率と年数（" + std::to_string(core::kMaxFactorYears) + "年まで）の六つの係数を、係数表のとおり小数点以下\n"
         "      第5位を四捨五入して：終価係数 future_value (1+r)^n、現価係数\n"
         "      present_value (1+r)^-n、年金終価係数 annuity_future_value ((1+r)^n-1)/r、\n"
         "      減債基金係数 sinking_fund その逆数、年金現価係数 annuity_present_value\n"
         "      (1-(1+r)^-n)/r、資本回収係数 capital_recovery その逆数。RATES は「,」で\n"
         "      区切って並べ（1,2,3。FROM-TO は FROM から TO まで1％ごと）、YEARS も\n"
         "      FROM-TO に：年利率か年数が二つ以上なら係数表（横に年利率、縦に年数）\n"
         "  -\n"
         "      標準入力から一行に一件：total,1000000,10,3.5、savings,0,30000,20,5、\n"
         "      withdraw,50000000,1,,30 など\n"
         "      （withdraw,BALANCE,RATE,MONTHLY,YEARS、後の二つはどちらか一方）\n"
         "\n" +
         Limits(Language::Japanese) +
         "\n"
         "計画：積立は既定で毎月末、最初の積立は翌月から利息がつきます。利息は\n"
         "毎月 RATE÷12 で複利。税：利息の" + core::TaxPercentText(core::kTaxRate) + "％（所得税" +
         core::TaxPercentText(core::kNationalTaxRate) + "％、住民税" + core::TaxPercentText(core::kLocalTaxRate) +
         "％、\n"
         "各円未満切捨て）を満期に一度源泉徴収。NISAでは非課税。\n"
         "\n"
         "オプション：\n"
         "  --format=FORMAT  table（一件の既定）、csv、json。標準入力では csv（既定）か\n"
         "                   JSON Lines の json：一行に一つのオブジェクト、計算できない\n"
         "                   行は {\"line\":N,\"error\":...}\n"
         "  --after-tax      total、principal：各行の税引後も（principal では、税引後の\n"
         "                   元利合計が AMOUNT に届く最も少ない元本）。deposit、term、\n"
         "                   rate：税引後の残高が TARGET に届く。- では全ての行に\n"
         "  --by-year        期間の各年末の額（total、principal、savings、withdraw）\n"
         "\n"
         "取り崩しのオプション、withdraw と --withdraw-from の savings に（fund と\n"
         "withdraw-rate には --indexed）：\n"
         "  --withdraw=YEN   savings：続けて毎月（--frequency=yearly では毎年）取り崩す\n"
         "                   額。YEARS は計画全体（" + Most(C::Withdraw, I::Years) + "年まで）\n"
         "  --withdraw-from=Y  savings：取り崩しを始める計画年（積立は" + Most(C::Savings, I::Years) + "年まで）。\n"
         "                   積立はそこで止まる。JSON の runs_out_month。--deposit-years=N\n"
         "                   ではN＋1年目から取り崩しまで据え置き\n"
         "  --age=N          savings：計画の初めの年齢。各年を年齢で示す\n"
         "  --percent=P      定率：残高の年P％（毎月P÷12％、--frequency=yearly では各\n"
         "                   計画年の初めにP％。100まで、円未満四捨五入）。--years と共に\n"
         "  --indexed        物価連動：毎年 --inflation の率で増える額（円未満切捨て）\n"
         "  --spread         期間指定：残高を残りの回数で割った額。--years と共に\n"
         "  --after-tax      売却ごとに、残高のうち取得価額を超える分の割合の利益に\n"
         "                   20.315％（各円未満切捨て）。売却額、税額、受取額\n"
         "  --cost=YEN       BALANCE のうち払い込んだ額（既定は BALANCE、savings では\n"
         "                   払込額）\n"
         "  --net            --monthly は税引後に受け取る額：それを受け取る最も少ない売却\n"
         "\n"
         "計画のオプション、savings、deposit、term、rate と取り崩しに（取り崩しには\n"
         "--rate-basis、--timing、--fee、--frequency、--indexed と共に --inflation\n"
         "だけ）：\n"
         "  --rate-basis=nominal|effective\n"
         "                   月利を RATE÷12（nominal、既定）か 1＋RATE の12乗根\n"
         "                   （effective）に\n"
         "  --timing=end|start  積立（取り崩し）を毎月末か、一ヶ月多く利息のつく月初に\n"
         "  --bonus=YEN      ボーナス月ごとの積立（" + bonus + "円まで）\n"
         "  --bonus-months=M[,M]  計画年のボーナス月（" + DefaultBonusMonths() + "）\n"
         "  --fee=PERCENT    年利率から引く年の手数料（" + Most(C::Savings, I::Fee) + "％まで）\n"
         "  --inflation=PERCENT  残高を今日の円でも（" + Most(C::Savings, I::Inflation) + "％まで）\n"
         "  --account=taxable|nisa  課税口座か、NISAの上限で非課税\n"
         "  --frequency=monthly|yearly  積立（取り崩し）を毎月（既定）か、計画年に\n"
         "                   一度その年末（--timing=start では年初）に。RATE から手数料を\n"
         "                   引いた年利率で年に一度の複利：savings 0 D N R\n"
         "                   --frequency=yearly は D×年金終価係数。ボーナスと\n"
         "                   --rate-basis=effective は使えません\n"
         "\n"
         "積立額の変更、savings・deposit・term・rate に（Y は計画年）：\n"
         "  --raise=PERCENT  毎年の積立額を年 PERCENT（" + Most(C::Savings, I::Raise) + "まで）増額：\n"
         "                   D×(1+g)^(y−1)、円未満切り捨て\n"
         "  --raise-yen=YEN  毎年の積立額を YEN 増額：D＋(y−1)×YEN\n"
         "  --change=Y:YEN[,Y:YEN]  計画年 Y（2年目以降）から積立額を YEN に。0 は休止\n"
         "  --deposit-years=N  最初の N 年だけ積み立て、後は期間末まで据え置き\n"
         "  --lump=Y:YEN[,Y:YEN]  計画年 Y の初め、その月の利息の前に一括積立\n"
         "                   （一回" + Most(C::Savings, I::Lump) + "円まで）\n"
         "                   deposit は1年目の積立額を求め、増額はそれに従います。\n"
         "                   term と rate は変更を含めた計画全体で求め、変更と一括は\n"
         "                   指定どおり。NISA はすべての積立に、一括は成長投資枠に数えます\n"
         "  --monthly=YEN, --years=N  withdraw の問い\n"
         "\n"
         "結果の幅、savings と withdraw に：各月の収益をモデルから引く多くの経路に、\n"
         "計画どおりの積立・取り崩し・手数料・税。期間末（--by-year では各年末）の\n"
         "残高の5・10・25・50・75・90・95パーセンタイル、平均と確率：\n"
         "  --risk=PERCENT   一年の収益の標準偏差（" + Most(C::Savings, I::Risk) + "％まで）\n"
         "  --return=PERCENT 想定リターン（年、既定は RATE）\n"
         "  --model=lognormal|normal  月の対数収益が正規分布で、一年の伸びの平均が\n"
         "                   想定リターン、標準偏差がリスク（lognormal、既定）。または\n"
         "                   月の収益が平均の12分の1、標準偏差がリスク÷√12の正規分布\n"
         "  --runs=N         経路の数（" + DefaultGrouped(C::Savings, I::Runs) + "。" + Most(C::Savings, I::Runs) + "まで）\n"
         "  --seed=N         乱数の種（" + Default(C::Savings, I::Seed) + "）：同じ入力と種なら、どの\n"
         "                   機械でも同じ額\n"
         "  --threads=N      経路を引く、または --risk のないバッチの行を計算するスレッド\n"
         "                   の数（既定はコアの数）。数によらず同じ額\n"
         "  --target=YEN     savings：YEN に届く確率（--after-tax では税引後）。withdraw\n"
         "                   は期間もつ確率と、経路の10・25・50％が尽きる年\n"
         "\n"
         "係数のオプション、factors に：\n"
         "  --factor=NAME    一つの係数だけ：キー（sinking_fund）か名前（減債基金係数）\n"
         "  --amount=YEN     一つの年利率と年数で、表の係数×YEN（" + GroupedYen(core::kMaxFactorAmountYen) + "円まで）を\n"
         "                   試験の答えのとおり円未満を四捨五入し、並べて正確な係数×YEN\n"
         "\n"
         "  -h, --help       このヘルプを示して終了\n"
         "  --version        版を示して終了\n"
         "  --               オプションの終わり：後は計算\n"
         "\n"
         "終了コード：成功は0、入力を受け付けないときは1、使い方の誤りは2、\n"
         "入力を読めないか出力を書けないときは3。\n";
}

// The plan options that a pure drawdown has no use for, the last check for withdraw, fund and
// withdraw-rate. LifeMisuse does not call it: a savings plan that is drawn down later still makes
// deposits first, so --bonus, a raise or NISA can have a meaning there. The first option found is
// named, and the rest show up once that one is left out.
std::optional<Usage> DrawdownConventionMisuse(const Case& c) {
  // A drawdown deposits nothing; only an indexed one follows inflation.
  if (Given(c.convention.bonus)) return Usage{Misuse::WithdrawPlanOption, "--bonus", {}, {}};
  // ScheduleOptionGiven gives back the name of the option it found, so the message can name
  // --raise or --lump instead of speaking of the schedule as a whole.
  if (const auto option = ScheduleOptionGiven(c.convention.schedule))
    return Usage{Misuse::WithdrawPlanOption, std::string(*option), {}, {}};
  // Inflation and the indexed way are tied in both directions. Indexed without a rate has nothing
  // to rise by and asks for --inflation; a rate without the indexed way would change nothing and
  // is refused. So --indexed with --inflation=2 passes, and so does a fixed withdrawal with
  // neither.
  const bool indexed = c.drawdown.way == core::WithdrawalWay::Indexed;
  if (indexed && !Given(c.convention.inflation)) return Usage{Misuse::IndexedWithoutInflation, {}, {}, {}};
  if (!indexed && Given(c.convention.inflation)) return Usage{Misuse::WithdrawPlanOption, "--inflation", {}, {}};
  // The account is compared by its value and not by whether it was typed, so --account=taxable
  // passes without a word and just nisa is refused.
  if (c.convention.account == core::Account::Nisa)
    return Usage{Misuse::WithdrawPlanOption, "--account=nisa", {}, {}};
  return std::nullopt;
}

// A savings plan drawn down: a sum or a way that takes the balance, the
// tax's options as withdraw takes them.
std::optional<Usage> LifeMisuse(const Case& c) {
  // Called once a savings case has a start year for its withdrawals. What CaseMisuse tests before
  // that point, such as two raises at once or --risk with a yearly frequency, has been settled by
  // then and is not repeated here.
  const core::DrawdownOptions& d = c.drawdown;
  // Only the presence of the sum counts. A sum of 0 is a sum given, and whether it makes sense is
  // not decided here.
  const bool sum = Given(c.life.withdrawal);
  // These two ways work out each withdrawal from the balance, as a share of it or divided over the
  // withdrawals left, so a sum from the user would compete with them. The fixed and the indexed
  // way need one to start from.
  const bool balanceAlone = d.way == core::WithdrawalWay::Percent || d.way == core::WithdrawalWay::Spread;
  if (c.risk) return Usage{Misuse::LifeWithRisk, {}, {}, {}};
  // Together with the next line this lets exactly one source of the withdrawal through. --percent
  // with --withdraw=100000 has two and stops here; --indexed without --withdraw has none and stops
  // at the next line; --spread alone and --withdraw=100000 alone both pass.
  if (balanceAlone && sum) return Usage{Misuse::LifeSumOfAWay, {}, {}, {}};
  if (!balanceAlone && !sum) return Usage{Misuse::LifeWithoutSum, {}, {}, {}};
  // The cost and the net sum have a meaning just where each sale is taxed, so the two tests below
  // refuse them unless --after-tax is there. The tests are the same as those for withdraw in
  // CaseMisuse and should change together with them.
  const bool afterTax = c.taxation == core::Taxation::AfterTax;
  if (!afterTax && Given(d.cost)) return Usage{Misuse::TaxOptionAlone, "--cost", {}, {}};
  if (!afterTax && d.net) return Usage{Misuse::TaxOptionAlone, "--net", {}, {}};
  // Tied in one direction here, unlike in DrawdownConventionMisuse: --inflation without --indexed
  // is allowed, because a savings plan also uses it to show its balances in today's yen.
  if (d.way == core::WithdrawalWay::Indexed && !Given(c.convention.inflation))
    return Usage{Misuse::IndexedWithoutInflation, {}, {}, {}};
  return std::nullopt;
}

}  // namespace

// Any language but Japanese gets English. The text is put together for each call, so the caller
// owns it, while TryHelp can hand out a view.
std::string UsageText(const Usage& usage, Language language) {
  return language == Language::Japanese ? Japanese(usage) : English(usage);
}

// The view is of a literal, which lasts as long as the program, so it can be kept without copying.
std::string_view TryHelp(Language language) {
  return language == Language::Japanese ? "詳しくは 'zarumina-calc --help' を見てください。"
                                        : "Try 'zarumina-calc --help'.";
}

// Looks for options and values that contradict one another, and returns the first such conflict or
// nothing. The order of the tests is the order of the answers: general conflicts come first, then
// those of savings, of fund and withdraw-rate, and of withdraw, and the later tests count on the
// earlier ones having returned. Values are not judged: --bonus=abc is simply a bonus given here,
// and its digits are for the checks of cli/strict_input.cpp. batchLine tells whether the case came
// from a line of standard input, which has fewer choices and other wording.
std::optional<Usage> CaseMisuse(const Case& c, bool batchLine) {
  const bool afterTax = c.taxation == core::Taxation::AfterTax;
  const core::ScheduleTexts& schedule = c.convention.schedule;
  // Two zeros would do no harm, but presence is what counts: --raise=0 with --raise-yen=5000 is
  // refused as well. Holds for each calculation, since it stands before the tests by command.
  if (Given(schedule.raise) && Given(schedule.raiseYen)) return Usage{Misuse::TwoRaises, {}, {}, {}};
  // The paths of returns follow steady deposits.
  if (c.risk && ScheduleOptionGiven(schedule)) return Usage{Misuse::ScheduleRanges, {}, {}, {}};
  // One deposit (or withdrawal) a plan year has no month to take a 12th
  // root for, and no bonus month.
  if (c.Yearly()) {
    // Just the effective basis is refused; the nominal one, which is also the default, passes.
    // These three tests stand before the ones by command, so withdraw with --frequency=yearly and
    // --bonus is told about the bonus months here and does not reach DrawdownConventionMisuse,
    // which would refuse the bonus for another reason.
    if (c.convention.basis == core::RateBasis::Effective) return Usage{Misuse::YearlyRateBasis, {}, {}, {}};
    if (Given(c.convention.bonus)) return Usage{Misuse::YearlyBonus, {}, {}, {}};
    // Here for savings and withdraw alike. A drawn-down savings plan with both --risk and a yearly
    // frequency gets this answer and not LifeWithRisk, because LifeMisuse is called further down.
    if (c.risk) return Usage{Misuse::YearlyRanges, {}, {}, {}};
  }
  // With --risk, savings gives its ranges after tax where asked.
  if (c.command == Command::Savings && !c.life.from.empty()) return LifeMisuse(c);
  // The start year is known to be missing here, since a savings case that has one returned with
  // LifeMisuse's answer just above. It also comes before the test of --after-tax: savings with
  // --withdraw and --after-tax but no start is asked for the start, after which --after-tax is
  // allowed.
  if (c.command == Command::Savings && (Given(c.life.withdrawal) || Given(c.life.age)))
    return Usage{Misuse::LifeWithoutStart, {}, {}, {}};
  // Two kinds of savings may carry --after-tax: one with --risk, which this condition leaves out,
  // and one that is drawn down, which has already returned. For a plain plan the option would
  // change nothing, as its figures after tax are given in any case.
  if (c.command == Command::Savings && afterTax && !c.risk) return Usage{Misuse::SavingsAfterTax, {}, {}, {}};
  // Both ask for one figure about a drawdown, the start balance or the rate, so they share their
  // rules. The block returns in each path and nothing below applies to them.
  if (c.command == Command::Fund || c.command == Command::WithdrawRate) {
    const std::string name(core::KeyOf(c.command));
    // Tested first, so that a batch line with one of these calculations is told that it cannot
    // stand there at all, before any talk of its options.
    if (batchLine) return Usage{Misuse::OneCaseOnly, name, {}, {}};
    const core::WithdrawalWay way = c.drawdown.way;
    // A fixed and an indexed withdrawal are both settled by one sum, which these calculations take
    // as MONTHLY. A percentage or a spread is worked out from the balance and leaves no such sum
    // to ask about.
    const bool oneAnswer = way == core::WithdrawalWay::Fixed || way == core::WithdrawalWay::Indexed;
    // --cost and --net are refused here even without --after-tax, so the user does not get the
    // advice to add --after-tax, which would be refused in turn. For withdraw the same two options
    // lead to TaxOptionAlone.
    if (!oneAnswer || afterTax || Given(c.drawdown.cost) || c.drawdown.net) return Usage{Misuse::QuestionWay, name, {}, {}};
    // An indexed question passes the line above and is checked for its --inflation here: fund with
    // --indexed alone gets IndexedWithoutInflation.
    return DrawdownConventionMisuse(c);
  }
  // From here on the case is a withdrawal, the one command for which the two texts compared next
  // are the question. Savings without a drawdown leaves here too, once its own tests have passed.
  if (c.command != Command::Withdraw) return std::nullopt;
  // Equal answers mean both or neither, so exactly one of the two must be there. The line
  // withdraw,50000000,1,,30 has an empty sum and 30 years, false against true, and passes; with
  // 100000 in the empty field it would be true against true and refused, and with both empty false
  // against false.
  if (Given(c.Text(core::Input::Withdrawal)) == Given(c.Text(core::Input::Years)))
    return Usage{batchLine ? Misuse::WithdrawQuestionField : Misuse::WithdrawQuestion, {}, {}, {}};
  // A batch's withdraw lines have a column for each figure before tax only.
  if (afterTax && batchLine) return Usage{Misuse::WithdrawAfterTax, {}, {}, {}};
  const core::DrawdownOptions& d = c.drawdown;
  // Since exactly one of the two is given by now, monthly being false means that the years are
  // there. The tests below rely on this and do not look at the years again.
  const bool monthly = Given(c.Text(core::Input::Withdrawal));
  // A percentage or a spread works out the sum by itself and needs a term to run over, so it goes
  // with the years. The two ways have a test each because the message names the option, and a case
  // has one way at a time.
  if (d.way == core::WithdrawalWay::Percent && monthly) return Usage{Misuse::WayTakesYears, "--percent", {}, {}};
  if (d.way == core::WithdrawalWay::Spread && monthly) return Usage{Misuse::WayTakesYears, "--spread", {}, {}};
  if (!afterTax && Given(d.cost)) return Usage{Misuse::TaxOptionAlone, "--cost", {}, {}};
  if (!afterTax && d.net) return Usage{Misuse::TaxOptionAlone, "--net", {}, {}};
  // The tax has been settled by the line above, so --net comes with --after-tax here and just the
  // sum can be missing. --net with --years=30 is therefore asked for --after-tax first, and for
  // --monthly once that is there: with years given, the sum is the answer and not something that
  // can be fixed in advance.
  if (d.net && !monthly) return Usage{Misuse::NetTakesMonthly, {}, {}, {}};
  // Last, because these options have no bearing on the question itself: a withdrawal with both a
  // wrong question and a needless --bonus hears about the question first.
  return DrawdownConventionMisuse(c);
}


// Builds the text anew at each call, and any language but Japanese gets English, as in UsageText.
// The text ends with a line break, unlike the messages of UsageText and TryHelp.
std::string HelpText(Language language) {
  return language == Language::Japanese ? JapaneseHelp() : EnglishHelp();
}

}  // namespace cli
