#include "StageBox/Core/Processing/StereoImageDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Processing/StereoImage.h"

#include <array>
#include <cmath>

namespace {

constexpr GAIN kStereoImageMonoSum = -1541;

struct sStereoImageTables
{
    std::array<GAIN, cStereoImageDriver::kHighestWidth + 1> mDirect;
    std::array<GAIN, cStereoImageDriver::kHighestWidth + 1> mCross;
    std::array<GAIN, cStereoImageDriver::kHighestWidth + 1> mRamp;

    sStereoImageTables()
    {
        const double quarterPi = std::atan(1.0);
        for (int w = 0; w <= cStereoImageDriver::kHighestWidth; ++w) {
            const double angle = (100 - w) / 100.0 * quarterPi;
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            mDirect[size_t(w)] = GAIN(5120.0 * std::log10(c * c));
            mCross[size_t(w)] = w == 100 ? GAIN_OFF : GAIN(5120.0 * std::log10(s * s));
            mRamp[size_t(w)] = w == 0 ? GAIN_OFF : GAIN(-18432.0 + (w - 1) * 18432.0 / 99.0);
        }
    }
};

const sStereoImageTables& Tables()
{
    static const sStereoImageTables tables;
    return tables;
}

// A gain of the table as a coefficient, negated when marked.
struct sSignedGain
{
    GAIN mGain;
    bool mNegated;
};

ULONG Coefficient(sSignedGain gain)
{
    const SLONG coefficient = COEFF_LOOKUP.GetCoeffS3d24(gain.mGain, 0, 0);
    return ULONG(gain.mNegated ? -coefficient : coefficient);
}

} // namespace

cStereoImageDriver::cStereoImageDriver(const char* name, bool left, cNonVolatileStorageManager& storage, UBYTE channel,
                                       cFPGAAudioProc* fpga, UWORD ownAddress, UWORD contributionAddress)
    : mLeft(left)
    , mFPGA(fpga)
    , mOwnAddress(ownAddress)
    , mContributionAddress(contributionAddress)
{
    SetAudioObject(new cStereoImage(name, *this, channel, storage));
}

cStereoImageDriver::~cStereoImageDriver()
{
    DestroyAudioObject();
}

cStereoImage* cStereoImageDriver::GetStereoImage() const
{
    return static_cast<cStereoImage*>(GetAudioObject());
}

void cStereoImageDriver::Reset()
{
    if (GetStereoImage() != nullptr)
        GetStereoImage()->Reset();
}

void cStereoImageDriver::SetRecallFilter(bool safe)
{
    if (GetStereoImage() != nullptr)
        GetStereoImage()->SetRecallFilter(safe);
}

void cStereoImageDriver::NewInputStereoConfiguration()
{
    if (GetStereoImage() != nullptr)
        GetStereoImage()->NewInputStereoConfiguration();
}

void cStereoImageDriver::SetIsStereo(bool stereo)
{
    if (GetStereoImage() != nullptr)
        GetStereoImage()->SetIsStereo(stereo);
}

GAIN cStereoImageDriver::DirectGain(UWORD width)
{
    return Tables().mDirect[width > kHighestWidth ? kHighestWidth : width];
}

GAIN cStereoImageDriver::CrossGain(UWORD width)
{
    return Tables().mCross[width > kHighestWidth ? kHighestWidth : width];
}

GAIN cStereoImageDriver::RampGain(UWORD width)
{
    return Tables().mRamp[width > kHighestWidth ? kHighestWidth : width];
}

void cStereoImageDriver::SetStereoImage(UWORD width, UBYTE mode)
{
    if (width > kHighestWidth) {
        DebugErrTrace(TRACE_HERE, "Width is %d, max allowed is %d", int(width), int(kHighestWidth));
        width = kHighestWidth;
    }
    ULONG own = 0;
    ULONG contribution = 0;
    if (mode > kHighestMode) {
        DebugErrTrace(TRACE_HERE, "Invalid stereo image mode %d", int(mode));
    } else {
        const GAIN d = DirectGain(width);
        const GAIN x = CrossGain(width);
        const GAIN g = RampGain(width);
        // Per mode: the left channel's own and contribution gains, then the right channel's.
        const sSignedGain table[kHighestMode + 1][4] = {
            {{d, false}, {x, false}, {d, false}, {x, false}},
            {{x, false}, {d, false}, {x, false}, {d, false}},
            {{d, true}, {x, false}, {d, false}, {x, true}},
            {{x, false}, {d, true}, {x, true}, {d, false}},
            {{kStereoImageMonoSum, false}, {kStereoImageMonoSum, false}, {kStereoImageMonoSum, false},
             {kStereoImageMonoSum, false}},
            {{0, false}, {GAIN_OFF, false}, {GAIN_OFF, false}, {0, false}},
            {{GAIN_OFF, false}, {0, false}, {0, false}, {GAIN_OFF, false}},
            {{0, false}, {g, false}, {g, true}, {0, false}},
        };
        const sSignedGain* gains = &table[mode][mLeft ? 0 : 2];
        own = Coefficient(gains[0]);
        contribution = Coefficient(gains[1]);
    }
    if (mFPGA != nullptr) {
        mFPGA->WriteCoefficientMemory(mOwnAddress, own);
        mFPGA->WriteCoefficientMemory(mContributionAddress, contribution);
    }
}
