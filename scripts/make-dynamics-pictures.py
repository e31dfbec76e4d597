#!/usr/bin/env python3
"""Writes the stand-in pictures of the touch screen's Tessa dynamics units under
QRVCommon/TouchScreen/Dynamics/Resources and the resource list that bundles them under
":/DynamicsImages/": logos, the editor's background (790 x 560), the overview's side panel
(116 x 308), the lower panels of both pages (790 x 212), the switch and value-widget faces at
their widgets' sizes and the hollow centre of a highlighted drag point.

Draws with the shapes and the dot face of the compressor pictures' script. Plain Python, no
imaging library."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("compressor_pictures", os.path.join(HERE, "make-compressor-pictures.py"))
pictures_kit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures_kit)
Canvas, panel, shade = pictures_kit.Canvas, pictures_kit.panel, pictures_kit.shade

ROOT = os.path.join(HERE, "..", "QRVCommon", "TouchScreen", "Dynamics", "Resources")
FOLDER = "DynamicsImages"

TEAL = (16, 60, 64)
DARK = (22, 26, 30)
INK = (235, 235, 230, 255)
AMBER = (247, 173, 52, 255)
DIM = (120, 130, 130, 255)


# Wider M, N and W than the kit's three-column ones, which read as H at a button's size.
GLYPHS = dict(pictures_kit.FONT)
GLYPHS.update({"M": "#...#" "##.##" "#.#.#" "#...#" "#...#", "N": "#..#" "##.#" "#.##" "#..#" "#..#",
               "W": "#...#" "#...#" "#.#.#" "##.##" "#...#"})


def glyph_columns(ch):
    return len(GLYPHS.get(ch, GLYPHS[" "])) // 5


def dot(px, scale):
    # A picture pixel or more, else a row or a column would vanish; a whole number of them where
    # the widget enlarges the picture, so that every column and row comes out alike.
    size = px * scale
    return size if scale >= 1 else max(1, round(size + 0.1))


def word(c, string, ink, shown, cy=None, px=3, box=None):
    """Writes string centred on the picture so that it reads on the widget that stretches the
    picture to shown (width, height): every glyph dot about px widget pixels square (a whole
    number of picture pixels), cy the centre line and box the (x0, x1) span, in widget pixels.
    The size steps down until the word fits its span."""
    sx, sy = c.w / shown[0], c.h / shown[1]
    x0, x1 = box if box else (0, shown[0])
    string = string.upper()
    columns = sum(glyph_columns(ch) + 1 for ch in string) - 1
    while True:
        dx, dy = dot(px, sx), dot(px, sy)
        if px <= 1 or columns * dx / sx <= x1 - x0 - 4:
            break
        px -= 1
    cy = shown[1] / 2 if cy is None else cy
    left = ((x0 + x1) / 2) * sx - columns * dx / 2
    top = round(cy * sy - 5 * dy / 2)
    for ch in string:
        glyph = GLYPHS.get(ch, GLYPHS[" "])
        width = glyph_columns(ch)
        for row in range(5):
            for col in range(width):
                if glyph[row * width + col] == "#":
                    c.rect(round(left + col * dx), round(top + row * dy), round(left + (col + 1) * dx),
                           round(top + (row + 1) * dy), ink)
        left += (width + 1) * dx


def face(width, height, on, base=(40, 48, 54)):
    c = Canvas(width, height)
    c.rect(2, 2, width - 2, height - 2, shade(base, 1.15 if on else 0.85))
    c.frame(0, 0, width, height, shade(base, 0.4), 2)
    if on:
        c.frame(2, 2, width - 2, height - 2, AMBER, 2)
    return c


def key(width, height, string, shown, on, ink=None, px=3, cy=None):
    # A button face whose word reads at the size of the widget that shows it.
    c = face(width, height, on)
    word(c, string, ink or (AMBER if on else DIM), shown, cy, px)
    return c


def logo(width, height, scale):
    c = Canvas(width, height, (*TEAL, 255))
    c.frame(0, 0, width, height, (120, 200, 190, 255), 1)
    c.centred("TESSA", AMBER, scale)
    return c


def background():
    c = Canvas(790, 560, (*DARK, 255))
    c.vgradient(0, 0, 790, 560, shade(DARK, 1.3), shade(DARK, 0.8))
    c.frame(0, 0, 790, 560, (60, 90, 95, 255), 2)
    return c


def lower_panel(band_xs):
    # No title: the page's controls cover the panel's top; the mode switch names the page. The
    # rules run between the left column and the band panels (158 wide) and between the bands.
    c = panel(790, 212, (34, 44, 50), "", INK)
    rule = (60, 80, 86, 255)
    c.rect(115, 8, 117, 204, rule)
    for left, right in zip(band_xs, band_xs[1:]):
        middle = (left + 158 + right) // 2
        c.rect(middle - 1, 8, middle + 1, 204, rule)
    return c


def side_panel():
    # The editor writes the title, the trim and the key source itself; the unassign button
    # (17, 58, 82, 32) is a bare touch area, so its face is drawn here.
    c = panel(116, 308, (34, 44, 50), "", INK)
    button_face = face(82, 32, False, (70, 40, 40))
    for y in range(32):
        start = ((58 + y) * c.w + 17) * 4
        c.px[start:start + 82 * 4] = button_face.px[y * 82 * 4:(y + 1) * 82 * 4]
    word(c, "UNASSIGN", INK, (116, 308), 74, 2, box=(17, 99))
    return c


def hollow_centre():
    # A ring 16 pixels across whose inside stays transparent.
    c = Canvas(16, 16, (0, 0, 0, 0))
    c.disc(7.5, 7.5, 7.5, (40, 40, 40, 255), 0.0, 5.0)
    return c


def value_face(width, height, caption, shown, active, disabled=False):
    # The value widget writes its value across the middle; the caption sits in a strip at the top.
    base = (40, 48, 54) if not disabled else (30, 30, 30)
    c = face(width, height, active and not disabled, base)
    if caption:
        strip = round(12 * height / shown[1])
        c.rect(4, 4, width - 4, strip, shade(base, 0.6))
        ink = AMBER if active else (DIM if not disabled else (80, 80, 80, 255))
        word(c, caption, ink, shown, 7, 2)
    return c


def pictures():
    yield "Tessa_logo.png", logo(120, 40, 3)
    yield "Tessa_logo_small.png", logo(80, 26, 2)
    yield "Tessa_logo_tiny.png", logo(48, 16, 1)
    yield "Background.png", background()
    yield "Screen1_side_panel.png", side_panel()
    yield "Screen3_btm_panel.png", lower_panel([120, 286, 452, 618])
    yield "Screen3_bottom_panel_MB3.png", lower_panel([165, 368, 571])
    yield "Screen2_bottom_panel.png", lower_panel([120, 286, 452, 618])
    # The key source button (90 x 50) writes the source's name at 33 to 47: the word stays above.
    yield "External_key_source_button.png", key(100, 40, "KEY", (90, 50), False, INK, 3, 17)
    yield "External_key_source_button_active.png", key(100, 40, "KEY", (90, 50), True, AMBER, 3, 17)
    yield "Master_trim.png", key(100, 40, "TRIM", (50, 21), False, INK, 2)
    for name, string in (("Freq", "FREQ"), ("Gain", "GAIN")):
        yield f"{name}_btn.png", key(80, 36, string, (90, 63), True)
        yield f"{name}_btn_off.png", key(80, 36, string, (90, 63), False)
    yield "HollowCentre16.png", hollow_centre()

    def pair(off, on, string, width, height, shown, cy=None):
        yield off, key(width, height, string, shown, False, cy=cy)
        yield on, key(width, height, string, shown, True, cy=cy)

    yield from pair("Bypass_off.png", "Bypass_on.png", "BYPASS", 100, 40, (84, 30))
    yield from pair("Self_btn_off.png", "Self_btn_on.png", "SELF", 70, 32, (66, 26))
    yield from pair("Ext_btn_off.png", "Ext_btn_on.png", "EXT", 70, 32, (66, 26))
    yield from pair("Wide_btn_off.png", "Wide_btn_on.png", "WIDE", 70, 32, (66, 26))
    yield from pair("Split_btn_off.png", "Split_btn_on.png", "SPLIT", 70, 32, (66, 26))
    # The overview switch (116 x 172) lies under the two page switches from 52 down: its word
    # stays in the strip above them.
    yield from pair("TESSA_off.png", "TESSA_on.png", "TESSA", 120, 40, (116, 172), 31)
    yield from pair("DYNEQ_off.png", "DYNEQ_on.png", "DYN EQ", 120, 40, (86, 55))
    yield from pair("Multi_BD4_off.png", "MultiBD4_on.png", "MULTI 4", 120, 40, (86, 55))
    yield from pair("Multi_BD3_off.png", "MultiBD3_on.png", "MULTI 3", 120, 40, (86, 55))
    for band in ("LF", "LM", "MF", "HM", "HF"):
        yield from pair(f"{band}_off.png", f"{band}_on.png", band, 60, 32, (98, 34))
    yield from pair("Link_inactive_btn.png", "Link_active_btn.png", "LINK", 70, 32, (38, 30))
    yield from pair("Rel_btn.png", "Rel_active_btn.png", "REL", 70, 32, (38, 30))
    for slope in ("6", "18", "24"):
        yield f"Slope{slope}_btn.png", key(80, 32, f"SLOPE {slope}", (80, 26), True, INK, 2)
    yield from pair("Hard_Knee_actve_btn.png", "Hard_Knee_actve_btn_active.png", "HARD", 70, 32, (90, 30))
    yield from pair("Soft_Knee_btn.png", "Soft_Knee_btn_acive.png", "SOFT", 70, 32, (90, 30))
    for name, string in (("Peak", "PEAK"), ("RMS", "RMS"), ("AutoPunch", "AUTO PUNCH"), ("AutoGlint", "AUTO GLINT"),
                         ("SlowAutoF", "SLOW AUTOF"), ("FastAutoF", "FAST AUTOF")):
        yield f"Ballistics_btn_{name}.png", key(90, 32, string, (90, 26), True, INK, 2)
    yield "Above_btn.png", key(70, 32, "ABOVE", (64, 32), True, INK)
    yield "Below_btn.png", key(70, 32, "BELOW", (64, 32), True, INK)
    yield from pair("St9_btn.png", "St9_button_active.png", "STD", 70, 32, (56, 26))
    yield from pair("Fast_9_button.png", "Fast_9_button_active.png", "FAST", 70, 32, (56, 26))

    # The trim's caption is its own picture above it: its value face carries no word.
    yield "Master_trim_amount_off.png", value_face(90, 40, "", (50, 29), False)
    yield "Master_trim_amount_on.png", value_face(90, 40, "", (50, 29), True)
    for inactive, active, disabled, caption, shown in (
            ("Thresh_level_inactive.png", "Thresh_level_active.png", None, "THRESH", (68, 50)),
            ("Gain_level_inactive.png", "Gain_level_active.png", None, "GAIN", (48, 40)),
            ("Ratio_level_inactive_btn.png", "Ratio_level_active_btn.png", None, "RATIO", (48, 40)),
            ("Attack_btn_inactive.png", "Attack_btn_active.png", "Attack_btn_dissabled.png", "ATTACK", (66, 51)),
            ("Release_btn_inactive.png", "Release_button_active.png", "Release_btn_dissabled.png", "RELEASE",
             (66, 51)),
            ("Width_control_button.png", "Width_control_button_active.png", None, "WIDTH", (54, 41))):
        yield inactive, value_face(90, 40, caption, shown, False)
        yield active, value_face(90, 40, caption, shown, True)
        if disabled:
            yield disabled, value_face(90, 40, caption, shown, False, True)


def main():
    names = []
    for name, canvas in pictures():
        canvas.write(os.path.join(ROOT, FOLDER, name))
        names.append(name)
    with open(os.path.join(ROOT, "Dynamics.qrc"), "w") as out:
        out.write(f'<RCC>\n  <qresource prefix="/{FOLDER}">\n')
        for name in sorted(set(names)):
            out.write(f'    <file alias="{name}">{FOLDER}/{name}</file>\n')
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
