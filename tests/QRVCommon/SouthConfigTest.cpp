#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

cKVNetMessage MessageOf(const std::vector<UBYTE>& bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    if (!bytes.empty())
        message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
    return message;
}

QString TextOf(const cSouthConfigDataBase& config)
{
    QString text;
    QTextStream stream(&text);
    stream << config;
    stream.flush();
    return text;
}

TEST(SouthConfigTest, EveryViewTravelsInItsMessageAndTextForms)
{
    cSeparateGraphsConfigData separate;
    separate.mShowValuesOnChannelSelect = true;
    cUnifiedGraphsConfigData unified;
    cValuesOnlyConfigData values;
    cSouthMeterConfigData meters(SOUTH_METER_BANK_MIXES);
    struct sCase
    {
        const cSouthConfigDataBase* mConfig;
        UWORD mMessageLength;
        const char* mText;
    };
    const sCase cases[] = {
        {&separate, 2, "0,1,"},
        {&unified, 2, "1,0,"},
        {&values, 1, "2,"},
        {&meters, 4, "3,2,5,15,"},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(c.mConfig->CalculateMessageLength(), c.mMessageLength);
        EXPECT_EQ(TextOf(*c.mConfig), QString(c.mText));

        cKVNetMessage message(UWORD(c.mMessageLength + 1));
        UWORD position = 1;
        c.mConfig->FillMessage(message, position);
        EXPECT_EQ(position, c.mMessageLength + 1);
        position = 1;
        const std::unique_ptr<cSouthConfigDataBase> read(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(position, c.mMessageLength + 1);
        EXPECT_EQ(TextOf(*read), QString(c.mText));

        const std::unique_ptr<cSouthConfigDataBase> parsed(cSouthConfigDataBase::DeserialiseConfig(c.mText));
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(TextOf(*parsed), QString(c.mText));
        const std::unique_ptr<cSouthConfigDataBase> clone(c.mConfig->Clone());
        EXPECT_EQ(TextOf(*clone), QString(c.mText));
    }
    EXPECT_FALSE(meters.ContainsInputs());
    EXPECT_TRUE(cSouthMeterConfigData(SOUTH_METER_BANK_AMM).ContainsInputs());
}

TEST(SouthConfigTest, MessagesLimitTheMeterFieldsAndTheTextKeepsThem)
{
    UWORD position = 0;
    const cKVNetMessage message = MessageOf({3, 9, 70, 64});
    const std::unique_ptr<cSouthConfigDataBase> read(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
    ASSERT_NE(read, nullptr);
    const auto& fromMessage = static_cast<const cSouthMeterConfigData&>(*read);
    EXPECT_EQ(fromMessage.mBank, 0);
    EXPECT_EQ(fromMessage.mInputMeterPoint, 0);
    EXPECT_EQ(fromMessage.mMixMeterPoint, 64);

    const std::unique_ptr<cSouthConfigDataBase> parsed(cSouthConfigDataBase::DeserialiseConfig("3,9,70,64,"));
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(TextOf(*parsed), QString("3,9,70,64,"));
}

TEST(SouthConfigTest, UnknownTypesAndShortFormsGiveNoRecord)
{
    cRecordingEventLogger log;
    UWORD position = 0;
    EXPECT_EQ(cSouthConfigDataBase::GetBaseConfigFromMessage(MessageOf({4, 1}), position), nullptr);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(log.CountErrors("Unhandled type"), 1);
    EXPECT_EQ(cSouthConfigDataBase::FactoryCreateConfigData(UBYTE(7)), nullptr);
    EXPECT_EQ(log.CountErrors("Unhandled type"), 2);

    // A meter view cut short, or no view at all, reads nothing beyond the payload.
    for (const std::vector<UBYTE>& bytes : {std::vector<UBYTE>{3, 2, 5}, std::vector<UBYTE>{0}, std::vector<UBYTE>{}}) {
        position = 0;
        log.Clear();
        EXPECT_EQ(cSouthConfigDataBase::GetBaseConfigFromMessage(MessageOf(bytes), position), nullptr);
        EXPECT_EQ(log.CountErrors("outside the payload"), 0);
    }
    for (const char* text : {"", ",,", "4,", "0,", "3,2,5,", "x,"}) {
        log.Clear();
        EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig(text), nullptr) << text;
        EXPECT_EQ(log.ErrorCount(), 0);
    }
}

} // namespace
