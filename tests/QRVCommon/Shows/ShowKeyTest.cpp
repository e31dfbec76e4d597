#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Shows/ShowKey.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ShowKeyTest, DefaultKeyIsTheOnlyInvalidOne)
{
    const sShowKey invalid;
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.mName, "InvalidShow");
    EXPECT_EQ(invalid.mDate, "Invalid");
    EXPECT_TRUE(sShowKey("InvalidShow", SHOW_LOCATION_USER, 0, "").IsValid());
}

TEST(ShowKeyTest, EqualityIsNameWithCaseAndLocation)
{
    const sShowKey gig("Gig", SHOW_LOCATION_USER, 10, "a");
    EXPECT_EQ(gig, sShowKey("Gig", SHOW_LOCATION_USER, 99, "b"));
    EXPECT_NE(gig, sShowKey("gig", SHOW_LOCATION_USER, 10, "a"));
    EXPECT_NE(gig, sShowKey("Gig", SHOW_LOCATION_USB, 10, "a"));
    EXPECT_TRUE(sShowKey::CaseInsensitiveShowCompare(sShowKey("alpha", SHOW_LOCATION_USER, 0, ""),
                                                     sShowKey("Beta", SHOW_LOCATION_USER, 0, "")));
}

TEST(ShowKeyTest, LocationTextsAndDescription)
{
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "Factory"}, {1, "User"}, {2, "USB"}, {3, "Invalid"}, {4, "Internal"}, {7, "Invalid"}};
    for (const auto& c : cases)
        EXPECT_EQ(sShowKey::LocationDescription(eShowLocation(c.first)), c.second) << c.first;
    EXPECT_EQ(sShowKey("Gig", SHOW_LOCATION_USER, 10, "05.03.17  02:07:09PM").Description(),
              "User: Show:\"Gig\",  Size: 10KB,  Last Modified: 05.03.17  02:07:09PM");
}

TEST(ShowKeyTest, EveryMessageFormCarriesTheKeyAndItsExtras)
{
    const sShowKey key("Gig", SHOW_LOCATION_USB, 0x1234, "05.03.17  02:07:09PM");
    cKVNetMessage message;
    key.PutShowKeyInMessage(message, 0x101);
    EXPECT_EQ(message.mMethod, 0x101);
    ASSERT_EQ(message.GetLength(), 41);
    EXPECT_EQ(message.GetDataBufferUBYTE(17), 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(18), 0x12);
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 0x34);
    sShowKey read;
    ASSERT_TRUE(read.GetShowKeyFromMessage(message));
    EXPECT_EQ(read.mName, "Gig");
    EXPECT_EQ(read.mLocation, SHOW_LOCATION_USB);
    EXPECT_EQ(read.mSize, 0x1234);
    EXPECT_EQ(read.mDate, key.mDate);

    key.PutShowKeyInMessage(message, 0x104, QStringLiteral("Encore"));
    ASSERT_EQ(message.GetLength(), 58);
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(message), "Encore");

    key.PutShowKeyInMessage(message, 0x102, true, false);
    ASSERT_EQ(message.GetLength(), 43);
    EXPECT_TRUE(sShowKey::GetLegacyBoolFromMessage(message));
    EXPECT_FALSE(sShowKey::GetPartialBoolFromMessage(message));
    ASSERT_TRUE(read.GetShowKeyFromMessage(message));
    EXPECT_EQ(read.mName, "Gig");
}

TEST(ShowKeyTest, LongNamesTravelCutAndShortMessagesAreRefused)
{
    cKVNetMessage message;
    sShowKey("A Name Of Twenty Bytes", SHOW_LOCATION_USER, 1, "a date that is far too long").PutShowKeyInMessage(message, 1);
    sShowKey read;
    ASSERT_TRUE(read.GetShowKeyFromMessage(message));
    EXPECT_EQ(read.mName, "A Name Of Twenty");
    EXPECT_EQ(read.mDate, "a date that is far t");

    // A peer that wrote no NUL: the reader stops at the field's end, not in the next field.
    for (int i = 0; i < 17; ++i)
        message.SetDataBufferUBYTE('x', i);
    ASSERT_TRUE(read.GetShowKeyFromMessage(message));
    EXPECT_EQ(read.mName.size(), 17);

    cKVNetMessage shortMessage(40);
    sShowKey untouched("Keep", SHOW_LOCATION_USER, 3, "d");
    EXPECT_FALSE(untouched.GetShowKeyFromMessage(shortMessage));
    EXPECT_EQ(untouched.mName, "Keep");
    EXPECT_TRUE(sShowKey::GetNewNameFromMessage(shortMessage).isEmpty());
    EXPECT_FALSE(sShowKey::GetPartialBoolFromMessage(shortMessage));
}

TEST(ShowKeyTest, OnlyPlainNamesMayBecomeFileNames)
{
    // Besides separators and controls, what a peer or a drive may send that the keyboard never
    // lets through: a right-to-left override, line and paragraph separators, C1 controls (NEL,
    // CSI), a zero-width space, DEL.
    for (const char* bad : {"", ".", "..", ".hidden", "a/b", "a\\b", "tab\there", "../Escape", "Gig\u202Ezg.rat",
                            "Line\u2028Two", "Para\u2029", "Next\xC2\x85Line", "\xC2\x9B" "2J", "Zero\u200BWidth", "Del\x7F"})
        EXPECT_FALSE(sShowKey::IsFileSafeName(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(sShowKey::IsFileSafeName(QString("Half") + QChar(0xD800))) << "an unpaired surrogate";
    for (const char* good : {"Gig", "Gig 1.2", "Vantor Reconf", "Säntis", "Café Müller", "שלום Live", "Tour 🎸"})
        EXPECT_TRUE(sShowKey::IsFileSafeName(QString::fromUtf8(good))) << good;
}

} // namespace
