// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work shared over threads: chunks of [0, count) taken in turn, the calling
// thread one of the workers. Which thread does a chunk decides nothing: each
// item's result depends on the item alone, so the figures are the same at
// any number of threads.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stop_token>
#include <thread>
#include <vector>

namespace core {

// One a core, where the machine says how many; else one.
inline int MachineThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Calls work(begin, end) on chunks of at most `chunk` items until every item
// is done or a stop is requested; false when it was.
template <typename Work>
bool InParallel(std::int64_t count, std::int64_t chunk, int threads, std::stop_token stop, const Work& work) {
  std::atomic<std::int64_t> next{0};
  const auto worker = [&] {
    while (!stop.stop_requested()) {
      const std::int64_t begin = next.fetch_add(chunk, std::memory_order_relaxed);
      if (begin >= count) return;
      work(begin, std::min(count, begin + chunk));
    }
  };
  const std::int64_t chunks = (count + chunk - 1) / chunk;
  const int helpers = static_cast<int>(std::min<std::int64_t>(std::max(threads, 1), chunks)) - 1;
  {
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
    for (int t = 0; t < helpers; ++t) pool.emplace_back(worker);
    worker();
  }
  return !stop.stop_requested();
}

}  // namespace core
