// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's ranges of outcomes, worked out off the user-interface thread so
// that typing never waits on them: for new inputs, first a quick estimate
// of at most 1,000 paths, then the full runs; a run for inputs that have
// changed since is stopped and what it found thrown away.

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "core/risk.h"

namespace ui {

// What a page's inputs give: their ranges, or why they give none.
using RiskOutcome = std::variant<core::SavingsRange, core::DrawdownRange, core::Rejected>;

// Works the page's inputs out for a number of runs (empty for the inputs'
// own), owning every text it reads.
using RiskWork = std::function<std::optional<RiskOutcome>(const std::string& runs, std::stop_token stop)>;

struct RiskShown {
  RiskOutcome outcome;
  bool estimate = false;  // the quick pass's, the full runs still going
};

class RiskRun : public QObject {
  Q_OBJECT

 public:
  explicit RiskRun(QObject* parent = nullptr);
  ~RiskRun() override;

  // The latest figures for inputs `key`, if any have come; for other inputs
  // than the last asked, none, and the runs for them started.
  const RiskShown* For(const QString& key, int runs, RiskWork work);
  // Whether runs are still going for the last inputs asked.
  bool refining() const { return refining_; }

  // The paths of the quick pass.
  static constexpr int kQuickRuns = 1'000;
  // The threads the runs take: every core but the one typing needs.
  static int Threads();

 signals:
  // New figures for the last inputs asked.
  void updated();

 private:
  struct Worker {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void Take(std::uint64_t generation, RiskOutcome outcome, bool estimate);

  QString key_;
  std::uint64_t generation_ = 0;
  std::optional<RiskShown> shown_;
  bool refining_ = false;
  std::optional<Worker> current_;
  std::list<Worker> stopping_;  // asked to stop; reaped once done, never waited on
};

}  // namespace ui
