"""Pictures of the ability, potion, special and stat-point upgrades: a round badge whose rim
says what pays for it (gold, gems, boss coins, ability stones, stat points) and an emblem
in the middle that says what it raises.
"""
from svgkit import INK, W, WT, GOLD, Svg, dark, light, picture, star_path, steel
from svg_skills import flask

EDGE = 3.5

RIM = {"gold": "#f2b630", "gem": "#3fb0e8", "coin": "#c04ad8", "stone": "#4cbf7a", "stat": "#e86a3a",
       "potion": "#e8283a", "special": "#6a5ae8"}


def badge(s, rim):
    c = RIM[rim]
    s.circle(64, 69, 58, "#000000", None, 0, 0.3)
    s.circle(64, 64, 58, s.lin([(0, light(c, 0.5)), (0.5, c), (1, dark(c, 0.5))]), INK, W)
    s.circle(64, 64, 47, s.rad([(0, "#3c3f52"), (0.7, "#24263a"), (1, "#15161f")], 0.5, 0.35, 0.7), dark(c, 0.6), 2.5)


def gloss(s):
    s.path("M22 50 A44 44 0 0 1 88 22 A52 52 0 0 0 30 58 Z", "#ffffff", None, 0, 0.25)


def plus(s, x=92, y=92):
    s.circle(x, y, 15, "#4cbf5a", INK, WT)
    s.path("M%g %g L%g %g M%g %g L%g %g" % (x - 8, y, x + 8, y, x, y - 8, x, y + 8), stroke="#ffffff", sw=5)


def sword(s):
    s.path("M64 22 L74 36 L72 80 L56 80 L54 36 Z", steel(s), INK, EDGE)
    s.path("M64 26 L64 78", stroke="#ffffff", sw=2, opacity=0.6)
    s.path("M44 80 L84 80 L84 88 L44 88 Z", s.tone(GOLD), INK, WT)
    s.path("M59 88 L69 88 L69 104 L59 104 Z", "#6b3e24", INK, WT)
    s.circle(64, 108, 5, s.tone(GOLD), INK, WT)


def heart(s, colour="#e8283a"):
    d = "M64 100 C30 78 24 58 30 44 C36 30 56 28 64 44 C72 28 92 30 98 44 C104 58 98 78 64 100 Z"
    s.path(d, s.lin([(0, light(colour, 0.4)), (1, dark(colour, 0.35))]), INK, EDGE)
    s.path("M40 48 C42 40 50 38 54 42", stroke="#ffffff", sw=4, opacity=0.7)


def shield(s):
    d = "M64 24 Q80 32 96 30 L96 60 Q94 88 64 104 Q34 88 32 60 L32 30 Q48 32 64 24 Z"
    s.path(d, steel(s), INK, EDGE)
    s.path("M64 34 Q76 40 88 39 L88 60 Q86 82 64 94 Z", "#8aa0c0", None)
    s.path("M64 32 L64 96", stroke=INK, sw=3)


def ticket(s):
    d = "M26 42 L102 42 L102 54 Q94 56 94 64 Q94 72 102 74 L102 86 L26 86 L26 74 Q34 72 34 64 Q34 56 26 54 Z"
    s.path(d, s.lin([(0, "#f0705a"), (1, "#a0281a")]), INK, EDGE)
    s.path("M46 46 L46 82", stroke="#ffd8c8", sw=2.5, extra='stroke-dasharray="4 4"')
    s.path(star_path(72, 64, 14, 6), "#ffe080", INK, WT)


def hourglass(s):
    s.path("M40 26 L88 26 M40 102 L88 102", stroke="#8a5530", sw=8)
    d = "M46 30 L82 30 Q82 52 66 64 Q82 76 82 98 L46 98 Q46 76 62 64 Q46 52 46 30 Z"
    s.path(d, "#dceaf4", INK, EDGE)
    s.path("M52 40 L76 40 Q72 54 64 60 Q56 54 52 40 Z", "#f2c460", None)
    s.path("M54 94 Q64 78 74 94 Z", "#f2c460", None)
    s.path("M64 60 L64 92", stroke="#f2c460", sw=2)


def crosshair(s):
    s.circle(64, 64, 30, "none", "#ff5a4a", 7)
    s.circle(64, 64, 30, "none", INK, 2)
    s.path("M64 22 L64 44 M64 84 L64 106 M22 64 L44 64 M84 64 L106 64", stroke="#ffffff", sw=6)
    s.circle(64, 64, 8, "#ff5a4a", INK, WT)


def burst(s):
    s.path(star_path(64, 64, 40, 20, 10, -90), s.rad([(0, "#fff6b0"), (0.6, "#ff9a20"), (1, "#c8300a")]), INK, EDGE)
    s.path("M58 40 L70 40 L67 72 L61 72 Z", INK, None)
    s.circle(64, 84, 6, INK, None, 0)


def coins(s):
    for i, (x, y) in enumerate(((50, 84), (78, 84), (64, 62))):
        s.ellipse(x, y + 6, 20, 8, dark(GOLD, 0.4), INK, WT)
        s.ellipse(x, y, 20, 8, s.tone(GOLD), INK, WT)
        s.path("M%g %g L%g %g" % (x - 8, y, x + 8, y), stroke=dark(GOLD, 0.3), sw=2.5)
    s.path("M64 24 L76 40 L68 40 L68 50 L60 50 L60 40 L52 40 Z", "#4cbf5a", INK, WT)


def exp_star(s):
    s.path(star_path(64, 58, 32, 14), s.tone("#7ad8ff"), INK, EDGE)
    s.rect(36, 84, 56, 20, 6, "#2a6ab0", INK, WT)
    s.path("M42 88 L42 100 L50 100 M42 94 L48 94 M42 88 L50 88 M54 88 L62 100 M62 88 L54 100 M66 100 L66 88 "
           "L72 88 Q76 88 76 92 Q76 96 72 96 L66 96", stroke="#ffffff", sw=2.5)


def orb(s):
    s.circle(64, 60, 30, s.rad([(0, "#f4d8ff"), (0.5, "#a45ae8"), (1, "#3a1670")], 0.4, 0.35, 0.7), INK, EDGE)
    s.path(star_path(64, 60, 14, 5, 4), "#ffffff", None, 0, 0.9)
    s.path("M40 96 L88 96 L80 86 L48 86 Z", "#8a5530", INK, WT)


def anvil(s):
    s.path("M30 60 L98 60 Q96 72 84 74 L78 74 L84 92 L44 92 L50 74 L44 74 Q32 72 30 60 Z", "#5a6070", INK, EDGE)
    s.path("M36 62 L92 62", stroke="#9aa2b4", sw=3)
    s.path("M64 20 L80 40 L70 40 L70 54 L58 54 L58 40 L48 40 Z", "#4cbf5a", INK, WT)
    s.path(star_path(90, 30, 9, 3, 4), "#ffffff", None, 0, 0.95)


def fist(s):
    s.path("M40 56 Q40 44 50 44 L80 44 Q90 44 90 56 L90 80 Q90 98 72 100 L58 100 Q40 98 40 80 Z", "#f0b48a", INK,
           EDGE)
    for x in (52, 64, 76):
        s.path("M%g 46 L%g 62" % (x, x), stroke=INK, sw=2.5)
    s.path("M40 66 Q52 60 62 68", stroke=INK, sw=2.5)
    s.path("M46 100 L84 100 L84 108 L46 108 Z", "#8a5530", INK, WT)


def boot(s):
    s.path("M44 26 L70 26 L70 74 Q92 76 98 90 L98 100 L40 100 L40 80 Z", s.tone("#8a5530"), INK, EDGE)
    s.path("M44 26 L70 26 L70 36 L44 36 Z", "#c88a50", INK, WT)
    for y in (50, 62):
        s.path("M20 %g L34 %g" % (y, y - 4), stroke="#ffffff", sw=4, opacity=0.8)


def scroll(s):
    s.path("M38 32 L90 32 L90 96 L38 96 Z", "#f4ecd8", INK, EDGE)
    s.path("M34 28 Q34 22 40 22 L92 22 Q98 22 98 28 Q98 34 92 34 L40 34 Q34 34 34 28 Z", "#d8c8a0", INK, WT)
    s.path("M30 100 Q30 94 36 94 L88 94 Q94 94 94 100 Q94 106 88 106 L36 106 Q30 106 30 100 Z", "#d8c8a0", INK, WT)
    s.circle(64, 62, 14, "none", "#3a6ab8", 4)
    s.path(star_path(64, 62, 9, 4, 4), "#3a6ab8", None, 0)
    s.path("M48 84 L80 84", stroke="#a89870", sw=3)


def leaf(s):
    s.path("M64 22 Q98 40 92 76 Q84 100 64 104 Q44 100 36 76 Q30 40 64 22 Z", s.tone("#4cbf5a"), INK, EDGE)
    s.path("M64 30 L64 100 M64 52 L80 42 M64 66 L48 56 M64 80 L80 70", stroke=dark("#4cbf5a", 0.5), sw=3)


def make(name, rim, *emblems):
    def draw():
        s = Svg()
        badge(s, rim)
        for e in emblems:
            e(s)
        gloss(s)
        return s
    picture(name)(draw)


def potion_emblem(s):
    flask(s, 64, 98, 0.7, "#e8283a")


make("up_attack_gem.svg", "gem", sword)
make("up_health_gem.svg", "gem", heart)
make("up_defense_gem.svg", "gem", shield)
make("up_ticket.svg", "gem", ticket)
make("up_refill.svg", "gem", hourglass)
make("up_attack_gold.svg", "gold", sword, plus)
make("up_health_gold.svg", "gold", heart, plus)
make("up_crit_chance_gold.svg", "gold", crosshair)
make("up_crit_damage_gold.svg", "gold", burst)
make("up_potion_gold.svg", "gold", potion_emblem, plus)
make("up_attack_coin.svg", "coin", sword)
make("up_health_coin.svg", "coin", heart)
make("up_defense_coin.svg", "coin", shield)
make("up_attack_stone.svg", "stone", sword)
make("up_health_stone.svg", "stone", heart)
make("up_crit_chance_stone.svg", "stone", crosshair)
make("up_crit_damage_stone.svg", "stone", burst)
make("up_potion_stone.svg", "stone", potion_emblem, plus)
make("up_potion_cap.svg", "potion", potion_emblem, plus)
make("up_potion_heal.svg", "potion", heart, potion_emblem)
make("up_gold_gain.svg", "special", coins)
make("up_exp_gain.svg", "special", exp_star)
make("up_magic.svg", "special", orb)
make("up_success.svg", "special", anvil)
make("stat_str.svg", "stat", fist)
make("stat_dex.svg", "stat", boot)
make("stat_int.svg", "stat", scroll)
make("stat_vit.svg", "stat", leaf)
