#!/usr/bin/env python3
"""One-line mutants of the game's rule code, each run against the suites that should notice it.

A mutant changes a single line in one of three ways that a careless edit could make:
  cmp    a comparison flipped           (<  ->  >=,  ==  ->  !=, ...)
  const  an integer constant moved by 1 (5  ->  6  or  4)
  call   a call statement removed       (`Foo(x);`  ->  `;`)
Constants on lines that only place or paint something (positions, sizes, colours) are left alone: a
pixel's move is not a rule.
Each mutant is built in a scratch copy of the tree and its suites are run; the mutant is killed when a
suite fails, crashes or times out, and survives when every suite passes. A mutant that does not compile
is stillborn and not counted.

The sample is drawn with a seed from every candidate line of the chosen files, so two runs with the same
seed and the same sources judge the same mutants; `--list` prints the candidates without running any.
Survivors judged equivalent (no behaviour a player or a caller can see changes) are named in
`equivalent.txt` beside this script with the reason, and reported apart from the live ones.

  python3 tools/mutants/mutants.py --count 60 --seed 1 --workers 3
  python3 tools/mutants/mutants.py --files 'src/game/ui/menu/*.cpp' --count 20
  python3 tools/mutants/mutants.py --only 'src/game/data/meta/DailyBonus.cpp:57:cmp:0'
"""
import argparse
import concurrent.futures
import fnmatch
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The rule code under test by default: the level's offers, pause, exit and result pages, the target page,
# upgrades, value effects, the menu and the map, energy, the meta game's rules and pages, settings, the
# popups, the ad wrapper and the reward dispatch.
DEFAULT_FILES = [
    "src/game/ui/level/PageOffer.cpp", "src/game/ui/level/PagePause.cpp",
    "src/game/ui/level/PageExitLevel.cpp", "src/game/ui/level/PageResult.cpp",
    "src/game/ui/level/PageLevelTarget.cpp", "src/game/ui/level/ItemPowerController.cpp",
    "src/game/ui/menu/*.cpp", "src/game/ui/widgets/*.cpp",
    "src/game/data/meta/*.cpp", "src/game/ui/meta/*.cpp",
    "src/services/promo/*.cpp", "src/services/ads/*.cpp", "src/services/rewards/*.cpp",
]

# Which suites should notice a change in a folder: the first matching prefix wins.
SUITES = [
    ("src/game/data/meta/", ["meta_tests", "menu_tests"]),
    ("src/game/ui/meta/", ["meta_tests", "menu_tests"]),
    ("src/game/ui/menu/", ["menu_tests", "meta_tests"]),
    ("src/game/ui/level/", ["screens_tests", "menu_tests", "level_tests"]),
    ("src/game/ui/widgets/", ["screens_tests", "menu_tests"]),
    ("src/services/", ["services_tests", "social_tests"]),
    ("src/", ["menu_tests", "meta_tests", "screens_tests", "services_tests"]),
]

SKIP_LINE = re.compile(r'^\s*(//|#|\*|/\*)|static_assert|assert\(|SIZZLE_LOG|Log::|LogLine|std::cerr|printf')
CMP = [("<=", ">"), (">=", "<"), ("==", "!="), ("!=", "=="), ("<", ">="), (">", "<=")]
CALL_STMT = re.compile(r'^(\s*)((?:[A-Za-z_][\w:]*(?:\.|->))*[A-Z][\w]*\s*\([^;{}]*\)\s*;)\s*(//.*)?$')
INT_LIT = re.compile(r'(?<![\w.])(\d+)(?![\w.])')
# Lines that place or paint something (positions, sizes, colours, font sizes): a constant moved by one
# there shifts a pixel, which is no rule a test should pin, so only their comparisons and calls mutate.
LAYOUT = re.compile(r'\{\s*-?\d+(?:\.\d+)?f?\s*,|Theme::|Color|\b(?:Label|Emoji|Panel|ButtonBox|Button|Circle|Node|Body|'
                    r'Image|Icon|Text|Rect|Card|Badge|Pill|Ring|Glyph|Title|Caption|Frame)\(|kFont|Size\(|Vec2|\bfloat\b|fx->|ShiftOrder|mTimeoutMs|'
                    r'SetLocalPosition|SetLocalScale|SetSize|mFontSize|columns|\brow\b|buf\[')


def strip_strings(line):
    """The line with string and character literals blanked, so operators inside texts are not mutated."""
    return re.sub(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'', lambda m: " " * len(m.group(0)), line)


def comparison_sites(code):
    """Comparison operators written as binary operators with a space either side, which is how this code
    writes them; template brackets, shifts, arrows and stream operators never stand that way."""
    sites = []
    for m in re.finditer(r'(?<=\s)(<=|>=|==|!=|<|>)(?=\s)', code):
        sites.append((m.start(1), m.group(1)))
    return sites


def candidates(path):
    out = []
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        lines = f.read().split("\n")
    for n, line in enumerate(lines, 1):
        if SKIP_LINE.search(line) or "#include" in line:
            continue
        code = strip_strings(line)
        for k, (col, op) in enumerate(comparison_sites(code)):
            repl = dict(CMP)[op]
            out.append((path, n, "cmp", k, line[:col] + repl + line[col + len(op):]))
        consts = [] if LAYOUT.search(code) else [m for m in INT_LIT.finditer(code)]
        for k, m in enumerate(consts):
            v = int(m.group(1))
            for d, tag in ((1, "+1"), (-1, "-1")):
                if v + d < 0:
                    continue
                out.append((path, n, "const" + tag, k,
                            line[:m.start(1)] + str(v + d) + line[m.end(1):]))
        m = CALL_STMT.match(code)
        if m and not re.match(r'\s*(return|if|while|for|case|else)\b', code):
            out.append((path, n, "call", 0, m.group(1) + ";  // mutant: call removed"))
    return out


def mutant_id(c):
    return "%s:%d:%s:%d" % (c[0], c[1], c[2], c[3])


def suites_for(path):
    for prefix, suites in SUITES:
        if path.startswith(prefix):
            return suites
    return []


def load_equivalent():
    eq = {}
    p = os.path.join(os.path.dirname(os.path.abspath(__file__)), "equivalent.txt")
    if os.path.exists(p):
        for line in open(p, encoding="utf-8"):
            line = line.strip()
            if line and not line.startswith("#"):
                mid, _, why = line.partition(" ")
                eq[mid] = why.strip()
    return eq


def make_tree(base, i, jobs):
    """A scratch copy of the committed-or-working sources with its own optimised build of the suites."""
    src = os.path.join(base, "src%d" % i)
    if not os.path.exists(src):
        shutil.copytree(ROOT, src, ignore=shutil.ignore_patterns(".git", "build", "build-*", "*.png"))
    bld = os.path.join(src, "build")
    if not os.path.exists(os.path.join(bld, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", src, "-B", bld, "-DCMAKE_BUILD_TYPE=Release", "-DSIZZLE_TESTS=ON",
                        "-DSIZZLE_BENCH=OFF", "-DSIZZLE_LONG_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    return src, bld


def build(bld, targets, jobs):
    r = subprocess.run(["cmake", "--build", bld, "-j", str(jobs), "--target"] + targets,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return r.returncode == 0, r.stdout


def run_suites(bld, suites, timeout):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    for s in suites:
        exe = os.path.join(bld, s)
        try:
            r = subprocess.run([exe, "--gtest_brief=1"], cwd=bld, env=env, timeout=timeout,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        except subprocess.TimeoutExpired:
            return "killed", s + " timed out"
        if r.returncode != 0:
            failed = re.findall(r'\[  FAILED  \] (\S+)', r.stdout)
            return "killed", "%s: %s" % (s, failed[0] if failed else "exit %d" % r.returncode)
    return "survived", ""


def judge(tree, c, jobs, timeout):
    src, bld = tree
    path = os.path.join(src, c[0])
    original = open(path, encoding="utf-8").read()
    lines = original.split("\n")
    lines[c[1] - 1] = c[4]
    suites = suites_for(c[0])
    try:
        open(path, "w", encoding="utf-8").write("\n".join(lines))
        ok, log = build(bld, suites, jobs)
        if not ok:
            return "stillborn", ""
        return run_suites(bld, suites, timeout)
    finally:
        open(path, "w", encoding="utf-8").write(original)
        # Bump the time so the restored file is rebuilt before the next mutant of another line.
        os.utime(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--files", nargs="*", default=DEFAULT_FILES, help="globs relative to the repository")
    ap.add_argument("--count", type=int, default=40, help="mutants to sample (0: all)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--workers", type=int, default=2, help="scratch trees judged in parallel")
    ap.add_argument("--jobs", type=int, default=4, help="compile jobs per tree")
    ap.add_argument("--timeout", type=int, default=300, help="seconds a suite may run")
    ap.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "sizzle-mutants"))
    ap.add_argument("--only", nargs="*", help="mutant ids to judge instead of a sample")
    ap.add_argument("--list", action="store_true", help="print the sample's ids and lines, run nothing")
    ap.add_argument("--fresh", action="store_true", help="copy the sources anew into the scratch trees")
    a = ap.parse_args()

    files = sorted({p for g in a.files for p in glob.glob(g, root_dir=ROOT) if p.endswith(".cpp")})
    pool = [c for f in files for c in candidates(f)]
    if a.only:
        want = set(a.only)
        sample = [c for c in pool if mutant_id(c) in want]
    else:
        rng = random.Random(a.seed)
        sample = pool if a.count <= 0 or a.count >= len(pool) else rng.sample(pool, a.count)
        sample.sort(key=lambda c: (c[0], c[1], c[2], c[3]))
    if a.list:
        for c in sample:
            print(mutant_id(c), "|", c[4].strip())
        print("%d candidates in %d files, %d in the sample" % (len(pool), len(files), len(sample)))
        return 0

    if a.fresh and os.path.exists(a.work):
        shutil.rmtree(a.work)
    os.makedirs(a.work, exist_ok=True)
    trees = []
    for i in range(max(1, a.workers)):
        t = make_tree(a.work, i, a.jobs)
        ok, log = build(t[1], sorted({s for c in sample for s in suites_for(c[0])}), a.jobs)
        if not ok:
            print(log[-4000:])
            print("mutants: the unmutated tree does not build", file=sys.stderr)
            return 2
        verdict, why = run_suites(t[1], sorted({s for c in sample for s in suites_for(c[0])}), a.timeout)
        if verdict != "survived":
            print("mutants: the unmutated suites fail (%s); fix them first" % why, file=sys.stderr)
            return 2
        trees.append(t)

    equivalent = load_equivalent()
    results = {}
    start = time.time()
    free = list(range(len(trees)))
    with concurrent.futures.ThreadPoolExecutor(len(trees)) as ex:
        futures = {}
        queue = list(sample)
        while queue or futures:
            while queue and free:
                c = queue.pop(0)
                i = free.pop()
                futures[ex.submit(judge, trees[i], c, a.jobs, a.timeout)] = (c, i)
            done, _ = concurrent.futures.wait(futures, return_when=concurrent.futures.FIRST_COMPLETED)
            for fu in done:
                c, i = futures.pop(fu)
                free.append(i)
                verdict, why = fu.result()
                if verdict == "survived" and mutant_id(c) in equivalent:
                    verdict, why = "equivalent", equivalent[mutant_id(c)]
                results[mutant_id(c)] = (verdict, why, c)
                print("%-10s %s | %s %s" % (verdict, mutant_id(c), c[4].strip()[:90],
                                            ("(" + why + ")") if why else ""), flush=True)

    counts = {}
    for v, _, _ in results.values():
        counts[v] = counts.get(v, 0) + 1
    judged = counts.get("killed", 0) + counts.get("survived", 0) + counts.get("equivalent", 0)
    live = counts.get("killed", 0) + counts.get("survived", 0)
    print()
    print("| verdict | mutants |")
    print("|---|---|")
    for v in ("killed", "survived", "equivalent", "stillborn"):
        print("| %s | %d |" % (v, counts.get(v, 0)))
    if live:
        print("killed %d of %d non-equivalent mutants (%.0f %%) in %.0f s; %d judged, %d stillborn"
              % (counts.get("killed", 0), live, 100.0 * counts.get("killed", 0) / live,
                 time.time() - start, judged, counts.get("stillborn", 0)))
    survivors = [r for r in results.values() if r[0] == "survived"]
    if survivors:
        print("\nsurvivors:")
        for _, _, c in sorted(survivors, key=lambda r: mutant_id(r[2])):
            print("  " + mutant_id(c), "|", c[4].strip())
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
