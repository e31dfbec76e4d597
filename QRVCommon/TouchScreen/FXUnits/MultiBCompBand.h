#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QMutex>

#include <complex>
#include <vector>

// One band of the multiband compressor graph: its crossover product, its make-up gain, its
// threshold and ratio, and the per-point stashes built from them. Each stash carries its own
// dirty flag so that a paint recomputes only what a setter changed.
class cMultiBCompBand
{
public:
    cMultiBCompBand(UBYTE bandIndex, const UBYTE* sectionList, UBYTE sectionCount);
    virtual ~cMultiBCompBand();

    cMultiBCompBand(const cMultiBCompBand&) = delete;
    cMultiBCompBand& operator=(const cMultiBCompBand&) = delete;

    void SetPixelWidth(UWORD points);
    void SetLineColour(const QColor& colour);

    // Each returns false, changing nothing, when the value is the stored one.
    bool SetThreshold(double dB);
    bool SetGain(double linear);
    bool SetRatioMultiplier(double multiplier);
    // True when the state changed; the static stash is then dirty.
    bool SetIn(bool in);

    UBYTE GetBandIndex() const { return mBandIndex; }
    const UBYTE* GetSectionList() const { return mSectionList; }
    UBYTE GetSectionCount() const { return mSectionCount; }
    double GetGain() const { return mGain; }
    double GetThreshold() const { return mThreshold; }
    double GetRatioMultiplier() const { return mRatioMultiplier; }
    double GetPotentialGain() const { return mPotentialGain.real(); }
    bool IsIn() const { return mIn; }
    UWORD GetPointCount() const { return mPointCount; }
    const QColor& GetLineColour() const { return mLineColour; }
    const QColor& GetFillColour() const { return mFillColour; }

    const std::complex<double>* GetFunctionStash() const { return mFunctionStash.data(); }
    const double* GetCrossOverY() const { return mCrossOverY.data(); }
    const std::complex<double>* GetStaticGainStash() const { return mStaticGainStash.data(); }
    const std::complex<double>* GetPotentialGainStash() const { return mPotentialGainStash.data(); }

private:
    friend class cMultiBCompWidget;

    QMutex mGainLock;
    QMutex mPotentialLock;
    const UBYTE* mSectionList;
    UBYTE mSectionCount;
    UBYTE mBandIndex;
    double mGain = 1.0;
    double mThreshold = 0.0;
    double mRatioMultiplier = 0.0;
    std::complex<double> mPotentialGain;
    UWORD mPointCount = 0;
    std::vector<std::complex<double>> mFunctionStash;
    std::vector<double> mCrossOverY;
    std::vector<std::complex<double>> mStaticGainStash;
    std::vector<std::complex<double>> mPotentialGainStash;
    bool mIn = false;
    QColor mLineColour;
    QColor mFillColour;
    bool mFunctionStashDirty = true;
    bool mCrossOverYDirty = true;
    bool mStaticGainStashDirty = true;
    bool mPotentialGainDirty = true;
    bool mPotentialGainStashDirty = true;
};
