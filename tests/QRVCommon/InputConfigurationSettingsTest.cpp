#include "QRVCommon/InputConfigurationSettings.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace {

// Pair i holds (i * 7) % 3: a mix of 0, 1 and 2.
sInputConfigurationSettings PatternedInputs()
{
    sInputConfigurationSettings settings;
    for (int i = 0; i < NUMBER_OF_INPUT_PAIRS; ++i)
        settings.mIsStereo[i] = UBYTE((i * 7) % 3);
    return settings;
}

sInputConfigurationSettings AllStereo(UBYTE value)
{
    sInputConfigurationSettings settings;
    for (UBYTE& pair : settings.mIsStereo)
        pair = value;
    return settings;
}

QString WriteText(const sInputConfigurationSettings& settings)
{
    QString text;
    QTextStream stream(&text);
    stream << settings;
    stream.flush();
    return text;
}

sInputConfigurationSettings ReadText(QString text, const sInputConfigurationSettings& start)
{
    QTextStream stream(&text);
    sInputConfigurationSettings settings = start;
    stream >> settings;
    return settings;
}

class InputConfigurationSettingsTest : public ::testing::Test
{
protected:
    cRecordingEventLogger mLog;
};

TEST_F(InputConfigurationSettingsTest, ComparisonSeesRawBytes)
{
    sInputConfigurationSettings one = AllStereo(0);
    sInputConfigurationSettings two = AllStereo(0);
    EXPECT_TRUE(one == two);
    one.mIsStereo[63] = 1;
    two.mIsStereo[63] = 2;
    EXPECT_TRUE(one != two) << "both mean stereo, yet the bytes differ";

    sIPStereoConfigurationData data;
    sIPStereoConfigurationData copy;
    data.mIsStereo[0] = 1;
    EXPECT_TRUE(data != copy);
    copy = data;
    EXPECT_FALSE(data != copy);
    copy.mIsStereo[40] = 2;
    data.mIsStereo[40] = 1;
    EXPECT_TRUE(data != copy);
}

TEST_F(InputConfigurationSettingsTest, TextFormIsAVersionLineAndOneDecimalLinePerPair)
{
    sInputConfigurationSettings settings;
    settings.mIsStereo[0] = 1;
    QStringList expected{"1", "1"};
    for (int i = 1; i < NUMBER_OF_INPUT_PAIRS; ++i)
        expected << "0";
    EXPECT_EQ(WriteText(settings), expected.join('\n') + '\n');

    const sInputConfigurationSettings patterned = PatternedInputs();
    EXPECT_TRUE(ReadText(WriteText(patterned), AllStereo(1)) == patterned);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(InputConfigurationSettingsTest, MissingOrDamagedValueLinesReadAsMono)
{
    QString text = "1\n";
    for (int i = 0; i < 10; ++i)
        text += "1\n";
    const sInputConfigurationSettings shortRead = ReadText(text, AllStereo(1));
    for (int i = 0; i < NUMBER_OF_INPUT_PAIRS; ++i)
        EXPECT_EQ(shortRead.mIsStereo[i], i < 10 ? 1 : 0) << i;

    const sInputConfigurationSettings damaged = ReadText("1\r\nyes\r\n258\r\n-1\r\n\r\n1\r\n", AllStereo(1));
    const std::vector<UBYTE> firstPairs(damaged.mIsStereo, damaged.mIsStereo + 6);
    EXPECT_EQ(firstPairs, (std::vector<UBYTE>{0, 2, 255, 0, 1, 0})) << "not a number reads 0; numbers keep their low byte";
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(InputConfigurationSettingsTest, AnotherVersionChangesNothing)
{
    const char* versions[] = {"2\n1\n1\n", "\n1\n1\n", "one\n1\n", ""};
    for (const char* version : versions) {
        mLog.Clear();
        EXPECT_TRUE(ReadText(version, PatternedInputs()) == PatternedInputs()) << version;
        EXPECT_EQ(mLog.CountErrors("Invalid Version Number"), 1) << version;
    }
}

TEST_F(InputConfigurationSettingsTest, MessageFormIsTheBytesInPairOrder)
{
    cKVNetMessage message(70);
    for (int i = 0; i < 70; ++i)
        message.SetDataBufferUBYTE(0xEE, i);
    EXPECT_EQ(PatternedInputs().PackKVNetMessage(message, 3), 67);
    const UBYTE* bytes = message.GetDataBufferPointer();
    EXPECT_EQ(bytes[2], 0xEE);
    for (int i = 0; i < NUMBER_OF_INPUT_PAIRS; ++i)
        EXPECT_EQ(bytes[3 + i], (i * 7) % 3) << i;
    EXPECT_EQ(bytes[67], 0xEE);

    sInputConfigurationSettings read = AllStereo(1);
    EXPECT_EQ(read.UnpackKVNetMessage(message, 3), 67);
    EXPECT_TRUE(read == PatternedInputs());
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(InputConfigurationSettingsTest, MessageTooShortIsNeitherWrittenNorRead)
{
    cKVNetMessage message(66);
    for (int i = 0; i < 66; ++i)
        message.SetDataBufferUBYTE(0xEE, i);
    EXPECT_EQ(PatternedInputs().PackKVNetMessage(message, 3), 3);
    EXPECT_EQ(std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + 66),
              std::vector<UBYTE>(66, 0xEE));

    sInputConfigurationSettings read = AllStereo(1);
    EXPECT_EQ(read.UnpackKVNetMessage(message, 3), 3);
    EXPECT_TRUE(read == AllStereo(1));
    EXPECT_EQ(mLog.CountErrors("Input configuration does not fit at offset 3 of a 66-byte message"), 1);
    EXPECT_EQ(mLog.CountErrors("Input configuration refused"), 1);
    EXPECT_EQ(mLog.ErrorCount(), 2);
}

} // namespace
