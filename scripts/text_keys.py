#!/usr/bin/env python3
"""Lists the text keys the game shows to a player and the LanguageData rows they lack.

The table validator (`tablec --check`, rule "language") holds the keys of the table cells and the
list of keys the code names (CodeTextKeys in tables/ContentRules.cpp). This script covers what the
validator cannot see, and keeps that list honest:
  - templates: the text of every TextEx with m_Localization on;
  - code: literal texts handed to the translating calls (Tr, GetLanguage, Local, ShowShortage,
    PayCurrency) in the game's folders; a literal missing from CodeTextKeys is reported too;
  - with --tables, also the table cells (every column whose comment in tables/<Table>.h calls it
    a text key, and the building level keys LevelText + 1 to MaxLevel), for a tree not yet built.

  scripts/text_keys.py            prints every key without a row, with where it comes from
  scripts/text_keys.py --tables   the same, the table cells included
  scripts/text_keys.py --empty    also prints rows whose cell of some language is empty
  scripts/text_keys.py --all      prints every key found (table cells included), with where it comes from

Exits with 1 when a key lacks a row or the validator's list (or, with --empty, a row lacks a text).
"""
import csv
import glob
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LANGUAGES = ["zh", "en", "zhTW", "ja", "ko", "es", "pt"]
CODE_FOLDERS = ["framework", "state", "world", "lands", "buildings", "adventure", "ui", "services", "app"]
CODE_CALL = re.compile(r'\b(?:Tr|GetLanguage|Local|ShowShortage|PayCurrency)\((?:[^()"]*,\s*)?"((?:[^"\\]|\\.)*)"')
COLUMN = re.compile(r"X\(\s*([A-Za-z_:<>]+)\s*,\s*([A-Za-z_0-9]+)\s*\)\s*/\*(.*?)\*/")


def source_name(header_text, table):
    m = re.search(r'kSourceName\s*=\s*"([^"]+)"', header_text)
    return m.group(1) if m else table


def text_columns():
    """(csv file name, column, is list) for every column documented as a text key."""
    found = []
    for header in sorted(glob.glob(os.path.join(ROOT, "tables", "*Data.h"))):
        table = os.path.basename(header)[:-2]
        if table == "LanguageData":
            continue
        text = open(header, encoding="utf-8").read()
        for kind, name, comment in COLUMN.findall(text):
            comment = comment.strip()
            if re.match(r"(entry \w+: )?text key", comment):
                found.append((source_name(text, table), name, "Array" in kind))
    return found


def read_csv(name):
    path = os.path.join(ROOT, "assets", "tables", name + ".csv")
    if not os.path.exists(path):
        return None, []
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    return path, rows


def table_keys(add):
    for name, column, is_list in text_columns():
        path, rows = read_csv(name)
        if not rows or column not in rows[0]:
            continue
        at = rows[0].index(column)
        for line, row in enumerate(rows[1:], start=2):
            cell = row[at] if at < len(row) else ""
            for key in (cell.split("|") if is_list else [cell]):
                if key:
                    add(key, f"{name}.csv:{line} {column}")
    path, rows = read_csv("BuildingData")
    if rows:
        head = rows[0]
        for line, row in enumerate(rows[1:], start=2):
            prefix, top = row[head.index("LevelText")], row[head.index("MaxLevel")]
            if prefix and top.isdigit():
                for level in range(1, int(top) + 1):
                    add(prefix + str(level), f"BuildingData.csv:{line} LevelText")


def template_keys(add):
    def walk(node, where):
        if isinstance(node, dict):
            if node.get("m_Localization") is True and node.get("text"):
                add(node["text"], where)
            for value in node.values():
                walk(value, where)
        elif isinstance(node, list):
            for value in node:
                walk(value, where)

    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "templates", "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f), os.path.relpath(path, ROOT))


def code_keys(add):
    for folder in CODE_FOLDERS:
        for path in sorted(glob.glob(os.path.join(ROOT, folder, "**", "*.[ch]*"), recursive=True)):
            for number, line in enumerate(open(path, encoding="utf-8"), start=1):
                for key in CODE_CALL.findall(line):
                    if key:
                        add(key, f"{os.path.relpath(path, ROOT)}:{number}")


def validator_code_keys():
    """The keys of CodeTextKeys in tables/ContentRules.cpp; None when the file has no such list."""
    path = os.path.join(ROOT, "tables", "ContentRules.cpp")
    if not os.path.exists(path):
        return None
    text = open(path, encoding="utf-8").read()
    m = re.search(r"CodeTextKeys\(\)\s*\{.*?=\s*\{(.*?)\};", text, re.S)
    return set(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1))) if m else None


def main():
    flags = set(sys.argv[1:])
    keys = {}

    def add(key, where):
        keys.setdefault(key, where)

    if flags & {"--tables", "--all"}:
        table_keys(add)
    template_keys(add)
    code = {}
    code_keys(lambda key, where: code.setdefault(key, where))
    for key, where in code.items():
        add(key, where)

    path, rows = read_csv("LanguageData")
    head = rows[0]
    language = {row[0]: dict(zip(head, row)) for row in rows[1:] if row}

    if "--all" in flags:
        for key, where in keys.items():
            print(f"{where}\t{key}")
        return 0
    missing = [(where, key) for key, where in keys.items() if key not in language]
    for where, key in missing:
        print(f"{where}\tno row\t{key}")
    listed = validator_code_keys()
    unlisted = [] if listed is None else [(where, key) for key, where in code.items() if key not in listed]
    for where, key in unlisted:
        print(f"{where}\tnot in CodeTextKeys (tables/ContentRules.cpp)\t{key}")
    empty = []
    if "--empty" in flags:
        for key, row in language.items():
            lacking = [l for l in LANGUAGES if not row.get(l)]
            if lacking:
                empty.append(key)
                print(f"LanguageData.csv\tno {'/'.join(lacking)}\t{key}")
    print(f"{len(keys)} keys, {len(missing)} without a row, {len(unlisted)} code keys not in the validator's list"
          + (f", {len(empty)} rows with an empty text" if "--empty" in flags else ""), file=sys.stderr)
    return 1 if missing or unlisted or empty else 0


if __name__ == "__main__":
    sys.exit(main())
