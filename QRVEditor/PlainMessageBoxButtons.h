#pragma once

class QMessageBox;

// Takes the pictures off the box's buttons, leaving their words alone. Where the desktop's theme
// gives dialog buttons pictures (the generic X11 one does), Qt puts its own tick on OK, an icon
// that none of the program's other OK buttons carry. Call it once the box has all its buttons.
void ShowPlainMessageBoxButtons(QMessageBox& box);
