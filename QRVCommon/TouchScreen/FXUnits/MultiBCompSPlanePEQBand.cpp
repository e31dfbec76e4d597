#include "QRVCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

const UBYTE kSlope6Types[sMBCompSlopeMode::kNumberOfSections] = {
    MBC_SECTION_LPF_1, MBC_SECTION_UNITY, MBC_SECTION_HPF_1, MBC_SECTION_UNITY,
    MBC_SECTION_LPF_1, MBC_SECTION_UNITY, MBC_SECTION_HPF_1, MBC_SECTION_UNITY,
    MBC_SECTION_LPF_1, MBC_SECTION_UNITY, MBC_SECTION_HPF_1, MBC_SECTION_UNITY,
};
const UBYTE kSlope18Types[sMBCompSlopeMode::kNumberOfSections] = {
    MBC_SECTION_LPF_1, MBC_SECTION_LPF_2, MBC_SECTION_HPF_1, MBC_SECTION_HPF_2,
    MBC_SECTION_LPF_1, MBC_SECTION_LPF_2, MBC_SECTION_HPF_1, MBC_SECTION_HPF_2,
    MBC_SECTION_LPF_1, MBC_SECTION_LPF_2, MBC_SECTION_HPF_1, MBC_SECTION_HPF_2,
};
const UBYTE kSlope24Types[sMBCompSlopeMode::kNumberOfSections] = {
    MBC_SECTION_LPF_2, MBC_SECTION_LPF_2, MBC_SECTION_HPF_2, MBC_SECTION_HPF_2,
    MBC_SECTION_LPF_2, MBC_SECTION_LPF_2, MBC_SECTION_HPF_2, MBC_SECTION_HPF_2,
    MBC_SECTION_LPF_2, MBC_SECTION_LPF_2, MBC_SECTION_HPF_2, MBC_SECTION_HPF_2,
};

const sMBCompSlopeMode kSlopeModes[3] = {
    {MBC_SLOPE_6, QStringLiteral("Slope 6"), kSlope6Types},
    {MBC_SLOPE_18, QStringLiteral("Slope 18"), kSlope18Types},
    {MBC_SLOPE_24, QStringLiteral("Slope 24"), kSlope24Types},
};

} // namespace

const sMBCompSlopeMode* sMBCompSlopeMode::GetStruct(eMBCompSlopeMode mode)
{
    if (mode >= 3) {
        DebugErrTrace("QRVCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand", __LINE__,
                      "static const sMBCompSlopeMode *sMBCompSlopeMode::GetStruct(eMBCompSlopeMode)",
                      "Unhandled eMBCompSlopeMode: %d", int(mode));
        return &kSlopeModes[MBC_SLOPE_6];
    }
    return &kSlopeModes[mode];
}

sMBCompSPlaneStruct::sMBCompSPlaneStruct(UBYTE sectionIndex, UWORD frequency, eMBCompSlopeMode mode)
{
    const sMBCompSlopeMode* slope = sMBCompSlopeMode::GetStruct(mode);
    const UBYTE type = sectionIndex < sMBCompSlopeMode::kNumberOfSections ? slope->mSectionTypes[sectionIndex] : 0;
    const double wc = UWORDToFreq(frequency) * 6.283185308;
    // Butterworth pairs for the steepest slope, Q = 1 sections otherwise.
    const double q = slope->mMode == MBC_SLOPE_24 ? 1.41421356237219 * wc : wc;
    switch (type) {
    case MBC_SECTION_HPF_2:
        mB2 = 1, mB1 = 0, mB0 = 0, mA2 = 1, mA1 = q, mA0 = wc * wc;
        break;
    case MBC_SECTION_UNITY:
        mB2 = 1, mB1 = wc, mB0 = 1, mA2 = 1, mA1 = wc, mA0 = 1;
        break;
    case MBC_SECTION_HPF_1:
        mB2 = 0, mB1 = 1, mB0 = 0, mA2 = 0, mA1 = 1, mA0 = wc;
        break;
    case MBC_SECTION_LPF_1:
        mB2 = 0, mB1 = 0, mB0 = wc, mA2 = 0, mA1 = 1, mA0 = wc;
        break;
    case MBC_SECTION_LPF_2:
        mB2 = 0, mB1 = 0, mB0 = wc * wc, mA2 = 1, mA1 = q, mA0 = wc * wc;
        break;
    default:
        break;
    }
}

std::complex<double> sMBCompSPlaneStruct::SPlaneFunction(double omega, double omegaSquared) const
{
    const std::complex<double> numerator(mB0 - mB2 * omegaSquared, mB1 * omega);
    const std::complex<double> denominator(mA0 - mA2 * omegaSquared, mA1 * omega);
    return numerator / denominator;
}

cMultiBCompSPlanePEQBand::cMultiBCompSPlanePEQBand(UBYTE sectionIndex, UBYTE bandIndex)
    : mSectionIndex(sectionIndex)
    , mBandIndex(bandIndex)
{
}

cMultiBCompSPlanePEQBand::~cMultiBCompSPlanePEQBand() = default;

void cMultiBCompSPlanePEQBand::SetFreq(UWORD frequency)
{
    if (frequency != mFrequency) {
        mFrequency = frequency;
        mCoefficientsDirty = true;
    }
}

void cMultiBCompSPlanePEQBand::SetPixelWidth(UWORD points)
{
    mPointCount = points;
    mResponse.assign(points, std::complex<double>());
    mResponseDirty = true;
}

bool cMultiBCompSPlanePEQBand::UpdateSPlaneStruct(eMBCompSlopeMode mode)
{
    if (!mCoefficientsDirty)
        return false;
    mCoefficientsDirty = false;
    mSPlane = sMBCompSPlaneStruct(mSectionIndex, mFrequency, mode);
    mResponseDirty = true;
    return true;
}

bool cMultiBCompSPlanePEQBand::UpdateResponse(const double* omega, const double* omegaSquared)
{
    if (!mResponseDirty)
        return false;
    mResponseDirty = false;
    for (UWORD i = 0; i < mPointCount; ++i)
        mResponse[i] = mSPlane.SPlaneFunction(omega[i], omegaSquared[i]);
    return true;
}
