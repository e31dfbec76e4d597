#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/Hardware/RadioSwitchManager.h"
#include "Surface/Core/Hardware/SurfaceLEDDriver.h"
#include "Surface/Core/Hardware/SurfaceMeterDisplayDriver.h"
#include "Surface/Core/Hardware/SwitchDriver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kFullSizeSegments = 21;
constexpr int kNimoSegments = 9;
constexpr UBYTE kFullSizeGRLEDs = 6;
constexpr UBYTE kNimoGRLEDs = 4;

// The bit of each full-size segment, bottom first, over the four bytes from the meter's byte.
constexpr UBYTE kFullSizeSegmentBits[kFullSizeSegments] = {13, 12, 11, 10, 9,  8,  23, 22, 21, 20, 19,
                                                           18, 17, 16, 31, 30, 29, 28, 27, 26, 25};
constexpr UWORD kNimoLevels[kNimoSegments + 1] = {0xE03F, 0xE01F, 0xE00F, 0xE007, 0xE003,
                                                  0xE001, 0xE000, 0x6000, 0x2000, 0};
constexpr UWORD kNimoSingles[kNimoSegments + 1] = {0xFFFF, 0xFFDF, 0xFFEF, 0xFFF7, 0xFFFB,
                                                   0xFFFD, 0xFFFE, 0x7FFF, 0xBFFF, 0xDFFF};
constexpr UBYTE kFullSizeGR[kFullSizeGRLEDs + 1] = {0x3F, 0x3E, 0x3C, 0x38, 0x30, 0x20, 0x00};
constexpr UBYTE kNimoGR[kNimoGRLEDs + 1] = {0x0F, 0x0E, 0x0C, 0x08, 0x00};
// What a meter write keeps of the meter's own bytes: the first byte (gain reduction and gate
// LEDs) and the peak LED above it; the compact strips keep the peak, gain-reduction and gate LEDs.
constexpr ULONG kFullSizeKept = 0x000080FF;
constexpr UWORD kNimoKept = 0x1FC0;

struct sMeterTables
{
    std::array<ULONG, kFullSizeSegments + 1> mLevels;
    std::array<ULONG, kFullSizeSegments + 1> mSingles;
};

const sMeterTables& FullSizeTables()
{
    static const sMeterTables tables = [] {
        sMeterTables t{};
        ULONG dark = 0;
        for (UBYTE bit : kFullSizeSegmentBits)
            dark |= ULONG(1) << bit;
        t.mSingles[0] = 0xFFFFFFFF;
        ULONG level = dark;
        t.mLevels[0] = level;
        for (int n = 1; n <= kFullSizeSegments; ++n) {
            const ULONG bit = ULONG(1) << kFullSizeSegmentBits[n - 1];
            level &= ~bit;
            t.mLevels[n] = level;
            t.mSingles[n] = ~bit;
        }
        return t;
    }();
    return tables;
}

} // namespace

const std::vector<sStripRow>& cSwitchLEDUSBDriver::mChannelData120 = GetStripTable(UNIT_TYPE_VARO_A);
const std::vector<sStripRow>& cSwitchLEDUSBDriver::mChannelData168 = GetStripTable(UNIT_TYPE_VARO_B);
const std::vector<sStripRow>& cSwitchLEDUSBDriver::mChannelData216 = GetStripTable(UNIT_TYPE_VARO_C);
const std::vector<sStripRow>& cSwitchLEDUSBDriver::mChannelDataNimoA = GetStripTable(UNIT_TYPE_NIMO_A);
const std::vector<sStripRow>& cSwitchLEDUSBDriver::mChannelDataNimoB = GetStripTable(UNIT_TYPE_NIMO_B);
const std::vector<sStripRow>& cSwitchLEDUSBDriver::mChannelDataNimoC = GetStripTable(UNIT_TYPE_NIMO_C);

// Read through the layout rather than the members: a board made while static objects are still
// being set up must not meet an unbound reference.
const std::vector<sStripRow>& cSwitchLEDUSBDriver::ChannelDataOf(eUnitType type)
{
    return GetStripTable(type);
}

struct cSwitchLEDUSBDriver::sStripElements
{
    std::unique_ptr<cSwitchDriver> mSelect;
    std::unique_ptr<cSwitchDriver> mPAFL;
    std::unique_ptr<cSwitchDriver> mMute;
    std::unique_ptr<cSwitchDriver> mMix;
    std::unique_ptr<cSurfaceLEDDriver> mMixLED;
    std::unique_ptr<cSurfaceMeterDisplayDriver> mMeter;
    std::unique_ptr<cChannelGRMeterDisplay> mGRMeter;
    std::unique_ptr<cSurfaceLEDDriver> mDCAMuteLED;
    std::unique_ptr<cSurfaceRGBLEDDriver> mRotaryLED;
    std::unique_ptr<cSurfaceLEDDriver> mGateLED;
};

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager& manager, bool nimo)
    : cUSBDriverBase(manager)
    , mDiscovery(discovery)
    , mNimo(nimo)
{
    SetKick(true);
    std::memset(mLEDImage, 0xFF, sizeof(mLEDImage));
    for (std::atomic<UBYTE>& byte : mSwitchImage)
        byte.store(0xFF);
    CreateStripElements(discovery.GetUnitType());
    const char* const mains[] = {"Control Surface Main Meter Left", "Control Surface Main Meter Right",
                                 "Control Surface Main Meter Mono"};
    for (UBYTE meter = 0; meter < 3; ++meter) {
        mMainMeters.push_back(
            std::make_unique<cSurfaceMeterDisplayDriver>(mains[meter], *this, UBYTE(mNumberOfStrips + meter), false));
        Remember(mains[meter]);
    }
    CreateFixedElements(discovery.GetUnitType());
    CreateSoftKeys();
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
        UBYTE& gr = mLEDImage[(*mStripTable)[strip].mCells[STRIP_GR_BYTE]];
        gr = mNimo ? UBYTE(gr | 0x0F) : UBYTE((gr & 0x80) | 0x3F);
    }
    AddDriver(kOrderKey, kKickPeriod);
    USBStart();
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver()
{
    RemoveDriver();
    mStrips.clear();
    mMainMeters.clear();
    mSwitchesByName.clear();
    mLEDsByName.clear();
    mFixedSwitches.clear();
    mRadioManagers.clear();
    mFixedLEDs.clear();
    mSoftKeySwitches.clear();
    mSoftKeyLEDs.clear();
}

void cSwitchLEDUSBDriver::Remember(const char* name)
{
    mElementNames.emplace_back(name);
}

void cSwitchLEDUSBDriver::CreateStripElements(eUnitType type)
{
    const std::vector<sStripRow>& table = ChannelDataOf(type);
    if (table.empty()) {
        DebugErrTrace(TRACE_HERE, "Unknown Surface Type");
        return;
    }
    mStripTable = &table;
    mNumberOfStrips = UBYTE(table.size());
    mStrips.resize(mNumberOfStrips);
    for (eBank bank : mDiscovery.GetBankList()) {
        const UBYTE offset = mDiscovery.GetStripOffsetForBank(bank);
        const UBYTE count = mDiscovery.GetNumberOfStripsForBank(bank);
        for (UBYTE i = offset; i < offset + count && i < mNumberOfStrips; ++i) {
            const UWORD* cells = table[i].mCells;
            const int n = i + 1;
            const bool odd = (i % 2) != 0;
            const UBYTE s = UBYTE(cells[STRIP_SWITCH_BYTE]);
            const UWORD l = cells[STRIP_LED_BYTE];
            auto elements = std::make_unique<sStripElements>();
            char name[96];
            auto named = [&](const char* format) {
                std::snprintf(name, sizeof(name), format, n);
                Remember(name);
                return name;
            };
            elements->mSelect = std::make_unique<cSwitchDriver>(named("Control Surface Channel %02d Select Switch"),
                                                                *this, s, odd ? 0x40 : 0x04, l, odd ? 0x20 : 0x02,
                                                                true, false, false, 0);
            elements->mPAFL = std::make_unique<cSwitchDriver>(named("Control Surface Channel %02d PAFL Switch"), *this,
                                                              s, odd ? 0x10 : 0x01, l, odd ? 0x80 : 0x08, true, false,
                                                              false, 0);
            elements->mMute = std::make_unique<cSwitchDriver>(named("Control Surface Channel %02d Mute Switch"), *this,
                                                              s, odd ? 0x80 : 0x08, l, odd ? 0x10 : 0x01, true, false,
                                                              false, 0);
            elements->mMix = std::make_unique<cSwitchDriver>(named("Control Surface Channel %02d Mix Switch"), *this, s,
                                                             odd ? 0x20 : 0x02, NO_LED, 0, true, false, false, 0);
            elements->mMixLED = std::make_unique<cSurfaceLEDDriver>(
                named("Control Surface Channel %02d Mix Switch LED"), *this, l, odd ? 0x40 : 0x04);
            elements->mMeter = std::make_unique<cSurfaceMeterDisplayDriver>(named("Control Surface Channel Meter %02d"),
                                                                             *this, i, mNimo);
            elements->mGRMeter = std::make_unique<cChannelGRMeterDisplay>(named("Control Surface GR Meter %02d"), *this,
                                                                          i, mNimo);
            elements->mDCAMuteLED = std::make_unique<cSurfaceLEDDriver>(named("Control Surface Channel %02d DCA Mute LED"),
                                                                        *this, cells[STRIP_DCA_BYTE],
                                                                        UBYTE(cells[STRIP_DCA_MASK]));
            elements->mRotaryLED = std::make_unique<cSurfaceRGBLEDDriver>(
                named("Control Surface Channel %02d Rotary LED"), *this, cells[STRIP_ROTARY_BYTE],
                cells[STRIP_ROTARY_HIGH] != 0);
            elements->mGateLED = std::make_unique<cSurfaceLEDDriver>(named("Control Surface Channel %02d Gate Active"),
                                                                     *this, cells[STRIP_GATE_BYTE],
                                                                     UBYTE(cells[STRIP_GATE_MASK]));
            mStrips[i] = std::move(elements);
        }
    }
}

void cSwitchLEDUSBDriver::CreateFixedElements(eUnitType type)
{
    for (const sFixedElement& e : GetFixedElements(type)) {
        const char* name = e.mName.c_str();
        switch (e.mKind) {
        case sFixedElement::SWITCH:
            mFixedSwitches.push_back(std::make_unique<cSwitchDriver>(name, *this, e.mSwitchByte, e.mSwitchMask,
                                                                     e.mLEDByte, e.mLEDMask, e.mLatching, e.mRadio,
                                                                     e.mInverted, e.mHoldCount));
            mSwitchesByName[e.mName] = mFixedSwitches.back().get();
            break;
        case sFixedElement::LAYER_SWITCH:
            mFixedSwitches.push_back(
                std::make_unique<cLayerSwitchDriver>(name, *this, e.mSwitchByte, e.mSwitchMask, e.mLEDByte, e.mLEDMask));
            mSwitchesByName[e.mName] = mFixedSwitches.back().get();
            break;
        case sFixedElement::RADIO_MANAGER:
            mRadioManagers.push_back(std::make_unique<cRadioSwitchManager>(name, e.mMemberFormat.c_str(), e.mMembers));
            break;
        case sFixedElement::ENCODER_RADIO_MANAGER:
            mRadioManagers.push_back(
                std::make_unique<cRotaryFnRadioSwitchMgr>(name, e.mMemberFormat.c_str(), e.mMembers));
            break;
        case sFixedElement::LED:
            mFixedLEDs.push_back(std::make_unique<cSurfaceLEDDriver>(name, *this, e.mLEDByte, e.mLEDMask));
            mLEDsByName[e.mName] = mFixedLEDs.back().get();
            break;
        case sFixedElement::RGB_LED:
            mFixedLEDs.push_back(std::make_unique<cSurfaceRGBLEDDriver>(name, *this, e.mLEDByte, e.mLEDMask != 0));
            mLEDsByName[e.mName] = mFixedLEDs.back().get();
            break;
        }
        Remember(name);
    }
}

void cSwitchLEDUSBDriver::CreateSoftKeys()
{
    const std::vector<sSoftKeyLayout>& keys = GetSoftKeyLayout(mNimo);
    for (size_t key = 0; key < keys.size(); ++key) {
        char name[64];
        std::snprintf(name, sizeof(name), "Control Surface User %02d Switch", int(key + 1));
        mSoftKeySwitches.push_back(std::make_unique<cSwitchDriver>(name, *this, keys[key].mSwitchByte,
                                                                   keys[key].mSwitchMask, NO_LED, 0, true, false,
                                                                   false, 0));
        mSoftKeySwitches.back()->SetEnabled(false);
        mSwitchesByName[name] = mSoftKeySwitches.back().get();
        Remember(name);
        std::snprintf(name, sizeof(name), "Control Surface User %02d LED", int(key + 1));
        mSoftKeyLEDs.push_back(
            std::make_unique<cSurfaceRGBLEDDriver>(name, *this, keys[key].mLEDByte, keys[key].mHighNibble));
        mLEDsByName[name] = mSoftKeyLEDs.back().get();
        Remember(name);
    }
}

bool cSwitchLEDUSBDriver::USBSetup()
{
    if (!IsKicked())
        return false;
    SetKick(false);
    return true;
}

bool cSwitchLEDUSBDriver::GetSwitchValue(UBYTE switchByte, UBYTE mask) const
{
    if (switchByte >= SWITCH_IMAGE_SIZE)
        return false;
    return (mSwitchImage[switchByte].load(std::memory_order_acquire) & mask) == 0;
}

void cSwitchLEDUSBDriver::SetSwitchImageByte(UBYTE switchByte, UBYTE value)
{
    if (switchByte >= SWITCH_IMAGE_SIZE)
        return;
    if (mSwitchImage[switchByte].exchange(value, std::memory_order_acq_rel) == value)
        return;
    for (cSwitchDriver* key : mSwitchReaders[switchByte])
        key->KeyImageChanged();
}

void cSwitchLEDUSBDriver::AddSwitchReader(UBYTE switchByte, cSwitchDriver* key)
{
    if (switchByte < SWITCH_IMAGE_SIZE)
        mSwitchReaders[switchByte].push_back(key);
}

void cSwitchLEDUSBDriver::RemoveSwitchReader(UBYTE switchByte, cSwitchDriver* key)
{
    if (switchByte >= SWITCH_IMAGE_SIZE)
        return;
    std::vector<cSwitchDriver*>& readers = mSwitchReaders[switchByte];
    readers.erase(std::remove(readers.begin(), readers.end(), key), readers.end());
}

UBYTE cSwitchLEDUSBDriver::GetImageByte(int index) const
{
    if (index >= 0 && index < LED_IMAGE_SIZE)
        return mLEDImage[index];
    if (index >= LED_IMAGE_SIZE && index < SWITCH_LED_IMAGE_SIZE)
        return mSwitchImage[index - LED_IMAGE_SIZE].load(std::memory_order_acquire);
    return 0xFF;
}

void cSwitchLEDUSBDriver::SetLedValue(UWORD position, UBYTE mask, bool on)
{
    if (position >= LED_IMAGE_SIZE)
        return;
    if (on)
        mLEDImage[position] = UBYTE(mLEDImage[position] & ~mask);
    else
        mLEDImage[position] = UBYTE(mLEDImage[position] | mask);
}

void cSwitchLEDUSBDriver::SetRGBLEDValue(UWORD position, bool highNibble, UBYTE colour)
{
    if (position >= LED_IMAGE_SIZE)
        return;
    const UBYTE nibble = UBYTE(~colour & 0x0F);
    UBYTE& byte = mLEDImage[position];
    byte = highNibble ? UBYTE((byte & 0x0F) | (nibble << 4)) : UBYTE((byte & 0xF0) | nibble);
}

SLONG cSwitchLEDUSBDriver::GetMeterIndex(UBYTE meterId) const
{
    if (meterId < mNumberOfStrips)
        return (*mStripTable)[meterId].mCells[STRIP_METER_BYTE];
    if (meterId < mNumberOfStrips + 3)
        return GetMainMeterByte(mNimo, UBYTE(meterId - mNumberOfStrips));
    DebugErrTrace(TRACE_HERE, "Unknown MeterID %d", int(meterId));
    return -1;
}

void cSwitchLEDUSBDriver::SetMeterLEDs(UBYTE meterId, UBYTE level, UBYTE singleSegment)
{
    const SLONG first = GetMeterIndex(meterId);
    if (first < 0)
        return;
    UBYTE* d = mLEDImage + first;
    if (mNimo && meterId < mNumberOfStrips) {
        const UWORD old = UWORD(d[0] | d[1] << 8);
        const int segment = singleSegment > kNimoSegments ? 0 : singleSegment;
        const UWORD bits = UWORD(((old & kNimoKept) | kNimoLevels[level > kNimoSegments ? kNimoSegments : level])
                                 & kNimoSingles[segment]);
        d[0] = UBYTE(bits);
        d[1] = UBYTE(bits >> 8);
        return;
    }
    const sMeterTables& tables = FullSizeTables();
    const ULONG old = ULONG(d[0]) | ULONG(d[1]) << 8 | ULONG(d[2]) << 16 | ULONG(d[3]) << 24;
    const int segment = singleSegment > kFullSizeSegments ? 0 : singleSegment;
    const ULONG bits = ((old & kFullSizeKept) | tables.mLevels[level > kFullSizeSegments ? kFullSizeSegments : level])
        & tables.mSingles[segment];
    for (int n = 0; n < 4; ++n)
        d[n] = UBYTE(bits >> (8 * n));
}

const sStripRow* cSwitchLEDUSBDriver::GetStripRow(UBYTE strip) const
{
    return strip < mNumberOfStrips ? &(*mStripTable)[strip] : nullptr;
}

cSurfaceMeterDisplayDriver* cSwitchLEDUSBDriver::GetStripMeter(UBYTE strip) const
{
    return strip < mStrips.size() && mStrips[strip] ? mStrips[strip]->mMeter.get() : nullptr;
}

void cSwitchLEDUSBDriver::SetGRMeterLEDs(UBYTE strip, UBYTE level)
{
    const sStripRow* row = GetStripRow(strip);
    if (row == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown GR MeterID %d", int(strip));
        return;
    }
    UBYTE& byte = mLEDImage[row->mCells[STRIP_GR_BYTE]];
    if (mNimo)
        byte = UBYTE((byte & 0xF0) | kNimoGR[level > kNimoGRLEDs ? kNimoGRLEDs : level]);
    else
        byte = UBYTE((byte & 0x80) | kFullSizeGR[level > kFullSizeGRLEDs ? kFullSizeGRLEDs : level]);
}

void cSwitchLEDUSBDriver::SetLCDisplayColour(UBYTE strip, UBYTE colour)
{
    const sStripRow* row = GetStripRow(strip);
    if (row == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown Strip ID %d", int(strip));
        return;
    }
    UBYTE& byte = mLEDImage[row->mCells[STRIP_COLOUR_BYTE]];
    const UBYTE bits = UBYTE(~colour & 0x07);
    byte = row->mCells[STRIP_COLOUR_HIGH] != 0 ? UBYTE((byte & 0x0F) | (bits << 4)) : UBYTE((byte & 0xF0) | bits);
}

void cSwitchLEDUSBDriver::SetChannelPeakLED(UBYTE strip, bool on)
{
    const sStripRow* row = GetStripRow(strip);
    if (row == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown Strip ID %d", int(strip));
        return;
    }
    SetLedValue(row->mCells[STRIP_PEAK_BYTE], UBYTE(row->mCells[STRIP_PEAK_MASK]), on);
}

cSwitchDriver* cSwitchLEDUSBDriver::FindSwitch(const std::string& name) const
{
    const auto found = mSwitchesByName.find(name);
    return found != mSwitchesByName.end() ? found->second : nullptr;
}

cLEDBaseDriver* cSwitchLEDUSBDriver::FindLED(const std::string& name) const
{
    const auto found = mLEDsByName.find(name);
    return found != mLEDsByName.end() ? found->second : nullptr;
}

void cSwitchLEDUSBDriver::EnableHPFControls(bool enabled)
{
    if (cSwitchDriver* key = FindSwitch("Control Surface HPF In Switch"))
        key->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnableLPFControls(bool enabled)
{
    if (cSwitchDriver* key = FindSwitch("Control Surface LPF In Switch"))
        key->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnablePreAmpControls(bool enabled)
{
    for (const char* name : {"Control Surface 48V Switch", "Control Surface Pad Switch"}) {
        if (cSwitchDriver* key = FindSwitch(name))
            key->SetEnabled(enabled);
    }
}

void cSwitchLEDUSBDriver::EnablePreAmpTrimControls(bool enabled)
{
    if (cSwitchDriver* key = FindSwitch("Control Surface Polarity Switch"))
        key->SetEnabled(enabled);
    if (auto* led = dynamic_cast<cSurfaceLEDDriver*>(FindLED("Control Surface Preamp Peak LED")))
        led->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnablePEQControls(bool enabled)
{
    for (const char* name : {"Control Surface PEQ In Switch", "Control Surface Width Shift Switch"}) {
        if (cSwitchDriver* key = FindSwitch(name))
            key->SetEnabled(enabled);
    }
}
