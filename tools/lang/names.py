"""Item names for Name.csv.

Weapons are named from their row in data/Weapon.csv: the rarity picks a tier word and the kind
(ITEM_W_TYPE) a noun, so every sword reads as a sword in every language and a better sword as a
better one. Within a tier the weapons of one kind take distinct nouns, the grander ones going to
the higher tiers. Costumes and skills come from names_items.txt. Name id 0, the empty weapon slot,
is empty in every language.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ["EN", "KO", "JP", "CN", "CN2", "FR", "SP", "GE", "PO", "RU"]

# Per noun: the ten texts, then the grammatical gender for FR SP PO (m f mp fp) and GE RU (m f n pl).
N = lambda en, ko, jp, cn, cn2, fr, fr_g, sp, sp_g, ge, ge_g, po, po_g, ru, ru_g: {
    "EN": en, "KO": ko, "JP": jp, "CN": cn, "CN2": cn2, "FR": (fr, fr_g), "SP": (sp, sp_g),
    "GE": (ge, ge_g), "PO": (po, po_g), "RU": (ru, ru_g)}

# Kinds by ITEM_W_TYPE: 0 sword, 1 axe, 2 spear, 3 hammer, 4 twinblade. Six nouns each, humble first.
NOUNS = {
    0: [
        N("Shortsword", "숏소드", "ショートソード", "短剑", "短劍", "Épée courte", "f", "Espada corta", "f", "Kurzschwert", "n", "Espada curta", "f", "Короткий меч", "m"),
        N("Longsword", "롱소드", "ロングソード", "长剑", "長劍", "Épée longue", "f", "Espada larga", "f", "Langschwert", "n", "Espada longa", "f", "Длинный меч", "m"),
        N("Broadsword", "브로드소드", "ブロードソード", "阔剑", "闊劍", "Espadon", "m", "Espada ancha", "f", "Breitschwert", "n", "Montante", "m", "Палаш", "m"),
        N("Sabre", "사브르", "サーベル", "军刀", "軍刀", "Sabre", "m", "Sable", "m", "Säbel", "m", "Sabre", "m", "Сабля", "f"),
        N("Scimitar", "시미터", "シミター", "弯刀", "彎刀", "Cimeterre", "m", "Cimitarra", "f", "Krummsäbel", "m", "Cimitarra", "f", "Ятаган", "m"),
        N("Greatsword", "대검", "大剣", "巨剑", "巨劍", "Grande épée", "f", "Espadón", "m", "Großschwert", "n", "Espadão", "m", "Двуручный меч", "m"),
    ],
    1: [
        N("Hatchet", "손도끼", "ハチェット", "手斧", "手斧", "Hachette", "f", "Hacha de mano", "f", "Beil", "n", "Machadinha", "f", "Топорик", "m"),
        N("Battle Axe", "전투 도끼", "バトルアックス", "战斧", "戰斧", "Hache de guerre", "f", "Hacha de guerra", "f", "Streitaxt", "f", "Machado de guerra", "m", "Боевой топор", "m"),
        N("Double Axe", "양날 도끼", "ダブルアックス", "双刃斧", "雙刃斧", "Hache double", "f", "Hacha doble", "f", "Doppelaxt", "f", "Machado duplo", "m", "Двойной топор", "m"),
        N("Crescent Axe", "초승달 도끼", "三日月斧", "月牙斧", "月牙斧", "Hache lunaire", "f", "Hacha de media luna", "f", "Sichelaxt", "f", "Machado de meia-lua", "m", "Серповидный топор", "m"),
        N("Executioner Axe", "처형 도끼", "処刑斧", "处刑斧", "處刑斧", "Hache de bourreau", "f", "Hacha de verdugo", "f", "Henkersaxt", "f", "Machado de carrasco", "m", "Топор палача", "m"),
        N("Greataxe", "거대 도끼", "グレートアックス", "巨斧", "巨斧", "Grande hache", "f", "Gran hacha", "f", "Großaxt", "f", "Grande machado", "m", "Секира", "f"),
    ],
    2: [
        N("Spear", "창", "スピア", "长矛", "長矛", "Lance", "f", "Lanza", "f", "Speer", "m", "Lança", "f", "Копьё", "n"),
        N("Pike", "파이크", "パイク", "长枪", "長槍", "Pique", "f", "Pica", "f", "Pike", "f", "Pique", "m", "Пика", "f"),
        N("Trident", "삼지창", "トライデント", "三叉戟", "三叉戟", "Trident", "m", "Tridente", "m", "Dreizack", "m", "Tridente", "m", "Трезубец", "m"),
        N("Halberd", "할버드", "ハルバード", "斧枪", "斧槍", "Hallebarde", "f", "Alabarda", "f", "Hellebarde", "f", "Alabarda", "f", "Алебарда", "f"),
        N("Glaive", "글레이브", "グレイブ", "偃月刀", "偃月刀", "Guisarme", "f", "Guja", "f", "Glefe", "f", "Lança curva", "f", "Глефа", "f"),
        N("War Lance", "기창", "ウォーランス", "战枪", "戰槍", "Lance de guerre", "f", "Lanza de guerra", "f", "Kriegslanze", "f", "Lança de guerra", "f", "Боевое копьё", "n"),
    ],
    3: [
        N("Hammer", "해머", "ハンマー", "重锤", "重錘", "Marteau", "m", "Martillo", "m", "Hammer", "m", "Martelo", "m", "Молот", "m"),
        N("Warhammer", "워해머", "ウォーハンマー", "战锤", "戰錘", "Marteau de guerre", "m", "Martillo de guerra", "m", "Kriegshammer", "m", "Martelo de guerra", "m", "Боевой молот", "m"),
        N("Mace", "메이스", "メイス", "钉头锤", "釘頭錘", "Masse d'armes", "f", "Maza", "f", "Streitkolben", "m", "Maça", "f", "Булава", "f"),
        N("Morning Star", "모닝스타", "モーニングスター", "流星锤", "流星錘", "Étoile du matin", "f", "Lucero del alba", "m", "Morgenstern", "m", "Estrela da manhã", "f", "Моргенштерн", "m"),
        N("Crusher", "크러셔", "クラッシャー", "碎骨锤", "碎骨錘", "Broyeur", "m", "Triturador", "m", "Zermalmer", "m", "Esmagador", "m", "Сокрушитель", "m"),
        N("Great Hammer", "그레이트 해머", "グレートハンマー", "巨锤", "巨錘", "Grand marteau", "m", "Gran martillo", "m", "Großhammer", "m", "Grande martelo", "m", "Великий молот", "m"),
    ],
    4: [
        N("Twin Daggers", "쌍단검", "ツインダガー", "双匕首", "雙匕首", "Dagues jumelles", "fp", "Dagas gemelas", "fp", "Zwillingsdolche", "pl", "Adagas gêmeas", "fp", "Парные кинжалы", "pl"),
        N("Twinblades", "쌍검", "双剣", "双剑", "雙劍", "Lames jumelles", "fp", "Hojas gemelas", "fp", "Zwillingsklingen", "pl", "Lâminas gêmeas", "fp", "Парные клинки", "pl"),
        N("Dual Sabres", "쌍도", "双刀", "双刀", "雙刀", "Sabres jumeaux", "mp", "Sables gemelos", "mp", "Zwillingssäbel", "pl", "Sabres gêmeos", "mp", "Парные сабли", "pl"),
        N("Twin Fangs", "쌍아", "双牙", "双牙", "雙牙", "Crocs jumeaux", "mp", "Colmillos gemelos", "mp", "Zwillingsfänge", "pl", "Presas gêmeas", "fp", "Парные клыки", "pl"),
        N("Twin Crescents", "쌍월도", "双月刃", "双月刃", "雙月刃", "Faucilles jumelles", "fp", "Hoces gemelas", "fp", "Zwillingssicheln", "pl", "Foices gêmeas", "fp", "Парные серпы", "pl"),
        N("Twin Demonblades", "쌍마검", "双魔剣", "双魔剑", "雙魔劍", "Lames démoniaques", "fp", "Hojas demoníacas", "fp", "Dämonenklingen", "pl", "Lâminas demoníacas", "fp", "Демонические клинки", "pl"),
    ],
}

# Tier words by rarity. EN KO JP CN CN2 are prefixes (KO with a blank). FR SP PO follow the noun and
# agree with it; GE is an adjective stem ("adj"), a compound prefix ("pre") or a phrase after the
# noun ("post"); RU adjectives agree with the noun.
def agree(m, f, mp, fp):
    return {"m": m, "f": f, "mp": mp, "fp": fp}


def ru(m, f, n, pl):
    return {"m": m, "f": f, "n": n, "pl": pl}


TIERS = {
    1: {"EN": "Rusty", "KO": "녹슨", "JP": "錆びた", "CN": "锈蚀", "CN2": "鏽蝕",
        "FR": agree("rouillé", "rouillée", "rouillés", "rouillées"),
        "SP": agree("oxidado", "oxidada", "oxidados", "oxidadas"),
        "PO": agree("enferrujado", "enferrujada", "enferrujados", "enferrujadas"),
        "GE": ("adj", "Rostig"), "RU": ru("Ржавый", "Ржавая", "Ржавое", "Ржавые")},
    2: {"EN": "Iron", "KO": "무쇠", "JP": "鉄の", "CN": "精铁", "CN2": "精鐵",
        "FR": agree(*["en fer"] * 4), "SP": agree(*["de hierro"] * 4), "PO": agree(*["de ferro"] * 4),
        "GE": ("adj", "Eisern"), "RU": ru("Железный", "Железная", "Железное", "Железные")},
    3: {"EN": "Knight's", "KO": "기사의", "JP": "騎士の", "CN": "骑士", "CN2": "騎士",
        "FR": agree(*["de chevalier"] * 4), "SP": agree(*["de caballero"] * 4),
        "PO": agree(*["de cavaleiro"] * 4),
        "GE": ("post", "des Ritters"), "RU": ru("Рыцарский", "Рыцарская", "Рыцарское", "Рыцарские")},
    4: {"EN": "Rune", "KO": "룬", "JP": "ルーンの", "CN": "符文", "CN2": "符文",
        "FR": agree("runique", "runique", "runiques", "runiques"),
        "SP": agree("rúnico", "rúnica", "rúnicos", "rúnicas"),
        "PO": agree("rúnico", "rúnica", "rúnicos", "rúnicas"),
        "GE": ("pre", "Runen"), "RU": ru("Рунический", "Руническая", "Руническое", "Рунические")},
    5: {"EN": "Astral", "KO": "아스트랄", "JP": "星界の", "CN": "星界", "CN2": "星界",
        "FR": agree("astral", "astrale", "astraux", "astrales"),
        "SP": agree("astral", "astral", "astrales", "astrales"),
        "PO": agree("astral", "astral", "astrais", "astrais"),
        "GE": ("adj", "Astral"), "RU": ru("Астральный", "Астральная", "Астральное", "Астральные")},
    6: {"EN": "Divine", "KO": "신성한", "JP": "神聖な", "CN": "神圣", "CN2": "神聖",
        "FR": agree("divin", "divine", "divins", "divines"),
        "SP": agree("divino", "divina", "divinos", "divinas"),
        "PO": agree("divino", "divina", "divinos", "divinas"),
        "GE": ("adj", "Göttlich"), "RU": ru("Божественный", "Божественная", "Божественное", "Божественные")},
}
GE_ENDING = {"m": "er", "f": "e", "n": "es", "pl": "e"}
ROMAN = ["", " II", " III", " IV", " V"]


def weapon_name(rarity, kind, index):
    """The ten names of the index-th weapon (from 0) of this rarity and kind."""
    tier = TIERS[min(max(rarity, 1), 6)]
    nouns = NOUNS[kind]
    noun = nouns[index % len(nouns)]
    suffix = ROMAN[min(index // len(nouns), len(ROMAN) - 1)]
    out = [
        f"{tier['EN']} {noun['EN']}",
        f"{tier['KO']} {noun['KO']}",
        tier["JP"] + noun["JP"],
        tier["CN"] + noun["CN"],
        tier["CN2"] + noun["CN2"],
    ]
    for lang in ("FR", "SP"):
        text, g = noun[lang]
        out.append(f"{text} {tier[lang][g]}")
    text, g = noun["GE"]
    how, word = tier["GE"]
    if how == "adj":
        out.append(f"{word}{GE_ENDING[g]} {text}")
    elif how == "pre":
        out.append(word + text[0].lower() + text[1:])
    else:
        out.append(f"{text} {word}")
    text, g = noun["PO"]
    out.append(f"{text} {tier['PO'][g]}")
    text, g = noun["RU"]
    out.append(f"{tier['RU'][g]} {text[0].lower()}{text[1:]}")
    return [t + suffix for t in out]


def read_table(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    cols = lines[0].split(",")
    return [dict(zip(cols, line.split(","))) for line in lines[1:] if line]


def weapon_rows(data_dir):
    groups = {}
    for row in read_table(os.path.join(data_dir, "Weapon.csv")):
        name_id = int(row["ITEM_NAME_INT"])
        if name_id <= 0:
            continue
        key = (int(row["ITEM_RARITY"]), int(row["ITEM_W_TYPE"]))
        groups.setdefault(key, []).append(name_id)
    rows = {}
    for (rarity, kind), ids in groups.items():
        ids = sorted(set(ids))
        # Fewer weapons in a tier means grander nouns: the last ones of the list.
        start = max(len(NOUNS[kind]) - len(ids), 0)
        for k, name_id in enumerate(ids):
            rows[name_id] = weapon_name(rarity, kind, start + k)
    return rows


def item_rows():
    rows = {}
    with open(os.path.join(HERE, "names_items.txt"), encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = [p.strip() for p in line.rstrip("\n").split("|")]
            if len(parts) != len(LANGS) + 1:
                raise SystemExit(f"names_items.txt:{n}: expected {len(LANGS) + 1} fields")
            rows[int(parts[0])] = parts[1:]
    return rows


def name_rows(data_dir):
    rows = {0: [""] * len(LANGS)}
    weapons = weapon_rows(data_dir)
    items = item_rows()
    both = set(weapons) & set(items)
    if both:
        raise SystemExit(f"name ids used by weapons and by names_items.txt: {sorted(both)}")
    rows.update(weapons)
    rows.update(items)
    return rows
