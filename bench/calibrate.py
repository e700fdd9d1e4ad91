#!/usr/bin/env python3
"""Sets the calm limit of every figure of the benchmarks named.

    bench/calibrate.py [--runs 3] [--build build] bench_datalist [bench_batch ...]

Runs each benchmark --runs times one after the other with its defaults, each
figure held to its ceiling alone (QX_BENCH_CEILINGS_ONLY=1), on a machine left
calm meanwhile, and writes the benchmark's rows of bench/limits.tsv: each
figure's limit and the calm runs it was set from. The rule, for the median m
and the highest h of a figure's calm runs:

    limit = max(1.6 m, 1.15 h), and no more than the figure's ceiling

so that every calm run passes it and a doubling of every calm run misses
it: the limit must be under twice the lowest calm run, not only under twice
the median. A figure whose runs spread so far that no such limit stands
(its highest run, with room, reaches twice its lowest), or whose calm runs
pass its ceiling, is reported and gets no row: it is held to its ceiling
until it is measured more steadily.

    bench/calibrate.py --recheck

applies the rule again to the calm runs the table holds (no benchmark run)
and drops, with a report, every row whose limit a doubled calm run keeps.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys

LINE = re.compile(r"^(?P<what>.+): (?P<value>-?[0-9.]+(?:e[-+][0-9]+)?)(?: (?P<unit>\S+))? \(limit (?P<ceiling>[0-9.]+(?:e[-+][0-9]+)?)")
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "limits.tsv")
HEADER = """# The calm limit of each benchmark figure, written by bench/calibrate.py:
# max(1.6 x the median, 1.15 x the highest) of the calm runs, at most the
# figure's ceiling and under twice the lowest: a doubling of any calm run
# misses it. Read by every
# benchmark at its start (bench/benchmeasure.cpp).
# benchmark\tfigure\tlimit\tunit\tcalm runs\tload at the runs
"""


def number(v):
    a = abs(v)
    if a >= 100:
        return "%.0f" % v
    if a >= 10:
        return "%.1f" % v
    return "%.3g" % v


def shown(v):
    """`v` as a benchmark prints it and compares it (three significant digits)."""
    a = abs(v)
    return float("%.0f" % v if a >= 100 else "%.1f" % v if a >= 10 else "%.3g" % v)


def calm_limit(values, ceiling):
    """The limit of a figure from its calm runs, or None when no limit both
    keeps every calm run and is missed by the double of every one."""
    median, highest, lowest = statistics.median(values), max(values), min(values)
    limit = min(max(1.6 * median, 1.15 * highest), ceiling)
    # As printed: a benchmark compares the figure at the rounding it prints.
    limit = shown(limit)
    if limit < shown(1.05 * highest) or shown(2 * lowest) <= limit:
        # Between the highest run (with a little room) and twice the lowest.
        limit = shown(min(1.9 * lowest, ceiling))
        if limit < shown(1.05 * highest) or shown(2 * lowest) <= limit:
            return None
    return limit


def run(build, bench, runs):
    figures = {}  # what -> (unit, [values], ceiling)
    loads = []
    for i in range(runs):
        with open("/proc/loadavg") as f:
            loads.append(f.read().split()[0])
        env = dict(os.environ, QX_BENCH_CEILINGS_ONLY="1")
        out = subprocess.run([os.path.join(build, "bench", bench)], env=env, cwd="/tmp",
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
        seen = 0
        for line in out.splitlines():
            m = LINE.match(line)
            if not m:
                continue
            seen += 1
            entry = figures.setdefault(m["what"], [m["unit"] or "", [], float(m["ceiling"])])
            entry[1].append(float(m["value"]))
        print("%s run %d of %d: %d figures, load %s" % (bench, i + 1, runs, seen, loads[-1]), flush=True)
        if "not measured (failed)" in out:
            sys.exit("%s: a measurement failed:\n%s" % (bench, out))
    return figures, loads


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--recheck", action="store_true")
    parser.add_argument("benchmarks", nargs="*")
    args = parser.parse_args()

    rows = []
    if os.path.exists(TABLE):
        with open(TABLE, encoding="utf-8") as f:
            rows = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
    unsteady = []
    if args.recheck:
        kept = []
        for r in rows:
            f = r.split("\t")
            values = [float(v) for v in f[4].split()]
            # The ceiling is not in the table: the limit written stays the
            # highest the rule may give.
            limit = calm_limit(values, float(f[2]))
            if limit is None:
                unsteady.append("%s: %s: calm runs %s, limit %s" % (f[0], f[1], f[4], f[2]))
                continue
            f[2] = number(limit)
            kept.append("\t".join(f))
        rows = kept
    elif not args.benchmarks:
        parser.error("name the benchmarks to calibrate, or --recheck")
    for bench in args.benchmarks:
        figures, loads = run(args.build, bench, args.runs)
        rows = [r for r in rows if r.split("\t")[0] != bench]
        for what, (unit, values, ceiling) in figures.items():
            if len(values) != args.runs:
                unsteady.append("%s: %s: in %d runs of %d" % (bench, what, len(values), args.runs))
                continue
            limit = calm_limit(values, ceiling)
            runs = " ".join(number(v) for v in values)
            if limit is None:
                unsteady.append("%s: %s: calm runs %s, ceiling %s" % (bench, what, runs, number(ceiling)))
                continue
            rows.append("\t".join([bench, what, number(limit), unit, runs, " ".join(loads)]))
    rows.sort(key=lambda r: r.split("\t")[0])
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(HEADER)
        for r in rows:
            f.write(r + "\n")
    if unsteady:
        print("no calm limit (held to the ceiling alone):")
        for u in unsteady:
            print("  " + u)
    return 0


if __name__ == "__main__":
    sys.exit(main())
