#!/usr/bin/env python3
"""Writes the touch screen's vector icons, equaliser switch faces and logo under
QRVQtGUIComponents/Resources, and the resource list that bundles them. Run it again after
changing a picture; the output is checked in."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "QRVQtGUIComponents", "Resources")

GREEN, RED, BLUE, YELLOW, WHITE, GREY, ORANGE = "#3DB54A", "#ED1C24", "#00ADEE", "#F7D417", "#FFFFFF", "#A7A9AC", "#F7AD34"


def svg(body, w=44, h=44):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{body}\n</svg>\n")


def badge(colour, inner, ring="#1A1A1A"):
    return f'<circle cx="22" cy="22" r="20" fill="{colour}" stroke="{ring}" stroke-width="2"/>{inner}'


def text(t, colour=WHITE, size=26, y=31):
    return (f'<text x="22" y="{y}" font-family="Liberation Sans" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{colour}">{t}</text>')


def stroke(d, colour=WHITE, width=5):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


TICK = "M10 23 L19 32 L35 12"
CROSS = "M12 12 L32 32 M32 12 L12 32"


def padlock(body=GREY, shackle=GREY, key="#1A1A1A"):
    return (stroke("M14 20 V14 A8 8 0 0 1 30 14 V20", shackle, 4) +
            f'<rect x="9" y="20" width="26" height="20" rx="3" fill="{body}"/>'
            f'<circle cx="22" cy="28" r="3" fill="{key}"/><rect x="21" y="29" width="2" height="6" fill="{key}"/>')


def user(colour):
    return (f'<circle cx="22" cy="14" r="8" fill="{colour}"/>'
            f'<path d="M6 40 A16 14 0 0 1 38 40 Z" fill="{colour}"/>')


def framed(inner, colour="#3A3A3A"):
    return f'<rect x="2" y="2" width="40" height="40" rx="6" fill="{colour}" stroke="#BCBEC0" stroke-width="2"/>{inner}'


def listed(inner):
    # A list-row marker: the glyph on the left of a short ruled row.
    return inner + '<rect x="30" y="20" width="12" height="4" fill="#808285"/>'


def eq_curve(d, colour=WHITE):
    return stroke(d, colour, 3)


LF_SHELF = "M4 14 C14 14 16 30 26 30 L40 30"
HF_SHELF = "M4 30 L18 30 C28 30 30 14 40 14"
BELL = "M4 30 L12 30 C18 30 18 10 22 10 C26 10 26 30 32 30 L40 30"
LPASS = "M4 16 L24 16 C32 16 34 26 38 38"
HPASS = "M6 38 C10 26 12 16 20 16 L40 16"

STOPWATCH = ('<circle cx="22" cy="25" r="15" fill="#FFFFFF" stroke="#1A1A1A" stroke-width="3"/>'
             '<rect x="19" y="3" width="6" height="6" fill="#1A1A1A"/>' + stroke("M22 25 L22 15", "#1A1A1A", 3) +
             stroke("M22 25 L29 29", RED, 2))
USB = ('<path d="M22 4 L22 36" stroke="#E6E7E8" stroke-width="3"/><path d="M16 10 L22 2 L28 10 Z" fill="#E6E7E8"/>'
       '<path d="M22 22 L12 16 L12 12" fill="none" stroke="#E6E7E8" stroke-width="3"/><circle cx="12" cy="11" r="3" fill="#E6E7E8"/>'
       '<path d="M22 28 L32 22 L32 18" fill="none" stroke="#E6E7E8" stroke-width="3"/><rect x="29" y="13" width="6" height="6" fill="#E6E7E8"/>'
       '<circle cx="22" cy="38" r="4" fill="#E6E7E8"/>')
FACTORY = ('<path d="M4 40 V20 L14 26 V20 L24 26 V20 L34 26 V8 H40 V40 Z" fill="#A7A9AC" stroke="#1A1A1A" stroke-width="1.5"/>'
           '<rect x="9" y="31" width="5" height="5" fill="#F7D417"/><rect x="19" y="31" width="5" height="5" fill="#F7D417"/>'
           '<rect x="29" y="31" width="5" height="5" fill="#F7D417"/>')
FILTER = '<path d="M6 8 H38 L26 22 V36 L18 40 V22 Z" fill="{c}" stroke="#1A1A1A" stroke-width="1.5"/>'
SOCKET = ('<circle cx="22" cy="22" r="18" fill="#58595B" stroke="#BCBEC0" stroke-width="3"/>'
          '<circle cx="15" cy="18" r="3" fill="#1A1A1A"/><circle cx="29" cy="18" r="3" fill="#1A1A1A"/>'
          '<circle cx="22" cy="30" r="3" fill="#1A1A1A"/>')
RECALL = stroke("M34 22 A12 12 0 1 1 28 11.6", WHITE, 4) + '<path d="M24 4 L34 10 L24 17 Z" fill="#FFFFFF"/>'
SCENE = ('<rect x="4" y="10" width="36" height="26" rx="2" fill="#58595B" stroke="#E6E7E8" stroke-width="2"/>'
         '<rect x="8" y="16" width="4" height="16" fill="#E6E7E8"/><rect x="16" y="20" width="4" height="12" fill="#E6E7E8"/>'
         '<rect x="24" y="14" width="4" height="18" fill="#E6E7E8"/><rect x="32" y="22" width="4" height="10" fill="#E6E7E8"/>')
STORE = ('<path d="M6 6 H32 L38 12 V38 H6 Z" fill="#3A3A3A" stroke="#E6E7E8" stroke-width="2"/>'
         '<rect x="12" y="6" width="16" height="10" fill="#E6E7E8"/><rect x="12" y="24" width="20" height="14" fill="#BCBEC0"/>')
IP = ('<rect x="6" y="8" width="32" height="22" rx="2" fill="#3A3A3A" stroke="#E6E7E8" stroke-width="2"/>'
      '<rect x="18" y="30" width="8" height="6" fill="#E6E7E8"/><rect x="12" y="36" width="20" height="3" fill="#E6E7E8"/>')
BANANA = '<path d="M8 12 C10 34 30 40 38 28 C28 32 16 28 14 10 Z" fill="#F7D417" stroke="#8B6914" stroke-width="2"/>'
LANGUAGES = ('<circle cx="22" cy="22" r="18" fill="#00ADEE" stroke="#E6E7E8" stroke-width="2"/>' +
             stroke("M4 22 H40 M22 4 C12 14 12 30 22 40 M22 4 C32 14 32 30 22 40", "#E6E7E8", 2))
EDIT = ('<path d="M8 36 L10 28 L30 8 L36 14 L16 34 Z" fill="#F7D417" stroke="#1A1A1A" stroke-width="1.5"/>'
        '<path d="M8 36 L10 28 L16 34 Z" fill="#1A1A1A"/>')
SWAP = stroke("M8 14 H34 M28 8 L34 14 L28 20 M36 30 H10 M16 24 L10 30 L16 36", WHITE, 4)
# The on-screen keyboards' key faces are light: their icons are dark, and as wide as their places
# on the keys (51 x 15 and 66 x 20), so they are drawn at full height rather than shrunk to a square.
KEY_ICON = "#1D1D1D"
BACKSPACE = (f'<path d="M17 1.5 H49.5 V13.5 H17 L7 7.5 Z" fill="none" stroke="{KEY_ICON}" stroke-width="1.5" '
             'stroke-linejoin="round"/>' + stroke("M29 4.5 L35 10.5 M35 4.5 L29 10.5", KEY_ICON, 1.5), 51, 15)
RETURN = (stroke("M52 2.5 V11 H14 M19.5 5.5 L14 11 L19.5 16.5", KEY_ICON, 3), 66, 20)
DRAG = ('<rect x="4" y="4" width="36" height="36" rx="4" fill="none" stroke="#E6E7E8" stroke-width="2" stroke-dasharray="5 3"/>' +
        stroke("M22 10 V30 M14 22 L22 30 L30 22", BLUE, 4))
POWER = badge("#3A3A3A", stroke("M22 8 V22", WHITE, 4) + stroke("M14 13 A12 12 0 1 0 30 13", WHITE, 4))
ELLIPSIS = ''.join(f'<circle cx="{x}" cy="22" r="3.5" fill="#FFFFFF"/>' for x in (12, 22, 32))
PAGES = ('<rect x="6" y="10" width="20" height="26" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>'
         '<rect x="16" y="4" width="20" height="26" fill="#3A3A3A" stroke="#FFFFFF" stroke-width="2.5"/>')
CLIPBOARD = ('<rect x="8" y="8" width="28" height="32" rx="2" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>'
             '<rect x="15" y="4" width="14" height="8" rx="2" fill="#FFFFFF"/>')
HEADPHONES = (stroke("M8 28 V22 A14 14 0 0 1 36 22 V28", WHITE, 3) +
              '<rect x="5" y="26" width="8" height="12" rx="2" fill="#FFFFFF"/><rect x="31" y="26" width="8" height="12" rx="2" fill="#FFFFFF"/>')
PLAY = '<path d="M14 10 L34 22 L14 34 Z" fill="#3DB54A"/>'


def indicator(inner):
    return badge("#58595B", inner, "#BCBEC0")


ICONS = {
    "Icons/Power.svg": POWER,
    "Icons/Padlock.svg": padlock(WHITE, WHITE),
    "Icons/User_white.svg": user(WHITE),
    "Icons/Bell.svg": eq_curve(BELL),
    "Icons/LF_shelf.svg": eq_curve(LF_SHELF),
    "Icons/LPass.svg": eq_curve(LPASS),
    "Icons/HF_shelf.svg": eq_curve(HF_SHELF),
    "Icons/HPass.svg": eq_curve(HPASS),
    "Icons/HelpEditNew.svg": framed('<path d="M12 6 H26 L32 12 V38 H12 Z" fill="#FFFFFF"/>' + stroke("M22 18 V30 M16 24 H28", GREEN, 3)),
    "Icons/HelpEditSave.svg": framed(STORE),
    "Icons/HelpEditReload.svg": framed(RECALL),
    "Icons/Edit.svg": EDIT,
    "Icons/Scene_safe.svg": f'<circle cx="22" cy="22" r="9" fill="{GREEN}"/>' + stroke("M17 22 L21 26 L28 18", WHITE, 2.5),
    "Icons/Dot_filter.svg": f'<circle cx="22" cy="22" r="9" fill="{BLUE}"/>' + '<path d="M16 17 H28 L24 22 V28 L20 30 V22 Z" fill="#FFFFFF"/>',
    "Icons/Delete_button.svg": framed(stroke(CROSS, RED, 5)),
    "Icons/Padlock_button_yellow.svg": framed(padlock(YELLOW, YELLOW)),
    "Icons/Padlock_button.svg": framed(padlock()),
    "Icons/Filter_button.svg": framed(FILTER.format(c=BLUE)),
    "Icons/Embedded_recall_button.svg": framed(RECALL + f'<circle cx="22" cy="22" r="4" fill="{ORANGE}"/>'),
    "Icons/Recall_button.svg": framed(RECALL),
    "Icons/Banana.svg": BANANA,
    "Icons/Padlock_list.svg": listed(padlock()),
    "Icons/Tick_list.svg": listed(stroke(TICK, GREEN, 4)),
    "Icons/Filter_list.svg": listed(FILTER.format(c=BLUE)),
    "Icons/Embedded_recall_list.svg": listed(RECALL + f'<circle cx="22" cy="22" r="4" fill="{ORANGE}"/>'),
    "Icons/Delete_list.svg": listed(stroke(CROSS, RED, 4)),
    "Icons/Swap_list.svg": SWAP,
    "Icons/Delete.svg": badge(RED, stroke(CROSS, WHITE, 5)),
    "Icons/Filter.svg": FILTER.format(c=BLUE),
    "Icons/Stopwatch.svg": STOPWATCH,
    "Icons/Embedded_recall.svg": RECALL + f'<circle cx="22" cy="22" r="4" fill="{ORANGE}"/>',
    "Icons/Store_button.svg": framed(STORE),
    "Icons/Small_play_list.svg": PLAY,
    "Icons/Recall.svg": RECALL,
    "Icons/Scene.svg": SCENE,
    "Icons/Green_tick.svg": stroke(TICK, GREEN, 6),
    "Icons/Red_cross.svg": stroke(CROSS, RED, 6),
    "Icons/User.svg": user("#BCBEC0"),
    "Icons/Information.svg": badge(BLUE, text("i", size=28, y=32)),
    "Icons/Warning.svg": '<path d="M22 3 L42 40 H2 Z" fill="#F7D417" stroke="#1A1A1A" stroke-width="2" stroke-linejoin="round"/>' + text("!", "#1A1A1A", 24, 37),
    "Icons/Error.svg": badge(RED, text("!", size=28, y=32)),
    "Icons/Blue_arrow.svg": stroke("M34 22 A12 12 0 1 1 28 11.6", BLUE, 5) + f'<path d="M24 3 L35 10 L24 18 Z" fill="{BLUE}"/>',
    "Icons/IP_Connecting.svg": IP + f'<circle cx="22" cy="19" r="5" fill="{ORANGE}"/>',
    "Icons/IP_Connected.svg": IP + stroke("M15 19 L20 24 L29 14", GREEN, 3.5),
    "Icons/IP_Not_Connected.svg": IP + stroke("M16 13 L28 25 M28 13 L16 25", RED, 3.5),
    "Icons/Question.svg": badge(BLUE, text("?", size=28, y=32)),
    "Icons/Languages.svg": LANGUAGES,
    "Icons/Factory.svg": FACTORY,
    "Icons/USB.svg": USB,
    "Icons/Socket_in.svg": SOCKET + stroke("M40 6 L32 14 M32 8 V14 H38", GREEN, 2.5),
    "Icons/Socket_out.svg": SOCKET + stroke("M32 14 L40 6 M34 6 H40 V12", RED, 2.5),
    "Icons/Options_Indicator.svg": indicator(ELLIPSIS),
    "Icons/Copy_Indicator.svg": indicator(PAGES),
    "Icons/Paste_Indicator.svg": indicator(CLIPBOARD),
    "Icons/Reset_Indicator.svg": indicator(RECALL),
    "Icons/Listen_Indicator.svg": indicator(HEADPHONES),
    "Icons/Drag_drop.svg": DRAG,
    "Icons/Backspace.svg": BACKSPACE,
    "Icons/Plus.svg": stroke("M22 8 V36 M8 22 H36", WHITE, 6),
    "Icons/Minus.svg": stroke("M8 22 H36", WHITE, 6),
    "Icons/KeyB_Return.svg": RETURN,
}


def eq_switch(curve, lit):
    # An equaliser type switch face: a tall key with its response drawn on it.
    body = ('<rect x="1" y="1" width="44" height="104" rx="6" fill="#252525" stroke="#808285" stroke-width="2"/>'
            f'<rect x="6" y="8" width="34" height="4" rx="2" fill="{GREEN if lit else "#3A3A3A"}"/>'
            f'<g transform="translate(1 31)">{eq_curve(curve)}</g>')
    return svg(body, 46, 106)


SWITCHES = {
    "Switches/EQ_LF_Type_Switch_State_0_Up.svg": eq_switch(LF_SHELF, False),
    "Switches/EQ_LF_Type_Switch_State_1_Up.svg": eq_switch(BELL, True),
    "Switches/EQ_LF_Type_Switch_State_2_Up.svg": eq_switch(LPASS, True),
    "Switches/EQ_HF_Type_Switch_State_0_Up.svg": eq_switch(HF_SHELF, False),
    "Switches/EQ_HF_Type_Switch_State_1_Up.svg": eq_switch(BELL, True),
    "Switches/EQ_HF_Type_Switch_State_2_Up.svg": eq_switch(HPASS, True),
}

LOGO = svg('<rect width="200" height="50" rx="8" fill="#1A1A1A"/>'
           f'<circle cx="25" cy="25" r="15" fill="none" stroke="{ORANGE}" stroke-width="6"/>'
           '<text x="118" y="35" font-family="Liberation Sans" font-weight="bold" font-size="30" '
           'text-anchor="middle" fill="#FFFFFF" letter-spacing="4">ORVEX</text>', 200, 50)


def main():
    # An icon is its body, or its body with its own width and height.
    files = {name: svg(*body) if isinstance(body, tuple) else svg(body) for name, body in ICONS.items()}
    files.update(SWITCHES)
    files["Logos/OrvexLogo.svg"] = LOGO
    for name, content in files.items():
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(content)
    with open(os.path.join(ROOT, "Icons.qrc"), "w") as out:
        out.write("<RCC>\n  <qresource prefix=\"/\">\n")
        for name in sorted(files):
            out.write(f"    <file>{name}</file>\n")
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
