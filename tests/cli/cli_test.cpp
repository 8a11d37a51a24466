// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc as a user runs it: command lines, standard input and locale
// in; standard output, standard error and exit status out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/named_rows.h"

namespace {

struct Ran {
  std::string out;
  std::string err;
  int status;
};

// Runs the program with these arguments, this standard input and only LC_ALL
// set, and collects what it writes.
Ran RunCalc(const std::vector<std::string>& args, const std::string& input, const std::string& locale) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {"", "pipe failed", -1};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> argv{const_cast<char*>(ZARUMINA_CALC)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::string lc = "LC_ALL=" + locale;
    char* env[] = {lc.data(), nullptr};
    execve(ZARUMINA_CALC, argv.data(), env);
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Small inputs fit the pipe, so writing them all first cannot block.
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0) return {"", "write failed", -1};
  close(in[1]);
  Ran ran{"", "", -1};
  pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[] = {&ran.out, &ran.err};
  for (int open = 2; open > 0;) {
    poll(fds, 2, -1);
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

struct CliCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string locale;
  std::string out;
  std::string err;
  int status;
};

using test::PrintTo;

class CliTest : public testing::TestWithParam<CliCase> {};

TEST_P(CliTest, Answers) {
  const CliCase& c = GetParam();
  const Ran ran = RunCalc(c.args, c.input, c.locale);
  EXPECT_EQ(ran.out, c.out);
  EXPECT_EQ(ran.err, c.err);
  EXPECT_EQ(ran.status, c.status);
}

const std::string kTryHelp = "Try 'zarumina-calc --help'.\n";

INSTANTIATE_TEST_SUITE_P(CommandLines, CliTest, testing::Values(
    CliCase{"table_of_the_first_tab", {"total", "1,000,000", "10", "3.5"}, "", "C",
            "             元利合計     利回り\n"
            "単利        1,350,000 円\n"
            "一年複利    1,410,599 円    4.11 ％\n"
            "半年複利    1,414,778 円    4.15 ％\n"
            "一ヶ月複利  1,418,345 円    4.18 ％\n",
            "", 0},
    CliCase{"ungrouped_input_reads_the_same", {"--format=csv", "total", "1000000", "10", "3.5"}, "", "C",
            "scheme,name,amount_text,amount,yield_text,yield\n"
            "simple,単利,\"1,350,000\",1350000,,\n"
            "yearly,一年複利,\"1,410,599\",1410599,4.11,4.11\n"
            "half_yearly,半年複利,\"1,414,778\",1414778,4.15,4.15\n"
            "monthly,一ヶ月複利,\"1,418,345\",1418345,4.18,4.18\n",
            "", 0},
    CliCase{"json_with_an_empty_row", {"principal", "1", "2", "50", "--format=json"}, "", "C",
            "{\"calculation\":\"principal\",\"amount\":\"1\",\"years\":\"2\",\"rate\":\"50\",\"rows\":["
            "{\"scheme\":\"simple\",\"name\":\"単利\",\"amount_text\":\"1\",\"amount\":1,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"yearly\",\"name\":\"一年複利\",\"amount_text\":\"\",\"amount\":0,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"half_yearly\",\"name\":\"半年複利\",\"amount_text\":\"\",\"amount\":0,\"yield_text\":null,\"yield\":null},"
            "{\"scheme\":\"monthly\",\"name\":\"一ヶ月複利\",\"amount_text\":\"\",\"amount\":0,\"yield_text\":null,\"yield\":null}]}\n",
            "", 0},
    // The last year is the window's figures for 100 yen, 10 years, 5 %.
    CliCase{"by_year_ends_on_the_window_figures", {"--by-year", "--format=csv", "total", "100", "10", "5"}, "", "C",
            "year,simple,yearly,half_yearly,monthly\n"
            "1,105,105,105,105\n2,110,110,110,110\n3,115,116,116,116\n4,120,122,122,122\n"
            "5,125,128,128,128\n6,130,134,134,135\n7,135,141,141,142\n8,140,148,148,149\n"
            "9,145,155,156,157\n10,150,163,164,165\n",
            "", 0},
    CliCase{"batch_goes_on_after_bad_lines", {"-"},
            "total,1000000,10,3.5\nnonsense\nprincipal,\"241,188,227,426,904\",30,50\n\nprincipal,100,10,5\n", "C",
            "calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,monthly_yield\n"
            "total,1000000,10,3.5,1350000,1410599,1414778,1418345,4.11,4.15,4.18\n"
            "principal,100,10,5,67,61,61,61,6.39,6.39,6.39\n",
            "zarumina-calc: line 2: expected total|principal,AMOUNT,YEARS,RATE\n"
            "zarumina-calc: line 3: the total is over 241,188,227,426,903 yen\n",
            1},
    CliCase{"principal_over_its_limit", {"total", "100,000,001", "1", "1"}, "", "C",
            "", "zarumina-calc: the principal is over 100,000,000 yen\n", 1},
    CliCase{"refusal_in_japanese", {"total", "100,000,001", "1", "1"}, "", "ja_JP.UTF-8",
            "", "zarumina-calc: 元本が100,000,000円を超えています\n", 1},
    CliCase{"term_over_its_limit", {"principal", "100", "31", "1"}, "", "C",
            "", "zarumina-calc: the term is over 30 years\n", 1},
    CliCase{"rate_over_its_limit_in_japanese", {"principal", "100", "1", "50.01"}, "", "ja_JP.UTF-8",
            "", "zarumina-calc: 年利率が50％を超えています\n", 1},
    CliCase{"rate_not_a_number", {"total", "100", "1", "1.2.5"}, "", "C",
            "", "zarumina-calc: the rate is not a number\n", 1},
    CliCase{"empty_amount", {"total", "", "1", "1"}, "", "C",
            "", "zarumina-calc: the principal is empty\n", 1},
    CliCase{"zero_term", {"total", "100", "0", "1"}, "", "C",
            "", "zarumina-calc: the term is zero\n", 1},
    CliCase{"version", {"--version"}, "", "C", "zarumina-calc " ZARUMINA_EXPECTED_VERSION "\n", "", 0},
    CliCase{"missing_operands", {"total", "100"}, "", "C",
            "", "zarumina-calc: expected total|principal AMOUNT YEARS RATE\n" + kTryHelp, 2},
    CliCase{"unknown_calculation", {"interest", "1", "1", "1"}, "", "C",
            "", "zarumina-calc: unknown calculation 'interest' (total or principal)\n" + kTryHelp, 2},
    CliCase{"unknown_option", {"--verbose"}, "", "C",
            "", "zarumina-calc: unknown option '--verbose'\n" + kTryHelp, 2},
    CliCase{"unknown_format", {"--format=xml", "total", "1", "1", "1"}, "", "C",
            "", "zarumina-calc: unknown format 'xml'\n" + kTryHelp, 2}),
    test::RowName());

TEST(CliHelp, NamesBothCalculations) {
  const Ran ran = RunCalc({"--help"}, "", "C");
  EXPECT_EQ(ran.status, 0);
  EXPECT_NE(ran.out.find("total AMOUNT YEARS RATE"), std::string::npos);
  EXPECT_NE(ran.out.find("principal AMOUNT YEARS RATE"), std::string::npos);
}

}  // namespace
