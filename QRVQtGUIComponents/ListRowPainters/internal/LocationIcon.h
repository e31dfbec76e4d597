#pragma once

class QPainter;

// Draws the icon of a file location ("FACTORY", "USER", "USB" for 0, 1 and 2) as a square of that
// side with its top-left corner at (x, y); other locations draw nothing.
void DrawLocationIcon(QPainter& painter, int location, int x, int y, int side);
