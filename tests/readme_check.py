#!/usr/bin/env python3
"""The README states what the build knows: the Layout table's uses are the
libraries' LINKS, and its lupdate command reads every folder with texts.

readme_check.py README LAYERS TRANSLATED_FOLDERS ROOT
"""
import re
import sys
from pathlib import Path


def read_layers(path):
    """The folders and their uses from the build's Layers.cmake."""
    folders, uses = [], {}
    for line in Path(path).read_text().splitlines():
        m = re.fullmatch(r"set\(HUEMIX_(LAYER_FOLDERS|USES_(\w+))\s*(.*)\)", line.strip())
        if not m:
            continue
        values = [v for v in m.group(3).split(";") if v]
        if m.group(2):
            uses[m.group(2)] = set(values)
        else:
            folders = values
    return folders, uses


def layout_rows(readme):
    """(folder, uses) for each row of the Layout table, in order."""
    section = readme.split("## Layout", 1)[1].split("\n## ", 1)[0]
    rows = []
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        m = re.fullmatch(r"`(\w+)/`", cells[0]) if len(cells) == 3 else None
        if m:
            rows.append((m.group(1), set(re.findall(r"`(\w+)/`", cells[2]))))
    return rows


def check_layout(readme, folders, uses):
    faults = []
    rows = layout_rows(readme)
    listed = [folder for folder, _ in rows]
    for folder in set(folders) ^ set(listed):
        where = "the Layout table" if folder in folders else "the build"
        faults.append(f"{folder}/ is missing from {where}")
    for index, (folder, said) in enumerate(rows):
        built = uses.get(folder, set())
        if said != built:
            faults.append(f"{folder}/: the README says it uses {sorted(said)}, its LINKS {sorted(built)}")
        below = set(listed[index + 1:]) & built
        if below:
            faults.append(f"{folder}/ uses {sorted(below)}, listed below it")
    return faults


def check_lupdate(readme, translated, root):
    faults = []
    m = re.search(r"lupdate .*?-I \.\s+(.*?)\s+-ts", readme, re.S)
    said = set(m.group(1).split()) if m else set()
    if said != translated:
        faults.append(f"the README's lupdate reads {sorted(said)}, the build {sorted(translated)}")
    marks = re.compile(r"\btr\(|QT_TR_NOOP|QT_TRANSLATE_NOOP|QCoreApplication::translate")
    for source in sorted(root.glob("*/*.[ch]*")):
        folder = source.parent.name
        if source.suffix in (".cpp", ".h") and folder not in translated and marks.search(source.read_text()):
            faults.append(f"{source.relative_to(root)} has texts to translate, but lupdate does not read {folder}/")
            translated = translated | {folder}
    return faults


def main():
    readme = Path(sys.argv[1]).read_text()
    folders, uses = read_layers(sys.argv[2])
    translated = set(sys.argv[3].split())
    faults = check_layout(readme, folders, uses) + check_lupdate(readme, translated, Path(sys.argv[4]))
    for fault in faults:
        print(fault)
    if not faults:
        print("The README agrees with the build")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
