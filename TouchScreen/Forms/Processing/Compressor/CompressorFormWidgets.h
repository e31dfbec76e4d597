#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Processing/ProcessingTabWidgets.h"

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
class cLabeledComponent;
class cValueWidget;

// The building blocks the compressor tab's files share: those of every processing tab, and its
// own labelled value boxes, all at the base design size (the form scales its tree once).
namespace CompressorFormWidgets {

using namespace ProcessingTabWidgets;

// An 80 x 40 value box under its label, in a labelled component of the given size.
cLabeledComponent* LabelledField(QWidget* parent, const char* name, const QString& label, QRect place,
                                 QFlags<cControlData::ControlFlags> flags, cValueWidget*& field,
                                 QSize fieldSize = QSize(80, 40), const sFontStyle& labelFont = LabelFont());

} // namespace CompressorFormWidgets
