// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/risk_run.h"

#include <QMetaObject>
#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace ui {

RiskRun::RiskRun(QObject* parent) : QObject(parent) {}

int RiskRun::Threads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1); }

RiskRun::~RiskRun() {
  // Each stops within a chunk of paths; their posts go nowhere once this is gone.
  if (current_) current_->thread.request_stop();
  for (Worker& worker : stopping_) worker.thread.request_stop();
}

const RiskShown* RiskRun::For(const QString& key, int runs, RiskWork work) {
  if (key == key_) return shown_ ? &*shown_ : nullptr;
  key_ = key;
  shown_.reset();
  stopping_.remove_if([](const Worker& worker) { return worker.done->load(); });
  if (current_) {
    current_->thread.request_stop();
    stopping_.push_back(std::move(*current_));
    current_.reset();
  }
  const std::uint64_t generation = ++generation_;
  refining_ = true;
  auto done = std::make_shared<std::atomic<bool>>(false);
  const auto post = [this, generation](RiskOutcome outcome, bool estimate) {
    QMetaObject::invokeMethod(
        this, [this, generation, outcome = std::move(outcome), estimate] { Take(generation, outcome, estimate); },
        Qt::QueuedConnection);
  };
  current_ = Worker{std::jthread([work = std::move(work), runs, post, done](std::stop_token stop) {
                      // The runs yield to typing: the threads they start
                      // take this thread's niceness, the lowest there is.
                      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
                      if (runs > kQuickRuns) {
                        if (auto quick = work(std::to_string(kQuickRuns), stop)) post(std::move(*quick), true);
                      }
                      if (!stop.stop_requested()) {
                        if (auto full = work({}, stop)) post(std::move(*full), false);
                      }
                      done->store(true);
                    }),
                    done};
  return nullptr;
}

void RiskRun::Take(std::uint64_t generation, RiskOutcome outcome, bool estimate) {
  // Figures for inputs that have changed since are thrown away.
  if (generation != generation_) return;
  if (!estimate) refining_ = false;
  // The full runs' figures stand; a late estimate does not replace them.
  if (estimate && shown_ && !shown_->estimate) return;
  shown_ = RiskShown{std::move(outcome), estimate};
  emit updated();
}

}  // namespace ui
