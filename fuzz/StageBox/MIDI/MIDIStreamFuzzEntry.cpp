#include "fuzz/StageBox/MIDI/MIDIStreamFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/AbstractMIDISendReceiver.h"
#include "QRVCommon/MIDIManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MIDI/StageBoxMIDIControls.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr UWORD kHighestLevel = 0x89FF;
} // namespace

// Accepts what exists on a rack and remembers anything else.
class cMIDIFuzzCheckingControls : public cStageBoxMIDIControls
{
public:
    bool mFault = false;

    void RegisterMIDIManager(cStageBoxMIDIManager*) override {}
    void SetInputMute(UBYTE input, bool) override { Check(input < 128); }
    void SetInputLevel(UBYTE input, UWORD level) override { Check(input < 128 && level <= kHighestLevel); }
    void SetInputDCAAssign(UBYTE input, UBYTE dca, bool) override { Check(input < 128 && dca < 32); }
    void SetInputMainOn(UBYTE input, bool) override { Check(input < 128); }
    void SetInputSendLevel(UBYTE input, UBYTE mix, UWORD level) override
    {
        Check(input < 128 && mix < 64 && level <= kHighestLevel);
    }
    void SetMixMute(UBYTE mix, bool) override { Check(mix < 64); }
    void SetMixLevel(UBYTE mix, UWORD level) override { Check(mix < 64 && level <= kHighestLevel); }
    void SetMixDCAAssign(UBYTE mix, UBYTE dca, bool) override { Check(mix < 64 && dca < 32); }
    void SetMixMainOn(UBYTE mix, bool) override { Check(mix < 64); }
    void SetMixAuxLevel(UBYTE mix, UBYTE destination, UWORD level) override
    {
        Check(mix < 64 && destination < 64 && level <= kHighestLevel);
    }
    void SetMixMatrixLevel(UBYTE mix, UBYTE destination, UWORD level) override
    {
        Check(mix < 64 && destination < 64 && level <= kHighestLevel);
    }
    void SetDCAMute(UBYTE dca, bool) override { Check(dca < 32); }
    void SetDCALevel(UBYTE dca, UWORD level) override { Check(dca < 24 && level <= kHighestLevel); }
    void SetFXReturnMute(UBYTE fxReturn, bool) override { Check(fxReturn < 16); }
    void SetFXReturnLevel(UBYTE fxReturn, UWORD level) override { Check(fxReturn < 16 && level <= kHighestLevel); }
    void SetFXReturnDCAAssign(UBYTE fxReturn, UBYTE dca, bool) override { Check(fxReturn < 16 && dca < 32); }
    void SetFXReturnMainOn(UBYTE fxReturn, bool) override { Check(fxReturn < 16); }
    void SetFXReturnSendLevel(UBYTE fxReturn, UBYTE mix, UWORD level) override
    {
        Check(fxReturn < 16 && mix < 64 && level <= kHighestLevel);
    }
    void SetFXSendMute(UBYTE fxSend, bool) override { Check(fxSend < 16); }
    void SetFXSendLevel(UBYTE fxSend, UWORD level) override { Check(fxSend < 16 && level <= kHighestLevel); }
    void SetFXSendDCAAssign(UBYTE fxSend, UBYTE dca, bool) override { Check(fxSend < 16 && dca < 32); }
    const char* GetChannelName(eChannelStripType, UBYTE) const override { return "Name\xFFXY"; }
    void SetChannelName(eChannelStripType type, UBYTE, const char* name) override
    {
        Check(type != CST_NONE && name != nullptr && std::strlen(name) == 8);
    }
    UBYTE GetChannelColour(eChannelStripType, UBYTE) const override { return 0xFF; }
    void SetChannelColour(eChannelStripType type, UBYTE, UBYTE) override { Check(type != CST_NONE); }
    void SetPreampGain(UBYTE preamp, SWORD gain) override { Check(preamp < 128 && gain >= 1280 && gain <= 15360); }
    void SetPreampPad(UBYTE preamp, bool) override { Check(preamp < 128); }
    void SetPreampPhantomPower(UBYTE preamp, bool) override { Check(preamp < 128); }
    bool GetPreampPad(UBYTE preamp) const override { return preamp % 2 == 0; }
    bool GetPreampPhantomPower(UBYTE preamp) const override { return preamp % 3 == 0; }
    void SetGlobalTempo(UWORD) override {}

private:
    void Check(bool good)
    {
        if (!good)
            mFault = true;
    }
};

// A client's stream, handed out as a socket connection hands it out.
class cMIDIFuzzPort : public cAbstractMIDISendReceiver
{
public:
    std::vector<UBYTE> mReceived;
    size_t mTaken = 0;

    UWORD GetData(UBYTE* buffer, UWORD capacity) override
    {
        const size_t count = std::min<size_t>(capacity, mReceived.size() - mTaken);
        if (count > 0)
            std::memcpy(buffer, mReceived.data() + mTaken, count);
        mTaken += count;
        return UWORD(count);
    }
    void SendData(const UBYTE*, UWORD) override {}
};

// Stands for the rack's scene manager on the MIDI Manager's program changes: every recall names
// a scene that exists, and one tick asks for one recall at most.
class cMIDIFuzzSceneRecalls : public cNetObject
{
public:
    cMIDIFuzzSceneRecalls()
        : cNetObject("MIDI Fuzz Scene Recalls", 5, false, false)
    {
    }
    ~cMIDIFuzzSceneRecalls() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != cStageBoxMIDIManager::kSceneRecallParameter) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        ++mRecallsThisTick;
        if (!message.IsInPayload(0, 2) || message.GetDataBufferUWORD(0) >= cStageBoxMIDIManager::kNumberOfScenes)
            mFault = true;
    }

    int mRecallsThisTick = 0;
    bool mFault = false;
};

namespace {

void Deliver()
{
    DeliverQueuedUntilSettled(100000);
}

void Tick()
{
    cKVNetMessage tick;
    MakeTickMessage(tick);
    SyscallSendMessage(tick);
    Deliver();
}

// Puts the listener's parameter on the inform list of the object's parameter.
void Link(const cNetObject& object, UWORD parameter, const cNetObject& listener)
{
    cKVNetMessage message;
    MakeLocalLinkRequest(message, object.GetHandle(), parameter, listener.GetHandle(), parameter, false);
    SyscallSendMessage(message);
    Deliver();
}

} // namespace

struct cMIDIStreamFuzzRack::sParts
{
    cRKIdentification mIdentity;
    cMIDIFuzzCheckingControls mControls;
    cStageBoxMIDIManager mManager{cStageBoxMIDIManager::kObjectName, &mControls, nullptr, nullptr};
    cMIDIFuzzPort mPort;
    cMIDIManager mPortManager{"TCP MIDI Manager 00", &mPort};
    cMIDIFuzzSceneRecalls mRecalls;
};

cMIDIStreamFuzzRack::cMIDIStreamFuzzRack()
    : mParts(std::make_unique<sParts>())
{
    gRKIdentification = &mParts->mIdentity;
    Deliver();
    Link(mParts->mManager, cMIDIManager::kOffNodeMIDIParameter, mParts->mPortManager);
    Link(mParts->mPortManager, cMIDIManager::kOffNodeMIDIParameter, mParts->mManager);
    Link(mParts->mManager, cStageBoxMIDIManager::kSceneRecallParameter, mParts->mRecalls);
}

cMIDIStreamFuzzRack::~cMIDIStreamFuzzRack()
{
    mParts.reset();
    Deliver();
    gRKIdentification = nullptr;
}

bool RunMIDIStreamFuzzInput(cMIDIStreamFuzzRack& rack, const UBYTE* data, size_t size)
{
    if (data == nullptr || size < 1)
        return true;
    cMIDIStreamFuzzRack::sParts& parts = rack.Parts();
    parts.mControls.mFault = false;
    parts.mRecalls.mFault = false;
    bool tooManyRecalls = false;
    const auto tick = [&parts, &tooManyRecalls] {
        parts.mRecalls.mRecallsThisTick = 0;
        Tick();
        tooManyRecalls = tooManyRecalls || parts.mRecalls.mRecallsThisTick > 1;
    };
    const UBYTE* rest = data + 1;
    const size_t restSize = std::min<size_t>(size - 1, 0xFFFF);
    if (data[0] % 2 == 0) {
        cKVNetMessage message{UWORD(restSize)};
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = parts.mManager.GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = cMIDIManager::kOffNodeMIDIParameter;
        if (restSize > 0)
            message.SetDataBufferBytes(rest, int(restSize), 0);
        SyscallSendMessage(message);
        Deliver();
        tick();
    } else {
        parts.mPort.mReceived.assign(rest, rest + restSize);
        parts.mPort.mTaken = 0;
        while (parts.mPort.mTaken < parts.mPort.mReceived.size())
            tick();
        tick();
    }
    return !parts.mControls.mFault && !parts.mRecalls.mFault && !tooManyRecalls;
}
