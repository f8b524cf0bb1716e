#!/usr/bin/env python3
"""Writes the shop's and the draw screen's pictures into data/sprites/: chests by star, the
draw box, gold and gem packs, the pack offers, the draw card back and the reward icons.
Run from anywhere: python3 tools/gen_shop_sprites.py (then tools/gen_sprites.py for the list).
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sprites")
INK = "#1d1424"
STAR_BANDS = {1: ("#f4f4f4", "#b8b8c0", "#6c6c78"), 2: ("#d8ffc8", "#52c23a", "#1f6a16"),
              3: ("#cfe8ff", "#3c8ef0", "#163f9a"), 4: ("#f0d4ff", "#a64ee8", "#52207e"),
              5: ("#fff1a8", "#f2b630", "#a8660e")}


def svg(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            "<defs>\n" + defs + "</defs>\n" + body + "</svg>\n")


def grad(gid, stops, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>\n' % (gid, x2, y2, s)


def shadow(rx=46):
    return '<ellipse cx="64" cy="114" rx="%d" ry="7" fill="#000000" opacity="0.22"/>\n' % rx


def sparkle(x, y, r=10):
    h = r * 0.18
    return ('<path d="M{x} {a} L{b} {c} L{d} {y} L{b} {e} L{x} {f} L{g} {e} L{h} {y} L{g} {c} Z" fill="#ffffff" '
            'opacity="0.9"/>\n').format(x=x, y=y, a=y - r, b=x + h, c=y - h, d=x + r, e=y + h, f=y + r, g=x - h, h=x - r)


def stroke(w=4):
    return 'stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (INK, w)


def chest(star):
    hi, mid, lo = STAR_BANDS[star]
    defs = (grad("wood", [("0", "#c27a3e"), ("0.5", "#94542a"), ("1", "#5e3016")]) +
            grad("lid", [("0", "#d88a48"), ("1", "#8a4c24")]) +
            grad("band", [("0", hi), ("0.45", mid), ("1", lo)], vertical=False) +
            grad("lock", [("0", hi), ("0.45", mid), ("1", lo)]))
    body = shadow(50)
    body += '<path d="M16 60 L112 60 L112 104 Q112 110 106 110 L22 110 Q16 110 16 104 Z" fill="url(#wood)" %s/>\n' % stroke()
    body += '<path d="M16 60 L16 44 Q16 18 46 18 L82 18 Q112 18 112 44 L112 60 Z" fill="url(#lid)" %s/>\n' % stroke()
    body += '<path d="M24 42 Q26 26 46 25 L82 25 Q100 26 104 42 Z" fill="#ffffff" opacity="0.25"/>\n'
    for x in (24, 84):
        body += '<path d="M%d 20 L%d 20 L%d 110 L%d 110 Z" fill="url(#band)" %s/>\n' % (x, x + 12, x + 12, x, stroke(3))
    body += '<path d="M16 56 L112 56 L112 66 L16 66 Z" fill="url(#band)" %s/>\n' % stroke(3)
    body += '<path d="M52 52 L76 52 L76 80 Q64 88 52 80 Z" fill="url(#lock)" %s/>\n' % stroke()
    body += '<circle cx="64" cy="64" r="4" fill="%s"/>\n' % INK
    # One pip per star under the lock.
    for i in range(star):
        x = 64 - (star - 1) * 9 + i * 18
        body += '<circle cx="%d" cy="96" r="5" fill="%s" stroke="%s" stroke-width="2"/>\n' % (x, hi, INK)
    body += sparkle(104, 12, 9 + star)
    return svg(body, defs)


def draw_box():
    defs = (grad("box", [("0", "#b57cf0"), ("1", "#4e1f8a")]) + grad("lid", [("0", "#d3a6ff"), ("1", "#7a3cc8")]) +
            grad("rib", [("0", "#fff1a8"), ("0.5", "#f2b630"), ("1", "#a8660e")], vertical=False))
    body = shadow(46)
    body += '<path d="M20 56 L108 56 L108 106 Q108 110 104 110 L24 110 Q20 110 20 106 Z" fill="url(#box)" %s/>\n' % stroke()
    body += '<path d="M14 40 L114 40 L114 58 L14 58 Z" fill="url(#lid)" %s/>\n' % stroke()
    body += '<path d="M56 40 L72 40 L72 110 L56 110 Z" fill="url(#rib)" %s/>\n' % stroke(3)
    body += '<path d="M64 40 Q40 10 30 24 Q24 38 64 40 Q104 38 98 24 Q88 10 64 40 Z" fill="url(#rib)" %s/>\n' % stroke(3)
    for x in (38, 90):
        body += ('<path d="M{a} 72 L{b} 84 L{c} 86 L{d} 94 L{e} 106 L{x} 99 L{f} 106 L{g} 94 L{h} 86 L{i} 84 Z" '
                 'fill="#ffffff" {s}/>\n').format(a=x, b=x + 4, c=x + 12, d=x + 6, e=x + 8, x=x, f=x - 8, g=x - 6,
                                                  h=x - 12, i=x - 4, s=stroke(2))
    body += sparkle(108, 16, 10)
    return svg(body, defs)


def coin(cx, cy, r):
    return ('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="url(#coin)" %s/>\n'
            '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="none" stroke="#9a5a08" stroke-width="2"/>\n'
            % (cx, cy, r, int(r * 0.45), stroke(3), cx, cy, int(r * 0.7), int(r * 0.3)))


GOLD_PILES = [[(64, 96, 40), (64, 80, 40), (64, 64, 40)],
              [(40, 96, 30), (88, 96, 30), (40, 80, 30), (88, 80, 30), (64, 64, 30), (64, 48, 30)],
              [(34, 98, 20), (64, 98, 20), (94, 98, 20), (48, 80, 20), (80, 80, 20), (64, 62, 20)],
              [(26, 102, 18), (52, 102, 18), (78, 102, 18), (104, 102, 18), (38, 86, 18), (64, 86, 18),
               (90, 86, 18), (52, 70, 18), (78, 70, 18), (64, 54, 18)]]


def gold_pack(n):
    defs = grad("coin", [("0", "#fff1a8"), ("0.5", "#ffc93a"), ("1", "#a8660e")])
    body = shadow(50)
    if n >= 2:
        body += '<path d="M18 110 Q14 70 40 60 L88 60 Q114 70 110 110 Z" fill="#8a4c24" %s/>\n' % stroke()
    for cx, cy, r in GOLD_PILES[n]:
        body += coin(cx, cy, r)
    body += sparkle(104, 20, 8 + 2 * n)
    return svg(body, defs)


def gem_shape(cx, cy, s):
    p = lambda dx, dy: "%.1f %.1f" % (cx + dx * s, cy + dy * s)
    return ('<path d="M%s L%s L%s L%s L%s Z" fill="url(#gem)" %s/>\n'
            '<path d="M%s L%s L%s Z" fill="#ffffff" opacity="0.5"/>\n'
            % (p(-1, -0.3), p(-0.55, -1), p(0.55, -1), p(1, -0.3), p(0, 1.1), stroke(3),
               p(-0.55, -1), p(0.55, -1), p(0, -0.3)))


GEM_PILES = [[(64, 64, 34)],
             [(44, 78, 24), (84, 78, 24), (64, 50, 26)],
             [(32, 88, 20), (64, 90, 22), (96, 88, 20), (48, 58, 22), (80, 58, 22)],
             [(24, 94, 18), (50, 96, 18), (78, 96, 18), (104, 94, 18), (36, 66, 18), (64, 68, 20),
              (92, 66, 18), (64, 36, 20)]]


def gem_pack(n):
    defs = grad("gem", [("0", "#b4f2ff"), ("0.5", "#3fb0f0"), ("1", "#1a4fb0")])
    body = shadow(48)
    for cx, cy, s in GEM_PILES[n]:
        body += gem_shape(cx, cy, s)
    body += sparkle(106, 16, 8 + 2 * n)
    return svg(body, defs)


def card_back():
    defs = grad("card", [("0", "#3a3160"), ("1", "#1a1430")]) + grad("rim", [("0", "#e8d8a0"), ("1", "#8a6a2a")])
    body = '<rect x="10" y="4" width="108" height="120" rx="12" fill="url(#rim)" %s/>\n' % stroke()
    body += '<rect x="18" y="12" width="92" height="104" rx="8" fill="url(#card)" stroke="#8a6a2a" stroke-width="2"/>\n'
    body += '<path d="M64 30 L84 64 L64 98 L44 64 Z" fill="none" stroke="#c8a860" stroke-width="4" stroke-linejoin="round"/>\n'
    body += '<circle cx="64" cy="64" r="8" fill="#c8a860"/>\n'
    return svg(body, defs)


def icon_video():
    defs = grad("tv", [("0", "#ff8a7a"), ("1", "#c0282a")])
    body = shadow(44)
    body += '<rect x="14" y="26" width="100" height="76" rx="18" fill="url(#tv)" %s/>\n' % stroke()
    body += '<path d="M52 44 L86 64 L52 84 Z" fill="#ffffff" %s/>\n' % stroke(3)
    body += '<path d="M24 34 Q64 28 104 34 L104 44 Q64 38 24 44 Z" fill="#ffffff" opacity="0.3"/>\n'
    return svg(body, defs)


def icon_gift():
    defs = grad("box", [("0", "#7ae08a"), ("1", "#1f7a30")]) + \
        grad("rib", [("0", "#ffb0c8"), ("1", "#c02858")], vertical=False)
    body = shadow(44)
    body += '<rect x="22" y="54" width="84" height="56" rx="4" fill="url(#box)" %s/>\n' % stroke()
    body += '<rect x="16" y="40" width="96" height="18" rx="3" fill="url(#box)" %s/>\n' % stroke()
    body += '<rect x="56" y="40" width="16" height="70" fill="url(#rib)" %s/>\n' % stroke(3)
    body += '<path d="M64 40 Q36 8 28 26 Q26 40 64 40 Q102 40 100 26 Q92 8 64 40 Z" fill="url(#rib)" %s/>\n' % stroke(3)
    body += sparkle(108, 20, 9)
    return svg(body, defs)


def icon_coupon():
    defs = grad("paper", [("0", "#fff4d0"), ("1", "#e8c070")])
    body = shadow(48)
    body += ('<path d="M10 36 L118 36 L118 54 Q108 64 118 74 L118 92 L10 92 L10 74 Q20 64 10 54 Z" '
             'fill="url(#paper)" %s/>\n' % stroke())
    body += '<path d="M44 40 L44 88" stroke="#b08030" stroke-width="3" stroke-dasharray="6 5"/>\n'
    body += '<circle cx="70" cy="52" r="7" fill="none" stroke="#c0282a" stroke-width="5"/>\n'
    body += '<circle cx="94" cy="76" r="7" fill="none" stroke="#c0282a" stroke-width="5"/>\n'
    body += '<path d="M96 48 L68 80" stroke="#c0282a" stroke-width="6" stroke-linecap="round"/>\n'
    body += '<path d="M22 54 L34 54 M22 64 L34 64 M22 74 L34 74" stroke="#b08030" stroke-width="4" stroke-linecap="round"/>\n'
    return svg(body, defs)


def pack_adfree():
    defs = grad("tv", [("0", "#9fb4d8"), ("1", "#42527a")])
    body = shadow(44)
    body += '<rect x="14" y="26" width="100" height="74" rx="14" fill="url(#tv)" %s/>\n' % stroke()
    # The letters A and D drawn as strokes.
    body += '<path d="M30 84 L42 44 L54 84 M35 70 L49 70" fill="none" stroke="#ffffff" stroke-width="7" ' \
            'stroke-linecap="round" stroke-linejoin="round"/>\n'
    body += '<path d="M64 44 L64 84 Q94 84 94 64 Q94 44 64 44 Z" fill="none" stroke="#ffffff" stroke-width="7" ' \
            'stroke-linejoin="round"/>\n'
    body += '<circle cx="64" cy="63" r="44" fill="none" stroke="#e02828" stroke-width="10"/>\n'
    body += '<path d="M33 32 L95 94" stroke="#e02828" stroke-width="10" stroke-linecap="round"/>\n'
    return svg(body, defs)


def pack_daily():
    defs = grad("page", [("0", "#ffffff"), ("1", "#d8dce8")]) + grad("top", [("0", "#ff7a6a"), ("1", "#b8202a")]) + \
        grad("gem", [("0", "#b4f2ff"), ("0.5", "#3fb0f0"), ("1", "#1a4fb0")])
    body = shadow(44)
    body += '<rect x="18" y="24" width="92" height="86" rx="10" fill="url(#page)" %s/>\n' % stroke()
    body += '<path d="M18 34 Q18 24 28 24 L100 24 Q110 24 110 34 L110 48 L18 48 Z" fill="url(#top)" %s/>\n' % stroke()
    for x in (40, 88):
        body += '<rect x="%d" y="12" width="8" height="22" rx="4" fill="#6c6c78" %s/>\n' % (x - 4, stroke(3))
    body += gem_shape(64, 78, 22)
    return svg(body, defs)


def pack_premium():
    defs = grad("crown", [("0", "#fff1a8"), ("0.5", "#f2b630"), ("1", "#a8660e")]) + \
        grad("gem", [("0", "#ffb4d8"), ("0.5", "#e83a8a"), ("1", "#8a1a50")])
    body = shadow(48)
    body += ('<path d="M14 96 L20 36 L44 62 L64 24 L84 62 L108 36 L114 96 Z" fill="url(#crown)" %s/>\n' % stroke())
    body += '<rect x="14" y="92" width="100" height="16" rx="4" fill="url(#crown)" %s/>\n' % stroke()
    body += gem_shape(64, 76, 14)
    for x in (20, 64, 108):
        body += '<circle cx="%d" cy="%d" r="6" fill="#ffffff" %s/>\n' % (x, 34 if x != 64 else 22, stroke(2))
    body += sparkle(106, 14, 10)
    return svg(body, defs)


def pack_goal(second):
    flag = ("#7ae0ff", "#1a6ab0") if not second else ("#ffb0c8", "#a8205a")
    defs = grad("flag", [("0", flag[0]), ("1", flag[1])]) + \
        grad("star", [("0", "#fff1a8"), ("0.5", "#f2b630"), ("1", "#a8660e")])
    body = shadow(40)
    body += '<rect x="26" y="10" width="8" height="104" rx="4" fill="#8a6a4a" %s/>\n' % stroke(3)
    body += '<path d="M34 14 L110 26 L92 50 L110 74 L34 66 Z" fill="url(#flag)" %s/>\n' % stroke()
    body += ('<path d="M62 24 L67 36 L80 37 L70 45 L73 58 L62 51 L51 58 L54 45 L44 37 L57 36 Z" fill="url(#star)" '
             '%s/>\n' % stroke(2))
    steps = 4
    for i in range(steps):
        body += '<rect x="%d" y="%d" width="18" height="%d" fill="#d8d0c0" %s/>\n' % (
            44 + i * 18, 106 - 8 * (i + 1), 8 * (i + 1), stroke(2))
    return svg(body, defs)


def pack_costume(second):
    body_col = ("#c8d4e8", "#5a6a8a") if not second else ("#b8e0a0", "#3a6a2a")
    defs = grad("metal", [("0", body_col[0]), ("1", body_col[1])]) + \
        grad("trim", [("0", "#fff1a8"), ("1", "#a8660e")])
    body = shadow(48)
    # A shield in front of a helmet.
    body += '<path d="M30 40 Q30 14 64 12 Q98 14 98 40 L98 58 L30 58 Z" fill="url(#metal)" %s/>\n' % stroke()
    body += '<path d="M40 40 L88 40 L88 48 L40 48 Z" fill="%s"/>\n' % INK
    body += '<path d="M60 4 Q64 0 68 4 L68 14 L60 14 Z" fill="url(#trim)" %s/>\n' % stroke(2)
    body += '<path d="M40 58 L88 58 L88 82 Q88 104 64 116 Q40 104 40 82 Z" fill="url(#metal)" %s/>\n' % stroke()
    body += '<path d="M64 62 L64 110 M46 80 L82 80" stroke="#f2b630" stroke-width="8" stroke-linecap="round"/>\n'
    body += '<path d="M64 62 L64 110 M46 80 L82 80" fill="none" stroke="%s" stroke-width="2"/>\n' % INK
    body += sparkle(108, 18, 9)
    return svg(body, defs)


def main():
    files = {"chest_star_%d.svg" % s: chest(s) for s in range(1, 6)}
    files["draw_box.svg"] = draw_box()
    for n in range(4):
        files["pack_gold_%d.svg" % n] = gold_pack(n)
        files["pack_gem_%d.svg" % n] = gem_pack(n)
    files.update({"card_back.svg": card_back(), "icon_video.svg": icon_video(), "icon_gift.svg": icon_gift(),
                  "icon_coupon.svg": icon_coupon(), "pack_adfree.svg": pack_adfree(), "pack_daily.svg": pack_daily(),
                  "pack_premium.svg": pack_premium(), "pack_goal_1.svg": pack_goal(False),
                  "pack_goal_2.svg": pack_goal(True), "pack_costume_1.svg": pack_costume(False),
                  "pack_costume_2.svg": pack_costume(True)})
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
