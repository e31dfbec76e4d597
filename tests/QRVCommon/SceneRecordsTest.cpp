#include "QRVCommon/Scene.h"
#include "QRVCommon/SceneData.h"
#include "QRVCommon/SceneHeader.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QIODevice>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> Payload(const cKVNetMessage& message)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    return std::vector<UBYTE>(bytes, bytes + message.GetLength());
}

// Data of length bytes, each byte telling its offset apart from its neighbours'.
void FillData(cSceneData& data, ULONG length)
{
    for (ULONG i = 0; i < length; ++i)
        data.GetBuffer()[i] = UBYTE(i * 7 + i / 251);
    ASSERT_TRUE(data.SetLength(length));
}

class SceneRecordsTest : public ::testing::Test
{
protected:
    cRecordingEventLogger mLog;
};

TEST_F(SceneRecordsTest, AnEmptyHeaderTravelsAs328ZeroBytes)
{
    cSceneHeader header;
    header.SetName("Verse");
    header.mLocked = true;
    header.Reset();
    cKVNetMessage message;
    header.CreateKVNetMessage(message);
    EXPECT_EQ(Payload(message), std::vector<UBYTE>(328, 0));
}

TEST_F(SceneRecordsTest, AFullHeaderFillsEveryFieldAndReadsBackEqual)
{
    cSceneHeader header;
    header.SetName("ABCDEFGHIJKLMNOPQRST");
    header.SetDescription(std::string(300, 'd').c_str());
    header.mCrossFadeTime = 0x1234;
    header.mLocked = true;
    header.mExistsWithData = false;
    header.mHasFilters = true;
    header.mHasEmbeddedRecalls = true;

    cKVNetMessage message;
    header.CreateKVNetMessage(message);
    const std::vector<UBYTE> payload = Payload(message);
    ASSERT_EQ(payload.size(), 328u);
    EXPECT_EQ(std::string(payload.begin(), payload.begin() + 20), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(payload[20], 0) << "the NUL of a 20-character name";
    EXPECT_EQ(payload[21], 'd') << "the description still starts at 21";
    EXPECT_EQ(payload[320], 'd');
    EXPECT_EQ(payload[321], 0);
    EXPECT_EQ(std::vector<UBYTE>(payload.begin() + 322, payload.end()),
              (std::vector<UBYTE>{0x12, 0x34, 1, 0, 1, 1}));

    cSceneHeader read;
    ASSERT_TRUE(read.UnpackKVNetMessage(message));
    EXPECT_EQ(read, header);
}

TEST_F(SceneRecordsTest, AHeaderMessageFromOutsideCannotOverfillTheTexts)
{
    // No NUL anywhere: each text is cut at its own field.
    cKVNetMessage message(328);
    std::vector<UBYTE> bytes(328, 'x');
    bytes[324] = 2; // a flag byte other than 0 or 1 reads as set
    message.SetDataBufferBytes(bytes.data(), 328, 0);
    cSceneHeader header;
    ASSERT_TRUE(header.UnpackKVNetMessage(message));
    EXPECT_EQ(std::string(header.GetName()), std::string(20, 'x'));
    EXPECT_EQ(std::string(header.GetDescription()), std::string(300, 'x'));
    EXPECT_TRUE(header.mLocked);

    cSceneHeader kept;
    kept.SetName("Kept");
    cKVNetMessage shortMessage(327);
    EXPECT_FALSE(kept.UnpackKVNetMessage(shortMessage));
    EXPECT_STREQ(kept.GetName(), "Kept");
    EXPECT_TRUE(mLog.HasError("Scene header message too short"));
}

TEST_F(SceneRecordsTest, SettersCutTextsToTheRoomOfTheHeader)
{
    cSceneHeader header;
    header.SetName(std::string(40, 'n').c_str());
    header.SetDescription(std::string(400, 'd').c_str());
    EXPECT_EQ(std::strlen(header.GetName()), 20u);
    EXPECT_EQ(std::strlen(header.GetDescription()), 300u);
    header.SetName(nullptr);
    EXPECT_STREQ(header.GetName(), "");
}

struct sChunkCase
{
    ULONG mLength;
    std::vector<UWORD> mChunks;
};

class SceneDataChunkTest : public SceneRecordsTest, public ::testing::WithParamInterface<sChunkCase>
{
};

TEST_P(SceneDataChunkTest, DataTravelsAsItsLengthAndChunksOfAtMost35000Bytes)
{
    const sChunkCase& c = GetParam();
    cSceneData sent;
    FillData(sent, c.mLength);

    cKVNetMessage lengthMessage;
    sent.CreateKVNetLengthMessage(lengthMessage);
    ASSERT_EQ(lengthMessage.GetLength(), 4);
    EXPECT_EQ(lengthMessage.GetDataBufferULONG(0), c.mLength);

    cSceneData received;
    ULONG announced = 0;
    ASSERT_TRUE(cSceneData::UnpackKVNetLengthMessage(lengthMessage, announced));
    ASSERT_TRUE(received.SetLength(announced));

    std::vector<UWORD> chunks;
    ULONG sentPosition = 0;
    ULONG receivedPosition = 0;
    while (sentPosition < sent.GetLength()) {
        cKVNetMessage chunk;
        sent.CreateKVNetMessage(chunk, sentPosition);
        chunks.push_back(chunk.GetLength());
        ASSERT_TRUE(received.UnpackKVNetMessage(chunk, receivedPosition));
        ASSERT_LE(chunks.size(), 20u);
    }
    EXPECT_EQ(chunks, c.mChunks);
    EXPECT_EQ(receivedPosition, c.mLength);
    EXPECT_EQ(received, sent);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SceneDataChunkTest,
                         ::testing::Values(sChunkCase{0, {}}, sChunkCase{1, {1}}, sChunkCase{35000, {35000}},
                                           sChunkCase{35001, {35000, 1}},
                                           sChunkCase{449999, {35000, 35000, 35000, 35000, 35000, 35000, 35000,
                                                               35000, 35000, 35000, 35000, 35000, 29999}}));

TEST_F(SceneRecordsTest, ATransferBeyondTheBufferIsRefusedWithoutAWrite)
{
    cKVNetMessage lengthMessage(4);
    lengthMessage.SetDataBufferULONG(450001, 0);
    ULONG announced = 7;
    EXPECT_FALSE(cSceneData::UnpackKVNetLengthMessage(lengthMessage, announced));
    EXPECT_EQ(announced, 7u);
    lengthMessage.SetDataBufferULONG(450000, 0);
    EXPECT_TRUE(cSceneData::UnpackKVNetLengthMessage(lengthMessage, announced));
    EXPECT_FALSE(cSceneData::UnpackKVNetLengthMessage(cKVNetMessage(3), announced));

    cSceneData data;
    const std::vector<UBYTE> bytes(2, 0xAB);
    cKVNetMessage chunk(2);
    chunk.SetDataBufferBytes(bytes.data(), 2, 0);
    for (ULONG start : {ULONG(449999), ULONG(450000), ULONG(0xFFFFFFFF)}) {
        ULONG position = start;
        EXPECT_FALSE(data.UnpackKVNetMessage(chunk, position)) << start;
        EXPECT_EQ(position, start);
    }
    ULONG position = 449998;
    EXPECT_TRUE(data.UnpackKVNetMessage(chunk, position)) << "the last two bytes of the buffer";
    EXPECT_EQ(position, 450000u);
    EXPECT_FALSE(data.SetLength(450001));
    EXPECT_TRUE(mLog.HasError("beyond the buffer"));
}

TEST_F(SceneRecordsTest, ARecordHoldsItsLengthNameNulAndStatus)
{
    cSceneData data;
    const UBYTE status[5] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(data.AddObjectStatus("LED Brightness", status, 5));
    ASSERT_TRUE(data.AddObjectStatus("Input Mixer", nullptr, 0));
    ASSERT_EQ(data.GetLength(), 22u + 14u);
    const UBYTE* bytes = data.GetData();
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 20) << "14 name bytes, the NUL and 5 status bytes";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 2)), "LED Brightness");
    EXPECT_EQ(std::vector<UBYTE>(bytes + 17, bytes + 22), std::vector<UBYTE>(status, status + 5));

    std::vector<std::string> names;
    std::vector<UWORD> lengths;
    ULONG offset = 0;
    sSceneObjectStatus record;
    while (data.GetNextObjectStatus(offset, record)) {
        names.push_back(record.mName);
        lengths.push_back(record.mStatusLength);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LED Brightness", "Input Mixer"}));
    EXPECT_EQ(lengths, (std::vector<UWORD>{5, 0}));
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(SceneRecordsTest, ADamagedRecordEndsTheWalkInsideTheData)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mBytes;
    };
    const std::vector<sCase> cases = {
        {"length past the data", {0x00, 0x09, 'A', 0, 1}},
        {"a lone length byte", {0x00}},
        {"no NUL after the name", {0x00, 0x03, 'A', 'B', 'C'}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cSceneData data;
        std::memcpy(data.GetBuffer(), c.mBytes.data(), c.mBytes.size());
        ASSERT_TRUE(data.SetLength(ULONG(c.mBytes.size())));
        ULONG offset = 0;
        sSceneObjectStatus record;
        EXPECT_FALSE(data.GetNextObjectStatus(offset, record));
        EXPECT_EQ(offset, 0u);
    }
}

TEST_F(SceneRecordsTest, ARecordThatDoesNotFitIsRefusedWhole)
{
    cSceneData data;
    std::vector<UBYTE> status(60000, 0x5A);
    int added = 0;
    while (data.AddObjectStatus("Big", status.data(), UWORD(status.size())))
        ++added;
    EXPECT_EQ(added, 7);
    EXPECT_EQ(data.GetLength(), 7u * (2 + 4 + 60000));
    EXPECT_LE(data.GetLength(), cSceneData::kMaxLength);
    EXPECT_TRUE(mLog.HasError("Scene Data Full"));
    EXPECT_FALSE(data.AddObjectStatus(std::string(64, 'n').c_str(), nullptr, 0));
    EXPECT_FALSE(data.AddObjectStatus("", nullptr, 0));
}

TEST_F(SceneRecordsTest, CopyingDataMovesOnlyTheBytesInUseIntoTheTargetsOwnBuffer)
{
    cSceneData source;
    FillData(source, 10);
    cSceneData target;
    std::memset(target.GetBuffer(), 0xEE, 20);
    const UBYTE* targetBuffer = target.GetData();
    target = source;
    EXPECT_EQ(target.GetData(), targetBuffer);
    EXPECT_NE(target.GetData(), source.GetData());
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.GetData()[10], 0xEE) << "bytes past the length are not copied";

    const cSceneData copy(source);
    EXPECT_NE(copy.GetData(), source.GetData());
    EXPECT_EQ(copy, source);
}

} // namespace
