#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"

#include <QColor>
#include <QMutex>

#include <complex>

class cDynamicsDynEQWidget;

// One band of the Tessa dynamic EQ as its graph shows it: the settings the editor hands over,
// the static gain they give, the drag point and two per-column curves (the band at its full
// static gain, and at the gain its meter reports now). The graph owns four and runs the
// computations on them behind the dirty flags.
class cDynamicsDynEQBand
{
public:
    enum ePelmoDynEQBandType : int {
        PDEQBT_BELL = 0,
        PDEQBT_LOW_SHELF = 1,
        PDEQBT_HIGH_SHELF = 2,
    };

    // The band's frequency range (40 Hz to 18 kHz) and static gain limits.
    static constexpr UWORD kFreqMin = 15307;
    static constexpr UWORD kFreqMax = 55921;
    static constexpr double kStaticGainLimit = 15.0;
    static constexpr UBYTE kRatioIndexMax = 108;
    static constexpr UBYTE kRatioIndexUnity = 54;
    static constexpr UBYTE kWidthIndexMax = 32;

    // The editor's value tables: the slope of a Cut/Boost index (0 to 108; beyond gives the
    // nearest end) and Q x 256 of a width index (0 to 32; beyond gives the nearest end).
    static double RatioSlopeForIndex(int index);
    static int QForWidthIndex(int index);

    cDynamicsDynEQBand(cDynamicsDynEQWidget* widget, ePelmoDynEQBandSubType subType);
    virtual ~cDynamicsDynEQBand();

    cDynamicsDynEQBand(const cDynamicsDynEQBand&) = delete;
    cDynamicsDynEQBand& operator=(const cDynamicsDynEQBand&) = delete;

    // Gains in 1/256 dB.
    void SetRange(UWORD freqMin, UWORD freqMax, SWORD gainMin, SWORD gainMax);
    void SetRangeCoords();
    void SetPixelWidth(int width);
    void SanitiseCoords();
    double SanitiseYCoord(double y) const;
    void SetDragPointX(double x, bool sanitise);
    void SetDragPointY(double y);
    void SetFreq(UWORD freq);
    void SetEQType(ePelmoDynEQBandType type);
    void SetColours(QColor dragPoint, QColor curve, QColor fillPeak, QColor fillBase);
    void SetStaticGainCalculationDirty();

    // The computations the graph runs at the start of each paint.
    void UpdateStaticGainCalculation();
    void UpdateSPlaneCalculation();
    void CalculateBand();
    void CalculateDynamics();
    // The whole per-paint update with the band's meter value.
    void Refresh(SWORD meterGain);

    // What the band would reach with a slope: the static gain rule, limited to +-15 dB.
    double StaticGainForSlope(double slope) const;
    double UnlimitedGainForSlope(double slope) const;

    cDynamicsDynEQWidget* mWidget;
    ePelmoDynEQBandSubType mSubType;
    bool mPixelWidthSet = false;
    QMutex mStaticGainMutex;
    QMutex mFreqMutex;
    QMutex mDragPointMutex;
    UWORD mFreqMin = 0;
    UWORD mFreqMax = 0;
    double mGainMin = 0.0;
    double mGainMax = 0.0;
    int mXMin = 0;
    int mXMax = 0;
    int mYTop = 0;
    int mYBottom = 0;
    bool mAbove = false;
    UBYTE mRatioIndex = kRatioIndexUnity;
    double mRatioG = 0.0;
    double mThreshdBFS = 0.0;
    double mStaticGain = 0.0;
    SWORD mMeterGain = 0;
    UWORD mFreq = 36707;
    int mQ = 1;
    ePelmoDynEQBandType mEQType = PDEQBT_BELL;
    std::complex<double>* mResponse = nullptr;
    int mPixelWidth = 0;
    double* mDynamicCurve = nullptr;
    double* mStaticCurve = nullptr;
    double mDragPointX = 0.0;
    double mDragPointY = 0.0;
    QColor mDragPointColour{255, 0, 0, 255};
    QColor mCurveColour{255, 0, 0, 255};
    QColor mFillPeakColour{255, 0, 0, 255};
    QColor mFillBaseColour{255, 0, 0, 255};
    bool mStaticGainDirty = true;
    bool mSPlaneDirty = true;
    bool mCurveDirty = true;
    bool mIn = false;

private:
    double MagnitudeY(const std::complex<double>& response, double gain) const;
};
