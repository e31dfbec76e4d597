#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QMutex>
#include <QRect>

#include <complex>
#include <vector>

class cDynEQWidget;

// The state and per-column curves of one band of the dynamic EQ graph: the band's all-pass
// response H(jw), its static curve (the gain change at the far end of its range) and its
// dynamic curve (the gain change the DSP reports), and its handle.
class cDynEQBand
{
public:
    enum eDynEQBandType {
        DYNEQ_BAND_BELL = 0,
        DYNEQ_BAND_LOW_SHELF = 1,
        DYNEQ_BAND_HIGH_SHELF = 2,
    };

    cDynEQBand(cDynEQWidget* owner, int index);
    virtual ~cDynEQBand();

    cDynEQBand(const cDynEQBand&) = delete;
    cDynEQBand& operator=(const cDynEQBand&) = delete;

    void SetRange(UWORD frequencyMinimum, UWORD frequencyMaximum, SWORD gainMinimum, SWORD gainMaximum);
    void SetRangeCoords();
    void SanitiseCoords();
    void SetPixelWidth(int width);
    void SetEQType(eDynEQBandType type);
    void SetColours(const QColor& handle, const QColor& curve, const QColor& fill);
    QRect GetRect() const;
    void SetFreq(UWORD frequency);
    void SetDragPointX(double x, bool clamp);
    void SetDragPointY(double y);
    void SetStaticGainCalculationDirty();

    int GetIndex() const { return mIndex; }
    UWORD GetFreq() const;
    UWORD GetFrequencyMinimum() const { return mFrequencyMinimum; }
    UWORD GetFrequencyMaximum() const { return mFrequencyMaximum; }
    int GetXMinimum() const { return mXMinimum; }
    int GetXMaximum() const { return mXMaximum; }
    int GetYTop() const { return mYTop; }
    int GetYBottom() const { return mYBottom; }
    double GetHandleX() const;
    double GetHandleY() const;
    bool IsAbove() const { return mAbove; }
    double GetRatioFactor() const { return mRatioFactor; }
    double GetThreshold() const { return mThreshold; }
    double GetStaticGain() const { return mStaticGain; }
    SWORD GetLastMeterValue() const { return mLastMeterValue; }
    int GetQTimes256() const { return mQTimes256; }
    eDynEQBandType GetType() const { return mType; }
    bool IsIn() const { return mBandIn; }
    int GetPixelWidth() const { return mPixelWidth; }
    const std::complex<double>* GetResponse() const { return mResponse.data(); }
    const double* GetDynamicCurve() const { return mDynamicCurve.data(); }
    const double* GetStaticCurve() const { return mStaticCurve.data(); }
    const QColor& GetHandleColour() const { return mHandleColour; }
    const QColor& GetCurveColour() const { return mCurveColour; }
    const QColor& GetFillColour() const { return mFillColour; }
    bool IsStaticGainDirty() const { return mStaticGainDirty; }
    bool IsSPlaneDirty() const { return mSPlaneDirty; }
    bool IsStaticCurveDirty() const { return mStaticCurveDirty; }

private:
    friend class cDynEQWidget;

    cDynEQWidget* mOwner;
    int mIndex;
    bool mArraysReady = false;
    QMutex mStaticGainLock;
    mutable QMutex mFrequencyLock;
    mutable QMutex mDragPointLock;
    UWORD mFrequencyMinimum = 0;
    UWORD mFrequencyMaximum = 0xFFFF;
    double mGainMinimum = 0.0;
    double mGainMaximum = 0.0;
    int mXMinimum = 0;
    int mXMaximum = 0;
    int mYTop = 0;
    int mYBottom = 0;
    bool mAbove = false;
    double mRatioFactor = 0.0;
    double mThreshold = 0.0;
    double mStaticGain = 0.0;
    SWORD mLastMeterValue = 0;
    UWORD mFrequency = 36707;
    int mQTimes256 = 1;
    eDynEQBandType mType = DYNEQ_BAND_BELL;
    std::vector<std::complex<double>> mResponse;
    int mPixelWidth = 0;
    std::vector<double> mDynamicCurve;
    std::vector<double> mStaticCurve;
    double mHandleX = 0.0;
    double mHandleY = 0.0;
    QColor mHandleColour = Qt::red;
    QColor mCurveColour = Qt::red;
    QColor mFillColour = Qt::red;
    bool mStaticGainDirty = true;
    bool mSPlaneDirty = true;
    bool mStaticCurveDirty = true;
    bool mBandIn = false;
};
