#include "Surface/Core/Audio/SurfaceChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "Surface/Core/Audio/SurfaceOutputPolarity.h"

#include <QMutexLocker>

namespace {

struct sSequenceDefinition
{
    eChannelMapperPorts mPort;
    UWORD mChannels;
};

const sSequenceDefinition kSequenceRAMDefinition[cSurfaceChannelMapper::kNumberOfPorts] = {
    {SURFACE_LOCAL_ANALOGUE_OUTPUTS_PORT, 8}, {SURFACE_LOCAL_DIGITAL_OUTPUTS_PORT, 6},
    {SURFACE_HEADPHONE_OUTPUTS_PORT, 2},      {SURFACE_VLX_OUTPUTS_PORT, 304},
    {SURFACE_IO_MODULE_1_PORT, 128},          {SURFACE_IO_MODULE_2_PORT, 128},
    {SURFACE_USB_RECORD_PORT, 2},             {SURFACE_QSNAKE_OUTPUTS_PORT, 32},
};

} // namespace

cSurfaceChannelMapper::cSurfaceChannelMapper(cNonVolatileStorageManager& storage,
                                             cQSnakeStatusManager* qsnakeStatusManager,
                                             const std::array<cQSnakeStatusManager*, 2>& portBStatusManagers)
    : mQSnakeStatusManager(qsnakeStatusManager)
    , mPortBStatusManagers(portBStatusManagers)
{
    UWORD entry = 0;
    for (const sSequenceDefinition& definition : kSequenceRAMDefinition)
        for (UWORD channel = 0; channel < definition.mChannels; ++channel) {
            if (entry >= kImageSize) {
                DebugErrTrace(TRACE_HERE, "ChannelMap size exceeded!");
                continue;
            }
            mSequenceRAM[entry++] = UWORD(0x8000 | definition.mPort << 11 | channel);
        }
    {
        QMutexLocker lock(&mMutex);
        mCoefficientRAM[0].mValue = kUnity;
        mCoefficientRAM[1].mValue = -kUnity;
        mCoefficientRAMChanged = true;
    }
    mPolarity = std::make_unique<cSurfaceOutputPolarity>(storage, this);
    ConfigureFixedRouting();
}

cSurfaceChannelMapper::~cSurfaceChannelMapper() = default;

void cSurfaceChannelMapper::ConfigureFixedRouting()
{
    ConfigureLocalOutputs();
    ConfigureHeadphoneOutputs();
    ConfigureQSnakeOutputs();
    ConfigureIOModuleOutputs();
    ConfigureUSBRecordOutputs();
    ConfigureVLXOutputs();
}

UWORD cSurfaceChannelMapper::GetChannelMapIndex(eChannelMapperPorts port) const
{
    UWORD index = 0;
    for (const sSequenceDefinition& definition : kSequenceRAMDefinition) {
        if (definition.mPort == port)
            return index;
        index = UWORD(index + definition.mChannels);
    }
    DebugErrTrace(TRACE_HERE, "ChannelMapperPort- %d, Not found!", int(port));
    return index;
}

void cSurfaceChannelMapper::Route(eChannelMapperPorts port, UWORD offset, UWORD count, UBYTE kind, UWORD first,
                                  UWORD addressBase, UWORD addressStep, const bool* polarity)
{
    QMutexLocker lock(&mMutex);
    const UWORD base = UWORD(GetChannelMapIndex(port) + offset);
    for (UWORD i = 0; i < count; ++i) {
        const UWORD index = UWORD(base + i);
        if (index >= kImageSize) {
            DebugErrTrace(TRACE_HERE, "ChannelMapIndex out of range: ChannelMapIndex: %d,  i: %d, == %d > %d", int(base),
                          int(i), int(index), int(kImageSize - 1));
            return;
        }
        sChannelMapEntry& entry = mChannelMap[index];
        entry.mUnrouted = 0;
        entry.mSourceKind = kind;
        entry.mSourceChannel = UWORD(first + i);
        entry.mPolarity = polarity != nullptr && polarity[i] ? 1 : 0;
        entry.mCoefficientAddress = polarity != nullptr ? entry.mPolarity : UWORD(addressBase + addressStep * i);
        entry.mChanged = 1;
    }
    mChannelMapChanged = true;
}

// The 14 local outputs, analogue then digital, each with its stored polarity: a restart must
// route them as the last change left them. The six digital outputs take their flags as well,
// where a fixed normal routing would leave a polarity the person inverted on the screen doing
// nothing to the signal.
void cSurfaceChannelMapper::ConfigureLocalOutputs()
{
    bool polarity[cSurfaceOutputPolarity::kNumberOfLocalOutputs];
    for (UBYTE i = 0; i < cSurfaceOutputPolarity::kNumberOfLocalOutputs; ++i)
        polarity[i] = mPolarity->IsLocalOutputInverted(i);
    Route(SURFACE_LOCAL_ANALOGUE_OUTPUTS_PORT, 0, 8, VLX_INPUTS.mKind, 0, 0, 0, polarity);
    Route(SURFACE_LOCAL_DIGITAL_OUTPUTS_PORT, 0, 6, VLX_INPUTS.mKind, 8, 0, 0, polarity + 8);
}

void cSurfaceChannelMapper::ConfigureHeadphoneOutputs()
{
    Route(SURFACE_HEADPHONE_OUTPUTS_PORT, 0, 2, VLX_INPUTS.mKind, 14, 0, 0, nullptr);
}

void cSurfaceChannelMapper::ConfigureQSnakeOutputs()
{
    bool polarity[32];
    for (UBYTE i = 0; i < 32; ++i)
        polarity[i] = mPolarity->IsQSnakeOutputInverted(i);
    Route(SURFACE_QSNAKE_OUTPUTS_PORT, 0, 32, VLX_INPUTS.mKind, 16, 0, 0, polarity);
}

void cSurfaceChannelMapper::ConfigureIOModuleOutputs()
{
    bool polarity[128];
    for (UBYTE slot = 0; slot < 2; ++slot) {
        for (UBYTE i = 0; i < 128; ++i)
            polarity[i] = mPolarity->IsPortBOutputInverted(slot, i);
        Route(slot == 0 ? SURFACE_IO_MODULE_1_PORT : SURFACE_IO_MODULE_2_PORT, 0, 128, VLX_INPUTS.mKind,
              UWORD(48 + 128 * slot), 0, 0, polarity);
    }
}

void cSurfaceChannelMapper::ConfigureUSBRecordOutputs()
{
    Route(SURFACE_USB_RECORD_PORT, 0, 2, VLX_INPUTS.mKind, 304, 0, 0, nullptr);
}

void cSurfaceChannelMapper::ConfigureVLXOutputs()
{
    Route(SURFACE_VLX_OUTPUTS_PORT, 0, 8, SURFACE_ANALOGUE_INPUTS.mKind, 0, kSurfaceInputBase, 2, nullptr);
    Route(SURFACE_VLX_OUTPUTS_PORT, 8, 4, SURFACE_DIGITAL_INPUTS.mKind, 0, 0, 0, nullptr);
    Route(SURFACE_VLX_OUTPUTS_PORT, 12, 32, QSNAKE_INPUTS.mKind, 0, kQSnakeInputBase, 2, nullptr);
    Route(SURFACE_VLX_OUTPUTS_PORT, 44, 128, IO_MODULE_1_INPUTS.mKind, 0, kPortBInputBase, 2, nullptr);
    Route(SURFACE_VLX_OUTPUTS_PORT, 172, 128, IO_MODULE_2_INPUTS.mKind, 0, kPortBInputBase + 256, 2, nullptr);
    Route(SURFACE_VLX_OUTPUTS_PORT, 300, 2, USB_PLAYBACK_INPUTS.mKind, 0, 0, 0, nullptr);
}

void cSurfaceChannelMapper::SetOutputPolarity(UWORD index, bool inverted)
{
    QMutexLocker lock(&mMutex);
    sChannelMapEntry& entry = mChannelMap[index];
    entry.mPolarity = inverted ? 1 : 0;
    entry.mCoefficientAddress = entry.mPolarity;
    entry.mChanged = 1;
    mChannelMapChanged = true;
}

// The 14 local outputs are the analogue port followed by the digital one; a digital output's
// flag is applied like an analogue one's, so that inverting it inverts the signal.
void cSurfaceChannelMapper::NewSurfaceOutputPolarity(UBYTE output)
{
    if (output >= cSurfaceOutputPolarity::kNumberOfLocalOutputs) {
        DebugErrTrace(TRACE_HERE, "Surface output %d out of range", int(output));
        return;
    }
    SetOutputPolarity(UWORD(GetChannelMapIndex(SURFACE_LOCAL_ANALOGUE_OUTPUTS_PORT) + output),
                      mPolarity->IsLocalOutputInverted(output));
}

void cSurfaceChannelMapper::NewSurfaceQSnakePolarity(UBYTE output)
{
    if (output >= cSurfaceOutputPolarity::kNumberOfQSnakeOutputs) {
        DebugErrTrace(TRACE_HERE, "Surface expander output %d out of range", int(output));
        return;
    }
    SetOutputPolarity(UWORD(GetChannelMapIndex(SURFACE_QSNAKE_OUTPUTS_PORT) + output),
                      mPolarity->IsQSnakeOutputInverted(output));
}

void cSurfaceChannelMapper::NewSurfaceQSnakePortBPolarity(UBYTE slot, UBYTE output)
{
    if (slot > 1) {
        DebugErrTrace(TRACE_HERE, "Unhandled Port B Slot Index %d", int(slot));
        return;
    }
    if (output >= cSurfaceOutputPolarity::kNumberOfPortBOutputs) {
        DebugErrTrace(TRACE_HERE, "Port B output %d out of range", int(output));
        return;
    }
    const eChannelMapperPorts port = slot == 0 ? SURFACE_IO_MODULE_1_PORT : SURFACE_IO_MODULE_2_PORT;
    SetOutputPolarity(UWORD(GetChannelMapIndex(port) + output), mPolarity->IsPortBOutputInverted(slot, output));
}

bool cSurfaceChannelMapper::StoreCoefficientPair(UWORD address, SLONG value)
{
    if (address + 1 >= kCoefficientRAMSize)
        return false;
    if (mCoefficientRAM[address].mValue == value && mCoefficientRAM[address + 1].mValue == -value)
        return false;
    mCoefficientRAM[address] = {1, value};
    mCoefficientRAM[address + 1] = {1, -value};
    mCoefficientRAMChanged = true;
    return true;
}

void cSurfaceChannelMapper::SetSurfaceInputGain(UBYTE input, SWORD gain)
{
    QMutexLocker lock(&mMutex);
    if (mScenePreview)
        return;
    if (input >= SURFACE_ANALOGUE_INPUTS.mCount) {
        DebugErrTrace(TRACE_HERE, "Surface input %d out of range", int(input));
        return;
    }
    StoreCoefficientPair(UWORD(kSurfaceInputBase + 2 * input), COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0));
}

const cQSnakeStatusManager* cSurfaceChannelMapper::PortBManager(UBYTE slot) const
{
    return slot < 2 ? mPortBStatusManagers[slot] : nullptr;
}

void cSurfaceChannelMapper::SetQSnakeInputGain(UBYTE input, SWORD gain, bool portB)
{
    QMutexLocker lock(&mMutex);
    if (mScenePreview)
        return;
    const cQSnakeStatusManager* manager = portB ? PortBManager(UBYTE(input >> 7)) : mQSnakeStatusManager;
    if (manager == nullptr)
        return;
    const UBYTE pair = portB ? UBYTE(2 * ((input >> 5) & 0x3)) : 0;
    const UBYTE channel = portB ? UBYTE(input & 0x1F) : input;
    if (!portB && channel >= QSNAKE_INPUTS.mCount) {
        DebugErrTrace(TRACE_HERE, "Surface expander input %d out of range", int(input));
        return;
    }
    UBYTE device = 0;
    UBYTE card = 0;
    if (channel > 15 && manager->IsDeviceConnected(UBYTE(pair + 1))) {
        device = UBYTE(pair + 1);
        card = UBYTE((channel - 16) / 8);
    } else if (manager->IsDeviceConnected(pair)) {
        device = pair;
        card = UBYTE(channel / 8);
    } else {
        return;
    }
    if (!manager->IsAnalogueInputCard(device, card))
        return;
    const UWORD base = portB ? kPortBInputBase : kQSnakeInputBase;
    StoreCoefficientPair(UWORD(base + 2 * input), COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0));
}

void cSurfaceChannelMapper::QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device,
                                                      eQSnakeUnitType type)
{
    QMutexLocker lock(&mMutex);
    const cQSnakeStatusManager* manager = nullptr;
    UWORD base = kPortBInputBase;
    UWORD firstChannel = 0;
    switch (location) {
    case QSNAKE_LOCATION_SURFACE:
        if (device != QSNAKE_DEVICE_0 && device != QSNAKE_DEVICE_1) {
            DebugErrTrace(TRACE_HERE, "Unhandled QSnakeDevice %d", int(device));
            return;
        }
        manager = mQSnakeStatusManager;
        base = kQSnakeInputBase;
        firstChannel = device == QSNAKE_DEVICE_1 ? 16 : 0;
        break;
    case QSNAKE_LOCATION_SURFACE_IO_PORT_4:
    case QSNAKE_LOCATION_SURFACE_IO_PORT_5:
        manager = PortBManager(location == QSNAKE_LOCATION_SURFACE_IO_PORT_4 ? 0 : 1);
        firstChannel = UWORD(16 * cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(device) +
                             (location == QSNAKE_LOCATION_SURFACE_IO_PORT_5 ? 128 : 0));
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled QSnakeLocation %d", int(location));
        return;
    }
    if (manager == nullptr)
        return;
    const UBYTE deviceId = cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(device);
    const UBYTE cards = cQSnakeStatusManager::GetNumberOfIOCardsForUnitType(type);
    for (UBYTE slot = 0; slot < cards; ++slot) {
        if (manager->IsAnalogueInputCard(deviceId, slot))
            continue;
        // Digital inputs keep unity gain.
        const UWORD channel = UWORD(firstChannel + 8 * slot);
        for (UWORD i = 0; i < 8; ++i) {
            const UWORD address = UWORD(base + ((2 * channel + 2 * i) & 0x1FE));
            mCoefficientRAM[address] = {1, kUnity};
            mCoefficientRAM[address + 1] = {1, -kUnity};
        }
        mCoefficientRAMChanged = true;
    }
}

void cSurfaceChannelMapper::ClearChangedFlags()
{
    QMutexLocker lock(&mMutex);
    if (mCoefficientRAMChanged) {
        for (sCoefficient& coefficient : mCoefficientRAM)
            coefficient.mChanged = 0;
        mCoefficientRAMChanged = false;
    }
    if (mChannelMapChanged) {
        for (sChannelMapEntry& entry : mChannelMap)
            entry.mChanged = 0;
        mChannelMapChanged = false;
    }
}

cSurfaceChannelMapper::sChannelMapEntry cSurfaceChannelMapper::GetChannelMapEntry(UWORD index) const
{
    QMutexLocker lock(&mMutex);
    return index < kImageSize ? mChannelMap[index] : sChannelMapEntry();
}

cSurfaceChannelMapper::sCoefficient cSurfaceChannelMapper::GetCoefficient(UWORD address) const
{
    QMutexLocker lock(&mMutex);
    return address < kCoefficientRAMSize ? mCoefficientRAM[address] : sCoefficient();
}

bool cSurfaceChannelMapper::IsChannelMapChanged() const
{
    QMutexLocker lock(&mMutex);
    return mChannelMapChanged;
}

bool cSurfaceChannelMapper::IsCoefficientRAMChanged() const
{
    QMutexLocker lock(&mMutex);
    return mCoefficientRAMChanged;
}
