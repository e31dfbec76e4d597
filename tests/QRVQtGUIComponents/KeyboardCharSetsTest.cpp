#include "QRVQtGUIComponents/Keyboard/CharSetValidator.h"
#include "QRVQtGUIComponents/Keyboard/KeyCharSets.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string KeyStates(eCharSet set, int row, int key)
{
    std::string states;
    for (int state = 0; state < 4; ++state) {
        const char c = cKeyCharSets::GetChar(set, UBYTE(row), UBYTE(key), UBYTE(state));
        states += c == 0 ? '.' : c;
    }
    return states;
}

// Four states a key: upper legend, plain, caps lock, shift; "." gives nothing.
TEST(KeyCharSetsTest, KeysGiveTheirCharactersPerShiftState)
{
    const struct
    {
        eCharSet mSet;
        int mRow;
        int mKey;
        const char* mStates;
    } cases[] = {
        {CHAR_SET_FULL, 0, 2, "@22@"},         {CHAR_SET_CHANNEL_NAME, 0, 2, ".22."},
        {CHAR_SET_FULL, 0, 0, "~``~"},         {CHAR_SET_CHANNEL_NAME, 0, 0, ".`.."},
        {CHAR_SET_FULL, 3, 9, "|\\\\|"},       {CHAR_SET_CHANNEL_NAME, 3, 9, "|..|"},
        {CHAR_SET_FULL, 1, 0, ".qQQ"},         {CHAR_SET_FULL, 2, 10, "\"''\""},
        {CHAR_SET_UNIT_NAME, 0, 10, ".00."},   {CHAR_SET_UNIT_NAME, 0, 11, "_--_"},
        {CHAR_SET_UNIT_NAME, 1, 12, "...."},   {CHAR_SET_ALPHANUMERIC, 0, 11, "...."},
        {CHAR_SET_ALPHANUMERIC, 1, 10, "...."}, {CHAR_SET_ALPHANUMERIC, 3, 6, ".mMM"},
        {CHAR_SET_IP_ADDRESS, 1, 4, ".99."},   {CHAR_SET_HEXADECIMAL, 2, 3, ".BBB"},
        {CHAR_SET_HEXADECIMAL, 2, 1, ".99."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyStates(c.mSet, c.mRow, c.mKey), c.mStates) << c.mSet << " " << c.mRow << " " << c.mKey;
}

TEST(KeyCharSetsTest, OutsideTheSetIsTracedAndGivesNothing)
{
    cRecordingEventLogger logger;
    // Row 2 has room for 13 keys but only 11 of them.
    EXPECT_EQ(cKeyCharSets::GetChar(CHAR_SET_FULL, 2, 11, 1), 0);
    EXPECT_TRUE(logger.HasError("GetChar ButtonInRow out of range: 11"));
    EXPECT_EQ(cKeyCharSets::GetChar(CHAR_SET_FULL, 4, 0, 1), 0);
    EXPECT_TRUE(logger.HasError("GetChar Row out of range: 4"));
    EXPECT_EQ(cKeyCharSets::GetChar(CHAR_SET_FULL, 0, 1, 4), 0);
    EXPECT_TRUE(logger.HasError("GetChar CharPosition out of range: 4"));
    EXPECT_EQ(cKeyCharSets::GetChar(CHAR_SET_IP_ADDRESS, 0, 5, 1), 0);

    EXPECT_EQ(&cKeyCharSets::GetCharSet(eCharSet(6)), &cKeyCharSets::GetCharSet(CHAR_SET_ALPHANUMERIC));
    EXPECT_TRUE(logger.HasError("GetCharSet CharSet out of range: 6"));
}

TEST(CharSetValidatorTest, AcceptsOnlyTheSetsCharactersUpToTheLength)
{
    cCharSetValidator names(CHAR_SET_ALPHANUMERIC, 16);
    const struct
    {
        const char* mText;
        QValidator::State mState;
    } cases[] = {
        {"Stage Left 2", QValidator::Acceptable}, {"", QValidator::Intermediate},
        {"Stage-Left", QValidator::Invalid},      {"ABCDEFGHIJKLMNOPQ", QValidator::Invalid},
        {"ABCDEFGHIJKLMNOP", QValidator::Acceptable},
    };
    for (const auto& c : cases) {
        QString text = c.mText;
        int position = 0;
        EXPECT_EQ(names.validate(text, position), c.mState) << c.mText;
    }
    names.SetMaxLength(4);
    EXPECT_FALSE(names.IsValid("Stage"));

    EXPECT_TRUE(cCharSetValidator(CHAR_SET_FULL, 20).IsValid("say \"a\\b\""));
    EXPECT_FALSE(cCharSetValidator(CHAR_SET_CHANNEL_NAME, 20).IsValid("me@home"));
    EXPECT_TRUE(cCharSetValidator(CHAR_SET_CHANNEL_NAME, 20).IsValid("Kick | Snare"));
    EXPECT_EQ(cCharSetValidator(CHAR_SET_IP_ADDRESS, 15).AllowedCharacters(), " 0123456789");
}

} // namespace
