#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompView.h"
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

// The upper part of the multiband graph: the compressor's overall gain over frequency as a
// static curve (crossover bands summed with their make-up gains), a potential curve (with each
// band's threshold-and-ratio gain) and, while a band is in, a dynamic curve from the band
// meters, with the gain reduction filled between static and dynamic. Each band's drag point
// sets its make-up gain.
class cDynamicsMultiBCompOverallGainCurveWidget : public cDynamicsMultiBCompView
{
    Q_OBJECT

public:
    cDynamicsMultiBCompOverallGainCurveWidget(iDynamicsMultiBCompGainDriver* driver, cDynamicsMultiBCompWidget* graph,
                                              const sGraphStyleData* style,
                                              const sGainFreqGraphLineDataWithLegend* lineData, const char* meterName);
    ~cDynamicsMultiBCompOverallGainCurveWidget() override;

    void SetPixelWidth(UWORD width);
    void UpdateTextHover(ePelmoMBCBandSubType band, bool withoutAnimation);
    // A band, or -1 for none.
    void SelectBand(int band);
    void SetTFTBand(int band, bool allBands);
    void HideBand3TextHover(bool hide);
    // From the meter object, on the message thread.
    void RepaintMeters();

    void UpdateMBCOverallStaticGainCurvePixelY();
    void UpdateMBCOverallPotentialGainCurvePixelY();
    void UpdateMBCOverallDynamicGainCurvePixelY();
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;

    cDynamicsMultiBCompMeterNetObject* GetMeter() const { return mMeter; }
    cKVCCTextHover* GetTextHover(ePelmoMBCBandSubType band) const { return mHovers[band]; }
    int GetSelectedBand() const { return mSelectedBand; }
    int GetTFTBand() const { return mTFTBand; }
    bool IsAllTFTBands() const { return mAllTFTBands; }
    const double* GetStaticCurve() const { return mStaticCurve; }
    const double* GetPotentialCurve() const { return mPotentialCurve; }
    const double* GetDynamicCurve() const { return mDynamicCurve; }
    UWORD GetPixelWidth() const { return mPixelWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void ClearSelection() override;
    void EnableHoverVisuals(bool show) override;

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
    QPixmap mScalePixmap;
    double mDragOffsetY = 0.0;
    int mSelectedBand = -1;
    double mZeroY = 0.0;
    int mTFTBand = -1;
    bool mAllTFTBands = false;

    friend class cDynamicsMultiBCompWidget;
};
