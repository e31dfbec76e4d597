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
    // Butterworth pairs for the steepest slope, Q = 1 sections otherwise.
    const double damping = slope->mMode == MBC_SLOPE_24 ? kAnalogueButterworthDamping : 1.0;
    static_cast<sAnalogueSection&>(*this) =
        sAnalogueSection::Of(eAnalogueSectionShape(type), UWORDToFreq(frequency) * kAnalogueSectionTwoPi, damping);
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
    mSPlane.FillResponse(omega, omegaSquared, mPointCount, mResponse.data());
    return true;
}
