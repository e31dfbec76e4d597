#pragma once

#include "QRVQtGUIComponents/ControlData.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
class cLabeledComponent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;
struct sFontStyle;

// The building blocks the compressor tab's files share: its fonts, names and labelled controls,
// all at the base design size (the form scales its tree once).
namespace CompressorFormWidgets {

int Scaled(int length);
const sFontStyle& ValueFont();
const sFontStyle& LabelFont();
// A text of the common translation class's "Processing control" context.
QString Common(const char* text);
// A driver name made from its format with "Processing", with the screen's prefix.
QByteArray ProcessingName(eTouchScreenType screen, const char* format);
// The same without the prefix, for binding-table rows, which add it.
QByteArray ProcessingRowName(const char* format);

cStyledPanel* Panel(QWidget* parent, const char* name, int x, int y, int width, int height, const char* style);
// The label above the component; the component keeps its own object name, which a label text
// would otherwise replace.
cTextDisplay* Labelled(cLabeledComponent* component, const char* name, const QString& text, QWidget* inside);
// An 80 x 40 value box under its label, in a labelled component of the given size.
cLabeledComponent* LabelledField(QWidget* parent, const char* name, const QString& label, QRect place,
                                 QFlags<cControlData::ControlFlags> flags, cValueWidget*& field,
                                 QSize fieldSize = QSize(80, 40));
// A 55 x 30 latching "Out" / "In" switch.
cSwitchWidget* InOutSwitch(QWidget* parent, const char* name, bool inverted);
// Moves a widget to a point of the base design, scaled.
void MoveScaled(QWidget* widget, int x, int y);

} // namespace CompressorFormWidgets
