// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc's batch path, line by line: a million lines of one case read
// from a file, worked out and written as CSV, against the core's own time
// for the same case (BM_CalcSiyourai/typical for a page's line, BM_OnePlan
// for a savings line).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "cli/io.h"

namespace {

constexpr int kLines = 1'000'000;

// The input, in memory but behind a file descriptor as standard input is.
int Input(std::string_view line) {
  const int fd = memfd_create("zarumina-batch", MFD_CLOEXEC);
  std::string block;
  for (int i = 0; i < 1000; ++i) block.append(line).append("\n");
  for (int i = 0; i < kLines / 1000; ++i)
    if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) return -1;
  return fd;
}

void BM_BatchLine(benchmark::State& state, std::string_view line) {
  const int input = Input(line);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    lseek(input, 0, SEEK_SET);
    cli::LineReader reader(input, cli::kLongestBatchLine);
    cli::OutputBuffer buffer(null);
    std::ostream out(&buffer);
    benchmark::DoNotOptimize(cli::RunBatch(reader, out, out, cli::Format::Csv, {}, cli::Language::English));
    out.flush();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  close(input);
  close(null);
}
BENCHMARK_CAPTURE(BM_BatchLine, page, "total,1000000,10,3.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BatchLine, savings, "savings,0,30000,33,3")->Unit(benchmark::kMillisecond);

}  // namespace
