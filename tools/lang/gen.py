#!/usr/bin/env python3
"""Writes data/Language.csv and data/Name.csv from the sources in this folder.

Language.csv: every texts_*.txt file (id | ten texts).
Name.csv: names.py, which reads the item tables in data/ to know each weapon's kind and rarity.
Run from anywhere: python3 tools/lang/gen.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "data")
HEADER = "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU"
LANGS = 10


def read_pipe_rows(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = [p.strip() for p in line.split("|")]
            if len(parts) != LANGS + 1:
                sys.exit(f"{path}:{n}: expected {LANGS + 1} fields, got {len(parts)}")
            key = int(parts[0])
            if key in rows:
                sys.exit(f"{path}:{n}: id {key} repeated")
            rows[key] = parts[1:]
    return rows


def write_table(path, rows):
    lines = [HEADER]
    for key in sorted(rows):
        texts = rows[key]
        for t in texts:
            if "," in t or "\n" in t or "\r" in t:
                sys.exit(f"{os.path.basename(path)}: id {key}: comma or line break in {t!r}")
        lines.append(",".join([str(key)] + list(texts)))
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines))


def language_rows():
    rows = {}
    for name in sorted(os.listdir(HERE)):
        if name.startswith("texts_") and name.endswith(".txt"):
            for key, texts in read_pipe_rows(os.path.join(HERE, name)).items():
                if key in rows:
                    sys.exit(f"{name}: id {key} also defined in another texts file")
                rows[key] = texts
    return rows


def main():
    write_table(os.path.join(DATA, "Language.csv"), language_rows())
    sys.path.insert(0, HERE)
    import names
    write_table(os.path.join(DATA, "Name.csv"), names.name_rows(DATA))


if __name__ == "__main__":
    main()
