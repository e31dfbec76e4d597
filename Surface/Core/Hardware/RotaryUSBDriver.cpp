#include "Surface/Core/Hardware/RotaryUSBDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/Hardware/RotaryDriver.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr UBYTE kChannelFunctions = 7;
constexpr const char* kEncoderFunctionManager = "Control Surface Encoder Function Switch Manager";
constexpr const char* kWidthShiftSwitch = "Control Surface Width Shift Switch";
constexpr UBYTE kSpareEncoder = 40;

// The encoder of each strip's channel rotary, strips in order, for types 9 to 14.
std::vector<UBYTE> ChannelEncoders(eUnitType type)
{
    auto run = [](std::vector<UBYTE>& to, int first, int last) {
        for (int n = first; n <= last; ++n)
            to.push_back(UBYTE(n));
    };
    std::vector<UBYTE> encoders;
    switch (type) {
    case UNIT_TYPE_VARO_A:
        run(encoders, 42, 61);
        break;
    case UNIT_TYPE_VARO_B:
        run(encoders, 30, 49);
        run(encoders, 54, 61);
        break;
    case UNIT_TYPE_VARO_C:
        run(encoders, 30, 65);
        break;
    case UNIT_TYPE_NIMO_A:
        run(encoders, 28, 39);
        break;
    case UNIT_TYPE_NIMO_B:
        run(encoders, 16, 35);
        break;
    case UNIT_TYPE_NIMO_C:
        run(encoders, 16, 39);
        break;
    default:
        break;
    }
    return encoders;
}

struct sRotaryRange
{
    const char* mName;
    UWORD mMinimum;
    UWORD mMaximum;
    UBYTE mFullSizeEncoder;
    UBYTE mNimoEncoder;
};

constexpr sRotaryRange kProcessingRotaries[8] = {
    {"Control Surface Preamp Gain Rotary", 0x8500, 0xBC00, 26, kSpareEncoder},
    {"Control Surface Preamp Trim Rotary", 0x6800, 0x9800, 27, kSpareEncoder},
    {"Control Surface HPF Rotary", 10699, 41314, 28, kSpareEncoder},
    {"Control Surface LPF Rotary", 10699, 56622, 29, kSpareEncoder},
    {"Control Surface PEQ LF Gain Rotary", 0x7100, 0x8F00, 23, 6},
    {"Control Surface PEQ LM Gain Rotary", 0x7100, 0x8F00, 18, 8},
    {"Control Surface PEQ HM Gain Rotary", 0x7100, 0x8F00, 21, 2},
    {"Control Surface PEQ HF Gain Rotary", 0x7100, 0x8F00, 16, 4},
};

struct sBand
{
    const char* mName;
    UWORD mMinimum;
    UWORD mMaximum;
    UBYTE mFrequencyEncoder;
    UBYTE mWidthEncoder;
    UBYTE mNimoEncoder;
};

constexpr UWORD kWidestWidth = 6272;
constexpr sBand kBands[4] = {
    {"Control Surface PEQ LF Freq Width Rotary", 10699, 26007, 24, 22, 7},
    {"Control Surface PEQ LM Freq Width Rotary", 14420, 36707, 19, 25, 9},
    {"Control Surface PEQ HM Freq Width Rotary", 32098, 54709, 14, 20, 3},
    {"Control Surface PEQ HF Freq Width Rotary", 41314, 56622, 17, 15, 5},
};

const char* const kSoftRotaryNames[12] = {
    "Control Surface Processing Soft Upper 1 Rotary", "Control Surface Processing Soft Upper 2 Rotary",
    "Control Surface Processing Soft Upper 3 Rotary", "Control Surface Processing Soft Lower 1 Rotary",
    "Control Surface Processing Soft Lower 2 Rotary", "Control Surface Processing Soft Lower 3 Rotary",
    "Control Surface Settings Soft Upper 1 Rotary",   "Control Surface Settings Soft Upper 2 Rotary",
    "Control Surface Settings Soft Upper 3 Rotary",   "Control Surface Settings Soft Lower 1 Rotary",
    "Control Surface Settings Soft Lower 2 Rotary",   "Control Surface Settings Soft Lower 3 Rotary",
};

// The encoders of the twelve soft rotaries, then the processing and settings touch-screen ones.
constexpr UBYTE kFullSizeSoftEncoders[14] = {10, 11, 12, 13, 7, 8, 3, 4, 5, 6, 0, 1, 9, 2};
constexpr UBYTE kNimoCSoftEncoders[14] = {12, 13, 14, 15, 10, 11, 40, 40, 40, 40, 40, 40, 1, 0};
constexpr UBYTE kNimoABSoftEncoders[14] = {40, 40, 40, 40, 40, 40, 12, 13, 14, 15, 10, 11, 40, 1};

} // namespace

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager& manager,
                                   cSwitchLEDUSBDriver& switches)
    : cUSBDriverBase(manager)
{
    for (std::atomic<SBYTE>& delta : mDeltas)
        delta.store(0);
    mNumberOfStrips = discovery.GetTotalNumberOfStrips();
    const eUnitType type = discovery.GetUnitType();
    const std::vector<UBYTE> channelEncoders = ChannelEncoders(type);
    if (channelEncoders.empty()) {
        DebugErrTrace(TRACE_HERE, "Unknown Surface Type %d", int(type));
        mNimo = false;
        return;
    }
    mNimo = IsNimoUnitType(type);
    CreateChannelRotaries(channelEncoders.data());
    CreateProcessingRotaries();
    const UBYTE* soft = !mNimo ? kFullSizeSoftEncoders
                               : (type == UNIT_TYPE_NIMO_C ? kNimoCSoftEncoders : kNimoABSoftEncoders);
    CreateSoftRotaries(soft);
    AddDriver(kOrderKey, kKickPeriod);
    SetKick(true);
    USBStart();
    for (std::atomic<SBYTE>& delta : mDeltas)
        delta.store(0);
}

cRotaryUSBDriver::~cRotaryUSBDriver()
{
    if (!mChannelRotaries.empty())
        RemoveDriver();
    mScreenRotaries.clear();
    mSoftRotaries.clear();
    mNimoBandRotaries.clear();
    mBandRotaries.clear();
    mProcessingRotaries.clear();
    mChannelRotaries.clear();
}

void cRotaryUSBDriver::CreateChannelRotaries(const UBYTE* encoders)
{
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
        char name[64];
        std::snprintf(name, sizeof(name), "Control Surface Channel Rotary %02d", strip + 1);
        auto rotary = std::make_unique<cQRVMultiContinuousControllerDriver>(name, kChannelFunctions,
                                                                            kEncoderFunctionManager, *this,
                                                                            encoders[strip]);
        rotary->SetFunctionRange(0, 0x6800, 0x9800, false);
        rotary->SetFunctionRange(1, 0, 74, false);
        for (UBYTE function = 2; function < 6; ++function)
            rotary->SetFunctionRange(function, 0x5800, 0x8A00, true);
        mChannelRotaries.push_back(std::move(rotary));
    }
}

void cRotaryUSBDriver::CreateProcessingRotaries()
{
    for (const sRotaryRange& rotary : kProcessingRotaries)
        mProcessingRotaries.push_back(std::make_unique<cRotaryDriver>(
            rotary.mName, rotary.mMinimum, rotary.mMaximum, *this,
            mNimo ? rotary.mNimoEncoder : rotary.mFullSizeEncoder, false, 0));
    for (const sBand& band : kBands) {
        if (mNimo) {
            auto rotary = std::make_unique<cQRVMultiContinuousControllerDriver>(band.mName, 2, kWidthShiftSwitch, *this,
                                                                                band.mNimoEncoder);
            rotary->SetFunctionRange(0, band.mMinimum, band.mMaximum, false);
            rotary->SetFunctionRange(1, 0, kWidestWidth, false);
            mNimoBandRotaries.push_back(std::move(rotary));
            continue;
        }
        char name[96];
        std::snprintf(name, sizeof(name), "%s - Child %02d", band.mName, 1);
        mBandRotaries.push_back(std::make_unique<cRotaryDriver>(name, band.mMinimum, band.mMaximum, *this,
                                                                band.mFrequencyEncoder, false, 0));
        std::snprintf(name, sizeof(name), "%s - Child %02d", band.mName, 2);
        mBandRotaries.push_back(
            std::make_unique<cRotaryDriver>(name, 0, kWidestWidth, *this, band.mWidthEncoder, false, 0));
    }
}

void cRotaryUSBDriver::CreateSoftRotaries(const UBYTE* encoders)
{
    for (int n = 0; n < 12; ++n)
        mSoftRotaries.push_back(
            std::make_unique<cRotaryWithDeltaDriver>(kSoftRotaryNames[n], 0, 0xFFFF, *this, encoders[n], true));
    mScreenRotaries.push_back(std::make_unique<cRotaryWithDeltaAndInformWatchDriver>(
        "Control Surface Processing TFT Rotary", 0, 0xFFFF, *this, encoders[12], true));
    mScreenRotaries.push_back(std::make_unique<cRotaryWithDeltaAndInformWatchDriver>(
        "Control Surface Settings TFT Rotary", 0, 0xFFFF, *this, encoders[13], true));
    for (auto& rotary : mScreenRotaries)
        rotary->UseSlowDeltaGeneration();
}

bool cRotaryUSBDriver::USBSetup()
{
    if (!IsKicked())
        return false;
    SetKick(false);
    return true;
}

SBYTE cRotaryUSBDriver::GetRotaryDelta(UBYTE encoder)
{
    return encoder < kNumberOfEncoders ? mDeltas[encoder].exchange(0, std::memory_order_acq_rel) : SBYTE(0);
}

void cRotaryUSBDriver::ResetRotaryDelta(UBYTE encoder)
{
    if (encoder < kNumberOfEncoders)
        mDeltas[encoder].store(0, std::memory_order_release);
}

void cRotaryUSBDriver::AddRotaryDetents(UBYTE encoder, int detents)
{
    if (encoder >= kNumberOfEncoders)
        return;
    SBYTE current = mDeltas[encoder].load(std::memory_order_acquire);
    SBYTE next = 0;
    do {
        const int sum = int(current) + detents;
        next = SBYTE(sum > 127 ? 127 : (sum < -128 ? -128 : sum));
    } while (!mDeltas[encoder].compare_exchange_weak(current, next, std::memory_order_acq_rel));
    if (detents == 0)
        return;
    std::lock_guard<std::mutex> locker(mReadersMutex);
    for (const sEncoderReader& reader : mEncoderReaders[encoder])
        reader.mDetentsArrived();
}

void cRotaryUSBDriver::AddEncoderReader(UBYTE encoder, const void* reader, std::function<void()> detentsArrived)
{
    if (encoder >= kNumberOfEncoders)
        return;
    std::lock_guard<std::mutex> locker(mReadersMutex);
    mEncoderReaders[encoder].push_back({reader, std::move(detentsArrived)});
}

void cRotaryUSBDriver::RemoveEncoderReader(UBYTE encoder, const void* reader)
{
    if (encoder >= kNumberOfEncoders)
        return;
    std::lock_guard<std::mutex> locker(mReadersMutex);
    std::vector<sEncoderReader>& readers = mEncoderReaders[encoder];
    readers.erase(std::remove_if(readers.begin(), readers.end(),
                                 [reader](const sEncoderReader& entry) { return entry.mReader == reader; }),
                  readers.end());
}

cQRVMultiContinuousControllerDriver* cRotaryUSBDriver::GetChannelRotary(UBYTE strip) const
{
    return strip < mChannelRotaries.size() ? mChannelRotaries[strip].get() : nullptr;
}

void cRotaryUSBDriver::EnableProcessingRotary(eProcessingRotary rotary, bool enabled)
{
    if (size_t(rotary) < mProcessingRotaries.size())
        mProcessingRotaries[rotary]->SetEnabled(enabled);
}

void cRotaryUSBDriver::EnableBandControl(eBand band, UBYTE function, bool enabled)
{
    if (!mNimo) {
        const size_t index = size_t(band) * 2 + function;
        if (index < mBandRotaries.size())
            mBandRotaries[index]->SetEnabled(enabled);
        return;
    }
    if (size_t(band) >= mNimoBandRotaries.size())
        return;
    mNimoBandRotaries[band]->SetEnabled(function, enabled);
    if (!enabled)
        ResetRotaryDelta(kBands[band].mNimoEncoder);
}

void cRotaryUSBDriver::EnablePreAmpGainControl(bool enabled)
{
    EnableProcessingRotary(PREAMP_GAIN, enabled);
}

void cRotaryUSBDriver::EnablePreAmpTrimControl(bool enabled)
{
    EnableProcessingRotary(PREAMP_TRIM, enabled);
}

void cRotaryUSBDriver::EnableHPFControls(bool enabled)
{
    EnableProcessingRotary(HPF, enabled);
}

void cRotaryUSBDriver::EnableLPFControls(bool enabled)
{
    EnableProcessingRotary(LPF, enabled);
}

// Enabling leaves the LF and HF gains and widths alone: they have enables of their own.
void cRotaryUSBDriver::EnablePEQControls(bool enabled)
{
    if (!enabled) {
        EnableProcessingRotary(LF_GAIN, false);
        EnableProcessingRotary(HF_GAIN, false);
    }
    EnableProcessingRotary(LM_GAIN, enabled);
    EnableProcessingRotary(HM_GAIN, enabled);
    for (eBand band : {LF, LM, HM, HF})
        EnableBandControl(band, 0, enabled);
    EnableBandControl(LM, 1, enabled);
    EnableBandControl(HM, 1, enabled);
    if (!enabled) {
        EnableBandControl(LF, 1, false);
        EnableBandControl(HF, 1, false);
    }
}

void cRotaryUSBDriver::EnablePEQLFWidthControl(bool enabled)
{
    EnableBandControl(LF, 1, enabled);
}

void cRotaryUSBDriver::EnablePEQHFWidthControl(bool enabled)
{
    EnableBandControl(HF, 1, enabled);
}

void cRotaryUSBDriver::EnablePEQLFGainControl(bool enabled)
{
    EnableProcessingRotary(LF_GAIN, enabled);
}

void cRotaryUSBDriver::EnablePEQHFGainControl(bool enabled)
{
    EnableProcessingRotary(HF_GAIN, enabled);
}
