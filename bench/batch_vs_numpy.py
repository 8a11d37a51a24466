#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A million savings plans through `zarumina-calc -`, output included, side
by side with numpy's vectorised balance formula over the same plans.

    batch_vs_numpy.py ZARUMINA_CALC [LINES]

The plans are drawn from a fixed seed: initial sums up to 1,000,000 yen,
monthly deposits of 1,000 to 100,000 yen, 1 to 50 years, 0.01 to 10 %. The
batch is timed on one thread and on the machine's cores (its default), with
the processor time its threads took together; numpy, on one thread, three
ways: the formula alone over arrays already in memory; the plans read from
the same CSV with loadtxt, then the formula; and that with its figures
written out as CSV, as the batch writes its own. Each is the best of three
runs. The balances are counted against the batch's, which rounds through
four decimals as the program states, numpy's straight to whole yen.
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

import numpy as np


def best_of(runs, work):
    """The shortest time of the runs, and what that run gave."""
    best, kept = float("inf"), None
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        took = time.perf_counter() - start
        if took < best:
            best, kept = took, result
    return best, kept


def children_cpu():
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return used.ru_utime + used.ru_stime


def balances(initial, monthly, years, rate):
    i = rate / 1200
    n = 12 * years
    growth = (1 + i) ** n
    return np.rint(initial * growth + monthly * (growth - 1) / i)


def main():
    calc = sys.argv[1]
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    rng = np.random.default_rng(26)
    initial = rng.integers(0, 1_000_001, lines)
    monthly = rng.integers(1_000, 100_001, lines)
    years = rng.integers(1, 51, lines)
    rate_hundredths = rng.integers(1, 1_001, lines)
    rate = rate_hundredths / 100

    with tempfile.TemporaryDirectory() as folder:
        plans = os.path.join(folder, "plans.csv")
        with open(plans, "w") as f:
            f.writelines(f"savings,{a},{m},{y},{r // 100}.{r % 100:02d}\n"
                         for a, m, y, r in zip(initial, monthly, years, rate_hundredths))
        answers = os.path.join(folder, "answers.csv")

        def batch(*options):
            # The processor time of the run, all its threads together.
            before = children_cpu()
            with open(plans, "rb") as given, open(answers, "wb") as taken:
                subprocess.run([calc, "-", *options], stdin=given, stdout=taken, check=True)
            return children_cpu() - before

        one_time, one_cpu = best_of(3, lambda: batch("--threads=1"))
        batch_time, batch_cpu = best_of(3, batch)

        formula_time, _ = best_of(3, lambda: balances(initial, monthly, years, rate))

        def read_and_formula():
            data = np.loadtxt(plans, delimiter=",", usecols=(1, 2, 3, 4))
            return data, balances(*data.T)

        read_time, (data, shown) = best_of(3, read_and_formula)

        def read_formula_write():
            data = np.loadtxt(plans, delimiter=",", usecols=(1, 2, 3, 4))
            balance = balances(*data.T)
            deposited = data[:, 0] + data[:, 1] * 12 * data[:, 2]
            np.savetxt(os.path.join(folder, "numpy.csv"),
                       np.column_stack([deposited, balance]).astype(np.int64), fmt="%d", delimiter=",")

        write_time, _ = best_of(3, read_formula_write)

        # The batch's balance column, read after the timings.
        with open(answers) as f:
            header = f.readline().rstrip("\n").split(",")
        column = header.index("balance")
        theirs = np.loadtxt(answers, delimiter=",", skiprows=1, usecols=(column,))
        agree = int(np.count_nonzero(theirs == shown))

    per_line = 1e9 / lines
    print(f"{lines:,} savings lines, best of 3 runs each")
    print(f"  zarumina-calc - --threads=1, one thread        {one_time:6.3f} s  {one_time * per_line:5.0f} ns a line"
          f"  ({one_cpu:.3f} s of processor time)")
    print(f"  zarumina-calc -, on {os.cpu_count()} cores                  {batch_time:6.3f} s  "
          f"{batch_time * per_line:5.0f} ns a line  ({batch_cpu:.3f} s of processor time)")
    print(f"  numpy: the formula over arrays in memory        {formula_time:6.3f} s  {formula_time * per_line:5.0f} ns a line")
    print(f"  numpy: loadtxt, then the formula                {read_time:6.3f} s  {read_time * per_line:5.0f} ns a line")
    print(f"  numpy: loadtxt, the formula, savetxt            {write_time:6.3f} s  {write_time * per_line:5.0f} ns a line")
    print(f"  balances the same in both: {agree:,} of {lines:,}")


if __name__ == "__main__":
    main()
