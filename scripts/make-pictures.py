#!/usr/bin/env python3
"""Writes the touch screen's raster button pictures (transport keys, help and keyboard buttons,
the pull-out menu handle, the side-chain EQ switches, the main L/R fader drawing, the pan control's
selection glow and the patching cells' stripes) and the editor fader knob under QRVQtGUIComponents/Resources, with the resource list that bundles them.
Plain Python, no imaging library: each picture is a signed-distance drawing sampled 4 times per
pixel, so the edges are smooth."""
import math
import os

from png_writer import write_png_rows

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "QRVQtGUIComponents", "Resources")
WRITTEN = []


def write_png(relative, width, height, shade):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                r, g, b, a = shade(x + sx, y + sy)
                acc[0] += r * a
                acc[1] += g * a
                acc[2] += b * a
                acc[3] += a
            alpha = acc[3] / 4
            if alpha <= 0:
                rows.extend(b"\0\0\0\0")
                continue
            rows.extend(bytes(max(0, min(255, int(round(c / acc[3])))) for c in acc[:3]))
            rows.append(max(0, min(255, int(round(alpha)))))
    write_png_rows(os.path.join(ROOT, relative), width, height, rows)
    WRITTEN.append(relative)


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx = abs(px - cx) - hw + r
    qy = abs(py - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def triangle(px, py, points):
    # Inside when on the inner side of every edge; the distance is the nearest edge's. The
    # outward normals follow the winding of the points.
    (ax, ay), (bx, by), (cx, cy) = points
    winding = 1 if (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 else -1
    d = -1e9
    for i in range(3):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % 3]
        nx, ny = (y2 - y1) * winding, (x1 - x2) * winding
        length = math.hypot(nx, ny)
        d = max(d, ((px - x1) * nx + (py - y1) * ny) / length)
    return d


def key_face(w, h, lit, dim):
    # A dark console key with a soft top light, lit rim when on.
    def shade(x, y):
        d = rounded_box(x, y, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, 6)
        if d > 0:
            return (0, 0, 0, 0)
        level = 70 - 30 * y / h
        rim = (247, 173, 52) if lit else (120, 124, 128)
        if d > -2:
            colour = rim
        else:
            colour = (level, level + 2, level + 5)
        if dim:
            grey = sum(colour) / 3 * 0.6
            colour = (grey, grey, grey)
        return (*colour, 255)
    return shade


def glyph_over(face, glyph, colour):
    def shade(x, y):
        if glyph(x, y) <= 0:
            return (*colour, 255)
        return face(x, y)
    return shade


def transport(name, glyph, on_colour):
    size = 44
    for suffix, lit, dim in (("", False, False), ("_dis", False, True), ("_on", True, False), ("_on_dis", True, True)):
        colour = on_colour if lit else (220, 220, 220)
        if dim:
            colour = (110, 110, 110)
        write_png("Icons/%s%s.png" % (name, suffix), size, size, glyph_over(key_face(size, size, lit, dim), glyph, colour))


def single_transport(name, glyph):
    size = 44
    for suffix, dim in (("", False), ("_dis", True)):
        write_png("Icons/%s%s.png" % (name, suffix), size, size,
                  glyph_over(key_face(size, size, False, dim), glyph, (110, 110, 110) if dim else (220, 220, 220)))


def play_pause(x, y):
    return min(triangle(x, y, [(12, 13), (12, 31), (24, 22)]), rounded_box(x, y, 28, 22, 1.5, 9, 0.5),
               rounded_box(x, y, 33, 22, 1.5, 9, 0.5))


def stop(x, y):
    return rounded_box(x, y, 22, 22, 8, 8, 1)


def record(x, y):
    return circle(x, y, 22, 22, 9)


def forward(x, y):
    return min(triangle(x, y, [(11, 14), (11, 30), (21, 22)]), triangle(x, y, [(21, 14), (21, 30), (31, 22)]),
               rounded_box(x, y, 32.5, 22, 1.5, 8, 0.5))


def rewind(x, y):
    return forward(44 - x, y)


def fast_forward(x, y):
    return min(triangle(x, y, [(12, 14), (12, 30), (22, 22)]), triangle(x, y, [(22, 14), (22, 30), (32, 22)]))


def fast_rewind(x, y):
    return fast_forward(44 - x, y)


def question(x, y):
    arc = abs(circle(x, y, 20, 15, 6)) - 2
    if y > 17 and x < 20:
        arc = 1
    stem = rounded_box(x, y, 20, 24, 2, 3, 1)
    dot = circle(x, y, 20, 31, 2.2)
    return min(arc, stem, dot)


def keyboard(x, y):
    body = abs(rounded_box(x, y, 20, 21, 13, 8, 2)) - 1.2
    keys = 1e9
    for row, count in ((17, 5), (21, 5)):
        for k in range(count):
            keys = min(keys, rounded_box(x, y, 11 + k * 4.5, row, 1.3, 1.2, 0.3))
    space = rounded_box(x, y, 20, 25.5, 7, 1.2, 0.3)
    return min(body, keys, space)


def helper_button(name, glyph):
    for suffix, lit, dim in (("Up", False, False), ("Down", True, False), ("Disabled", False, True)):
        write_png("Buttons/%s_40x40_%s.png" % (name, suffix), 40, 40,
                  glyph_over(key_face(40, 40, lit, dim), glyph, (110, 110, 110) if dim else (230, 230, 230)))


def drag_handle(opaque):
    # The tab a pull-out menu is dragged by, pointing down: grip lines on a rounded tab.
    w, h = 80, 24

    def shade(x, y):
        d = rounded_box(x, y, w / 2, 0, w / 2 - 1, h - 1, 10)
        if d > 0:
            return (0, 0, 0, 0)
        if d > -1.5:
            return (5, 151, 192, 255)
        for line in (8, 12, 16):
            if abs(y - line) < 0.8 and abs(x - w / 2) < 16:
                return (209, 211, 212, 255)
        return (42, 57, 61, 255 if opaque else 190)
    return w, h, shade


def eq_switch(name, curve, dim):
    # A side-chain EQ type key: the filter curve drawn on a dark key.
    w = h = 46
    face = key_face(w, h, False, dim)

    def shade(x, y):
        target = curve((x - 8) / 30.0)
        if 8 <= x <= 38 and abs(y - (34 - 20 * target)) < 1.4:
            return (110, 110, 110, 255) if dim else (0, 173, 238, 255)
        return face(x, y)
    write_png("Switches/%s.png" % name, w, h, shade)


def shelf_low(t):
    return 0.8 - 0.6 / (1 + math.exp(-12 * (t - 0.45)))


def shelf_high(t):
    return 0.2 + 0.6 / (1 + math.exp(-12 * (t - 0.55)))


def low_cut(t):
    return 0.6 / (1 + math.exp(-14 * (t - 0.3)))


def high_cut(t):
    return 0.6 - 0.6 / (1 + math.exp(-14 * (t - 0.7)))


def band_pass(t):
    return 0.1 + 0.7 * math.exp(-((t - 0.5) ** 2) / 0.03)


def main_lr_fader():
    # A small fader drawing: a slot with a cap across it.
    w, h = 16, 34

    def shade(x, y):
        if rounded_box(x, y, 8, 17, 5, 4, 1.5) <= 0:
            if abs(y - 17) < 0.8:
                return (209, 211, 212, 255)
            return (60, 62, 66, 255)
        if rounded_box(x, y, 8, 17, 1.2, 16, 1) <= 0:
            return (0, 0, 0, 255)
        return (0, 0, 0, 0)
    write_png("Buttons/MainLRConfigFader.png", w, h, shade)


def editor_fader_knob():
    svg = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="70" viewBox="0 0 40 70">
  <defs>
    <linearGradient id="body" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a5d62"/>
      <stop offset="0.48" stop-color="#2a2b2e"/>
      <stop offset="0.52" stop-color="#1c1d1f"/>
      <stop offset="1" stop-color="#3c3e42"/>
    </linearGradient>
  </defs>
  <rect x="1" y="1" width="38" height="68" rx="5" fill="url(#body)" stroke="#0b0b0c" stroke-width="2"/>
  <rect x="4" y="6" width="32" height="3" rx="1" fill="#6c6f74"/>
  <rect x="4" y="61" width="32" height="3" rx="1" fill="#1a1a1c"/>
  <rect x="2" y="33.5" width="36" height="3" fill="#f2f2f2"/>
</svg>
"""
    path = os.path.join(ROOT, "Faders", "Editor_Fader_knob.svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(svg)
    WRITTEN.append("Faders/Editor_Fader_knob.svg")


def pan_glow():
    # An orange halo following the pan arc: strongest on the arc, fading out over 10 pixels.
    w, h = 120, 70
    cx, cy, radius = w / 2, 14 + 84, 84

    def shade(x, y):
        distance = abs(math.hypot(x - cx, y - cy) - radius)
        if y > 56:
            distance = max(distance, y - 56)
        strength = max(0.0, 1.0 - distance / 10.0)
        return (247, 173, 52, 200 * strength * strength)
    write_png("Buttons/PanGlow.png", w, h, shade)


def stripes(name, colour, alpha):
    # Diagonal bands 6 pixels wide, 12 apart, that tile across and down a 48 x 48 picture.
    size = 48

    def shade(x, y):
        phase = (x + y) % 12
        edge = min(phase, 6 - phase) if phase < 6 else -min(phase - 6, 12 - phase)
        coverage = max(0.0, min(1.0, edge + 0.5))
        return colour + (alpha * coverage,)
    write_png("IOScreen/IO/%s.png" % name, size, size, shade)


def main():
    transport("Play_pause", play_pause, (0, 200, 80))
    transport("Stop", stop, (0, 173, 238))
    transport("REC", record, (237, 28, 36))
    transport("FF", fast_forward, (247, 173, 52))
    transport("REW", fast_rewind, (247, 173, 52))
    single_transport("Forward", forward)
    single_transport("Rewind", rewind)
    helper_button("HelpButton", question)
    helper_button("KeyboardButton", keyboard)
    for opaque, name in ((False, "Form_Popup_Drag_Button"), (True, "Form_Popup_Drag_Button_Opaque")):
        w, h, shade = drag_handle(opaque)
        write_png("Buttons/%s.png" % name, w, h, shade)
    eq_switch("SC_EQ_LF_Type_Switch_State_0_Up", shelf_low, False)
    eq_switch("SC_EQ_LF_Type_Switch_State_1_Up", low_cut, False)
    eq_switch("SC_EQ_LF_Type_Switch_Disabled", shelf_low, True)
    eq_switch("SC_EQ_HF_Type_Switch_State_0_Up", shelf_high, False)
    eq_switch("SC_EQ_HF_Type_Switch_State_1_Up", high_cut, False)
    eq_switch("SC_EQ_HF_Type_Switch_Disabled", shelf_high, True)
    eq_switch("SC_EQ_Band_Pass_Switch", band_pass, False)
    eq_switch("SC_EQ_Band_Pass_Switch_Disabled", band_pass, True)
    main_lr_fader()
    editor_fader_knob()
    pan_glow()
    stripes("InvalidStripes", (237, 28, 36), 150)
    stripes("VSStripes", (57, 181, 74), 150)
    stripes("VSRecordStripes", (247, 173, 52), 170)
    with open(os.path.join(ROOT, "Pictures.qrc"), "w") as out:
        out.write("<RCC>\n  <qresource prefix=\"/\">\n")
        for relative in sorted(WRITTEN):
            out.write("    <file>%s</file>\n" % relative)
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
