#include "DriverTestSystem.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/StringNetObject.h"
#include "tests/support/ParameterMessaging.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

class StringNetObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mTitle = std::make_unique<cQtSignalSlotStringDriver>("Un Channel Title");
        mFarText = MakeNetObject<cStringNetObject>("Far Channel Title");
        mFarBytes = MakeNetObject<cRecordingNetObject>("Far Channel Title Bytes", 1);
        CreateAssignmentsUtility("Un Channel Title", 0x1000, "Far Channel Title", 0x1000, false, 0, 0);
        CreateAssignmentsUtility("Un Channel Title", 0x1000, "Far Channel Title Bytes", 0x1000, false, 0, 0);
        mSystem.WaitForLinks();
    }
    void TearDown() override
    {
        DeleteNetObject(mFarBytes);
        DeleteNetObject(mFarText);
        mTitle.reset();
    }

    std::vector<std::vector<UBYTE>> SentPayloads() const
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mFarBytes->ReceivedWithMethod(0x1000))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    cDriverTestSystem mSystem;
    std::unique_ptr<cQtSignalSlotStringDriver> mTitle;
    std::unique_ptr<cStringNetObject> mFarText;
    std::unique_ptr<cRecordingNetObject> mFarBytes;
};

TEST_F(StringNetObjectTest, TextsLeaveAtOnceInTheirWireFormAndOnlyWhenTheyChange)
{
    cGuiSignalLog farTexts(mFarText.get(), &cStringNetObject::StringChanged);
    mTitle->SetValue("abc");
    mTitle->SetValue("abc");
    mTitle->SetValue("");
    const QString music = QString::fromUtf8("Gr\u00fc\u00dfe \u266a");
    mTitle->SetValue(music);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return farTexts.Count() == 3; }));

    const QByteArray utf8 = music.toUtf8();
    std::vector<UBYTE> musicWire(utf8.begin(), utf8.end());
    musicWire.push_back(0);
    const std::vector<std::vector<UBYTE>> expected = {{'a', 'b', 'c', 0}, {0}, musicWire};
    EXPECT_EQ(SentPayloads(), expected);
    EXPECT_EQ(std::get<0>(farTexts.Last()), music);
    EXPECT_EQ(mFarText->GetText(), music);
}

TEST_F(StringNetObjectTest, ADriverSignalsATextFromTheNetworkOnceAndDoesNotSendItBack)
{
    cGuiSignalLog changes(mTitle.get(), &cQtSignalSlotStringDriver::ValueChanged);
    PostToNamedObject("Un Channel Title", 0x1000, {'K', 'i', 'c', 'k', 0});
    PostToNamedObject("Un Channel Title", 0x1000, {'K', 'i', 'c', 'k', 0, 'x'});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return changes.Count() == 1; }));
    mSystem.WaitTicks(2);
    EXPECT_EQ(changes.Count(), 1) << "the bytes after the NUL are no part of the text";
    EXPECT_EQ(mTitle->GetValue(), "Kick");
    EXPECT_TRUE(SentPayloads().empty());
}

TEST_F(StringNetObjectTest, ANewSynchronisedLinkGetsTheCurrentTextEvenWhenEmpty)
{
    auto late = MakeNetObject<cRecordingNetObject>("Late Title Reader", 1);
    CreateAssignmentsUtility("Un Channel Title", 0x1000, "Late Title Reader", 0x1000, false, 0, 255);
    mSystem.WaitForLinks();
    const std::vector<cKVNetMessage> received = late->ReceivedWithMethod(0x1000);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(PayloadOf(received.front()), std::vector<UBYTE>{0});
    DeleteNetObject(late);
}

} // namespace
