#!/usr/bin/env python3
"""The releases of CHANGELOG.md, for the places that repeat them.

    release_notes.py check VERSION [TARNWING]
        The newest release of CHANGELOG.md is VERSION (the CMake project's), the metainfo's
        <releases> list the same versions with the same dates and lines, newest first, and
        `TARNWING --version` says VERSION.
    release_notes.py debian-changelog "NAME <EMAIL>"
        debian/changelog for the package, one entry per release.

A release in CHANGELOG.md is a heading "## VERSION (YYYY-MM-DD)", a paragraph saying what
changed (the metainfo's line), and optionally a list of "- " items.
"""

import datetime
import email.utils
import re
import subprocess
import sys
import textwrap
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CHANGELOG = ROOT / "CHANGELOG.md"
METAINFO = ROOT / "desktop" / "io.github.tarnwing.Tarnwing.metainfo.xml"
HEADING = re.compile(r"^## (\d+(?:\.\d+)+) \((\d{4}-\d{2}-\d{2})\)$")


@dataclass
class Release:
    version: str
    date: str
    line: str = ""
    items: list = field(default_factory=list)


def one_line(text):
    return " ".join(text.split())


def changelog_releases(path=CHANGELOG):
    releases = []
    paragraph = []  # the lines of the paragraph or item being read
    in_item = False

    def flush():
        nonlocal paragraph, in_item
        if paragraph and releases:
            text = one_line(" ".join(paragraph))
            if in_item:
                releases[-1].items.append(text)
            elif not releases[-1].line:
                releases[-1].line = text
        paragraph, in_item = [], False

    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip()
        if line.startswith("## "):
            flush()
            match = HEADING.match(line)
            if not match:
                raise SystemExit(f"{path.name}:{number}: a release heading is '## VERSION (YYYY-MM-DD)'")
            releases.append(Release(match[1], match[2]))
        elif line.startswith("- "):
            flush()
            in_item, paragraph = True, [line[2:]]
        elif not line:
            flush()
        elif releases:
            paragraph.append(line)
    flush()
    return releases


def metainfo_releases(path=METAINFO):
    component = ElementTree.parse(path).getroot()
    releases = []
    for release in component.iterfind("releases/release"):
        text = " ".join(p.text or "" for p in release.iterfind("description/p"))
        releases.append(Release(release.get("version", ""), release.get("date", ""), one_line(text)))
    return releases


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def check(version, tarnwing=None):
    problems = []
    notes = changelog_releases()
    store = metainfo_releases()
    if not notes:
        problems.append("CHANGELOG.md lists no release")
    elif notes[0].version != version:
        problems.append(f"the project is {version} but CHANGELOG.md's newest release is {notes[0].version}")
    for newer, older in zip(notes, notes[1:]):
        if version_key(newer.version) <= version_key(older.version) or newer.date < older.date:
            problems.append(f"CHANGELOG.md: {newer.version} must be newer than the {older.version} below it")
    for release in notes:
        if not release.line:
            problems.append(f"CHANGELOG.md: {release.version} has no line saying what changed")
        try:
            datetime.date.fromisoformat(release.date)
        except ValueError:
            problems.append(f"CHANGELOG.md: {release.version} has no real date ({release.date})")
    ours = [(r.version, r.date, r.line) for r in notes]
    theirs = [(r.version, r.date, r.line) for r in store]
    if ours != theirs:
        problems.append("the metainfo's <releases> differ from CHANGELOG.md:\n"
                        f"  CHANGELOG.md: {ours}\n  metainfo:     {theirs}")
    if tarnwing:
        said = subprocess.run([tarnwing, "--version"], capture_output=True, text=True).stdout.strip()
        if said != f"tarnwing {version}":
            problems.append(f"tarnwing --version says '{said}', not 'tarnwing {version}'")
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print(f"{version}: CHANGELOG.md, the metainfo and the program agree")
    return 1 if problems else 0


def debian_changelog(maintainer):
    entries = []
    for release in changelog_releases():
        lines = [item.replace("`", "") for item in [release.line] + release.items]
        body = "\n".join(textwrap.fill(item, width=78, initial_indent="  * ", subsequent_indent="    ")
                         for item in lines)
        when = datetime.datetime.fromisoformat(release.date).replace(tzinfo=datetime.timezone.utc)
        entries.append(f"tarnwing ({release.version}) unstable; urgency=medium\n\n{body}\n\n"
                       f" -- {maintainer}  {email.utils.format_datetime(when)}\n")
    return "\n".join(entries)


def main(args):
    if len(args) in (2, 3) and args[0] == "check":
        return check(*args[1:])
    if len(args) == 2 and args[0] == "debian-changelog":
        sys.stdout.write(debian_changelog(args[1]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
