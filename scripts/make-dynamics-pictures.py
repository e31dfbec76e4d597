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
Canvas, button, legend, panel, shade = (pictures_kit.Canvas, pictures_kit.button, pictures_kit.legend,
                                        pictures_kit.panel, pictures_kit.shade)

ROOT = os.path.join(HERE, "..", "QRVCommon", "TouchScreen", "Dynamics", "Resources")
FOLDER = "DynamicsImages"

TEAL = (16, 60, 64)
DARK = (22, 26, 30)
INK = (235, 235, 230, 255)
AMBER = (247, 173, 52, 255)
DIM = (120, 130, 130, 255)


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


def lower_panel(title, bands):
    c = panel(790, 212, (34, 44, 50), title, INK)
    width = 790 // bands
    for i in range(1, bands):
        c.rect(i * width - 1, 28, i * width + 1, 204, (60, 80, 86, 255))
    return c


def side_panel():
    c = panel(116, 308, (34, 44, 50), "", INK)
    c.centred("KEY", DIM, 2, cy=20)
    return c


def hollow_centre():
    # A ring 16 pixels across whose inside stays transparent.
    c = Canvas(16, 16, (0, 0, 0, 0))
    c.disc(7.5, 7.5, 7.5, (40, 40, 40, 255), 0.0, 5.0)
    return c


def value_face(width, height, word, active, disabled=False):
    base = (40, 48, 54) if not disabled else (30, 30, 30)
    ink = AMBER if active else (DIM if not disabled else (70, 70, 70, 255))
    c = button(width, height, word, active, base, ink)
    return c


def pictures():
    yield "Tessa_logo.png", logo(120, 40, 3)
    yield "Tessa_logo_small.png", logo(80, 26, 2)
    yield "Tessa_logo_tiny.png", logo(48, 16, 1)
    yield "Background.png", background()
    yield "Screen1_side_panel.png", side_panel()
    yield "Screen3_btm_panel.png", lower_panel("MULTIBAND", 4)
    yield "Screen3_bottom_panel_MB3.png", lower_panel("MULTIBAND", 3)
    yield "Screen2_bottom_panel.png", lower_panel("DYNAMIC EQ", 4)
    yield "External_key_source_button.png", button(100, 40, "KEY", False, (40, 48, 54), INK)
    yield "External_key_source_button_active.png", button(100, 40, "KEY", True, (40, 48, 54), AMBER)
    yield "Master_trim.png", button(100, 40, "TRIM", False, (40, 48, 54), INK)
    yield "Freq_btn.png", button(80, 36, "FREQ", True, (40, 48, 54), AMBER)
    yield "Freq_btn_off.png", button(80, 36, "FREQ", False, (40, 48, 54), DIM)
    yield "Gain_btn.png", button(80, 36, "GAIN", True, (40, 48, 54), AMBER)
    yield "Gain_btn_off.png", button(80, 36, "GAIN", False, (40, 48, 54), DIM)
    yield "HollowCentre16.png", hollow_centre()

    def pair(off, on, word, width=80, height=36):
        yield off, button(width, height, word, False, (40, 48, 54), DIM)
        yield on, button(width, height, word, True, (40, 48, 54), AMBER)

    yield from pair("Bypass_off.png", "Bypass_on.png", "BYPASS", 100, 40)
    yield from pair("Self_btn_off.png", "Self_btn_on.png", "SELF", 70, 32)
    yield from pair("Ext_btn_off.png", "Ext_btn_on.png", "EXT", 70, 32)
    yield from pair("Wide_btn_off.png", "Wide_btn_on.png", "WIDE", 70, 32)
    yield from pair("Split_btn_off.png", "Split_btn_on.png", "SPLIT", 70, 32)
    yield from pair("TESSA_off.png", "TESSA_on.png", "TESSA", 120, 40)
    yield from pair("DYNEQ_off.png", "DYNEQ_on.png", "DYN EQ", 120, 40)
    yield from pair("Multi_BD4_off.png", "MultiBD4_on.png", "MULTI 4", 120, 40)
    yield from pair("Multi_BD3_off.png", "MultiBD3_on.png", "MULTI 3", 120, 40)
    for band in ("LF", "LM", "MF", "HM", "HF"):
        yield from pair(f"{band}_off.png", f"{band}_on.png", band, 60, 32)
    yield from pair("Link_inactive_btn.png", "Link_active_btn.png", "LINK", 70, 32)
    yield from pair("Rel_btn.png", "Rel_active_btn.png", "REL", 70, 32)
    for slope in ("6", "18", "24"):
        yield f"Slope{slope}_btn.png", button(80, 32, f"SLOPE {slope}", True, (40, 48, 54), INK)
    yield from pair("Hard_Knee_actve_btn.png", "Hard_Knee_actve_btn_active.png", "HARD", 70, 32)
    yield from pair("Soft_Knee_btn.png", "Soft_Knee_btn_acive.png", "SOFT", 70, 32)
    for name, word in (("Peak", "PEAK"), ("RMS", "RMS"), ("AutoPunch", "PUNCH"), ("AutoGlint", "GLINT"),
                       ("SlowAutoF", "SLOW F"), ("FastAutoF", "FAST F")):
        yield f"Ballistics_btn_{name}.png", button(90, 32, word, True, (40, 48, 54), INK)
    yield "Above_btn.png", button(70, 32, "ABOVE", True, (40, 48, 54), INK)
    yield "Below_btn.png", button(70, 32, "BELOW", True, (40, 48, 54), INK)
    yield from pair("St9_btn.png", "St9_button_active.png", "STD", 70, 32)
    yield from pair("Fast_9_button.png", "Fast_9_button_active.png", "FAST", 70, 32)

    for prefix, word in (("Master_trim_amount", "TRIM"),):
        yield f"{prefix}_off.png", value_face(90, 40, word, False)
        yield f"{prefix}_on.png", value_face(90, 40, word, True)
    for inactive, active, disabled, word in (
            ("Thresh_level_inactive.png", "Thresh_level_active.png", None, "THRESH"),
            ("Gain_level_inactive.png", "Gain_level_active.png", None, "GAIN"),
            ("Ratio_level_inactive_btn.png", "Ratio_level_active_btn.png", None, "RATIO"),
            ("Attack_btn_inactive.png", "Attack_btn_active.png", "Attack_btn_dissabled.png", "ATTACK"),
            ("Release_btn_inactive.png", "Release_button_active.png", "Release_btn_dissabled.png", "RELEASE"),
            ("Width_control_button.png", "Width_control_button_active.png", None, "WIDTH")):
        yield inactive, value_face(90, 40, word, False)
        yield active, value_face(90, 40, word, True)
        if disabled:
            yield disabled, value_face(90, 40, word, False, True)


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
