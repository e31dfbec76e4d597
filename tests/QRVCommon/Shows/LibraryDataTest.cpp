#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

namespace {

QByteArray GoldenFile(const char* name)
{
    QFile file(QStringLiteral(LIBRARY_GOLDEN_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray RecordText(const cLibraryData& library)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream << library;
    stream.flush();
    return bytes;
}

cLibraryData ReadRecord(QByteArray text, eLibraryLocation location = LIBRARY_LOCATION_USER)
{
    cLibraryData library(QStringLiteral("Before"), location, LIBRARY_TYPE_COMP);
    QTextStream stream(&text, QIODevice::ReadOnly);
    stream >> library;
    return library;
}

cLibraryData Vox()
{
    cLibraryData vox(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    vox.AddLibraryData({1, 2, 171}, LIBRARY_OBJECT_GATE);
    return vox;
}

} // namespace

TEST(LibraryKeyTest, IdentityValidityAndOrder)
{
    EXPECT_FALSE(sLibraryKey().IsValid());
    EXPECT_TRUE(sLibraryKey(QStringLiteral("InvalidLibrary"), LIBRARY_LOCATION_USER, LIBRARY_INVALID_TYPE).IsValid());
    EXPECT_TRUE(sLibraryKey(QStringLiteral("Other"), LIBRARY_LOCATION_INVALID, LIBRARY_INVALID_TYPE).IsValid());

    const sLibraryKey upper(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    const sLibraryKey lower(QStringLiteral("vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    EXPECT_NE(upper, lower);
    EXPECT_FALSE(sLibraryKey::CaseInsensitiveLibraryCompare(upper, lower));
    EXPECT_FALSE(sLibraryKey::CaseInsensitiveLibraryCompare(lower, upper));
    EXPECT_NE(upper, sLibraryKey(QStringLiteral("Vox"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    EXPECT_NE(upper, sLibraryKey(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP));
    EXPECT_EQ(upper.Description(), QStringLiteral("User: Lib:\"Vox\" -- T:\"Gate\""));
}

TEST(LibraryKeyTest, TypesObjectsAndSlots)
{
    cRecordingEventLogger log;
    EXPECT_EQ(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_PREAMP_MODEL, false), QStringLiteral("Preamp Model"));
    EXPECT_EQ(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_PREAMP_MODEL, true), QStringLiteral("PreModel"));
    EXPECT_EQ(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_FX_PEQ, true), QStringLiteral("FX PEQ"));
    EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryType(12), false), QStringLiteral("Invalid"));
    EXPECT_TRUE(log.HasError("Unhandled LibraryType: 12"));

    const struct
    {
        eLibraryType mType;
        int mSlots;
    } kSlotCounts[] = {{LIBRARY_INVALID_TYPE, 0}, {LIBRARY_TYPE_GATE, 2},  {LIBRARY_TYPE_COMP, 1},
                       {LIBRARY_TYPE_INPUT, 11},  {LIBRARY_TYPE_MIX, 6},   {LIBRARY_TYPE_TESSA, 1},
                       {eLibraryType(40), 0}};
    for (const auto& entry : kSlotCounts)
        EXPECT_EQ(sLibraryKey::GetLibraryObjects(entry.mType).size(), entry.mSlots) << entry.mType;

    // The mix library holds its graphic EQ before its delay and preamp.
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(LIBRARY_TYPE_MIX, LIBRARY_OBJECT_GEQ), 3);
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(LIBRARY_TYPE_MIX, LIBRARY_OBJECT_PREAMP), 5);
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(LIBRARY_TYPE_INPUT, LIBRARY_OBJECT_PREAMP_MODEL), 10);
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(LIBRARY_TYPE_GATE, LIBRARY_OBJECT_DELAY), 255);
    EXPECT_TRUE(log.HasError("eLibraryObject 7 not found for eLibraryType 1"));
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(LIBRARY_OBJECT_METERING_BALLISTICS),
              QStringLiteral("Library Object Metering Ballistics"));
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(eLibraryObject(16)), QStringLiteral("InvalidObject"));
}

TEST(LibraryDataTest, SlotsFollowTheType)
{
    cRecordingEventLogger log;
    cLibraryData input(QStringLiteral("Kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT);
    EXPECT_EQ(input.GetSlotCount(), 11);
    EXPECT_FALSE(input.IsDataSet());
    input.AddLibraryData({7}, LIBRARY_OBJECT_STEREO_IMAGE);
    EXPECT_TRUE(input.IsDataSet());
    EXPECT_EQ(input.GetAllLibraryData()[9], QList<UBYTE>({7}));

    input.AddLibraryData({1}, LIBRARY_OBJECT_GEQ);
    EXPECT_TRUE(log.HasError("Library data not set! DataIndex 255 >= mDataSize 11"));
    input.AddAllLibraryData({{1}, {2}});
    EXPECT_TRUE(log.HasError("Unexpected data sizes, 2 != 11"));
    EXPECT_EQ(input.GetAllLibraryData()[9], QList<UBYTE>({7}));

    input.UpdateKey(QStringLiteral("Snare"), LIBRARY_LOCATION_USB);
    EXPECT_EQ(input.GetKey(), sLibraryKey(QStringLiteral("Snare"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_INPUT));
    EXPECT_TRUE(input.IsDataSet());
    input.ResetData();
    EXPECT_FALSE(input.IsDataSet());
    EXPECT_FALSE(cLibraryData().IsDataSet());
}

TEST(LibraryDataTest, GateRecordMatchesTheStoredFileAndReadsBack)
{
    const cLibraryData vox = Vox();
    EXPECT_EQ(RecordText(vox), GoldenFile("VoxGateLibrary.txt"));
    EXPECT_EQ(ReadRecord(GoldenFile("VoxGateLibrary.txt")), vox);

    // Empty slots, a name longer than a message carries, and the record keeps its own location.
    cLibraryData mix(QStringLiteral("A name of 25 characters."), LIBRARY_LOCATION_USB, LIBRARY_TYPE_MIX);
    mix.AddLibraryData({0, 255}, LIBRARY_OBJECT_DELAY);
    EXPECT_EQ(ReadRecord(RecordText(mix), LIBRARY_LOCATION_USB), mix);
    const cLibraryData empty(QStringLiteral("Nothing"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT);
    EXPECT_EQ(ReadRecord(RecordText(empty)), empty);
    cLibraryData tessa(QStringLiteral("T"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_TESSA);
    EXPECT_TRUE(RecordText(tessa).contains("\nb\n[Library Object Tessa]\nf\n"));
}

TEST(LibraryDataTest, DataLinesKeepWhatParses)
{
    cRecordingEventLogger log;
    const struct
    {
        const char* mLine;
        QList<UBYTE> mBytes;
        bool mTraced;
    } kLines[] = {
        {"", {}, false},           {"1ff,", {255}, false},     {"1,2", {1}, false},
        {"a,zz,3,", {10}, true},   {"0,10,ff,", {0, 16, 255}, false},
    };
    for (const auto& entry : kLines) {
        log.Clear();
        EXPECT_EQ(ParseLibraryDataLine(QString::fromLatin1(entry.mLine)), entry.mBytes) << entry.mLine;
        EXPECT_EQ(log.HasError("Invalid Conversion"), entry.mTraced) << entry.mLine;
    }
}

TEST(LibraryDataTest, DamagedRecordsKeepWhatWasRead)
{
    cRecordingEventLogger log;
    // No label: the record is untouched.
    const cLibraryData untouched = ReadRecord("Vox\n1\n");
    EXPECT_EQ(untouched.GetKey().mName, QStringLiteral("Before"));
    EXPECT_EQ(untouched.GetKey().mType, LIBRARY_TYPE_COMP);
    EXPECT_TRUE(log.HasError("No Library Data Version label found!"));

    EXPECT_EQ(ReadRecord("[Library Data Version]\n3\n[Gate]\nVox\n1\n").GetKey().mName, QStringLiteral("Before"));
    EXPECT_TRUE(log.HasError("Invalid Version! 3, expected 2"));

    // A gate block numbered as the side chain lands in the side chain's slot.
    const cLibraryData moved =
        ReadRecord("[Library Data Version]\n2\n[Gate]\nVox\n1\n[Library Object Gate]\n4\n9,\n");
    EXPECT_TRUE(log.HasError("DataIndex: 1 != 0"));
    EXPECT_EQ(moved.GetAllLibraryData(), QList<QList<UBYTE>>({{}, {9}}));

    // An object no gate holds stops the record after its key.
    const cLibraryData stopped =
        ReadRecord("[Library Data Version]\n2\n[Gate]\nVox\n1\n[Library Object Delay]\n7\n9,\n");
    EXPECT_EQ(stopped.GetKey(), sLibraryKey(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_FALSE(stopped.IsDataSet());

    // A data line longer than any slot is refused whole.
    QByteArray huge = "[Library Data Version]\n2\n[Comp]\nBig\n2\n[Library Object Compressor]\n6\n";
    huge += QByteArray(cLibraryData::kMaximumLineLength + 10, '1') + "\n";
    EXPECT_FALSE(ReadRecord(huge).IsDataSet());
    EXPECT_TRUE(log.HasError("Library line longer than"));
}

TEST(LibraryDataTest, VersionOneInputRecordsHaveNoPreampModel)
{
    QByteArray text = "[Library Data Version]\n1\n[Input]\nOld\n7\n";
    const QList<eLibraryObject> objects = sLibraryKey::GetLibraryObjects(LIBRARY_TYPE_INPUT);
    for (int i = 0; i < objects.size() - 1; ++i)
        text += "[x]\n" + QByteArray::number(int(objects[i]), 16) + "\n" + QByteArray::number(i + 1, 16) + ",\n";
    const cLibraryData old = ReadRecord(text);
    ASSERT_EQ(old.GetSlotCount(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(old.GetAllLibraryData()[i], QList<UBYTE>({UBYTE(i + 1)}));
    EXPECT_TRUE(old.GetAllLibraryData()[10].isEmpty());
}

TEST(LibraryDataTest, LegacyRecords)
{
    cRecordingEventLogger log;
    const auto read = [](QByteArray text) {
        cLibraryData library(QStringLiteral("NoNameSetYet"), LIBRARY_LOCATION_USER, LIBRARY_INVALID_TYPE);
        QTextStream stream(&text, QIODevice::ReadOnly);
        library.ConvertLegacyV1Library(stream);
        return library;
    };
    const cLibraryData gate = read("Vox\nGATE\n1,2,\n3,\n\nnext\n");
    EXPECT_EQ(gate.GetKey(), sLibraryKey(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_EQ(gate.GetAllLibraryData(), QList<QList<UBYTE>>({{1, 2}, {3}}));
    // The last line of the file is never data.
    EXPECT_EQ(read("Mix\nMix\n5,\n6,").GetAllLibraryData()[0], QList<UBYTE>({5}));
    EXPECT_TRUE(read("Mix\nMix\n5,\n6,").GetAllLibraryData()[1].isEmpty());
    EXPECT_EQ(read("X\nGate\n1,\n\n").GetKey().mType, LIBRARY_INVALID_TYPE);
    EXPECT_TRUE(log.HasError("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: Gate"));
    log.Clear();
    EXPECT_EQ(read("C\nCOMP\n1,\n2,\n\n").GetAllLibraryData()[0], QList<UBYTE>({1}));
    EXPECT_TRUE(log.HasError("Invalid Conversion"));
    // Filling the last slot ends the record with the trace, even at its empty line.
    log.Clear();
    EXPECT_EQ(read("C\nCOMP\n7,\n\n").GetAllLibraryData()[0], QList<UBYTE>({7}));
    EXPECT_TRUE(log.HasError("Invalid Conversion"));
}

TEST(LibraryDataTest, MessageForm)
{
    cRecordingEventLogger log;
    cLibraryData library(QStringLiteral("A name of 25 characters."), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE);
    library.AddLibraryData({1, 2, 3}, LIBRARY_OBJECT_GATE_SIDECHAIN);
    cKVNetMessage message;
    ASSERT_TRUE(library.PutLibraryInMessage(message, 0x1007));
    EXPECT_EQ(message.mMethod, 0x1007);
    ASSERT_EQ(message.GetLength(), 22 + 2 + 2 + 3);
    EXPECT_STREQ(message.GetDataBufferString(0), "A name of 25 chara");
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(20), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(21), 2);
    EXPECT_EQ(message.GetDataBufferUWORD(22), 0);
    EXPECT_EQ(message.GetDataBufferUWORD(24), 3);
    EXPECT_EQ(message.GetDataBufferUBYTE(28), 3);

    sLibraryKey key;
    QList<QList<UBYTE>> data;
    ASSERT_TRUE(cLibraryData::GetKeyFromMessage(message, key));
    ASSERT_TRUE(cLibraryData::GetDataFromMessage(message, data));
    EXPECT_EQ(key, sLibraryKey(QStringLiteral("A name of 25 chara"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    EXPECT_EQ(data, library.GetAllLibraryData());
    // A name is cut between characters, never inside one.
    EXPECT_EQ(cLibraryData::MessageName(QString::fromUtf8("12345678901234567\xc3\xa9")), QByteArray("12345678901234567"));

    // 40000 bytes fit, one more does not, and the message stays as it was.
    cLibraryData big(QStringLiteral("Big"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    big.AddLibraryData(QVector<UBYTE>(40000 - 24, 1).toList(), LIBRARY_OBJECT_COMPRESSOR);
    EXPECT_TRUE(big.PutLibraryInMessage(message, 0x1002));
    EXPECT_EQ(message.GetLength(), 40000);
    big.AddLibraryData(QVector<UBYTE>(40000 - 23, 1).toList(), LIBRARY_OBJECT_COMPRESSOR);
    EXPECT_FALSE(big.PutLibraryInMessage(message, 0x1003));
    EXPECT_EQ(message.mMethod, 0x1002);

    // A block that runs past the payload refuses the message.
    message.SetLength(30);
    EXPECT_FALSE(cLibraryData::GetDataFromMessage(message, data));
    EXPECT_TRUE(log.HasError("Library message ends inside slot 0"));
}

TEST(LibraryFileTest, VersionLines)
{
    const struct
    {
        const char* mLine;
        UBYTE mVersion;
    } kLines[] = {{"2", 2}, {"{START_KV_VERSION}2{END_KV_VERSION}", 2}, {"258", 2}, {"3", 3}, {"two", 0},
                  {"{start_kv_version}2{END_KV_VERSION}", 0}, {"", 0}};
    for (const auto& entry : kLines) {
        QByteArray text = QByteArray(entry.mLine) + "\n";
        QTextStream stream(&text, QIODevice::ReadOnly);
        EXPECT_EQ(LibraryFile::ReadVersion(stream), entry.mVersion) << entry.mLine;
    }
}
