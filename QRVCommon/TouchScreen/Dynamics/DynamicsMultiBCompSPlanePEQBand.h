#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/AnalogueSection.h"

#include <QString>

#include <complex>

class cDynamicsMultiBCompSPlanePEQBand;

// The sections each crossover slope is built of: twelve section types, a pattern of four that
// repeats for every crossover (low-pass pair of the band below, high-pass pair of the band above).
struct sDynamicsMBCompSlopeMode
{
    static constexpr int kSections = 12;

    ePelmoMBCompSlopeMode mSlopeMode;
    QString mName;
    const ePelmoBiquadType* mTypes;

    // A mode outside 0..2 traces and gives "Slope 6".
    static const sDynamicsMBCompSlopeMode* GetStruct(ePelmoMBCompSlopeMode mode);
};

// H(s) = (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0); all ones (H = 1) by default.
struct sDynamicsMBCompSPlaneStruct : sAnalogueSection
{
    sDynamicsMBCompSPlaneStruct() = default;
    // The coefficients of a section's type in a slope mode at the section's frequency.
    sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand& section,
                                const sDynamicsMBCompSlopeMode& slopeMode);

    std::complex<double> SPlaneFunction(double omega, double omegaSquared) const
    {
        return Response(omega, omegaSquared);
    }
};

// One analogue section of a crossover: its coefficients and its response on the graph's
// frequency grid, each recomputed only behind its dirty flag.
class cDynamicsMultiBCompSPlanePEQBand
{
public:
    cDynamicsMultiBCompSPlanePEQBand(UBYTE sectionNumber, UBYTE band);
    virtual ~cDynamicsMultiBCompSPlanePEQBand();

    cDynamicsMultiBCompSPlanePEQBand(const cDynamicsMultiBCompSPlanePEQBand&) = delete;
    cDynamicsMultiBCompSPlanePEQBand& operator=(const cDynamicsMultiBCompSPlanePEQBand&) = delete;

    void SetPixelWidth(UWORD width);
    void SetFreq(UWORD freq);
    void SetSPlaneStructDirty() { mCoefficientsDirty = true; }
    // Recomputes the coefficients when dirty and marks the response dirty; true when it did.
    bool UpdateSPlaneStruct(ePelmoMBCompSlopeMode mode);
    // Fills the response from the grid's w and w^2 when dirty; true when it did.
    bool UpdateResponse(const double* omega, const double* omegaSquared);

    UBYTE GetSectionNumber() const { return mSectionNumber; }
    UBYTE GetBand() const { return mBand; }
    UWORD GetFreq() const { return mFreq; }
    UWORD GetPixelWidth() const { return mPixelWidth; }
    const sDynamicsMBCompSPlaneStruct& GetSPlaneStruct() const { return mSPlane; }
    const std::complex<double>* GetResponse() const { return mResponse; }
    bool IsCoefficientsDirty() const { return mCoefficientsDirty; }
    bool IsResponseDirty() const { return mResponseDirty; }
    void SetResponseDirty() { mResponseDirty = true; }

private:
    UBYTE mSectionNumber;
    UBYTE mBand;
    UWORD mFreq = 0;
    UWORD mPixelWidth = 0;
    sDynamicsMBCompSPlaneStruct mSPlane;
    std::complex<double>* mResponse = nullptr;
    bool mCoefficientsDirty = true;
    bool mResponseDirty = true;
};

// |z| without overflow: 0 for 0, else a * sqrt(1 + (b / a)^2) with a the larger part.
inline double DynamicsComplexAbs(double re, double im)
{
    return AnalogueComplexAbs(re, im);
}
