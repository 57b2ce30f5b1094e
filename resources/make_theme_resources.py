#!/usr/bin/env python3
"""Writes the theme resources of the library from the tables in themes/:
per theme an INI text (themes/<INI>.ini) and, for the picture themes, the
pictures (themes/<folder>/<NAME>.png, 8-bit RGBA), then themes/Themes.rc
(included by ZelControls.rc) and themes/manifest.txt; and the synthetic
theme of the tests into xtp/common/tests/themes/. Run it again only to
change a table; the outputs are kept in the tree (the build runs no Python).

    make_theme_resources.py [--out DIR] [--test-out DIR]

Tables:
  themes.toml    the themes, their folders and palettes
  pictures.toml  the pictures of every picture theme: kind, cell, states;
                 [[copy]] binds rows of another theme to more themes
  keys.toml      the INI keys with their values per theme (type: colour,
                 int, rect or text); a colour key with a derive rule is
                 made from another key of its section in every INI that
                 has that key
  testtheme.toml the tests' theme
  styles.toml    the XAML parts of the "STYLE" archives"""
import argparse
import functools
import os
import string
import sys
import tomllib
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import pngfile  # noqa: E402

CLEAR = (0, 0, 0, 0)
# The inside of keyed frames: magenta for readers that key on it, and
# transparent for the ones that blend by alpha.
KEY = (255, 0, 255, 0)


def load(name):
    with open(os.path.join(HERE, "themes", name), "rb") as f:
        return tomllib.load(f)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t + 0.5) for i in range(3))


class Canvas:
    """Whole-pixel drawing in a width x height RGBA grid."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[CLEAR] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c if len(c) == 4 else tuple(c) + (255,)

    def fill(self, x0, y0, x1, y1, colour):
        """colour(x, y) or a colour, over [x0, x1) x [y0, y1)."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour(x, y) if callable(colour) else colour)

    def pixel(self, x, y):
        return self.px[y][x]


def gradient(ends, span, start, along):
    """A function of (x, y) from ends[0] to ends[1] over span pixels."""
    def f(x, y):
        pos = (y if along == "y" else x) - start
        return mix(ends[0], ends[1], pos / max(span - 1, 1))
    return f


def tone(theme, pic, light, dark):
    return theme[dark] if pic["tone"] == "dark" else theme[light]


def framed_gradient(cv, oy, w, h, ends, border):
    """A vertical gradient inside a one-pixel rim."""
    cv.fill(1, oy + 1, w - 1, oy + h - 1, gradient(ends, h - 2, oy + 1, "y"))
    for x in range(w):
        cv.put(x, oy, border)
        cv.put(x, oy + h - 1, border)
    for y in range(oy + 1, oy + h - 1):
        cv.put(0, y, border)
        cv.put(w - 1, y, border)


def draw_frame(cv, oy, w, h, theme, pic, style):
    """Rounded frame with a vertical gradient; "none" leaves the cell empty."""
    if style == "none":
        return
    border = tone(theme, pic, "border", "dark_border")
    if style == "face":
        ends = tone(theme, pic, "face", "dark_face")
    else:
        ends = style_ends(theme, pic, style)
        border = mix(border, ends[1], 0.35)
    keyed = pic.get("background") == "key"
    if keyed:
        cv.fill(0, oy, w, oy + h, KEY)
    framed_gradient(cv, oy, w, h, ends, border)
    # Half-transparent corners round the frame; on a keyed background the
    # corners are the key.
    for x, y in ((0, oy), (w - 1, oy), (0, oy + h - 1), (w - 1, oy + h - 1)):
        cv.put(x, y, KEY if keyed else tuple(border) + (96,))


def draw_track(cv, oy, w, h, theme, pic, state):
    ends = tone(theme, pic, "track", "track_dark")
    if state == 1:
        ends = [mix(ends[0], ends[1], 0.6), mix(ends[1], (0, 0, 0), 0.12)]
    border = mix(ends[1], tone(theme, pic, "border", "dark_border"), 0.5)
    axis = pic["axis"]
    along = "x" if axis == "vertical" else "y"
    cv.fill(0, oy, w, oy + h, gradient(ends, w if along == "x" else h, 0 if along == "x" else oy, along))
    if axis == "vertical":
        cv.fill(0, oy, 1, oy + h, border)
        cv.fill(w - 1, oy, w, oy + h, border)
    elif axis == "horizontal":
        cv.fill(0, oy, w, oy + 1, border)
        cv.fill(0, oy + h - 1, w, oy + h, border)


def draw_glyph(cv, oy, w, h, theme, pic, state):
    """A 5 x 3 triangle centred in the cell; state = direction * 4 + look."""
    direction, look = divmod(state, 4)
    draw_symbol(cv, w // 2, oy + h // 2, 6, ("up", "down", "left", "right")[direction],
                glyph_look(tone(theme, pic, "glyph", "dark_glyph"), ("normal", "hot", "pressed", "inactive")[look]))


def draw_gripper(cv, oy, w, h, theme, pic, state):
    """Dots with a light shadow: a 2 x 4 grid, or a corner triangle."""
    dark = mix(theme["glyph"], theme["pressed"][1], 0.5 * state)
    light = (255, 255, 255)
    axis = pic["axis"]
    if axis == "corner":
        dots = [(x, y) for y in range(1, h, 3) for x in range(1, w, 3) if x + y >= h - 2]
    elif axis == "vertical":
        dots = [(x, y) for y in range(0, h - 1, 2) for x in (2, 4)]
    else:
        dots = [(x, y) for x in range(0, w - 1, 2) for y in (2, 4)]
    for x, y in dots:
        cv.put(x + 1, oy + y + 1, light)
        cv.put(x, oy + y, dark)


def draw_keyed(cv, oy, w, h, theme, pic, state):
    m = pic["margin"]
    border = theme["border"]
    cv.fill(0, oy, w, oy + h, border)
    cv.fill(1, oy + 1, w - 1, oy + h - 1, mix(border, (255, 255, 255), 0.6))
    cv.fill(m, oy + m, w - m, oy + h - m, KEY)


def draw_expand(cv, oy, w, h, theme, pic, state):
    """A framed button with a minus (states 0, 1) or a plus (2, 3); odd
    states are hot."""
    framed_gradient(cv, oy, w, h, theme["hot"] if state % 2 else theme["face"], theme["border"])
    draw_symbol(cv, w // 2, oy + h // 2, 5, "plus" if state >= 2 else "minus",
                look_colour(theme, "hot" if state % 2 else "normal"))


def draw_expand_arrow(cv, oy, w, h, theme, pic, state):
    """A framed arrow up (even states) or down, hot from state 2, on a
    transparent ground with transparent corners."""
    cv.fill(0, oy, w, oy + h, (0, 0, 0, 0))
    framed_gradient(cv, oy, w, h, theme["hot"] if state >= 2 else theme["face"], theme["border"])
    for x, y in ((0, oy), (w - 1, oy), (0, oy + h - 1), (w - 1, oy + h - 1)):
        cv.put(x, y, (0, 0, 0, 0))
    draw_symbol(cv, w // 2, oy + h // 2, 6, "up" if state % 2 == 0 else "down", tuple(theme["glyph"]))


KINDS = {"track": draw_track, "glyphs": draw_glyph, "gripper": draw_gripper, "keyed": draw_keyed,
         "expand": draw_expand, "expandarrow": draw_expand_arrow}


# The window frame, status bar, command bars and ribbon. Their pictures name
# colours by style; a context-tab picture carries its tab's tint, which
# colours every style it draws.
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def tinted(c, pic, t=0.4):
    return mix(c, pic["tint"], t) if pic.get("tint") else tuple(c)


def frame_borders(theme, active):
    """The four colours of the frame's side borders, outermost first."""
    border, face = theme["border"], theme["face"]
    if not active:
        border, face = mix(border, (170, 170, 170), 0.5), [mix(face[0], (235, 235, 235), 0.6)] * 2
    return [mix(border, BLACK, 0.25), mix(border, face[0], 0.45), mix(face[1], border, 0.2), face[1]]


def caption_ends(theme, active):
    face = theme["face"]
    if active:
        return [mix(face[0], WHITE, 0.3), face[1]]
    return [mix(face[0], (240, 240, 240), 0.7), mix(face[1], (225, 225, 225), 0.7)]


def status_ends(theme, dark):
    face, border = theme["face"], theme["border"]
    if dark:
        return [mix(face[0], border, 0.25), mix(face[1], border, 0.35)]
    return [mix(face[0], WHITE, 0.3), face[1]]


def workspace_colours(theme):
    """The top, middle and bottom of the MDI workspace gradient."""
    face, border = theme["face"], theme["border"]
    return [mix(face[1], border, 0.15), mix(face[1], border, 0.3), mix(face[1], border, 0.1)]


def style_ends(theme, pic, style):
    """The top and bottom colours of a fill style."""
    face, hot, accent = theme["face"], theme["hot"], theme["accent"]
    disabled = [mix(face[0], (235, 235, 235), 0.6), mix(face[1], (215, 215, 215), 0.6)]
    groups = [mix(face[0], WHITE, 0.7), mix(face[1], WHITE, 0.55)]
    table = {
        "face": face, "hot": hot, "pressed": theme["pressed"], "checked": theme["checked"],
        "checkedhot": [mix(theme["checked"][i], hot[i], 0.5) for i in (0, 1)],
        "soft": [mix(hot[0], WHITE, 0.55), mix(hot[1], WHITE, 0.55)],
        "disabled": disabled, "accent": accent,
        "accenthot": [mix(accent[0], hot[0], 0.35), mix(accent[1], hot[1], 0.35)],
        "accentpressed": [mix(accent[0], theme["pressed"][0], 0.45), mix(accent[1], theme["pressed"][1], 0.45)],
        "closehot": [(240, 140, 120), (210, 60, 40)], "closepressed": [(210, 90, 70), (170, 30, 20)],
        "menu": [(250, 250, 250)] * 2, "white": [WHITE] * 2, "groups": groups,
        "group": [mix(face[0], WHITE, 0.6), mix(face[1], WHITE, 0.45)],
        "grouphot": [mix(face[0], WHITE, 0.8), mix(face[1], WHITE, 0.65)],
        "groupcaption": [mix(face[1], WHITE, 0.3), face[1]],
        "groupcaptionhot": [mix(face[1], WHITE, 0.45), mix(face[1], WHITE, 0.2)],
        "status": status_ends(theme, False), "statusdark": status_ends(theme, True),
        "track": theme["track"], "progress": [(190, 235, 160), (70, 170, 50)],
        "tabfaint": [mix(face[0], WHITE, 0.5), face[0]],
        "tabhot": [mix(hot[0], WHITE, 0.6), mix(face[0], hot[1], 0.3)],
        "tabpressed": [mix(theme["pressed"][0], WHITE, 0.5), mix(face[0], theme["pressed"][1], 0.3)],
        "tabselected": [WHITE, groups[0]], "tabselectedhot": [mix(WHITE, hot[0], 0.3), groups[0]],
        "header": [mix(face[0], WHITE, 0.3), mix(face[0], WHITE, 0.6)],
        "backstage": [mix(face[0], WHITE, 0.4), face[0]],
    }
    ends = table[style]
    return [tinted(ends[0], pic), tinted(ends[1], pic)]


def border_colour(theme, pic, style):
    name = pic.get("border", "border")
    if name == "menu":
        return (134, 134, 134)
    border = theme["border"]
    if style in ("hot", "pressed", "checked", "checkedhot", "soft", "closehot", "closepressed"):
        border = mix(border, style_ends(theme, pic, style)[1], 0.35)
    elif style == "disabled":
        border = mix(border, (190, 190, 190), 0.6)
    elif style.startswith("accent"):
        border = mix(theme["accent"][1], BLACK, 0.3)
    return tinted(border, pic, 0.5)


def shape_radii(shape, w, h):
    """Corner radii (top left, top right, bottom left, bottom right)."""
    r = 2
    full = min(w, h) // 2
    return {"rounded": (r, r, r, r), "square": (0, 0, 0, 0), "left": (r, 0, r, 0), "right": (0, r, 0, r),
            "top": (r, r, 0, 0), "tab": (r, r, 0, 0), "bottom": (0, 0, r, r),
            "circle": (full,) * 4, "pill": (h // 2,) * 4}.get(shape, (0, 0, 0, 0))


def inside_shape(shape, x, y, w, h, radii):
    if shape == "pentagon":  # a thumb pointing down
        tip = (w - 1) // 2
        return y < h - tip or abs(x - tip) <= h - 1 - y
    if shape == "notch":  # a triangle pointing left, its base on the right edge
        return abs(2 * y + 1 - h) * w <= (2 * x + 1) * h // 2
    tl, tr, bl, br = radii
    for r, cx, cy, left, top in ((tl, tl, tl, True, True), (tr, w - 1 - tr, tr, False, True),
                                 (bl, bl, h - 1 - bl, True, False), (br, w - 1 - br, h - 1 - br, False, False)):
        if r and (x < cx if left else x > cx) and (y < cy if top else y > cy):
            if r <= 2:  # small corners: cut the corner pixels only
                if (x - cx) ** 2 + (y - cy) ** 2 > r * r - (1 if r == 2 else 0):
                    return False
            elif (x - cx) ** 2 + (y - cy) ** 2 > r * r + r // 2:
                return False
    return True


@functools.lru_cache(maxsize=None)
def shape_mask(shape, w, h):
    """Rows of 0 (outside), 1 (inside) and 2 (edge) of a shape; a tab is open
    at its bottom."""
    radii = shape_radii(shape, w, h)

    def inside(x, y):
        if shape == "tab" and y >= h:
            return 0 <= x < w
        return 0 <= x < w and 0 <= y < h and inside_shape(shape, x, y, w, h, radii)
    return tuple(tuple(0 if not inside(x, y) else
                       2 if any(not inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) else 1
                       for x in range(w)) for y in range(h))


def fill_shape(cv, x0, y0, w, h, shape, ends, border, background, along="y", alpha=(255, 255), gloss=False):
    """A shape filled with a gradient and outlined; outside it the background.
    A border of None draws none."""
    mask = shape_mask(shape, w, h)
    span = max((w if along == "x" else h) - 1, 1)
    steps = [mix(ends[0], ends[1], i / span) + (int(alpha[0] + (alpha[1] - alpha[0]) * i / span + 0.5),)
             for i in range(span + 1)]
    edge = tuple(border) + (255,) if border is not None else None
    for y in range(h):
        for x in range(w):
            m = mask[y][x]
            if m == 0:
                cv.put(x0 + x, y0 + y, background)
            elif m == 2 and edge:
                cv.put(x0 + x, y0 + y, edge)
            else:
                c = steps[x if along == "x" else y]
                if gloss and y < h // 2:
                    c = mix(c, WHITE, 0.35) + (c[3],)
                cv.put(x0 + x, y0 + y, c)


def glyph_look(glyph, look):
    """A glyph colour in a look: darker when hot or pressed, greyed when
    inactive or disabled."""
    return {"normal": glyph, "hot": mix(glyph, BLACK, 0.3), "pressed": mix(glyph, BLACK, 0.55),
            "inactive": mix(glyph, (160, 160, 160), 0.7), "disabled": mix(glyph, (200, 200, 200), 0.75)}[look]


def look_colour(theme, look, pic=None):
    if look == "white":
        return WHITE
    if look == "dark":
        return mix(theme["border"], BLACK, 0.4)
    glyph = theme["glyph"]
    if pic and pic.get("ink") == "dark" and sum(glyph) > 3 * 128:
        glyph = mix(theme["border"], BLACK, 0.5)  # light glyphs would vanish on menus and boxes
    return glyph_look(glyph, look)


# Glyphs drawn from small pictures ('#' the glyph's colour), centred on
# the point given: the calendar event glyphs.
PICTURE_GLYPHS = {
    "bell": ["....#....", "...###...", "..#####..", "..#####..", "..#####..",
             ".#######.", "#########", ".........", "...###..."],
    "occurrence": ["..#####..", ".#.....#.", "#......##", "#.....###", ".........",
                   "###.....#", "##......#", ".#.....#.", "..#####.."],
    "exception": ["..#####.#", ".#.....##", "#.....##.", "#....##..", "....##...",
                  "...##...#", "..##....#", ".##....#.", "######..."],
    "meeting": [".##...##.", "#..#.#..#", "#..#.#..#", ".##...##.", ".........",
                "####.####", "####.####", "####.####", "........."],
    "key": [".........", ".###.....", "#...#....", "#...#####", "#...#.#.#",
            ".###..#.#", ".........", ".........", "........."],
}


def draw_symbol(cv, cx, cy, size, glyph, colour):
    """A glyph of about size pixels around (cx, cy)."""
    if glyph in PICTURE_GLYPHS:
        rows = PICTURE_GLYPHS[glyph]
        x0, y0 = cx - max(len(r) for r in rows) // 2, cy - len(rows) // 2
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c == "#":
                    cv.put(x0 + x, y0 + y, colour)
        return
    t = 2 if size >= 6 else 1
    e = size // 2

    def bar(x0, y0, x1, y1):
        cv.fill(x0, y0, x1, y1, colour)
    if glyph == "close":
        for i in range(-e, e + 1):
            for d in range(t):
                cv.put(cx + i + d, cy + i, colour)
                cv.put(cx + i + d, cy - i, colour)
    elif glyph == "minimize":
        bar(cx - e, cy + e - t + 1, cx + e + 1, cy + e + 1)
    elif glyph == "maximize":
        bar(cx - e, cy - e, cx + e + 1, cy - e + t)
        bar(cx - e, cy + e, cx + e + 1, cy + e + 1)
        bar(cx - e, cy - e, cx - e + 1, cy + e + 1)
        bar(cx + e, cy - e, cx + e + 1, cy + e + 1)
    elif glyph == "restore":
        s = max(e * 2 - 2, 3)
        for ox, oy in ((cx - e + 2, cy - e), (cx - e, cy - e + 2)):
            bar(ox, oy, ox + s + 1, oy + t)
            bar(ox, oy + s, ox + s + 1, oy + s + 1)
            bar(ox, oy, ox + 1, oy + s + 1)
            bar(ox + s, oy, ox + s + 1, oy + s + 1)
    elif glyph in ("up", "down", "left", "right"):
        k = max(size // 2, 1)  # rows of the triangle from its tip
        for i in range(k):
            for j in range(-i, i + 1):
                if glyph == "up":
                    cv.put(cx + j, cy - k // 2 + i, colour)
                elif glyph == "down":
                    cv.put(cx + j, cy + k // 2 - i, colour)
                elif glyph == "left":
                    cv.put(cx - k // 2 + i, cy + j, colour)
                else:
                    cv.put(cx + k // 2 - i, cy + j, colour)
    elif glyph in ("popup", "customize"):  # a bar over a down arrow
        bar(cx - 2, cy - 3, cx + 3, cy - 2)
        draw_symbol(cv, cx, cy + 1, 5, "down", colour)
    elif glyph == "more":
        for ox in (-2, 1):
            for i in range(3):
                cv.put(cx + ox + i, cy - 2 + i, colour)
                cv.put(cx + ox + i, cy + 2 - i, colour)
    elif glyph in ("minus", "plus"):
        bar(cx - e, cy - t // 2, cx + e + 1, cy - t // 2 + t)
        if glyph == "plus":
            bar(cx - t // 2, cy - e, cx - t // 2 + t, cy + e + 1)
    elif glyph == "check":
        for i in range(3):
            for d in range(2):
                cv.put(cx - 3 + i, cy + i - 1 + d, colour)
        for i in range(5):
            for d in range(2):
                cv.put(cx - 1 + i, cy + 1 - i + d, colour)
    elif glyph == "dot":
        r = max(size // 4, 1)
        for y in range(-r, r + 1):
            for x in range(-r, r + 1):
                if x * x + y * y <= r * r + 1:
                    cv.put(cx + x, cy + y, colour)
    elif glyph == "square":
        bar(cx - e // 2, cy - e // 2, cx + e // 2 + 1, cy + e // 2 + 1)
    elif glyph == "launcher":  # a corner with an arrow into it
        bar(cx - 3, cy - 3, cx + 1, cy - 2)
        bar(cx - 3, cy - 3, cx - 2, cy + 1)
        for i in range(4):
            cv.put(cx - 1 + i, cy - 1 + i, colour)
        bar(cx + 1, cy + 2, cx + 3, cy + 3)
        bar(cx + 2, cy + 1, cx + 3, cy + 3)


def draw_button(cv, oy, w, h, theme, pic, state):
    """A shaped button in the state's style, with an optional glyph; style
    "none" draws the glyph alone."""
    style = pic["style"][state]
    background = KEY if pic.get("background") == "key" else CLEAR
    if style == "none":
        cv.fill(0, oy, w, oy + h, background)
    else:
        border = None if pic.get("border") == "none" else border_colour(theme, pic, style)
        alpha = tuple(pic.get("alpha", (255, 255)))
        fill_shape(cv, 0, oy, w, h, pic.get("shape", "rounded"), style_ends(theme, pic, style), border,
                   background, pic.get("along", "y"), alpha, pic.get("gloss", False))
        strip = pic.get("strip", 0)
        if strip:
            accent = pic["tint"] if pic.get("tint") else theme["accent"][1]
            cv.fill(1, oy + 1, w - 1, oy + 1 + strip, tuple(accent))
    if pic.get("glyph"):
        looks = pic.get("looks", ["normal"] * pic["states"])
        draw_symbol(cv, w // 2, oy + h // 2, pic.get("size", min(w, h) // 2), pic["glyph"],
                    look_colour(theme, looks[state]))


def draw_symbols(cv, oy, w, h, theme, pic, state):
    """Glyphs alone on a magenta (and transparent) ground: a glyph per state
    or one glyph in every state's look."""
    cv.fill(0, oy, w, oy + h, KEY)
    glyph = pic["glyphs"][state] if "glyphs" in pic else pic["glyph"]
    looks = pic.get("looks", ["normal"] * pic["states"])
    draw_symbol(cv, w // 2, oy + h // 2, pic.get("size", min(w, h) - 2), glyph,
                look_colour(theme, looks[state], pic))


def draw_caption(cv, oy, w, h, theme, pic, state):
    """A piece of the frame's top strip: state 0 active, 1 inactive; the
    outer columns are the side borders' colours and the top corners round
    as the window region does."""
    active = state == 0
    borders = frame_borders(theme, active)
    ends = caption_ends(theme, active)
    cv.fill(0, oy, w, oy + h, gradient(ends, h, oy, "y"))
    cv.fill(0, oy, w, oy + 1, borders[0])
    cv.fill(0, oy + 1, w, oy + 2, mix(borders[1], WHITE, 0.4))
    cv.fill(0, oy + h - 1, w, oy + h, mix(ends[1], borders[0], 0.3))
    part = pic["part"]
    if part == "center":
        return
    cut = {0: 4, 1: 2, 2: 1, 3: 1}
    for y in range(h):
        for x in range(w):
            col = x if part == "left" else w - 1 - x
            if y in cut and col < cut[y]:
                cv.put(x, oy + y, CLEAR)
            elif (y in cut and col == cut[y]) or (y >= 4 and col == 0) or (y == 0):
                cv.put(x, oy + y, borders[0])
            elif y >= 2 and col < 4:
                cv.put(x, oy + y, borders[min(col, 3)])


def draw_corner(cv, oy, w, h, theme, pic, state):
    """A bottom corner of the frame beside a themed status bar, magenta
    outside the rounding."""
    borders = frame_borders(theme, state == 0)
    light = status_ends(theme, False)[1]
    cut = {h - 1: 4, h - 2: 2, h - 3: 1, h - 4: 1}
    for y in range(h):
        for x in range(w):
            col = x if pic["part"] == "left" else w - 1 - x
            if col < cut.get(y, 0):
                c = KEY
            elif col == cut.get(y, 0) or y == h - 1:
                c = borders[0]
            elif y == h - 2 or col < 3:
                c = borders[min(col, 3) if y < h - 2 else 1]
            else:
                c = light
            cv.put(x, oy + y, c)


def draw_lines(cv, oy, w, h, theme, pic, state):
    """Lines side by side (across for "horizontal"), each a colour name,
    fading to transparent over fade pixels at both ends."""
    names = pic["colours"]
    fade = pic.get("fade", 0)
    horizontal = pic.get("axis") == "horizontal"
    face = theme["face"]
    colours = {"border": theme["border"], "dark": mix(theme["border"], BLACK, 0.2), "white": WHITE,
               "light": mix(face[0], WHITE, 0.6), "accent": theme["accent"][0], "accentdark": theme["accent"][1],
               "face": face[1]}
    for y in range(h):
        for x in range(w):
            line, pos, length = (y, x, w) if horizontal else (x, y, h)
            name = names[line % len(names)]
            if name == "clear":
                cv.put(x, oy + y, CLEAR)
                continue
            a = 255
            if fade:
                a = int(255 * min(1.0, (pos + 1) / (fade + 1), (length - pos) / (fade + 1)))
            cv.put(x, oy + y, tuple(tinted(colours[name], pic, 0.5)) + (a,))


def draw_switches(cv, oy, w, h, theme, pic, state):
    """The status bar's view switches: four columns (first, middle, last,
    lone) in the state's style."""
    style = pic["style"][state]
    cw = w // 4
    for col, shape in enumerate(("left", "square", "right", "rounded")):
        fill_shape(cv, col * cw, oy, cw, h, shape, style_ends(theme, pic, style), border_colour(theme, pic, style),
                   KEY)


def draw_check(cv, oy, w, h, theme, pic, state):
    """Check boxes or option buttons: state = look + 4 * checked (look 0
    normal, 1 hot, 2 pressed, 3 disabled; checked 0, 1 or 2 for a check box's
    indeterminate state)."""
    checked, look = divmod(state, 4)
    style = ("white", "soft", "pressed", "disabled")[look]
    ends = style_ends(theme, pic, style)
    if look == 0:
        ends = [WHITE, mix(theme["face"][0], WHITE, 0.3)]
    shape = "circle" if pic["mark"] == "dot" else "square"
    fill_shape(cv, 0, oy, w, h, shape, ends, border_colour(theme, pic, "disabled" if look == 3 else "face"), CLEAR)
    colour = look_colour(theme, ("normal", "hot", "pressed", "disabled")[look], dict(pic, ink="dark"))
    if checked == 1:
        draw_symbol(cv, w // 2, oy + h // 2, w - 4, "check" if pic["mark"] == "check" else "dot", colour)
    elif checked == 2:
        draw_symbol(cv, w // 2, oy + h // 2, 8, "square", colour)


def draw_chunk(cv, oy, w, h, theme, pic, state):
    """The progress bar's fill: its last four columns are the leading edge,
    fading out."""
    ends = style_ends(theme, pic, "progress")
    cv.fill(0, oy, w, oy + h, gradient(ends, h, oy, "y"))
    cv.fill(0, oy, w, oy + 1, mix(ends[0], WHITE, 0.5))
    for i, a in enumerate((200, 140, 80, 30)):
        for y in range(h):
            r, g, b, _ = cv.pixel(w - 4 + i, oy + y)
            cv.put(w - 4 + i, oy + y, (r, g, b, a))


def draw_workspace(cv, oy, w, h, theme, pic, state):
    """The top left of the MDI workspace: a light corner fading into the
    top of the workspace gradient; its last column is stretched."""
    top = workspace_colours(theme)[0]
    light = mix(theme["face"][0], WHITE, 0.5)
    for y in range(h):
        for x in range(w):
            t = max(x / (w - 1), y / (h - 1))
            cv.put(x, oy + y, mix(light, top, t))


def draw_system_menu(cv, oy, w, h, theme, pic, state):
    """The application menu: a framed face with the content area (between
    the bar's borders) white."""
    left, top, right, bottom = pic["borders"]
    fill_shape(cv, 0, oy, w, h, "rounded", style_ends(theme, pic, "face"), border_colour(theme, pic, "face"), CLEAR)
    fill_shape(cv, left - 1, oy + top - 1, w - left - right + 2, h - top - bottom + 2, "square",
               [WHITE, WHITE], mix(theme["border"], WHITE, 0.3), CLEAR)


def draw_caption_bar_button(cv, oy, w, h, theme, pic, state):
    """A button of the calendar's caption bar: the state's style with the
    state's glyph on a transparent ground; style "focus" is a dotted rim
    alone, drawn over the other states."""
    style = pic["style"][state]
    if style == "focus":
        ink = mix(theme["border"], BLACK, 0.3)
        for x in range(0, w, 2):
            cv.put(x, oy, ink)
            cv.put(x, oy + h - 1, ink)
        for y in range(0, h, 2):
            cv.put(0, oy + y, ink)
            cv.put(w - 1, oy + y, ink)
        return
    border = None if pic.get("border") == "none" else border_colour(theme, pic, style)
    fill_shape(cv, 0, oy, w, h, pic.get("shape", "rounded"), style_ends(theme, pic, style), border, CLEAR)
    glyphs = pic.get("glyphs")
    if glyphs:
        look = "pressed" if style == "pressed" else "hot" if "hot" in style else "normal"
        draw_symbol(cv, w // 2, oy + h // 2, pic.get("size", 6), glyphs[state], glyph_look(theme["glyph"], look))


KINDS.update({"button": draw_button, "symbols": draw_symbols, "caption": draw_caption, "corner": draw_corner,
              "lines": draw_lines, "switches": draw_switches, "check": draw_check, "chunk": draw_chunk,
              "workspace": draw_workspace, "systemmenu": draw_system_menu,
              "captionbarbutton": draw_caption_bar_button})


def theme_pictures(pictures, theme, contexts):
    """The pictures a theme binds: rows with a themes list only in those
    themes, and a row named with {C} once for each context colour."""
    for pic in pictures:
        if "themes" in pic and theme["ini"] not in pic["themes"]:
            continue
        if theme.get("own_set") and "themes" not in pic:
            continue
        if "{C}" not in pic["name"]:
            yield pic
            continue
        for word, tint in contexts.items():
            yield dict(pic, name=pic["name"].replace("{C}", word), tint=tuple(tint))


def picture_rows(table):
    """The rows of pictures.toml, then each [[copy]]: the rows it names
    again, bound to its themes instead (drawn in each theme's colours)."""
    rows = list(table["picture"])
    for copy in table.get("copy", []):
        named = {pic["name"]: pic for pic in table["picture"]}
        rows += [dict(named[name], themes=list(copy["themes"])) for name in copy["names"]]
    return rows


def muldiv(a, b, c):
    """a * b / c rounded to the nearest, halves up, as Windows' MulDiv for
    non-negative numbers."""
    return (2 * a * b + c) // (2 * c)


def derived_colour(rule, base):
    """The text of a colour made from base (r, g, b) by rule "lighten N" or
    "darken N" (N out of 255), as the calendar's colours set makes it."""
    kind, amount = rule.split()
    amount = int(amount)
    if kind == "lighten":
        rgb = [c + muldiv(255 - c, amount, 255) for c in base]
    elif kind == "darken":
        rgb = [muldiv(c, 255 - amount, 255) for c in base]
    else:
        raise ValueError(f"no rule {rule}")
    return " ".join(str(c) for c in rgb)


def key_values(keys):
    """Each key's values per INI: its own, and for a key with a derive rule
    one for every INI whose same section has the rule's "from" key (a
    value of its own wins)."""
    given = {(key["section"], key["key"]): key.get("values", {}) for key in keys}
    out = []
    for key in keys:
        values = dict(key.get("values", {}))
        if "derive" in key:
            for ini, text in given.get((key["section"], key["derive"]["from"]), {}).items():
                if ini not in values:
                    values[ini] = derived_colour(key["derive"]["rule"], [int(v) for v in text.split()])
        out.append((key, values))
    return out


def own_picture_name(theme, pic):
    """The resource name of a picture of an own set: <INI>_<NAME>_BMP."""
    return f'{theme["ini"]}_{pic["name"]}_BMP'


def draw_picture(theme, pic):
    w, h = pic["cell"]
    cv = Canvas(w, h * pic["states"])
    for s in range(pic["states"]):
        if pic["kind"] == "frame":
            draw_frame(cv, s * h, w, h, theme, pic, pic["style"][s])
        else:
            KINDS[pic["kind"]](cv, s * h, w, h, theme, pic, s)
    return cv


def region_colour(state, row, col):
    """The tests' nine-part pictures: one colour per region and state (a
    fourth state is full blue)."""
    return (30 + 80 * col, 30 + 80 * row, min(255, 40 + 90 * state))


def solid_colour(pic, state, column):
    """The tests' one-colour rows: red tells the row, green the picture,
    blue the column (of pictures split into columns)."""
    return (8 + 15 * state, 4 * pic["tag"], 40 + 50 * column)


def draw_test_picture(pic):
    w, h = pic["cell"]
    if pic.get("solid"):
        cv = Canvas(w * pic.get("columns", 1), h * pic["states"])
        for s in range(pic["states"]):
            for y in range(h):
                for x in range(cv.w):
                    cv.put(x, s * h + y, solid_colour(pic, s, x // w) + (255,))
        return cv
    left, top, right, bottom = pic["margins"]
    cv = Canvas(w, h * pic["states"])
    for s in range(pic["states"]):
        for y in range(h):
            row = 0 if y < top else (2 if y >= h - bottom else 1)
            for x in range(w):
                col = 0 if x < left else (2 if x >= w - right else 1)
                if pic["name"] == "HALF":
                    cv.put(x, s * h + y, (200, 100, 50, pic["alpha"]))
                else:
                    cv.put(x, s * h + y, region_colour(s, row, col) + (pic["alpha"],))
    return cv


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def ini_bytes(lines, last_cr=True):
    text = "\r\n".join(lines) + ("\r\n" if last_cr else "")
    return text.encode("cp1252")


def png_bytes(cv):
    return pngfile.encode(cv.w, cv.h, cv.pixel)


def premultiplied_png_bytes(cv):
    # A set without INI is never premultiplied by its loader, yet is drawn
    # with a premultiplied blend: its partly transparent pixels are stored
    # so. Fully transparent pixels keep their colour (keyed pictures).
    def pixel(x, y):
        r, g, b, a = cv.pixel(x, y)
        if 0 < a < 255:
            r, g, b = ((c * a + 127) // 255 for c in (r, g, b))
        return (r, g, b, a)
    return pngfile.encode(cv.w, cv.h, pixel)


def make_themes(out):
    table = load("themes.toml")
    themes, contexts = table["theme"], table["context"]
    pictures = picture_rows(load("pictures.toml"))
    keys = key_values(load("keys.toml")["key"])
    rc = ["// Made by resources/make_theme_resources.py: the theme INIs and pictures.", ""]
    manifest = ["# picture theme name states | key theme section key type (made by make_theme_resources.py)"]
    for theme in themes:
        ini = theme["ini"]
        if theme.get("own_set"):
            # A control's own picture set: no INI, pictures under their own
            # names, found without an [Images] section.
            for pic in theme_pictures(pictures, theme, contexts):
                name = own_picture_name(theme, pic)
                write(os.path.join(out, theme["folder"], pic["name"] + ".png"),
                      premultiplied_png_bytes(draw_picture(theme, pic)))
                rc.append(f'{name} PNG "resources/themes/{theme["folder"]}/{pic["name"]}.png"')
                manifest.append(f'picture {ini} {name} {pic["states"]}')
            continue
        lines = ["[Global]", "PremultiplyImages=1"]
        sections = {}
        for key, values in keys:
            if ini in values:
                sections.setdefault(key["section"], []).append(f'{key["key"]}={values[ini]}')
                manifest.append(f'key {ini} {key["section"]} {key["key"]} {key.get("type", "colour")}')
        for section, rows in sections.items():
            lines += ["", f"[{section}]"] + rows
        rc.append(f'{ini}_INI TEXTFILE "resources/themes/{ini}.ini"')
        if theme.get("pictures"):
            folder = theme["folder"]
            lines += ["", "[Images]"]
            for pic in theme_pictures(pictures, theme, contexts):
                name = pic["name"]
                # No extension: a name that is the start of another (RIBBONTAB,
                # RIBBONTABSEPARATOR) would otherwise be followed by "_", which
                # the resource compiler sorts below letters and the loader's
                # search above them, so the longer name could not be found.
                lines.append(f"{name}={folder}\\{name}")
                write(os.path.join(out, folder, name + ".png"), png_bytes(draw_picture(theme, pic)))
                rc.append(f'{ini}_{name} PNG "resources/themes/{folder}/{name}.png"')
                manifest.append(f'picture {ini} {name} {pic["states"]}')
        write(os.path.join(out, ini + ".ini"), ini_bytes(lines))
    rc += make_styles(out)
    write(os.path.join(out, "Themes.rc"), ("\r\n".join(rc) + "\r\n").encode("ascii"))
    write(os.path.join(out, "manifest.txt"), ("\n".join(manifest) + "\n").encode("ascii"))


def style_part(table, part):
    """The XAML text of one part: its template filled with the template's
    defaults, the palette and the row's args, in rising precedence. Args may
    bring placeholders of their own, so a second pass fills those."""
    template = table["template"][part["template"]]
    values = dict(template.get("defaults", {}))
    values.update(table["palette"][part["palette"]])
    values.update(part.get("args", {}))
    text = string.Template(template["xaml"]).safe_substitute(values)
    return string.Template(text).substitute(values)


def make_styles(out):
    """Writes Styles/<archive>.zip per archive of styles.toml and answers its
    Themes.rc lines. Entries are stored in table order with a fixed time, so
    a rerun gives the same bytes."""
    table = load("styles.toml")
    archives = {}
    for part in table["part"]:
        archives.setdefault(part["archive"], []).append(part)
    rc = []
    for archive, parts in archives.items():
        path = os.path.join(out, "Styles", archive + ".zip")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
            for part in parts:
                info = zipfile.ZipInfo(part["path"], date_time=(2000, 1, 1, 0, 0, 0))
                info.create_system = 0
                info.external_attr = 0
                z.writestr(info, style_part(table, part).encode("utf-8"))
        # The resource compiler takes STYLE for the dialog keyword; it stores
        # type names upper-case, so "Style" gives the type "STYLE".
        rc.append(f'{archive} Style "resources/themes/Styles/{archive}.zip"')
    return rc


def make_test_theme(out):
    table = load("testtheme.toml")
    rc = ["// Made by resources/make_theme_resources.py: the tests' theme.", ""]
    for ini in table["ini"]:
        lines = list(ini["lines"])
        # An INI that binds the one-colour pictures lists them itself.
        if ini.get("solid_images"):
            lines.append("[Images]")
            lines += [f'{pic["name"]}=TestTheme\\{pic["name"]}.bmp' for pic in table["picture"] if pic.get("solid")]
        write(os.path.join(out, ini["name"] + ".ini"), ini_bytes(lines, ini["last_cr"]))
        rc.append(f'{ini["name"]}_INI TEXTFILE "xtp/common/tests/themes/{ini["name"]}.ini"')
    for pic in table["picture"]:
        write(os.path.join(out, pic["name"] + ".png"), png_bytes(draw_test_picture(pic)))
        rc.append(f'TESTTHEME_{pic["name"]}_BMP PNG "xtp/common/tests/themes/{pic["name"]}.png"')
    # The tests read the library's manifest from here.
    rc.append('THEMEMANIFEST RCDATA "resources/themes/manifest.txt"')
    write(os.path.join(out, "TestTheme.rc"), ("\r\n".join(rc) + "\r\n").encode("ascii"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(HERE, "themes"))
    parser.add_argument("--test-out", default=os.path.join(ROOT, "xtp", "common", "tests", "themes"))
    args = parser.parse_args()
    make_themes(args.out)
    make_test_theme(args.test_out)


if __name__ == "__main__":
    main()
