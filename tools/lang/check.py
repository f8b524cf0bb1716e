#!/usr/bin/env python3
"""Checks data/Language.csv and data/Name.csv against the table format the game loads.

Every row has exactly 11 fields (so no text holds a comma), LF line ends only, no line break
after the last row, integer ids without repeats, no empty or padded text (Name id 0, the empty
weapon slot, is empty on purpose). Also checks coverage: every id of ids.txt has a text row and
every name id held by the item tables has a name row.
Exit status 1 on any problem.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
COLUMNS = 11
HEADER = "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU"
# (table, column holding a name id)
NAME_HOLDERS = [("Weapon.csv", "ITEM_NAME_INT"), ("Skin.csv", "NAME_INT"), ("Shield.csv", "NAME_INT"),
                ("Helmet.csv", "NAME_INT"), ("Wing.csv", "NAME_INT"), ("Skill.csv", "NAME_INT"),
                ("Craft.csv", "NAME_INT")]

problems = []


def fail(msg):
    problems.append(msg)


def check_table(name, empty_allowed=()):
    path = os.path.join(DATA, name)
    raw = open(path, "rb").read()
    if b"\r" in raw:
        fail(f"{name}: holds a carriage return")
    if raw.endswith(b"\n"):
        fail(f"{name}: line break after the last row")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        fail(f"{name}: not UTF-8 ({e})")
        return {}
    lines = text.split("\n")
    if lines[0] != HEADER:
        fail(f"{name}: header is {lines[0]!r}, expected {HEADER!r}")
    rows = {}
    for n, line in enumerate(lines[1:], 2):
        fields = line.split(",")
        if len(fields) != COLUMNS:
            fail(f"{name}:{n}: {len(fields)} fields, expected {COLUMNS}")
            continue
        try:
            key = int(fields[0])
        except ValueError:
            fail(f"{name}:{n}: id {fields[0]!r} is not an integer")
            continue
        if key in rows:
            fail(f"{name}:{n}: id {key} repeated")
        rows[key] = fields[1:]
        for col, t in zip(HEADER.split(",")[1:], fields[1:]):
            if t == "" and key not in empty_allowed:
                fail(f"{name}:{n}: id {key} has no {col} text")
            if t != t.strip():
                fail(f"{name}:{n}: id {key} {col} text has blanks around it")
        if key in empty_allowed and any(fields[1:]):
            fail(f"{name}:{n}: id {key} should be empty in every language")
    return rows


def held_name_ids():
    held = {}
    for table, column in NAME_HOLDERS:
        path = os.path.join(DATA, table)
        if not os.path.exists(path):
            continue
        lines = open(path, encoding="utf-8").read().split("\n")
        cols = lines[0].split(",")
        if column not in cols:
            fail(f"{table}: no column {column}")
            continue
        i = cols.index(column)
        for line in lines[1:]:
            f = line.split(",")
            if len(f) > i and f[i].strip():
                held.setdefault(int(f[i]), table)
    return held


def main():
    lang = check_table("Language.csv")
    names = check_table("Name.csv", empty_allowed=(0,))
    ids_path = os.path.join(HERE, "ids.txt")
    for n, line in enumerate(open(ids_path, encoding="utf-8"), 1):
        key = int(line.split("\t")[0])
        if key not in lang:
            fail(f"ids.txt:{n}: text {key} has no row in Language.csv")
    for key, table in sorted(held_name_ids().items()):
        if key not in names:
            fail(f"Name.csv: name {key} (held by {table}) has no row")
    for p in problems:
        print(p)
    print(f"Language.csv: {len(lang)} rows; Name.csv: {len(names)} rows; {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
