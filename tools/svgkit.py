"""The drawing kit of the icon pictures: a small SVG document builder, colour helpers, shared
shapes and materials, and the registry the picture modules fill (see gen_svgs.py)."""
import math
import os

INK = "#1d1424"     # outline colour
W = 4               # outline width on a 128 box
WT = 3              # outline width of small details


# ---------------------------------------------------------------- colour helpers

def _rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = _rgb(a), _rgb(b)
    return _hex(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def dark(c, t=0.4):
    return mix(c, "#000000", t)


# ---------------------------------------------------------------- document builder

class Svg:
    def __init__(self, w=128, h=128):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self):
        self.n += 1
        return "g%d" % self.n

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        x1, y1, x2, y2 = (self._u(v, user) for v in (x1, y1, x2, y2))
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, units, s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (self._u(fx, user), self._u(fy, user))
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (gid, self._u(cx, user), self._u(cy, user), self._u(r, user), f, units, s))
        return "url(#%s)" % gid

    @staticmethod
    def _u(v, user):
        # The rasteriser reads a bare number as user space even in box units: box units as percent.
        return "%g" % v if user else "%g%%" % (v * 100)

    @staticmethod
    def _stop(st):
        if len(st) == 3:
            return '<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % st
        return '<stop offset="%g" stop-color="%s"/>' % st

    def tone(self, base, vertical=True):
        """The usual two-tone fill: lit top, base colour, shaded bottom."""
        return self.lin([(0, light(base, 0.35)), (0.5, base), (1, dark(base, 0.3))],
                        0, 0, 0 if vertical else 1, 1 if vertical else 0)

    def add(self, s):
        self.body.append(s)

    @staticmethod
    def _attrs(fill, stroke, sw, opacity, extra):
        a = ' fill="%s"' % fill
        if stroke:
            a += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
        if opacity is not None and opacity != 1:
            a += ' opacity="%g"' % opacity
        if extra:
            a += " " + extra
        return a

    def path(self, d, fill="none", stroke=INK, sw=W, opacity=None, extra=""):
        self.add('<path d="%s"%s/>' % (d, self._attrs(fill, stroke, sw, opacity, extra)))

    def circle(self, cx, cy, r, fill="none", stroke=INK, sw=W, opacity=None, extra=""):
        self.add('<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, self._attrs(fill, stroke, sw, opacity, extra)))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, sw=W, opacity=None, extra=""):
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>'
                 % (cx, cy, rx, ry, self._attrs(fill, stroke, sw, opacity, extra)))

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=INK, sw=W, opacity=None, extra=""):
        self.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g"%s/>'
                 % (x, y, w, h, rx, self._attrs(fill, stroke, sw, opacity, extra)))

    def shape(self, d, fill, stroke=INK, sw=W):
        """A filled part with its outline."""
        self.path(d, fill, stroke, sw)

    def hi(self, d, opacity=0.45):
        """A white highlight shape without outline."""
        self.path(d, "#ffffff", None, 0, opacity)

    def shadow(self, cx=64, cy=116, rx=40, ry=7):
        self.ellipse(cx, cy, rx, ry, "#000000", None, 0, 0.22)

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def star_path(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def ring_path(cx, cy, ro, ri):
    """A ring as one path (two circles, the inner one reversed) for an even-odd hole."""
    def circ(r, sweep):
        return ("M%g %g A%g %g 0 1 %d %g %g A%g %g 0 1 %d %g %g Z"
                % (cx - r, cy, r, r, sweep, cx + r, cy, r, r, sweep, cx - r, cy))
    return circ(ro, 1) + " " + circ(ri, 0)


def xf(angle, k=1.0, cx=64, cy=64):
    """Turn by angle and scale by k about (cx, cy), landing that point on the middle of the box."""
    return "translate(64 64) rotate(%g) scale(%g) translate(%g %g)" % (angle, k, -cx, -cy)


PICTURES = {}


def picture(name):
    def reg(fn):
        PICTURES[name] = fn
        return fn
    return reg


# ---------------------------------------------------------------- weapons (by kind)

STEEL_L, STEEL, STEEL_D = "#f4f8ff", "#b8c4d6", "#6d7a90"
GOLD_L, GOLD, GOLD_D = "#fff1a8", "#f2b630", "#a8660e"
WOOD, LEATHER = "#8a5530", "#5b3420"


def steel(s, vertical=False):
    return s.lin([(0, STEEL_L), (0.48, STEEL_L), (0.52, STEEL), (1, STEEL_D)], 0, 0, 0 if vertical else 1,
                 1 if vertical else 0)


def gold(s, vertical=True):
    return s.lin([(0, GOLD_L), (0.45, GOLD), (1, GOLD_D)], 0, 0, 0 if vertical else 1, 1 if vertical else 0)


def grip(s, x, y0, y1, w=12, colour=LEATHER):
    s.rect(x - w / 2, y0, w, y1 - y0, 3, s.lin([(0, light(colour, 0.25)), (1, dark(colour, 0.35))], 0, 0, 1, 0))
    y = y0 + 5
    while y < y1 - 2:
        s.path("M%g %g L%g %g" % (x - w / 2 + 1, y + 3, x + w / 2 - 1, y - 1), stroke=dark(colour, 0.55), sw=2)
        y += 6


# ---------------------------------------------------------------- battle HUD buttons

def hud_button(s, colour):
    s.circle(64, 68, 58, "#000000", None, 0, 0.3)
    s.circle(64, 64, 58, s.lin([(0, light(colour, 0.3)), (1, dark(colour, 0.5))]), INK, 4)
    s.circle(64, 64, 48, s.rad([(0, light(colour, 0.35)), (0.6, colour), (1, dark(colour, 0.3))], 0.45, 0.3, 0.75),
             dark(colour, 0.55), 2.5)
    s.hi("M24 54 A40 40 0 0 1 76 18 A46 46 0 0 0 30 60 Z", 0.35)


GLYPH = "#ffffff"


def glyph(s, d, sw=None, fill=None):
    """A white mark with a dark edge; a stroked line when sw is given, a filled shape otherwise."""
    if sw:
        s.path(d, stroke=INK, sw=sw + 7)
        s.path(d, stroke=GLYPH, sw=sw)
    else:
        s.path(d, fill or GLYPH, INK, 4)
