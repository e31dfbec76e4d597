#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <cmath>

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

constexpr double kSectionTwoPi = 6.283185308;
// Butterworth damping of the two cascaded sections of "Slope 24"; "Slope 18" damps with 1.
constexpr double kSlope24Damping = 1.41421356237219;
} // namespace

const sDynamicsMBCompSlopeMode* sDynamicsMBCompSlopeMode::GetStruct(ePelmoMBCompSlopeMode mode)
{
    if (mode < 0 || mode >= NUMBER_OF_PMBCSM) {
        DebugErrTrace(TRACE_HERE, "Unhandled ePelmoMBCompSlopeMode: %d", int(mode));
        return &kSlopeModes[PMBCSM_SLOPE_6];
    }
    return &kSlopeModes[mode];
}

sDynamicsMBCompSPlaneStruct::sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand& section,
                                                         const sDynamicsMBCompSlopeMode& slopeMode)
{
    const double w0 = UWORDToFreq(section.GetFreq()) * kSectionTwoPi;
    const double k = slopeMode.mSlopeMode == PMBCSM_SLOPE_24 ? kSlope24Damping : 1.0;
    const int number = section.GetSectionNumber();
    const ePelmoBiquadType type = number < sDynamicsMBCompSlopeMode::kSections ? slopeMode.mTypes[number] : PBT_NONE;
    switch (type) {
    case PBT_HPF_2:
        mB2 = 1.0, mB1 = 0.0, mB0 = 0.0, mA2 = 1.0, mA1 = k * w0, mA0 = w0 * w0;
        break;
    case PBT_PASS:
        mB2 = 1.0, mB1 = w0, mB0 = 1.0, mA2 = 1.0, mA1 = w0, mA0 = 1.0;
        break;
    case PBT_HPF_1:
        mB2 = 0.0, mB1 = 1.0, mB0 = 0.0, mA2 = 0.0, mA1 = 1.0, mA0 = w0;
        break;
    case PBT_LPF_1:
        mB2 = 0.0, mB1 = 0.0, mB0 = w0, mA2 = 0.0, mA1 = 1.0, mA0 = w0;
        break;
    case PBT_LPF_2:
        mB2 = 0.0, mB1 = 0.0, mB0 = w0 * w0, mA2 = 1.0, mA1 = k * w0, mA0 = w0 * w0;
        break;
    default:
        break;
    }
}

std::complex<double> sDynamicsMBCompSPlaneStruct::SPlaneFunction(double omega, double omegaSquared) const
{
    const std::complex<double> numerator(mB0 - mB2 * omegaSquared, mB1 * omega);
    const std::complex<double> denominator(mA0 - mA2 * omegaSquared, mA1 * omega);
    return numerator / denominator;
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
    if (mResponse && omega && omegaSquared) {
        for (int i = 0; i < mPixelWidth; ++i)
            mResponse[i] = mSPlane.SPlaneFunction(omega[i], omegaSquared[i]);
    }
    return true;
}

double DynamicsComplexAbs(double re, double im)
{
    double a = std::fabs(re);
    double b = std::fabs(im);
    if (a == 0.0 && b == 0.0)
        return 0.0;
    if (b > a)
        std::swap(a, b);
    const double ratio = b / a;
    return a * std::sqrt(1.0 + ratio * ratio);
}
