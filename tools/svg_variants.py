"""Pictures of the numbered families a player must tell apart: the chapter and dungeon drop
materials and the costumes (shields, helmets, wings, skins).

Each family has a few base shapes and a palette; a row's picture is one shape in one colour, so
no two rows look alike. Costumes take their shape from the rarity (rows come four to a rarity,
skins three) and their colour from the place within it; the two top rarities glow.
"""
import math

from svgkit import (INK, W, WT, GOLD, GOLD_D, GOLD_L, PICTURES, Svg, dark, gold, light, ring_path, star_path)

PAL = ["#e0404a", "#f08a2a", "#e8c83a", "#4cbc5a", "#36c0c8", "#3a74e0", "#9a5ae0", "#e060b0"]

DROPS = range(2, 26)             # material indices with their own picture
COSTUME_ROWS = 20                # shields, helmets, wings: rows 0..19, four to a rarity
SKINS = 15                       # skins 1..15, three to a rarity


def tones(s, c, vertical=True, x=False):
    return s.lin([(0, light(c, 0.5)), (0.5, c), (1, dark(c, 0.45))], 0, 0, 1 if x else 0, 0 if x else 1)


def aura(s, c, cy=62, r=60):
    s.circle(64, cy, r, s.rad([(0, light(c, 0.4), 0.7), (0.6, c, 0.25), (1, c, 0)]), None)


def sparkle(s, x, y, r=9):
    s.path(star_path(x, y, r, r * 0.27, 4), "#ffffff", None, 0, 0.95)


# ---------------------------------------------------------------- drop materials

def m_crystal(s, c):
    s.shadow(64, 112, 44, 7)
    s.shape("M20 104 L30 86 L58 80 L96 82 L110 102 L84 110 L44 110 Z", s.tone("#6b6070"))
    for d, hl in (("M28 94 L24 62 L36 48 L46 64 L48 92 Z", "M26 62 L36 48 L38 90 L30 92 Z"),
                  ("M84 96 L82 58 L96 46 L104 62 L100 96 Z", "M82 58 L96 46 L94 94 L86 94 Z"),
                  ("M44 98 L46 36 L62 12 L78 36 L82 98 Z", "M46 36 L62 12 L62 98 L44 98 Z")):
        s.path(d, s.lin([(0, light(c, 0.6)), (0.5, c), (1, dark(c, 0.5))]), None)
        s.path(hl, "#ffffff", None, 0, 0.35)
        s.path(d)
    s.hi("M50 40 L60 24 L58 70 L52 74 Z", 0.55)
    sparkle(s, 96, 30)


def m_ore(s, c):
    s.shadow(64, 110, 44, 8)
    rock = "M18 84 L26 48 L50 28 L84 26 L108 46 L112 80 L92 104 L40 106 Z"
    s.path(rock, s.lin([(0, "#8a8490"), (0.5, "#5e5866"), (1, "#34303c")]), None)
    s.path("M26 48 L50 28 L84 26 L108 46 L78 52 L46 54 Z", "#9c96a4", None)
    s.path("M78 52 L108 46 L112 80 L92 104 Z", "#000000", None, 0, 0.22)
    s.path("M46 54 L78 52 M78 52 L108 46 M78 52 L92 104 M46 54 L40 106 M46 54 L26 48", stroke="#24202a", sw=2.5)
    s.path(rock)
    vein = s.lin([(0, light(c, 0.6)), (1, dark(c, 0.2))])
    for d in ("M34 70 L48 62 L56 74 L46 86 Z", "M64 60 L80 64 L74 80 L62 76 Z", "M58 88 L72 86 L76 98 L62 100 Z",
              "M86 70 L98 62 L102 78 L92 84 Z"):
        s.path(d, vein, INK, 2.5)
    s.hi("M36 72 L46 66 L48 72 Z", 0.8)
    s.hi("M34 50 L52 34 L66 33 L46 48 Z", 0.4)


def m_herb(s, c):
    s.shadow(64, 114, 34, 6)
    s.path("M64 112 Q60 80 66 40 M64 90 Q48 80 40 64 M65 70 Q82 60 90 44", stroke=INK, sw=8)
    s.path("M64 112 Q60 80 66 40 M64 90 Q48 80 40 64 M65 70 Q82 60 90 44", stroke="#4a8a30", sw=4)
    leaf = s.lin([(0, light(c, 0.45)), (0.5, c), (1, dark(c, 0.45))], 0, 0, 1, 1)
    for x, y, a, k in ((66, 30, 0, 1.0), (36, 58, -55, 0.85), (94, 38, 50, 0.85), (46, 92, -80, 0.7),
                       (84, 80, 75, 0.7)):
        s.group("translate(%g %g) rotate(%g) scale(%g)" % (x, y, a, k))
        s.path("M0 22 C-18 6 -14 -16 0 -26 C14 -16 18 6 0 22 Z", leaf, INK, WT)
        s.path("M0 18 L0 -20", stroke=dark(c, 0.5), sw=2)
        s.hi("M-2 -20 C-12 -10 -12 4 -3 12 Z", 0.45)
        s.end()


def m_orb(s, c):
    s.shadow(64, 114, 34, 6)
    aura(s, c, 54, 52)
    s.path("M40 104 L48 84 L80 84 L88 104 Q64 112 40 104 Z", s.lin([(0, "#c8a070"), (1, "#5a3a1c")]), INK, W)
    s.circle(64, 54, 32, s.rad([(0, light(c, 0.8)), (0.45, c), (1, dark(c, 0.55))], 0.38, 0.32, 0.8), INK, W)
    s.path("M44 56 Q52 40 68 36", stroke="#ffffff", sw=5, opacity=0.6)
    s.circle(74, 64, 6, "#ffffff", None, 0, 0.3)
    sparkle(s, 98, 24)


def m_feather(s, c):
    s.shadow(64, 114, 36, 6)
    s.group("rotate(35 64 64)")
    vane = "M64 112 C44 90 38 50 52 22 C58 12 64 8 64 8 C64 8 70 12 76 22 C90 50 84 90 64 112 Z"
    s.path(vane, s.lin([(0, light(c, 0.6)), (0.5, c), (1, dark(c, 0.4))], 0, 0, 1, 0), INK, W)
    for y in (34, 50, 66, 82):
        s.path("M64 %g L%g %g M64 %g L%g %g" % (y + 8, 48, y, y + 8, 80, y), stroke=dark(c, 0.45), sw=2)
    s.path("M64 16 L64 122", stroke=INK, sw=6)
    s.path("M64 16 L64 122", stroke="#f4ecd8", sw=2.5)
    s.hi("M56 28 C46 50 46 76 58 96 L60 90 C52 72 52 52 60 32 Z", 0.45)
    s.end()


def m_scale(s, c):
    # Overlapping dragon scales on a plate.
    s.shadow(64, 114, 40, 6)
    plate = "M64 10 Q104 22 106 60 Q104 96 64 116 Q24 96 22 60 Q24 22 64 10 Z"
    s.path(plate, dark(c, 0.35), INK, W)
    fill = s.lin([(0, light(c, 0.55)), (0.6, c), (1, dark(c, 0.35))])
    for row, (y, xs) in enumerate(((30, (50, 78)), (54, (36, 64, 92)), (78, (50, 78)), (98, (64,)))):
        for x in xs:
            s.path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x - 14, y, x - 14, y + 22, x, y + 24, x + 14, y + 22,
                                                          x + 14, y), fill, INK, 2.5)
            s.path("M%g %g Q%g %g %g %g" % (x - 8, y + 4, x - 8, y + 14, x - 2, y + 16), stroke="#ffffff", sw=2.5,
                   opacity=0.55)
    s.path(plate, "none", INK, W)
    s.hi("M40 26 Q54 16 64 16 L62 24 Q50 26 44 34 Z", 0.55)


def m_horn(s, c):
    s.shadow(64, 114, 40, 6)
    horn = "M30 108 C20 70 40 30 96 12 C72 36 62 66 62 108 Z"
    s.path(horn, s.lin([(0, light(c, 0.4)), (0.45, "#f4ead0"), (1, "#c8b48a")], 1, 0, 0, 1), INK, W)
    for t in (0.3, 0.5, 0.7):
        y = 108 - 70 * t
        s.path("M%g %g Q%g %g %g %g" % (28 + 8 * t, y, 44 + 20 * t, y + 6, 62 + 8 * t, y - 6 * t),
               stroke=dark("#c8b48a", 0.3), sw=2.5)
    s.path("M96 12 C80 24 74 34 70 42 L80 40 C84 30 90 20 96 12 Z", c, INK, 2.5)
    s.shape("M24 104 L68 104 L66 116 L26 116 Z", s.lin([(0, light(c, 0.3)), (1, dark(c, 0.45))]), INK, WT)
    s.hi("M36 96 C30 66 46 40 80 22 C56 44 46 68 44 96 Z", 0.35)


def m_mushroom(s, c):
    s.shadow(64, 114, 40, 6)
    s.path("M52 70 L76 70 L80 108 Q64 114 48 108 Z", s.lin([(0, "#fff8ea"), (1, "#d0c0a0")], 0, 0, 1, 0), INK, W)
    cap = "M14 72 Q14 22 64 18 Q114 22 114 72 Q64 84 14 72 Z"
    s.path(cap, tones(s, c), INK, W)
    for x, y, r in ((40, 48, 7), (64, 34, 6), (88, 50, 8), (62, 60, 5)):
        s.circle(x, y, r, "#fff8ea", INK, 2)
    s.hi("M26 58 Q28 32 56 26 L54 34 Q36 38 32 60 Z", 0.45)


MATERIAL_SHAPES = [("crystal", m_crystal), ("ore", m_ore), ("herb", m_herb), ("orb", m_orb),
                   ("feather", m_feather), ("scale", m_scale), ("horn", m_horn), ("mushroom", m_mushroom)]


def material_look(index):
    """(shape name, draw, colour) of drop material index: neighbours differ in shape, every
    (shape, colour) pair once."""
    k = index - DROPS[0]
    shape = k % len(MATERIAL_SHAPES)
    colour = (shape + 3 * (k // len(MATERIAL_SHAPES))) % len(PAL)
    name, fn = MATERIAL_SHAPES[shape]
    return name, fn, PAL[colour]


def material_file(index):
    return "material_%d.svg" % index


def material_picture(index):
    def draw():
        s = Svg()
        _, fn, c = material_look(index)
        fn(s, c)
        return s
    return draw


for _i in DROPS:
    PICTURES[material_file(_i)] = material_picture(_i)


# ---------------------------------------------------------------- costumes: shields

def rarity_and_colour(row, per):
    r = min(row // per, 4)
    v = row % per
    return r, PAL[(v * (8 // per) + r) % len(PAL)]


def sh_buckler(s, c):
    s.circle(64, 62, 50, s.lin([(0, "#e0e6ee"), (1, "#505a6e")]), INK, W)
    s.circle(64, 62, 41, s.rad([(0, light(c, 0.3)), (0.7, c), (1, dark(c, 0.45))], 0.45, 0.35, 0.7), INK, WT)
    for a in range(0, 360, 60):
        x, y = 64 + 46 * math.cos(math.radians(a)), 62 + 46 * math.sin(math.radians(a))
        s.circle(x, y, 3, "#eef2f8", INK, 1.5)
    s.path("M64 22 L64 102 M24 62 L104 62", stroke=dark(c, 0.5), sw=3)
    s.circle(64, 62, 14, s.rad([(0, "#ffffff"), (0.6, "#98a4b8"), (1, "#4a5468")], 0.4, 0.35, 0.7), INK, WT)
    s.hi("M22 50 A44 44 0 0 1 66 12 L66 18 A38 38 0 0 0 28 54 Z", 0.5)


HEATER = "M16 14 L112 14 L112 52 Q110 96 64 120 Q18 96 16 52 Z"


def sh_heater(s, c):
    s.shape(HEATER, s.lin([(0, "#e8eef6"), (1, "#5a647a")]))
    inner = "M25 23 L103 23 L103 52 Q101 88 64 109 Q27 88 25 52 Z"
    s.path(inner, tones(s, c), dark(c, 0.6), 2.5)
    s.path("M25 52 L64 80 L103 52 L103 68 L64 96 L25 68 Z", "#f4f4f4", INK, WT)
    s.path("M64 23 L64 109 Q101 88 103 52 L103 23 Z", "#000000", None, 0, 0.14)
    s.hi("M28 26 L60 26 L60 32 L30 32 L30 48 L26 50 Z", 0.5)


KITE = "M64 8 Q88 18 112 16 L112 56 Q110 96 64 122 Q18 96 16 56 L16 16 Q40 18 64 8 Z"


def sh_kite(s, c):
    s.shape(KITE, gold(s))
    inner = "M64 18 Q84 26 102 25 L102 56 Q100 88 64 110 Q28 88 26 56 L26 25 Q44 26 64 18 Z"
    s.path(inner, tones(s, c), dark(GOLD_D, 0.3), 2.5)
    s.path("M64 18 L64 110 Q100 88 102 56 L102 25 Q84 26 64 18 Z", "#000000", None, 0, 0.15)
    s.shape("M58 34 L70 34 L70 56 L88 56 L88 68 L70 68 L70 96 L58 96 L58 68 L40 68 L40 56 L58 56 Z",
            s.lin([(0, "#ffffff"), (1, "#d8e0ec")]), INK, WT)
    s.hi("M22 22 Q42 22 62 14 L62 20 Q44 28 28 28 L28 50 L22 54 Z", 0.5)


def sh_tower(s, c):
    for x in (18, 110):
        for y in (30, 64, 96):
            s.path("M%g %g L%g %g L%g %g Z" % (x, y - 7, x + (-14 if x < 64 else 14), y, x, y + 7),
                   "#d8dee8", INK, 2.5)
    tower = "M20 16 Q64 4 108 16 L108 96 Q64 124 20 96 Z"
    s.shape(tower, s.lin([(0, "#eef2f8"), (1, "#4a5468")]))
    s.path("M30 24 Q64 14 98 24 L98 92 Q64 112 30 92 Z", tones(s, c), dark(c, 0.6), 2.5)
    s.shape(star_path(64, 60, 26, 11), gold(s), INK, WT)
    s.path("M64 20 L64 106 Q98 92 98 92 L98 24 Q64 14 64 20 Z", "#000000", None, 0, 0.12)
    s.hi("M32 26 Q48 20 62 19 L62 25 Q48 26 36 30 L36 60 L32 62 Z", 0.5)


def sh_winged(s, c):
    aura(s, c)
    for m in (False, True):
        if m:
            s.group("translate(128 0) scale(-1 1)")
        s.path("M30 40 C14 30 6 16 8 6 C18 16 26 18 34 20 C24 24 22 30 30 40 Z",
               s.lin([(0, "#ffffff"), (1, light(c, 0.3))]), INK, WT)
        if m:
            s.end()
    s.shape(KITE, gold(s))
    s.path("M64 18 Q84 26 102 25 L102 56 Q100 88 64 110 Q28 88 26 56 L26 25 Q44 26 64 18 Z",
           s.rad([(0, light(c, 0.4)), (0.7, c), (1, dark(c, 0.55))], 0.5, 0.35, 0.75), dark(GOLD_D, 0.3), 2.5)
    s.path("M64 30 L72 52 L96 52 L76 66 L84 90 L64 76 L44 90 L52 66 L32 52 L56 52 Z", gold(s), INK, WT)
    s.path("M64 50 L72 60 L64 72 L56 60 Z", s.lin([(0, "#ffffff"), (1, light(c, 0.2))]), INK, 2)
    s.hi("M22 22 Q42 22 62 14 L62 20 Q44 28 28 28 L28 50 L22 54 Z", 0.5)
    sparkle(s, 104, 100, 8)


SHIELDS = [sh_buckler, sh_heater, sh_kite, sh_tower, sh_winged]


# ---------------------------------------------------------------- costumes: helmets

def hm_cap(s, c):
    cap = "M22 86 Q18 28 64 22 Q110 28 106 86 Z"
    s.shape(cap, tones(s, c))
    s.path("M64 24 L64 84 M42 32 Q36 56 38 86 M86 32 Q92 56 90 86", stroke=dark(c, 0.5), sw=2.5)
    s.shape("M16 80 Q64 68 112 80 L112 96 Q64 84 16 96 Z", s.lin([(0, "#c08a58"), (1, "#5a3418")]), INK, W)
    s.path("M18 88 Q64 76 110 88", stroke="#e8d0a8", sw=2, extra='stroke-dasharray="4 3"')
    s.circle(64, 20, 7, light(c, 0.2), INK, WT)
    s.hi("M32 66 Q32 40 56 30 L56 38 Q40 46 40 66 Z", 0.45)


def hm_nasal(s, c):
    helm = "M24 92 L24 62 Q24 20 64 18 Q104 20 104 62 L104 92 L88 100 L88 70 L40 70 L40 100 Z"
    s.shape(helm, s.lin([(0, "#eef2f8"), (0.5, "#98a4b8"), (1, "#4a5468")], 0, 0, 1, 1))
    s.shape("M22 60 L106 60 L106 72 L22 72 Z", tones(s, c), INK, WT)
    s.shape("M59 70 L69 70 L68 102 L64 108 L60 102 Z", s.lin([(0, "#d8dee8"), (1, "#6a7488")]), INK, WT)
    s.path("M64 20 L64 58", stroke=tones(s, c), sw=8)
    s.path("M64 20 L64 58", stroke=INK, sw=1.5)
    for x in (32, 96):
        s.circle(x, 66, 3, "#eef2f8", INK, 1.5)
    s.hi("M34 54 Q36 30 58 26 L56 34 Q42 38 40 54 Z", 0.6)


def hm_horned(s, c):
    horn = s.lin([(0, "#fff8e8"), (1, "#c0a878")])
    s.shape("M30 62 Q10 50 12 14 Q22 36 40 44 Z", horn)
    s.shape("M98 62 Q118 50 116 14 Q106 36 88 44 Z", horn)
    helm = "M28 96 L28 66 Q28 28 64 26 Q100 28 100 66 L100 96 L84 106 L84 80 L44 80 L44 106 Z"
    s.shape(helm, s.lin([(0, "#f4f6fb"), (0.5, "#a8b4c8"), (1, "#525c74")], 0, 0, 1, 1))
    s.shape("M26 64 L102 64 L102 76 L26 76 Z", tones(s, c), INK, WT)
    s.shape("M58 76 L70 76 L70 98 L64 104 L58 98 Z", gold(s), INK, WT)
    s.circle(64, 46, 7, c, INK, WT)
    s.hi("M36 58 Q38 36 60 32 L58 40 Q44 44 42 58 Z", 0.6)


def hm_great(s, c):
    plume = "M64 28 C58 10 76 0 96 4 C86 8 84 14 88 22 C96 24 104 30 106 40 C96 34 84 32 74 34 Z"
    s.path(plume, tones(s, c), INK, WT)
    s.path("M70 24 C76 14 86 10 94 8 M78 30 C88 28 96 32 102 36", stroke=dark(c, 0.45), sw=2)
    helm = "M26 108 L26 56 Q26 28 64 26 Q102 28 102 56 L102 108 Q64 118 26 108 Z"
    s.shape(helm, s.lin([(0, "#f4f6fb"), (0.45, "#a0acc0"), (1, "#4a5468")], 0, 0, 1, 1))
    s.path("M34 58 L94 58 L94 66 L34 66 Z", INK, None)
    s.path("M34 74 L94 74", stroke=INK, sw=3)
    for x in range(44, 90, 8):
        s.path("M%g 82 L%g 96" % (x, x), stroke=INK, sw=3)
    s.path("M64 28 L64 110", stroke=gold(s), sw=6)
    s.path("M64 28 L64 110", stroke=INK, sw=1.5)
    s.hi("M34 52 Q36 34 58 30 L56 38 Q42 42 40 52 Z", 0.6)


def hm_crown(s, c):
    aura(s, c)
    for m in (False, True):
        if m:
            s.group("translate(128 0) scale(-1 1)")
        s.path("M28 70 C12 60 4 40 8 26 C18 40 24 42 32 44 C22 50 22 58 30 64 Z",
               s.lin([(0, "#ffffff"), (1, light(c, 0.3))]), INK, WT)
        if m:
            s.end()
    helm = "M28 104 L28 66 Q28 34 64 32 Q100 34 100 66 L100 104 L84 110 L84 84 L44 84 L44 110 Z"
    s.shape(helm, s.lin([(0, "#fff8e0"), (0.5, light(c, 0.3)), (1, dark(c, 0.4))], 0, 0, 1, 1))
    crown = "M30 48 L30 22 L44 36 L54 14 L64 32 L74 14 L84 36 L98 22 L98 48 Z"
    s.shape(crown, gold(s))
    for x, y in ((54, 22), (74, 22), (64, 38)):
        s.circle(x, y, 4, "#ffffff", INK, 1.5)
    s.shape("M26 66 L102 66 L102 78 L26 78 Z", gold(s), INK, WT)
    s.path("M64 52 L74 62 L64 74 L54 62 Z", s.lin([(0, "#ffffff"), (1, c)]), INK, WT)
    s.hi("M36 62 Q38 44 56 40 L56 46 Q44 50 42 62 Z", 0.5)
    sparkle(s, 106, 14, 8)


HELMETS = [hm_cap, hm_nasal, hm_horned, hm_great, hm_crown]


# ---------------------------------------------------------------- costumes: wings

def mirrored(s, draw):
    for m in (False, True):
        if m:
            s.group("translate(128 0) scale(-1 1)")
        draw(m)
        if m:
            s.end()


def wg_small(s, c):
    feather = s.lin([(0, "#ffffff"), (0.6, light(c, 0.4)), (1, dark(c, 0.1))])
    s.group("translate(64 66) scale(1.4) translate(-64 -64)")

    def half(_):
        for angle, length in ((20, 46), (0, 42), (-20, 36)):
            s.path("M60 70 C54 58 %g 58 %g 70 C%g 80 54 80 60 70 Z" % (60 - length * 0.6, 60 - length,
                                                                     60 - length * 0.6),
                   feather, INK, WT, extra='transform="rotate(%g 60 70)"' % angle)
        s.shape("M62 54 C52 42 36 38 22 44 C34 50 42 60 50 68 C54 72 58 74 62 76 Z",
                s.lin([(0, "#ffffff"), (1, light(c, 0.4))]), INK, WT)
    mirrored(s, half)
    s.circle(64, 68, 8, tones(s, c), INK, WT)
    s.end()


def wg_bat(s, c):
    mem = s.lin([(0, light(c, 0.3)), (0.5, dark(c, 0.15)), (1, dark(c, 0.6))])

    def half(_):
        d = "M60 46 L36 12 L2 20 Q14 40 8 62 Q24 60 26 82 Q40 74 46 98 Q54 84 60 84 Z"
        s.path(d, mem, INK, W)
        s.path("M60 50 L8 62 M60 56 L26 82 M60 64 L46 98", stroke=INK, sw=2.5)
        s.path("M60 46 L36 12 L2 20", stroke=INK, sw=7)
        s.path("M60 46 L36 12 L2 20", stroke=light(c, 0.5), sw=2.5)
        s.hi("M54 48 L34 20 L16 24 L34 28 Z", 0.3)
    mirrored(s, half)
    s.ellipse(64, 62, 9, 16, dark(c, 0.5), INK, WT)


def wg_butterfly(s, c):
    upper = s.rad([(0, "#ffffff"), (0.5, light(c, 0.3)), (1, dark(c, 0.3))], 0.7, 0.6, 0.8)
    lower = s.rad([(0, light(c, 0.5)), (1, dark(c, 0.4))], 0.7, 0.3, 0.8)

    def half(_):
        s.path("M62 60 C50 30 26 10 10 20 C2 36 14 60 62 66 Z", upper, INK, W)
        s.path("M62 68 C34 70 18 88 28 106 C42 116 58 96 62 74 Z", lower, INK, W)
        s.circle(30, 34, 7, "#ffffff", INK, 2, 0.9)
        s.circle(40, 92, 5, "#ffffff", INK, 2, 0.8)
    mirrored(s, half)
    s.ellipse(64, 68, 5, 22, INK, None, 0)
    s.path("M62 48 Q56 34 50 30 M66 48 Q72 34 78 30", stroke=INK, sw=2.5)


def wg_angel(s, c):
    feather = s.lin([(0, "#ffffff"), (0.6, light(c, 0.6)), (1, light(c, 0.1))])

    def half(_):
        for angle, length in ((34, 60), (16, 58), (-2, 52), (-20, 44), (-38, 36)):
            s.path("M60 68 C52 52 %g 52 %g 68 C%g 80 52 80 60 68 Z" % (60 - length * 0.6, 60 - length,
                                                                     60 - length * 0.6),
                   feather, INK, WT, extra='transform="rotate(%g 60 68)"' % angle)
        s.shape("M62 46 C50 30 26 22 6 30 C20 36 30 46 38 58 C46 68 54 72 62 74 Z",
                s.lin([(0, "#ffffff"), (1, light(c, 0.5))]), INK, WT)
        s.path("M58 54 C46 40 32 34 18 33", stroke=c, sw=2)
        s.hi("M58 44 C48 32 30 26 14 28 C30 22 50 28 60 40 Z", 0.8)
    aura(s, c, 62, 58)
    mirrored(s, half)
    s.circle(64, 66, 9, gold(s), INK, WT)


def wg_crystal(s, c):
    aura(s, c, 62, 62)
    shard = s.lin([(0, "#ffffff"), (0.4, light(c, 0.4)), (1, dark(c, 0.35))])

    def half(_):
        for pts in ("M60 58 L10 10 L18 40 L40 58 Z", "M60 64 L2 46 L16 70 L40 70 Z", "M60 70 L8 94 L30 92 L44 78 Z",
                    "M60 76 L30 118 L44 106 L52 86 Z"):
            s.path(pts, shard, INK, WT)
        s.path("M60 58 L10 10 L30 36 Z", "#ffffff", None, 0, 0.5)
    mirrored(s, half)
    s.path("M64 50 L74 66 L64 84 L54 66 Z", s.lin([(0, "#ffffff"), (1, c)]), INK, WT)
    sparkle(s, 20, 104, 8)
    sparkle(s, 110, 14, 8)


WINGS = [wg_small, wg_bat, wg_butterfly, wg_angel, wg_crystal]


# ---------------------------------------------------------------- costumes: skins (outfits)

TUNIC = "M44 14 Q64 26 84 14 L114 32 L104 58 L92 52 L94 112 Q64 120 34 112 L36 52 L24 58 L14 32 Z"


def sk_tunic(s, c):
    s.shape(TUNIC, tones(s, c))
    s.shape("M44 14 Q64 26 84 14 L78 12 Q64 20 50 12 Z M52 16 L64 40 L76 16", "#f0e0c0", INK, WT)
    s.shape("M34 76 L94 76 L94 88 L34 88 Z", s.lin([(0, "#a0683a"), (1, "#5a3418")]), INK, WT)
    s.rect(58, 74, 12, 16, 2, gold(s), INK, 2.5)
    s.hi("M22 34 L44 20 L50 26 L30 40 Z", 0.4)


def sk_robe(s, c):
    robe = "M40 30 Q64 40 88 30 L112 48 L102 70 L94 64 L104 118 Q64 124 24 118 L34 64 L26 70 L16 48 Z"
    s.shape(robe, tones(s, c))
    s.shape("M36 34 Q36 4 64 4 Q92 4 92 34 Q80 24 64 26 Q48 24 36 34 Z", tones(s, dark(c, 0.15)))
    s.path("M44 30 Q64 14 84 30 Q74 36 64 36 Q54 36 44 30 Z", "#1a1222", None)
    s.path("M64 40 L64 120", stroke=light(c, 0.5), sw=5)
    s.path("M64 40 L64 120", stroke=INK, sw=1.5)
    s.path("M40 80 Q64 88 88 80", stroke=gold(s), sw=5)
    s.path("M40 80 Q64 88 88 80", stroke=INK, sw=1.2)
    s.hi("M24 50 L40 36 L44 42 L30 54 Z", 0.4)


def sk_coat(s, c):
    s.shape(TUNIC, tones(s, c))
    plate = "M40 22 Q64 32 88 22 L90 70 Q64 80 38 70 Z"
    s.shape(plate, s.lin([(0, "#eef2f8"), (0.5, "#98a4b8"), (1, "#4a5468")], 0, 0, 1, 1))
    s.path("M64 30 L64 74 M42 46 Q64 54 86 46", stroke="#4a5468", sw=2.5)
    for x in (14, 114):
        s.path("M%g 32 Q%g 22 %g 26 L%g 50 Z" % (x, (x + 64) / 2, 64 + (x - 64) * 0.55, x - (x - 64) * 0.08),
               s.lin([(0, "#eef2f8"), (1, "#6a7488")]), INK, WT)
    s.shape("M34 84 L94 84 L94 94 L34 94 Z", s.lin([(0, "#a0683a"), (1, "#5a3418")]), INK, WT)
    s.hi("M44 28 L60 32 L58 44 L44 40 Z", 0.5)


def sk_cloak(s, c):
    cape = "M30 20 Q64 34 98 20 L118 118 Q64 110 10 118 Z"
    s.shape(cape, s.lin([(0, light(c, 0.2)), (0.6, dark(c, 0.25)), (1, dark(c, 0.6))]))
    s.shape(TUNIC, s.lin([(0, "#f0e8d8"), (0.5, "#b8ac98"), (1, "#6a604e")]))
    s.path("M64 24 L64 112", stroke="#6a604e", sw=2.5)
    s.shape("M30 20 Q64 34 98 20 L92 36 Q64 46 36 36 Z", tones(s, c), INK, WT)
    s.circle(64, 36, 7, gold(s), INK, WT)
    s.shape("M34 76 L94 76 L94 88 L34 88 Z", tones(s, dark(c, 0.3)), INK, WT)
    s.hi("M36 40 L52 44 L50 60 L38 56 Z", 0.35)


def sk_royal(s, c):
    aura(s, c)
    s.shape(TUNIC, tones(s, c))
    s.path("M14 32 L24 58 M114 32 L104 58 M36 52 L34 112 M92 52 L94 112", stroke=gold(s), sw=6)
    s.path("M14 32 L24 58 M114 32 L104 58", stroke=INK, sw=1.2)
    s.shape("M44 14 Q64 26 84 14 L86 26 Q64 40 42 26 Z", gold(s), INK, WT)
    s.path("M64 40 L76 54 L64 70 L52 54 Z", s.lin([(0, "#ffffff"), (1, light(c, 0.1))]), INK, WT)
    s.shape("M34 82 L94 82 L94 94 L34 94 Z", gold(s), INK, WT)
    for x in (46, 64, 82):
        s.circle(x, 88, 3, "#ffffff", INK, 1.2)
    s.hi("M22 34 L44 20 L50 26 L30 40 Z", 0.45)
    sparkle(s, 108, 100, 8)


SKIN_SHAPES = [sk_tunic, sk_robe, sk_coat, sk_cloak, sk_royal]


def costume_picture(shapes, row, per, shadow=True):
    def draw():
        s = Svg()
        r, c = rarity_and_colour(row, per)
        if shadow:
            s.shadow(64, 118, 40, 6)
        shapes[r](s, c)
        return s
    return draw


for _prefix, _shapes, _rows, _per, _shadow in (("shield", SHIELDS, COSTUME_ROWS, 4, True),
                                               ("helmet", HELMETS, COSTUME_ROWS, 4, True),
                                               ("wing", WINGS, COSTUME_ROWS, 4, False),
                                               ("skin", SKIN_SHAPES, SKINS, 3, True)):
    for _row in range(_rows):
        _file = "%s_%d.svg" % (_prefix, _row + 1)
        PICTURES[_file] = costume_picture(_shapes, _row, _per, _shadow)
