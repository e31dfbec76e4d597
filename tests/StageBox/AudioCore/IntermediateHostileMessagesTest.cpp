#include "tests/StageBox/AudioCore/AudioCoreTestBench.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Processing/HighPassFilter.h"
#include "StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Messages a peer may send any object of the rack: a parameter without its payload, a word
// parameter with one byte, a method the object does not have. Each is refused or unknown, so it
// changes nothing and is told to nobody; the sender gets at most one answer. Linked front ends
// stand on every parameter of every intermediate, as screens and surfaces would, so a message
// passed on anyway is counted.
namespace {

// An intermediate that answered or passed on more than this was not stopped.
constexpr ULONG kDeliveryBound = 1000;

// The intermediates of the first mono input, the stereo pair 03/04, the first FX return, a mono
// and a stereo mix and the talkback filter: every kind the rack builds, mono and paired.
bool IsSampledIntermediate(const std::string& name)
{
    const std::string suffix = " - Intermediate";
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (const char* sample : {"Channel 01 ", "Channel 03 ", "Return 01 ", "Talkback "}) {
        if (name.find(sample) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<cNetObject*> SampledIntermediates()
{
    std::vector<cNetObject*> objects;
    for (ULONG handle = 1; handle <= cRegistryRouter::kMaximumHandle; ++handle) {
        cNetObject* object = gRegistryRouter->GetObject(UWORD(handle));
        if (object != nullptr && IsSampledIntermediate(object->GetName()))
            objects.push_back(object);
    }
    return objects;
}

class IntermediateHostileMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sIPStereoConfigurationData stereo;
        stereo.mIsStereo[1] = 1;
        mBench.Build(StandardTestConfiguration(), stereo);
        mIntermediates = SampledIntermediates();
    }

    // A front end on every parameter of the object, told each change.
    void LinkFrontEnds(const cNetObject& object)
    {
        const UWORD parameters = object.GetNumberOfParameters();
        mFrontEnds.push_back(std::make_unique<cRecordingNetObject>(
            ("Front End of " + std::to_string(object.GetHandle())).c_str(), parameters));
        for (UWORD p = 0; p < parameters; ++p)
            AddListener(mBench.System(), object, UWORD(PARAMETER_BASE + p), *mFrontEnds.back(),
                        UWORD(PARAMETER_BASE + p), false);
    }

    // Posts the message from the peer and delivers what follows; the messages the rack sent
    // because of it (answers and informs alike), and whether the queue drained.
    ULONG SentInConsequence(const cNetObject& object, UWORD method, UWORD length, bool& drained)
    {
        cKVNetMessage message{length};
        for (UWORD i = 0; i < length; ++i)
            message.SetDataBufferUBYTE(0xFF, i);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = object.GetHandle();
        message.mSource = mPeer.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        const ULONG delivered = mBench.System().DeliverAll(kDeliveryBound);
        drained = SyscallGetNumberOfMessagesInBuffer() == 0;
        return delivered > 0 ? delivered - 1 : 0;
    }

    void ExpectAtMostOneAnswer(const cNetObject& object, UWORD method, UWORD length)
    {
        mPeer.ClearReceived();
        bool drained = false;
        const ULONG sent = SentInConsequence(object, method, length, drained);
        const ULONG answers = ULONG(mPeer.Received().size());
        EXPECT_TRUE(drained && answers <= 1 && sent == answers)
            << object.GetName() << ": method 0x" << std::hex << method << std::dec << " with " << length
            << " bytes set off " << sent << " messages, " << answers << " of them answers to the peer"
            << (drained ? "" : ", and the queue did not drain");
    }

    cAudioCoreTestBench mBench;
    cRecordingNetObject mPeer{"Hostile Peer", 4};
    std::vector<cNetObject*> mIntermediates;
    std::vector<std::unique_ptr<cRecordingNetObject>> mFrontEnds;
};

TEST_F(IntermediateHostileMessagesTest, RefusedAndUnknownMessagesAreToldToNobodyAndAnsweredAtMostOnce)
{
    ASSERT_GE(mIntermediates.size(), 20u);
    for (cNetObject* object : mIntermediates)
        LinkFrontEnds(*object);
    mBench.DeliverAll();

    for (cNetObject* object : mIntermediates) {
        const UWORD parameters = object->GetNumberOfParameters();
        for (UWORD p = 0; p < parameters; ++p) {
            // Every parameter carries at least one byte.
            ExpectAtMostOneAnswer(*object, UWORD(PARAMETER_BASE + p), 0);
            // One byte where a word or a record is wanted is refused; where it is whole, the
            // value is taken and informed as usual, which is not what this counts.
            const size_t logged = mBench.System().Log().EntryCount();
            mPeer.ClearReceived();
            bool drained = false;
            const ULONG sent = SentInConsequence(*object, UWORD(PARAMETER_BASE + p), 1, drained);
            EXPECT_TRUE(drained) << object->GetName() << ": parameter " << p << " with one byte";
            if (mBench.System().Log().CountErrorsSince(logged, "refused: payload length") > 0)
                EXPECT_EQ(sent, 0u) << object->GetName() << ": parameter " << p << " refused one byte and still sent";
        }
        // Methods the object does not have: beyond its parameters, commands, replies, the
        // registry's own and the store protocol's (whose base answer is one M_REPLY_FAIL).
        for (UWORD method : {UWORD(PARAMETER_BASE + parameters), UWORD(0x13FF), UWORD(0x100), UWORD(0x1FF),
                             UWORD(M_REPLY_OK), UWORD(M_REPLY_FAIL), UWORD(M_REG_FIND_OBJECT),
                             UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)}) {
            for (UWORD length : {UWORD(0), UWORD(8)})
                ExpectAtMostOneAnswer(*object, method, length);
        }
    }
}

// A value a filter cannot be designed for is refused like a short payload: the intermediate
// keeps what it held and tells nobody, so later edits still design from a known type.
TEST_F(IntermediateHostileMessagesTest, AnUnknownFilterTypeChangesNothingAndIsToldToNobody)
{
    auto& eq = dynamic_cast<cParametricEqIntermediate&>(*cAudioCoreTestBench::Find(
        "Parametric EQ, Input Channel 01 - Intermediate"));
    auto& hpf = dynamic_cast<cHighPassFilterIntermediate&>(*cAudioCoreTestBench::Find(
        "Highpass Filter Input Channel 01 - Intermediate"));
    LinkFrontEnds(eq);
    LinkFrontEnds(hpf);
    mBench.DeliverAll();
    const UBYTE eqType = eq.GetBand(0).mType;
    const UWORD hpfFrequency = hpf.GetFrequency();
    const UBYTE hpfType = hpf.GetType();

    struct sCase
    {
        cNetObject* mObject;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    // An HPF set as the unit sends it, 200 Hz, type 9.
    std::vector<UBYTE> hpfSet(cHighPassFilter::kHPFSetLength, 0x10);
    hpfSet[40] = 0x60;
    hpfSet[42] = 9;
    // A band set and a whole set whose band 0 has type 200, as the unit's would be laid out.
    std::vector<UBYTE> bandSet(cParametricEQ::kBandSetLength, 0);
    bandSet[1 + 26] = 200;
    std::vector<UBYTE> parametricSet(cParametricEQ::kBandBlockLength * 4 + 4, 0);
    parametricSet[26] = 200;
    const sCase cases[] = {
        {&eq, eq.BandMethod(cParametricEqIntermediate::BP_TYPE, 0), {200}},
        {&eq, cParametricEqIntermediate::kBandSetMethod, bandSet},
        {&eq, cParametricEqIntermediate::kParametricSetMethod, parametricSet},
        {&hpf, cHighPassFilterIntermediate::kTypeMethod, {9}},
        {&hpf, cHighPassFilterIntermediate::kHPFSetMethod, hpfSet},
    };
    for (const sCase& c : cases) {
        cKVNetMessage message{UWORD(c.mPayload.size())};
        message.SetDataBufferBytes(c.mPayload.data(), int(c.mPayload.size()), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = c.mObject->GetHandle();
        message.mSource = mPeer.GetHandle();
        message.mMethod = c.mMethod;
        SyscallSendMessage(message);
        EXPECT_EQ(mBench.System().DeliverAll(kDeliveryBound), 1u)
            << c.mObject->GetName() << ": method 0x" << std::hex << c.mMethod;
    }
    EXPECT_EQ(eq.GetBand(0).mType, eqType);
    EXPECT_EQ(hpf.GetFrequency(), hpfFrequency);
    EXPECT_EQ(hpf.GetType(), hpfType);
}

} // namespace
