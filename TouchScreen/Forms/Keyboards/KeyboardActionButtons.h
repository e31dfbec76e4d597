#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QSize>

class QBoxLayout;
class QWidget;
class cSwitchWidget;

// The row of action buttons every on-screen keyboard and keypad takes as an sButtonDetail array.
namespace KeyboardActionButtons {

constexpr int kMaximumButtons = 3;

// Equal in all four fields to the end marker.
bool IsEnd(const sButtonDetail& detail);
// True for the four results a button can report.
bool IsReportable(eMessageResult result);

// One switch per record up to the end marker, at most three: styled, labelled in the context
// "Button Labels", named "<untranslated label> Button <index>", of a fixed size of the record's
// width (scaled by widthScale) by height, added right-aligned to the layout.
QList<cSwitchWidget*> Create(const sButtonDetail* buttons, double widthScale, int height, QWidget* parent,
                             QBoxLayout* layout);

} // namespace KeyboardActionButtons
