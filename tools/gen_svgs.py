#!/usr/bin/env python3
"""Writes the game's icon pictures under data/sprites/ (run from anywhere; rewrites the files).

One style for all of them: bold silhouettes with a dark outline, a two-tone fill with a soft
gradient and a highlight, transparent background, 128x128 unless a picture needs another shape.
Pictures the game tints are drawn in white and light greys so the tint gives the colour.

Only what the SVG rasteriser of SDL2_image draws: paths, basic shapes, linear and radial
gradients, fill, stroke, opacity and transforms. No text, filters, masks or style sheets, so
digits and marks are paths.

The UI skin pieces (buttons, popups, bars, the item frame, toasts, the window icon) are drawn by
hand and are not written here.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from svgkit import *  # noqa: E402,F401,F403  the kit: Svg, colours, shapes, PICTURES
OUT_DIR = os.path.join(HERE, "..", "data", "sprites")



def weapon(angle, scale, cx, cy):
    # A weapon picture: its shadow on the ground, then the group that turns it onto the diagonal.
    s = Svg()
    s.shadow(64, 118, 34, 5)
    s.group(xf(angle, scale, cx, cy))
    return s


def wood(s):
    return s.lin([(0, light(WOOD, 0.3)), (1, dark(WOOD, 0.35))], 0, 0, 1, 0)

@picture("weapon_sword.svg")
def weapon_sword():
    s = weapon(45, 1.17, 64, 63)
    blade = "M56 86 L56 18 L64 2 L72 18 L72 86 Z"
    s.path(blade, steel(s), None)
    s.hi("M58 84 L58 19 L64 7 L64 84 Z", 0.55)
    s.path("M64 14 L64 80", stroke=STEEL_D, sw=2.5)
    s.path(blade)
    grip(s, 64, 92, 114)
    s.shape("M34 84 Q40 90 34 96 L94 96 Q88 90 94 84 Z", gold(s))
    s.hi("M40 86 L88 86 L86 89 L42 89 Z", 0.5)
    s.circle(64, 90, 5, "#d8304a", INK, WT)
    s.circle(64, 119, 7, gold(s))
    s.circle(62, 117, 2.5, "#ffffff", None, 0, 0.7)
    s.end()
    return s


@picture("weapon_axe.svg")
def weapon_axe():
    s = weapon(35, 0.92, 78, 62)
    s.shape("M59 18 L69 18 L70 122 L58 122 Z", wood(s))
    grip(s, 64, 92, 118, 13)
    head = "M70 22 C84 20 96 12 104 4 C122 26 122 62 104 82 C96 72 84 64 70 60 Z"
    s.path(head, s.lin([(0, STEEL_D), (0.6, STEEL), (1, STEEL_L)], 0, 0, 1, 0), None)
    s.hi("M104 10 C118 30 118 58 104 76 L100 70 C110 54 110 32 100 16 Z", 0.7)
    s.path(head)
    s.shape("M58 28 L40 36 L40 46 L58 52 Z", s.lin([(0, STEEL_L), (1, STEEL_D)]))
    s.shape("M54 18 L74 18 L74 62 L54 62 Z", gold(s, False))
    s.path("M54 30 L74 30 M54 50 L74 50", stroke=GOLD_D, sw=2.5)
    s.circle(64, 40, 4, "#3fa7e0", INK, WT)
    s.circle(64, 12, 6, gold(s))
    s.end()
    return s


@picture("weapon_spear.svg")
def weapon_spear():
    s = weapon(45, 1.2, 64, 62)
    s.shape("M60 46 L68 46 L68 124 L60 124 Z", wood(s))
    grip(s, 64, 96, 118, 11)
    head = "M64 0 C78 16 80 34 70 48 L58 48 C48 34 50 16 64 0 Z"
    s.path(head, steel(s), None)
    s.hi("M64 6 C55 18 54 32 60 44 L64 44 Z", 0.55)
    s.path("M64 8 L64 42", stroke=STEEL_D, sw=2.5)
    s.path(head)
    # tassel
    s.shape("M58 56 C48 64 46 76 50 84 C56 76 58 70 62 62 Z", s.lin([(0, "#ff6b5a"), (1, "#a3162a")]))
    s.shape("M70 56 C80 64 82 76 78 84 C72 76 70 70 66 62 Z", s.lin([(0, "#ff6b5a"), (1, "#a3162a")]))
    s.shape("M54 46 L74 46 L71 58 L57 58 Z", gold(s, False))
    s.end()
    return s


@picture("weapon_hammer.svg")
def weapon_hammer():
    s = weapon(35, 0.9, 66, 62)
    s.shape("M59 40 L69 40 L70 122 L58 122 Z", wood(s))
    grip(s, 64, 90, 118, 13)
    s.circle(64, 121, 6, gold(s))
    head = "M22 14 Q22 8 28 8 L100 8 Q106 8 106 14 L106 46 Q106 52 100 52 L28 52 Q22 52 22 46 Z"
    s.path(head, s.lin([(0, STEEL_L), (0.45, STEEL), (1, STEEL_D)]), None)
    s.hi("M28 12 L100 12 L100 20 L28 20 Z", 0.55)
    s.path(head)
    s.shape("M16 16 L22 14 L22 46 L16 44 Z", s.lin([(0, STEEL), (1, STEEL_D)]))
    s.shape("M112 16 L106 14 L106 46 L112 44 Z", s.lin([(0, STEEL), (1, STEEL_D)]))
    s.shape("M50 6 L78 6 L78 54 L50 54 Z", gold(s, False))
    s.path("M50 18 L78 18 M50 42 L78 42", stroke=GOLD_D, sw=2.5)
    s.shape(star_path(64, 30, 9, 4, 4, -90), "#7cf0ff", INK, WT)
    s.end()
    return s


@picture("weapon_twinblade.svg")
def weapon_twinblade():
    s = weapon(45, 1.04, 64, 64)
    top = "M57 48 L57 16 L64 -4 L71 16 L71 48 Z"
    bot = "M57 80 L57 112 L64 132 L71 112 L71 80 Z"
    for d in (top, bot):
        s.path(d, steel(s), None)
    s.hi("M59 46 L59 17 L64 3 L64 46 Z", 0.55)
    s.hi("M59 82 L59 111 L64 125 L64 82 Z", 0.55)
    s.path("M64 8 L64 44 M64 84 L64 120", stroke=STEEL_D, sw=2.5)
    s.path(top)
    s.path(bot)
    grip(s, 64, 52, 76, 12, "#3b2a5a")
    for y, d in ((46, -1), (82, 1)):
        s.shape("M46 %g Q64 %g 82 %g L78 %g Q64 %g 50 %g Z"
                % (y, y + 6 * d, y, y - 6 * d, y - 2 * d, y - 6 * d), gold(s))
    s.circle(64, 64, 5, "#b35cff", INK, WT)
    s.end()
    return s


@picture("slot_empty.svg")
def slot_empty():
    # An empty weapon slot: a faint sword mark in a dashed ring, for the frame behind to show through.
    s = Svg()
    s.circle(64, 64, 44, "#000000", None, 0, 0.18)
    dashes = []
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 13)
        dashes.append("M%.1f %.1f A44 44 0 0 1 %.1f %.1f" % (64 + 44 * math.cos(a0), 64 + 44 * math.sin(a0),
                                                           64 + 44 * math.cos(a1), 64 + 44 * math.sin(a1)))
    s.path(" ".join(dashes), stroke="#ffffff", sw=4, opacity=0.35)
    s.group("rotate(45 64 64)")
    s.path("M59 78 L59 28 L64 18 L69 28 L69 78 Z M52 78 L76 78 L76 84 L52 84 Z M61 84 L67 84 L67 100 L61 100 Z",
           "#ffffff", None, 0, 0.3)
    s.end()
    return s


# ---------------------------------------------------------------- materials and chests

@picture("material_common.svg")
def material_common():
    # Ore: a grey rock with copper flecks.
    s = Svg()
    s.shadow(64, 110, 44, 8)
    rock = "M18 84 L26 48 L50 28 L84 26 L108 46 L112 80 L92 104 L40 106 Z"
    s.path(rock, s.lin([(0, "#aeb3bd"), (0.5, "#7d8290"), (1, "#4a4e5a")]), None)
    s.path("M26 48 L50 28 L84 26 L108 46 L78 52 L46 54 Z", "#c9ced6", None)
    s.path("M46 54 L78 52 L92 104 L40 106 Z", "#000000", None, 0, 0.12)
    s.path("M78 52 L108 46 L112 80 L92 104 Z", "#000000", None, 0, 0.22)
    s.path("M46 54 L78 52 M78 52 L108 46 M78 52 L92 104 M46 54 L40 106 M46 54 L26 48", stroke=dark("#4a4e5a", 0.3),
           sw=2.5)
    s.path(rock)
    for cx, cy, r in ((58, 74, 7), (84, 70, 5), (44, 88, 4), (70, 92, 4), (62, 40, 4)):
        s.path("M%g %g L%g %g L%g %g L%g %g Z" % (cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy),
               s.lin([(0, "#ffd39a"), (1, "#c0622a")]), INK, 2)
    s.hi("M34 50 L52 34 L66 33 L46 48 Z", 0.5)
    return s


@picture("material_dismantle.svg")
def material_dismantle():
    # Metal left from a broken weapon: two ingots and a blade shard.
    s = Svg()
    s.shadow(64, 110, 48, 8)
    for dy in (0, -26):
        top = "M28 %g L50 %g L100 %g L80 %g Z" % (84 + dy, 70 + dy, 74 + dy, 90 + dy)
        side = "M28 %g L80 %g L80 %g L28 %g Z" % (84 + dy, 90 + dy, 104 + dy, 98 + dy)
        end = "M80 %g L100 %g L100 %g L80 %g Z" % (90 + dy, 74 + dy, 88 + dy, 104 + dy)
        s.path(side, s.lin([(0, "#a8b4c8"), (1, "#5a667c")]), None)
        s.path(end, "#4c566a", None)
        s.path(top, s.lin([(0, "#f0f5ff"), (1, "#b9c6da")], 0, 0, 1, 0), None)
        s.path("M28 %g L50 %g L100 %g L100 %g L80 %g L28 %g Z" % (84 + dy, 70 + dy, 74 + dy, 88 + dy, 104 + dy, 98 + dy))
        s.path("M28 %g L80 %g L100 %g M80 %g L80 %g" % (84 + dy, 90 + dy, 74 + dy, 90 + dy, 104 + dy), stroke=INK, sw=2)
    s.shape("M76 50 L104 14 L118 24 L112 30 L116 36 L108 40 L90 62 Z", steel(s))
    s.path("M84 52 L108 22", stroke=STEEL_D, sw=2)
    s.path(star_path(40, 30, 10, 2.5, 4), "#ffffff", None, 0, 0.9)
    return s


@picture("material_ability.svg")
def material_ability():
    # A rune stone glowing with its mark.
    s = Svg()
    s.shadow(64, 114, 40, 7)
    s.circle(64, 62, 54, s.rad([(0, "#7ff6ff", 0.55), (1, "#7ff6ff", 0)]), None)
    stone = "M30 30 Q30 14 46 14 L82 14 Q98 14 98 30 L102 96 Q102 110 88 110 L40 110 Q26 110 26 96 Z"
    s.shape(stone, s.lin([(0, "#6e6a86"), (0.55, "#48445e"), (1, "#2a2740")]))
    s.hi("M36 22 L92 22 L90 30 L38 30 Z", 0.2)
    s.circle(64, 62, 30, "none", "#7ff6ff", 2.5, 0.5)
    rune = "M64 32 L64 94 M64 60 L42 36 M64 60 L86 36 M50 94 L78 94"
    s.path(rune, stroke="#0c4f60", sw=11)
    s.path(rune, stroke="#7ff6ff", sw=6)
    s.path(rune, stroke="#ffffff", sw=2)
    return s


@picture("chest_weapon.svg")
def chest_weapon():
    s = Svg()
    s.shadow(64, 114, 50, 7)
    wood = s.lin([(0, "#c27a3e"), (0.5, "#94542a"), (1, "#5e3016")])
    body = "M16 60 L112 60 L112 104 Q112 110 106 110 L22 110 Q16 110 16 104 Z"
    s.shape(body, wood)
    lid = "M16 60 L16 44 Q16 18 46 18 L82 18 Q112 18 112 44 L112 60 Z"
    s.shape(lid, s.lin([(0, "#d88a48"), (1, "#8a4c24")]))
    s.hi("M24 42 Q26 26 46 25 L82 25 Q100 26 104 42 Z", 0.25)
    for x in (30, 90):
        s.shape("M%g 20 L%g 20 L%g 110 L%g 110 Z" % (x - 6, x + 6, x + 6, x - 6), gold(s, False), INK, WT)
    s.shape("M16 56 L112 56 L112 66 L16 66 Z", gold(s), INK, WT)
    s.shape("M52 52 L76 52 L76 80 Q64 88 52 80 Z", gold(s))
    s.path("M64 62 L64 72", stroke=INK, sw=5)
    s.circle(64, 61, 4, INK, None, 0)
    s.path(star_path(100, 14, 10, 2.5, 4), "#ffffff", None, 0, 0.9)
    return s


# ---------------------------------------------------------------- currencies, keys, tickets

def coin(s, face, rim, mark):
    s.shadow(64, 114, 40, 6)
    s.circle(64, 62, 50, s.lin([(0, light(rim, 0.35)), (1, dark(rim, 0.4))]))
    s.circle(64, 62, 40, s.rad([(0, light(face, 0.55)), (0.6, face), (1, dark(face, 0.3))], 0.38, 0.32, 0.75),
             dark(rim, 0.45), 3)
    mark(s)
    s.hi("M26 48 A40 40 0 0 1 74 16 A46 46 0 0 0 32 54 Z", 0.5)


@picture("gold.svg")
def gold_coin():
    s = Svg()
    coin(s, "#ffc93a", "#e09a1a",
         lambda s: s.shape(star_path(64, 62, 24, 10, 4, -90), s.lin([(0, "#fff6c4"), (1, "#e8a020")]),
                           "#9a5a08", 3))
    return s


def faceted_gem(s, c, deep):
    s.shadow(64, 114, 38, 6)
    outer = "M22 44 L42 18 L86 18 L106 44 L64 110 Z"
    s.path(outer, c, None)
    s.path("M22 44 L42 18 L52 44 Z", "#ffffff", None, 0, 0.35)
    s.path("M42 18 L86 18 L76 44 L52 44 Z", "#ffffff", None, 0, 0.55)
    s.path("M86 18 L106 44 L76 44 Z", "#ffffff", None, 0, 0.2)
    s.path("M22 44 L52 44 L64 110 Z", "#ffffff", None, 0, 0.18)
    s.path("M106 44 L76 44 L64 110 Z", "#000000", None, 0, 0.25)
    s.path("M22 44 L106 44 M52 44 L64 110 L76 44 M42 18 L52 44 M86 18 L76 44", stroke=deep, sw=2)
    s.path(outer)
    s.hi("M46 22 L60 22 L54 38 Z", 0.8)
    s.path(star_path(98, 22, 11, 2.5, 4), "#ffffff", None, 0, 0.95)


@picture("gem.svg")
def gem():
    s = Svg()
    faceted_gem(s, s.lin([(0, "#b4f2ff"), (0.5, "#3fb0f0"), (1, "#1a4fb0")]), "#164080")
    return s


@picture("gem_black.svg")
def gem_black():
    s = Svg()
    faceted_gem(s, s.lin([(0, "#a48ad0"), (0.45, "#3e2c66"), (1, "#120c22")]), "#0a0614")
    return s


@picture("b_coin.svg")
def b_coin():
    def skull(s):
        s.shape("M44 50 L34 30 L50 42 Z", "#f2e6d0", INK, 3)
        s.shape("M84 50 L94 30 L78 42 Z", "#f2e6d0", INK, 3)
        s.shape("M64 38 C82 38 88 50 86 62 C85 70 80 72 78 74 L78 84 L50 84 L50 74 C48 72 43 70 42 62 "
                "C40 50 46 38 64 38 Z", s.lin([(0, "#ffffff"), (1, "#c8bca8")]), INK, 3)
        s.ellipse(55, 60, 6, 7, INK, None, 0)
        s.ellipse(73, 60, 6, 7, INK, None, 0)
        s.path("M64 66 L60 73 L68 73 Z", INK, None, 0)
        s.path("M57 78 L57 84 M64 78 L64 84 M71 78 L71 84", stroke=INK, sw=2)
    s = Svg()
    coin(s, "#c0304a", "#b8bccc", skull)
    return s


def key(s, metal):
    light_c, base, deep = metal
    fill = s.lin([(0, light_c), (0.5, base), (1, deep)], 0, 0, 1, 1)
    s.shadow(64, 116, 38, 6)
    s.group(xf(-45, 1.08, 62, 68))
    shaft = "M58 48 L70 48 L70 120 L58 120 Z"
    s.shape("M70 92 L88 92 L88 102 L70 102 Z M70 108 L84 108 L84 118 L70 118 Z", fill)
    s.shape(shaft, fill)
    s.path(ring_path(64, 30, 26, 11), fill, INK, W, None, 'fill-rule="evenodd"')
    s.rect(54, 48, 20, 8, 3, fill, INK, WT)
    s.hi("M42 22 A24 24 0 0 1 62 7 L62 13 A18 18 0 0 0 47 25 Z", 0.6)
    s.hi("M60 58 L64 58 L64 116 L60 116 Z", 0.45)
    s.end()


@picture("key_silver.svg")
def key_silver():
    s = Svg()
    key(s, ("#ffffff", "#b7c0d0", "#5e677a"))
    return s


@picture("key_gold.svg")
def key_gold():
    s = Svg()
    key(s, (GOLD_L, GOLD, GOLD_D))
    return s


def ticket(s, colour, mark):
    s.shadow(64, 112, 54, 6)
    s.group(xf(-12, 1.1, 64, 64))
    d = ("M14 34 Q14 30 18 30 L110 30 Q114 30 114 34 L114 54 A10 10 0 0 0 114 74 L114 94 Q114 98 110 98 "
         "L18 98 Q14 98 14 94 L14 74 A10 10 0 0 0 14 54 Z")
    s.shape(d, s.lin([(0, light(colour, 0.3)), (0.5, colour), (1, dark(colour, 0.35))]))
    s.path("M22 38 L106 38 L106 90 L22 90 Z", "none", light(colour, 0.55), 2, 0.8)
    s.path("M88 36 L88 92", stroke=light(colour, 0.6), sw=3, extra='stroke-dasharray="5 5"')
    s.hi("M20 34 L108 34 L108 42 L20 42 Z", 0.3)
    mark(s)
    s.end()


@picture("ticket.svg")
def ticket_raid():
    def swords(s):
        for a in (-40, 40):
            s.group("rotate(%d 52 64)" % a)
            s.shape("M49 30 L52 24 L55 30 L55 78 L49 78 Z", s.lin([(0, "#ffffff"), (1, "#c0c8d8")], 0, 0, 1, 0),
                    INK, 2.5)
            s.shape("M42 78 L62 78 L62 83 L42 83 Z", gold(s), INK, 2.5)
            s.shape("M49 83 L55 83 L55 96 L49 96 Z", LEATHER, INK, 2.5)
            s.end()
    s = Svg()
    ticket(s, "#d8344a", swords)
    return s


@picture("ticket_golem.svg")
def ticket_golem():
    def golem(s):
        s.shape("M32 46 Q32 40 38 40 L68 40 Q74 40 74 46 L74 82 Q74 88 68 88 L38 88 Q32 88 32 82 Z",
                s.lin([(0, "#c8c0b0"), (1, "#7a7262")]), INK, 3)
        s.path("M32 60 L74 60", stroke=INK, sw=2.5)
        s.rect(38, 48, 10, 7, 2, "#8ff0ff", INK, 2)
        s.rect(58, 48, 10, 7, 2, "#8ff0ff", INK, 2)
        s.path("M42 70 L64 70 L64 78 L42 78 Z", "#4a4438", INK, 2)
        s.path("M40 88 L40 94 M66 88 L66 94", stroke=INK, sw=3)
    s = Svg()
    ticket(s, "#3c9a58", golem)
    return s


# ---------------------------------------------------------------- stars, marks, arrows, badges

@picture("star_full.svg")
def star_full():
    s = Svg()
    p = star_path(64, 68, 58, 26)
    s.shape(p, s.lin([(0, "#fff4a8"), (0.5, "#ffc21e"), (1, "#d07a0a")]), INK, 5)
    s.path(star_path(64, 68, 40, 18), "#ffffff", None, 0, 0.25)
    s.hi("M64 18 L72 44 L58 46 Z", 0.7)
    return s


@picture("star_empty.svg")
def star_empty():
    s = Svg()
    p = star_path(64, 68, 58, 26)
    s.shape(p, s.lin([(0, "#5a6078"), (1, "#2a2e40")]), INK, 5)
    s.path(star_path(64, 68, 40, 18), "#000000", None, 0, 0.25)
    s.hi("M64 18 L72 44 L58 46 Z", 0.15)
    return s


@picture("lock.svg")
def lock():
    s = Svg()
    s.path("M40 58 L40 40 A24 24 0 0 1 88 40 L88 58", stroke=INK, sw=18)
    s.path("M40 58 L40 40 A24 24 0 0 1 88 40 L88 58", stroke=s.lin([(0, "#f0f4fa"), (1, "#7d889c")], user=True,
                                                                 x1=0, y1=16, x2=0, y2=60), sw=10)
    s.shape("M24 62 Q24 54 32 54 L96 54 Q104 54 104 62 L104 106 Q104 116 94 116 L34 116 Q24 116 24 106 Z", gold(s))
    s.hi("M30 60 L98 60 L98 68 L30 68 Z", 0.4)
    s.circle(64, 80, 8, INK, None, 0)
    s.path("M60 82 L68 82 L70 100 L58 100 Z", INK, None, 0)
    return s


@picture("red_dot.svg")
def red_dot():
    s = Svg(32, 32)
    s.circle(16, 16, 13, s.rad([(0, "#ff8a80"), (0.6, "#f02a2a"), (1, "#a00c18")], 0.4, 0.35, 0.7), INK, 2.5)
    s.ellipse(12, 11, 5, 3, "#ffffff", None, 0, 0.7)
    return s


def arrow(s, mirror):
    if mirror:
        s.group("translate(128 0) scale(-1 1)")
    d = "M34 20 Q34 12 42 16 L104 56 Q112 64 104 72 L42 112 Q34 116 34 108 Z"
    s.shape(d, s.lin([(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]), INK, 5)
    s.hi("M42 26 L94 60 L42 52 Z", 0.45)
    if mirror:
        s.end()


@picture("arrow_right.svg")
def arrow_right():
    s = Svg()
    arrow(s, False)
    return s


@picture("arrow_left.svg")
def arrow_left():
    s = Svg()
    arrow(s, True)
    return s


@picture("levelup_badge.svg")
def levelup_badge():
    s = Svg()
    # ribbon tails
    s.shape("M34 84 L18 120 L34 112 L42 124 L54 92 Z", s.lin([(0, "#e04050"), (1, "#8a1424")]))
    s.shape("M94 84 L110 120 L94 112 L86 124 L74 92 Z", s.lin([(0, "#e04050"), (1, "#8a1424")]))
    # wings
    for m in (False, True):
        if m:
            s.group("translate(128 0) scale(-1 1)")
        s.shape("M30 52 C14 44 6 30 8 18 C18 28 26 30 34 32 C22 36 18 44 30 52 Z", s.lin([(0, "#ffffff"), (1, "#b8d4f0")]),
                INK, 3)
        if m:
            s.end()
    s.circle(64, 56, 42, s.lin([(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]), INK, 5)
    s.circle(64, 56, 32, s.rad([(0, "#5a8cf0"), (1, "#1c3478")], 0.5, 0.35, 0.7), dark(GOLD_D, 0.3), 3)
    up = "M64 30 L86 56 L73 56 L73 78 L55 78 L55 56 L42 56 Z"
    s.shape(up, s.lin([(0, "#ffffff"), (1, "#9cf07a")]), INK, 4)
    s.hi("M30 40 A36 36 0 0 1 64 18 L64 24 A32 32 0 0 0 36 42 Z", 0.5)
    return s


# ---------------------------------------------------------------- stage buttons (nine-slice friendly)

def stage_button(s, colour):
    # Frame in the outer quarter, flat face in the middle, so the button stretches cleanly.
    s.rect(3, 7, 122, 118, 22, "#000000", None, 0, 0.3)
    s.rect(3, 3, 122, 118, 22, dark(colour, 0.45), INK, 3)
    s.rect(9, 9, 110, 104, 17, s.lin([(0, light(colour, 0.2)), (0.25, colour), (0.75, colour), (1, dark(colour, 0.2))]),
           None)
    s.rect(12, 12, 104, 11, 5.5, "#ffffff", None, 0, 0.3)


@picture("stage_next.svg")
def stage_next():
    s = Svg()
    stage_button(s, "#2f7fe0")
    return s


@picture("stage_cleared.svg")
def stage_cleared():
    s = Svg()
    stage_button(s, "#36a852")
    return s


@picture("stage_locked.svg")
def stage_locked():
    s = Svg()
    stage_button(s, "#6a6e7a")
    return s


# ---------------------------------------------------------------- glows and bursts (tinted)

@picture("glow_round.svg")
def glow_round():
    s = Svg()
    s.circle(64, 64, 63, s.rad([(0, "#ffffff", 1), (0.3, "#ffffff", 0.75), (0.65, "#f0f0f0", 0.25),
                                (1, "#e0e0e0", 0)]), None)
    return s


@picture("glow_ray.svg")
def glow_ray():
    s = Svg()
    g = s.rad([(0, "#ffffff", 1), (0.55, "#ffffff", 0.6), (1, "#ffffff", 0)], 64, 64, 64, user=True)
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        rays.append("M64 64 L%.1f %.1f L%.1f %.1f Z" % (64 + 64 * math.cos(a0), 64 + 64 * math.sin(a0),
                                                         64 + 64 * math.cos(a1), 64 + 64 * math.sin(a1)))
    s.path(" ".join(rays), g, None)
    s.circle(64, 64, 20, s.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]), None)
    return s


@picture("fx_upgrade.svg")
def fx_upgrade():
    s = Svg()
    s.circle(64, 64, 60, s.rad([(0, "#ffffff", 0.9), (0.45, "#ffffff", 0.35), (1, "#ffffff", 0)]), None)
    s.path(star_path(64, 64, 58, 14, 8, -90), s.rad([(0, "#ffffff"), (1, "#d8d8d8", 0.6)]), None)
    s.path(star_path(64, 64, 34, 8, 4, -45), "#ffffff", None)
    for cx, cy, r in ((20, 26, 9), (106, 30, 7), (100, 104, 10), (24, 98, 6)):
        s.path(star_path(cx, cy, r, r * 0.25, 4), "#ffffff", None, 0, 0.9)
    return s


@picture("fx_break.svg")
def fx_break():
    s = Svg()
    shards = []
    for i in range(9):
        a = math.radians(i * 40 + 10)
        r0, r1 = 16 + (i % 3) * 4, 52 + (i % 2) * 8
        w = math.radians(9 + (i % 3) * 3)
        shards.append("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            64 + r0 * math.cos(a - w), 64 + r0 * math.sin(a - w), 64 + r1 * math.cos(a), 64 + r1 * math.sin(a),
            64 + (r0 + 8) * math.cos(a + w), 64 + (r0 + 8) * math.sin(a + w)))
    s.circle(64, 64, 24, s.rad([(0, "#ffffff", 0.8), (1, "#ffffff", 0)]), None)
    s.path(" ".join(shards), s.lin([(0, "#ffffff"), (1, "#c8c8c8")]), "#6e6e6e", 2.5)
    return s


@picture("cooldown.svg")
def cooldown():
    # The round sweep over an action button while it recharges; the HUD tints it.
    s = Svg()
    s.circle(64, 64, 62, s.rad([(0, "#ffffff"), (0.85, "#f4f4f4"), (1, "#d8d8d8")]), None)
    return s


# ---------------------------------------------------------------- battle HUD

@picture("joystick_base.svg")
def joystick_base():
    s = Svg()
    s.circle(64, 64, 60, s.rad([(0, "#0c1020", 0.25), (0.8, "#0c1020", 0.5), (1, "#0c1020", 0.7)]), INK, 3)
    s.circle(64, 64, 56, "none", "#ffffff", 3, 0.6)
    s.circle(64, 64, 30, "none", "#ffffff", 2, 0.25)
    for a in (0, 90, 180, 270):
        s.group("rotate(%d 64 64)" % a)
        s.path("M56 18 L64 10 L72 18 Z", "#ffffff", INK, 2, 0.85)
        s.end()
    return s


@picture("joystick_knob.svg")
def joystick_knob():
    s = Svg()
    s.circle(64, 68, 54, "#000000", None, 0, 0.3)
    s.circle(64, 62, 54, s.rad([(0, "#ffffff"), (0.55, "#d8e2f0"), (1, "#8c9ab4")], 0.42, 0.32, 0.72), INK, 5)
    s.circle(64, 62, 36, "none", "#ffffff", 3, 0.5)
    s.hi("M30 46 A38 38 0 0 1 74 22 A44 44 0 0 0 36 52 Z", 0.8)
    return s


@picture("btn_attack.svg")
def btn_attack():
    s = Svg()
    hud_button(s, "#e0452e")
    for a in (-45, 45):
        s.group("rotate(%d 64 64)" % a)
        glyph(s, "M58 84 L58 34 L64 22 L70 34 L70 84 Z")
        glyph(s, "M48 84 L80 84 L80 91 L48 91 Z", fill=GOLD)
        glyph(s, "M60 91 L68 91 L68 106 L60 106 Z", fill=LEATHER)
        s.end()
    return s


@picture("btn_roll.svg")
def btn_roll():
    s = Svg()
    hud_button(s, "#2f9ae0")
    glyph(s, "M92 56 A30 30 0 1 0 86 84", 10)
    glyph(s, "M98 40 L96 66 L74 56 Z")
    return s


@picture("btn_jump.svg")
def btn_jump():
    s = Svg()
    hud_button(s, "#3cb45a")
    glyph(s, "M40 64 L64 40 L88 64", 11)
    glyph(s, "M40 92 L64 68 L88 92", 11)
    return s


@picture("btn_potion.svg")
def btn_potion():
    s = Svg()
    hud_button(s, "#8a5ad8")
    flask = "M54 30 L74 30 L74 46 Q96 56 94 78 Q92 102 64 102 Q36 102 34 78 Q32 56 54 46 Z"
    s.path(flask, s.lin([(0, "#ffffff"), (1, "#d8e8f0")]), None)
    s.path("M37 74 Q64 66 91 74 Q92 100 64 100 Q36 100 37 74 Z", s.lin([(0, "#ff6a6a"), (1, "#b0102a")]), None)
    s.path(flask, "none", INK, 4)
    s.shape("M50 24 L78 24 L78 32 L50 32 Z", "#b07a44", INK, 3)
    s.hi("M44 62 Q48 54 56 52 L54 60 Q48 62 46 70 Z", 0.8)
    return s


@picture("btn_ult.svg")
def btn_ult():
    s = Svg()
    hud_button(s, "#f0a020")
    glyph(s, star_path(64, 64, 40, 16, 8, -90), fill=s.lin([(0, "#ffffff"), (1, "#ffe890")]))
    s.circle(64, 64, 9, "#ff5a3a", INK, 3)
    return s


@picture("btn_auto.svg")
def btn_auto():
    s = Svg()
    hud_button(s, "#5a6478")
    glyph(s, "M44 44 A28 28 0 0 1 92 56", 8)
    glyph(s, "M84 84 A28 28 0 0 1 36 72", 8)
    glyph(s, "M98 40 L96 64 L76 52 Z")
    glyph(s, "M30 88 L32 64 L52 76 Z")
    glyph(s, "M56 50 L78 64 L56 78 Z")
    return s


@picture("btn_pause.svg")
def btn_pause():
    s = Svg()
    hud_button(s, "#5a6478")
    glyph(s, "M46 38 L58 38 L58 90 L46 90 Z")
    glyph(s, "M70 38 L82 38 L82 90 L70 90 Z")
    return s


@picture("lang_flag.svg")
def lang_flag():
    s = Svg()
    s.circle(64, 64, 52, s.rad([(0, "#9ad8ff"), (0.6, "#3a8ae0"), (1, "#1a3c90")], 0.4, 0.35, 0.75), INK, 5)
    s.path("M30 40 Q44 30 56 38 Q60 50 48 56 Q40 66 46 78 Q34 76 26 62 Z", "#5cc860", dark("#2a7a30", 0.2), 2.5)
    s.path("M70 22 Q90 24 102 44 Q100 56 88 54 Q80 62 86 76 Q74 86 70 100 Q62 90 66 74 Q58 62 68 50 Q60 36 70 22 Z",
           "#5cc860", dark("#2a7a30", 0.2), 2.5)
    s.path("M12 64 L116 64 M64 12 L64 116 M22 40 Q64 52 106 40 M22 88 Q64 76 106 88 M64 12 Q30 64 64 116 "
           "M64 12 Q98 64 64 116", stroke="#ffffff", sw=2, opacity=0.45)
    s.circle(64, 64, 52, "none", INK, 5)
    s.hi("M24 52 A42 42 0 0 1 70 16 A48 48 0 0 0 30 58 Z", 0.5)
    return s


# ---------------------------------------------------------------- armour pieces

IRON = "#8f9cb2"


@picture("armour_ac_2.svg")
def armour_ring():
    s = Svg()
    s.shadow(64, 114, 36, 6)
    s.path(ring_path(64, 74, 38, 26), gold(s), INK, W, None, 'fill-rule="evenodd"')
    s.hi("M30 66 A36 36 0 0 1 56 38 L58 44 A30 30 0 0 0 36 68 Z", 0.55)
    s.shape("M50 40 L56 28 L72 28 L78 40 Z", gold(s), INK, 3)
    s.shape("M44 24 L54 10 L74 10 L84 24 L64 46 Z", s.lin([(0, "#ffb0c8"), (0.5, "#e83070"), (1, "#8a1040")]))
    s.path("M44 24 L84 24 M54 10 L58 24 L64 46 L70 24 L74 10", stroke="#6a0c30", sw=2)
    s.hi("M54 14 L62 14 L58 22 Z", 0.8)
    return s


@picture("armour_hd_3.svg")
def armour_helmet():
    s = Svg()
    s.shadow(64, 116, 38, 6)
    helm = "M24 90 L24 60 Q24 18 64 16 Q104 18 104 60 L104 90 Q104 104 92 106 L36 106 Q24 104 24 90 Z"
    s.shape(helm, s.lin([(0, "#eef2f8"), (0.5, IRON), (1, "#4a5468")], 0, 0, 1, 1))
    s.hi("M34 54 Q36 28 62 24 L60 32 Q42 36 40 56 Z", 0.6)
    s.shape("M34 62 L94 62 L94 72 L34 72 Z", INK, None)
    s.shape("M60 72 L68 72 L68 104 L60 104 Z", s.lin([(0, "#d8dee8"), (1, "#6a7488")], 0, 0, 1, 0), INK, 3)
    s.path("M64 16 L64 60", stroke="#4a5468", sw=3)
    for x, y in ((36, 84), (92, 84), (36, 96), (92, 96)):
        s.circle(x, y, 3, "#d8dee8", INK, 1.5)
    return s


@picture("armour_ne_1.svg")
def armour_necklace():
    s = Svg()
    s.path("M22 18 Q26 78 64 82 Q102 78 106 18", stroke=INK, sw=10)
    s.path("M22 18 Q26 78 64 82 Q102 78 106 18", stroke=GOLD, sw=5, extra='stroke-dasharray="7 4"')
    s.shape("M64 76 L84 96 L64 122 L44 96 Z", s.lin([(0, "#b8ffe0"), (0.5, "#2ad090"), (1, "#0a6a48")]))
    s.shape("M58 72 L70 72 L70 82 L58 82 Z", gold(s), INK, 3)
    s.path("M44 96 L84 96 M64 76 L64 122", stroke="#0a5a3a", sw=2, opacity=0.7)
    s.hi("M64 82 L76 95 L64 95 Z", 0.6)
    return s


@picture("armour_gl_1.svg")
def armour_gloves():
    s = Svg()
    s.shadow(64, 118, 34, 5)
    leather = s.lin([(0, "#c08a58"), (0.5, "#8c5a30"), (1, "#5a3418")], 0, 0, 1, 0)
    hand = ("M38 58 L38 26 Q38 18 45 18 Q52 18 52 26 L52 20 Q52 12 59 12 Q66 12 66 20 L66 22 Q66 14 73 14 "
            "Q80 14 80 22 L80 30 Q80 24 87 24 Q94 24 94 32 L94 74 Q94 92 78 96 L48 96 Q38 90 36 78 L24 60 "
            "Q20 52 27 49 Q33 46 38 58 Z")
    s.shape(hand, leather)
    s.path("M52 26 L52 52 M66 22 L66 52 M80 30 L80 54", stroke="#4a2a12", sw=2.5)
    s.shape("M42 92 L88 92 L90 120 L40 120 Z", s.lin([(0, "#e8eef8"), (0.5, IRON), (1, "#4a5468")], 0, 0, 1, 0))
    s.path("M41 102 L89 102 M40 112 L90 112", stroke="#4a5468", sw=2.5)
    s.hi("M42 28 Q42 22 46 22 L48 50 L42 52 Z", 0.45)
    return s


@picture("armour_am_1.svg")
def armour_chest():
    s = Svg()
    s.shadow(64, 118, 40, 6)
    plate = ("M40 14 L54 22 Q64 26 74 22 L88 14 L112 30 L102 54 L96 50 L96 104 Q64 120 32 104 L32 50 L26 54 "
             "L16 30 Z")
    s.shape(plate, s.lin([(0, "#eef2f8"), (0.45, IRON), (1, "#465066")], 0, 0, 1, 1))
    s.path("M64 30 L64 110", stroke="#465066", sw=3)
    s.path("M36 56 Q64 66 92 56 M36 80 Q64 90 92 80", stroke="#465066", sw=2.5)
    s.shape("M54 22 Q64 26 74 22 L70 34 Q64 36 58 34 Z", gold(s), INK, 3)
    s.hi("M22 32 L40 20 L50 26 L34 36 Z", 0.55)
    s.hi("M40 40 L58 44 L58 54 L40 50 Z", 0.35)
    return s


@picture("armour_sd_1.svg")
def armour_shield():
    # The armour piece is a round buckler; the costume list draws the crested shield.
    s = Svg()
    s.shadow(64, 118, 40, 6)
    s.circle(64, 62, 52, s.lin([(0, "#d8dee8"), (1, "#505a6e")]), INK, W)
    s.circle(64, 62, 42, s.rad([(0, "#c88a50"), (0.7, "#8c5228"), (1, "#5a3014")], 0.45, 0.35, 0.7), INK, 3)
    for a in range(0, 360, 45):
        x, y = 64 + 47 * math.cos(math.radians(a)), 62 + 47 * math.sin(math.radians(a))
        s.circle(x, y, 3, "#eef2f8", INK, 1.5)
    s.circle(64, 62, 16, s.rad([(0, "#ffffff"), (0.6, IRON), (1, "#4a5468")], 0.4, 0.35, 0.7), INK, 3)
    s.hi("M22 50 A44 44 0 0 1 66 12 L66 18 A38 38 0 0 0 28 54 Z", 0.5)
    return s


@picture("armour_bt_1.svg")
def armour_belt():
    s = Svg()
    s.group("rotate(-10 64 64)")
    band = "M6 52 Q64 40 122 52 L122 76 Q64 64 6 76 Z"
    s.shape(band, s.lin([(0, "#a8683a"), (0.5, "#7a4622"), (1, "#4e2a12")]))
    s.path("M10 57 Q64 46 118 57 M10 71 Q64 60 118 71", stroke="#c8925e", sw=1.5, extra='stroke-dasharray="4 3"')
    s.path("M44 40 L84 40 L84 82 L44 82 Z M52 48 L52 74 L76 74 L76 48 Z", gold(s), INK, W, None,
           'fill-rule="evenodd"')
    s.path("M64 58 L96 58", stroke=INK, sw=8)
    s.path("M64 58 L96 58", stroke="#e8eef8", sw=3)
    s.hi("M46 42 L82 42 L80 46 L48 46 Z", 0.6)
    s.end()
    return s


@picture("armour_ss_2.svg")
def armour_boots():
    s = Svg()
    s.shadow(64, 118, 46, 6)
    leather = s.lin([(0, "#b07a4a"), (0.5, "#7e4c26"), (1, "#4a2810")])
    boot = "M34 14 L74 14 L74 78 Q102 80 112 96 L112 110 L30 110 L30 60 Z"
    s.shape(boot, leather)
    s.shape("M30 14 L78 14 L78 30 L30 30 Z", s.lin([(0, "#e8eef8"), (0.5, IRON), (1, "#4a5468")]))
    s.shape("M28 104 L114 104 L114 116 L28 116 Z", "#3a2416")
    s.path("M74 78 L74 96 M46 44 L66 44 M46 56 L66 56", stroke="#3a1c08", sw=2.5)
    s.hi("M38 34 L46 34 L44 96 L36 96 Z", 0.3)
    s.hi("M80 84 Q98 88 106 98 L100 100 Q92 92 80 90 Z", 0.35)
    return s


# ---------------------------------------------------------------- backgrounds and banners

@picture("splash.svg")
def splash():
    s = Svg(256, 144)
    s.rect(0, 0, 256, 144, 0, s.lin([(0, "#0a1030"), (0.55, "#243a78"), (1, "#5a4a8a")]), None)
    s.circle(128, 62, 70, s.rad([(0, "#ffd890", 0.45), (1, "#ffd890", 0)]), None)
    s.circle(196, 34, 14, s.rad([(0, "#fffbe8"), (1, "#e8e0c0")]), None)
    for x, y in ((30, 20), (60, 40), (90, 14), (150, 22), (230, 60), (170, 50), (20, 60), (110, 34)):
        s.circle(x, y, 1.2, "#ffffff", None, 0, 0.8)
    s.path("M0 104 L30 78 L52 92 L84 62 L112 90 L140 70 L176 96 L206 66 L236 88 L256 76 L256 144 L0 144 Z",
           "#2a2a5a", None)
    s.path("M0 118 L40 98 L70 112 L108 96 L150 114 L196 100 L256 116 L256 144 L0 144 Z", "#1a1a3a", None)
    s.path("M0 132 Q128 116 256 132 L256 144 L0 144 Z", "#0c0c1e", None)
    return s


@picture("banner_wave.svg")
def banner_wave():
    s = Svg(320, 64)
    s.path("M4 14 L40 14 L40 54 L4 54 L16 34 Z", s.lin([(0, "#3a2a6a"), (1, "#1a1030")]), INK, 3)
    s.path("M316 14 L280 14 L280 54 L316 54 L304 34 Z", s.lin([(0, "#3a2a6a"), (1, "#1a1030")]), INK, 3)
    s.rect(24, 6, 272, 50, 8, s.lin([(0, "#4a5a9a"), (0.5, "#28346a"), (1, "#141a3a")]), INK, 3)
    s.rect(30, 11, 260, 40, 5, "none", GOLD, 2, 0.8)
    s.rect(32, 13, 256, 8, 4, "#ffffff", None, 0, 0.15)
    return s


@picture("map_chapter.svg")
def map_chapter():
    # A parchment map: hills, a river and the road between the stages.
    s = Svg(256, 128)
    s.rect(6, 6, 244, 116, 10, s.lin([(0, "#f4e4bc"), (1, "#d6b880")]), "#6a4a22", 4)
    s.rect(6, 6, 244, 116, 10, s.rad([(0, "#ffffff", 0), (0.7, "#ffffff", 0), (1, "#7a5020", 0.35)]), None)
    s.path("M150 9 Q140 40 170 64 Q200 88 188 119", stroke="#5aa0d8", sw=7, opacity=0.8)
    for x, y, r in ((40, 40, 16), (64, 34, 12), (210, 96, 14)):
        s.path("M%g %g L%g %g L%g %g Z" % (x - r, y + r * 0.7, x, y - r * 0.7, x + r, y + r * 0.7), "#a08a60",
               "#6a4a22", 2)
    for x, y in ((110, 30), (122, 40), (52, 92), (226, 30), (238, 42)):
        s.circle(x, y, 7, "#6aa050", "#3a5a22", 2)
    road = "M26 104 Q60 60 100 76 Q140 92 160 58 Q180 26 228 70"
    s.path(road, stroke="#8a3a2a", sw=3, extra='stroke-dasharray="6 5"')
    for x, y in ((26, 104), (100, 76), (160, 58), (228, 70)):
        s.circle(x, y, 6, "#d8344a", INK, 2)
    return s


# ---------------------------------------------------------------- damage digits (tinted by kind)

DIGITS = {
    0: "M40 16 C60 16 64 40 64 64 C64 88 60 112 40 112 C20 112 16 88 16 64 C16 40 20 16 40 16 Z",
    1: "M26 32 L44 16 L44 112",
    2: "M18 38 C18 20 28 16 40 16 C54 16 62 24 62 38 C62 60 32 78 18 112 L64 112",
    3: "M18 28 C24 18 32 16 40 16 C54 16 62 24 62 38 C62 52 50 60 36 62 C52 62 64 70 64 88 "
       "C64 104 54 112 40 112 C30 112 22 108 16 100",
    4: "M50 112 L50 16 L16 80 L63 80",
    5: "M60 16 L24 16 L20 58 C26 54 32 52 40 52 C56 52 64 64 64 82 C64 100 54 112 38 112 "
       "C28 112 20 108 16 100",
    6: "M58 22 C52 18 46 16 40 16 C24 16 16 38 16 72 C16 100 26 112 40 112 C56 112 64 100 64 84 "
       "C64 68 56 58 41 58 C28 58 18 66 17 78",
    7: "M16 16 L64 16 L34 112",
    8: "M40 60 C28 60 20 52 20 38 C20 24 28 16 40 16 C52 16 60 24 60 38 C60 52 52 60 40 60 Z "
       "M40 60 C54 60 64 70 64 86 C64 102 54 112 40 112 C26 112 16 102 16 86 C16 70 26 60 40 60 Z",
    9: "M22 106 C28 110 34 112 40 112 C56 112 64 90 64 56 C64 28 54 16 40 16 C24 16 16 28 16 44 "
       "C16 60 24 70 39 70 C52 70 62 62 63 50",
}


def digit(n):
    def draw():
        s = Svg(80, 128)
        d = DIGITS[n]
        s.path(d, stroke=INK, sw=30)
        s.path(d, stroke=s.lin([(0, "#ffffff"), (0.55, "#f2f2f2"), (1, "#bdbdbd")], 0, 10, 0, 118, user=True), sw=19)
        s.path(d, stroke="#ffffff", sw=5, opacity=0.6, extra='transform="translate(-3 -3)"')
        return s
    return draw


for _n in range(10):
    PICTURES["digit_%d.svg" % _n] = digit(_n)


import svg_skills  # noqa: E402,F401  skill icons, battle marks, books, potions, tabs
import svg_variants  # noqa: E402,F401  drop materials and costumes, one picture a row
import svg_upgrades  # noqa: E402,F401  ability, potion, special and stat-point upgrades
import svg_bag  # noqa: E402,F401  the weapon bag: preview stage, check box, stones and chests by tier


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT_DIR  # another folder: for looking at them
    for name in sorted(PICTURES):
        with open(os.path.join(out, name), "w", newline="\n") as f:
            f.write(PICTURES[name]().text())
    print("wrote %d pictures to %s" % (len(PICTURES), os.path.normpath(out)))


if __name__ == "__main__":
    main()
