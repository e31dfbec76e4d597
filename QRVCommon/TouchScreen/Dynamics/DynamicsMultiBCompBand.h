#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"

#include <QColor>
#include <QMutex>

#include <complex>

class cDynamicsMultiBCompWidget;

// What the multiband graph tells its editor when a band's make-up gain is dragged.
class iDynamicsMultiBCompGainDriver
{
public:
    // The value is already limited to the gain parameter's range and stored in the graph.
    virtual void MultiBandCompGainDragged(ePelmoMBCBandSubType band, UWORD gain) = 0;
    virtual void MultiBandCompGainDragpointActive(ePelmoMBCBandSubType band) = 0;

protected:
    ~iDynamicsMultiBCompGainDriver() = default;
};

// One band of the Tessa multiband compressor as its graph draws it: make-up gain, threshold,
// ratio and in state, and per grid point its crossover response, crossover curve, static and
// potential gain functions, each recomputed behind its dirty flag.
class cDynamicsMultiBCompBand
{
public:
    static constexpr int kRatioIndexes = 53;
    // The ratio R of an index 0..52, and its multiplier 1 - 1/R (an index beyond gives the
    // nearest end).
    static double RatioForIndex(int index);
    static double RatioMultiplierForIndex(int index);

    cDynamicsMultiBCompBand(cDynamicsMultiBCompWidget* graph, const UBYTE* fourBandSections, UBYTE fourBandCount,
                            const UBYTE* threeBandSections, UBYTE threeBandCount, ePelmoMBCBandSubType band);
    virtual ~cDynamicsMultiBCompBand();

    cDynamicsMultiBCompBand(const cDynamicsMultiBCompBand&) = delete;
    cDynamicsMultiBCompBand& operator=(const cDynamicsMultiBCompBand&) = delete;

    void SetPixelWidth(UWORD width);
    // In 1/256 dB.
    void SetRange(SWORD minimum, SWORD maximum);
    void SetRangeCoords();
    void SanitiseCoords();
    void CalculateDragPointY();
    void SetColours(QColor band, QColor curveLine, QColor fillTop, QColor fillBottom);
    void SetDragPointX(double x);
    void SetDragPointY(double y);
    // Each returns false when the value is unchanged.
    bool SetGain(UWORD gain);
    bool SetThreshold(double dB);
    bool SetRatioMultiplier(double multiplier);

    cDynamicsMultiBCompWidget* mGraph;
    QMutex mStaticMutex;
    QMutex mCurveMutex;
    QMutex mDragPointMutex;
    const UBYTE* mFourBandSections;
    UBYTE mFourBandCount;
    const UBYTE* mThreeBandSections;
    UBYTE mThreeBandCount;
    ePelmoMBCBandSubType mBand;
    UWORD mGain = 0;
    double mGainDb = 0.0;
    double mGainLinear = 1.0;
    double mThresholdDb = 0.0;
    double mRatioMultiplier = 0.0;
    std::complex<double> mPotentialGain;
    UWORD mPixelWidth = 0;
    std::complex<double>* mCrossOverResponse = nullptr;
    double* mCrossOverCurve = nullptr;
    std::complex<double>* mStaticFunction = nullptr;
    std::complex<double>* mPotentialFunction = nullptr;
    bool mIn = false;
    double mDragMinDb = 0.0;
    double mDragMaxDb = 0.0;
    int mTopY = 0;
    int mBottomY = 0;
    double mDragPointX = 0.0;
    double mDragPointY = 0.0;
    QColor mBandColour;
    QColor mCurveLineColour;
    QColor mFillTopColour;
    QColor mFillBottomColour;
    bool mCrossOverFunctionDirty = true;
    bool mCrossOverCurveDirty = true;
    bool mStaticFunctionDirty = true;
    bool mPotentialGainDirty = true;
    bool mPotentialFunctionDirty = true;

private:
    void FreeArrays();
    double ClampY(double y) const;
};
