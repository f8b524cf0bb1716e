#!/usr/bin/env python3
"""Writes the game's item, stage, craft, skill and chained-quest tables into data/.

The language and name tables are written by hand and are not touched here.
Run from anywhere: python3 tools/gen_tables.py
Every file: header line, LF line ends, no comma inside a field, no line break after the last row.
"""
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# Name-table id ranges (see data/README.md).
NAME_WEAPON = 0      # weapon id n -> name id n (row 0: the empty slot)
NAME_SKIN = 1000     # skin row id n (index + 1) -> 1000 + n
NAME_SHIELD = 2000
NAME_HELMET = 3000
NAME_WING = 4000
NAME_SKILL = 5000    # skill number n -> 5000 + n

MAX_WEAPON = 100
KINDS = ["Sword", "Axe", "Spear", "Hammer", "Twinblade"]
# Attack interval per kind: the damage is scaled by it so every kind hits about as hard per second.
KIND_SPEED = [0.30, 0.45, 0.35, 0.60, 0.20]
RARITY_WORD = {1: "Rusty", 2: "Iron", 3: "Knight", 4: "Rune", 5: "Astral", 6: "Divine"}
# Damage of a 0.30 s weapon of each rarity at level 0.
RARITY_BASE = {1: 12, 2: 30, 3: 75, 4: 180, 5: 420, 6: 900}
# Slash effect / trail colour selector and glow selector per rarity.
RARITY_EF = {1: 0, 2: 8, 3: 3, 4: 1, 5: 5, 6: 5}
RARITY_GLOW = {1: 0, 2: 0, 3: 1, 4: 2, 5: 3, 6: 3}
RARITY_PROC = {1: 0, 2: 5, 3: 8, 4: 12, 5: 18, 6: 25}

# Normal enemy kinds 1..8 and boss kinds 1..7 (templates in every battle scene).
NORMAL_KINDS = 8
BOSS_GOLEM = 6
BOSS_DEATH_KNIGHT = 7

# Chapter drops of the normal stages, as the drop rules hand them out per chapter.
CHAPTER_DROP_A = [2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 13, 12, 18, 20, 19, 18]


def write(name, header, rows):
    path = os.path.join(DATA, name)
    lines = [",".join(header)]
    for row in rows:
        fields = [str(v) for v in row]
        for f in fields:
            assert "," not in f and "\n" not in f and "\r" not in f, (name, f)
        assert len(fields) == len(header), (name, row)
        lines.append(",".join(fields))
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines))


def real(v):
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return text if text else "0"


def weapon_rarity(wid):
    # Fixed ids the draw rules fall back on: 1 (rarity 1), 2 (2), 16 (3), 26 (4), 50 (5).
    if wid == 1:
        return 1
    if 2 <= wid <= 15:
        return 2
    if 16 <= wid <= 25:
        return 3
    if 26 <= wid <= 35:
        return 4
    if 36 <= wid <= 49:
        return 1
    if 50 <= wid <= 59:
        return 5
    if 60 <= wid <= 74:
        return 1
    if 75 <= wid <= 85:
        return 2
    if 86 <= wid <= 95:
        return 3
    if 96 <= wid <= 100:
        return 6  # one advanced five-star weapon per kind; draws never roll this rarity
    return 4


def weapons():
    header = ["ID", "ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARITY", "ITEM_DAMAGE", "ITEM_ATSPEED",
              "ITEM_DPS", "ITEM_SP_NUM", "ITEM_SP_VALUE", "ITME_TYPE", "ITEM_EF_TYPE",
              "ITEM_GLOW_TYPE", "ITEM_W_TYPE", "ITEM_ETC"]
    rows = [[0, "Empty", NAME_WEAPON, 1, 0, real(1.0), 0, 0, 0, 0, 0, 0, 0, ""]]
    seen = {}
    for wid in range(1, MAX_WEAPON + 1):
        r = weapon_rarity(wid)
        n = seen.get(r, 0)
        seen[r] = n + 1
        kind = n % len(KINDS)
        tier = n // len(KINDS)  # later weapons of the same rarity and kind hit a little harder
        speed = KIND_SPEED[kind]
        damage = int(round(RARITY_BASE[r] * (1 + 0.08 * tier) * speed / 0.30))
        dps = int(round(damage / speed))
        sp_num = 0 if r == 1 else 1 + (kind * 2 + r + tier) % 11
        sp_val = RARITY_PROC[r] + (2 * tier if sp_num else 0)
        ef = RARITY_EF[r] if kind != 3 else (2 if r >= 3 else RARITY_EF[r])
        name = "%s %s %d" % (RARITY_WORD[r], KINDS[kind], tier + 1)
        rows.append([wid, name, NAME_WEAPON + wid, r, damage, real(speed), dps, sp_num, sp_val,
                     kind, ef, RARITY_GLOW[r], kind, ""])
    write("Weapon.csv", header, rows)


def skins():
    header = ["ID", "SKIN_NAME", "SKIN_RARE", "SKIN_TYPE", "SKIN_MSPEED", "SKIN_SPNUM",
              "SKIN_SPVAL", "SKIN_BUYTYPE", "SKIN_PRICE", "SKIN_ETC", "NAME_INT", "P_DAMUP"]
    rows = []
    for i in range(15):
        rid = i + 1
        crafted = i >= 10
        rare = 1 + i // 3
        price = 0 if i == 0 else (0 if crafted else 100 * i * (1 + i // 4))
        rows.append([rid, "Skin%d" % rid, rare, 0, 2 * (i // 2), (i % 5) + 1 if i else 0,
                     5 * rare if i else 0, 1 if crafted else 0, price, "", NAME_SKIN + rid,
                     i // 2 + (3 if crafted else 0)])
    write("Skin.csv", header, rows)


def armour(name, prefix, name_base, helmet):
    header = ["ID", "SHIELD_NAME", "SHIELD_RARE", "SHIELD_TYPE", "SHIELD_HP", "SHIELD_DEF",
              "SHIELD_MAGICCHANCE", "SHIELD_BUYTYPE", "SHIELD_PRICE", "SHIELD_SPNUM",
              "SHIELD_SPVAL", "SHIELD_ETC", "NAME_INT"]
    rows = []
    for i in range(20):
        rid = i + 1
        crafted = i >= 12
        rare = 1 + i // 4
        hp = 2 + 2 * i
        block = 1 + i if not helmet else 1 + (i * 3) // 4
        magic = i // 3
        price = 0 if i == 0 else (0 if crafted else 5 * i * rare)
        if i == 0:
            sp_num, sp_val = 0, 0
        elif helmet:
            sp_num, sp_val = 1 + (i + 4) % 11, 4 + rare * 2
        else:
            sp_num, sp_val = 1 + (i - 1) % 10, 5 + rare * 3
        rows.append([rid, "%s%d" % (prefix, rid), rare, 0, hp, block, magic, 1 if crafted else 0,
                     price, sp_num, sp_val, "", name_base + rid])
    write(name, header, rows)


def wings():
    header = ["ID", "WING_NAME", "WING_RARE", "WING_TYPE", "WING_DAMAGE", "WING_CRITICAL",
              "WING_CRI_DAMAGE", "WING_BUYTYPE", "WING_PRICE", "WING_SPNUM", "WING_SPVAL",
              "WING_ETC", "NAME_INT"]
    rows = []
    for i in range(20):
        rid = i + 1
        crafted = i >= 12
        rare = 1 + i // 4
        price = 0 if i == 0 else (0 if crafted else 5 * i * rare)
        sp_num, sp_val = (0, 0) if i == 0 else (1 + (i + 7) % 11, 4 + rare * 2)
        rows.append([rid, "Wing%d" % rid, rare, 0, 2 + 2 * i, 1 + i // 2, 5 + 5 * i,
                     1 if crafted else 0, price, sp_num, sp_val, "", NAME_WING + rid])
    write("Wing.csv", header, rows)


def crafts():
    header = ["ID", "C_NAME", "C_M1", "C_M2", "C_M3", "C_M1_N", "C_M2_N", "C_M3_N", "C_TYPE",
              "C_GETITEMNUM", "C_ETC_NUM", "C_ETC_STRING", "NAME_INT"]
    rows = []
    # (tab, first crafted row id, recipe count, name base of the product)
    families = [(0, 11, 5, NAME_SKIN), (1, 13, 8, NAME_SHIELD), (2, 13, 8, NAME_HELMET),
                (3, 13, 8, NAME_WING)]
    for tab, first, count, name_base in families:
        for slot in range(1, count + 1):
            item = first + slot - 1
            # One chapter drop, one dungeon drop and one dismantle material: always three different.
            m1 = 2 + (tab * 5 + slot) % 19           # 2..20
            m2 = 21 + (tab + slot) % 5                # 21..25
            m3 = 26 + min(4, (slot - 1) // 2)         # 26..30
            assert len({m1, m2, m3}) == 3
            rows.append([slot + 100 * tab, "Craft%d_%d" % (tab, slot), m1, m2, m3,
                         10 + 5 * slot, 5 + 3 * slot, 2 + slot, tab, item, 0, "",
                         name_base + item])
    write("Craft.csv", header, rows)


SKILLS = [
    # (type, cooldown, delay, value) ; type 0 damage (value: percent of attack), 1 heal (percent)
    (0, 8.0, 0.3, 150),
    (0, 8.0, 0.3, 180),
    (0, 10.0, 0.4, 220),
    (1, 20.0, 0.2, 15),
    (0, 12.0, 0.5, 260),
    (0, 14.0, 0.4, 300),
    (0, 9.0, 0.2, 200),
    (1, 25.0, 0.2, 25),
    (0, 16.0, 0.6, 380),
    (0, 18.0, 0.5, 420),
    (0, 11.0, 0.3, 280),
    (0, 20.0, 0.7, 520),
    (1, 30.0, 0.3, 35),
    (0, 22.0, 0.6, 600),
    (0, 24.0, 0.8, 700),
    (0, 28.0, 0.8, 850),
    (0, 30.0, 1.0, 1000),
]


def skills():
    header = ["ID", "SKILL_NAME", "SKILL_TYPE", "SKILL_RARE", "SKILL_VALUE", "SKILL_SKILLNUM",
              "SKILL_COLDTIME", "SKILL_F_COLDTIME", "SKILL_BUYTYPE", "SKILL_PRICE_BUY",
              "SKILL_PRICE_UPGRADE", "SKILL_INFOR_F", "SKILL_INFOR_B", "SKILL_ETC", "NAME_INT"]
    rows = []
    for num, (kind, cool, delay, value) in enumerate(SKILLS):
        rare = 1 + num // 4
        price = 0 if num <= 4 else 5 * num * rare
        rows.append([num, "Skill%d" % num, kind, rare, value, num, real(cool), real(delay), 0,
                     price, 5 + 5 * rare, "", "", 0, NAME_SKILL + num])
    write("Skill.csv", header, rows)


def fastquests():
    header = ["ID", "Q_NAME_STRING", "Q_NAME", "Q_QUEST_TYPE_1", "Q_QUEST_TYPE_2",
              "Q_QUEST_VALUE", "Q_REWARD_TYPE_1", "Q_REWARD_TYPE_2", "Q_REWARD_VALUE", "Q_ETC"]
    rows = []
    # One round of the chain: kill, clear a stage, draw, boss kill, level, video, boss raid, mine.
    cycle = [(1, 0), (5, 0), (3, 0), (2, 0), (6, 0), (4, 0), (5, 1), (7, 0)]
    for step in range(1, 100):
        t1, t2 = cycle[(step - 1) % len(cycle)]
        rnd = (step - 1) // len(cycle)  # 0..12
        if t1 == 1:
            need = 20 + 30 * rnd
        elif t1 == 2:
            need = 1 + rnd
        elif t1 == 3:
            need = 5 + 5 * rnd
        elif t1 == 4:
            need = 1 + rnd // 3
        elif t1 == 5 and t2 == 0:
            need = min(150, 3 + 11 * rnd)
        elif t1 == 5:
            need = min(50, 1 + 3 * rnd)
        elif t1 == 6:
            need = min(50, 3 + 4 * rnd)
        else:
            need = min(5, 1 + rnd // 3)
        gems = 20 + 10 * rnd + (20 if t1 in (4, 7) else 0)
        rows.append([step, "FQ%d" % step, step, t1, t2, need, 2, 0, gems, ""])
    write("Fastquest.csv", header, rows)


def stage_header():
    h = ["ID", "STAGE_NAME", "STAGE_LV", "STAGE_WAVE"]
    for w in range(1, 6):
        h += ["STAGE_W%d_M%d" % (w, m) for m in range(1, 8)] + ["STAGE_W%d_BOSS" % w]
    h += ["STAGE_GET_GOLD", "STAGE_GET_EXP", "STAGE_EQ_TYPE", "STAGE_EQ_INDEX", "STAGE_EQ_PERSENT",
          "STAGE_MATERIAL_INDEX", "STAGE_MATERIAL_PERSENT", "STAGE_GET_MATERIAL_INDEX",
          "STAGE_GET_MATERIAL_NUMB", "ETC"]
    return h


def stage_row(sid, name, level, waves, gold, exp, mat, mat_n):
    """waves: list of (normal kinds, boss kind) per wave; kinds fill the slots from M1 on."""
    assert 1 <= len(waves) <= 5
    row = [sid, name, level, len(waves)]
    for w in range(5):
        if w < len(waves):
            kinds, boss = waves[w]
            assert len(kinds) <= 7 and (kinds or boss)
            row += list(kinds) + [0] * (7 - len(kinds)) + [boss]
        else:
            row += [0] * 8
    row += [gold, exp, 0, 0, real(0), mat, real(0), mat, mat_n, ""]
    return row


def normal_stages():
    rows = []
    for s in range(1, 151):
        c = (s - 1) // 10
        pos = (s - 1) % 10
        kinds = [c % NORMAL_KINDS + 1, (c + 1) % NORMAL_KINDS + 1, (c + 2) % NORMAL_KINDS + 1]
        if c == 0:
            nwaves = [1, 2, 2, 3, 3, 3, 4, 4, 4, 5][pos]
        else:
            nwaves = [2, 3, 3, 3, 4, 3, 4, 4, 5, 5][pos]
        waves = []
        for w in range(nwaves):
            count = min(7, 2 + pos // 2 + w + min(c, 4) // 2)
            wave = [kinds[(w + j) % 3] for j in range(count)]
            boss = 0
            last = w == nwaves - 1
            if last and pos == 9:
                boss = c % 5 + 1             # chapter boss
            elif last and pos == 4:
                boss = (c + 2) % 5 + 1       # mid-chapter boss
            waves.append((wave, boss))
        level = 2 * s - 1
        mat = CHAPTER_DROP_A[c]
        rows.append(stage_row(s, "Stage%d-%d" % (c + 1, pos + 1), level, waves, 50 * s, 20 * s,
                              mat, 1 + pos // 5 + c // 5))
    write("Stage.csv", stage_header(), rows)


def dungeon(name, boss_of, base_level, step, mat):
    rows = []
    for s in range(1, 51):
        nwaves = 1 + min(4, (s - 1) // 10)   # 1 wave at first, 5 from stage 41
        waves = []
        for w in range(nwaves):
            last = w == nwaves - 1
            count = min(7, 2 + s // 10 + w)
            kinds = [(s + w + j) % NORMAL_KINDS + 1 for j in range(count)]
            waves.append((kinds, boss_of(s, w) if last else 0))
        rows.append(stage_row(s, "%s%d" % (name.split(".")[0], s), base_level + step * (s - 1),
                              waves, 200 * s, 80 * s, mat, 1 + s // 10))
    write(name, stage_header(), rows)


def main():
    os.makedirs(DATA, exist_ok=True)
    weapons()
    skins()
    armour("Shield.csv", "Shield", NAME_SHIELD, helmet=False)
    armour("Helmet.csv", "Helmet", NAME_HELMET, helmet=True)
    wings()
    crafts()
    skills()
    fastquests()
    normal_stages()
    dungeon("Stage_M1.csv", lambda s, w: (s - 1) % 5 + 1, 20, 6, 23)
    dungeon("Stage_M2.csv", lambda s, w: BOSS_GOLEM, 30, 6, 24)
    dungeon("Stage_M3.csv", lambda s, w: BOSS_DEATH_KNIGHT, 40, 6, 25)


if __name__ == "__main__":
    main()
