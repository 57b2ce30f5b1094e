#!/usr/bin/env python3
"""Checks the kept theme resources: the generator run into a temporary
folder reproduces them (PNGs by decoded pixels, the rest by bytes); every
manifest picture resolves through its theme's [Images] entry to a PNG
resource of that theme; every picture and key has a user; no two keys of an
INI share a hash; every INI line ends with CR LF; pictures fit the 512 x 512
work surface and their heights divide by their states; each theme binds
each picture of the table once (a {C} row once per context colour), with the
table's states; every key's value reads as its type; each "STYLE"
archive is named in Themes.rc and holds exactly its table's parts, which
cover the parts the painters load, each well-formed XML with the named
elements its painter looks up; the pin strip matches its script."""
import os
import re
import subprocess
import sys
import tempfile
import tomllib
import xml.etree.ElementTree as ElementTree
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)
ROOT = os.path.dirname(RES)
THEMES = os.path.join(RES, "themes")
TEST_THEME = os.path.join(ROOT, "xtp", "common", "tests", "themes")
sys.path.insert(0, RES)
from make_theme_resources import own_picture_name, picture_rows, theme_pictures  # noqa: E402

# How a key's value reads by its type.
KEY_FORMS = {"colour": r"\d{1,3} \d{1,3} \d{1,3}", "int": r"-?\d+", "rect": r"-?\d+ -?\d+ -?\d+ -?\d+",
             "text": r"\S.*"}

failures = []


def fail(text):
    failures.append(text)


def decode_png(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8:10] == b"\x08\x06", "not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def files(top):
    for folder, _, names in os.walk(top):
        for name in names:
            if not name.endswith((".toml", ".py")) and name != "CMakeLists.txt":
                yield os.path.relpath(os.path.join(folder, name), top)


def compare(kept, made):
    kept_files, made_files = set(files(kept)), set(files(made))
    for name in sorted(kept_files ^ made_files):
        fail(f"{kept}: {name} is only in {'the tree' if name in kept_files else 'a new run'}")
    for name in sorted(kept_files & made_files):
        a = open(os.path.join(kept, name), "rb").read()
        b = open(os.path.join(made, name), "rb").read()
        if name.endswith(".png") and a != b:
            same = decode_png(a) == decode_png(b)
        else:
            same = a == b
        if not same:
            fail(f"{kept}: {name} differs from a new run")


def ini_values(data):
    """{(section, key): value} as the library reads an INI, with the hashes."""
    values, hashes, section = {}, {}, ""
    for line in data.split(b"\r")[:-1]:
        line = line.lstrip(b"\n").decode("cp1252").lstrip().split(";")[0]
        if not line:
            continue
        if line.startswith("["):
            section = line.rstrip()[1:-1]
        elif "=" in line[1:]:
            key, value = line.split("=", 1)
            key = key.rstrip()
            h = 0
            for ch in (section + key).upper():
                h = (h * 33 + ord(ch)) & 0xFFFFFFFF
            if h in hashes and hashes[h] != (section.upper(), key.upper()):
                fail(f"hash collision: {hashes[h]} and {(section, key)}")
            hashes[h] = (section.upper(), key.upper())
            values[(section.upper(), key.upper())] = value.strip()
    return values


def check_kept():
    tables = {}
    for name in ("themes", "pictures", "keys"):
        with open(os.path.join(THEMES, name + ".toml"), "rb") as f:
            tables[name] = tomllib.load(f)
    for row in tables["pictures"]["picture"] + tables["keys"]["key"]:
        if not row.get("user"):
            fail(f"no user: {row.get('name') or row.get('key')}")
    rc = open(os.path.join(THEMES, "Themes.rc"), "rb").read().decode("ascii")
    resources = {}
    for line in rc.split("\r\n"):
        parts = line.split(" ", 2)
        if len(parts) == 3 and not line.startswith("//"):
            resources[parts[0].upper()] = (parts[1], parts[2].strip('"'))
    inis = {}
    for theme in tables["themes"]["theme"]:
        if theme.get("own_set"):
            continue
        name = theme["ini"] + "_INI"
        if resources.get(name, ("",))[0] != "TEXTFILE":
            fail(f"{name}: no TEXTFILE resource")
            continue
        data = open(os.path.join(ROOT, resources[name][1]), "rb").read()
        if not data.endswith(b"\r\n") or data.count(b"\n") != data.count(b"\r\n") or \
                data.count(b"\r") != data.count(b"\r\n"):
            fail(f"{name}: a line does not end with CR LF")
        inis[theme["ini"]] = ini_values(data)
        if inis[theme["ini"]].get(("GLOBAL", "PREMULTIPLYIMAGES")) != "1":
            fail(f"{name}: no [Global] PremultiplyImages=1")
    bound = {}
    for theme in tables["themes"]["theme"]:
        if theme.get("pictures"):
            for pic in theme_pictures(picture_rows(tables["pictures"]), theme, tables["themes"]["context"]):
                if (theme["ini"], pic["name"].upper()) in bound:
                    fail(f"{theme['ini']}: binds {pic['name']} twice")
                name = own_picture_name(theme, pic) if theme.get("own_set") else pic["name"]
                bound[(theme["ini"], name.upper())] = pic["states"]
    listed = set()
    for line in open(os.path.join(THEMES, "manifest.txt"), encoding="ascii"):
        words = line.split()
        if not words or words[0] == "#":
            continue
        if words[0] == "key":
            _, theme, section, key, kind = words
            value = inis.get(theme, {}).get((section.upper(), key.upper()))
            if not value:
                fail(f"{theme}: [{section}] {key} has no value")
            elif not re.fullmatch(KEY_FORMS.get(kind, "$^"), value) or \
                    (kind == "colour" and max(int(v) for v in value.split()) > 255):
                fail(f"{theme}: [{section}] {key}={value} is no {kind}")
            continue
        _, theme, picture, states = words
        listed.add((theme, picture.upper()))
        if bound.get((theme, picture.upper())) != int(states):
            fail(f"{theme}: {picture} with {states} states is not the table's")
        mapped = inis.get(theme, {}).get(("IMAGES", picture.upper()), "") or picture
        resource = mapped.replace(".", "_").replace("\\", "_").upper()
        if not resource.startswith(theme + "_"):
            fail(f"{theme}: {picture} resolves to {resource}, outside its theme")
        kind, path = resources.get(resource, ("", ""))
        if kind != "PNG":
            fail(f"{theme}: {picture} resolves to {resource}, which is no PNG resource")
            continue
        width, height, _ = decode_png(open(os.path.join(ROOT, path), "rb").read())
        if width > 512 or height > 512 or height % int(states):
            fail(f"{theme}: {picture} is {width} x {height} with {states} states")
    for theme, picture in sorted(set(bound) - listed):
        fail(f"{theme}: {picture} is not in the manifest")
    check_styles(resources)
    check_calendar(tables["themes"]["theme"], inis)


# The calendar theme's colours set: id, name, amount (lightened below id
# 5000, darkened from it).
CALENDAR_COLOURS = (
    (5001, "SelectedBk", 114), (2, "HeaderBorder", 76), (3, "DayBorder", 0), (101, "DayViewCellWorkBk", 255),
    (102, "DayViewCellNonWorkBk", 216), (103, "DayViewCellWorkBorderBottomInHour", 216),
    (104, "DayViewCellWorkBorderBottomHour", 113), (105, "DayViewCellNonWorkBorderBottomInHour", 189),
    (106, "DayViewCellNonWorkBorderBottomHour", 113), (110, "DayViewAllDayEventsBk", 113),
    (111, "DayViewAllDayEventsBorderBottom", 0), (10, "MultiDayEventBorder", 0),
    (5011, "MultiDayEventSelectedBorder", 255), (12, "MultiDayEventBkGRfrom", 249), (13, "MultiDayEventBkGRto", 161),
    (20, "MultiDayEventFromToDates", 38), (120, "DayViewSingleDayEventBorder", 0),
    (5121, "DayViewSingleDayEventSelectedBorder", 255), (122, "DayViewSingleDayEventBkGRfrom", 255),
    (123, "DayViewSingleDayEventBkGRto", 155), (501, "MonthViewDayBkLight", 255), (502, "MonthViewDayBkDark", 113),
    (503, "MonthViewDayBkSelected", 216), (5510, "MonthViewEventTime", 38),
    (520, "MonthViewSingleDayEventBorder", 217), (5521, "MonthViewSingleDayEventSelectedBorder", 255),
    (522, "MonthViewSingleDayEventBkGRfrom", 250), (523, "MonthViewSingleDayEventBkGRto", 181),
    (1001, "WeekViewDayBkLight", 255), (1002, "WeekViewDayBkDark", 113), (1003, "WeekViewDayBkSelected", 216),
    (6010, "WeekViewEventTime", 114), (1020, "WeekViewSingleDayEventBorder", 217),
    (6021, "WeekViewSingleDayEventSelectedBorder", 255), (1022, "WeekViewSingleDayEventBkGRfrom", 250),
    (1023, "WeekViewSingleDayEventBkGRto", 181))
# The parts' defaults, which Office 2007 Blue keeps.
CALENDAR_PART_DEFAULTS = {
    "BASECOLOR": "93 140 201", "TIMESCALEBK": "227 239 255", "TIMESCALELINE": "101 147 207",
    "TODAYBORDER": "238 147 17", "HEADERTEXTCOLOR": "0 0 0", "MONTHVIEWWEEKDAYHEADERBK": "227 239 255",
    "MONTHVIEWWEEKDAYHEADERTEXT": "101 147 201", "MONTHVIEWWEEKHEADERFREESPACEBK": "227 239 255"}
CALENDAR_PICTURES = ("CALENDARHEADER", "CALENDARTODAYHEADER", "CALENDARHEADERDVGROUP", "CALENDARHEADERMVDAY",
                     "CALENDARTODAYHEADERMVDAY", "CALENDARHEADERMVWEEK", "CALENDARHEADERWVDAY",
                     "CALENDAREXPANDDAY", "CALENDARPREVNEXTEVENTBUTTON")


def check_calendar(themes, inis):
    """Each picture theme's [CalendarControl]: a base colour, the flat
    style of its family, the colours set's 36 names made from the base
    colour by their amounts (rounded as MulDiv rounds), the parts' seven
    keys, and the nine bitmap pictures in [Images]."""
    for theme in themes:
        if not theme.get("pictures") or theme.get("own_set"):
            continue
        name, values = theme["ini"], inis.get(theme["ini"], {})
        base = values.get(("CALENDARCONTROL", "BASECOLOR"), "")
        if not re.fullmatch(KEY_FORMS["colour"], base):
            fail(f"{name}: no calendar BaseColor")
            continue
        rgb = [int(v) for v in base.split()]
        flat = values.get(("CALENDARCONTROL", "FLATSTYLE"))
        if flat != ("1" if name.startswith("OFFICE2010") else "0"):
            fail(f"{name}: calendar FlatStyle={flat}")
        for colour_id, key, amount in CALENDAR_COLOURS:
            if colour_id < 5000:
                want = [c + int((255 - c) * amount / 255 + 0.5) for c in rgb]
            else:
                want = [int(c * (255 - amount) / 255 + 0.5) for c in rgb]
            got = values.get(("CALENDARCONTROL", key.upper()))
            if got != " ".join(map(str, want)):
                fail(f"{name}: [CalendarControl] {key}={got}, not {want} from {base}")
        for key, default in CALENDAR_PART_DEFAULTS.items():
            got = values.get(("CALENDARCONTROL", key))
            if not got or (name == "OFFICE2007BLUE" and got != default):
                fail(f"{name}: [CalendarControl] {key}={got}")
        for picture in CALENDAR_PICTURES:
            if not values.get(("IMAGES", picture)):
                fail(f"{name}: no calendar picture {picture} in [Images]")


CONTEXT_COLOURS = ("Blue", "Cyan", "Green", "Orange", "Purple", "Red", "Yellow")
# The parts the ribbon painter loads from both ribbon archives.
RIBBON_PARTS = {
    "RibbonFrameCaptionActive.xaml", "RibbonFrameCaptionInactive.xaml",
    "RibbonFrameSystemButtonNormal.xaml", "RibbonFrameSystemButtonPopuped.xaml",
    "RibbonFrameSystemButtonSelected.xaml", "RibbonGroupControlEntry.xaml",
    "RibbonGroupControlEntryLeft.xaml", "RibbonGroupControlEntryLeftRight.xaml",
    "RibbonGroupControlEntryRight.xaml", "RibbonGroupRect.xaml", "RibbonScrollButtonLeft.xaml",
    "RibbonScrollButtonRight.xaml", "RibbonTabHighlighted.xaml", "RibbonTabSelected.xaml",
    "RibbonTabSelectedFocused.xaml", "RibbonTabSelectedHighlighted.xaml",
    "SystemPopupBarEntry.xaml", "SystemPopupBarButtonNormal.xaml", "SystemPopupBarButtonSelected.xaml",
    "RibbonFrameSystemMenuNormal.xaml", "RibbonFrameSystemMenuSelected.xaml",
    "RibbonFrameSystemMenuPopuped.xaml", "RibbonGroupNormal.xaml", "RibbonGroupHighlighted.xaml",
    "RibbonGroupPopupNormal.xaml", "RibbonGroupPopupPopuped.xaml", "RibbonGroupPopupSelected.xaml",
    "RibbonGroupPopupToolBar.xaml"} | {
    f"RibbonContextTab{c}.xaml" for c in CONTEXT_COLOURS} | {
    f"RibbonTabSelected{s}{c}.xaml" for c in CONTEXT_COLOURS for s in ("", "Focused", "Highlighted")}
# The Office 2007 system frame's parts (its two captions are ribbon parts too).
SYSTEM_FRAME_PARTS = {"RibbonFrameCaptionActive.xaml", "RibbonFrameCaptionInactive.xaml",
                      "Frame/CaptionButtonSelected.xaml", "Frame/CaptionButtonPressed.xaml"} | {
    f"Frame/Border{side}{state}.xaml" for side in ("Left", "LeftCaption", "Top", "Right", "RightCaption", "Bottom")
    for state in ("Active", "Inactive")} | {
    f"Frame/Glyph{glyph}{size}.xaml" for glyph in ("Minimize", "Maximize", "Restore", "Close") for size in (9, 11)}
# The flat frames' parts.
MODERN_FRAME_PARTS = {f"Frame/Border{side}.xaml" for side in ("Left", "Top", "Right", "Bottom")} | {
    f"Frame/Button{button}.xaml" for button in ("Minimize", "Maximize", "Restore", "Close")}
ARCHIVES = {
    "XTP_IDR_OFFICE2007SYSTEM_STYLE": RIBBON_PARTS | SYSTEM_FRAME_PARTS,
    "XTP_IDR_OFFICE2013_STYLE": RIBBON_PARTS | MODERN_FRAME_PARTS,
    "XTP_IDR_VS2012_STYLE": MODERN_FRAME_PARTS,
}


def local(tag):
    return tag.rsplit("}", 1)[-1]


def named(root, tag, name):
    """The elements of that tag and Name below and at root."""
    return [e for e in root.iter() if local(e.tag) == tag and e.get("Name") == name]


def check_part(archive, path, data):
    """Well-formed, and the names its painter looks up are there."""
    where = f"{archive}: {path}"
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        fail(f"{where}: not well-formed: {error}")
        return
    name = os.path.basename(path)
    if name in ("RibbonGroupNormal.xaml", "RibbonGroupHighlighted.xaml") and \
            not named(root, "TextBlock", "CaptionText"):
        fail(f"{where}: no TextBlock named CaptionText")
    if name.startswith("RibbonFrameSystemMenu") and not named(root, "TextBlock", "Caption"):
        fail(f"{where}: no TextBlock named Caption")
    if path in MODERN_FRAME_PARTS:
        if not named(root, "Border", "Border"):
            fail(f"{where}: no Border named Border")
        if path.startswith("Frame/Button"):
            canvases = named(root, "Canvas", "Canvas")
            if not canvases or not any(local(e.tag) == "Path" and e.get("Name") in ("Outline", "Stroke", "Fill")
                                       for e in canvases[0].iter()):
                fail(f"{where}: no Canvas named Canvas with a recoloured Path")
    if name.startswith("Glyph"):
        size = "".join(ch for ch in name if ch.isdigit())
        if root.get("Width") != size or root.get("Height") != size:
            fail(f"{where}: not {size} x {size}")


def check_styles(resources):
    with open(os.path.join(THEMES, "styles.toml"), "rb") as f:
        table = tomllib.load(f)
    paths = {}
    for part in table["part"]:
        if part["template"] not in table["template"] or part["palette"] not in table["palette"]:
            fail(f"{part['archive']}: {part['path']} names a missing template or palette")
        if part["path"] in paths.setdefault(part["archive"], []):
            fail(f"{part['archive']}: {part['path']} is listed twice")
        paths[part["archive"]].append(part["path"])
    for archive in sorted(set(paths) | set(ARCHIVES)):
        wanted = ARCHIVES.get(archive, set())
        listed = set(paths.get(archive, []))
        for path in sorted(wanted - listed):
            fail(f"{archive}: the table misses {path}")
        for path in sorted(listed - wanted):
            fail(f"{archive}: the table has {path}, which no painter loads")
        kind, file = resources.get(archive, ("", ""))
        if kind.upper() != "STYLE":
            fail(f"{archive}: no STYLE resource")
            continue
        with zipfile.ZipFile(os.path.join(ROOT, file)) as z:
            names = z.namelist()
            if sorted(names) != sorted(paths.get(archive, [])):
                fail(f"{archive}: holds {sorted(set(names) ^ listed)} against its table")
            for path in names:
                check_part(archive, path, z.read(path))


def check_pins(tmp):
    """The system menu's pin strip: a rerun of its script gives the kept
    pixels, three 16 x 16 icons side by side."""
    made = os.path.join(tmp, "pins")
    subprocess.run([sys.executable, os.path.join(RES, "make_pin_images.py"), os.path.join(made, "XTPPins.png")],
                   check=True)
    compare(os.path.join(RES, "pins"), made)
    width, height, _ = decode_png(open(os.path.join(RES, "pins", "XTPPins.png"), "rb").read())
    if (width, height) != (48, 16):
        fail(f"pins/XTPPins.png is {width} x {height}, not 48 x 16")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        out, test_out = os.path.join(tmp, "themes"), os.path.join(tmp, "test")
        subprocess.run([sys.executable, os.path.join(RES, "make_theme_resources.py"), "--out", out,
                        "--test-out", test_out], check=True)
        compare(THEMES, out)
        compare(TEST_THEME, test_out)
        check_pins(tmp)
    check_kept()
    for text in failures:
        print("FAIL:", text)
    print(f"theme resources: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
