#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/AnalogueSection.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"

#include <QString>

#include <complex>
#include <vector>

// The crossover filter shapes of the multiband compressor graph, as analogue (s-plane)
// sections: the codes are those of the FX engine's biquad designs.
enum eMBCSectionType : UBYTE {
    MBC_SECTION_HPF_2 = ANALOGUE_SECTION_HPF_2,
    MBC_SECTION_UNITY = ANALOGUE_SECTION_UNITY,
    MBC_SECTION_HPF_1 = ANALOGUE_SECTION_HPF_1,
    MBC_SECTION_LPF_1 = ANALOGUE_SECTION_LPF_1,
    MBC_SECTION_LPF_2 = ANALOGUE_SECTION_LPF_2,
};

// One slope of the crossovers: which shape each of the twelve sections takes. Each crossover
// owns four sections in a row: the low-pass pair of the band below, then the high-pass pair of
// the band above.
struct sMBCompSlopeMode
{
    static constexpr int kNumberOfSections = 12;

    eMBCompSlopeMode mMode;
    QString mName;
    const UBYTE* mSectionTypes;

    // The slope's record; a mode past the last one is traced and gives "Slope 6".
    static const sMBCompSlopeMode* GetStruct(eMBCompSlopeMode mode);
};

// H(s) = (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0); the default is unity.
struct sMBCompSPlaneStruct : sAnalogueSection
{
    sMBCompSPlaneStruct() = default;
    sMBCompSPlaneStruct(UBYTE sectionIndex, UWORD frequency, eMBCompSlopeMode mode);

    std::complex<double> SPlaneFunction(double omega, double omegaSquared) const
    {
        return Response(omega, omegaSquared);
    }
};

// One crossover filter section and its response at the graph's points.
class cMultiBCompSPlanePEQBand
{
public:
    cMultiBCompSPlanePEQBand(UBYTE sectionIndex, UBYTE bandIndex);
    virtual ~cMultiBCompSPlanePEQBand();

    cMultiBCompSPlanePEQBand(const cMultiBCompSPlanePEQBand&) = delete;
    cMultiBCompSPlanePEQBand& operator=(const cMultiBCompSPlanePEQBand&) = delete;

    // Marks the coefficients dirty only when the frequency changes.
    void SetFreq(UWORD frequency);
    UWORD GetFreq() const { return mFrequency; }
    void SetSPlaneStructDirty() { mCoefficientsDirty = true; }
    void SetPixelWidth(UWORD points);

    // Recomputes the coefficients when they are dirty; true when it did.
    bool UpdateSPlaneStruct(eMBCompSlopeMode mode);
    // Recomputes the response when it is dirty; true when it did.
    bool UpdateResponse(const double* omega, const double* omegaSquared);

    UBYTE GetSectionIndex() const { return mSectionIndex; }
    UBYTE GetBandIndex() const { return mBandIndex; }
    const sMBCompSPlaneStruct& GetSPlaneStruct() const { return mSPlane; }
    const std::complex<double>* GetResponse() const { return mResponse.data(); }
    UWORD GetPointCount() const { return mPointCount; }
    bool IsCoefficientsDirty() const { return mCoefficientsDirty; }
    bool IsResponseDirty() const { return mResponseDirty; }

private:
    UBYTE mSectionIndex;
    UBYTE mBandIndex;
    UWORD mFrequency = 0;
    UWORD mPointCount = 0;
    sMBCompSPlaneStruct mSPlane;
    std::vector<std::complex<double>> mResponse;
    bool mCoefficientsDirty = true;
    bool mResponseDirty = true;
};
