#include "Surface/Core/SceneFrontEnd/CueListFile.h"
#include "QRVCommon/Surface/SceneManagement/CueListName.h"
#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<UWORD> UsedEntries(const tCueList& cueList)
{
    std::vector<UWORD> used;
    for (UWORD scene : cueList) {
        if (scene != kNoCue)
            used.push_back(scene);
    }
    return used;
}

QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (int byte : bytes)
        result.append(char(byte));
    return result;
}

struct sParseCase
{
    const char* mWhat;
    QByteArray mFile;
    bool mTaken;
    std::vector<UWORD> mExpected;
};

TEST(CueListFileTest, ReadsEntriesUpTo500InOrderWhateverTheVersionByte)
{
    const sParseCase cases[] = {
        {"version only", Bytes({1}), true, {}},
        {"501 dropped", Bytes({1, 0x05, 0x00, 0xF5, 0x01, 0x07, 0x00}), true, {5, 7}},
        {"500 kept", Bytes({1, 0xF4, 0x01, 0xF3, 0x01}), true, {500, 499}},
        {"a trailing half entry ignored", Bytes({1, 0x02, 0x00, 0x09}), true, {2}},
        {"version 2", Bytes({2, 0x02, 0x00}), true, {2}},
        {"version 0", Bytes({0}), true, {}},
        {"no version", QByteArray(), false, {}},
    };
    for (const sParseCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        tCueList cueList;
        EXPECT_EQ(cCueListFile::Parse(c.mFile, cueList), c.mTaken);
        EXPECT_EQ(UsedEntries(cueList), c.mExpected);

        cTemporaryStorageFile file;
        ASSERT_TRUE(file.WriteContents(c.mFile));
        cueList[0] = 7;
        EXPECT_EQ(cCueListFile::Read(file.Path(), cueList), c.mTaken ? cCueListFile::READ_OK : cCueListFile::READ_FAILED);
        EXPECT_EQ(UsedEntries(cueList), c.mExpected);
    }
}

TEST(CueListFileTest, StopsAtAFullList)
{
    QByteArray file = Bytes({1});
    for (int i = 0; i < 700; ++i)
        file.append(Bytes({i % 500 & 0xFF, i % 500 >> 8}));
    tCueList cueList;
    ASSERT_TRUE(cCueListFile::Parse(file, cueList));
    EXPECT_EQ(cueList.back(), 499);
    EXPECT_EQ(UsedEntries(cueList).size(), size_t(kCueListLength));
}

TEST(CueListFileTest, WritesUsedEntriesOnlyAndReadsThemBack)
{
    tCueList cueList = cCueListFile::Empty();
    cueList[0] = 3;
    cueList[2] = 9;
    EXPECT_EQ(cCueListFile::Serialise(cueList), Bytes({1, 3, 0, 9, 0}));

    cTemporaryStorageFile file;
    tCueList readBack;
    EXPECT_EQ(cCueListFile::Read(file.Path(), readBack), cCueListFile::READ_MISSING);
    EXPECT_TRUE(UsedEntries(readBack).empty());
    ASSERT_TRUE(cCueListFile::Write(file.Path(), cueList));
    EXPECT_EQ(cCueListFile::Read(file.Path(), readBack), cCueListFile::READ_OK);
    EXPECT_EQ(UsedEntries(readBack), (std::vector<UWORD>{3, 9}));

    // A device that refuses every byte takes the bytes into a buffer without a word: only the
    // flush tells.
    EXPECT_FALSE(cCueListFile::Write(QStringLiteral("/dev/full"), cueList));
}

cKVNetMessage NameField(const std::string& bytes, int fieldLength = cCueListName::kFieldSize)
{
    cKVNetMessage message{UWORD(fieldLength)};
    std::vector<UBYTE> field(size_t(fieldLength), 0);
    for (size_t i = 0; i < bytes.size() && i < field.size(); ++i)
        field[i] = UBYTE(bytes[i]);
    if (fieldLength > 0)
        message.SetDataBufferBytes(field.data(), fieldLength, 0);
    return message;
}

TEST(CueListNameTest, TakesPlainNamesOnly)
{
    QString name;
    EXPECT_TRUE(cCueListName::Read(NameField("Show 2.v1"), 0, name));
    EXPECT_EQ(name, QStringLiteral("Show 2.v1"));
    EXPECT_TRUE(cCueListName::Read(NameField(std::string(20, 'x')), 0, name));

    const struct
    {
        const char* mWhat;
        cKVNetMessage mMessage;
    } refused[] = {
        {"empty", NameField("")},
        {"slash", NameField("a/b")},
        {"backslash", NameField("a\\b")},
        {"parent", NameField("..")},
        {"dots inside", NameField("a..b")},
        {"control character", NameField("a\nb")},
        {"delete character", NameField("a\x7F")},
        {"no NUL within 21 bytes", NameField(std::string(21, 'x'))},
        {"short field", NameField("abc", 10)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.mWhat);
        EXPECT_FALSE(cCueListName::Read(c.mMessage, 0, name));
        EXPECT_TRUE(name.isEmpty());
    }
}

} // namespace
