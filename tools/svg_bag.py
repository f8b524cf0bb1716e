"""Pictures of the weapon bag: the stage behind the turning weapon, the quick-break check box,
the upgrade stones by tier and the weapon chests by star.

Stones and chests are told apart by colour (the rarity colours of the rest of the game) and,
for chests, by the row of small stars on the lid, so a player can read a craft row at a glance.
"""
from svgkit import (INK, W, WT, PICTURES, Svg, dark, gold, light, star_path)

# Tier colours: stone 70 + r serves rarity r (70 is the base stone below rarity 1).
STONE_TIERS = {70: "#9aa3b2", 71: "#e8ecf2", 72: "#4cc05a", 73: "#36b8e8", 74: "#e8404a",
               75: "#c05ae8", 76: "#f2b630"}
CHEST_STARS = {1: "#e8ecf2", 2: "#4cc05a", 3: "#36b8e8", 4: "#e8404a", 5: "#c05ae8"}


def preview_back():
    # A dark round stage lit from above: the weapon turns on it.
    s = Svg(256, 160)
    s.rect(2, 2, 252, 156, 18, s.lin([(0, "#262c3c"), (1, "#10131b")]), "#3b4560", 3)
    s.ellipse(128, 60, 110, 70, s.rad([(0, "#ffffff", 0.22), (0.7, "#9fb8ff", 0.06), (1, "#9fb8ff", 0)]), None)
    s.ellipse(128, 138, 80, 12, s.rad([(0, "#9fb8ff", 0.45), (1, "#9fb8ff", 0)]), None)
    s.ellipse(128, 138, 70, 9, "none", "#6f86c8", 2, 0.6)
    return s


def rig_back():
    # The character's stage: a spotlight from above and the lit floor the feet stand on, which
    # the preview's eye sees at 86% of the height.
    s = Svg(200, 300)
    s.rect(2, 2, 196, 296, 18, s.lin([(0, "#20263a"), (0.6, "#151a28"), (1, "#0c0f17")]), "#3b4560", 3)
    s.ellipse(100, 150, 110, 170, s.rad([(0, "#b8c8ff", 0.2), (0.6, "#9fb8ff", 0.07), (1, "#9fb8ff", 0)]), None)
    s.ellipse(100, 259, 82, 18, s.rad([(0, "#9fb8ff", 0.5), (0.7, "#6f86c8", 0.18), (1, "#6f86c8", 0)]), None)
    s.ellipse(100, 259, 72, 13, "none", "#8ea2dc", 2, 0.5)
    s.ellipse(100, 260, 34, 7, s.rad([(0, "#000000", 0.55), (1, "#000000", 0)]), None)
    return s


def check_box():
    s = Svg()
    s.rect(14, 18, 100, 100, 20, "#000000", None, 0, 0.3)
    s.rect(14, 12, 100, 100, 20, s.lin([(0, "#4a5470"), (1, "#232838")]), INK, W)
    s.rect(24, 22, 80, 80, 12, "#151a26", "#6a7594", 2.5)
    return s


def check_on():
    s = check_box()
    tick = "M34 62 L56 84 L98 36"
    s.path(tick, stroke=INK, sw=22)
    s.path(tick, stroke="#8cf06a", sw=13)
    s.path("M36 60 L56 80", stroke="#ffffff", sw=4, opacity=0.6)
    return s


def stone(colour):
    def draw():
        s = Svg()
        s.shadow(64, 114, 40, 7)
        gem = "M64 10 L104 34 L104 86 L64 112 L24 86 L24 34 Z"
        s.path(gem, s.rad([(0, light(colour, 0.7)), (0.55, colour), (1, dark(colour, 0.55))], 0.4, 0.35, 0.7), None)
        s.path("M64 10 L104 34 L64 46 L24 34 Z", "#ffffff", None, 0, 0.35)
        s.path("M64 112 L104 86 L104 34 L64 46 Z", "#000000", None, 0, 0.18)
        s.path("M24 34 L64 46 L104 34 M64 46 L64 112", stroke=dark(colour, 0.6), sw=2, opacity=0.6)
        s.path(gem)
        arrow = "M64 30 L88 58 L74 58 L74 90 L54 90 L54 58 L40 58 Z"
        s.shape(arrow, s.lin([(0, "#ffffff"), (1, light(colour, 0.5))]), dark(colour, 0.7), 3.5)
        s.hi("M64 36 L82 55 L70 55 Z", 0.6)
        return s
    return draw


def chest(star):
    colour = CHEST_STARS[star]

    def draw():
        s = Svg()
        s.shadow(64, 116, 50, 7)
        wood = s.lin([(0, "#c27a3e"), (0.5, "#94542a"), (1, "#5e3016")])
        s.shape("M16 64 L112 64 L112 106 Q112 112 106 112 L22 112 Q16 112 16 106 Z", wood)
        s.shape("M16 64 L16 50 Q16 26 46 26 L82 26 Q112 26 112 50 L112 64 Z", s.lin([(0, "#d88a48"), (1, "#8a4c24")]))
        s.hi("M24 48 Q26 33 46 32 L82 32 Q100 33 104 48 Z", 0.25)
        for x in (30, 98):
            s.shape("M%g 28 L%g 28 L%g 112 L%g 112 Z" % (x - 5, x + 5, x + 5, x - 5), gold(s, False), INK, WT)
        s.shape("M16 60 L112 60 L112 70 L16 70 Z", gold(s), INK, WT)
        # The lock plate holds a gem of the chest's rarity colour.
        s.shape("M50 56 L78 56 L78 86 Q64 95 50 86 Z", gold(s))
        s.path("M64 62 L76 72 L64 84 L52 72 Z", s.lin([(0, light(colour, 0.6)), (1, dark(colour, 0.4))]), INK, WT)
        # Stars on top: as many as the chest's star.
        w = 20
        x0 = 64 - (star - 1) * w / 2
        for i in range(star):
            s.path(star_path(x0 + i * w, 14, 10, 4.2), colour, INK, 2.5)
        return s
    return draw


PICTURES["preview_back.svg"] = preview_back
PICTURES["rig_back.svg"] = rig_back
PICTURES["check_box.svg"] = check_box
PICTURES["check_on.svg"] = check_on
for _id, _c in STONE_TIERS.items():
    PICTURES["stone_%d.svg" % _id] = stone(_c)
for _star in CHEST_STARS:
    PICTURES["chest_%d.svg" % _star] = chest(_star)
