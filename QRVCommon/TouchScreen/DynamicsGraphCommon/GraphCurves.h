#pragma once

class QColor;
class QPainter;
class QPainterPath;
class QPen;

// A curve with one value a pixel column: a line from each column's y to the next one's.
void PaintColumnCurve(QPainter& painter, const QPen& pen, const double* y, int columns);

// A closed area filled and outlined with a one-pixel cosmetic line.
void FillAndOutlinePath(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line);
