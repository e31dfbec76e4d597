#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompView.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class cDynamicsMultiBCompBand;
class cDynamicsMultiBCompWidget;
class cKVCCTextHover;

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
class cDynamicsMultiBCompCrossOverWidget : public cDynamicsMultiBCompView
{
    Q_OBJECT

public:
    cDynamicsMultiBCompCrossOverWidget(iDynamicsMultiBCompFreqDriver* driver, cDynamicsMultiBCompWidget* graph,
                                       const sGraphStyleData* style, const sGainFreqGraphLineDataWithLegend* lineData);
    ~cDynamicsMultiBCompCrossOverWidget() override;

    // A crossover, or -1 for none.
    void SelectFreq(int crossover);
    void SetFreqDragPoints(double lower, double middle, double upper);
    void SetFreqValues(UWORD lower, UWORD middle, UWORD upper, bool animate);
    void SetFreqsTFTActive(bool lower, bool middle, bool upper);
    void HideFreq2TextHover(bool hide);
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;

    int GetSelectedFreq() const { return mSelectedFreq; }
    double GetDragPointX(eDynMBCFreqParam crossover) const { return mDragX[crossover]; }
    double GetDragPointY(eDynMBCFreqParam crossover) const { return mDragY[crossover]; }
    bool IsFreqTFTActive(eDynMBCFreqParam crossover) const { return mTFTActive[crossover]; }
    cKVCCTextHover* GetTextHover(eDynMBCFreqParam crossover) const { return mHovers[crossover]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void ClearSelection() override;
    void EnableHoverVisuals(bool show) override;

private:
    void CreateLabels();
    void CreateScale();
    void PaintBandCurve(QPainter& painter, const cDynamicsMultiBCompBand* band);

    iDynamicsMultiBCompFreqDriver* mDriver;
    cDynamicsMultiBCompWidget* mGraph;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLineData;
    QPixmap mScalePixmap;
    double mDragX[NUMBER_OF_DMBCFP] = {};
    double mDragY[NUMBER_OF_DMBCFP] = {};
    bool mTFTActive[NUMBER_OF_DMBCFP] = {};
    cKVCCTextHover* mHovers[NUMBER_OF_DMBCFP] = {};
    double mDragOffsetX = 0.0;
    int mSelectedFreq = -1;
};
