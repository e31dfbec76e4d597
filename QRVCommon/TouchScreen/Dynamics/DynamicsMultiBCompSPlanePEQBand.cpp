#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

namespace {
const ePelmoBiquadType kSlope6Types[sDynamicsMBCompSlopeMode::kSections] = {
    PBT_LPF_1, PBT_PASS, PBT_HPF_1, PBT_PASS, PBT_LPF_1, PBT_PASS,
    PBT_HPF_1, PBT_PASS, PBT_LPF_1, PBT_PASS, PBT_HPF_1, PBT_PASS,
};
const ePelmoBiquadType kSlope18Types[sDynamicsMBCompSlopeMode::kSections] = {
    PBT_LPF_1, PBT_LPF_2, PBT_HPF_1, PBT_HPF_2, PBT_LPF_1, PBT_LPF_2,
    PBT_HPF_1, PBT_HPF_2, PBT_LPF_1, PBT_LPF_2, PBT_HPF_1, PBT_HPF_2,
};
const ePelmoBiquadType kSlope24Types[sDynamicsMBCompSlopeMode::kSections] = {
    PBT_LPF_2, PBT_LPF_2, PBT_HPF_2, PBT_HPF_2, PBT_LPF_2, PBT_LPF_2,
    PBT_HPF_2, PBT_HPF_2, PBT_LPF_2, PBT_LPF_2, PBT_HPF_2, PBT_HPF_2,
};

const sDynamicsMBCompSlopeMode kSlopeModes[NUMBER_OF_PMBCSM] = {
    {PMBCSM_SLOPE_6, QStringLiteral("Slope 6"), kSlope6Types},
    {PMBCSM_SLOPE_18, QStringLiteral("Slope 18"), kSlope18Types},
    {PMBCSM_SLOPE_24, QStringLiteral("Slope 24"), kSlope24Types},
};

eAnalogueSectionShape SectionShape(ePelmoBiquadType type)
{
    switch (type) {
    case PBT_HPF_2:
        return ANALOGUE_SECTION_HPF_2;
    case PBT_PASS:
        return ANALOGUE_SECTION_UNITY;
    case PBT_HPF_1:
        return ANALOGUE_SECTION_HPF_1;
    case PBT_LPF_1:
        return ANALOGUE_SECTION_LPF_1;
    case PBT_LPF_2:
        return ANALOGUE_SECTION_LPF_2;
    default:
        return ANALOGUE_SECTION_NONE;
    }
}
} // namespace

const sDynamicsMBCompSlopeMode* sDynamicsMBCompSlopeMode::GetStruct(ePelmoMBCompSlopeMode mode)
{
    if (mode < 0 || mode >= NUMBER_OF_PMBCSM) {
        DebugErrTrace("QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand", __LINE__,
                      "static const sDynamicsMBCompSlopeMode *sDynamicsMBCompSlopeMode::GetStruct(ePelmoMBCompSlopeMode)",
                      "Unhandled ePelmoMBCompSlopeMode: %d", int(mode));
        return &kSlopeModes[PMBCSM_SLOPE_6];
    }
    return &kSlopeModes[mode];
}

sDynamicsMBCompSPlaneStruct::sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand& section,
                                                         const sDynamicsMBCompSlopeMode& slopeMode)
{
    const int number = section.GetSectionNumber();
    const ePelmoBiquadType type = number < sDynamicsMBCompSlopeMode::kSections ? slopeMode.mTypes[number] : PBT_NONE;
    const double damping = slopeMode.mSlopeMode == PMBCSM_SLOPE_24 ? kAnalogueButterworthDamping : 1.0;
    static_cast<sAnalogueSection&>(*this) =
        sAnalogueSection::Of(SectionShape(type), UWORDToFreq(section.GetFreq()) * kAnalogueSectionTwoPi, damping);
}

cDynamicsMultiBCompSPlanePEQBand::cDynamicsMultiBCompSPlanePEQBand(UBYTE sectionNumber, UBYTE band)
    : mSectionNumber(sectionNumber), mBand(band)
{
}

cDynamicsMultiBCompSPlanePEQBand::~cDynamicsMultiBCompSPlanePEQBand()
{
    delete[] mResponse;
}

void cDynamicsMultiBCompSPlanePEQBand::SetPixelWidth(UWORD width)
{
    delete[] mResponse;
    mPixelWidth = width;
    mResponse = width > 0 ? new std::complex<double>[width]() : nullptr;
}

void cDynamicsMultiBCompSPlanePEQBand::SetFreq(UWORD freq)
{
    if (freq == mFreq)
        return;
    mFreq = freq;
    mCoefficientsDirty = true;
}

bool cDynamicsMultiBCompSPlanePEQBand::UpdateSPlaneStruct(ePelmoMBCompSlopeMode mode)
{
    if (!mCoefficientsDirty)
        return false;
    mCoefficientsDirty = false;
    mSPlane = sDynamicsMBCompSPlaneStruct(*this, *sDynamicsMBCompSlopeMode::GetStruct(mode));
    mResponseDirty = true;
    return true;
}

bool cDynamicsMultiBCompSPlanePEQBand::UpdateResponse(const double* omega, const double* omegaSquared)
{
    if (!mResponseDirty)
        return false;
    mResponseDirty = false;
    if (mResponse && omega && omegaSquared)
        mSPlane.FillResponse(omega, omegaSquared, mPixelWidth, mResponse);
    return true;
}
