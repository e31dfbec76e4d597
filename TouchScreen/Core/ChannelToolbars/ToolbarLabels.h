#pragma once

#include <QColor>
#include <QString>

class cChannel;
class cColouredWidget;
class cStyledPanel;
class cTextDisplay;
class QWidget;
struct sFontStyle;

// What the two corner toolbars draw alike: their panel, the translucent boxes behind their
// labels, and the "type number" line.
namespace ChannelToolbarLabels {

// Base size of both toolbars on the 1024 x 768 screen.
constexpr int kToolbarWidth = 112;
constexpr int kToolbarHeight = 55;
// Corner radius of the boxes behind the labels.
constexpr int kUnderlayRadius = 6;

// The dark grey of a toolbar without a channel.
QColor EmptyColour();
// A panel of the toolbar's size in that style, with the corner toolbars' empty title.
cStyledPanel* MakePanel(QWidget* toolbar, const char* style);
// A translucent rounded box behind a label, deaf to the mouse, hidden until laid out.
cColouredWidget* MakeUnderlay(QWidget* parent, int radius);
// The base font table's styles of the channel names, the "type number" lines and "Main".
const sFontStyle& NameFont();
const sFontStyle& TypeFont();
const sFontStyle& MainFont();
// A centred label, deaf to the mouse, at a geometry in base pixels.
cTextDisplay* MakeLabel(QWidget* parent, int x, int y, int width, int height, const sFontStyle& style);
// The main's description for the main channel; otherwise the short type name and the number.
QString TypeText(const cChannel& channel, const QString& numberString);
// The width of the box behind a label: its text plus a margin, never under two thirds of the
// toolbar.
int UnderlayWidth(const cTextDisplay& label);
// The screen's scaling factor, and truncated and rounded lengths of the scaled screen.
double Scale();
int Truncated(double length);
int Rounded(double length);

} // namespace ChannelToolbarLabels
