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
  pictures.toml  the pictures of every picture theme: kind, cell, states
  keys.toml      the INI keys with their values per theme
  testtheme.toml the tests' theme
  styles.toml    the XAML parts of the "STYLE" archives"""
import argparse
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


def draw_frame(cv, oy, w, h, theme, pic, style):
    """Rounded frame with a vertical gradient; "none" leaves the cell empty."""
    if style == "none":
        return
    border = tone(theme, pic, "border", "dark_border")
    if style == "checkedhot":
        ends = [mix(theme["checked"][0], theme["hot"][0], 0.5), mix(theme["checked"][1], theme["hot"][1], 0.5)]
    elif style == "face":
        ends = tone(theme, pic, "face", "dark_face")
    else:
        ends = theme[style]
    if style != "face":
        border = mix(border, ends[1], 0.35)
    keyed = pic.get("background") == "key"
    if keyed:
        cv.fill(0, oy, w, oy + h, KEY)
    cv.fill(1, oy + 1, w - 1, oy + h - 1, gradient(ends, h - 2, oy + 1, "y"))
    for x in range(1, w - 1):
        cv.put(x, oy, border)
        cv.put(x, oy + h - 1, border)
    for y in range(oy + 1, oy + h - 1):
        cv.put(0, y, border)
        cv.put(w - 1, y, border)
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
    colour = tone(theme, pic, "glyph", "dark_glyph")
    if look == 1:
        colour = mix(colour, (0, 0, 0), 0.3)
    elif look == 2:
        colour = mix(colour, (0, 0, 0), 0.55)
    elif look == 3:
        colour = mix(colour, (160, 160, 160), 0.7)
    cx, cy = w // 2, oy + h // 2
    for i in range(3):  # row i of the triangle, from its tip
        for j in range(-i, i + 1):
            if direction == 0:
                cv.put(cx + j, cy - 1 + i, colour)
            elif direction == 1:
                cv.put(cx + j, cy + 1 - i, colour)
            elif direction == 2:
                cv.put(cx - 1 + i, cy + j, colour)
            else:
                cv.put(cx + 1 - i, cy + j, colour)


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
    ends = theme["hot"] if state % 2 else theme["face"]
    border = theme["border"]
    cv.fill(1, oy + 1, w - 1, oy + h - 1, gradient(ends, h - 2, oy + 1, "y"))
    for x in range(w):
        cv.put(x, oy, border)
        cv.put(x, oy + h - 1, border)
    for y in range(oy + 1, oy + h - 1):
        cv.put(0, y, border)
        cv.put(w - 1, y, border)
    glyph = theme["glyph"] if not state % 2 else mix(theme["glyph"], (0, 0, 0), 0.3)
    cx, cy = w // 2, oy + h // 2
    for d in range(-2, 3):
        cv.put(cx + d, cy, glyph)
        if state >= 2:
            cv.put(cx, cy + d, glyph)


KINDS = {"track": draw_track, "glyphs": draw_glyph, "gripper": draw_gripper, "keyed": draw_keyed,
         "expand": draw_expand}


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
    """The tests' nine-part pictures: one colour per region and state."""
    return (30 + 80 * col, 30 + 80 * row, 40 + 90 * state)


def draw_test_picture(pic):
    w, h = pic["cell"]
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


def make_themes(out):
    themes = load("themes.toml")["theme"]
    pictures = load("pictures.toml")["picture"]
    keys = load("keys.toml")["key"]
    rc = ["// Made by resources/make_theme_resources.py: the theme INIs and pictures.", ""]
    manifest = ["# theme picture states | theme section key (made by make_theme_resources.py)"]
    for theme in themes:
        ini = theme["ini"]
        lines = ["[Global]", "PremultiplyImages=1"]
        sections = {}
        for key in keys:
            if ini in key["values"]:
                sections.setdefault(key["section"], []).append(f'{key["key"]}={key["values"][ini]}')
                manifest.append(f'key {ini} {key["section"]} {key["key"]}')
        for section, rows in sections.items():
            lines += ["", f"[{section}]"] + rows
        rc.append(f'{ini}_INI TEXTFILE "resources/themes/{ini}.ini"')
        if theme.get("pictures"):
            folder = theme["folder"]
            lines += ["", "[Images]"]
            for pic in pictures:
                name = pic["name"]
                lines.append(f"{name}={folder}\\{name}.bmp")
                write(os.path.join(out, folder, name + ".png"), png_bytes(draw_picture(theme, pic)))
                rc.append(f'{ini}_{name}_BMP PNG "resources/themes/{folder}/{name}.png"')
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
        write(os.path.join(out, ini["name"] + ".ini"), ini_bytes(ini["lines"], ini["last_cr"]))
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
