#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXLevelBarMeterBase.h"

// A band's level bar in a bevelled three-pixel frame, with two arrowheads pointing at the
// band's threshold from either side. Base size 15 x 73.
class cFXThresholdMeterWidget : public cFXLevelBarMeterBase
{
    Q_OBJECT

public:
    cFXThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget* parent = nullptr);
    ~cFXThresholdMeterWidget() override;

    // The threshold as a code (level + 4608).
    void SetThreshold(SWORD code);
    static void AddBorder(QPixmap& pixmap);

    int GetMarkerY() const { return mMarkerY; }
    int GetMarkerLeftX() const { return mMarkerLeftX; }
    int GetMarkerRightX() const { return mMarkerRightX; }

protected:
    int BarValue() const override { return mMeterLevel; }
    QRect BarStripColumns() const override;
    const char* KeyPrefix() const override { return "SQUARE_THREE_COLOUR_METER"; }
    void ScaleChanged() override;
    void DressPixmap(QPixmap& pixmap) override { AddBorder(pixmap); }
    void PaintOverlay(QPainter& painter) override;

private:
    int MarkerRow(SWORD thresholdLevel) const;

    int mMarkerLeftX = 0;
    int mMarkerRightX = 0;
    int mMarkerY = 0;
};
