#pragma once

#include "QRVCommon/TouchScreen/FXUnits/MultiBCompView.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>

class cMultiBCompBand;
class cMultiBCompWidget;
class QPainter;
class QPaintEvent;

// The lower view of the multiband compressor graph: each band's crossover response over the
// top 6 dB, filled in the band's colour, grey while the band is out or the unit bypassed. Its
// paint brings the crossover sections up to date for the overall view painted after it.
class cMultiBCompCrossOverWidget : public cMultiBCompView
{
    Q_OBJECT

public:
    cMultiBCompCrossOverWidget(cMultiBCompWidget* owner, const sGraphStyleData* style,
                               const sGainFreqGraphLineData* lines);
    ~cMultiBCompCrossOverWidget() override;

    void CreateScale();
    void PaintBandCurve(cMultiBCompBand* band, QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cMultiBCompWidget* mOwner;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    QPixmap mScale;
};
