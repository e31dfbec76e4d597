#include "TouchScreen/Core/UISceneCustomMIDI.h"

#include "StageBox/Core/MIDI/SceneCustomMIDI.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using cMIDIClient = cUISceneCustomMIDI;
using tBytes = std::vector<UBYTE>;

// The rack's own "Scene Custom MIDI" and a scene manager that records the requests it gets and
// answers as the test says; the scenes form's popup shows what the client reads.
class SceneCustomMIDIClientTest : public ::testing::Test
{
protected:
    void MakeClient()
    {
        mClient = std::make_unique<cMIDIClient>("Un UI Scene Custom MIDI");
        QObject::connect(mClient.get(), &cMIDIClient::MIDIStringSetFromScene, mPopup,
                         &cSceneRecallCustomMIDIForm::SetCustomMIDIString, Qt::QueuedConnection);
        mRead = std::make_unique<QSignalSpy>(mClient.get(), &cMIDIClient::MIDIStringSetFromScene);
        Settle();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
        // The popup's editor shows what it is given one queued call later.
        QCoreApplication::processEvents();
    }
    // Reads the scene, answered by the scene manager with the method and record.
    tBytes ReadAnsweredWith(UWORD method, const tBytes& record)
    {
        mClient->RequestMIDIString(12);
        Settle();
        cKVNetMessage reply = MessageWithPayload(record);
        reply.mConnectionId = LOCAL_CONNECTION_ID;
        reply.mDestination = mClient->GetHandle();
        reply.mSource = mSceneManager->GetHandle();
        reply.mMethod = method;
        SyscallSendMessage(reply);
        Settle();
        return mPopup->GetCustomMIDIString();
    }
    static tBytes Record(UBYTE version, UBYTE length, int present)
    {
        tBytes record{version, length};
        for (int n = 0; n < present; ++n)
            record.push_back(UBYTE(0x90 + n % 16));
        return record;
    }

    // The popup's panel and buttons draw in the touch screen's looks.
    cUILooks mLooks{TouchScreenLooks()};
    cKVNetTestSystem mSystem;
    cRecordingNetObject mMIDIManager{"MIDI Manager", 2};
    cSceneCustomMIDI mRackString;
    std::unique_ptr<cManagerStandIn> mSceneManager = std::make_unique<cManagerStandIn>(cMIDIClient::kSceneManagerName, 4);
    std::unique_ptr<cMIDIClient> mClient;
    std::unique_ptr<QSignalSpy> mRead;
    // The scenes form that owns the popup; the popup is its Qt child.
    cFormBase mOwner;
    cSceneRecallCustomMIDIForm* mPopup = new cSceneRecallCustomMIDIForm(&mOwner);
};

TEST_F(SceneCustomMIDIClientTest, WritingSetsTheRacksStringThenStoresItIntoTheScene)
{
    MakeClient();
    mClient->SetMIDIString(0x0102, {0xF0, 0x7F, 0xF7});
    Settle();
    EXPECT_EQ(mRackString.GetLength(), 3);
    EXPECT_EQ(tBytes(mRackString.GetBytes(), mRackString.GetBytes() + 3), (tBytes{0xF0, 0x7F, 0xF7}));

    // An empty string clears the rack's string and is stored all the same.
    mClient->SetMIDIString(7, {});
    Settle();
    EXPECT_EQ(mRackString.GetLength(), 0);
    const auto stores = mSceneManager->ReceivedWithMethod(cMIDIClient::kSceneManagerStoreRequest);
    ASSERT_EQ(stores.size(), 2u);
    tBytes expected{0, 7};
    for (char c : std::string("Scene Custom MIDI"))
        expected.push_back(UBYTE(c));
    expected.insert(expected.end(), {0, 0, 0});
    EXPECT_EQ(PayloadOf(stores[1]), expected);
    EXPECT_EQ(stores[0].GetDataBufferUWORD(0), 0x0102);
}

TEST_F(SceneCustomMIDIClientTest, ReadsTheScenesRecordAndRefusesBadOnesAsEmpty)
{
    MakeClient();
    struct sCase
    {
        const char* name;
        UWORD method;
        tBytes record;
        size_t expected;
        const char* trace;
    };
    const sCase cases[] = {
        {"three bytes", M_REPLY_OK, Record(1, 3, 3), 3, nullptr},
        {"fifty bytes", M_REPLY_OK, Record(1, 50, 50), 50, nullptr},
        {"no record", M_REPLY_FAIL, {}, 0, nullptr},
        {"fifty-one bytes", M_REPLY_OK, Record(1, 51, 51), 0, "Length 51 greater max allowed MIDI string length"},
        {"version 2", M_REPLY_OK, Record(2, 3, 3), 0, "Mismatched version numbers: 2"},
        {"short of its length", M_REPLY_OK, Record(1, 10, 4), 0, "is short of its 10"},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        cRecordingEventLogger traces;
        mPopup->SetCustomMIDIString(Record(1, 1, 1));
        const tBytes read = ReadAnsweredWith(test.method, test.record);
        EXPECT_EQ(read.size(), test.expected);
        if (test.expected != 0)
            EXPECT_EQ(read, tBytes(test.record.begin() + 2, test.record.end()));
        if (test.trace != nullptr)
            EXPECT_TRUE(traces.HasError(test.trace));
        EXPECT_EQ(mClient->GetState(), cMIDIClient::STATE_DEFAULT);
    }
    EXPECT_EQ(mRead->count(), int(std::size(cases)));
    const auto requests = mSceneManager->ReceivedWithMethod(cMIDIClient::kSceneManagerRecordRequest);
    ASSERT_EQ(requests.size(), std::size(cases));
    tBytes expected{0, 12, 17};
    for (char c : std::string("Scene Custom MIDI"))
        expected.push_back(UBYTE(c));
    EXPECT_EQ(PayloadOf(requests[0]), expected);
}

TEST_F(SceneCustomMIDIClientTest, AReadWhileOneIsOutstandingOrBeforeTheLookupIsDropped)
{
    mSceneManager.reset();
    MakeClient();
    cRecordingEventLogger traces;
    mClient->RequestMIDIString(1);
    Settle();
    EXPECT_TRUE(traces.HasError("cUISceneCustomMIDI::RequestMIDIString(..) - Missing Connection with SceneManager"));
    // The write still reaches the rack's string; its store has nowhere to go.
    mClient->SetMIDIString(1, {0xC0, 5});
    Settle();
    EXPECT_EQ(mRackString.GetLength(), 2);

    mSceneManager = std::make_unique<cManagerStandIn>(cMIDIClient::kSceneManagerName, 4);
    mClient.reset();
    MakeClient();
    ASSERT_TRUE(mClient->IsSceneManagerFound());
    mClient->RequestMIDIString(1);
    mClient->RequestMIDIString(2);
    Settle();
    EXPECT_EQ(traces.CountErrors("cUISceneCustomMIDI::RequestMIDIString(..) - mState != DEFAULT - Unexpectedly Busy"), 1);
    EXPECT_EQ(mSceneManager->ReceivedWithMethod(cMIDIClient::kSceneManagerRecordRequest).size(), 1u);
    EXPECT_EQ(mRead->count(), 0);

    // A string longer than the rack keeps is refused before it is posted.
    mClient->SetMIDIString(3, tBytes(51, 0xF8));
    Settle();
    EXPECT_TRUE(traces.HasError("MIDI string of 51 bytes refused, at most 50"));
    EXPECT_TRUE(mSceneManager->ReceivedWithMethod(cMIDIClient::kSceneManagerStoreRequest).empty());
}

} // namespace
