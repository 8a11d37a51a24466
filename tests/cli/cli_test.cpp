// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc as a user runs it: command lines, standard input and locale
// in; standard output, standard error and exit status out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/named_rows.h"

namespace {

// One run's result as RunCalc saw it. The two texts hold the bytes read from the pipes up to their
// end, so a comparison covers line ends and a missing final newline as well as the words.
struct Ran {
  // Stays empty when standard output was redirected to a file or to a pipe with no reader, since
  // then nothing holds the writing end of the pipe that RunCalc reads.
  std::string out;
  // The program's messages, or the helper's own short reason ("pipe failed", "write failed") when
  // it gave up before reading anything; a row's comparison then prints that reason beside the
  // expected text.
  std::string err;
  // The exit code, or -1 when a signal ended the program or the helper itself failed. No row
  // expects -1, so a crash cannot pass for an answer. The child also uses 127 when the program
  // could not be started and 126 when its pipe without a reader could not be made.
  int status;
};

// Where standard input comes from and standard output goes, when not the
// test's own pipes: a file opened as a shell's redirection opens it.
struct Redirect {
  // A path opened for reading, or null for the pipe that carries RunCalc's input text. With a path
  // set that text would find no reader, so such callers pass an empty one and put the whole input
  // in the file.
  const char* input = nullptr;
  // A path opened for writing, neither created nor emptied, so it must exist already; /dev/full,
  // which refuses writes for want of space, is the one used here. Null leaves standard output on
  // the pipe that fills Ran::out.
  const char* output = nullptr;
  // Takes precedence over output when both are set. What the program writes then goes nowhere, and
  // the first write that reaches the kernel meets a broken pipe.
  bool closedOutput = false;  // a pipe whose reader has gone
  // Chooses how the program meets a broken pipe. False leaves the default, where SIGPIPE kills it
  // and RunCalc returns -1; true has the signal ignored, so the write fails with EPIPE and the
  // program has to end by its own code.
  bool ignoreBrokenPipe = false;
};

// Runs the program with these arguments, this standard input and only these
// variables in its environment, and collects what it writes.
Ran RunCalc(const std::vector<std::string>& args, const std::string& input,
            const std::vector<std::string>& environment, Redirect redirect = {}) {
  // Three one-way channels, index 0 the end to read and index 1 the end to write. The program uses
  // in[0], out[1] and err[1], the test uses the opposite three, and both sides have to drop the
  // ends that are not their own.
  int in[2], out[2], err[2];
  // No process exists yet at this point, so a failure is returned as an ordinary result: the
  // status of -1 and the text in err make the caller's expectations fail with the reason shown.
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {"", "pipe failed", -1};
  // After the fork both processes hold copies of the six pipe ends and of the argument strings.
  // The child's copies stay valid until execve replaces its memory, which is why the pointer
  // arrays can be built there without copying the texts.
  const pid_t pid = fork();
  // The child leaves this block through execve or _exit and in no other way; falling out of it
  // would run the rest of the test a second time, in a second process.
  if (pid == 0) {
    // A redirected file takes the place of descriptor 0 before the program starts, so the program
    // cannot tell it from a shell's doing. Opening a directory for reading succeeds, and the error
    // comes at the first read, which is what the input-failure test builds on.
    dup2(redirect.input ? open(redirect.input, O_RDONLY) : in[0], 0);
    // Looked at before the redirection to a file, so closedOutput decides when a caller gives
    // both.
    if (redirect.closedOutput) {
      // A pipe of its own for this purpose: the parent keeps the reading end of out open, so
      // closing the child's copy of that end would not leave the pipe without a reader.
      int gone[2];
      // Differs from the 127 below, so that the status tells a pipe that could not be made from a
      // program that could not be run.
      if (pipe(gone) != 0) _exit(126);
      // This is the sole reading end, made after the fork. With it closed before the program
      // starts, a write to descriptor 1 fails from the first byte, and the outcome does not depend
      // on how fast a reader goes away.
      close(gone[0]);
      // The writing end has to stay open under number 1: with the descriptor closed altogether a
      // write would fail with EBADF, which is another error than the broken pipe wanted here.
      dup2(gone[1], 1);
    } else {
      dup2(redirect.output ? open(redirect.output, O_WRONLY) : out[1], 1);
    }
    // Standard error has no redirection of its own, so a message about a failing output still
    // reaches the test through this pipe while descriptor 1 points elsewhere.
    dup2(err[1], 2);
    // The copies on 0, 1 and 2 remain. If the child kept in[1], the program would itself be a
    // writer of its own standard input, and reading to the end of the input would wait for ever.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    // The test ignores a broken pipe of its own; the program starts as a shell starts it.
    signal(SIGPIPE, redirect.ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
    // The program's path stands first, as argv[0] does by convention. The casts are there because
    // execve takes pointers to non-const characters, though it does not write through them.
    std::vector<char*> argv{const_cast<char*>(ZARUMINA_CALC)};
    // An argument is passed as it stands, with no shell between: blanks, quotes and escape bytes
    // in a row reach the program unchanged. A NUL inside an argument would end it early, since
    // execve reads C strings.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execve is given no count and finds the end of the list by this null pointer; without it the
    // call would read past the vector.
    argv.push_back(nullptr);
    // The full environment of the program, not an addition to the test's own. A locale set where
    // the tests happen to run therefore cannot change the language of an expected message.
    std::vector<char*> env;
    // Entries have the form NAME=value, as in kC, and are handed on without being parsed. The
    // pointers refer to the caller's strings, which outlast the call.
    for (const std::string& variable : environment) env.push_back(const_cast<char*>(variable.c_str()));
    // The environment's list ends with a null pointer as the argument list does, and for the same
    // reason.
    env.push_back(nullptr);
    // The path is used as given, with no search through PATH. On success the call does not return.
    // Descriptors 0, 1 and 2 and an ignored SIGPIPE carry over into the new program, which is why
    // they had to be set up before this line.
    execve(ZARUMINA_CALC, argv.data(), env.data());
    // Reached when execve failed. It is _exit and not exit because the child has copies of the
    // test's unwritten stdio buffers and of its exit handlers, and exit would write and run them a
    // second time.
    _exit(127);
  }
  // The parent's copy of the reading end has to go. While it existed, a program that ended early
  // would still leave a reader, and the write below would succeed or block in place of failing
  // with EPIPE.
  close(in[0]);
  // While the parent held this writing end the pipe could not reach its end, and the loop below
  // would go on waiting after the program had finished.
  close(out[1]);
  // The same holds for standard error: its end comes when the last holder of a writing end, the
  // program, exits or closes it.
  close(err[1]);
  // Small inputs fit the pipe, so writing them all first cannot block. A
  // program that ends before reading them (a usage error) leaves no reader:
  // that is EPIPE here, not a signal that would end the test.
  signal(SIGPIPE, SIG_IGN);
  // After EPIPE the function goes on to the reading loop, because the messages and the status of a
  // program that read nothing are still wanted; another error ends the run with a reason in err.
  // Inputs larger than a pipe holds go through Redirect::input, as the large batch does.
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0 && errno != EPIPE)
    return {"", "write failed", -1};
  // Closing the writing end gives the program its end of input. A batch read from "-" goes on
  // until then, so with this end left open the program would wait for more lines while the loop
  // below waited for the program.
  close(in[1]);
  // The texts start empty and grow as the pipes deliver; the status is filled in last, once the
  // program has ended.
  Ran ran{"", "", -1};
  // Both streams are watched together. Reading one to its end before the other could block both
  // sides: the program stops when the unread pipe is full, and then the stream being read does not
  // end.
  pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  // Runs parallel to fds: the index of a descriptor is the index of the text it fills, so the two
  // arrays have to keep the same order.
  std::string* into[] = {&ran.out, &ran.err};
  // Counts the streams that have not ended yet; inside the loop this name hides the open() called
  // above. The loop runs until both are closed, whichever ends first.
  for (int open = 2; open > 0;) {
    // The -1 means no time limit: the call returns when a stream has bytes or has lost its last
    // writer, so the test waits as long as the program runs.
    poll(fds, 2, -1);
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not POLLIN alone: a pipe whose writer has gone may report a
      // hang-up with no bytes left, and the read that follows is what finds the end. A finished
      // stream has a negative descriptor and is passed over.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      // The size bounds one read and not the output. poll reports the stream again while bytes
      // remain, so a longer output arrives over several turns.
      char buffer[4096];
      // One read per report and no inner loop until the pipe is empty: a second read could block
      // on a pipe that had just been drained, while the other stream filled up.
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        // Appended by length and not as a C string, so a NUL byte in the output is kept and shows
        // up in the comparison.
        into[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        // Zero is the end of the stream and a negative result an error; both finish it, and what
        // had arrived before is kept.
        close(fds[i].fd);
        // poll ignores entries with a negative descriptor, so a finished stream neither wakes the
        // loop again nor has its old number read after the system gives it to something else.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  // The wait comes after the output is drained. Waiting first could last for ever, since a program
  // with more to write than a pipe holds does not exit until someone reads. The call also removes
  // the finished child from the process table.
  waitpid(pid, &status, 0);
  // WEXITSTATUS has a meaning for a normal exit alone. A program ended by a signal, by an abort
  // for example, becomes -1 rather than a number that could match a row.
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// One command line and the complete answer expected of it. Rows are filled by position, so a field
// added anywhere but at the end shifts the values of the rows in all the suites below, and
// exchanging out and err would still compile.
struct CliCase {
  const char* name;
  // The arguments after the program's name, which RunCalc puts in front. Options may stand before
  // or after the operands, and the rows use both orders.
  std::vector<std::string> args;
  // Goes to standard input; an empty text is an input that ends at once. It holds bytes rather
  // than words: rows with a NUL inside give the length explicitly, as a plain literal would stop
  // at the NUL.
  std::string input;
  // The complete set of variables for the run. The language of messages follows from it: rows show
  // LC_ALL winning over LANG, LANG working by itself, and LC_MESSAGES choosing the language of a
  // usage error.
  std::vector<std::string> environment;
  // Compared whole, so column widths, the blanks before a unit and the final newline are part of
  // what a row holds. It is empty for a single case that is refused; a batch still writes its
  // header and a line for the refusal.
  std::string out;
  // A message begins with the program's name, followed in a batch by the number of the input line.
  // In CSV and JSON batches the same reason also appears in the output, so such a row states it
  // twice.
  std::string err;
  // In these rows 0 is an answer given, 1 a value refused or a batch with at least one refused
  // line, and 2 a command line that cannot be used. Status 3, for failed input or output, is held
  // by separate tests further down.
  int status;
};

using test::PrintTo;

// An empty fixture: it gives access to the row and keeps no state between runs. The suites below
// all instantiate this one class, so the single test body that follows serves every row in them.
class CliTest : public testing::TestWithParam<CliCase> {};

// Runs once for each row of each instantiation. It decides nothing itself: the row states the
// arguments and the complete result, so a new case is a new row and no new code.
TEST_P(CliTest, Answers) {
  const CliCase& c = GetParam();
  // Without a Redirect the three streams are pipes. The program does not write to a terminal here,
  // so the tables in the rows are in the form it gives to a pipe.
  const Ran ran = RunCalc(c.args, c.input, c.environment);
  // EXPECT and not ASSERT, so that after a wrong output the messages and the status are still
  // compared; the text on standard error is often what explains a missing output.
  EXPECT_EQ(ran.out, c.out);
  EXPECT_EQ(ran.err, c.err);
  // The status is compared apart from the texts because a batch can write complete output and
  // still end with 1, when one of its lines was refused.
  EXPECT_EQ(ran.status, c.status);
}

// Second line of the message for an unusable command line, in English. Rows that end with status 1
// do not have it: there the command was understood and a value in it was refused.
const std::string kTryHelp = "Try 'zarumina-calc --help'.\n";
// Selects English messages. The words in tables and the scheme names in CSV and JSON are Japanese
// under this locale too, which is why rows with kC expect words such as 単利.
const std::vector<std::string> kC{"LC_ALL=C"};
// Selects Japanese messages. Most rows with it are refusals, where the wording changes with the
// language while the status stays that of the English message.
const std::vector<std::string> kJapanese{"LC_ALL=ja_JP.UTF-8"};
// The 27 columns that a plan or a withdrawal can fill, ending with error and the newline. kNoPlan
// has one comma for each of these names, so a column added here changes that number, the
// hand-counted commas in some rows, and the headers that a few rows further down write out in
// full.
const std::string kPlanColumns =
    "initial,monthly_deposit,target,deposited,balance,interest,tax,after_tax_balance,months,term_text,found_rate,"
    "start_balance,monthly_withdrawal,withdrawn,remainder,real_balance,real_after_tax_balance,nisa_stop_month,"
    "rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account,error\n";
// Twelve columns for a compound-interest line and then the plan's, 39 in all. It has to be defined
// after kPlanColumns, because constants in one file are built in the order they are written and
// this one copies the other's text.
const std::string kBatchHeader =
    "line,calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,"
    "monthly_yield," + kPlanColumns;
// The header when --after-tax is given: four amounts after tax stand between the yields and the
// plan's columns, so the plan's values move four places to the right. Rows under that option have
// to pass this header to BatchLine themselves.
const std::string kAfterTaxBatchHeader =
    "line,calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,"
    "monthly_yield,simple_after_tax,yearly_after_tax,half_yearly_after_tax,monthly_after_tax," + kPlanColumns;
// The refusal of a batch line whose calculation or number of values fits no known form. It
// contains commas, so in CSV it appears quoted, while on standard error the same words stand bare.
const std::string kShape =
    "expected total|principal,AMOUNT,YEARS,RATE, savings|deposit|term|rate,... or withdraw,BALANCE,RATE,MONTHLY,YEARS";
// A page's line leaves the plan's columns, its convention's and the error empty.
const std::string kNoPlan(27, ',');

// A batch line under a header: the named columns' values, each a CSV field,
// the rest empty.
using Cells = std::vector<std::pair<const char*, std::string>>;
// Lets a row name the columns that matter and leaves the counting of commas to the header. Values
// are placed by name, so their order in the list is free. The quoting follows the program's CSV: a
// value with a comma or a quote is wrapped, and its own quotes are doubled.
std::string BatchLine(const std::string& header, const Cells& cells, const Cells& more = {}) {
  // The position of a name in this list becomes the position of its value in the line.
  std::vector<std::string> names;
  // The last character of a header is its newline. Left in place it would become part of the last
  // name, and a cell named error would then match no column.
  std::istringstream columns(header.substr(0, header.size() - 1));
  // Splitting at the commas is enough, as the column names contain neither commas nor quotes.
  for (std::string name; std::getline(columns, name, ',');) names.push_back(name);
  // One empty text per column, so a column that no cell names comes out as nothing between two
  // commas, and the line has as many fields as the header.
  std::vector<std::string> fields(names.size());
  // Two lists, so that a row can give its own values and add a shared set such as PlanTerms().
  // They are applied in this order: a column named in both keeps the value from the second.
  for (const Cells* part : {&cells, &more}) {
    for (const auto& [name, value] : *part) {
      const auto at = std::find(names.begin(), names.end(), name);
      // A misspelt column is reported by name and its value dropped. The else matters: the end
      // position is one past the last field and must not serve as an index. As an example of the
      // quoting, the value 1"0 is written as "1""0", its quote doubled and the whole wrapped.
      if (at == names.end()) ADD_FAILURE() << "no column " << name;
      else fields[static_cast<std::size_t>(at - names.begin())] =
          value.find_first_of(",\"") == std::string::npos
              ? value
              : "\"" + std::regex_replace(value, std::regex("\""), "\"\"") + "\"";
    }
  }
  std::string line;
  // The comma goes in front of a field unless it is the first, which gives 38 commas for the 39
  // columns of kBatchHeader and none after the last.
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
  // The program ends its lines with a bare line feed, also when the lines of the input ended in CR
  // LF.
  return line + "\n";
}
// The form for a batch without --after-tax or --risk, the two options whose rows pass a longer
// header.
std::string BatchLine(const Cells& cells, const Cells& more = {}) { return BatchLine(kBatchHeader, cells, more); }

// The convention a plan's line follows under the default options (a
// withdrawal's takes the first four), deposits at `timing`.
Cells PlanTerms(const char* timing = "end") {
  // bonus_months is left out and so stays empty: with a bonus of 0 there are no months to name.
  // The numbers are written as the program prints them, 0 and not 0.00.
  return {{"rate_basis", "nominal"}, {"timing", timing}, {"frequency", "monthly"}, {"fee", "0"}, {"bonus", "0"},
          {"inflation", "0"}, {"account", "taxable"}};
}
// On a batch's withdraw line bonus, inflation and account stay empty, as the batch refuses or
// ignores no value there but simply has none to show; naming them here would expect text where the
// program writes nothing.
Cells WithdrawalTerms(const char* timing = "end") {
  return {{"rate_basis", "nominal"}, {"timing", timing}, {"frequency", "monthly"}, {"fee", "0"}};
}

INSTANTIATE_TEST_SUITE_P(CommandLines, CliTest, testing::Values(
    CliCase{"table_of_the_first_tab", {"total", "1,000,000", "10", "3.5"}, "", kC,
            "             元利合計     利回り\n"
            "単利        1,350,000 円\n"
            "一年複利    1,410,599 円    4.11 ％\n"
            "半年複利    1,414,778 円    4.15 ％\n"
            "一ヶ月複利  1,418,345 円    4.18 ％\n",
            "", 0},
    CliCase{"ungrouped_input_reads_the_same", {"--format=csv", "total", "1000000", "10", "3.5"}, "", kC,
            "scheme,name,amount_text,amount,yield_text,yield\n"
            "simple,単利,\"1,350,000\",1350000,,\n"
            "yearly,一年複利,\"1,410,599\",1410599,4.11,4.11\n"
            "half_yearly,半年複利,\"1,414,778\",1414778,4.15,4.15\n"
            "monthly,一ヶ月複利,\"1,418,345\",1418345,4.18,4.18\n",
            "", 0},
    CliCase{"json_with_an_empty_row", {"principal", "1", "2", "50", "--format=json"}, "", kC,
            "{\"calculation\":\"principal\",\"amount\":\"1\",\"years\":\"2\",\"rate\":\"50\",\"rows\":["
            "{\"scheme\":\"simple\",\"name\":\"単利\",\"amount_text\":\"1\",\"amount\":1,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"yearly\",\"name\":\"一年複利\",\"amount_text\":\"\",\"amount\":0,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"half_yearly\",\"name\":\"半年複利\",\"amount_text\":\"\",\"amount\":0,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"monthly\",\"name\":\"一ヶ月複利\",\"amount_text\":\"\",\"amount\":0,\"yield_text\":null,\"yield\":null}]}\n",
            "", 0},
    // The last year is the window's figures for 100 yen, 10 years, 5 %.
    CliCase{"by_year_ends_on_the_window_figures", {"--by-year", "--format=csv", "total", "100", "10", "5"}, "", kC,
            "year,simple,yearly,half_yearly,monthly\n"
            "1,105,105,105,105\n2,110,110,110,110\n3,115,116,116,116\n4,120,122,122,122\n"
            "5,125,128,128,128\n6,130,134,134,135\n7,135,141,141,142\n8,140,148,148,149\n"
            "9,145,155,156,157\n10,150,163,164,165\n",
            "", 0},
    CliCase{"batch_goes_on_after_bad_lines", {"-"},
            "total,1000000,10,3.5\nnonsense\nprincipal,\"241,188,227,426,904\",30,50\n\nprincipal,100,10,5\n", kC,
            kBatchHeader +
            "1,total,1000000,10,3.5,1350000,1410599,1414778,1418345,4.11,4.15,4.18" + kNoPlan + "\n"
            + BatchLine({{"line", "2"}, {"calculation", "nonsense"}, {"error", kShape}})
            + BatchLine({{"line", "3"}, {"calculation", "principal"}, {"amount", "241,188,227,426,904"},
                         {"years", "30"}, {"rate", "50"}, {"error", "the total is over 241,188,227,426,903 yen"}}) +
            "5,principal,100,10,5,67,61,61,61,6.39,6.39,6.39" + kNoPlan + "\n",
            "zarumina-calc: line 2: " + kShape + "\n"
            "zarumina-calc: line 3: the total is over 241,188,227,426,903 yen\n",
            1},
    // Values are read one way only: what is not whole yen, whole years or a
    // rate with a decimal point is refused, saying what is wrong.
    CliCase{"rate_with_a_decimal_comma", {"total", "1000000", "10", "1,5"}, "", kC,
            "", "zarumina-calc: the rate takes a point for decimals (1.5), not a comma\n", 1},
    CliCase{"rate_with_a_decimal_comma_in_japanese", {"total", "1000000", "10", "1,5"}, "", kJapanese,
            "", "zarumina-calc: 年利率の小数点は「.」です（1.5）\n", 1},
    CliCase{"fraction_of_a_year", {"total", "1000000", "10.5", "3"}, "", kC,
            "", "zarumina-calc: the term is whole years: no decimal point\n", 1},
    CliCase{"amount_not_grouped_in_threes", {"total", "1,0000,000", "10", "3"}, "", kC,
            "", "zarumina-calc: the principal takes commas only between groups of three digits (1,000,000)\n", 1},
    CliCase{"total_a_hundredth_over_the_limit", {"principal", "241188227426903.01", "10", "3"}, "", kC,
            "", "zarumina-calc: the total is whole yen: no decimal point\n", 1},
    CliCase{"letters_in_the_term", {"total", "100", "1O", "3"}, "", kC,
            "", "zarumina-calc: the term is not a number\n", 1},
    CliCase{"blanks_around_values", {"--format=csv", "total", " 1,000,000 ", "\t10", "3.5 "}, "", kC,
            "scheme,name,amount_text,amount,yield_text,yield\n"
            "simple,単利,\"1,350,000\",1350000,,\n"
            "yearly,一年複利,\"1,410,599\",1410599,4.11,4.11\n"
            "half_yearly,半年複利,\"1,414,778\",1414778,4.15,4.15\n"
            "monthly,一ヶ月複利,\"1,418,345\",1418345,4.18,4.18\n",
            "", 0},
    CliCase{"json_with_a_spaced_format_escapes_control_characters", {"--format", "json", "total", "\t100", "1", "1"}, "", kC,
            "{\"calculation\":\"total\",\"amount\":\"\\u0009100\",\"years\":\"1\",\"rate\":\"1\",\"rows\":["
            "{\"scheme\":\"simple\",\"name\":\"単利\",\"amount_text\":\"101\",\"amount\":101,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"yearly\",\"name\":\"一年複利\",\"amount_text\":\"101\",\"amount\":101,\"yield_text\":\"1.00\",\"yield\":1.00},"
            "{\"scheme\":\"half_yearly\",\"name\":\"半年複利\",\"amount_text\":\"101\",\"amount\":101,\"yield_text\":\"1.00\",\"yield\":1.00},"
            "{\"scheme\":\"monthly\",\"name\":\"一ヶ月複利\",\"amount_text\":\"101\",\"amount\":101,\"yield_text\":\"1.00\",\"yield\":1.00}]}\n",
            "", 0},
    CliCase{"by_year_json_counts_from_one_and_names_the_term", {"--by-year", "--format=json", "total", "100", "2", "5"}, "", kC,
            "{\"calculation\":\"total\",\"amount\":\"100\",\"years\":\"2\",\"rate\":\"5\",\"by_year\":["
            "{\"year\":1,\"simple\":105,\"yearly\":105,\"half_yearly\":105,\"monthly\":105},"
            "{\"year\":2,\"simple\":110,\"yearly\":110,\"half_yearly\":110,\"monthly\":110}]}\n",
            "", 0},
    CliCase{"by_year_table_names_its_figure", {"--by-year", "principal", "100", "2", "5"}, "", kC,
            "元本\n"
            "年  単利  一年複利  半年複利  一ヶ月複利\n"
            " 1    95        95        95          95\n"
            " 2    91        91        91          91\n",
            "", 0},
    CliCase{"empty_figures_have_no_unit", {"principal", "1", "2", "50"}, "", kC,
            "            元本     利回り\n"
            "単利           1 円\n"
            "一年複利\n"
            "半年複利\n"
            "一ヶ月複利\n",
            "", 0},
    CliCase{"lc_all_before_lang", {"total", "100", "31", "1"}, "", {"LANG=ja_JP.UTF-8", "LC_ALL=C"},
            "", "zarumina-calc: the term is over 30 years\n", 1},
    CliCase{"lang_alone_names_the_language", {"total", "100", "31", "1"}, "", {"LANG=ja_JP.UTF-8"},
            "", "zarumina-calc: 期間が30年を超えています\n", 1},
    CliCase{"by_year_of_standard_input", {"--by-year", "-"}, "", kC,
            "", "zarumina-calc: --by-year takes one case, not standard input\n" + kTryHelp, 2},
    CliCase{"unknown_option_echoed_without_its_escapes", {"--\x1b[31mred"}, "", kC,
            "", "zarumina-calc: unknown option '--\\x1b[31mred'\n" + kTryHelp, 2},
    // Batch: line N of the output (after the header) answers line N of the
    // input; blank lines are counted and passed over, CRLF ends a line too.
    CliCase{"batch_counts_blank_lines_and_strips_crlf", {"-"}, "\r\n\ntotal,100,1,1\r\nbad\r\n", kC,
            kBatchHeader + "3,total,100,1,1,101,101,101,101,1.00,1.00,1.00" + kNoPlan + "\n"
                           + BatchLine({{"line", "4"}, {"calculation", "bad"}, {"error", kShape}}),
            "zarumina-calc: line 4: " + kShape + "\n", 1},
    CliCase{"batch_of_only_refused_lines", {"-"}, "total,abc,1,1\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "total"}, {"amount", "abc"}, {"years", "1"},
                                      {"rate", "1"}, {"error", "the principal is not a number"}}),
            "zarumina-calc: line 1: the principal is not a number\n", 1},
    CliCase{"batch_from_a_spreadsheet", {"-"}, "\xEF\xBB\xBF total , 100 , 1 , 1 \n", kC,
            kBatchHeader + "1,total,100,1,1,101,101,101,101,1.00,1.00,1.00" + kNoPlan + "\n", "", 0},
    CliCase{"batch_keeps_empty_yields_empty", {"-"}, "principal,1,2,50\n", kC,
            kBatchHeader + "1,principal,1,2,50,1,0,0,0,,," + kNoPlan + "\n", "", 0},
    CliCase{"batch_json_lines", {"--format=json", "-"}, "total,100,1,0\n\"total,1\n", kC,
            "{\"line\":1,\"calculation\":\"total\",\"amount\":\"100\",\"years\":\"1\",\"rate\":\"0\",\"rows\":["
            "{\"scheme\":\"simple\",\"name\":\"単利\",\"amount_text\":\"100\",\"amount\":100,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"yearly\",\"name\":\"一年複利\",\"amount_text\":\"100\",\"amount\":100,\"yield_text\":\"0.00\",\"yield\":0.00},"
            "{\"scheme\":\"half_yearly\",\"name\":\"半年複利\",\"amount_text\":\"100\",\"amount\":100,\"yield_text\":\"0.00\",\"yield\":0.00},"
            "{\"scheme\":\"monthly\",\"name\":\"一ヶ月複利\",\"amount_text\":\"100\",\"amount\":100,\"yield_text\":\"0.00\",\"yield\":0.00}]}\n"
            "{\"line\":2,\"error\":\"a quote is left open\"}\n",
            "zarumina-calc: line 2: a quote is left open\n", 1},
    CliCase{"batch_refuses_a_line_too_long_and_goes_on", {"-"}, std::string(5000, '1') + "\ntotal,100,1,1\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"error", "longer than 4,096 bytes"}}) +
                           "2,total,100,1,1,101,101,101,101,1.00,1.00,1.00" + kNoPlan + "\n",
            "zarumina-calc: line 1: longer than 4,096 bytes\n", 1},
    CliCase{"principal_over_its_limit", {"total", "100,000,001", "1", "1"}, "", kC,
            "", "zarumina-calc: the principal is over 100,000,000 yen\n", 1},
    CliCase{"refusal_in_japanese", {"total", "100,000,001", "1", "1"}, "", kJapanese,
            "", "zarumina-calc: 元本が100,000,000円を超えています\n", 1},
    CliCase{"term_over_its_limit", {"principal", "100", "31", "1"}, "", kC,
            "", "zarumina-calc: the term is over 30 years\n", 1},
    CliCase{"rate_over_its_limit_in_japanese", {"principal", "100", "1", "50.01"}, "", kJapanese,
            "", "zarumina-calc: 年利率が50％を超えています\n", 1},
    CliCase{"rate_not_a_number", {"total", "100", "1", "1.2.5"}, "", kC,
            "", "zarumina-calc: the rate is not a number\n", 1},
    CliCase{"empty_amount", {"total", "", "1", "1"}, "", kC,
            "", "zarumina-calc: the principal is empty\n", 1},
    CliCase{"zero_term", {"total", "100", "0", "1"}, "", kC,
            "", "zarumina-calc: the term is zero\n", 1},
    CliCase{"version", {"--version"}, "", kC, "zarumina-calc " ZARUMINA_EXPECTED_VERSION "\n", "", 0},
    CliCase{"missing_operands", {"total", "100"}, "", kC,
            "", "zarumina-calc: expected total AMOUNT YEARS RATE\n" + kTryHelp, 2},
    CliCase{"unknown_calculation", {"interest", "1", "1", "1"}, "", kC,
            "", "zarumina-calc: unknown calculation 'interest' (total, principal, savings, deposit, term, rate, withdraw, fund, withdraw-rate or factors)\n" + kTryHelp, 2},
    CliCase{"unknown_option", {"--verbose"}, "", kC,
            "", "zarumina-calc: unknown option '--verbose'\n" + kTryHelp, 2},
    CliCase{"unknown_format", {"--format=xml", "total", "1", "1", "1"}, "", kC,
            "", "zarumina-calc: unknown format 'xml'\n" + kTryHelp, 2},
    CliCase{"format_without_its_value", {"total", "100", "1", "1", "--format"}, "", kC,
            "", "zarumina-calc: --format takes a format\n" + kTryHelp, 2},
    CliCase{"amount_grouped_unevenly", {"total", "1000,000", "1", "1"}, "", kC,
            "", "zarumina-calc: the principal takes commas only between groups of three digits (1,000,000)\n", 1},
    // A minus sign makes a value, not an option; "--" ends the options.
    CliCase{"negative_amount", {"total", "-5", "10", "5"}, "", kC,
            "", "zarumina-calc: the principal cannot be negative\n", 1},
    CliCase{"negative_rate_in_japanese", {"total", "100", "10", "-.5"}, "", kJapanese,
            "", "zarumina-calc: 年利率にマイナスは使えません\n", 1},
    CliCase{"options_end_at_a_double_dash", {"--format=csv", "--", "total", "100", "1", "1"}, "", kC,
            "scheme,name,amount_text,amount,yield_text,yield\n"
            "simple,単利,101,101,,\nyearly,一年複利,101,101,1.00,1.00\n"
            "half_yearly,半年複利,101,101,1.00,1.00\nmonthly,一ヶ月複利,101,101,1.00,1.00\n",
            "", 0},
    CliCase{"option_after_a_double_dash_is_an_operand", {"--", "--by-year", "total", "1", "1", "1"}, "", kC,
            "", "zarumina-calc: unknown calculation '--by-year' (total, principal, savings, deposit, term, rate, withdraw, fund, withdraw-rate or factors)\n" + kTryHelp, 2},
    // A rate is taken as written: more decimals than four are refused, not
    // rounded to within a limit.
    CliCase{"rate_just_past_its_limit_in_its_fifth_decimal", {"savings", "0", "1", "1", "50.00001"}, "", kC,
            "", "zarumina-calc: the rate takes at most 4 decimals\n", 1},
    CliCase{"rate_that_would_round_to_nothing", {"savings", "0", "1", "1", "0.00005"}, "", kC,
            "", "zarumina-calc: the rate takes at most 4 decimals\n", 1},
    CliCase{"full_width_digits", {"total", "１００", "1", "1"}, "", kC,
            "", "zarumina-calc: the principal has full-width digits: type 123\n", 1},
    CliCase{"full_width_point_in_japanese", {"total", "100", "1", "3．5"}, "", kJapanese,
            "", "zarumina-calc: 年利率に全角の数字は使えません（123）\n", 1},
    CliCase{"plan_balance_rounding_past_the_range", {"savings", "16203234", "258493", "50", "35.36"}, "", kC,
            "", "zarumina-calc: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"plan_term_over_fifty", {"savings", "0", "1000", "51", "1"}, "", kC,
            "", "zarumina-calc: the term is over 50 years\n", 1},
    CliCase{"deposit_beyond_the_largest", {"deposit", "999999999999", "0", "1", "1"}, "", kC,
            "", "zarumina-calc: the target is beyond what 10,000,000 yen a month reaches\n", 1},
    CliCase{"plan_after_tax_is_a_usage_error", {"savings", "0", "1", "1", "1", "--after-tax"}, "", kC,
            "", "zarumina-calc: savings always gives its figures after tax: leave out --after-tax\n" + kTryHelp, 2},
    // After tax, the pages' tables say their own rule, not a plan's.
    CliCase{"after_tax_table_states_its_rule", {"total", "1000000", "10", "3.5", "--after-tax"}, "", kC,
            "満期に利息へ課税、税率20.315％（所得税15.315％、住民税5％、各円未満切捨て）\n"
            "            元利合計(円)  利回り(％)  税額(円)  税引後元利合計(円)  税引後利回り(％)\n"
            "単利           1,350,000                71,102           1,278,898\n"
            "一年複利       1,410,599        4.11    83,412           1,327,187              3.27\n"
            "半年複利       1,414,778        4.15    84,261           1,330,517              3.31\n"
            "一ヶ月複利     1,418,345        4.18    84,986           1,333,359              3.33\n",
            "", 0},
    CliCase{"after_tax_csv_carries_the_amounts_after_tax", {"--format=csv", "--after-tax", "total", "1000000", "10", "3.5"}, "", kC,
            "scheme,name,amount_text,amount,yield_text,yield,tax,after_tax_amount_text,after_tax_amount,after_tax_yield_text,after_tax_yield\n"
            "simple,単利,\"1,350,000\",1350000,,,71102,\"1,278,898\",1278898,,\n"
            "yearly,一年複利,\"1,410,599\",1410599,4.11,4.11,83412,\"1,327,187\",1327187,3.27,3.27\n"
            "half_yearly,半年複利,\"1,414,778\",1414778,4.15,4.15,84261,\"1,330,517\",1330517,3.31,3.31\n"
            "monthly,一ヶ月複利,\"1,418,345\",1418345,4.18,4.18,84986,\"1,333,359\",1333359,3.33,3.33\n",
            "", 0},
    CliCase{"after_tax_json_keys", {"--format=json", "--after-tax", "total", "1000000", "10", "3.5"}, "", kC,
            "{\"calculation\":\"total\",\"amount\":\"1000000\",\"years\":\"10\",\"rate\":\"3.5\",\"after_tax\":true,\"rows\":["
            "{\"scheme\":\"simple\",\"name\":\"単利\",\"amount_text\":\"1,350,000\",\"amount\":1350000,\"yield_text\":null,\"yield\":null,"
            "\"tax\":71102,\"after_tax_amount\":1278898,\"after_tax_amount_text\":\"1,278,898\",\"after_tax_yield_text\":null,\"after_tax_yield\":null},"
            "{\"scheme\":\"yearly\",\"name\":\"一年複利\",\"amount_text\":\"1,410,599\",\"amount\":1410599,\"yield_text\":\"4.11\",\"yield\":4.11,"
            "\"tax\":83412,\"after_tax_amount\":1327187,\"after_tax_amount_text\":\"1,327,187\",\"after_tax_yield_text\":\"3.27\",\"after_tax_yield\":3.27},"
            "{\"scheme\":\"half_yearly\",\"name\":\"半年複利\",\"amount_text\":\"1,414,778\",\"amount\":1414778,\"yield_text\":\"4.15\",\"yield\":4.15,"
            "\"tax\":84261,\"after_tax_amount\":1330517,\"after_tax_amount_text\":\"1,330,517\",\"after_tax_yield_text\":\"3.31\",\"after_tax_yield\":3.31},"
            "{\"scheme\":\"monthly\",\"name\":\"一ヶ月複利\",\"amount_text\":\"1,418,345\",\"amount\":1418345,\"yield_text\":\"4.18\",\"yield\":4.18,"
            "\"tax\":84986,\"after_tax_amount\":1333359,\"after_tax_amount_text\":\"1,333,359\",\"after_tax_yield_text\":\"3.33\",\"after_tax_yield\":3.33}]}\n",
            "", 0},
    CliCase{"by_year_after_tax", {"--by-year", "--after-tax", "--format=csv", "total", "100", "2", "5"}, "", kC,
            "year,simple,yearly,half_yearly,monthly,simple_after_tax,yearly_after_tax,half_yearly_after_tax,monthly_after_tax\n"
            "1,105,105,105,105,105,105,105,105\n2,110,110,110,110,109,109,109,109\n",
            "", 0},
    CliCase{"by_year_after_tax_table", {"--by-year", "--after-tax", "total", "100", "2", "5"}, "", kC,
            "満期に利息へ課税、税率20.315％（所得税15.315％、住民税5％、各円未満切捨て）\n"
            "税引後元利合計\n"
            "年  単利  一年複利  半年複利  一ヶ月複利\n"
            " 1   105       105       105         105\n"
            " 2   109       109       109         109\n",
            "", 0},
    CliCase{"plan_by_year_json_ends_on_its_last_year", {"--by-year", "--format=json", "savings", "0", "1000", "2", "5"}, "", kC,
            "{\"calculation\":\"savings\",\"initial\":\"0\",\"monthly\":\"1000\",\"years\":\"2\",\"rate\":\"5\","
            "\"deposited\":24000,\"balance\":25186,\"interest\":1186,\"tax\":240,\"after_tax_balance\":24946,"
            "\"balance_text\":\"25,186\",\"after_tax_balance_text\":\"24,946\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"bonus\":0,\"bonus_months\":null,\"inflation\":0,\"account\":\"taxable\","
            "\"nisa_stop_month\":null,\"by_year\":["
            "{\"year\":1,\"deposited\":12000,\"balance\":12279,\"interest\":279,\"tax\":55,\"after_tax_balance\":12224},"
            "{\"year\":2,\"deposited\":24000,\"balance\":25186,\"interest\":1186,\"tax\":240,\"after_tax_balance\":24946}]}\n",
            "", 0},
    // Batch: every value under its own column, refused or not.
    CliCase{"batch_plans_under_their_columns", {"-"}, "deposit,1000000,0,1,1\nsavings,a,1,1,1\ndeposit,1,2\n", kC,
            kBatchHeader +
            BatchLine({{"line", "1"}, {"calculation", "deposit"}, {"years", "1"}, {"rate", "1"}, {"initial", "0"},
                       {"monthly_deposit", "82953"}, {"target", "1000000"}, {"deposited", "995436"},
                       {"balance", "1000011"}, {"interest", "4575"}, {"tax", "928"}, {"after_tax_balance", "999083"}},
                      PlanTerms()) +
            BatchLine({{"line", "2"}, {"calculation", "savings"}, {"years", "1"}, {"rate", "1"}, {"initial", "a"},
                       {"monthly_deposit", "1"}, {"error", "the initial sum is not a number"}}) +
            BatchLine({{"line", "3"}, {"calculation", "deposit"}, {"target", "1"}, {"initial", "2"}, {"error", kShape}}),
            "zarumina-calc: line 2: the initial sum is not a number\n"
            "zarumina-calc: line 3: " + kShape + "\n", 1},
    // An option's fault, checked once for the batch, is each plan line's
    // after the line's own, and no page's.
    CliCase{"batch_option_fault_on_each_plan_line", {"-", "--fee=１"}, "savings,a,1,1,1\nsavings,0,1,1,1\ntotal,100,1,1\n", kC,
            kBatchHeader +
            BatchLine({{"line", "1"}, {"calculation", "savings"}, {"years", "1"}, {"rate", "1"}, {"initial", "a"},
                       {"monthly_deposit", "1"}, {"error", "the initial sum is not a number"}}) +
            BatchLine({{"line", "2"}, {"calculation", "savings"}, {"years", "1"}, {"rate", "1"}, {"initial", "0"},
                       {"monthly_deposit", "1"}, {"error", "the fee has full-width digits: type 123"}}) +
            "3,total,100,1,1,101,101,101,101,1.00,1.00,1.00" + kNoPlan + "\n",
            "zarumina-calc: line 1: the initial sum is not a number\n"
            "zarumina-calc: line 2: the fee has full-width digits: type 123\n", 1},
    // The options read once for the batch, refused on each plan line after its own values.
    CliCase{"batch_option_refused_on_each_plan_line", {"-", "--fee=6"}, "savings,a,1,1,1\nsavings,0,1,1,1\n", kC,
            kBatchHeader +
            BatchLine({{"line", "1"}, {"calculation", "savings"}, {"years", "1"}, {"rate", "1"}, {"initial", "a"},
                       {"monthly_deposit", "1"}, {"error", "the initial sum is not a number"}}) +
            BatchLine({{"line", "2"}, {"calculation", "savings"}, {"years", "1"}, {"rate", "1"}, {"initial", "0"},
                       {"monthly_deposit", "1"}, {"error", "the fee is over 5 %"}}),
            "zarumina-calc: line 1: the initial sum is not a number\n"
            "zarumina-calc: line 2: the fee is over 5 %\n", 1},
    CliCase{"batch_after_tax", {"--after-tax", "-"}, "total,100,2,5\ndeposit,20000000,0,20,4\n", kC,
            kAfterTaxBatchHeader + "1,total,100,2,5,110,110,110,110,5.00,5.00,5.00,109,109,109,109" + kNoPlan + "\n" +
                BatchLine(kAfterTaxBatchHeader,
                          {{"line", "2"}, {"calculation", "deposit"}, {"years", "20"}, {"rate", "4"}, {"initial", "0"},
                           {"monthly_deposit", "58648"}, {"target", "20000000"}, {"deposited", "14075520"},
                           {"balance", "21510598"}, {"interest", "7435078"}, {"tax", "1510435"},
                           {"after_tax_balance", "20000163"}},
                          PlanTerms()),
            "", 0},
    CliCase{"batch_echoes_only_utf8", {"-"}, std::string("x\xff\0y,1\n", 7), kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "x\xEF\xBF\xBD\xEF\xBF\xBDy"}, {"amount", "1"},
                                      {"error", kShape}}),
            "zarumina-calc: line 1: " + kShape + "\n", 1},
    // A NUL among eight bytes of ASCII, where a line is looked at a word at a time.
    CliCase{"batch_echoes_a_nul_of_a_long_line_as_utf8", {"-"}, std::string("x\0yz1234567890,1\n", 17), kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "x\xEF\xBF\xBDyz1234567890"}, {"amount", "1"},
                                      {"error", kShape}}),
            "zarumina-calc: line 1: " + kShape + "\n", 1},
    CliCase{"batch_quotes_a_japanese_error_with_a_quote", {"-"}, "total,\"1\n", kJapanese,
            kBatchHeader + BatchLine({{"line", "1"}, {"error", "「\"」が閉じていません"}}),
            "zarumina-calc: line 1: 「\"」が閉じていません\n", 1},
    CliCase{"batch_json_reads_past_a_byte_order_mark", {"--format=json", "-"}, "\xEF\xBB\xBFsavings,0,0,1,0\n", kC,
            "{\"line\":1,\"calculation\":\"savings\",\"initial\":\"0\",\"monthly\":\"0\",\"years\":\"1\",\"rate\":\"0\","
            "\"deposited\":0,\"balance\":0,\"interest\":0,\"tax\":0,\"after_tax_balance\":0,"
            "\"balance_text\":\"0\",\"after_tax_balance_text\":\"0\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"bonus\":0,\"bonus_months\":null,\"inflation\":0,\"account\":\"taxable\",\"nisa_stop_month\":null}\n",
            "", 0},
    // The five questions under each convention, the convention said above the figures.
    CliCase{"savings_under_every_option", {"savings", "0", "30000", "20", "5", "--timing=start", "--rate-basis=effective",
                                           "--fee=0.5", "--account=nisa"}, "", kC,
            "毎月初に積立、月利＝年利の12乗根、手数料年0.5％、NISA\n"
            "払込額       7,200,000  円\n"
            "残高        11,567,145  円\n"
            "利息         4,367,145  円\n"
            "税額                 0  円\n"
            "税引後残高  11,567,145  円\n",
            "", 0},
    CliCase{"savings_in_today_s_yen", {"--format=csv", "--inflation=2", "savings", "0", "30000", "20", "5"}, "", kC,
            "deposited,balance,interest,tax,after_tax_balance,real_balance,real_after_tax_balance,"
            "rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account\n"
            "7200000,12331010,5131010,1042364,11288646,8298416,7596935,nominal,end,monthly,0,0,,2,taxable\n",
            "", 0},
    CliCase{"term_table", {"term", "20000000", "0", "30000", "3"}, "", kC,
            "毎月末に積立、月利＝年利÷12、税率20.315％、税引前で目標額に届く期間\n"
            "期間        32年9ヶ月（393ヶ月）\n"
            "払込額                11,790,000  円\n"
            "残高                  20,014,232  円\n"
            "税引後残高            18,343,480  円\n",
            "", 0},
    CliCase{"rate_json", {"rate", "12331010", "0", "30000", "20", "--format=json"}, "", kC,
            "{\"calculation\":\"rate\",\"target\":\"12331010\",\"initial\":\"0\",\"monthly\":\"30000\",\"years\":\"20\","
            "\"after_tax\":false,\"rate\":5.00,\"rate_text\":\"5.00\",\"deposited\":7200000,\"balance\":12331010,"
            "\"interest\":5131010,\"tax\":1042364,\"after_tax_balance\":11288646,\"balance_text\":\"12,331,010\","
            "\"after_tax_balance_text\":\"11,288,646\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"bonus\":0,\"bonus_months\":null,\"inflation\":0,\"account\":\"taxable\",\"nisa_stop_month\":null}\n",
            "", 0},
    CliCase{"withdraw_over_a_term", {"withdraw", "50000000", "1", "--years=30"}, "", kC,
            "毎月末に取り崩し、月利＝年利÷12、税引前\n"
            "毎月の取り崩し額          160,819  円\n"
            "期間              30年（360ヶ月）\n"
            "取り崩し累計           57,894,840  円\n"
            "残り                          319  円\n",
            "", 0},
    CliCase{"withdraw_how_long_json", {"withdraw", "50000000", "1", "--monthly=100000", "--format=json"}, "", kC,
            "{\"calculation\":\"withdraw\",\"balance\":\"50000000\",\"rate\":\"1\",\"monthly_withdrawal\":\"100000\","
            "\"years\":null,\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"months\":647,\"term_text\":\"53年11ヶ月\",\"monthly\":100000,\"monthly_text\":\"100,000\","
            "\"withdrawn\":64700000,\"remainder\":6523}\n",
            "", 0},
    CliCase{"withdraw_beyond_two_hundred_years", {"withdraw", "50000000", "3", "--monthly", "100000", "--format=csv"}, "", kC,
            "monthly,months,term_text,withdrawn,remainder,rate_basis,timing,frequency,fee\n"
            "100000,,200年以上,240000000,4044193915,nominal,end,monthly,0\n", "", 0},
    CliCase{"withdraw_by_year", {"withdraw", "1000000", "1", "--years=2", "--by-year", "--format=csv"}, "", kC,
            "year,months,withdrawn,balance,rate_basis,timing,frequency,fee\n"
            "1,12,505224,502500,nominal,end,monthly,0\n2,24,1010448,2,nominal,end,monthly,0\n", "", 0},
    CliCase{"savings_by_year_csv_names_its_convention",
            {"savings", "0", "100000", "2", "3", "--account=nisa", "--inflation=2", "--timing=start", "--fee=0.5",
             "--by-year", "--format=csv"}, "", kC,
            "year,deposited,balance,interest,tax,after_tax_balance,real_balance,real_after_tax_balance,nisa_stop_month,"
            "rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account\n"
            "1,1200000,1216375,16375,0,1216375,1192525,1192525,,nominal,start,monthly,0.5,0,,2,nisa\n"
            "2,2400000,2463510,63510,0,2463510,2367849,2367849,,nominal,start,monthly,0.5,0,,2,nisa\n", "", 0},
    CliCase{"nisa_year_limit", {"savings", "0", "300001", "1", "5", "--account=nisa"}, "", kC,
            "", "zarumina-calc: in plan year 1, the NISA deposits are over 3,600,000 yen a year\n", 1},
    CliCase{"nisa_year_limit_in_japanese", {"savings", "0", "300001", "1", "5", "--account=nisa"}, "", kJapanese,
            "", "zarumina-calc: 1年目のNISAの積立が年3,600,000円を超えています\n", 1},
    CliCase{"fee_above_the_rate", {"savings", "0", "1", "1", "1", "--fee=2"}, "", kC,
            "", "zarumina-calc: the fee is over the rate\n", 1},
    CliCase{"term_beyond_six_hundred_months", {"term", "999999999999", "0", "1", "1"}, "", kC,
            "", "zarumina-calc: the target is beyond what 600 months reach\n", 1},
    CliCase{"rate_beyond_fifty_percent_in_japanese", {"rate", "999999999999", "0", "1", "1"}, "", kJapanese,
            "", "zarumina-calc: 目標額には年利率50％でも届きません\n", 1},
    CliCase{"fee_with_full_width_digits", {"savings", "0", "1", "1", "1", "--fee=１"}, "", kC,
            "", "zarumina-calc: the fee has full-width digits: type 123\n", 1},
    CliCase{"withdraw_term_over_a_hundred_years", {"withdraw", "1000", "1", "--years=101"}, "", kC,
            "", "zarumina-calc: the term is over 100 years\n", 1},
    // Usage: each option where it belongs.
    CliCase{"plan_options_not_on_a_page", {"total", "1", "1", "1", "--fee=1"}, "", kC,
            "", "zarumina-calc: the plan options (--rate-basis, --timing, --bonus, --fee, ...) take savings, deposit, "
                "term, rate or withdraw\n" + kTryHelp, 2},
    CliCase{"withdraw_needs_one_question", {"withdraw", "1", "1"}, "", kC,
            "", "zarumina-calc: withdraw takes --monthly=YEN or --years=N, one of them\n" + kTryHelp, 2},
    CliCase{"term_has_no_years_to_list", {"term", "1", "0", "1", "1", "--by-year"}, "", kC,
            "", "zarumina-calc: --by-year takes total, principal, savings or withdraw\n" + kTryHelp, 2},
    // A balance that outgrows the amount range over 200 years is refused in
    // every format, never shown as a figure at the range's end.
    CliCase{"withdraw_remainder_beyond_the_range", {"withdraw", "36000000000", "12", "--monthly=100000000"}, "", kC,
            "", "zarumina-calc: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"withdraw_remainder_beyond_the_range_csv",
            {"withdraw", "36000000000", "12", "--monthly=100000000", "--format=csv"}, "", kC,
            "", "zarumina-calc: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"withdraw_remainder_beyond_the_range_json",
            {"withdraw", "36000000000", "12", "--monthly=100000000", "--format=json"}, "", kC,
            "", "zarumina-calc: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"withdraw_remainder_beyond_the_range_by_year",
            {"withdraw", "36000000000", "12", "--monthly=100000000", "--by-year"}, "", kC,
            "", "zarumina-calc: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"batch_withdraw_remainder_beyond_the_range", {"-", "--format=json"}, "withdraw,36000000000,12,100000000,\n", kC,
            "{\"line\":1,\"error\":\"the balance is over 922,337,203,685,477 yen\"}\n",
            "zarumina-calc: line 1: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"timing_of_another_name", {"savings", "0", "1", "1", "1", "--timing=middle"}, "", kC,
            "", "zarumina-calc: --timing takes end or start\n" + kTryHelp, 2},
    CliCase{"option_without_its_value", {"savings", "0", "1", "1", "1", "--fee"}, "", kC,
            "", "zarumina-calc: --fee takes a value\n" + kTryHelp, 2},
    CliCase{"batch_of_every_question_under_an_option", {"--timing=start", "-"},
            "term,20000000,0,30000,3\nrate,12331010,0,30000,20\nwithdraw,50000000,1,,30\nwithdraw,50000000,1,100000,\n", kC,
            kBatchHeader +
                BatchLine({{"line", "1"}, {"calculation", "term"}, {"rate", "3"}, {"initial", "0"},
                           {"monthly_deposit", "30000"}, {"target", "20000000"}, {"deposited", "11790000"},
                           {"balance", "20064268"}, {"interest", "8274268"}, {"tax", "1680917"},
                           {"after_tax_balance", "18383351"}, {"months", "393"}, {"term_text", "32年9ヶ月"}},
                          PlanTerms("start")) +
                BatchLine({{"line", "2"}, {"calculation", "rate"}, {"years", "20"}, {"initial", "0"},
                           {"monthly_deposit", "30000"}, {"target", "12331010"}, {"deposited", "7200000"},
                           {"balance", "12339281"}, {"interest", "5139281"}, {"tax", "1044044"},
                           {"after_tax_balance", "11295237"}, {"found_rate", "4.97"}},
                          PlanTerms("start")) +
                BatchLine({{"line", "3"}, {"calculation", "withdraw"}, {"years", "30"}, {"rate", "1"}, {"months", "360"},
                           {"term_text", "30年"}, {"start_balance", "50000000"}, {"monthly_withdrawal", "160685"},
                           {"withdrawn", "57846600"}, {"remainder", "359"}},
                          WithdrawalTerms("start")) +
                BatchLine({{"line", "4"}, {"calculation", "withdraw"}, {"rate", "1"}, {"months", "646"},
                           {"term_text", "53年10ヶ月"}, {"start_balance", "50000000"}, {"monthly_withdrawal", "100000"},
                           {"withdrawn", "64600000"}, {"remainder", "35158"}},
                          WithdrawalTerms("start")),
            "", 0},
    // The mark is no part of the line, and so no part of its length.
    CliCase{"batch_byte_order_mark_outside_the_line_limit", {"-"},
            "\xEF\xBB\xBFtotal,100,1,1" + std::string(4096 - 13, ' ') + "\n", kC,
            kBatchHeader + "1,total,100,1,1,101,101,101,101,1.00,1.00,1.00" + kNoPlan + "\n", "", 0}),
    test::RowName());

// What a command cannot use is said, never passed over: on the command line
// as a usage error, on a batch line as that line's refusal.
const std::string kTryHelpJa = "詳しくは 'zarumina-calc --help' を見てください。\n";
// A batch row that spells out its commas has five values, 34 commas and then the error, the 39th
// column; a changed header changes that 34. An apostrophe goes before an echoed value that begins
// with =, -, @ or +. In the NISA row 300,000 yen a month reaches the lifetime limit of 18,000,000
// in month 60, so deposits stop there while the balance grows on to month 72. The bonus months
// 12,6 come back as 6,12, and a bonus of 5 yen in both makes the 10 yen deposited.
INSTANTIATE_TEST_SUITE_P(Misuses, CliTest, testing::Values(
    CliCase{"withdraw_without_a_bonus", {"withdraw", "1000", "1", "--years=1", "--bonus=1000"}, "", kC,
            "", "zarumina-calc: withdraw has no use for --bonus: leave it out\n" + kTryHelp, 2},
    CliCase{"withdraw_without_inflation", {"withdraw", "1000", "1", "--years=1", "--inflation=2"}, "", kC,
            "", "zarumina-calc: withdraw has no use for --inflation: leave it out\n" + kTryHelp, 2},
    CliCase{"withdraw_without_nisa", {"withdraw", "1000", "1", "--monthly=10", "--account=nisa"}, "", kC,
            "", "zarumina-calc: withdraw has no use for --account=nisa: leave it out\n" + kTryHelp, 2},
    CliCase{"bonus_months_without_a_bonus", {"savings", "0", "1", "1", "1", "--bonus-months=13"}, "", kC,
            "", "zarumina-calc: --bonus-months takes --bonus\n" + kTryHelp, 2},
    CliCase{"usage_error_in_japanese", {"--verbose"}, "", kJapanese,
            "", "zarumina-calc: '--verbose'というオプションはありません\n" + kTryHelpJa, 2},
    CliCase{"usage_error_under_lc_messages", {"withdraw", "1", "1"}, "", {"LC_MESSAGES=ja_JP.UTF-8"},
            "", "zarumina-calc: withdraw には --monthly=円 か --years=年数 のどちらか一方を指定します\n" + kTryHelpJa, 2},
    CliCase{"batch_withdraw_with_both_questions_or_neither", {"-"},
            "withdraw,50000000,1,100000,30\nwithdraw,50000000,1,,\n", kC,
            kBatchHeader +
                BatchLine({{"line", "1"}, {"calculation", "withdraw"}, {"years", "30"}, {"rate", "1"},
                           {"start_balance", "50000000"}, {"monthly_withdrawal", "100000"},
                           {"error", "withdraw takes MONTHLY or YEARS, one of them"}}) +
                BatchLine({{"line", "2"}, {"calculation", "withdraw"}, {"rate", "1"}, {"start_balance", "50000000"},
                           {"error", "withdraw takes MONTHLY or YEARS, one of them"}}),
            "zarumina-calc: line 1: withdraw takes MONTHLY or YEARS, one of them\n"
            "zarumina-calc: line 2: withdraw takes MONTHLY or YEARS, one of them\n", 1},
    CliCase{"batch_savings_and_withdraw_lines_refuse_after_tax", {"--after-tax", "-"},
            "savings,0,1,1,1\nwithdraw,1000,1,,1\n", kC,
            kAfterTaxBatchHeader +
                BatchLine(kAfterTaxBatchHeader,
                          {{"line", "1"}, {"calculation", "savings"}, {"years", "1"}, {"rate", "1"}, {"initial", "0"},
                           {"monthly_deposit", "1"},
                           {"error", "savings always gives its figures after tax: leave out --after-tax"}}) +
                BatchLine(kAfterTaxBatchHeader,
                          {{"line", "2"}, {"calculation", "withdraw"}, {"years", "1"}, {"rate", "1"},
                           {"start_balance", "1000"},
                           {"error", "a withdraw line gives its figures before tax: leave out --after-tax"}}),
            "zarumina-calc: line 1: savings always gives its figures after tax: leave out --after-tax\n"
            "zarumina-calc: line 2: a withdraw line gives its figures before tax: leave out --after-tax\n", 1},
    CliCase{"batch_withdraw_line_refuses_an_inflation", {"--inflation=2", "-"}, "withdraw,1000,1,,1\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "withdraw"}, {"years", "1"}, {"rate", "1"},
                                      {"start_balance", "1000"},
                                      {"error", "withdraw has no use for --inflation: leave it out"}}),
            "zarumina-calc: line 1: withdraw has no use for --inflation: leave it out\n", 1},
    // Every figure a plan has, and the convention it followed, in its columns.
    CliCase{"batch_plan_in_nisa_and_today_s_yen", {"--account=nisa", "--inflation=2", "--bonus=0", "-"},
            "savings,0,300000,6,1\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "savings"}, {"years", "6"}, {"rate", "1"},
                                      {"initial", "0"}, {"monthly_deposit", "300000"}, {"deposited", "18000000"},
                                      {"balance", "18635060"}, {"interest", "635060"}, {"tax", "0"},
                                      {"after_tax_balance", "18635060"}, {"real_balance", "16547400"},
                                      {"real_after_tax_balance", "16547400"}, {"nisa_stop_month", "60"},
                                      {"rate_basis", "nominal"}, {"timing", "end"}, {"frequency", "monthly"}, {"fee", "0"}, {"bonus", "0"},
                                      {"inflation", "2"}, {"account", "nisa"}}),
            "", 0},
    CliCase{"plan_json_names_its_convention", {"--format=json", "--bonus=5", "--bonus-months=12,6", "--fee=0.25",
                                               "--rate-basis=effective", "--timing=start", "savings", "0", "0", "1", "1"},
            "", kC,
            "{\"calculation\":\"savings\",\"initial\":\"0\",\"monthly\":\"0\",\"years\":\"1\",\"rate\":\"1\","
            "\"deposited\":10,\"balance\":10,\"interest\":0,\"tax\":0,\"after_tax_balance\":10,"
            "\"balance_text\":\"10\",\"after_tax_balance_text\":\"10\",\"rate_basis\":\"effective\",\"timing\":\"start\",\"frequency\":\"monthly\","
            "\"fee\":0.25,\"bonus\":5,\"bonus_months\":\"6,12\",\"inflation\":0,\"account\":\"taxable\","
            "\"nisa_stop_month\":null}\n",
            "", 0},
    // A quote is either around a whole value or refused where it stands.
    CliCase{"batch_quote_inside_a_value", {"-"}, "total,1\"00,1,1\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"error", "a quote stands inside a value: quote the whole value"}}),
            "zarumina-calc: line 1: a quote stands inside a value: quote the whole value\n", 1},
    // A quoted value is read whole, its doubled quotes as one, blanks
    // around it aside, and echoed quoted again.
    CliCase{"batch_reads_quoted_values", {"-"},
            "total,\"1,000,000\",10,3.5\nsavings,\"1,000\" , \"30,000\",20,5\ntotal,\"1\"\"0\",1,1\n", kC,
            kBatchHeader + "1,total,\"1,000,000\",10,3.5,1350000,1410599,1414778,1418345,4.11,4.15,4.18" + kNoPlan +
                "\n" +
                BatchLine({{"line", "2"}, {"calculation", "savings"}, {"years", "20"}, {"rate", "5"},
                           {"initial", "1,000"}, {"monthly_deposit", "30,000"}, {"deposited", "7201000"},
                           {"balance", "12333723"}, {"interest", "5132723"}, {"tax", "1042712"},
                           {"after_tax_balance", "11291011"}},
                          PlanTerms()) +
                BatchLine({{"line", "3"}, {"calculation", "total"}, {"amount", "1\"0"}, {"years", "1"}, {"rate", "1"},
                           {"error", "the principal is not a number"}}),
            "zarumina-calc: line 3: the principal is not a number\n", 1},
    // What a spreadsheet would run as a formula is echoed as text.
    CliCase{"batch_echoes_a_formula_as_text", {"-"}, "total,=1+1,1,1\ntotal,-5,1,1\ntotal,1,@A1,+1\n", kC,
            kBatchHeader +
                "1,total,\"'=1+1\",1,1" + std::string(34, ',') + "the principal is not a number\n"
                "2,total,\"'-5\",1,1" + std::string(34, ',') + "the principal cannot be negative\n"
                "3,total,1,\"'@A1\",\"'+1\"" + std::string(34, ',') + "the term is not a number\n",
            "zarumina-calc: line 1: the principal is not a number\n"
            "zarumina-calc: line 2: the principal cannot be negative\n"
            "zarumina-calc: line 3: the term is not a number\n", 1},
    // The searches say where NISA stopped the deposits, as savings does.
    CliCase{"term_in_nisa_names_its_stop", {"term", "30000000", "0", "100000", "5", "--account=nisa"}, "", kC,
            "毎月末に積立、月利＝年利÷12、NISA、税引前で目標額に届く期間\n"
            "期間        17年4ヶ月（208ヶ月）\n"
            "払込額                18,000,000  円\n"
            "残高                  30,029,176  円\n"
            "税引後残高            30,029,176  円\n"
            "積立の停止             180ヶ月目\n",
            "", 0},
    // The bonus months: each fault named, blanks allowed, read in the order of the year.
    CliCase{"bonus_months_twice_in_japanese", {"savings", "0", "1", "1", "1", "--bonus=1", "--bonus-months=6,6"}, "",
            kJapanese, "", "zarumina-calc: ボーナス月に同じ月が二度あります\n", 1},
    CliCase{"bonus_months_three", {"savings", "0", "1", "1", "1", "--bonus=1", "--bonus-months=1,2,3"}, "", kC,
            "", "zarumina-calc: the bonus months are one or two months\n", 1},
    CliCase{"bonus_month_zero", {"savings", "0", "1", "1", "1", "--bonus=1", "--bonus-months=0"}, "", kC,
            "", "zarumina-calc: the bonus months are months 1 to 12\n", 1},
    CliCase{"bonus_month_with_a_decimal", {"savings", "0", "1", "1", "1", "--bonus=1", "--bonus-months=6.0"}, "", kC,
            "", "zarumina-calc: the bonus months are whole months: no decimal point\n", 1},
    CliCase{"bonus_months_empty_in_japanese", {"savings", "0", "1", "1", "1", "--bonus=1", "--bonus-months="}, "",
            kJapanese, "", "zarumina-calc: ボーナス月が入力されていません\n", 1},
    CliCase{"bonus_months_blanks_and_order", {"savings", "0", "1000", "1", "0", "--bonus=5000", "--bonus-months= 12 , 6 "},
            "", kC,
            "毎月末に積立、月利＝年利÷12、ボーナス月6月・12月に5,000円、税率20.315％\n"
            "払込額      22,000  円\n"
            "残高        22,000  円\n"
            "利息             0  円\n"
            "税額             0  円\n"
            "税引後残高  22,000  円\n",
            "", 0},
    // In NISA a deposit is bounded by its limits, not by the largest deposit.
    CliCase{"deposit_beyond_nisa", {"deposit", "50000000", "0", "20", "5", "--account=nisa"}, "", kC,
            "", "zarumina-calc: the target is beyond what NISA's limits (3,600,000 yen a year, 18,000,000 yen in all) "
                "reach\n", 1},
    CliCase{"deposit_beyond_nisa_in_japanese", {"deposit", "50000000", "0", "20", "5", "--account=nisa"}, "", kJapanese,
            "", "zarumina-calc: 目標額には、NISAの上限（年3,600,000円、生涯18,000,000円）まで積み立てても届きません\n", 1},
    // Edges each a wrong figure or word could hide behind.
    CliCase{"withdrawal_that_runs_out_at_once", {"withdraw", "1000", "0", "--monthly=2000"}, "", kC,
            "毎月末に取り崩し、月利＝年利÷12、税引前\n"
            "毎月の取り崩し額  2,000  円\n"
            "期間              0ヶ月\n"
            "取り崩し累計          0  円\n"
            "残り              1,000  円\n",
            "", 0},
    CliCase{"withdrawal_of_exactly_two_hundred_years", {"withdraw", "2400000", "0", "--monthly=1000", "--format=csv"}, "",
            kC, "monthly,months,term_text,withdrawn,remainder,rate_basis,timing,frequency,fee\n1000,2400,200年,2400000,0,nominal,end,monthly,0\n",
            "", 0},
    CliCase{"withdrawal_of_nothing", {"withdraw", "1000", "0", "--monthly=0"}, "", kC,
            "", "zarumina-calc: the monthly withdrawal is zero\n", 1},
    CliCase{"nisa_bonuses_over_the_lump_sum_limit_in_year_six",
            {"savings", "0", "0", "10", "1", "--account=nisa", "--bonus=1100000"}, "", kC,
            "", "zarumina-calc: by plan year 6, the lump sums, bonuses and monthly deposits above 1,200,000 yen a year "
                "are over NISA's 12,000,000 yen\n", 1},
    CliCase{"nisa_stops_in_the_last_month", {"savings", "0", "100000", "15", "1", "--account=nisa", "--format=csv"}, "", kC,
            "deposited,balance,interest,tax,after_tax_balance,nisa_stop_month,rate_basis,timing,frequency,fee,bonus,bonus_months,"
            "inflation,account\n18000000,19411400,1411400,0,19411400,180,nominal,end,monthly,0,0,,0,nisa\n",
            "", 0},
    // 33 months at 2 %: 1,003,314 / 1.02^(33/12) = 950,137.37.
    CliCase{"today_s_yen_over_a_part_year", {"term", "1000000", "0", "30000", "1", "--inflation=2", "--format=csv"}, "", kC,
            "months,term_text,deposited,balance,interest,tax,after_tax_balance,real_balance,real_after_tax_balance,"
            "rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account\n"
            "33,2年9ヶ月,990000,1003314,13314,2704,1000610,950137,947577,nominal,end,monthly,0,0,,2,taxable\n",
            "", 0},
    // 49.99 % leaves it at 1,516,953.
    CliCase{"rate_of_exactly_fifty", {"rate", "1517026", "0", "100000", "1", "--format=csv"}, "", kC,
            "rate,deposited,balance,interest,tax,after_tax_balance,rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,"
            "account\n50.00,1200000,1517026,317026,64403,1452623,nominal,end,monthly,0,0,,0,taxable\n",
            "", 0},
    CliCase{"rate_of_four_decimals", {"total", "1000000", "10", "3.1234", "--format=csv"}, "", kC,
            "scheme,name,amount_text,amount,yield_text,yield\n"
            "simple,単利,\"1,312,340\",1312340,,\n"
            "yearly,一年複利,\"1,360,104\",1360104,3.60,3.60\n"
            "half_yearly,半年複利,\"1,363,324\",1363324,3.63,3.63\n"
            "monthly,一ヶ月複利,\"1,366,065\",1366065,3.66,3.66\n",
            "", 0},
    // The line's limit is its own bytes: CR LF is no part of them.
    CliCase{"batch_line_of_exactly_the_limit_before_crlf", {"-"},
            "total,100,1,1" + std::string(4096 - 13, ' ') + "\r\n", kC,
            kBatchHeader + "1,total,100,1,1,101,101,101,101,1.00,1.00,1.00" + kNoPlan + "\n", "", 0},
    // A term under a year is its months once, not twice.
    // Reached by the largest deposit and by no smaller one.
    CliCase{"deposit_of_exactly_the_largest", {"deposit", "120000000", "0", "1", "0", "--format=csv"}, "", kC,
            "monthly,deposited,balance,interest,tax,after_tax_balance,rate_basis,timing,frequency,fee,bonus,"
            "bonus_months,inflation,account\n10000000,120000000,120000000,0,0,120000000,nominal,end,monthly,0,0,,0,"
            "taxable\n",
            "", 0},
    CliCase{"withdrawal_of_a_year_names_its_months", {"withdraw", "1000", "1", "--years=1"}, "", kC,
            "毎月末に取り崩し、月利＝年利÷12、税引前\n"
            "毎月の取り崩し額             83  円\n"
            "期間              1年（12ヶ月）\n"
            "取り崩し累計                996  円\n"
            "残り                          9  円\n",
            "", 0},
    CliCase{"withdrawal_of_three_months", {"withdraw", "1000", "0", "--monthly=300"}, "", kC,
            "毎月末に取り崩し、月利＝年利÷12、税引前\n"
            "毎月の取り崩し額    300  円\n"
            "期間              3ヶ月\n"
            "取り崩し累計        900  円\n"
            "残り                100  円\n",
            "", 0}),
    test::RowName());

// The six factors as a planning table prints them, the products with an
// amount by both rules, the table over rates and years; and what they refuse.
INSTANTIATE_TEST_SUITE_P(Factors, CliTest, testing::Values(
    CliCase{"factors_of_the_worked_example", {"factors", "2", "10"}, "", kC,
            "年利2％、10年、小数点以下第5位を四捨五入\n"
            "終価係数       1.2190\n"
            "現価係数       0.8203\n"
            "年金終価係数  10.9497\n"
            "減債基金係数   0.0913\n"
            "年金現価係数   8.9826\n"
            "資本回収係数   0.1113\n",
            "", 0},
    CliCase{"factors_json_keys_hold_texts", {"factors", "3", "20", "--format=json"}, "", kC,
            "{\"calculation\":\"factors\",\"rate\":\"3\",\"years\":\"20\",\"future_value\":\"1.8061\","
            "\"present_value\":\"0.5537\",\"annuity_future_value\":\"26.8704\",\"sinking_fund\":\"0.0372\","
            "\"annuity_present_value\":\"14.8775\",\"capital_recovery\":\"0.0672\"}\n",
            "", 0},
    // The exam's 10,000,000 × 0.0913 beside the exact 913,265.
    CliCase{"factor_times_amount_beside_the_exact_figure",
            {"factors", "2", "10", "--amount=10,000,000", "--factor=sinking_fund"}, "", kC,
            "年利2％、10年、小数点以下第5位を四捨五入、金額10,000,000円\n"
            "                係数  係数×金額      正確な値\n"
            "減債基金係数  0.0913     913,000  円   913,265  円\n",
            "", 0},
    CliCase{"factor_amounts_in_json", {"factors", "2", "10", "--amount", "10000000", "--factor=資本回収係数",
            "--format=json"}, "", kC,
            "{\"calculation\":\"factors\",\"rate\":\"2\",\"years\":\"10\",\"amount\":\"10000000\","
            "\"capital_recovery\":\"0.1113\",\"capital_recovery_amount\":1113000,\"capital_recovery_exact\":1113265}\n",
            "", 0},
    // At 0 %, 1/32 is 0.03125: a half, rounded up.
    CliCase{"factor_table_rates_across_years_down", {"factors", "0,2.5,3-4", "31-32", "--factor=sinking_fund"}, "",
            kC,
            "減債基金係数（小数点以下第5位を四捨五入）\n"
            "年数     0％   2.5％     3％     4％\n"
            "31    0.0323  0.0217  0.0200  0.0169\n"
            "32    0.0313  0.0208  0.0190  0.0159\n",
            "", 0},
    CliCase{"factor_table_as_csv", {"factors", "1,2", "1-2", "--factor=future_value", "--format=csv"}, "", kC,
            "factor,years,1,2\nfuture_value,1,1.0100,1.0200\nfuture_value,2,1.0201,1.0404\n", "", 0},
    CliCase{"factor_table_as_json", {"factors", "1,2", "2-3", "--factor=present_value", "--format=json"}, "", kC,
            "{\"calculation\":\"factors\",\"rates\":[\"1\",\"2\"],\"years\":[2,3],"
            "\"present_value\":[[\"0.9803\",\"0.9612\"],[\"0.9706\",\"0.9423\"]]}\n",
            "", 0},
    CliCase{"factor_rate_over_its_limit", {"factors", "1,50.0001", "10"}, "", kC, "",
            "zarumina-calc: the rate is over 50 %\n", 1},
    CliCase{"factor_term_over_its_limit", {"factors", "2", "1-51"}, "", kJapanese, "",
            "zarumina-calc: 期間が50年を超えています\n", 1},
    CliCase{"factor_term_of_zero", {"factors", "2", "0"}, "", kC, "", "zarumina-calc: the term is zero\n", 1},
    CliCase{"factor_rate_list_with_a_gap", {"factors", "1,,2", "10"}, "", kC, "", "zarumina-calc: the rate is empty\n",
            1},
    CliCase{"factor_rate_with_five_decimals", {"factors", "2.00001", "10"}, "", kC, "",
            "zarumina-calc: the rate takes at most 4 decimals\n", 1},
    CliCase{"factor_amount_over_its_limit", {"factors", "2", "10", "--amount=100,000,001"}, "", kJapanese, "",
            "zarumina-calc: 金額が100,000,000円を超えています\n", 1},
    CliCase{"factor_amount_with_a_fraction", {"factors", "2", "10", "--amount=1.5"}, "", kC, "",
            "zarumina-calc: the amount is whole yen: no decimal point\n", 1},
    CliCase{"factor_amount_takes_one_rate_and_term", {"factors", "1,2", "10", "--amount=100"}, "", kC, "",
            "zarumina-calc: --amount takes one rate and one term\n" + kTryHelp, 2},
    CliCase{"factor_range_backwards", {"factors", "2", "10-1"}, "", kC, "",
            "zarumina-calc: a range goes from the smaller to the larger: '10-1'\n" + kTryHelp, 2},
    CliCase{"factor_unknown", {"factors", "2", "10", "--factor=annuity"}, "", kC, "",
            "zarumina-calc: unknown factor 'annuity' (future_value, present_value, annuity_future_value, "
            "sinking_fund, annuity_present_value, capital_recovery, or their names: 終価係数, ...)\n" + kTryHelp, 2},
    CliCase{"factor_usage_in_japanese", {"factors", "2", "10-1"}, "", kJapanese, "",
            "zarumina-calc: 範囲は小さい方から大きい方へ書きます：'10-1'\n"
            "詳しくは 'zarumina-calc --help' を見てください。\n", 2},
    CliCase{"factors_take_two_operands", {"factors", "2"}, "", kC, "",
            "zarumina-calc: expected factors RATES YEARS\n" + kTryHelp, 2},
    CliCase{"factors_take_no_plan_options", {"factors", "2", "10", "--timing=start"}, "", kC, "",
            "zarumina-calc: factors takes --factor, --amount and --format only\n" + kTryHelp, 2},
    CliCase{"factor_options_take_factors", {"savings", "0", "1", "1", "1", "--amount=1"}, "", kC, "",
            "zarumina-calc: --factor and --amount take factors\n" + kTryHelp, 2}),
    test::RowName());

// One deposit a plan year: the convention line's words, NISA's stop by its
// year, the deposit a target needs, a batch under the option; and what a
// yearly plan cannot take.
INSTANTIATE_TEST_SUITE_P(Yearly, CliTest, testing::Values(
    // 10,000 × 年金終価係数 10.9497210.
    CliCase{"yearly_savings_is_the_annuity_factor", {"savings", "0", "10000", "10", "2", "--frequency=yearly"}, "", kC,
            "毎年末に積立、年複利、税率20.315％\n"
            "払込額      100,000  円\n"
            "残高        109,497  円\n"
            "利息          9,497  円\n"
            "税額          1,928  円\n"
            "税引後残高  107,569  円\n",
            "", 0},
    CliCase{"yearly_at_the_start_in_nisa", {"savings", "0", "1500000", "20", "3", "--frequency=yearly",
            "--timing=start", "--account=nisa"}, "", kC,
            "毎年初に積立、年複利、NISA\n"
            "払込額      18,000,000  円\n"
            "残高        27,776,069  円\n"
            "利息         9,776,069  円\n"
            "税額                 0  円\n"
            "税引後残高  27,776,069  円\n"
            "積立の停止      12年目\n",
            "", 0},
    CliCase{"yearly_deposit_a_target_needs", {"deposit", "10000000", "0", "10", "2", "--frequency=yearly",
            "--format=json"}, "", kC,
            "{\"calculation\":\"deposit\",\"target\":\"10000000\",\"initial\":\"0\",\"years\":\"10\",\"rate\":\"2\","
            "\"after_tax\":false,\"monthly\":913266,\"monthly_text\":\"913,266\",\"deposited\":9132660,"
            "\"balance\":10000008,\"interest\":867348,\"tax\":176201,\"after_tax_balance\":9823807,"
            "\"balance_text\":\"10,000,008\",\"after_tax_balance_text\":\"9,823,807\",\"rate_basis\":\"nominal\","
            "\"timing\":\"end\",\"frequency\":\"yearly\",\"fee\":0,\"bonus\":0,\"bonus_months\":null,\"inflation\":0,"
            "\"account\":\"taxable\",\"nisa_stop_month\":null}\n",
            "", 0},
    CliCase{"yearly_term_in_whole_years", {"term", "1000000", "0", "100000", "2", "--frequency=yearly"}, "", kC,
            "毎年末に積立、年複利、税率20.315％、税引前で目標額に届く期間\n"
            "期間        10年（120ヶ月）\n"
            "払込額            1,000,000  円\n"
            "残高              1,094,972  円\n"
            "税引後残高        1,075,680  円\n",
            "", 0},
    CliCase{"yearly_batch", {"--frequency=yearly", "-"}, "savings,0,10000,10,2\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "savings"}, {"years", "10"}, {"rate", "2"},
                                      {"initial", "0"}, {"monthly_deposit", "10000"}, {"deposited", "100000"},
                                      {"balance", "109497"}, {"interest", "9497"}, {"tax", "1928"},
                                      {"after_tax_balance", "107569"}, {"rate_basis", "nominal"}, {"timing", "end"},
                                      {"frequency", "yearly"}, {"fee", "0"}, {"bonus", "0"}, {"inflation", "0"},
                                      {"account", "taxable"}}),
            "", 0},
    CliCase{"yearly_takes_no_twelfth_root", {"savings", "0", "1", "1", "1", "--frequency=yearly",
            "--rate-basis=effective"}, "", kC, "",
            "zarumina-calc: --rate-basis=effective takes monthly deposits: yearly ones compound once a year at RATE\n" +
                kTryHelp, 2},
    CliCase{"yearly_takes_no_bonus", {"savings", "0", "1", "1", "1", "--frequency=yearly", "--bonus=1"}, "",
            kJapanese, "",
            "zarumina-calc: --bonus は毎月の積立に使います。毎年の積立にボーナス月はありません\n"
            "詳しくは 'zarumina-calc --help' を見てください。\n", 2},
    CliCase{"yearly_takes_no_ranges", {"savings", "0", "1", "1", "1", "--frequency=yearly", "--risk=10"}, "", kC, "",
            "zarumina-calc: --risk takes monthly deposits\n" + kTryHelp, 2},
    CliCase{"yearly_frequency_names_its_words", {"savings", "0", "1", "1", "1", "--frequency=annual"}, "", kC, "",
            "zarumina-calc: --frequency takes monthly or yearly\n" + kTryHelp, 2}),
    test::RowName());

// Terms given in months: 10m is 10 months, and 2y6m and 30m are the same 30. The months beside
// years stay under 12, so 2y12m is refused although 30m alone is read. A table by year ends with a
// row for the part year, and its CSV gains a months column that savings over whole years do not
// have. In the first row the interest of 1,133 yen pays 173 at 15.315 % and 56 at 5 %, both cut to
// whole yen: 229. Yearly deposits and the total calculation take whole years.
INSTANTIATE_TEST_SUITE_P(Months, CliTest, testing::Values(
    // 10,000 × ((1.0025)^10 − 1) / 0.0025: a 10-month future value.
    CliCase{"savings_over_months", {"savings", "0", "10000", "10m", "3"}, "", kC,
            "毎月末に積立、月利＝年利÷12、税率20.315％\n"
            "払込額      100,000  円\n"
            "残高        101,133  円\n"
            "利息          1,133  円\n"
            "税額            229  円\n"
            "税引後残高  100,904  円\n",
            "", 0},
    CliCase{"table_ends_on_the_part_year", {"savings", "0", "10000", "2y6m", "3", "--by-year"}, "", kC,
            "毎月末に積立、月利＝年利÷12、税率20.315％\n"
            "年        払込額(円)  残高(円)  利息(円)  税額(円)  税引後残高(円)\n"
            "1            120,000   121,664     1,664       337         121,327\n"
            "2            240,000   247,028     7,028     1,427         245,601\n"
            "2年6ヶ月     300,000   311,133    11,133     2,261         308,872\n",
            "", 0},
    CliCase{"part_year_rows_say_their_months", {"savings", "0", "10000", "30m", "3", "--by-year", "--format=csv"}, "",
            kC,
            "year,months,deposited,balance,interest,tax,after_tax_balance,rate_basis,timing,frequency,fee,bonus,"
            "bonus_months,inflation,account\n"
            "1,12,120000,121664,1664,337,121327,nominal,end,monthly,0,0,,0,taxable\n"
            "2,24,240000,247028,7028,1427,245601,nominal,end,monthly,0,0,,0,taxable\n"
            "3,30,300000,311133,11133,2261,308872,nominal,end,monthly,0,0,,0,taxable\n",
            "", 0},
    CliCase{"withdrawal_over_months", {"withdraw", "1000000", "1", "--years=2y6m", "--format=csv"}, "", kC,
            "monthly,months,term_text,withdrawn,remainder,rate_basis,timing,frequency,fee\n"
            "33765,30,2年6ヶ月,1012950,19,nominal,end,monthly,0\n",
            "", 0},
    CliCase{"batch_lines_take_months", {"-"}, "savings,0,10000,2y6m,3\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "savings"}, {"years", "2y6m"}, {"rate", "3"},
                                      {"initial", "0"}, {"monthly_deposit", "10000"}, {"deposited", "300000"},
                                      {"balance", "311133"}, {"interest", "11133"}, {"tax", "2261"},
                                      {"after_tax_balance", "308872"}},
                                     PlanTerms()),
            "", 0},
    CliCase{"yearly_terms_are_whole_years", {"savings", "0", "10000", "2y6m", "3", "--frequency=yearly"}, "", kJapanese,
            "", "zarumina-calc: 毎年の積立・取り崩しの期間は年単位です\n", 1},
    CliCase{"months_beside_years_under_a_year", {"savings", "0", "10000", "2y12m", "3"}, "", kC, "",
            "zarumina-calc: the term is not a number\n", 1},
    CliCase{"full_width_months", {"savings", "0", "10000", "\xEF\xBC\x93m", "3"}, "", kC, "",
            "zarumina-calc: the term has full-width digits: type 123\n", 1},
    CliCase{"a_page_takes_whole_years", {"total", "100", "30m", "1"}, "", kC, "",
            "zarumina-calc: the term is not a number\n", 1}),
    test::RowName());

// Deposits that change by plan year. A raise of 2 % makes 30,000 yen into 30,600 and then 31,212,
// so 727,200 is deposited after two years and 1,101,744 after three. A change holds from its year
// onwards: 2:0 stops the deposits of year 3 as well, where the lump sum of 100,000 alone lifts the
// total from 360,000 to 460,000. With --raise-yen=1000 twenty years take 12 × (20 × 30,000 + 190 ×
// 1,000) = 9,480,000. The schedule's columns appear in a single plan's CSV; the batch keeps its
// usual header.
INSTANTIATE_TEST_SUITE_P(Schedules, CliTest, testing::Values(
    CliCase{"raise_shows_each_years_deposit", {"savings", "0", "30000", "3", "3", "--raise=2", "--by-year"}, "", kC,
            "毎月末に積立、月利＝年利÷12、年2％増額、税率20.315％\n"
            "年  積立額(円)  払込額(円)   残高(円)  利息(円)  税額(円)  税引後残高(円)\n"
            "1       30,000     360,000    364,991     4,991     1,013         363,978\n"
            "2       30,600     727,200    748,384    21,184     4,303         744,081\n"
            "3       31,212   1,101,744  1,150,884    49,140     9,982       1,140,902\n",
            "", 0},
    CliCase{"deposit_search_solves_the_first_year", {"deposit", "10000000", "0", "20", "3", "--raise=2"}, "", kC,
            "毎月末に積立、月利＝年利÷12、年2％増額、税率20.315％、税引前で目標額に届く積立額\n"
            "1年目の毎月の積立額      25,572  円\n"
            "払込額                7,455,876  円\n"
            "残高                 10,000,366  円\n"
            "税引後残高            9,483,454  円\n",
            "", 0},
    CliCase{"pause_and_lump_by_year", {"savings", "0", "30000", "3", "3", "--change=2:0", "--lump=3:100000",
            "--by-year", "--format=csv"}, "", kC,
            "year,deposit,deposited,balance,interest,tax,after_tax_balance,rate_basis,timing,frequency,fee,bonus,"
            "bonus_months,inflation,account,raise,raise_yen,change,deposit_years,lump\n"
            "1,30000,360000,364991,4991,1013,363978,nominal,end,monthly,0,0,,0,taxable,0,0,2:0,,3:100000\n"
            "2,0,360000,376093,16093,3268,372825,nominal,end,monthly,0,0,,0,taxable,0,0,2:0,,3:100000\n"
            "3,0,460000,490574,30574,6210,484364,nominal,end,monthly,0,0,,0,taxable,0,0,2:0,,3:100000\n",
            "", 0},
    // Blanks around the items read as the bare list, which is written back.
    CliCase{"blanks_around_list_items", {"savings", "0", "30000", "3", "3", "--change=2:0, 3:10000", "--lump= 3 : 100000",
            "--format=csv"}, "", kC,
            "deposited,balance,interest,tax,after_tax_balance,rate_basis,timing,frequency,fee,bonus,bonus_months,"
            "inflation,account,raise,raise_yen,change,deposit_years,lump\n"
            "580000,612238,32238,6548,605690,nominal,end,monthly,0,0,,0,taxable,0,0,\"2:0,3:10000\",,3:100000\n",
            "", 0},
    CliCase{"deposits_then_held_in_json", {"savings", "0", "30000", "2", "3", "--deposit-years=1", "--format=json"}, "",
            kC,
            "{\"calculation\":\"savings\",\"initial\":\"0\",\"monthly\":\"30000\",\"years\":\"2\",\"rate\":\"3\","
            "\"deposited\":360000,\"balance\":376093,\"interest\":16093,\"tax\":3268,\"after_tax_balance\":372825,"
            "\"balance_text\":\"376,093\",\"after_tax_balance_text\":\"372,825\",\"rate_basis\":\"nominal\","
            "\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"bonus\":0,\"bonus_months\":null,\"inflation\":0,"
            "\"account\":\"taxable\",\"raise\":0,\"raise_yen\":0,\"change\":null,\"deposit_years\":1,\"lump\":null,"
            "\"nisa_stop_month\":null}\n",
            "", 0},
    CliCase{"batch_lines_take_the_schedule", {"--raise-yen=1000", "-"}, "savings,0,30000,20,3\n", kC,
            kBatchHeader + BatchLine({{"line", "1"}, {"calculation", "savings"}, {"years", "20"}, {"rate", "3"},
                                      {"initial", "0"}, {"monthly_deposit", "30000"}, {"deposited", "9480000"},
                                      {"balance", "12642802"}, {"interest", "3162802"}, {"tax", "642523"},
                                      {"after_tax_balance", "12000279"}},
                                     PlanTerms()),
            "", 0},
    CliCase{"two_raises", {"savings", "0", "1", "1", "1", "--raise=1", "--raise-yen=1"}, "", kC, "",
            "zarumina-calc: --raise and --raise-yen are two ways of one raise: give one of them\n" + kTryHelp, 2},
    CliCase{"ranges_take_steady_deposits", {"savings", "0", "1", "1", "1", "--lump=1:1", "--risk=10"}, "", kC, "",
            "zarumina-calc: --risk takes deposits that do not change\n" + kTryHelp, 2},
    CliCase{"a_withdrawal_deposits_nothing", {"withdraw", "1000", "1", "--years=3", "--deposit-years=1"}, "", kC, "",
            "zarumina-calc: withdraw has no use for --deposit-years: leave it out\n" + kTryHelp, 2},
    CliCase{"change_in_the_first_year", {"savings", "0", "30000", "20", "3", "--change=1:5"}, "", kJapanese, "",
            "zarumina-calc: 積立額の変更は2年目からです。1年目は毎月の積立額です\n", 1},
    CliCase{"lump_after_the_term", {"savings", "0", "30000", "20", "3", "--lump=21:5"}, "", kC, "",
            "zarumina-calc: a lump sum falls after the term\n", 1},
    CliCase{"grouped_yen_in_a_list", {"savings", "0", "30000", "20", "3", "--lump=5:1,000,000"}, "", kC, "",
            "zarumina-calc: a lump sum is given as Y:YEN, a plan year and yen with no commas\n", 1},
    CliCase{"lump_year_not_a_number", {"savings", "0", "30000", "20", "3", "--lump=y5:100"}, "", kJapanese, "",
            "zarumina-calc: 一括積立の計画年が数値ではありません\n", 1},
    CliCase{"lump_yen_not_a_number", {"savings", "0", "30000", "20", "3", "--lump=5:1e6"}, "", kC, "",
            "zarumina-calc: a lump sum is not a number\n", 1}),
    test::RowName());

// A failed write or read is said in one line and ends the program with 3; a
// reader gone away (SIGPIPE ignored) ends it at once and quietly.
TEST(CliOutput, FailuresEndWithStatusThree) {
  // /dev/full opens like an ordinary file and answers writes with ENOSPC. A program may hold its
  // output in a buffer, so the failure can come as late as the last flush; this run holds it to
  // noticing the failure even then.
  const Ran full = RunCalc({"total", "100", "1", "1"}, "", kC, {.output = "/dev/full"});
  // The words after the colon are the system's own text for the error, in the C locale that the
  // run was given.
  EXPECT_EQ(full.err, "zarumina-calc: cannot write the output: No space left on device\n");
  // 3 keeps a failed write apart from a refused value (1) and an unusable command line (2), so a
  // script can tell that the output is incomplete.
  EXPECT_EQ(full.status, 3);

  // What was worked out before the input failed is written: here the header.
  const Ran unreadable = RunCalc({"-"}, "", kC, {.input = "/"});
  // An empty output here would mean that a failed read throws away what had been prepared before
  // it.
  EXPECT_EQ(unreadable.out, kBatchHeader);
  // Opening / for reading works and the read itself fails with EISDIR, so the message comes from
  // the read and not from a file that could not be opened.
  EXPECT_EQ(unreadable.err, "zarumina-calc: cannot read the input: Is a directory\n");
  // The same status as for a failed write. Without it a failed read could pass for the end of the
  // input, and a batch cut short for a finished one.
  EXPECT_EQ(unreadable.status, 3);

  // Both flags are needed. With the default action SIGPIPE would kill the program at its first
  // write and the status would be -1, which says nothing about the program's own handling;
  // ignored, the signal leaves an EPIPE for the program to act on.
  const Ran gone = RunCalc({"-"}, "total,100,1,1\n", kC, {.closedOutput = true, .ignoreBrokenPipe = true});
  // Nothing is said for EPIPE, in contrast to the line that ENOSPC gives above.
  EXPECT_EQ(gone.err, "");
  // Quiet, but not a success: the output did not arrive, so the status is that of the other
  // failures.
  EXPECT_EQ(gone.status, 3);
}

// Ranges of outcomes beside a plan's or a withdrawal's figures, in every
// format and in the batch; the figures themselves are the core's (held to
// their models in tests/core), these rows hold where each one goes.
const std::string kRiskKeys = "runs,seed,model,p5,p10,p25,p50,p75,p90,p95,mean,chance";
// The last six characters of kBatchHeader are error and its newline; cutting them leaves a text
// that ends in a comma, ready for the 12 names of kRiskKeys. With the three run-out columns that
// makes 15 more before error, which is the number of commas a line of total adds after kNoPlan.
// The cut relies on error being the last column.
const std::string kRiskBatchHeader =
    kBatchHeader.substr(0, kBatchHeader.size() - 6) + kRiskKeys + ",run_out_10,run_out_25,run_out_50,error\n";
// The figures come from random paths, yet rows can compare them exactly because the seed is fixed,
// by default or with --seed. A change in how the paths are drawn changes these numbers. The chance
// is a share of the runs to one decimal: 47.5 is 475 of 1,000, and 43.3 is 130 of 300. Savings
// without a target have none, shown as null or an empty column; a withdrawal shows one without a
// target. Where 39.5 % of the withdrawals last, the balances from p5 to p50 are 0, since more than
// half ran out.
INSTANTIATE_TEST_SUITE_P(Ranges, CliTest, testing::Values(
    CliCase{"savings_table_with_the_chance_of_a_target",
            {"savings", "0", "30000", "2", "5", "--risk=15", "--runs=1000", "--target=750000"}, "", kC,
            "毎月末に積立、月利＝年利÷12、税率20.315％\n"
            "払込額      720,000  円\n"
            "残高        755,578  円\n"
            "利息         35,578  円\n"
            "税額          7,226  円\n"
            "税引後残高  748,352  円\n"
            "対数正規モデル、想定リターン年5％、リスク（標準偏差）年15％、試行1,000回、乱数の種20261222、税引前\n"
            "下位5％           621,042  円\n"
            "下位10％          644,841  円\n"
            "下位25％          687,507  円\n"
            "中央値            742,988  円\n"
            "上位25％          804,771  円\n"
            "上位10％          865,159  円\n"
            "上位5％           896,997  円\n"
            "平均              749,522  円\n"
            "目標額に届く確率     47.5  ％\n",
            "", 0},
    CliCase{"savings_json_by_year_under_the_normal_model",
            {"--format=json", "--by-year", "savings", "100000", "10000", "2", "4", "--risk=10", "--runs=500",
             "--seed=7", "--model=normal"}, "", kC,
            R"({"calculation":"savings","initial":"100000","monthly":"10000","years":"2","rate":"4","deposited":340000,)"
            R"("balance":357743,"interest":17743,"tax":3604,"after_tax_balance":354139,"balance_text":"357,743",)"
            R"("after_tax_balance_text":"354,139","rate_basis":"nominal","timing":"end","frequency":"monthly","fee":0,"bonus":0,)"
            R"("bonus_months":null,"inflation":0,"account":"taxable","nisa_stop_month":null,)"
            R"("risk":{"runs":500,"seed":7,"model":"normal","p5":307809,"p10":316961,"p25":334583,"p50":354633,)"
            R"("p75":377281,"p90":397811,"p95":411057,"mean":356211,"chance":null},)"
            R"("by_year":[{"year":1,"deposited":220000,"balance":226299,"interest":6299,"tax":1278,)"
            R"("after_tax_balance":225021,"risk":{"runs":500,"seed":7,"model":"normal","p5":199958,"p10":207018,)"
            R"("p25":214938,"p50":226015,"p75":236680,"p90":247464,"p95":252607,"mean":226255,"chance":null}},)"
            R"({"year":2,"deposited":340000,"balance":357743,"interest":17743,"tax":3604,"after_tax_balance":354139,)"
            R"("risk":{"runs":500,"seed":7,"model":"normal","p5":307809,"p10":316961,"p25":334583,"p50":354633,)"
            R"("p75":377281,"p90":397811,"p95":411057,"mean":356211,"chance":null}}]})" "\n",
            "", 0},
    // After tax, the ranges and the target's chance are of each path's balance after its tax.
    CliCase{"savings_csv_after_tax",
            {"--format=csv", "--after-tax", "savings", "0", "10000", "3", "5", "--risk=20", "--runs=300",
             "--target=380000"}, "", kC,
            "deposited,balance,interest,tax,after_tax_balance,rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,"
            "account," + kRiskKeys + "\n"
            "360000,387533,27533,5592,381941,nominal,end,monthly,0,0,,0,taxable,300,20261222,lognormal,276724,295089,"
            "332362,369970,408535,444309,475140,372672,43.3\n",
            "", 0},
    CliCase{"withdraw_json_lasting_and_running_out",
            {"--format=json", "withdraw", "5000000", "3", "--years=10", "--risk=12", "--runs=400"}, "", kC,
            R"({"calculation":"withdraw","balance":"5000000","rate":"3","monthly_withdrawal":null,"years":"10",)"
            R"("rate_basis":"nominal","timing":"end","frequency":"monthly","fee":0,"months":120,"term_text":"10年","monthly":48280,)"
            R"("monthly_text":"48,280","withdrawn":5793600,"remainder":52,"risk":{"runs":400,"seed":20261222,)"
            R"("model":"lognormal","p5":0,"p10":0,"p25":0,"p50":0,"p75":578127,"p90":1662167,"p95":2324697,)"
            R"("mean":477439,"chance":39.5,"run_out_10":8,"run_out_25":9,"run_out_50":10}})" "\n",
            "", 0},
    // A page's line leaves the ranges' columns empty.
    CliCase{"batch_csv_with_ranges", {"--risk=10", "--runs=200", "-"},
            "savings,0,30000,5,5\ntotal,100,1,1\nwithdraw,3000000,2,40000,\n", kC,
            kRiskBatchHeader +
                BatchLine(kRiskBatchHeader,
                          {{"line", "1"}, {"calculation", "savings"}, {"years", "5"}, {"rate", "5"}, {"initial", "0"},
                           {"monthly_deposit", "30000"}, {"deposited", "1800000"}, {"balance", "2040182"},
                           {"interest", "240182"}, {"tax", "48792"}, {"after_tax_balance", "1991390"},
                           {"runs", "200"}, {"seed", "20261222"}, {"model", "lognormal"}, {"p5", "1635921"},
                           {"p10", "1730404"}, {"p25", "1837238"}, {"p50", "2025590"}, {"p75", "2166933"},
                           {"p90", "2355855"}, {"p95", "2465085"}, {"mean", "2024904"}},
                          PlanTerms()) +
                "2,total,100,1,1,101,101,101,101,1.00,1.00,1.00" + kNoPlan + std::string(15, ',') + "\n" +
                BatchLine(kRiskBatchHeader,
                          {{"line", "3"}, {"calculation", "withdraw"}, {"rate", "2"}, {"start_balance", "3000000"},
                           {"monthly_withdrawal", "40000"}, {"months", "80"}, {"term_text", "6年8ヶ月"},
                           {"withdrawn", "3200000"}, {"remainder", "7416"}, {"runs", "200"}, {"seed", "20261222"},
                           {"model", "lognormal"}, {"p5", "0"}, {"p10", "0"}, {"p25", "0"}, {"p50", "0"},
                           {"p75", "258138"}, {"p90", "600560"}, {"p95", "840277"}, {"mean", "179726"},
                           {"chance", "42.0"}, {"run_out_10", "6"}, {"run_out_25", "6"}, {"run_out_50", "7"}},
                          WithdrawalTerms()),
            "", 0},
    CliCase{"batch_json_with_a_target", {"--format=json", "--risk=10", "--runs=200", "--target=2000000", "-"},
            "savings,0,30000,5,5\n", kC,
            R"({"line":1,"calculation":"savings","initial":"0","monthly":"30000","years":"5","rate":"5",)"
            R"("deposited":1800000,"balance":2040182,"interest":240182,"tax":48792,"after_tax_balance":1991390,)"
            R"("balance_text":"2,040,182","after_tax_balance_text":"1,991,390","rate_basis":"nominal","timing":"end","frequency":"monthly",)"
            R"("fee":0,"bonus":0,"bonus_months":null,"inflation":0,"account":"taxable","nisa_stop_month":null,)"
            R"("risk":{"runs":200,"seed":20261222,"model":"lognormal","p5":1635921,"p10":1730404,"p25":1837238,)"
            R"("p50":2025590,"p75":2166933,"p90":2355855,"p95":2465085,"mean":2024904,"chance":52.5}})" "\n",
            "", 0},
    CliCase{"ranges_option_without_risk", {"savings", "0", "1", "1", "1", "--runs=10"}, "", kC,
            "", "zarumina-calc: --runs takes --risk\n" + kTryHelp, 2},
    CliCase{"threads_without_risk_or_batch", {"savings", "0", "1", "1", "1", "--threads=2"}, "", kC,
            "", "zarumina-calc: --threads takes --risk\n" + kTryHelp, 2},
    CliCase{"risk_on_a_page", {"total", "100", "1", "1", "--risk=10"}, "", kC,
            "", "zarumina-calc: --risk takes savings or withdraw\n" + kTryHelp, 2},
    CliCase{"target_on_a_withdrawal", {"withdraw", "1000", "1", "--years=1", "--risk=5", "--target=5"}, "", kC,
            "", "zarumina-calc: --target takes savings\n" + kTryHelp, 2},
    CliCase{"unknown_model", {"savings", "0", "1", "1", "1", "--risk=5", "--model=t"}, "", kC,
            "", "zarumina-calc: --model takes lognormal or normal\n" + kTryHelp, 2},
    CliCase{"no_threads", {"savings", "0", "1", "1", "1", "--risk=5", "--threads=0"}, "", kC,
            "", "zarumina-calc: --threads takes a whole number from 1 to 256\n" + kTryHelp, 2},
    CliCase{"risk_over_its_limit", {"savings", "0", "1", "1", "1", "--risk=101"}, "", kC,
            "", "zarumina-calc: the risk is over 100 %\n", 1},
    CliCase{"risk_over_its_limit_in_japanese", {"savings", "0", "1", "1", "1", "--risk=101"}, "", kJapanese,
            "", "zarumina-calc: リスクが100％を超えています\n", 1},
    CliCase{"expected_return_over_its_limit", {"savings", "0", "1", "1", "1", "--risk=5", "--return=51"}, "", kC,
            "", "zarumina-calc: the expected return is over 50 %\n", 1},
    CliCase{"seed_not_a_number", {"savings", "0", "1", "1", "1", "--risk=5", "--seed=x"}, "", kC,
            "", "zarumina-calc: the seed is not a number\n", 1},
    CliCase{"no_runs", {"savings", "0", "1", "1", "1", "--risk=5", "--runs=0"}, "", kC,
            "", "zarumina-calc: the number of runs is zero\n", 1}),
    test::RowName());

// The same figures whatever the number of threads.
TEST(CliRanges, SameAtAnyNumberOfThreads) {
  // The list is the common part, without --threads, and the runs below differ in that option
  // alone. --by-year brings the ranges of ten separate years into the comparison, not those of the
  // last year alone.
  const std::vector<std::string> args{"--format=csv", "--by-year", "savings", "0", "30000", "10", "5", "--risk=18",
                                      "--runs=3000"};
  // The lambda adds the option to a copy and leaves args as it was for the loop. One thread gives
  // the reference that the other runs are compared with.
  const Ran alone = RunCalc([&] { auto a = args; a.push_back("--threads=1"); return a; }(), "", kC);
  // ASSERT, because with a refused command line the outputs would all be empty and equal to each
  // other, and the comparison would prove nothing.
  ASSERT_EQ(alone.status, 0);
  // With two threads and with eight the 3,000 runs are shared out differently, so a result that
  // depended on which thread took which run, or on the order in which values are added up, could
  // show as a different figure.
  for (const char* threads : {"--threads=2", "--threads=8"}) {
    // A fresh copy per turn, so that a command line carries one --threads and not those of the
    // earlier turns as well.
    auto more = args;
    more.push_back(threads);
    // Equality of the whole text, with no tolerance for the last digit; the option is printed to
    // tell which number of threads differed.
    EXPECT_EQ(RunCalc(more, "", kC).out, alone.out) << threads;
  }
}

// A batch of several blocks of lines, worked on threads, written as on one:
// every kind of line, refusals and their messages among them, in order.
TEST(CliBatch, SameAtAnyNumberOfThreads) {
  // Built in memory and then put in a file, because RunCalc writes its input text before it reads
  // any output. With about 200,000 bytes both sides could wait for each other on full pipes.
  std::string input;
  // Line i + 1 of the input comes from i. The kinds repeat in eights, 1,250 lines of each, so
  // wherever the batch is divided a block holds answers, refusals and blank lines together.
  for (int i = 0; i < 10'000; ++i) {
    switch (i % 8) {
      // Values vary with i, so that two lines exchanged in the output would be noticed. i is a
      // multiple of 8 here, which makes the years odd numbers from 1 to 49, within the limit of
      // 50.
      case 0: input += "savings," + std::to_string(i * 97) + ",30000," + std::to_string(i % 50 + 1) + ",3.5\n"; break;
      // i leaves 1 after division by 8, so i % 40 is 1, 9, 17, 25 or 33 and the rate at most 33.25
      // %, under the limit of 50.
      case 1: input += "total," + std::to_string(i) + ",10," + std::to_string(i % 40) + ".25\n"; break;
      // A quoted value with commas in it has to be read as one field and, in CSV, written back
      // quoted. The line also takes the search for a deposit through the threads.
      case 2: input += "deposit,\"2,000,000\",0,10,1\n"; break;
      // Its message goes to standard error with the line's number, and the order of these messages
      // is compared too.
      case 3: input += "savings,0,1,51,1\n"; break;  // refused: over the years' limit
      // Counted but not answered: the output has fewer lines than the input, and the numbers that
      // follow must still be those of the input.
      case 4: input += "\n"; break;
      // Rates from 0 to 6 %. At 0 % the target of 10,000,000 yen takes 334 deposits of 30,000,
      // within the 600 months allowed, so these lines are answered and not refused.
      case 5: input += "term,10000000,0,30000," + std::to_string(i % 7) + "\n"; break;
      case 6: input += "nonsense,\xff\n"; break;  // refused, echoed as UTF-8
      // The empty value at the end is the term, left for the program to find; at 1 % the money
      // lasts 647 months, as in the row for the same single withdrawal.
      default: input += "withdraw,50000000,1,100000,\n"; break;
    }
  }
  input += std::string(5000, '1') + "\nrate,12331010,0,30000,20\n";
  // mkstemp replaces the six X in place, so this has to be an array that can be written to and not
  // a pointer to a literal. Afterwards it holds the file's name, which the runs and the unlink
  // use.
  char path[] = "/tmp/zarumina-batch-XXXXXX";
  // Creates and opens a new file under a name not yet in use, so test processes running at the
  // same time do not share an input.
  const int fd = mkstemp(path);
  // A negative descriptor means that no file was made, and the runs below would then be about a
  // missing input.
  ASSERT_GE(fd, 0);
  // A short write would cut the batch, and the runs would still agree with each other on the
  // shorter input, so the full length is checked. The cast gives both sides the signed type that
  // write returns.
  ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  // The program opens the file by its name in each run and reads from the start, so this
  // descriptor is no longer needed.
  close(fd);
  // Each format has a reference run of its own, since the two write different text for the same
  // lines.
  for (const char* format : {"--format=csv", "--format=json"}) {
    // The file stands in for standard input, which is why the input text is empty. One thread
    // works through the lines in order and so gives the sequence the others must reproduce.
    const Ran alone = RunCalc({"-", format, "--threads=1"}, "", kC, {.input = path});
    // Refused lines are part of the input, so 1 is right here; 0 would mean that refusals were
    // lost, and 2 or 3 that the batch did not run through.
    EXPECT_EQ(alone.status, 1);
    // The comparisons below cannot notice a mistake that all the runs share. This pins one known
    // message: its number counts the blank lines too and shows that the batch got to the lines
    // after the loop's 10,000.
    EXPECT_NE(alone.err.find("line 10001: longer than 4,096 bytes"), std::string::npos);
    // An even and an odd number of threads, so that the work falls to them in different patterns.
    for (const char* threads : {"--threads=2", "--threads=5"}) {
      const Ran more = RunCalc({"-", format, threads}, "", kC, {.input = path});
      // Includes the order of the lines: a block that is finished early on one thread must still
      // be written after those that come before it in the input.
      EXPECT_EQ(more.out, alone.out) << format << ' ' << threads;
      // Messages are held to the order of the input as well, although lines on different threads
      // may be refused in another order.
      EXPECT_EQ(more.err, alone.err) << format << ' ' << threads;
      // One refused line anywhere decides the status, whichever thread met it.
      EXPECT_EQ(more.status, alone.status) << format << ' ' << threads;
    }
  }
  // Comes after the last run, since the runs open the file by name. The checks in the loop are
  // EXPECTs, so the test reaches this line also when they fail.
  unlink(path);
}

// A drawdown's ways, the tax on its sales and its two questions.
INSTANTIATE_TEST_SUITE_P(Drawdowns, CliTest, testing::Values(
    CliCase{"withdraw_percent_ranges_follow_each_path", {"withdraw", "30000000", "4", "--years=25", "--percent=4", "--risk=15", "--runs=200", "--format=json"}, "", kC,
            "{\"calculation\":\"withdraw\",\"balance\":\"30000000\",\"rate\":\"4\",\"monthly_withdrawal\":null,\"years\":\"25\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"months\":300,\"term_text\":\"25年\",\"monthly\":100333,\"monthly_text\":\"100,333\",\"withdrawn\":30050055,\"remainder\":29900167,\"way\":\"percent\",\"taxed\":false,\"cost\":30000000,\"sold\":30050055,\"tax\":0,\"received\":30050055,\"risk\":{\"runs\":200,\"seed\":20261222,\"model\":\"lognormal\",\"p5\":6943255,\"p10\":9648576,\"p25\":13531572,\"p50\":20666735,\"p75\":36248057,\"p90\":52068031,\"p95\":69690864,\"mean\":28530923,\"chance\":100.0,\"run_out_10\":null,\"run_out_25\":null,\"run_out_50\":null}}\n",
            "", 0},
    CliCase{"withdraw_after_tax_ranges_of_the_balance", {"withdraw", "30000000", "4", "--monthly=150000", "--risk=15", "--after-tax", "--runs=200", "--format=csv"}, "", kC,
            "monthly,months,term_text,withdrawn,remainder,way,taxed,cost,sold,tax,received,rate_basis,timing,frequency,fee,runs,seed,model,p5,p10,p25,p50,p75,p90,p95,mean,chance,run_out_10,run_out_25,run_out_50\n"
            "150000,330,27年6ヶ月,49500000,19866,fixed,true,30000000,49500000,3962445,45537555,nominal,end,monthly,0,200,20261222,lognormal,0,0,0,0,7078652,35368318,59169878,12659032,31.0,13,16,21\n",
            "", 0},
    CliCase{"withdraw_spread_ranges_by_year_end_at_nothing", {"withdraw", "3000000", "4", "--years=2", "--spread", "--risk=15", "--runs=200", "--by-year", "--format=csv"}, "", kC,
            "year,months,sold,tax,received,balance,way,taxed,cost,rate_basis,timing,frequency,fee,runs,seed,model,p5,p10,p25,p50,p75,p90,p95,mean,chance,run_out_10,run_out_25,run_out_50\n"
            "1,12,1532897,0,1532897,1561117,spread,false,3000000,nominal,end,monthly,0,200,20261222,lognormal,1216590,1270416,1391958,1546324,1683084,1809080,1924865,1553530,100.0,,,\n"
            "2,24,1595357,0,1595357,0,spread,false,3000000,nominal,end,monthly,0,200,20261222,lognormal,0,0,0,0,0,0,0,0,100.0,,,\n",
            "", 0},
    CliCase{"withdraw_after_tax_at_a_cost", {"withdraw", "1100000", "0", "--monthly=110000", "--after-tax", "--cost=1000000"}, "", kC,
            "毎月末に取り崩し、月利＝年利÷12、定額、売却益に税率20.315％（取得価額1,000,000円）\n"
            "毎月の取り崩し額    110,000  円\n"
            "期間                 10ヶ月\n"
            "取り崩し累計      1,100,000  円\n"
            "税額                 20,310  円\n"
            "受取額            1,079,690  円\n"
            "残り                      0  円\n",
            "", 0},
    CliCase{"withdraw_net_of_tax_json", {"withdraw", "1100000", "0", "--monthly=107969", "--after-tax", "--cost=1000000", "--net", "--format=json"}, "", kC,
            "{\"calculation\":\"withdraw\",\"balance\":\"1100000\",\"rate\":\"0\",\"monthly_withdrawal\":\"107969\",\"years\":null,\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"months\":10,\"term_text\":\"10ヶ月\",\"monthly\":107969,\"monthly_text\":\"107,969\",\"withdrawn\":1099999,\"remainder\":1,\"way\":\"fixed\",\"taxed\":true,\"cost\":1000000,\"sold\":1099999,\"tax\":20309,\"received\":1079690}\n",
            "", 0},
    CliCase{"withdraw_after_tax_by_year_in_japanese", {"withdraw", "1100000", "0", "--monthly=330000", "--after-tax", "--cost=1000000", "--by-year"}, "", kJapanese,
            "毎月末に取り崩し、月利＝年利÷12、定額、売却益に税率20.315％（取得価額1,000,000円）\n"
            "毎月の取り崩し額 330,000円、期間 3ヶ月\n"
            "年  回数  売却額(円)  税額(円)  受取額(円)  残高(円)\n"
            "1      3     990,000    18,282     971,718   110,000\n",
            "", 0},
    CliCase{"withdraw_percent_by_year", {"withdraw", "20000000", "3", "--years=3", "--percent=6", "--by-year", "--format=csv"}, "", kC,
            "year,months,sold,tax,received,balance,way,taxed,cost,rate_basis,timing,frequency,fee\n"
            "1,12,1186515,0,1186515,19405262,percent,false,20000000,nominal,end,monthly,0\n"
            "2,24,1151231,0,1151231,18828210,percent,false,20000000,nominal,end,monthly,0\n"
            "3,36,1116998,0,1116998,18268318,percent,false,20000000,nominal,end,monthly,0\n",
            "", 0},
    CliCase{"withdraw_indexed_over_a_term", {"withdraw", "50000000", "3", "--years=30", "--indexed", "--inflation=2", "--format=json"}, "", kC,
            "{\"calculation\":\"withdraw\",\"balance\":\"50000000\",\"rate\":\"3\",\"monthly_withdrawal\":null,\"years\":\"30\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"inflation\":2,\"months\":360,\"term_text\":\"30年\",\"monthly\":162930,\"monthly_text\":\"162,930\",\"withdrawn\":79316916,\"remainder\":470,\"way\":\"indexed\",\"taxed\":false,\"cost\":50000000,\"sold\":79316916,\"tax\":0,\"received\":79316916}\n",
            "", 0},
    CliCase{"withdraw_spread_runs_out_at_the_end", {"withdraw", "10000000", "1", "--years=10", "--spread", "--format=csv"}, "", kC,
            "monthly,months,term_text,withdrawn,remainder,way,taxed,cost,sold,tax,received,rate_basis,timing,frequency,fee\n"
            "83402,120,10年,10521249,0,spread,false,10000000,10521249,0,10521249,nominal,end,monthly,0\n",
            "", 0},
    CliCase{"fund_for_three_hundred_thousand", {"fund", "300000", "30", "6"}, "", kC,
            "毎月末に取り崩し、月利＝年利÷12、定額、税引前\n"
            "取り崩し開始額         50,037,485  円\n"
            "毎月の取り崩し額          300,000  円\n"
            "期間              30年（360ヶ月）\n"
            "取り崩し累計          108,000,000  円\n"
            "残り                            4  円\n",
            "", 0},
    CliCase{"fund_at_a_thousandth_json", {"fund", "100000", "30", "0.001", "--format=json"}, "", kC,
            "{\"calculation\":\"fund\",\"monthly_withdrawal\":\"100000\",\"years\":\"30\",\"rate\":\"0.001\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"balance\":35994586,\"balance_text\":\"35,994,586\",\"months\":360,\"term_text\":\"30年\",\"withdrawn\":36000000,\"remainder\":0}\n",
            "", 0},
    CliCase{"fund_indexed_csv", {"fund", "100000", "30", "3", "--indexed", "--inflation=2", "--format=csv"}, "", kC,
            "balance,balance_text,months,term_text,withdrawn,remainder,rate_basis,timing,frequency,fee,inflation\n"
            "30687866,\"30,687,866\",360,30年,48681516,0,nominal,end,monthly,0,2\n",
            "", 0},
    CliCase{"withdraw_rate_json", {"withdraw-rate", "50000000", "300000", "30", "--format=json"}, "", kC,
            "{\"calculation\":\"withdraw-rate\",\"balance\":\"50000000\",\"monthly_withdrawal\":\"300000\",\"years\":\"30\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"rate\":6.01,\"rate_text\":\"6.01\",\"months\":360,\"term_text\":\"30年\",\"withdrawn\":108000000,\"remainder\":97421}\n",
            "", 0},
    CliCase{"withdraw_rate_beyond_fifty_percent", {"withdraw-rate", "1000000", "100000000", "1"}, "", kC,
            "",
            "zarumina-calc: the monthly withdrawal is beyond what 50 % pays\n", 1},
    CliCase{"withdraw_rate_beyond_fifty_percent_in_japanese", {"withdraw-rate", "1000000", "100000000", "1"}, "", kJapanese,
            "",
            "zarumina-calc: 毎月の取り崩し額には年利率50％でも足りません\n", 1},
    // At 48 % the withdrawal is the interest on the start, and lasts; 47.99 %
    // runs out within the century. Lower rates leave a balance past the
    // amount range below 0 after it, which is running out, not lasting.
    CliCase{"withdraw_rate_of_the_interest_over_a_century", {"withdraw-rate", "1000000", "40000", "100", "--format=json"}, "", kC,
            "{\"calculation\":\"withdraw-rate\",\"balance\":\"1000000\",\"monthly_withdrawal\":\"40000\",\"years\":\"100\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"rate\":48.00,\"rate_text\":\"48.00\",\"months\":null,\"term_text\":\"200年以上\",\"withdrawn\":96000000,\"remainder\":1000000}\n",
            "", 0},
    // The start found outlasts two centuries, and what it then leaves is
    // past the amount range: said, never shown.
    CliCase{"fund_whose_drawdown_outgrows_the_range", {"fund", "40000", "100", "49"}, "", kC,
            "",
            "zarumina-calc: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"fund_beyond_the_largest_start", {"fund", "100000000", "100", "0"}, "", kC,
            "",
            "zarumina-calc: the monthly withdrawal is beyond what 100,000,000,000 yen at the start pays\n", 1},
    // The start that pays 94 years at 49.05 % pays for ever, its balance
    // outgrowing the range: refused as withdraw refuses it, where a yen less,
    // whose closed form falls past the range, was taken for paying.
    CliCase{"fund_paying_for_ever", {"fund", "70314531", "94", "49.05", "--frequency=yearly"}, "", kC,
            "", "zarumina-calc: the balance is over 922,337,203,685,477 yen\n", 1},
    CliCase{"withdraw_percent_over_a_hundred", {"withdraw", "1000", "1", "--years=1", "--percent=101"}, "", kC,
            "",
            "zarumina-calc: the withdrawal percentage is over 100 %\n", 1},
    CliCase{"withdraw_cost_not_whole_yen", {"withdraw", "1000", "1", "--years=1", "--after-tax", "--cost=1.5"}, "", kC,
            "",
            "zarumina-calc: the cost is not a number\n", 1},
    CliCase{"two_ways_of_withdrawing", {"withdraw", "1000", "1", "--years=1", "--percent=4", "--spread"}, "", kC,
            "",
            "zarumina-calc: --percent, --indexed and --spread are ways of withdrawing: choose one\n" + kTryHelp, 2},
    CliCase{"percent_takes_a_term", {"withdraw", "1000", "1", "--monthly=10", "--percent=4"}, "", kC,
            "",
            "zarumina-calc: --percent takes --years=N, not --monthly\n" + kTryHelp, 2},
    CliCase{"spread_takes_a_term_in_japanese", {"withdraw", "1000", "1", "--monthly=10", "--spread"}, "", kJapanese,
            "",
            "zarumina-calc: --spread には --monthly ではなく --years=年数 を指定します\n" + kTryHelpJa, 2},
    CliCase{"net_takes_after_tax", {"withdraw", "1000", "1", "--monthly=10", "--net"}, "", kC,
            "",
            "zarumina-calc: --net takes --after-tax\n" + kTryHelp, 2},
    CliCase{"cost_takes_after_tax", {"withdraw", "1000", "1", "--monthly=10", "--cost=500"}, "", kC,
            "",
            "zarumina-calc: --cost takes --after-tax\n" + kTryHelp, 2},
    CliCase{"net_takes_the_monthly_sum", {"withdraw", "1000", "1", "--years=1", "--after-tax", "--net"}, "", kC,
            "",
            "zarumina-calc: --net takes --monthly=YEN, the sum that must arrive\n" + kTryHelp, 2},
    CliCase{"indexed_takes_inflation", {"withdraw", "1000", "1", "--monthly=10", "--indexed"}, "", kC,
            "",
            "zarumina-calc: --indexed takes --inflation=PERCENT\n" + kTryHelp, 2},
    CliCase{"way_takes_withdraw", {"savings", "0", "1", "1", "1", "--percent=4"}, "", kC,
            "",
            "zarumina-calc: --percent, --indexed, --spread, --cost and --net take withdraw\n" + kTryHelp, 2},
    CliCase{"fund_is_before_tax", {"fund", "1000", "1", "1", "--after-tax"}, "", kC,
            "",
            "zarumina-calc: fund asks a fixed or an indexed withdrawal before tax (--indexed)\n" + kTryHelp, 2},
    CliCase{"withdraw_rate_of_a_percentage", {"withdraw-rate", "1000", "10", "1", "--percent=4"}, "", kC,
            "",
            "zarumina-calc: withdraw-rate asks a fixed or an indexed withdrawal before tax (--indexed)\n" + kTryHelp, 2},
    CliCase{"fund_takes_one_case", {"-"}, "fund,1000,1,1\n", kC,
            "line,calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,monthly_yield,initial,monthly_deposit,target,deposited,balance,interest,tax,after_tax_balance,months,term_text,found_rate,start_balance,monthly_withdrawal,withdrawn,remainder,real_balance,real_after_tax_balance,nisa_stop_month,rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account,error\n"
            "1,fund,,1,1,,,,,,,,,,,,,,,,,,,,1000,,,,,,,,,,,,,,\"fund takes one case, not a line of standard input\"\n",
            "zarumina-calc: line 1: fund takes one case, not a line of standard input\n", 1},
    CliCase{"way_takes_one_case", {"--spread", "-"}, "withdraw,1000,1,,1\n", kC,
            "",
            "zarumina-calc: --percent, --indexed, --spread, --cost and --net take one case, not standard input\n" + kTryHelp, 2}),
    test::RowName());

// Savings drawn down from a plan year, through both phases.
INSTANTIATE_TEST_SUITE_P(LifePlans, CliTest, testing::Values(
    CliCase{"savings_then_withdrawals_by_age", {"savings", "0", "30000", "60", "5", "--withdraw=150000", "--withdraw-from=31", "--age=35"}, "", kC,
            "毎月末に積立、月利＝年利÷12、税率20.315％\n"
            "毎月末に取り崩し、月利＝年利÷12、定額、税引前、31年目から\n"
            "払込額                             10,800,000  円\n"
            "31年目の初めの残高                 24,967,759  円\n"
            "毎月の取り崩し額                      150,000  円\n"
            "取り崩し期間             23年8ヶ月（284ヶ月）\n"
            "資金が尽きる月      645ヶ月目（54年目、88歳）\n"
            "取り崩し累計                       42,600,000  円\n"
            "残り                                   65,535  円\n",
            "", 0},
    CliCase{"savings_then_withdrawals_after_tax_json", {"savings", "0", "30000", "60", "5", "--withdraw=150000", "--withdraw-from=31", "--after-tax", "--format=json"}, "", kC,
            "{\"calculation\":\"savings\",\"initial\":\"0\",\"monthly\":\"30000\",\"years\":\"60\",\"rate\":\"5\",\"deposited\":10800000,\"balance\":24967759,\"interest\":14167759,\"tax\":2878179,\"after_tax_balance\":22089580,\"balance_text\":\"24,967,759\",\"after_tax_balance_text\":\"22,089,580\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"bonus\":0,\"bonus_months\":null,\"inflation\":0,\"account\":\"taxable\",\"nisa_stop_month\":null,\"withdraw_from\":31,\"age\":null,\"runs_out_month\":645,\"withdrawal\":{\"way\":\"fixed\",\"taxed\":true,\"cost\":10800000,\"monthly\":150000,\"months\":284,\"remainder\":65535,\"sold\":42600000,\"tax\":6461650,\"received\":36138350}}\n",
            "", 0},
    CliCase{"savings_then_percent_by_year_csv", {"savings", "0", "100000", "12", "3", "--withdraw-from=10", "--percent=4", "--by-year", "--format=csv"}, "", kC,
            "year,age,phase,deposited,balance,sold,tax,received,way,taxed,cost,rate_basis,timing,frequency,fee,bonus,"
            "bonus_months,inflation,account\n"
            "1,,saving,1200000,1216638,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "2,,saving,2400000,2470282,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "3,,saving,3600000,3762056,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "4,,saving,4800000,5093121,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "5,,saving,6000000,6464671,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "6,,saving,7200000,7877939,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "7,,saving,8400000,9334192,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "8,,saving,9600000,10834739,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "9,,saving,10800000,12380926,0,0,0,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "10,,withdrawing,10800000,12256455,494183,0,494183,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "11,,withdrawing,10800000,12133235,489216,0,489216,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n"
            "12,,withdrawing,10800000,12011256,484296,0,484296,percent,false,10800000,nominal,end,monthly,0,0,,0,taxable\n",
            "", 0},
    CliCase{"savings_then_withdrawals_by_year_table", {"savings", "1000000", "0", "6", "0", "--withdraw=300000", "--withdraw-from=3", "--age=60", "--by-year"}, "", kC,
            "毎月末に積立、月利＝年利÷12、税率20.315％\n"
            "毎月末に取り崩し、月利＝年利÷12、定額、税引前、3年目から\n"
            "年齢  払込額(円)   残高(円)  売却額(円)  税額(円)  受取額(円)\n"
            "60歳   1,000,000  1,000,000           0         0           0\n"
            "61歳   1,000,000  1,000,000           0         0           0\n"
            "62歳   1,000,000    100,000     900,000         0     900,000  尽きる\n",
            "", 0},
    CliCase{"savings_withdrawal_start_past_the_plan", {"savings", "0", "1000", "10", "1", "--withdraw=1000", "--withdraw-from=11"}, "", kC,
            "",
            "zarumina-calc: the year the withdrawals start is past the plan's years, or after more than 50 years of saving\n", 1},
    CliCase{"savings_withdrawal_plan_in_whole_years", {"savings", "0", "1000", "2y6m", "1", "--withdraw=1000", "--withdraw-from=2"}, "", kC,
            "",
            "zarumina-calc: the term of a plan with withdrawals is whole years\n", 1},
    CliCase{"savings_withdrawal_plan_in_whole_years_in_japanese", {"savings", "0", "1000", "30m", "1", "--withdraw=1000", "--withdraw-from=2"}, "", kJapanese,
            "",
            "zarumina-calc: 取り崩しのある計画の期間は年単位です\n", 1},
    CliCase{"withdraw_from_takes_savings", {"total", "1000", "1", "1", "--withdraw-from=2"}, "", kC,
            "",
            "zarumina-calc: --withdraw, --withdraw-from and --age take savings\n" + kTryHelp, 2},
    CliCase{"withdraw_takes_a_start_year", {"savings", "0", "1000", "10", "1", "--withdraw=1000"}, "", kC,
            "",
            "zarumina-calc: --withdraw and --age take --withdraw-from=Y, the plan year they start\n" + kTryHelp, 2},
    CliCase{"withdraw_from_takes_a_sum", {"savings", "0", "1000", "10", "1", "--withdraw-from=5"}, "", kC,
            "",
            "zarumina-calc: --withdraw-from takes --withdraw=YEN, or --percent or --spread\n" + kTryHelp, 2},
    CliCase{"percent_takes_the_balance_in_japanese", {"savings", "0", "1000", "10", "1", "--withdraw=1000", "--withdraw-from=5", "--percent=4"}, "", kJapanese,
            "",
            "zarumina-calc: --percent と --spread は残高から取り崩します。--withdraw は外してください\n" + kTryHelpJa, 2}),
    test::RowName());

// Withdrawals once a plan year, compounded yearly, as FP tables and brokers
// count them, and a plan that stops its deposits and holds before it draws.
INSTANTIATE_TEST_SUITE_P(YearlyAndHeld, CliTest, testing::Values(
    // 20,000,000 at 6 % of each year's start, growing 3 %: each year's sale
    // taken from the balance left, 20,000,000 − 1,200,000 = 18,800,000 grown
    // to 19,364,000; less 1,161,840 is 18,202,160, grown to 18,748,225; less
    // 1,124,894 is 17,623,331.
    CliCase{"percent_at_each_years_start", {"withdraw", "20000000", "3", "--years=3", "--percent=6", "--frequency=yearly", "--timing=start", "--by-year", "--format=csv"}, "", kC,
            "year,months,sold,tax,received,balance,way,taxed,cost,rate_basis,timing,frequency,fee\n"
            "1,12,1200000,0,1200000,19364000,percent,false,20000000,nominal,start,yearly,0\n"
            "2,24,1161840,0,1161840,18748225,percent,false,20000000,nominal,start,yearly,0\n"
            "3,36,1124894,0,1124894,18152031,percent,false,20000000,nominal,start,yearly,0\n",
            "", 0},
    // 資本回収係数 0.1113 at 2 % over 10 years: 10,000,000 pays 1,113,265 a year.
    CliCase{"capital_recovery_yearly", {"withdraw", "10000000", "2", "--years=10", "--frequency=yearly"}, "", kC,
            "毎年末に取り崩し、年複利、税引前\n"
            "毎年の取り崩し額        1,113,265  円\n"
            "期間              10年（120ヶ月）\n"
            "取り崩し累計           11,132,650  円\n"
            "残り                            3  円\n",
            "", 0},
    // 年金現価係数 14.8775 at 3 % over 20 years: 1,000,000 a year needs 14,877,475.
    CliCase{"annuity_present_value_yearly", {"fund", "1000000", "20", "3", "--frequency=yearly", "--format=json"}, "", kC,
            "{\"calculation\":\"fund\",\"monthly_withdrawal\":\"1000000\",\"years\":\"20\",\"rate\":\"3\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"yearly\",\"fee\":0,\"balance\":14877475,\"balance_text\":\"14,877,475\",\"months\":240,\"term_text\":\"20年\",\"withdrawn\":20000000,\"remainder\":0}\n",
            "", 0},
    CliCase{"rate_a_yearly_withdrawal_needs", {"withdraw-rate", "8982585", "1000000", "10", "--frequency=yearly", "--format=csv"}, "", kC,
            "rate,rate_text,months,term_text,withdrawn,remainder,rate_basis,timing,frequency,fee\n"
            "2.00,2.00,120,10年,10000000,0,nominal,end,yearly,0\n",
            "", 0},
    // A sale of 110,000 with a gain of 10,000 pays 1,531 + 500 and brings 107,969.
    CliCase{"yearly_sales_after_tax", {"withdraw", "1100000", "0", "--monthly=110000", "--after-tax", "--cost=1000000", "--frequency=yearly", "--format=json"}, "", kC,
            "{\"calculation\":\"withdraw\",\"balance\":\"1100000\",\"rate\":\"0\",\"monthly_withdrawal\":\"110000\",\"years\":null,\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"yearly\",\"fee\":0,\"months\":120,\"term_text\":\"10年\",\"monthly\":110000,\"monthly_text\":\"110,000\",\"withdrawn\":1100000,\"remainder\":0,\"way\":\"fixed\",\"taxed\":true,\"cost\":1000000,\"sold\":1100000,\"tax\":20310,\"received\":1079690}\n",
            "", 0},
    // Yearly deposits, then yearly withdrawals at each year's end: 412,161 ×
    // 1.02 − 300,000 = 120,404, and the next year's withdrawal finds too little.
    CliCase{"savings_then_yearly_withdrawals", {"savings", "100000", "100000", "6", "2", "--frequency=yearly", "--withdraw=300000", "--withdraw-from=4", "--by-year", "--format=csv"}, "", kC,
            "year,age,phase,deposited,balance,sold,tax,received,way,taxed,cost,rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account\n"
            "1,,saving,200000,202000,0,0,0,fixed,false,400000,nominal,end,yearly,0,0,,0,taxable\n"
            "2,,saving,300000,306040,0,0,0,fixed,false,400000,nominal,end,yearly,0,0,,0,taxable\n"
            "3,,saving,400000,412161,0,0,0,fixed,false,400000,nominal,end,yearly,0,0,,0,taxable\n"
            "4,,withdrawing,400000,120404,300000,0,300000,fixed,false,400000,nominal,end,yearly,0,0,,0,taxable\n"
            "5,,withdrawing,400000,120404,0,0,0,fixed,false,400000,nominal,end,yearly,0,0,,0,taxable\n",
            "", 0},
    // Two years of deposits, two held (741,085 × 1.0025^12 = 763,625), then
    // the withdrawals.
    CliCase{"deposits_then_held_then_withdrawals", {"savings", "0", "30000", "6", "3", "--deposit-years=2", "--withdraw=50000", "--withdraw-from=5", "--by-year", "--format=csv"}, "", kC,
            "year,age,phase,deposited,balance,sold,tax,received,way,taxed,cost,rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account,raise,raise_yen,change,deposit_years,lump\n"
            "1,,saving,360000,364991,0,0,0,fixed,false,720000,nominal,end,monthly,0,0,,0,taxable,0,0,,2,\n"
            "2,,saving,720000,741085,0,0,0,fixed,false,720000,nominal,end,monthly,0,0,,0,taxable,0,0,,2,\n"
            "3,,holding,720000,763625,0,0,0,fixed,false,720000,nominal,end,monthly,0,0,,0,taxable,0,0,,2,\n"
            "4,,holding,720000,786852,0,0,0,fixed,false,720000,nominal,end,monthly,0,0,,0,taxable,0,0,,2,\n"
            "5,,withdrawing,720000,202466,600000,0,600000,fixed,false,720000,nominal,end,monthly,0,0,,0,taxable,0,0,,2,\n"
            "6,,withdrawing,720000,3747,200000,0,200000,fixed,false,720000,nominal,end,monthly,0,0,,0,taxable,0,0,,2,\n",
            "", 0},
    CliCase{"held_plan_names_its_phases", {"savings", "0", "30000", "4", "3", "--deposit-years=1", "--withdraw=500000", "--withdraw-from=3"}, "", kC,
            "毎月末に積立、月利＝年利÷12、1年で積立終了、税率20.315％\n"
            "毎月末に取り崩し、月利＝年利÷12、定額、税引前、積立1年、据え置き1年、3年目から\n"
            "払込額                       360,000  円\n"
            "3年目の初めの残高            376,093  円\n"
            "毎月の取り崩し額             500,000  円\n"
            "取り崩し期間                   0ヶ月\n"
            "資金が尽きる月     25ヶ月目（3年目）\n"
            "取り崩し累計                       0  円\n"
            "残り                         376,093  円\n",
            "", 0},
    // The deposit years once, with the convention's keys.
    CliCase{"held_plan_json", {"savings", "0", "30000", "4", "3", "--deposit-years=1", "--withdraw=500000", "--withdraw-from=3", "--format=json"}, "", kC,
            "{\"calculation\":\"savings\",\"initial\":\"0\",\"monthly\":\"30000\",\"years\":\"4\",\"rate\":\"3\",\"deposited\":360000,\"balance\":376093,\"interest\":16093,\"tax\":3268,\"after_tax_balance\":372825,\"balance_text\":\"376,093\",\"after_tax_balance_text\":\"372,825\",\"rate_basis\":\"nominal\",\"timing\":\"end\",\"frequency\":\"monthly\",\"fee\":0,\"bonus\":0,\"bonus_months\":null,\"inflation\":0,\"account\":\"taxable\",\"raise\":0,\"raise_yen\":0,\"change\":null,\"deposit_years\":1,\"lump\":null,\"nisa_stop_month\":null,\"withdraw_from\":3,\"age\":null,\"runs_out_month\":25,\"withdrawal\":{\"way\":\"fixed\",\"taxed\":false,\"cost\":360000,\"monthly\":500000,\"months\":0,\"remainder\":376093,\"sold\":0,\"tax\":0,\"received\":0}}\n",
            "", 0},
    CliCase{"deposit_years_before_the_withdrawals", {"savings", "0", "30000", "6", "3", "--deposit-years=5", "--withdraw=50000", "--withdraw-from=5"}, "", kC,
            "",
            "zarumina-calc: the number of deposit years is past the years before the withdrawals start\n", 1},
    // A batch's withdraw line under the yearly frequency: 資本回収 of 10 years at 2 %.
    CliCase{"batch_withdraw_yearly", {"-", "--frequency=yearly", "--format=csv"}, "withdraw,10000000,2,,10\n", kC,
            "line,calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,monthly_yield,initial,monthly_deposit,target,deposited,balance,interest,tax,after_tax_balance,months,term_text,found_rate,start_balance,monthly_withdrawal,withdrawn,remainder,real_balance,real_after_tax_balance,nisa_stop_month,rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account,error\n"
            "1,withdraw,,10,2,,,,,,,,,,,,,,,,120,10年,,10000000,1113265,11132650,3,,,,nominal,end,yearly,0,,,,,\n",
            "", 0},
    CliCase{"yearly_withdrawals_take_whole_years", {"fund", "1000", "30m", "2", "--frequency=yearly"}, "", kC,
            "",
            "zarumina-calc: the term of yearly deposits or withdrawals is whole years\n", 1},
    // A yearly plan's deposit (or withdrawal) is named as the yearly one it
    // is, in a refusal of its own value, of a target beyond it, and on a
    // batch line.
    CliCase{"yearly_deposit_over_its_limit", {"savings", "0", "20000000", "10", "2", "--frequency=yearly"}, "", kC,
            "",
            "zarumina-calc: the yearly deposit is over 10,000,000 yen\n", 1},
    CliCase{"yearly_deposit_over_its_limit_in_japanese", {"savings", "0", "20000000", "10", "2", "--frequency=yearly"},
            "", kJapanese,
            "",
            "zarumina-calc: 毎年の積立額が10,000,000円を超えています\n", 1},
    CliCase{"yearly_withdrawal_over_its_limit",
            {"withdraw", "1000", "1", "--monthly=200000000", "--frequency=yearly"}, "", kC,
            "",
            "zarumina-calc: the yearly withdrawal is over 100,000,000 yen\n", 1},
    CliCase{"yearly_deposit_not_whole_yen", {"savings", "0", "1.5", "10", "2", "--frequency=yearly"}, "", kC,
            "",
            "zarumina-calc: the yearly deposit is whole yen: no decimal point\n", 1},
    CliCase{"target_beyond_the_largest_yearly_deposit", {"deposit", "100000000000", "0", "1", "1", "--frequency=yearly"},
            "", kJapanese,
            "",
            "zarumina-calc: 目標額には毎年10,000,000円の積立でも届きません\n", 1},
    CliCase{"batch_yearly_deposit_over_its_limit", {"--frequency=yearly", "-"}, "savings,0,20000000,10,2\n", kC,
            "line,calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,monthly_yield,initial,monthly_deposit,target,deposited,balance,interest,tax,after_tax_balance,months,term_text,found_rate,start_balance,monthly_withdrawal,withdrawn,remainder,real_balance,real_after_tax_balance,nisa_stop_month,rate_basis,timing,frequency,fee,bonus,bonus_months,inflation,account,error\n"
            "1,savings,,10,2,,,,,,,,0,20000000,,,,,,,,,,,,,,,,,,,,,,,,,\"the yearly deposit is over 10,000,000 yen\"\n",
            "zarumina-calc: line 1: the yearly deposit is over 10,000,000 yen\n", 1}),
    test::RowName());

// Columns on a terminal: two for each character beyond ASCII.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (const char c : line) {
    // char may be signed, and then a byte such as 0xE4 is negative and would pass for ASCII in the
    // comparison with 0x80.
    const auto byte = static_cast<unsigned char>(c);
    // In UTF-8 a byte from 0xC0 up starts a character and counts for its two columns; the bytes
    // 0x80 to 0xBF continue one and count nothing. 使い方 is nine bytes, three of them leading, and
    // so six columns.
    columns += byte < 0x80 ? 1 : byte >= 0xC0 ? 2 : 0;
  }
  // Fits the wide characters of the Japanese help. A narrow character beyond ASCII is counted as
  // wide too, which makes the check against a limit stricter and not looser.
  return columns;
}

// Holds the help to naming the commands' forms word for word and to staying within 80 columns, in
// both languages. A command whose operands are renamed needs its entry in the list below renamed
// as well.
TEST(CliHelp, NamesEveryCalculationAndFitsATerminal) {
  // The first element names std::pair and so gives the list its type; the others can be bare
  // braces. Both spellings of the option are tried, the short one in English alone.
  for (const auto& [flag, environment] : {std::pair{"--help", kC}, {"-h", kC}, {"--help", kJapanese}}) {
    const Ran ran = RunCalc({flag}, "", environment);
    // Help that was asked for is an answer and not an error: the status is 0, and the text is
    // looked for on standard output, where a pager can take it.
    EXPECT_EQ(ran.status, 0);
    // These are searched for as plain substrings in both languages, so the operands have to stand
    // in the same English capitals in the Japanese help. The last one, two hyphens between blanks,
    // is the entry for the end of the options; without its blanks it would match inside any long
    // option.
    for (const char* named : {"total AMOUNT YEARS RATE", "principal AMOUNT YEARS RATE",
                              "savings INITIAL MONTHLY YEARS RATE", "deposit TARGET INITIAL YEARS RATE",
                              "term TARGET INITIAL MONTHLY RATE", "rate TARGET INITIAL MONTHLY YEARS",
                              "withdraw BALANCE RATE --monthly=YEN", "factors RATES YEARS", "--rate-basis=nominal|effective",
                              "--risk=PERCENT", "--model=lognormal|normal", "--seed=N", "--threads=N", "--factor=NAME",
                              "--amount=YEN", "--frequency=monthly|yearly",
                              "fund MONTHLY YEARS RATE", "withdraw-rate BALANCE MONTHLY YEARS", "--percent=P",
                              "--withdraw=YEN", "--withdraw-from=Y", "--age=N",
                              "--after-tax",
                              "-h, --help", "  --  "})
      EXPECT_NE(ran.out.find(named), std::string::npos) << named;
    // The output is taken apart again line by line, because the width is a rule for single lines;
    // getline removes the newline, so it does not count as a column.
    std::istringstream lines(ran.out);
    // EXPECT goes on after a line that is too wide, so one run lists all of them, with the text of
    // each. 80 columns is the traditional width of a terminal.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(Columns(line), 80u) << line;
  }
  // In the user's language, as the refusals are.
  EXPECT_TRUE(RunCalc({"--help"}, "", kJapanese).out.starts_with("使い方：zarumina-calc"));
  // The first words tell the two languages apart, which the substrings above cannot do because
  // both texts contain them.
  EXPECT_TRUE(RunCalc({"--help"}, "", kC).out.starts_with("Usage: zarumina-calc"));
}

// Every option of --help, in either language, the manual page states, and
// no other: an option added to one and not the other fails here.
TEST(CliHelp, NamesTheOptionsOfTheManualPage) {
  // Collects the long options named in a text. Both sides of the comparison go through it, so what
  // the pattern leaves out, such as -h, is left out on both.
  const auto options = [](const std::string& text) {
    // Two hyphens, then small letters and hyphens with a letter at each end: --bonus-months=6
    // gives --bonus-months, and the bare -- gives nothing. Being static, the pattern is compiled
    // once for the three calls.
    static const std::regex option("--[a-z][a-z-]*[a-z]");
    // A set, because an option may be mentioned many times and in another order; what counts is
    // whether it is named at all.
    std::set<std::string> named;
    // A default-built iterator stands for the end of the matches. The iterators point into text,
    // so it has to outlive the loop, which the caller's argument does, even a temporary one.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
      named.insert(it->str());
    return named;
  };
  // The path is fixed when the tests are built. A file that cannot be opened is not reported here;
  // it shows as an empty set further down.
  std::ifstream in(ZARUMINA_MAN_PAGE);
  std::ostringstream source;
  // Copies the whole file in one step, line ends included. An option cannot be matched across a
  // line end, as the pattern allows neither blanks nor newlines inside a name.
  source << in.rdbuf();
  // roff writes each hyphen of an option as \-.
  const std::string page = std::regex_replace(source.str(), std::regex(R"(\\-)"), "-");
  // Taken from the text with its hyphens put back: in the source an option such as --fee is
  // written \-\-fee, which the pattern would not match.
  const std::set<std::string> stated = options(page);
  // Guards the two comparisons. With an empty set they would list all the help's options as
  // surplus and hide the real cause, a page that was not found or not read; the path is printed
  // for that reason.
  ASSERT_FALSE(stated.empty()) << ZARUMINA_MAN_PAGE;
  // Equality of the sets works in both directions: an option in the help and not on the page
  // fails, and so does one on the page that the help leaves out.
  EXPECT_EQ(options(RunCalc({"--help"}, "", kC).out), stated);
  // The page's one set serves for both languages, so the Japanese help cannot gain or lose an
  // option that the English help does not without failing here.
  EXPECT_EQ(options(RunCalc({"--help"}, "", kJapanese).out), stated);
}

}  // namespace
