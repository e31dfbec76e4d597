#pragma once

#include "QtGUIComponents/Widgets/DrawingUtility.h"

// The project's drawing utility: the value widget's slider strip.
class cProjectDrawingUtility : public cDrawingUtility
{
public:
    ~cProjectDrawingUtility() override {}

    // The level bar of the lower band (22.5 % of the height), position x the clip path's width,
    // from the left edge or centred in the band; orange when shown as connected, grey otherwise.
    void PaintValueWidgetSlider(QPixmap& slider, QSize size, float position, bool active, bool fromCentre) override;
    // The band, inset by 2.5 design pixels on the right and bottom where it is thick enough, its
    // left end an arc that meets its top edge.
    QPainterPath GetValueWidgetClipPath(QSize size) override;
};
