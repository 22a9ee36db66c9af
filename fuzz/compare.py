#!/usr/bin/env python3
"""Runs random scripts through two builds of kvbench and compares how each run
ended: exit code and line, message, OkFlag, every variable, every list and its
position (kvbench --state). A change of the engine that must not change
behaviour is checked by building kvbench before and after it:

    fuzz/compare.py OLD_KVBENCH NEW_KVBENCH [COUNT] [SEED]

Prints the first scripts that differ (kept in build/compare/) and exits 1."""
import os
import random
import subprocess
import sys

ATOMS = ["x", "42", "-7", "%A", "%B", "%a", "%Q", "%Z", '"q,r"', '"', "a b", "", ",", ")", "(",
         "@", "zz", "K1", "k2"]
FUNCS = ["@LEN({})", "@SUCC({})", "@PRED({})", "@SUM({},{})", "@EQUAL({},{})", "@NOT({})",
         "@UPPER({})", "@SUBSTR({},{},{})", "@POS({},{})", "@MATCH({},{})", "@ITEM({})",
         "@INDEX({})", "@COUNT({})", "@NEXT({})", "@OK()", "@ZERO({})", "@GREATER({},{})",
         "@CHR({})", "@ASC({})", "@LE({})", "@X({})", "@LEN({}"]


def value(rng, depth=0):
    if depth < 3 and rng.random() < 0.35:
        f = rng.choice(FUNCS)
        return f.format(*[value(rng, depth + 1) for _ in range(f.count("{}"))])
    return "".join(rng.choice(ATOMS) for _ in range(rng.randint(1, 3)))


def line(rng, labels, index):
    v = lambda: value(rng)
    n = rng.randint(1, 3)
    choices = [
        lambda: "%{} = {}".format(rng.choice("ABCDQ"), v()),
        lambda: "%A = %A{}".format(v()),
        lambda: "%a = %A{}".format(v()),
        lambda: "%B = %B%A{}".format(v()),
        lambda: "LIST 4,CREATE{}".format(rng.choice(["", ",SORTED", ",sorted"])),
        lambda: "LIST {},ADD,{}".format(n, v()),
        lambda: "LIST {},INSERT,{}".format(n, v()),
        lambda: "LIST {},PUT,{}".format(n, v()),
        lambda: "LIST {},DELETE".format(n),
        lambda: "LIST {},SEEK,{}".format(n, rng.randint(-1, 5)),
        lambda: "LIST {},CLEAR".format(n),
        lambda: "LIST {},SAVEFILE,C:\\L{}.TXT".format(n, n),
        lambda: "LIST {},LOADFILE,C:\\L{}.TXT".format(rng.randint(1, 4), rng.randint(1, 4)),
        lambda: "LIST {},ASSIGN,{}".format(n, rng.randint(1, 4)),
        lambda: "IF {}".format(v()),
        lambda: "ELSE",
        lambda: "END",
        lambda: "GOTO {}".format(rng.choice(labels)),
        lambda: "I{}".format(v()),
        lambda: "  end {}".format(v()),
        lambda: "REM {}".format(v()),
        lambda: "OPTION FIELDSEP,{}".format(rng.choice(",|;")),
        lambda: "PARSE \"%C;%D\",{}".format(v()),
    ]
    return rng.choice(choices)()


def script(rng):
    labels = ["L1", "l1", "L2", "end", "x y", "L" * 130]
    lines = ["LIST 1,CREATE", "LIST 2,CREATE,SORTED", "LIST 3,CREATE,SORTED", "%N = 0", "REPEAT"]
    lines += [line(rng, labels, i) for i in range(rng.randint(1, 30))]
    lines += ["%N = @SUCC(%N)", "UNTIL @EQUAL(%N,3)"]
    lines += [line(rng, labels, i) for i in range(rng.randint(0, 10))]
    lines += [":" + label for label in labels if rng.random() < 0.7]
    return "\r\n".join(lines) + "\r\n"


def run(kvbench, path):
    try:
        out = subprocess.run([kvbench, "--state", path], capture_output=True, timeout=10).stdout
    except subprocess.TimeoutExpired:
        return b"timeout"
    # The first line holds the time, which differs between any two runs.
    return out.split(b"\n", 1)[1] if b"\n" in out else out


def main():
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 500
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    work = os.path.join("build", "compare")
    os.makedirs(work, exist_ok=True)
    differing = 0
    for k in range(count):
        path = os.path.join(work, "script%d.kvs" % k)
        with open(path, "w", newline="") as f:
            f.write(script(rng))
        a, b = run(old, path), run(new, path)
        if a != b:
            differing += 1
            print("differs: %s" % path)
            if differing >= 5:
                break
        else:
            os.remove(path)
    print("compared %d scripts, %d differ" % (k + 1, differing))
    sys.exit(1 if differing else 0)


main()
