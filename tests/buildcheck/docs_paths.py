#!/usr/bin/env python3
"""Every path and `make` target that README.md and docs/*.md name exists.

What counts as a name, and where it is looked for:

- Paths are read from inline code (`...`), fenced code blocks and the
  targets of Markdown links. A word is a path when it holds a "/" and
  otherwise only letters, digits and "_ . - + /".
  - A path whose first part is an entry at the top of the repository
    (src/, tests/, docs/, scripts/, .ci/run, ...) must exist in the source
    tree; a trailing "/" asks for a folder.
  - A path under build/ is a build output: it must exist in the build tree
    this test runs in (--build, the CMake binary folder), so the check runs
    after the build, as CTest does.
  - A link target is taken relative to the document that holds it.
  - Anything else is not a repository path and is not checked: absolute
    paths (the reader's own folders), paths beginning with "./" or "../"
    (relative to wherever a command runs, e.g. the backup folder beside the
    run folder), paths whose first part is no entry at the top of the
    repository (a folder a command makes, such as settings-shots/), URLs,
    and words with a placeholder or a glob in them ("<dpi>", "*", "${dpi}",
    "…").
- A file name without a folder is checked when it is a source file (its
  ending one of SOURCE_ENDINGS): some file of the repository has that name.
  Other bare names (software.ini, log.txt, quenmoraxdb.db, odbc.ini) are
  files the program reads or writes at run time, not files of the
  repository.
- `make <target>` in inline code or a code block must name a target of the
  top Makefile.

Every name that is missing is printed with its document and line, and the
test fails. With --expect FILE the check runs on a fixture instead
(docsfixture/): it passes when the names missing are exactly those the file
lists, one a line, so the rules above are tested both ways.
"""

import argparse
import os
import re
import sys
from pathlib import Path

SOURCE_ENDINGS = {".h", ".cpp", ".py", ".sh", ".cmake", ".tsv", ".ts", ".supp"}
PATH_WORD = re.compile(r"^[A-Za-z0-9_.+/-]+$")
PLACEHOLDER = re.compile(r"[<>*${}…?\[\]]")
INLINE_CODE = re.compile(r"`([^`\n]+)`")
LINK = re.compile(r"\]\(([^)\s]+)\)")
MAKE = re.compile(r"(?:^|[\s;&|(])make\s+([A-Za-z][\w-]*)")


def repository_files(root):
    """Every file of the source tree, relative to it; build trees (a folder
    holding CMakeCache.txt) and .git are not part of it."""
    files = []
    for folder, subfolders, names in os.walk(root):
        if folder != str(root) and "CMakeCache.txt" in names:
            subfolders[:] = []
            continue
        subfolders[:] = [d for d in subfolders if d != ".git"]
        for name in names:
            files.append(os.path.relpath(os.path.join(folder, name), root))
    return files


def makefile_targets(makefile):
    targets = set()
    for line in makefile.read_text(encoding="utf-8").splitlines():
        m = re.match(r"^([A-Za-z][\w-]*(?:\s+[A-Za-z][\w-]*)*)\s*:(?!=)", line)
        if m:
            targets.update(m.group(1).split())
    return targets


def code_pieces(text):
    """(line number, text) of every inline code span and code block line."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            yield number, line
        else:
            for m in INLINE_CODE.finditer(line):
                yield number, m.group(1)


def link_targets(text):
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if not fenced:
            for m in LINK.finditer(line):
                yield number, m.group(1)


class Checker:
    def __init__(self, root, build):
        self.root = root
        self.build = build
        files = repository_files(root)
        self.files = set(files)
        self.folders = {str(Path(f).parent) for f in files}
        for f in files:
            parent = Path(f).parent
            while str(parent) != ".":
                self.folders.add(str(parent))
                parent = parent.parent
        self.basenames = {Path(f).name for f in files}
        self.top = {Path(f).parts[0] for f in files}
        self.targets = makefile_targets(root / "Makefile")
        self.missing = []

    def in_tree(self, path, folder):
        path = path.rstrip("/")
        if folder:
            return path in self.folders
        return path in self.files or path in self.folders

    def check_word(self, doc, number, word):
        word = word.strip("\"'(),;:")
        if word.endswith(".") and not word.endswith(".."):
            word = word[:-1]
        if not word or PLACEHOLDER.search(word) or not PATH_WORD.match(word):
            return
        folder = word.endswith("/")
        if "/" not in word.rstrip("/"):
            if not folder and Path(word).suffix in SOURCE_ENDINGS and word not in self.basenames:
                self.missing.append(f"{doc}:{number}: no file named {word} in the repository")
            return
        if word.startswith(("/", "./", "../")):
            return
        first = word.split("/", 1)[0]
        if first == "build":
            target = self.build / word.split("/", 1)[1]
            if not target.exists() or (folder and not target.is_dir()):
                self.missing.append(f"{doc}:{number}: {word} is not made by the build")
        elif first in self.top:
            if not self.in_tree(word, folder):
                self.missing.append(f"{doc}:{number}: {word} does not exist")

    def check_link(self, doc_path, doc, number, target):
        if re.match(r"^[a-z]+:", target) or target.startswith("#"):
            return
        target = target.split("#", 1)[0]
        if not target or PLACEHOLDER.search(target):
            return
        resolved = (doc_path.parent / target).resolve()
        try:
            relative = resolved.relative_to(self.root.resolve())
        except ValueError:
            self.missing.append(f"{doc}:{number}: link {target} leaves the repository")
            return
        if not self.in_tree(str(relative), target.endswith("/")):
            self.missing.append(f"{doc}:{number}: link {target} does not exist")

    def check_document(self, doc_path):
        doc = str(doc_path.relative_to(self.root))
        text = doc_path.read_text(encoding="utf-8")
        for number, piece in code_pieces(text):
            for word in piece.split():
                self.check_word(doc, number, word)
            for m in MAKE.finditer(piece):
                if m.group(1) not in self.targets:
                    self.missing.append(f"{doc}:{number}: make {m.group(1)} is no target of the Makefile")
        for number, target in link_targets(text):
            self.check_link(doc_path, doc, number, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, type=Path)
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--expect", type=Path,
                        help="the names a fixture is known to miss; pass when exactly those miss")
    args = parser.parse_args()
    checker = Checker(args.root, args.build)
    documents = [args.root / "README.md"] + sorted((args.root / "docs").rglob("*.md"))
    for doc in documents:
        checker.check_document(doc)
    if args.expect:
        expected = set(args.expect.read_text(encoding="utf-8").splitlines()) - {""}
        found = set(checker.missing)
        for line in sorted(expected - found):
            print(f"not reported, though missing: {line}")
        for line in sorted(found - expected):
            print(f"reported, though not expected: {line}")
        print(f"fixture: {len(found & expected)} of {len(expected)} missing names reported")
        return 0 if found == expected else 1
    for line in checker.missing:
        print(line)
    print(f"{len(documents)} documents checked, {len(checker.missing)} names missing")
    return 1 if checker.missing else 0


if __name__ == "__main__":
    sys.exit(main())
