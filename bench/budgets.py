#!/usr/bin/env python3
"""Sets each figure that the benchmarks reported beside its budget, and fails if one is out of it.

Usage: bench/budgets.py [--filtered] TABLE RESULTS...  where TABLE is docs/performance.md, whose table holds every
budget, and each RESULTS is the JSON that a benchmark program wrote with --benchmark_out. A row of the table budgets
one counter of one benchmark, or of one of its arguments (`Launch/24`). A budgeted benchmark that did not run fails,
so that one renamed cannot slip its budget, unless --filtered says that a filter left it out.
"""
import json
import re
import sys

BOUND = re.compile(r"^at (most|least) ([0-9.]+)\b")


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def code(cell):
    found = re.fullmatch(r"`([^`]+)`", cell)
    return found and found.group(1)


def read_budgets(path):
    """[(benchmark, figure, is_ceiling, bound, text)] from the table whose columns include these three."""
    budgets, columns = [], None
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            if not line.startswith("|"):
                columns = None
            elif columns is None:
                header = cells(line)
                if {"benchmark", "figure", "budget"} <= set(header):
                    columns = [header.index(name) for name in ("benchmark", "figure", "budget")]
                else:
                    columns = []
            elif columns and not set(line) <= set("|-: \n"):
                row = cells(line)
                benchmark, figure, budget = (row[column] if column < len(row) else "" for column in columns)
                bound = BOUND.match(budget)
                if not (code(benchmark) and code(figure) and bound):
                    sys.exit(f"{path}:{number}: a budget names `Benchmark`, `counter` and 'at most' or "
                             f"'at least' a number")
                budgets.append((code(benchmark), code(figure), bound.group(1) == "most",
                                float(bound.group(2)), budget))
    if not budgets:
        sys.exit(f"{path} has no table of budgets")
    return budgets


def read_runs(paths):
    """{name: benchmark's entry} for each run, named as it is declared (`Launch/24`)."""
    runs = {}
    for path in paths:
        with open(path, encoding="utf-8") as results:
            # A program that a filter left with nothing to run writes nothing.
            text = results.read()
            for entry in json.loads(text)["benchmarks"] if text.strip() else []:
                if entry.get("run_type", "iteration") == "iteration":
                    name = re.sub(r"/(iterations:\d+|manual_time|real_time|repeats:\d+)", "", entry["name"])
                    runs[name] = entry
    return runs


def covers(budgeted, name):
    """Whether a budget for `Launch` holds `Launch` and `Launch/24`."""
    return name == budgeted or name.startswith(budgeted + "/")


def main():
    arguments = sys.argv[1:]
    filtered = arguments[:1] == ["--filtered"]
    arguments = arguments[filtered:]
    if len(arguments) < 2:
        sys.exit(__doc__)
    budgets, runs = read_budgets(arguments[0]), read_runs(arguments[1:])
    lines, failures = [], 0
    for name, entry in runs.items():
        budgeted = [row for row in budgets if covers(row[0], name)]
        if not budgeted:
            lines.append((name, "", "", "no budget", ""))
        for _, figure, is_ceiling, bound, text in budgeted:
            if entry.get("error_occurred"):
                measured, verdict = "failed", f"FAILED {entry.get('error_message', '')}".strip()
            elif figure not in entry:
                measured, verdict = "missing", "not reported"
            else:
                value = entry[figure]
                measured = f"{value:.4g}"
                if is_ceiling:
                    verdict = "" if value <= bound else "OVER"
                else:
                    verdict = "" if value >= bound else "UNDER"
            failures += verdict != ""
            lines.append((name, figure, measured, text, verdict))
    for benchmark, figure, _, _, text in budgets:
        if not filtered and not any(covers(benchmark, name) for name in runs):
            lines.append((benchmark, figure, "", text, "NOT RUN"))
            failures += 1
    if not lines:
        print("No benchmark ran.")
        return 0
    header = ("benchmark", "figure", "measured", "budget", "")
    widths = [max(len(line[column]) for line in [header] + lines) for column in range(4)]
    print()
    for line in [header] + lines:
        print("  ".join(cell.ljust(width) for cell, width in zip(line, widths)), line[4])
    print(f"\n{failures} of {sum(line[1] != '' for line in lines)} figures out of budget.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
