"""Skill icons, one per row of the skill table, and the battle marks: the block button, the
words and signs of the floating numbers.

A skill icon is a rounded plate: its rim says the rarity (grey, green, blue, purple, gold), its
face the element, and the emblem in the middle the skill itself.
"""
import math

from svgkit import (INK, W, WT, GOLD, GOLD_D, LEATHER, STEEL_D, Svg, dark, glyph, gold, hud_button, light,
                    mix, picture, PICTURES, star_path, steel)

RARITY_RIM = {1: "#a4adbd", 2: "#4cbf5a", 3: "#3f8fe8", 4: "#a45ae8", 5: "#f2b630"}
EDGE = 3.5  # outline of an emblem on the plate


def plate(s, face, rare):
    rim = RARITY_RIM[rare]
    s.rect(4, 9, 120, 115, 22, "#000000", None, 0, 0.3)
    s.rect(4, 4, 120, 115, 22, s.lin([(0, light(rim, 0.5)), (0.45, rim), (1, dark(rim, 0.5))]), INK, W)
    s.rect(12, 12, 104, 99, 15, s.rad([(0, light(face, 0.4)), (0.55, face), (1, dark(face, 0.6))], 0.5, 0.38, 0.72),
           dark(rim, 0.55), 2.5)


def gloss(s):
    s.path("M14 30 Q14 14 30 14 L98 14 Q114 14 114 30 L114 38 Q64 28 14 48 Z", "#ffffff", None, 0, 0.16)


def mark(s, d, fill, edge=INK, sw=EDGE):
    s.path(d, fill, edge, sw)


def lit(s, top, mid, deep):
    return s.lin([(0, top), (0.5, mid), (1, deep)])


def blade(s, x, y0, y1, w, fill=None):
    """An upright blade from y0 (point) to y1 (base) centred on x."""
    d = "M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (x, y0, x + w / 2, y0 + w * 0.9, x + w / 2, y1, x - w / 2, y1,
                                                   x - w / 2, y0 + w * 0.9)
    s.path(d, fill or steel(s), INK, EDGE)
    s.path("M%g %g L%g %g" % (x, y0 + 6, x, y1 - 3), stroke=STEEL_D, sw=2)


def small_sword(s, angle, cx=64, cy=64, k=1.0):
    s.group("translate(%g %g) rotate(%g) scale(%g) translate(-64 -64)" % (cx, cy, angle, k))
    blade(s, 64, 18, 78, 14)
    s.path("M46 78 L82 78 L82 86 L46 86 Z", gold(s), INK, WT)
    s.path("M59 86 L69 86 L69 104 L59 104 Z", LEATHER, INK, WT)
    s.circle(64, 108, 5, gold(s), INK, WT)
    s.end()


def flame(cx, base, w, h):
    """A flame shape standing on (cx, base), w wide and h tall."""
    x0, x1, top = cx - w / 2, cx + w / 2, base - h
    return ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z"
            % (cx, base,
               x0 - w * 0.05, base, x0 - w * 0.05, base - h * 0.45, x0 + w * 0.12, base - h * 0.62,
               x0 + w * 0.2, base - h * 0.45, cx - w * 0.1, base - h * 0.5, cx - w * 0.05, top,
               cx + w * 0.35, base - h * 0.8, x1 + w * 0.1, base - h * 0.45, x1, base - h * 0.25,
               x1, base - h * 0.05, cx + w * 0.2, base, cx, base))


FIRE = ("#fff3a0", "#ff9a20", "#c8300a")


def fire(s, cx, base, w, h, colours=FIRE):
    s.path(flame(cx, base, w, h), lit(s, *colours), INK, EDGE)
    s.path(flame(cx, base - h * 0.06, w * 0.55, h * 0.62), s.lin([(0, "#ffffff"), (1, colours[0])]), None)


# ---------------------------------------------------------------- the skills by number

SKILLS = {}


def skill(n, face):
    def reg(fn):
        SKILLS[n] = (face, fn)
        return fn
    return reg


@skill(0, "#c83a2a")
def power_slash(s):
    s.path("M18 92 Q30 30 96 16 Q58 42 38 100 Z", s.lin([(0, "#ffffff"), (1, "#ffc890")]), INK, EDGE)
    s.hi("M26 84 Q38 40 84 24 Q52 46 34 90 Z", 0.6)
    small_sword(s, 45, 66, 64, 1.25)


@skill(1, "#2a86c8")
def sword_wave(s):
    for i, (x, k) in enumerate(((40, 0.7), (62, 0.85), (86, 1.0))):
        d = "M%g %g Q%g 62 %g %g Q%g 62 %g %g Z" % (x - 10, 62 - 40 * k, x + 26, x - 10, 62 + 40 * k, x + 8, x - 10,
                                                   62 - 40 * k)
        s.path(d, s.lin([(0, "#ffffff"), (0.5, "#a8f0ff"), (1, "#4ac0f0")], 0, 0, 1, 0), INK, EDGE,
               0.55 + 0.22 * i)
    s.path("M22 62 L44 62", stroke="#ffffff", sw=4, opacity=0.7)


@skill(2, "#3a9a48")
def triple_arrow(s):
    for a in (-28, 0, 28):
        s.group("rotate(%g 64 100)" % a)
        s.path("M61 98 L67 98 L67 40 L61 40 Z", s.lin([(0, "#d8a870"), (1, "#8a5530")], 0, 0, 1, 0), INK, WT)
        s.path("M64 18 L76 42 L64 38 L52 42 Z", steel(s), INK, WT)
        s.path("M61 84 L54 100 L58 104 L64 94 L70 104 L74 100 L67 84 Z", "#f4f4f4", INK, 2.5)
        s.end()


@skill(3, "#d8641a")
def flames_of_fire(s):
    fire(s, 44, 100, 36, 54)
    fire(s, 86, 100, 34, 50)
    fire(s, 64, 104, 52, 84)


@skill(4, "#5a4aa8")
def blade_storm(s):
    s.circle(64, 63, 40, "none", "#d8d0ff", 3, 0.45)
    for a in (0, 90, 180, 270):
        s.group("rotate(%d 64 63)" % a)
        s.path("M64 63 L58 56 Q60 30 80 14 Q76 36 72 58 Z", s.lin([(0, "#ffffff"), (1, "#a8b4d0")], 0, 0, 1, 0),
               INK, EDGE)
        s.end()
    s.circle(64, 63, 9, gold(s), INK, WT)


@skill(5, "#7a2a1a")
def meteor_strike(s):
    tail = "M58 70 L104 16 L86 48 L112 34 L78 78 Z"
    s.path(tail, s.lin([(0, "#ffee90"), (0.5, "#ff8a20"), (1, "#d02a0a")], 1, 0, 0, 1), INK, EDGE)
    s.circle(52, 78, 24, s.rad([(0, "#c89070"), (0.6, "#7a4a30"), (1, "#3a2014")], 0.35, 0.3, 0.75), INK, W)
    for x, y, r in ((44, 72, 5), (58, 88, 4), (60, 70, 3)):
        s.circle(x, y, r, "#3a2014", None, 0, 0.6)
    s.hi("M34 70 A20 20 0 0 1 50 56 L48 62 A14 14 0 0 0 38 72 Z", 0.5)
    s.path("M20 104 L36 96 M28 108 L40 104", stroke="#ffd060", sw=3)


@skill(6, "#2a6aa8")
def ice_lance(s):
    s.group("rotate(40 64 64)")
    s.path("M60 60 L68 60 L68 116 L60 116 Z", s.lin([(0, "#e8f8ff"), (1, "#6aa0c8")], 0, 0, 1, 0), INK, WT)
    head = "M64 6 L80 40 L72 66 L56 66 L48 40 Z"
    s.path(head, s.lin([(0, "#ffffff"), (0.5, "#a8e8ff"), (1, "#3a98e0")], 0, 0, 1, 0), INK, EDGE)
    s.path("M64 10 L64 64 M48 40 L64 46 L80 40", stroke="#3a88c8", sw=2)
    s.path("M48 66 L80 66 L74 74 L54 74 Z", "#d8f4ff", INK, WT)
    s.end()
    for x, y in ((30, 34), (96, 92), (28, 92)):
        s.path(star_path(x, y, 8, 2.5, 4), "#ffffff", None, 0, 0.9)


@skill(7, "#2a9a7a")
def healing_wind(s):
    for i, d in enumerate(("M20 44 Q50 24 84 38 Q100 44 92 56",
                           "M18 70 Q56 56 96 70 Q110 78 100 88",
                           "M26 94 Q54 86 78 96")):
        s.path(d, stroke=INK, sw=11)
        s.path(d, stroke="#d8fff0", sw=5)
    cross = "M56 40 L72 40 L72 56 L88 56 L88 72 L72 72 L72 88 L56 88 L56 72 L40 72 L40 56 L56 56 Z"
    s.path(cross, s.lin([(0, "#b8ffb0"), (0.5, "#3ad060"), (1, "#16803a")]), INK, EDGE)
    s.hi("M58 44 L68 44 L68 58 L58 58 Z", 0.6)


@skill(8, "#4a3a8a")
def thunderbolt(s):
    bolt = "M72 10 L34 68 L58 68 L46 116 L94 50 L68 50 L84 10 Z"
    s.path(bolt, s.lin([(0, "#ffffff"), (0.4, "#fff060"), (1, "#f0a010")]), INK, W)
    s.hi("M72 16 L44 62 L56 62 L76 20 Z", 0.6)
    for x, y in ((28, 36), (100, 88)):
        s.path(star_path(x, y, 9, 2.5, 4), "#fff8c0", None, 0, 0.9)


@skill(9, "#7a5a3a")
def earth_splitter(s):
    s.path("M54 60 L72 58 L78 78 L70 92 L78 112 L52 112 L60 92 L52 78 Z",
           s.lin([(0, "#fff0a0"), (0.5, "#ff9a30"), (1, "#c8400a")]), None)
    rock = lit(s, "#d8b088", "#9a6a40", "#5a3a1c")
    for d in ("M12 72 L56 60 L50 78 L58 92 L50 112 L12 112 Z", "M116 68 L72 56 L80 76 L72 92 L80 112 L116 112 Z"):
        s.path(d, rock, INK, W)
    s.path("M14 72 L56 61 L54 67 L14 78 Z M114 68 L72 57 L74 63 L114 74 Z", "#f0d8b0", None, 0, 0.6)
    s.path("M24 90 L36 96 M92 88 L104 94", stroke="#4a2e14", sw=2.5)
    for x, y, r, a in ((36, 40, 9, 20), (92, 34, 11, -15), (64, 24, 7, 40)):
        s.group("rotate(%d %d %d)" % (a, x, y))
        s.path("M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (x - r, y, x - r * 0.4, y - r, x + r, y - r * 0.6, x + r * 0.8,
                                                      y + r * 0.7, x - r * 0.5, y + r * 0.8), rock, INK, WT)
        s.end()
    s.path("M64 50 L62 40 M54 52 L48 46 M74 50 L80 44", stroke="#ffd060", sw=3)


@skill(10, "#2a2244")
def shadow_step(s):
    figure = ("M70 24 A10 10 0 1 1 70.1 24 Z M60 40 L78 42 L86 62 L98 70 L94 76 L80 68 L76 60 L72 78 L86 96 "
              "L80 102 L64 84 L56 100 L48 96 L58 74 L58 56 L46 64 L40 58 Z")
    for dx, op in ((-34, 0.25), (-18, 0.5)):
        s.path(figure, "#b88aff", None, 0, op, 'transform="translate(%d 4)"' % dx)
    s.path(figure, s.lin([(0, "#8a6ad0"), (1, "#2a1650")]), INK, EDGE)
    s.path("M22 108 L110 108", stroke="#b88aff", sw=3, opacity=0.6)


@skill(11, "#9a1a2a")
def dragon_fang(s):
    fang = s.lin([(0, "#ffffff"), (0.6, "#f0e4c8"), (1, "#b8a070")], 0, 0, 1, 0)
    s.path("M30 20 Q70 28 68 104 Q50 62 30 20 Z", fang, INK, EDGE)
    s.path("M98 20 Q66 40 82 100 Q90 56 98 20 Z", fang, INK, EDGE)
    s.hi("M36 26 Q62 36 64 90 Q54 58 36 26 Z", 0.55)
    s.path("M24 20 L104 20", stroke=INK, sw=10)
    s.path("M24 20 L104 20", stroke="#c8283a", sw=5)


@skill(12, "#d8a030")
def divine_grace(s):
    rays = []
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 5), math.radians(i * 30 + 5)
        rays.append("M64 60 L%.1f %.1f L%.1f %.1f Z" % (64 + 52 * math.cos(a0), 60 + 52 * math.sin(a0),
                                                         64 + 52 * math.cos(a1), 60 + 52 * math.sin(a1)))
    s.path(" ".join(rays), "#fff8d0", None, 0, 0.45)
    for m in (False, True):
        if m:
            s.group("translate(128 0) scale(-1 1)")
        s.path("M56 70 C40 70 22 60 16 42 C28 48 36 48 42 46 C32 52 36 60 44 60 C38 64 46 68 56 66 Z",
               s.lin([(0, "#ffffff"), (1, "#f0dca0")]), INK, WT)
        if m:
            s.end()
    s.ellipse(64, 30, 20, 7, "none", INK, 8)
    s.ellipse(64, 30, 20, 7, "none", "#fff070", 4)
    s.circle(64, 66, 14, s.rad([(0, "#ffffff"), (0.6, "#fff0a0"), (1, "#f0b030")], 0.4, 0.35, 0.7), INK, WT)
    s.path("M64 84 L64 104 M54 94 L74 94", stroke=INK, sw=9)
    s.path("M64 84 L64 104 M54 94 L74 94", stroke="#ffffff", sw=4)


@skill(13, "#5a0a18")
def hellfire_wave(s):
    dark_fire = ("#ffb070", "#e0301a", "#5a0008")
    for x, h in ((30, 50), (98, 56), (64, 80)):
        fire(s, x, 104, 40 if h < 70 else 54, h, dark_fire)
    wave = "M12 108 Q30 86 48 100 Q64 84 80 100 Q98 86 116 108 Z"
    s.path(wave, lit(s, "#ff8040", "#a01010", "#3a0004"), INK, EDGE)


@skill(14, "#3a7ab8")
def blizzard(s):
    arms = []
    for a in range(0, 360, 60):
        r = math.radians(a)
        cx, cy = 64 + 40 * math.cos(r), 62 + 40 * math.sin(r)
        arms.append("M64 62 L%.1f %.1f" % (cx, cy))
        for side in (-1, 1):
            b = r + side * math.radians(40)
            mx, my = 64 + 24 * math.cos(r), 62 + 24 * math.sin(r)
            arms.append("M%.1f %.1f L%.1f %.1f" % (mx, my, mx + 12 * math.cos(b), my + 12 * math.sin(b)))
    d = " ".join(arms)
    s.path(d, stroke=INK, sw=13)
    s.path(d, stroke="#e8fbff", sw=6)
    s.path(star_path(64, 62, 14, 7, 6, -90), "#ffffff", INK, WT)
    for x, y in ((24, 26), (104, 30), (22, 98), (106, 98)):
        s.circle(x, y, 4, "#ffffff", INK, 2)


@skill(15, "#23306a")
def judgment_blade(s):
    rays = []
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        rays.append("M64 44 L%.1f %.1f" % (64 + 50 * math.cos(a), 44 + 50 * math.sin(a)))
    s.path(" ".join(rays), stroke="#fff0a0", sw=4, opacity=0.5)
    s.circle(64, 44, 26, s.rad([(0, "#fff8d0", 0.9), (1, "#fff8d0", 0)]), None)
    s.group("rotate(180 64 64)")
    blade(s, 64, 8, 80, 18, s.lin([(0, "#ffffff"), (0.5, "#fff4c0"), (1, "#e8c060")], 0, 0, 1, 0))
    s.path("M38 80 Q64 90 90 80 L90 90 Q64 98 38 90 Z", gold(s), INK, WT)
    s.path("M58 90 L70 90 L70 110 L58 110 Z", "#3a2a6a", INK, WT)
    s.circle(64, 114, 6, gold(s), INK, WT)
    s.end()
    s.circle(64, 40, 5, "#58c8ff", INK, 2.5)


@skill(16, "#1a2456")
def starfall(s):
    for x, y, r, c in ((36, 40, 14, "#fff070"), (88, 30, 11, "#ffd8f8"), (74, 80, 17, "#fff8b0")):
        s.path("M%g %g L%g %g L%g %g Z" % (x - r * 0.5, y - r * 0.5, x - r * 2.8, y - r * 2.8, x + r * 0.5, y - r * 0.3),
               "#ffffff", None, 0, 0.35)
        s.path(star_path(x, y, r, r * 0.45), s.lin([(0, "#ffffff"), (1, c)]), INK, WT)
    for x, y in ((20, 90), (106, 64), (54, 104)):
        s.circle(x, y, 2.5, "#ffffff", None, 0, 0.9)


def skill_rarity():
    import os
    rare = {}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Skill.csv")
    with open(path, newline="") as f:
        lines = f.read().split("\n")
    col = lines[0].split(",").index("SKILL_RARE")
    for line in lines[1:]:
        if line:
            fields = line.split(",")
            rare[int(fields[0])] = max(1, min(5, int(fields[col])))
    return rare


def skill_picture(n):
    def draw():
        face, fn = SKILLS[n]
        s = Svg()
        plate(s, face, skill_rarity().get(n, 1))
        fn(s)
        gloss(s)
        return s
    return draw


for _n in SKILLS:
    PICTURES["skill_%d.svg" % _n] = skill_picture(_n)


# ---------------------------------------------------------------- the block button

@picture("btn_block.svg")
def btn_block():
    s = Svg()
    hud_button(s, "#3a7ad8")
    sh = "M64 26 Q80 34 96 32 L96 62 Q94 88 64 104 Q34 88 32 62 L32 32 Q48 34 64 26 Z"
    glyph(s, sh)
    s.path("M64 36 Q76 42 88 41 L88 62 Q86 82 64 94 Z", "#b8c8e0", None)
    s.path(sh, "none", INK, 4)
    s.path("M64 34 L64 96", stroke=INK, sw=3)
    return s


# ---------------------------------------------------------------- words and signs of the numbers (tinted)

# Letters drawn as centre lines on an 80 tall box; (path, width).
LETTERS = {
    "M": ("M0 80 L0 0 L20 52 L40 0 L40 80", 40),
    "I": ("M0 0 L0 80", 0),
    "S": ("M36 10 C32 3 26 0 19 0 C8 0 2 7 2 19 C2 31 12 35 20 39 C30 43 38 48 38 61 C38 74 30 80 19 80 "
          "C10 80 4 76 0 69", 38),
    "B": ("M0 80 L0 0 L19 0 C31 0 36 8 36 19 C36 31 29 38 18 38 L0 38 M18 38 L21 38 C34 38 40 47 40 59 "
          "C40 72 32 80 20 80 L0 80", 40),
    "L": ("M0 0 L0 80 L34 80", 34),
    "O": ("M20 0 C34 0 40 18 40 40 C40 62 34 80 20 80 C6 80 0 62 0 40 C0 18 6 0 20 0 Z", 40),
    "C": ("M38 13 C34 4 28 0 20 0 C6 0 0 18 0 40 C0 62 6 80 20 80 C28 80 34 76 38 67", 38),
    "K": ("M0 0 L0 80 M37 0 L3 48 M14 34 L39 80", 39),
}
INK_W, CORE_W = 28, 18


def pale(s, y0, y1):
    return s.lin([(0, "#ffffff"), (0.55, "#f2f2f2"), (1, "#bdbdbd")], 0, y0, 0, y1, user=True)


def lettering(s, d, y0=24, y1=104):
    s.path(d, stroke=INK, sw=INK_W)
    s.path(d, stroke=pale(s, y0 - 8, y1 + 8), sw=CORE_W)
    s.path(d, stroke="#ffffff", sw=4, opacity=0.6, extra='transform="translate(-3 -3)"')


def word(text):
    def draw():
        gap = 6
        widths = [LETTERS[c][1] for c in text]
        total = sum(widths) + len(text) * INK_W + (len(text) - 1) * gap
        k = min(1.0, 244.0 / total)
        s = Svg(256, 128)
        s.group("translate(%g %g) scale(%g)" % (128 - total * k / 2 + INK_W * k / 2, 64 - 40 * k, k))
        x = 0
        for c, w in zip(text, widths):
            s.group("translate(%g 0)" % x)
            lettering(s, LETTERS[c][0], 0, 80)
            s.end()
            x += w + INK_W + gap
        s.end()
        return s
    return draw


PICTURES["txt_miss.svg"] = word("MISS")
PICTURES["txt_block.svg"] = word("BLOCK")


@picture("sign_plus.svg")
def sign_plus():
    s = Svg(80, 128)
    lettering(s, "M40 42 L40 86 M18 64 L62 64")
    return s


@picture("sign_minus.svg")
def sign_minus():
    s = Svg(80, 128)
    lettering(s, "M18 64 L62 64")
    return s


@picture("sign_crit.svg")
def sign_crit():
    # The critical mark beside a number: a burst with a bang in it.
    s = Svg()
    burst = star_path(64, 64, 60, 36, 12, -90)
    s.path(burst, s.lin([(0, "#ffffff"), (0.6, "#f0f0f0"), (1, "#b8b8b8")]), INK, 5)
    s.path(star_path(64, 64, 46, 30, 12, -75), "#ffffff", None, 0, 0.4)
    s.path("M58 32 L70 32 L67 76 L61 76 Z", INK, None)
    s.circle(64, 90, 7, INK, None, 0)
    return s


# ---------------------------------------------------------------- books, potions, tabs

def book(s, cover, trim, gem=None):
    s.shadow(64, 116, 44, 6)
    s.path("M24 28 L96 20 L108 92 L36 104 Z", "#f4ecd8", INK, W)
    s.path("M30 34 L96 26 M32 44 L98 36", stroke="#c8b890", sw=2)
    cov = "M16 24 Q16 16 24 16 L92 10 Q100 10 100 18 L100 92 Q100 100 92 100 L28 108 Q18 110 18 100 Z"
    s.path(cov, s.lin([(0, light(cover, 0.3)), (0.5, cover), (1, dark(cover, 0.45))], 0, 0, 1, 1), INK, W)
    s.path("M18 24 Q18 18 24 18 L30 17 L32 106 L28 107 Q20 108 20 100 Z", dark(cover, 0.35), None)
    s.path("M30 17 L32 106", stroke=INK, sw=2.5)
    s.path("M44 30 L88 26 L88 84 L46 90 Z", "none", trim, 3, 0.9)
    for x, y in ((86, 18), (92, 94)):
        s.circle(x, y, 5, trim, INK, 2.5)
    if gem:
        s.path("M66 42 L78 56 L66 72 L54 56 Z", s.lin([(0, light(gem, 0.6)), (1, dark(gem, 0.4))]), INK, WT)
        s.hi("M66 46 L72 55 L66 55 Z", 0.7)
        s.path(star_path(98, 14, 10, 2.5, 4), "#ffffff", None, 0, 0.95)
    else:
        s.path("M56 52 L78 50 M56 62 L78 60", stroke=trim, sw=4)
    s.hi("M36 24 L90 18 L90 26 L36 32 Z", 0.3)


@picture("book_normal.svg")
def book_normal():
    s = Svg()
    book(s, "#3a6ab8", "#e8d8a8")
    return s


@picture("book_rare.svg")
def book_rare():
    s = Svg()
    book(s, "#7a2ab0", GOLD, "#ff4a8a")
    return s


def flask(s, cx, base, k, liquid):
    s.group("translate(%g %g) scale(%g) translate(-64 -104)" % (cx, base, k))
    body = "M54 30 L74 30 L74 46 Q98 56 96 80 Q94 104 64 104 Q34 104 32 80 Q30 56 54 46 Z"
    s.path(body, s.lin([(0, "#ffffff"), (1, "#d0e0ec")]), None)
    s.path("M35 74 Q64 64 93 74 Q94 102 64 102 Q34 102 35 74 Z", s.lin([(0, light(liquid, 0.35)), (1, dark(liquid, 0.4))]),
           None)
    s.path(body, "none", INK, W)
    s.path("M50 22 L78 22 L78 32 L50 32 Z", "#b07a44", INK, WT)
    s.hi("M42 62 Q46 54 56 52 L54 60 Q48 62 46 72 Z", 0.8)
    s.circle(76, 84, 4, "#ffffff", None, 0, 0.5)
    s.end()


@picture("potion.svg")
def potion():
    s = Svg()
    s.shadow(64, 114, 34, 6)
    flask(s, 64, 110, 1.0, "#e8283a")
    return s


@picture("potion_pack.svg")
def potion_pack():
    # Several potions in a crate: the potion purchase.
    s = Svg()
    s.shadow(64, 116, 48, 6)
    flask(s, 38, 84, 0.62, "#e8283a")
    flask(s, 90, 84, 0.62, "#e8283a")
    flask(s, 64, 80, 0.72, "#ff5a3a")
    crate = "M14 76 L114 76 L110 114 L18 114 Z"
    s.path(crate, s.lin([(0, "#d89a58"), (0.5, "#a06432"), (1, "#603818")]), INK, W)
    s.path("M16 88 L112 88 M18 102 L110 102", stroke="#5a3416", sw=2.5)
    s.path("M40 76 L38 114 M88 76 L90 114", stroke="#5a3416", sw=2.5)
    s.hi("M20 80 L108 80 L107 85 L21 85 Z", 0.35)
    return s


def tab(s, colour, rim):
    # Rounded top, flat bottom; the frame in the outer quarter so the tab stretches cleanly.
    d = "M4 124 L4 30 Q4 6 28 6 L100 6 Q124 6 124 30 L124 124 Z"
    s.path(d, dark(colour, 0.4), INK, 3)
    s.path("M11 124 L11 32 Q11 13 30 13 L98 13 Q117 13 117 32 L117 124 Z",
           s.lin([(0, light(colour, 0.25)), (0.3, colour), (1, dark(colour, 0.2))]), None)
    s.path("M14 36 Q14 17 32 17 L96 17 Q114 17 114 36 L114 30 Z", "#ffffff", None, 0, 0.25)
    s.rect(15, 17, 98, 10, 5, "#ffffff", None, 0, 0.25)
    if rim:
        s.path("M7 124 L7 31 Q7 9 29 9 L99 9 Q121 9 121 31 L121 124", stroke=rim, sw=3)


@picture("tab.svg")
def tab_normal():
    s = Svg()
    tab(s, "#3a4258", None)
    return s


@picture("tab_on.svg")
def tab_selected():
    s = Svg()
    tab(s, "#3a78d8", GOLD)
    return s
