// SPDX-License-Identifier: GPL-3.0-or-later
// zarumina-calc's batch path, line by line: a million typical lines read
// from a file, worked out and written as CSV, against the core's own time
// for the same case (BM_CalcSiyourai/typical).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "cli/batch.h"
#include "cli/io.h"

namespace {

constexpr int kLines = 1'000'000;

// The input, in memory but behind a file descriptor as standard input is.
int TypicalInput() {
  const int fd = memfd_create("zarumina-batch", MFD_CLOEXEC);
  std::string block;
  for (int i = 0; i < 1000; ++i) block += "total,1000000,10,3.5\n";
  for (int i = 0; i < kLines / 1000; ++i)
    if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) return -1;
  return fd;
}

void BM_BatchLine(benchmark::State& state) {
  const int input = TypicalInput();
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
BENCHMARK(BM_BatchLine)->Unit(benchmark::kMillisecond);

}  // namespace
