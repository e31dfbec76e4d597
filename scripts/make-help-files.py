#!/usr/bin/env python3
"""Writes the help folder the program ships beside it: the manual the "System" page's Help
button opens ("OrvexVantorHelp.pdf"), the touch screen's help bubbles ("HelpBubbles.txt") and
the help version ("Version.txt"). Until the written manual exists the PDF is a one-page notice
that names the program; the bubbles are the project's own file, edited on a console with help
editing enabled and checked in. The build runs this into <build>/Resources/Help.

Usage: make-help-files.py OUTPUT_FOLDER VERSION BUBBLES_FILE"""
import os
import sys


def pdf(lines):
    """A minimal valid PDF of one A4 page with the lines in Helvetica, cross-reference table and
    all, so every reader opens it."""
    def escape(text):
        return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")

    stream = ["BT", "/F1 24 Tf", "72 760 Td", f"({escape(lines[0])}) Tj", "/F1 12 Tf"]
    for line in lines[1:]:
        stream += ["0 -22 Td", f"({escape(line)}) Tj"]
    stream.append("ET")
    content = "\n".join(stream).encode("latin-1")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length " + str(len(content)).encode() + b" >>\nstream\n" + content + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += f"{number} 0 obj\n".encode() + body + b"\nendobj\n"
    table = len(out)
    out += f"xref\n0 {len(objects) + 1}\n".encode() + b"0000000000 65535 f \n"
    for offset in offsets:
        out += f"{offset:010d} 00000 n \n".encode()
    out += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{table}\n%%EOF\n".encode()
    return bytes(out)


def write(path, data):
    # Unchanged files keep their time, so the build does not see them as new.
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder, version, bubbles = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "OrvexVantorHelp.pdf"),
          pdf([f"Orvex Vantor {version}", "Help manual",
               "The full manual is not part of this build.",
               "On the touch screen, the help key shows what each control does."]))
    with open(bubbles, "rb") as f:
        write(os.path.join(folder, "HelpBubbles.txt"), f.read())
    write(os.path.join(folder, "Version.txt"), f"{version}\n".encode())


if __name__ == "__main__":
    main()
