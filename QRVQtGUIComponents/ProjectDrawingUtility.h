#pragma once

#include "QtGUIComponents/Widgets/DrawingUtility.h"

// The project's drawing utility: the value widget's slider strip.
class cProjectDrawingUtility : public cDrawingUtility
{
public:
    ~cProjectDrawingUtility() override {}

    // The level bar of the lower strip (22.5 % of the height), position x the strip's width,
    // from the left or centred; orange when shown as connected, grey otherwise.
    void PaintValueWidgetSlider(QPixmap& slider, QSize size, float position, bool active, bool fromCentre) override;
    // The strip, inset by 2.5 design pixels where it is high enough, with a rounded left end.
    QPainterPath GetValueWidgetClipPath(QSize size) override;
};
