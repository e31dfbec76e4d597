#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphTouch.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class cDynamicsDynEQMeterNetObject;
class cKVCCTextHover;
class QTouchEvent;

// What the dynamic EQ graph asks of its editor while a band is dragged. The graph never changes
// a band itself: the editor hands each value to its control and the control's change comes back
// through the graph's setters.
class iDynamicsDynEQGraphDriver
{
public:
    virtual void DynEQFrequencyDragged(ePelmoDynEQBandSubType band, UWORD freq) = 0;
    virtual void DynEQFrequencyDragpointActive(ePelmoDynEQBandSubType band) = 0;
    virtual void DynEQCutBoostDragged(ePelmoDynEQBandSubType band, UWORD index) = 0;
    virtual void DynEQCutBoostDragpointActive(ePelmoDynEQBandSubType band) = 0;
    // The slope of a Cut/Boost index; below 0 answers as 0, above 108 as 108.
    virtual double DynEQGetRatioForCutBoost(signed char index) = 0;

protected:
    ~iDynamicsDynEQGraphDriver() = default;
};

// The response graph of a Tessa unit's four-band dynamic EQ: over a frequency-by-gain grid each
// band's static curve as a line and its present gain action as a fill taken from its meter, the
// four drag points and a frequency read-out per band. Drags move a band's frequency or, in gain
// mode, pick the Cut/Boost index that brings its static gain nearest the finger.
class cDynamicsDynEQWidget : public QWidget
{
    Q_OBJECT

public:
    cDynamicsDynEQWidget(iDynamicsDynEQGraphDriver* driver, const char* meterName, const sGraphStyleData* style,
                         const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent = nullptr);
    ~cDynamicsDynEQWidget() override;

    void SetFreq(ePelmoDynEQBandSubType band, UWORD freq);
    void SetEQTypeAndQ(ePelmoDynEQBandSubType band, cDynamicsDynEQBand::ePelmoDynEQBandType type, int q);
    void SetThreshdBFS(ePelmoDynEQBandSubType band, double dBFS);
    void SetRatioG(ePelmoDynEQBandSubType band, double slope, UBYTE index);
    void SetAboveBelow(ePelmoDynEQBandSubType band, bool above);
    void SetEQBandIn(ePelmoDynEQBandSubType band, bool in);
    void SetBypass(bool bypass);
    void SetDrawDragPoints(bool show);
    void SetDragModeIsGain(bool gain);
    void SelectBand(cDynamicsDynEQBand* band);
    void SelectTFTBand(ePelmoDynEQBandSubType band);
    void SetTFTBand(cDynamicsDynEQBand* band);
    void DeSelectTFTBand();
    void HoverLastSelectedBand();
    // The band the user took last, band 1 until one is taken.
    ePelmoDynEQBandSubType GetLastSelectedSubType() const { return mLastSelectedSubType; }
    void RequestSPlaneCalculation(cDynamicsDynEQBand* band, bool repaint);

    double GetGraphPosFromFreq(UWORD freq) const;
    double GetGraphPosFromGain(double dB) const;
    UWORD GetFreqFromGraphPos(double x) const;
    UWORD GetFreqFromGraphPos(const cDynamicsDynEQBand* band) const;
    double GetGainFromGraphPos(double y) const;

    int GetColumnCount() const { return mWidth; }
    const double* GetOmega() const { return mOmega; }
    const double* GetOmegaSquared() const { return mOmegaSquared; }
    double GetZeroLineY() const { return mZeroLineY; }

    cDynamicsDynEQBand* GetBand(ePelmoDynEQBandSubType band) const;
    cDynamicsDynEQBand* GetSelectedBand() const { return mSelectedBand; }
    cDynamicsDynEQBand* GetTFTBand() const { return mTFTBand; }
    cDynamicsDynEQMeterNetObject* GetMeter() const { return mMeter; }
    cKVCCTextHover* GetTextHover(ePelmoDynEQBandSubType band) const;
    bool IsDrawingDragPoints() const { return mDrawDragPoints; }
    bool IsBypassed() const { return mBypass; }
    bool IsDragModeGain() const { return mDragModeIsGain; }
    bool IsScaleDirty() const { return mScaleDirty; }

    // Gestures at a point in the graph's pixels, as touches and the left mouse button give them.
    void BeginGesture(QPoint point);
    void UpdateGesture(QPoint point);

public Q_SLOTS:
    void UpdateScale();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual bool touchEvent(QTouchEvent* event);

private:
    bool CheckBand(ePelmoDynEQBandSubType band, const char* function, const char* message) const;
    void InitBasedOnSize();
    void CreateScale();
    void BuildColumnTables();
    void PlaceTextHover(cDynamicsDynEQBand* band, UWORD freq, bool animate);
    void PaintBandCurve(QPainter& painter, const cDynamicsDynEQBand* band);
    void PaintBandDynamicCurve(QPainter& painter, const cDynamicsDynEQBand* band);
    void PaintDragPoint(QPainter& painter, const cDynamicsDynEQBand* band);
    void UpdateGainGesture(cDynamicsDynEQBand* band, QPoint point);
    void Repaint();

    iDynamicsDynEQGraphDriver* mDriver;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLineData;
    cDynamicsDynEQMeterNetObject* mMeter = nullptr;
    double mFreqMinHz = 10.0;
    double mFreqMaxHz = 20000.0;
    int mWidth = 0;
    int mHeight = 0;
    double mScaleY = 1.0;
    int mPlotLeft = 0;
    double mZeroLineY = 0.0;
    cDynamicsDynEQBand* mBands[NUMBER_OF_PDEQBST] = {};
    cDynamicsDynEQBand* mSelectedBand = nullptr;
    cDynamicsDynEQBand* mTFTBand = nullptr;
    ePelmoDynEQBandSubType mLastSelectedSubType = PDEQBST_BAND_1;
    bool mDragModeIsGain = false;
    cKVCCTextHover* mHovers[NUMBER_OF_PDEQBST] = {};
    double* mOmega = nullptr;
    double* mOmegaSquared = nullptr;
    int* mPolygonIndex = nullptr;
    UWORD mPolygonIndexCount = 0;
    UWORD mFreqMinRaw = kDynamicsGraphFreqMin;
    UWORD mFreqMaxRaw = kDynamicsGraphFreqMax;
    double mGainMinDb = -16.0;
    double mGainMaxDb = 16.0;
    double mGainOffset = 0.0;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    double mDragOffsetX = 0.0;
    double mDragOffsetY = 0.0;
    bool mBypass = false;
    bool mDrawDragPoints = false;
    cGraphTouchFollower mTouch;
};
