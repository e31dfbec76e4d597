#include "fuzz/StageBox/ChannelSelectorFuzzCases.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ChannelMapper/ChannelSelector.h"
#include "tests/StageBox/ChannelMapper/ChannelSelectorTestRack.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <algorithm>

namespace {

// What one record may start; a link waiting for ever would otherwise never empty the queue.
constexpr ULONG kSelectorFuzzDeliveriesPerRecord = 200000;

class cSelectorFuzzReader
{
public:
    cSelectorFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }
    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    size_t Take(size_t length, const UBYTE*& start)
    {
        const size_t offset = std::min(mOffset, mSize);
        const size_t available = std::min(length, mSize - offset);
        start = mData + offset;
        mOffset = offset + available;
        return available;
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

bool SelectionValid(const cChannelSelector& selector)
{
    const bool kindValid = selector.GetSelectedKind() == cChannelSelector::KIND_NOTHING
        || selector.GetSelectedIndex() < cChannelSelector::NumberOfChannels(selector.GetSelectedKind());
    return kindValid && selector.GetPAFLNumber() < cChannelSelector::kNumberOfPAFLBuses;
}

} // namespace

cChannelSelectorFuzzCases::cChannelSelectorFuzzCases(cKVNetTestSystem& system)
    : mSystem(system)
{
    const sMixerConfigurationSettings configuration = cChannelSelectorTestRack::SmallConfiguration();
    mPatch = std::make_unique<cChannelSelectorTestPatch>(configuration);
    for (UBYTE input = 0; input < 16; ++input)
        mPatch->SetInputSource(input, SOURCE_LOCAL_INPUT, UWORD(input / 2));
    mPatch->SetMixExternalSource(4, SOURCE_LOCAL_INPUT, 20);
    mQSnakeStatus = std::make_unique<cQSnakeStatusManager>(QSNAKE_LOCATION_RACK);
    mPortBCards = std::make_unique<cPortBPlusManager>();
    mPeers = std::make_unique<cChannelSelectorPeers>(configuration);
    mSurface = std::make_unique<cRecordingNetObject>("Fuzz Surface Channel Selector",
                                                     cChannelSelector::kNumberOfSelectedChannelParameters);
    // Nothing here reads what the peers and the surface receive: kept, the selector's links
    // filled them with a gigabyte of messages over a long run, past libFuzzer's memory limit.
    mPeers->SetKeepingReceived(false);
    mSurface->SetKeepingReceived(false);
    sChannelSelectorHardware hardware;
    hardware.mQSnakeStatus = mQSnakeStatus.get();
    hardware.mPortBCards = mPortBCards.get();
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[2] = 1;
    mSelector = std::make_unique<cChannelSelector>("Control Surface Channel Selector 08", "", configuration, stereo,
                                                   *mPatch, hardware);
    mSystem.DeliverAll(100000000);
}

void cChannelSelectorFuzzCases::ForgetReceived()
{
    mPeers->ForgetReceived();
    mSurface->ClearReceived();
}

cChannelSelectorFuzzCases::~cChannelSelectorFuzzCases()
{
    mSelector.reset();
    mSurface.reset();
    mPeers.reset();
    mPatch.reset();
}

sChannelSelectorFuzzOutcome RunChannelSelectorFuzzInput(cChannelSelectorFuzzCases& cases, const UBYTE* data,
                                                        size_t size)
{
    sChannelSelectorFuzzOutcome outcome;
    cSelectorFuzzReader reader(data, size);
    while (!reader.AtEnd()) {
        const UBYTE kind = UBYTE(reader.Byte() % 5);
        UWORD method = 0;
        size_t length = 0;
        bool fromSurface = false;
        switch (kind) {
        case 0:
            method = cChannelSelector::kSelectMethod;
            length = 3;
            fromSurface = true;
            break;
        case 1:
            method = UWORD(cChannelSelector::kGraphDataBase + reader.Byte());
            length = reader.Byte();
            break;
        case 2:
            method = UWORD(cChannelSelector::kGraphRedrawBase + reader.Byte());
            break;
        case 3:
            method = UWORD(PARAMETER_BASE + reader.Byte() % cChannelSelector::kNumberOfSelectedChannelParameters);
            length = reader.Byte();
            fromSurface = true;
            break;
        default: {
            const UBYTE high = reader.Byte();
            const UWORD offset = UWORD(high << 8 | reader.Byte());
            method = UWORD(cChannelSelector::kFirstPerChannelParameter
                           + offset % (cChannelSelector::kNumberOfPerChannelParameters + 1));
            length = reader.Byte();
            break;
        }
        }
        const UBYTE* payload = nullptr;
        length = reader.Take(length, payload);

        cKVNetMessage message{UWORD(length)};
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = cases.Selector().GetHandle();
        message.mSource = fromSurface ? cases.Surface().GetHandle() : INVALID_HANDLE;
        message.mMethod = method;
        if (length != 0)
            message.SetDataBufferBytes(payload, int(length), 0);
        SyscallSendMessage(message);
        ++outcome.mMessagesPosted;
        cases.System().DeliverAll(kSelectorFuzzDeliveriesPerRecord);
        if (SyscallGetNumberOfMessagesInBuffer() != 0) {
            gRegistryRouter->DiscardQueuedMessages();
            outcome.mQueueDrained = false;
        }
        outcome.mSelectionValid = SelectionValid(cases.Selector()) && outcome.mSelectionValid;
    }
    cases.ForgetReceived();
    return outcome;
}
