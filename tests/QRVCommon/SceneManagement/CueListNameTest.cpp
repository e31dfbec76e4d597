#include "QRVCommon/Surface/SceneManagement/CueListName.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct sNameCase
{
    const char* mName;
    std::vector<UBYTE> mField;
    bool mTaken;
    const char* mResult;
};

std::vector<UBYTE> Field(const std::string& text, size_t length = 21)
{
    std::vector<UBYTE> field(text.begin(), text.end());
    field.resize(length, 0);
    return field;
}

TEST(CueListNameTest, OnlyAPlainNameWithItsEndInsideTheFieldIsTaken)
{
    cKVNetTestSystem system(false);
    const sNameCase cases[] = {
        {"plain", Field("Act 1"), true, "Act 1"},
        {"twenty characters", Field("ABCDEFGHIJKLMNOPQRST"), true, "ABCDEFGHIJKLMNOPQRST"},
        {"a single dot", Field("v1.2"), true, "v1.2"},
        {"no end within 21 bytes", Field("ABCDEFGHIJKLMNOPQRSTU", 30), false, ""},
        {"payload ends before the field does", Field("Act", 3), false, ""},
        {"empty", Field(""), false, ""},
        {"slash", Field("../Cuelist"), false, ""},
        {"separator", Field("a/b"), false, ""},
        {"backslash", Field("a\\b"), false, ""},
        {"parent folder", Field(".."), false, ""},
        {"control character", Field("Act\n1"), false, ""},
        {"delete", Field("Act\x7F"), false, ""},
    };
    for (const sNameCase& test : cases) {
        SCOPED_TRACE(test.mName);
        // The name follows two bytes of something else, as in the upload request's neighbours.
        cKVNetMessage message(UWORD(test.mField.size() + 2));
        message.SetDataBufferBytes(test.mField.data(), int(test.mField.size()), 2);
        QString name = "unchanged";
        EXPECT_EQ(cCueListName::Read(message, 2, name), test.mTaken);
        EXPECT_EQ(name, test.mTaken ? QString(test.mResult) : QString());
    }
    EXPECT_EQ(system.Log().CountErrors("Cue list name"), 9);
}

} // namespace
