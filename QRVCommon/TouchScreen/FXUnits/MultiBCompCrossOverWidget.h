#pragma once

#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>
#include <QWidget>

class cMultiBCompBand;
class cMultiBCompWidget;
class QPainter;
class QPaintEvent;
class QResizeEvent;

// The lower view of the multiband compressor graph: each band's crossover response over the
// top 6 dB, filled in the band's colour, grey while the band is out or the unit bypassed. Its
// paint brings the crossover sections up to date for the overall view painted after it.
class cMultiBCompCrossOverWidget : public QWidget
{
    Q_OBJECT

public:
    cMultiBCompCrossOverWidget(cMultiBCompWidget* owner, const sGraphStyleData* style,
                               const sGainFreqGraphLineData* lines);
    ~cMultiBCompCrossOverWidget() override;

    void SetScaleDirty();
    void SetBypass(bool bypass);
    bool IsBypassed() const { return mBypass; }
    void CreateScale();
    void PaintBandCurve(cMultiBCompBand* band, QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cMultiBCompWidget* mOwner;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    bool mBypass = false;
    QPixmap mScale;
    bool mScaleDirty = true;
};
