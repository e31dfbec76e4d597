#include "QRVCommon/NameColourManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr qint64 kNameColourTestStorageSize = 8192;
constexpr UWORD kNameColourTestChannels = 4;

// A status record: version, the names in 9-byte blocks, the colours.
std::vector<UBYTE> StatusRecord(const std::vector<std::string>& names, const std::vector<UBYTE>& colours)
{
    std::vector<UBYTE> record(1 + 10 * names.size(), 0);
    record[0] = 1;
    for (size_t i = 0; i < names.size(); ++i)
        std::memcpy(&record[1 + 9 * i], names[i].c_str(), std::min<size_t>(names[i].size(), 9));
    for (size_t i = 0; i < colours.size(); ++i)
        record[1 + 9 * names.size() + i] = colours[i];
    return record;
}

std::vector<UBYTE> NamePayload(const std::string& name)
{
    std::vector<UBYTE> payload(9, 0);
    std::memcpy(payload.data(), name.c_str(), std::min<size_t>(name.size(), 8));
    return payload;
}

class NameColourManagerTest : public ::testing::Test
{
protected:
    NameColourManagerTest() { mManager = MakeManager(); }

    std::unique_ptr<cNonVolatileStorageManager> OpenStorage()
    {
        return std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kNameColourTestStorageSize, false, true);
    }

    std::unique_ptr<cNameColourManager> MakeManager()
    {
        mManager.reset();
        mStorage.reset();
        mStorage = OpenStorage();
        return std::make_unique<cNameColourManager>("Test Name Colour Manager", UBYTE(kNameColourTestChannels),
                                                    LCD_BACKLIGHT_BLUE, "Ch", *mStorage, 1);
    }

    // Sends a store-protocol request from the requester and delivers everything.
    void Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mRequester.GetHandle();
        message.mMethod = method;
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(message);
        mSystem.DeliverAll();
    }

    void SendBytes(UWORD method, const std::vector<UBYTE>& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(message);
        mSystem.DeliverAll();
    }

    // Links the listener to every name and colour parameter.
    void ListenToAll()
    {
        for (UWORD p = 0; p < 2 * kNameColourTestChannels; ++p)
            AddListener(mSystem, *mManager, UWORD(PARAMETER_BASE + p), mListener, UWORD(PARAMETER_BASE + p), false);
        mListener.ClearReceived();
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (UBYTE i = 0; i < kNameColourTestChannels; ++i)
            names.emplace_back(mManager->GetChannelName(i));
        return names;
    }

    std::vector<UBYTE> Colours() const
    {
        std::vector<UBYTE> colours;
        for (UBYTE i = 0; i < kNameColourTestChannels; ++i)
            colours.push_back(UBYTE(mManager->GetChannelColour(i)));
        return colours;
    }

    // Methods and payloads the listener was sent, in order.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Sent() const
    {
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> sent;
        for (const cKVNetMessage& message : mListener.Received())
            sent.emplace_back(message.mMethod, PayloadOf(message));
        return sent;
    }

    std::vector<cKVNetMessage> Replies() const
    {
        std::vector<cKVNetMessage> replies;
        for (const cKVNetMessage& message : mRequester.Received()) {
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
                replies.push_back(message);
        }
        return replies;
    }

    cTemporaryStorageFile mFile;
    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"Name Colour Listener", 2 * kNameColourTestChannels};
    cRecordingNetObject mRequester{"Scene Requester"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNameColourManager> mManager;
};

TEST(NameColourManagerStorageTest, FreshStorageGivesNumberedNamesAndTheDefaultColour)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    cNonVolatileStorageManager storage(file.Path(), 8192, false, true);
    cNameColourManager inputs("Input Channel Name Colour Manager", 128, LCD_BACKLIGHT_GREEN, "", storage, 1);
    EXPECT_EQ(inputs.GetNumberOfParameters(), 256);
    EXPECT_EQ(inputs.GetColourParameterBase(), 0x1080);
    for (UBYTE i = 0; i < 128; ++i) {
        EXPECT_EQ(std::string(inputs.GetChannelName(i)), std::to_string(i + 1));
        EXPECT_EQ(inputs.GetChannelColour(i), LCD_BACKLIGHT_GREEN);
    }
    EXPECT_FALSE(inputs.GetDirty());
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST_F(NameColourManagerTest, NamesAndColoursSurviveARestartAndWrongSentinelsReset)
{
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ch1", "Ch2", "Ch3", "Ch4"}));
    mManager->SetChannelName(1, "Vocal");
    mManager->SetChannelColour(2, LCD_BACKLIGHT_RED);

    mManager = MakeManager();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ch1", "Vocal", "Ch3", "Ch4"}));
    EXPECT_EQ(Colours(), (std::vector<UBYTE>{4, 4, 1, 4}));
    EXPECT_FALSE(mManager->GetDirty()) << "changed marks are not stored";

    // Layout with alignment: start sentinel at 0, names from 8 in 16-byte steps, colours at 72,
    // end sentinel at 80.
    mManager.reset();
    mStorage.reset();
    QByteArray contents = mFile.Contents();
    EXPECT_EQ(contents.mid(24, 9), QByteArray("Vocal\0\0\0\0", 9));
    EXPECT_EQ(contents.mid(72, 4), QByteArray::fromHex("04040104"));
    contents[80] = char(0);
    ASSERT_TRUE(mFile.WriteContents(contents));
    mManager = MakeManager();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ch1", "Ch2", "Ch3", "Ch4"}));
    EXPECT_EQ(Colours(), (std::vector<UBYTE>{4, 4, 4, 4}));
}

TEST_F(NameColourManagerTest, SettersSendOnlyRealChangesAndCompareEightCharacters)
{
    ListenToAll();
    mManager->SetChannelName(0, "Overheads");
    mManager->SetChannelName(0, "OverheadX");
    mManager->SetChannelColour(3, LCD_BACKLIGHT_WHITE);
    mManager->SetChannelColour(3, LCD_BACKLIGHT_WHITE);
    mManager->SetChannelColour(2, LCD_BACKLIGHT_BLUE);
    mSystem.DeliverAll();

    EXPECT_EQ(std::string(mManager->GetChannelName(0)), "Overhead");
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {
        {0x1000, NamePayload("Overhead")},
        {0x1007, {7}},
    };
    EXPECT_EQ(Sent(), expected);
    EXPECT_TRUE(mManager->GetDirty());
}

TEST_F(NameColourManagerTest, StoringMarksWithoutSendingAndInformingSendsTheCurrentValue)
{
    ListenToAll();
    mManager->StoreChannelName(2, "Bass");
    mManager->StoreChannelColour(2, LCD_BACKLIGHT_YELLOW);
    mSystem.DeliverAll();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(mManager->GetDirty());

    mManager->InformOtherObjectsOfNewName(2);
    mManager->InformOtherObjectsOfNewColour(2);
    mSystem.DeliverAll();
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {{0x1002, NamePayload("Bass")}, {0x1006, {3}}};
    EXPECT_EQ(Sent(), expected);
}

TEST_F(NameColourManagerTest, ParameterMessagesAreStoredMarkedAndPassedOnWithoutComparing)
{
    ListenToAll();
    SendBytes(0x1001, NamePayload("Ch2"));
    SendBytes(0x1001, {'K', 'i', 'c', 'k', ' ', 'I', 'n', 's', 'i', 'd', 'e'});
    SendBytes(0x1005, {6});
    EXPECT_EQ(std::string(mManager->GetChannelName(1)), "Kick Ins");
    EXPECT_EQ(mManager->GetChannelColour(1), LCD_BACKLIGHT_LIGHT_BLUE);
    EXPECT_TRUE(mManager->GetDirty());
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[0], (std::pair<UWORD, std::vector<UBYTE>>{0x1001, NamePayload("Ch2")}));
    EXPECT_EQ(Sent()[1].second.size(), 11u) << "passed on as received";
}

TEST_F(NameColourManagerTest, EmptyParameterPayloadsAreRefused)
{
    ListenToAll();
    SendBytes(0x1001, {});
    SendBytes(0x1005, {});
    EXPECT_EQ(Names()[1], "Ch2");
    EXPECT_EQ(Colours()[1], 4);
    EXPECT_FALSE(mManager->GetDirty());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mSystem.Log().CountErrors("refused: payload length 0"), 2);
}

TEST_F(NameColourManagerTest, StatusRecordOfATwoChannelManagerIs21Bytes)
{
    cNameColourManager mains("Main Channel Name Colour Manager", 2, LCD_BACKLIGHT_YELLOW, "", *mStorage, 1);
    cKVNetMessage request;
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = mains.GetHandle();
    request.mSource = mRequester.GetHandle();
    request.mMethod = M_ALL_GET_CURRENT_STORE;
    SyscallSendMessage(request);
    mSystem.DeliverAll();
    ASSERT_EQ(Replies().size(), 1u);
    EXPECT_EQ(Replies()[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(Replies()[0].mSource, mains.GetHandle());
    EXPECT_EQ(PayloadOf(Replies()[0]), StatusRecord({"1", "2"}, {3, 3}));
    EXPECT_EQ(PayloadOf(Replies()[0]).size(), 21u);
}

TEST_F(NameColourManagerTest, RecallAppliesTheRecordAndSendsEachChange)
{
    ListenToAll();
    mManager->SetChannelRecallFilter(3, true);
    Request(M_ALL_SET_CURRENT_STORE, StatusRecord({"Ch1", "Gtr", "Ch3", "Keys"}, {4, 2, 4, 5}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ch1", "Gtr", "Ch3", "Keys"})) << "the recall filter is ignored";
    EXPECT_EQ(Colours(), (std::vector<UBYTE>{4, 2, 4, 5}));
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {
        {0x1001, NamePayload("Gtr")}, {0x1003, NamePayload("Keys")}, {0x1005, {2}}, {0x1007, {5}}};
    EXPECT_EQ(Sent(), expected);
    EXPECT_TRUE(Replies().empty());
}

TEST_F(NameColourManagerTest, RecallIfNotSafedLeavesSafeChannelsUnchangedAndUnmarked)
{
    mManager->SetChannelRecallFilter(3, true);
    mManager->SetChannelRecallFilter(kNameColourTestChannels, true);
    Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusRecord({"A", "B", "C", "D"}, {1, 1, 1, 1}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "Ch4"}));
    EXPECT_EQ(Colours(), (std::vector<UBYTE>{1, 1, 1, 4}));
    EXPECT_TRUE(mManager->GetChannelNameFilter(1, 2));
    EXPECT_FALSE(mManager->GetChannelNameFilter(1, 3));
    EXPECT_FALSE(mManager->GetChannelColourFilter(1, 3));
    EXPECT_TRUE(mManager->GetChannelNameFilter(0, 3)) << "kind 0 is the recall filter";
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0) << "a recall filter beyond the channels is ignored silently";
}

TEST_F(NameColourManagerTest, RefusedRecordsChangeNothing)
{
    ListenToAll();
    std::vector<UBYTE> wrongVersion = StatusRecord({"A", "B", "C", "D"}, {1, 1, 1, 1});
    wrongVersion[0] = 2;
    std::vector<UBYTE> tooShort = StatusRecord({"A", "B", "C", "D"}, {1, 1, 1, 1});
    tooShort.pop_back();
    Request(M_ALL_SET_CURRENT_STORE, wrongVersion);
    Request(M_ALL_SET_CURRENT_STORE, tooShort);
    Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ch1", "Ch2", "Ch3", "Ch4"}));
    EXPECT_EQ(Colours(), (std::vector<UBYTE>{4, 4, 4, 4}));
    EXPECT_FALSE(mManager->GetDirty());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mSystem.Log().CountErrors("Bad version number in NameColourManager message, Version = 2"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Bad version number in NameColourManager message, Version = 0"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("refused: length 40, expected 41"), 1);
}

TEST_F(NameColourManagerTest, TrackingWithNothingChangedRefusesAnUpdate)
{
    mManager->StoreChannelName(0, "Old");
    Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(mManager->GetDirty());
    Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, StatusRecord({"A", "B", "C", "D"}, {1, 1, 1, 1}));
    ASSERT_EQ(Replies().size(), 1u);
    EXPECT_EQ(Replies()[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(Replies()[0].GetLength(), 0);
}

TEST_F(NameColourManagerTest, UpdateWhileTrackingTakesTheChangedChannelsFromTheCurrentValues)
{
    Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mManager->SetChannelName(1, "Snare");
    mManager->SetChannelColour(3, LCD_BACKLIGHT_RED);
    ListenToAll();

    Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, StatusRecord({"S1", "S2", "S3", "S4"}, {5, 5, 5, 5}));
    ASSERT_EQ(Replies().size(), 1u);
    EXPECT_EQ(Replies()[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(PayloadOf(Replies()[0]), StatusRecord({"S1", "Snare", "S3", "S4"}, {5, 5, 5, 1}));

    EXPECT_EQ(Names(), (std::vector<std::string>{"Ch1", "Snare", "Ch3", "Ch4"})) << "the object itself is not changed";
    EXPECT_TRUE(Sent().empty());
    // Every value the scene replaced in the working copy is marked changed as well.
    EXPECT_TRUE(mManager->GetChannelNameFilter(1, 0));
    EXPECT_TRUE(mManager->GetChannelColourFilter(1, 0));
    EXPECT_TRUE(mManager->GetChannelNameFilter(1, 1));
    EXPECT_TRUE(mManager->GetChannelNameFilter(1, 3));
    EXPECT_TRUE(mManager->GetChannelColourFilter(1, 3));
    EXPECT_TRUE(mManager->GetChannelColourFilter(1, 1));
}

TEST_F(NameColourManagerTest, UpdateWithoutTrackingTakesTheSceneUpdateChannelsFromTheCurrentValues)
{
    mManager->SetSceneUpdateFilter(2, true);
    Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, StatusRecord({"S1", "S2", "S3", "S4"}, {5, 6, 7, 0}));
    ASSERT_EQ(Replies().size(), 1u);
    EXPECT_EQ(PayloadOf(Replies()[0]), StatusRecord({"S1", "S2", "Ch3", "S4"}, {5, 6, 4, 0}));

    mManager->ResetUpdateFilters();
    EXPECT_FALSE(mManager->GetChannelNameFilter(1, 2));
    mManager->SetSceneUpdateFilter(kNameColourTestChannels, true);
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid Channel Number 4"), 1);
}

TEST_F(NameColourManagerTest, UpdateWithARefusedRecordFails)
{
    Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {2});
    ASSERT_EQ(Replies().size(), 1u);
    EXPECT_EQ(Replies()[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(mSystem.Log().CountErrors("Bad version number in NameColourManager message, Version = 2"), 1);
}

TEST_F(NameColourManagerTest, TrackingFollowsByteZeroAndClearsTheChangedMarks)
{
    mManager->SetSceneUpdateFilter(0, true);
    mManager->StoreChannelColour(1, LCD_BACKLIGHT_RED);
    Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(mManager->GetDirty());
    EXPECT_FALSE(mManager->GetChannelNameFilter(1, 0)) << "while tracking the changed marks answer";
    Request(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_TRUE(mManager->GetChannelNameFilter(1, 0));

    Request(M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_TRUE(mManager->GetChannelNameFilter(1, 0)) << "an empty payload leaves tracking off";
    EXPECT_EQ(mSystem.Log().CountErrors("refused: payload length 0"), 1);
}

TEST_F(NameColourManagerTest, SynchronisedLinksGetTheCurrentNameOrColour)
{
    mManager->StoreChannelName(3, "Tom");
    AddListener(mSystem, *mManager, 0x1003, mListener, 0x1001, true);
    AddListener(mSystem, *mManager, 0x1007, mListener, 0x1002, true);
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {{0x1001, NamePayload("Tom")}, {0x1002, {4}}};
    auto sent = Sent();
    sent.erase(std::remove_if(sent.begin(), sent.end(), [](const auto& m) { return m.first < PARAMETER_BASE; }),
               sent.end());
    EXPECT_EQ(sent, expected);

    mManager->UpdateNewObject(LOCAL_CONNECTION_ID, mListener.GetHandle(), 0x1000, 0x1008);
    EXPECT_EQ(mSystem.Log().CountErrors("Method undefined at this level"), 1);
}

TEST_F(NameColourManagerTest, ChannelNumbersBeyondTheCountAreRefused)
{
    ListenToAll();
    EXPECT_EQ(std::string(mManager->GetChannelName(4)), "");
    EXPECT_EQ(mManager->GetChannelColour(200), LCD_BACKLIGHT_UNLIT);
    mManager->SetChannelName(4, "X");
    mManager->SetChannelColour(4, LCD_BACKLIGHT_RED);
    mManager->StoreChannelName(255, "X");
    mManager->InformOtherObjectsOfNewColour(4);
    EXPECT_FALSE(mManager->GetChannelColourFilter(0, 4));
    mSystem.DeliverAll();
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(mManager->GetDirty());
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid Channel Number"), 7);
}

} // namespace
