#include "KVNet/Core/KVNetMethods.h"
#include "Surface/Core/Strips/StripMIDIController.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"

#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// MIDI strip 3 shown on one position, with the surface objects it links to stood in.
class StripMIDIControllerTest : public StripRackFixture
{
protected:
    StripMIDIControllerTest()
    {
        sStripConfig config;
        config.mChannelStripType = CST_MIDI_STRIP;
        config.mChannelStripTypeNumber = 3;
        // Not the surface's own name for it: the settings' manager has its own MIDI strips.
        mStrip = std::make_unique<cStripMIDIController>("Test Strip, MIDI 04", config, mSettings.Manager(),
                                                        &mRackDiscovery, nullptr);
        mSystem.DeliverAll();
        mStrip->Connect(&mListener);
        mStrip->Connect(&mOther);
        AddListener(mSystem, *mStrip, 0x1056, mClient, 0x1056, false);
        AddListener(mSystem, *mStrip, 0x104F, mClient, 0x104F, false);
        mOut.ClearReceived();
    }
    std::vector<tBytes> Sent() const
    {
        std::vector<tBytes> sent;
        for (const cKVNetMessage& message : mOut.ReceivedWithMethod(0x1002))
            sent.push_back(PayloadOf(message));
        return sent;
    }
    // What the strip under test sent an object on a method; the settings' manager has a MIDI strip
    // of the same number that writes there too.
    std::vector<tBytes> FromStrip(const cRecordingNetObject& object, UWORD method) const
    {
        std::vector<tBytes> sent;
        for (const cKVNetMessage& message : object.ReceivedWithMethod(method)) {
            if (message.mSource == mStrip->GetHandle())
                sent.push_back(PayloadOf(message));
        }
        return sent;
    }
    void Match(cStripMIDIController::eControl control, UBYTE value)
    {
        Post(*mStrip, UWORD(cStripMIDIController::P_MATCHED + control), {value});
    }
    std::vector<UWORD> Informed(UWORD method) const
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : mClient.ReceivedWithMethod(method))
            values.push_back(message.GetLength() == 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        return values;
    }

    cRecordingNetObject mSafes{"Surface Scene Safe Manager", 0x100};
    cRecordingNetObject mNamesColours{"MIDI Strip Name Colour Manager", 0x40};
    cRecordingNetObject mOut{"Surface MIDI Manager", 4};
    cRecordingNetObject mMatcher{"MIDI Strip Matcher", 0x280};
    cRecordingNetObject mClient{"MIDI Strip Client", 0x60};
    std::unique_ptr<cStripMIDIController> mStrip;
};

// A position that joins is told the MIDI strip's own ranges, once, and never a channel's: not
// the trim range of the gain rotary, nor the level range of a channel-level custom rotary.
TEST_F(StripMIDIControllerTest, AJoiningPositionIsToldOnlyTheMIDIRanges)
{
    mSettings.SetCustomRotary(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_CHANNEL_LEVEL);
    cChannelListener joining{mSettings.Bank(), 5, 5, nullptr, 1, nullptr};
    mStrip->Connect(&joining);
    EXPECT_EQ(mBank.Count("gain range", 5), 1);
    EXPECT_EQ(mBank.Value("gain range", 5), 127);
    EXPECT_EQ(mBank.Count("custom range 0", 5), 1);
    EXPECT_EQ(mBank.Value("custom range 0", 5), 127);
    EXPECT_EQ(mBank.TopText(5), "MIDI");
}

TEST_F(StripMIDIControllerTest, TheFaderSendsItsControllerOncePerValue)
{
    mListener.SurfaceFaderRaw(200);
    mListener.SurfaceFaderRaw(201);
    mSystem.DeliverAll();
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0xB1, 0x03, 100}}));
    EXPECT_EQ(mBank.Value("raw", 1), 201) << "the other position follows";
    EXPECT_EQ(Informed(0x104F), (std::vector<UWORD>{200, 201}));
    const std::vector<tBytes> patterns = FromStrip(mMatcher, UWORD(0x1000 + 32 * 7 + 3));
    ASSERT_EQ(patterns.size(), 1u) << "the mute's pattern";
    EXPECT_EQ(patterns[0], (tBytes{3, 0x91, 0x03, 0xFF}));
}

TEST_F(StripMIDIControllerTest, ALocalKeySendsItsStateAndOneOwnedByTheFarEndEveryPress)
{
    Post(*mStrip, UWORD(cStripMIDIController::P_IS_LOCAL + cStripMIDIController::KEY_MUTE), {1});
    mListener.SurfaceMute(true);
    mListener.SurfaceMute(false);
    mSystem.DeliverAll();
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0x91, 0x03, 127}, {0x91, 0x03, 63}}));
    EXPECT_EQ(Informed(0x1056), (std::vector<UWORD>{1, 0}));

    mOut.ClearReceived();
    Post(*mStrip, UWORD(cStripMIDIController::P_IS_LOCAL + cStripMIDIController::KEY_MUTE), {0});
    mListener.SurfaceMute(true);
    mListener.SurfaceMute(true);
    mSystem.DeliverAll();
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0x91, 0x03, 127}, {0x91, 0x03, 127}}));
    EXPECT_EQ(mBank.Value("mute", 0), 0) << "the indicator waits for the far end";

    // A synchronised link is told a key's state; a key-pressed parameter has none to tell.
    cRecordingNetObject joined("MIDI Strip Joined Client", 0x60);
    AddListener(mSystem, *mStrip, 0x1056, joined, 0x1056, true);
    AddListener(mSystem, *mStrip, 0x1057, joined, 0x1057, true);
    EXPECT_EQ(joined.ReceivedWithMethod(0x1056).size(), 1u);
    EXPECT_TRUE(joined.ReceivedWithMethod(0x1057).empty());
    EXPECT_EQ(mSystem.Log().CountErrors("UpdateNewObject needs overloading"), 1);
}

TEST_F(StripMIDIControllerTest, MatchedMIDIMovesTheControlsButNotAFaderJustMoved)
{
    mListener.SurfaceFaderRaw(40);
    mSystem.DeliverAll();
    mSystem.Tick(15); // 300 ms
    Match(cStripMIDIController::CONTROL_FADER, 90);
    EXPECT_EQ(mBank.Value("raw", 0), 0) << "ignored while the fader is held off";
    mSystem.Tick(15); // 600 ms
    EXPECT_TRUE(mStrip->IsRestingFromTicks()) << "the hold-off over, the controller rests";
    Match(cStripMIDIController::CONTROL_FADER, 90);
    EXPECT_EQ(mBank.Value("raw", 0), 180);
    EXPECT_EQ(Informed(0x104F).back(), 180);

    struct sCase
    {
        UBYTE mValue;
        bool mMuted;
    };
    for (const sCase& test : {sCase{64, true}, sCase{0, true}, sCase{200, true}, sCase{63, false}, sCase{1, false}}) {
        Match(cStripMIDIController::CONTROL_MUTE, test.mValue);
        EXPECT_EQ(mStrip->GetKeyState(cStripMIDIController::KEY_MUTE), test.mMuted) << int(test.mValue);
        EXPECT_EQ(mBank.Value("mute", 1), test.mMuted ? 1 : 0) << int(test.mValue);
    }
}

TEST_F(StripMIDIControllerTest, MessagesAndRecordsAreCheckedBeforeTheyAreKept)
{
    // An empty message never sends, but its value is still taken.
    Post(*mStrip, cStripMIDIController::P_MESSAGE + cStripMIDIController::CONTROL_GAIN, {0});
    mListener.SurfaceGainRotary(20);
    mSystem.DeliverAll();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mStrip->GetMessage(cStripMIDIController::CONTROL_GAIN).mLastValue, 20);

    Post(*mStrip, cStripMIDIController::P_MESSAGE + cStripMIDIController::CONTROL_PAN, {16, 0xB5, 1, 0xFF});
    EXPECT_EQ(mStrip->GetMessage(cStripMIDIController::CONTROL_PAN).mLength, 3) << "a corrupt length is taken as 3";
    EXPECT_EQ(mSystem.Log().CountErrors("Corrupt CustomMIDI Message"), 1);

    cRecordingNetObject requester("MIDI Strip Requester", 4);
    const auto [method, record] = LastReplyOf(RequestFromObject(mSystem, *mStrip, M_ALL_GET_CURRENT_STORE, {}, requester));
    ASSERT_EQ(method, M_REPLY_OK);
    ASSERT_EQ(record.size(), 1u + 9 * 4 + 1 + 3);
    EXPECT_EQ((tBytes(record.begin(), record.begin() + 5)), (tBytes{1, 3, 0xB1, 0x03, 0xFF}));
    EXPECT_EQ(record[5], 0) << "the gain's empty message";

    tBytes other = record;
    other[2] = 0xB9;
    other[0] = 2;
    PostToObject(mSystem, *mStrip, M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(mStrip->GetMessage(cStripMIDIController::CONTROL_FADER).mBytes[0], 0xB1) << "another version";
    other[0] = 1;
    PostToObject(mSystem, *mStrip, M_ALL_SET_CURRENT_STORE, tBytes(other.begin(), other.end() - 4));
    EXPECT_EQ(mStrip->GetMessage(cStripMIDIController::CONTROL_FADER).mBytes[0], 0xB1) << "a short record";
    PostToObject(mSystem, *mStrip, M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(mStrip->GetMessage(cStripMIDIController::CONTROL_FADER).mBytes[0], 0xB9);

    mStrip->SetSceneSafe(true);
    other[2] = 0xBA;
    PostToObject(mSystem, *mStrip, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
    EXPECT_EQ(mStrip->GetMessage(cStripMIDIController::CONTROL_FADER).mBytes[0], 0xB9) << "safe from recall";
}

} // namespace
