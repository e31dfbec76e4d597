#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphTouch.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class cDynamicsMultiBCompBand;
class cDynamicsMultiBCompWidget;
class cKVCCTextHover;
class QTouchEvent;

// What the multiband graph tells its editor when a crossover is dragged.
class iDynamicsMultiBCompFreqDriver
{
public:
    // The value is limited to the crossover's range, not to its neighbours: the editor passes it
    // through SetBandFreqs and sends on what that returns.
    virtual void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD freq) = 0;
    virtual void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) = 0;

protected:
    ~iDynamicsMultiBCompFreqDriver() = default;
};

// The lower part of the multiband graph: each band's crossover response as a filled curve and
// a drag point per crossover.
class cDynamicsMultiBCompCrossOverWidget : public QWidget
{
    Q_OBJECT

public:
    cDynamicsMultiBCompCrossOverWidget(iDynamicsMultiBCompFreqDriver* driver, cDynamicsMultiBCompWidget* graph,
                                       const sGraphStyleData* style, const sGainFreqGraphLineDataWithLegend* lineData);
    ~cDynamicsMultiBCompCrossOverWidget() override;

    void SetScaleDirty();
    void SetBypass(bool bypass);
    void SetDrawDragPoints(bool show);
    // A crossover, or -1 for none.
    void SelectFreq(int crossover);
    void SetFreqDragPoints(double lower, double middle, double upper);
    void SetFreqValues(UWORD lower, UWORD middle, UWORD upper, bool animate);
    void SetFreqsTFTActive(bool lower, bool middle, bool upper);
    void HideFreq2TextHover(bool hide);
    void BeginGesture(QPoint point);
    void UpdateGesture(QPoint point);

    int GetSelectedFreq() const { return mSelectedFreq; }
    double GetDragPointX(eDynMBCFreqParam crossover) const { return mDragX[crossover]; }
    double GetDragPointY(eDynMBCFreqParam crossover) const { return mDragY[crossover]; }
    bool IsFreqTFTActive(eDynMBCFreqParam crossover) const { return mTFTActive[crossover]; }
    cKVCCTextHover* GetTextHover(eDynMBCFreqParam crossover) const { return mHovers[crossover]; }
    bool IsBypassed() const { return mBypass; }
    bool IsDrawingDragPoints() const { return mDrawDragPoints; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual bool touchEvent(QTouchEvent* event);

private:
    void CreateLabels();
    void CreateScale();
    void PaintBandCurve(QPainter& painter, const cDynamicsMultiBCompBand* band);

    iDynamicsMultiBCompFreqDriver* mDriver;
    cDynamicsMultiBCompWidget* mGraph;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLineData;
    bool mBypass = false;
    bool mDrawDragPoints = false;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    double mDragX[NUMBER_OF_DMBCFP] = {};
    double mDragY[NUMBER_OF_DMBCFP] = {};
    bool mTFTActive[NUMBER_OF_DMBCFP] = {};
    cKVCCTextHover* mHovers[NUMBER_OF_DMBCFP] = {};
    double mDragOffsetX = 0.0;
    int mSelectedFreq = -1;
    cGraphTouchFollower mTouch;
};
