#!/usr/bin/env python3
"""Runs the commands that README.md and docs/*.md show, as written.

A ```sh block runs whole in bash with errexit and pipefail; a ```console
block runs each command after "$ " (with its continuation lines) and needs
exit status 0. A block right after the comment line
<!-- not run: REASON --> is left out and REASON printed; after
<!-- fails on purpose --> each command must exit with status 1 or 2 (a
file or a usage error) rather than 0, a crash or a missing program.

All run in one scratch folder holding a copy of examples/, with the
folder of the zmtcup given first on PATH, in the order the files list
them: README.md, then docs/ by name.

usage: doc_commands.py SOURCE_DIR ZMTCUP OUT_DIR
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

FENCE = re.compile(r"^```(\w*)\s*$")
NOT_RUN = re.compile(r"^<!-- not run: (.+) -->$")
FAILS = "<!-- fails on purpose -->"


def blocks(text):
    """(kind, marker line before the fence, body lines) of each fence."""
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        before = lines[i - 1].strip() if i > 0 else ""
        j = i + 1
        while j < len(lines) and lines[j].rstrip() != "```":
            j += 1
        yield m.group(1), before, lines[i + 1:j]
        i = j + 1


def console_commands(body):
    commands, current = [], None
    for line in body:
        if current is not None:
            current += "\n" + line
        elif line.startswith("$ "):
            current = line[2:]
        else:
            continue
        if current.endswith("\\"):
            continue
        commands.append(current)
        current = None
    return commands


def main():
    source, zmtcup, out = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
    if out.exists():
        shutil.rmtree(out)
    scratch = out / "scratch"
    scratch.mkdir(parents=True)
    shutil.copytree(source / "examples", scratch / "examples")
    env = dict(os.environ)
    env["PATH"] = str(zmtcup.parent) + os.pathsep + env["PATH"]
    env["LC_ALL"] = "C.UTF-8"

    documents = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
    failures, ran, skipped = [], 0, 0
    for doc in documents:
        name = doc.relative_to(source)
        for kind, before, body in blocks(doc.read_text(encoding="utf-8")):
            if kind not in ("sh", "console"):
                continue
            reason = NOT_RUN.match(before)
            if reason:
                skipped += 1
                print(f"{name}: not run ({reason.group(1)}): {body[0] if body else ''}")
                continue
            fails = before == FAILS
            scripts = ["\n".join(body)] if kind == "sh" else console_commands(body)
            for script in scripts:
                ran += 1
                prelude = "set -e -o pipefail\n" if kind == "sh" else "set -o pipefail\n"
                done = subprocess.run(["bash", "-c", prelude + script], cwd=scratch,
                                      env=env, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, timeout=300)
                good = done.returncode in (1, 2) if fails else done.returncode == 0
                if not good:
                    failures.append(
                        f"{name}: exit {done.returncode}: {script}\n"
                        f"{done.stderr.decode(errors='replace')[-2000:]}")
    for f in failures:
        print("FAILED: " + f, file=sys.stderr)
    print(f"{ran} commands run, {skipped} blocks not run, {len(failures)} failed")
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
