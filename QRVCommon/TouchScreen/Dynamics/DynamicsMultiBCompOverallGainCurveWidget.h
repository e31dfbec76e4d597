#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphTouch.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <atomic>

class cDynamicsMultiBCompBand;
class cDynamicsMultiBCompMeterNetObject;
class cDynamicsMultiBCompWidget;
class cKVCCTextHover;
class iDynamicsMultiBCompGainDriver;
class QTouchEvent;

// The upper part of the multiband graph: the compressor's overall gain over frequency as a
// static curve (crossover bands summed with their make-up gains), a potential curve (with each
// band's threshold-and-ratio gain) and, while a band is in, a dynamic curve from the band
// meters, with the gain reduction filled between static and dynamic. Each band's drag point
// sets its make-up gain.
class cDynamicsMultiBCompOverallGainCurveWidget : public QWidget
{
    Q_OBJECT

public:
    cDynamicsMultiBCompOverallGainCurveWidget(iDynamicsMultiBCompGainDriver* driver, cDynamicsMultiBCompWidget* graph,
                                              const sGraphStyleData* style,
                                              const sGainFreqGraphLineDataWithLegend* lineData, const char* meterName);
    ~cDynamicsMultiBCompOverallGainCurveWidget() override;

    void SetPixelWidth(UWORD width);
    void UpdateTextHover(ePelmoMBCBandSubType band, bool withoutAnimation);
    void SetScaleDirty();
    void SetBypass(bool bypass);
    void SetDrawDragPoints(bool show);
    // A band, or -1 for none.
    void SelectBand(int band);
    void SetTFTBand(int band, bool allBands);
    void HideBand3TextHover(bool hide);
    // From the meter object, on the message thread.
    void RepaintMeters();

    void UpdateMBCOverallStaticGainCurvePixelY();
    void UpdateMBCOverallPotentialGainCurvePixelY();
    void UpdateMBCOverallDynamicGainCurvePixelY();
    void BeginGesture(QPoint point);
    void UpdateGesture(QPoint point);

    cDynamicsMultiBCompMeterNetObject* GetMeter() const { return mMeter; }
    cKVCCTextHover* GetTextHover(ePelmoMBCBandSubType band) const { return mHovers[band]; }
    int GetSelectedBand() const { return mSelectedBand; }
    int GetTFTBand() const { return mTFTBand; }
    bool IsAllTFTBands() const { return mAllTFTBands; }
    bool IsBypassed() const { return mBypass; }
    bool IsDrawingDragPoints() const { return mDrawDragPoints; }
    const double* GetStaticCurve() const { return mStaticCurve; }
    const double* GetPotentialCurve() const { return mPotentialCurve; }
    const double* GetDynamicCurve() const { return mDynamicCurve; }
    UWORD GetPixelWidth() const { return mPixelWidth; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual bool touchEvent(QTouchEvent* event);

private:
    void CreateScale();
    void PaintCurve(QPainter& painter, const double* curve, const QColor& colour);
    void PaintGRPolygon(QPainter& painter);
    void PaintDragPoints(QPainter& painter);
    bool IsActive(int band) const;
    void FreeArrays();

    iDynamicsMultiBCompGainDriver* mDriver;
    cDynamicsMultiBCompWidget* mGraph;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLineData;
    cDynamicsMultiBCompMeterNetObject* mMeter = nullptr;
    cKVCCTextHover* mHovers[NUMBER_OF_PMBCBST] = {};
    double* mStaticCurve = nullptr;
    double* mDynamicCurve = nullptr;
    double* mPotentialCurve = nullptr;
    UWORD mPixelWidth = 0;
    UWORD* mPolygonIndex = nullptr;
    int mPolygonIndexCount = 0;
    bool mStaticCurveDirty = true;
    std::atomic<bool> mDynamicCurveDirty{true};
    bool mPotentialCurveDirty = true;
    bool mBypass = false;
    bool mDrawDragPoints = false;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    double mDragOffsetY = 0.0;
    int mSelectedBand = -1;
    double mZeroY = 0.0;
    int mTFTBand = -1;
    bool mAllTFTBands = false;
    cGraphTouchFollower mTouch;

    friend class cDynamicsMultiBCompWidget;
};
