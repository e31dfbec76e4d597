#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"

#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/TouchScreen/Forms/Keyboards/KeyboardFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <memory>

namespace {

class KeyboardKeyTest : public cKeyboardFixture
{
protected:
    std::unique_ptr<cKeyboardKey> Make(eCharSet set, UBYTE row, UBYTE button, bool twoLegends)
    {
        auto key = std::make_unique<cKeyboardKey>();
        key->resize(48, 44);
        const sFontStyle& style = cProjectFontManager::Instance()->Style(6);
        key->Init(set, row, button, twoLegends, 3, style, style, QStringLiteral("TEXT_ENTRY_BUTTON"));
        return key;
    }
};

TEST_F(KeyboardKeyTest, TypesTheCharacterOfEachCapsAndShiftState)
{
    struct sCase
    {
        eCharSet mSet;
        UBYTE mRow;
        UBYTE mButton;
        const char* mTyped; // neither, Caps, Shift, both
    };
    const sCase cases[] = {
        {CHAR_SET_FULL, 0, 1, "11!!"},      // "1" with "!" above
        {CHAR_SET_FULL, 1, 0, "qQQq"},      // a letter: both modifiers cancel
        {CHAR_SET_FULL, 1, 10, "[[{{"},     // a symbol Caps leaves alone
        {CHAR_SET_UNIT_NAME, 0, 1, "1111"}, // a digit without a shifted character
        {CHAR_SET_CHANNEL_NAME, 3, 9, "||||"}, // only an upper legend and a shifted character
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mSet << " " << int(c.mRow) << "," << int(c.mButton));
        auto key = Make(c.mSet, c.mRow, c.mButton, false);
        EXPECT_EQ(key->GetChar(false, false), c.mTyped[0]);
        EXPECT_EQ(key->GetChar(true, false), c.mTyped[1]);
        EXPECT_EQ(key->GetChar(false, true), c.mTyped[2]);
        EXPECT_EQ(key->GetChar(true, true), c.mTyped[3]);
        EXPECT_EQ(key->GetString(false, true), QString(QLatin1Char(c.mTyped[2])));
    }
}

TEST_F(KeyboardKeyTest, LegendsFollowTheLayoutOfTheirPosition)
{
    auto digit = Make(CHAR_SET_FULL, 0, 1, true);
    ASSERT_NE(digit->UpperLegend(), nullptr);
    ASSERT_NE(digit->LowerLegend(), nullptr);
    EXPECT_EQ(digit->SingleLegend(), nullptr);
    EXPECT_EQ(digit->UpperLegend()->GetText(), "!");
    EXPECT_EQ(digit->LowerLegend()->GetText(), "1");
    // (44 - 2 x 3) / 2 = 19 each, from the margin down.
    EXPECT_EQ(digit->UpperLegend()->geometry(), QRect(0, 3, 48, 19));
    EXPECT_EQ(digit->LowerLegend()->geometry(), QRect(0, 22, 48, 19));
    digit->show();
    digit->resize(60, 51); // an odd free height leaves the last row empty
    EXPECT_EQ(digit->LowerLegend()->geometry(), QRect(0, 25, 60, 22));

    auto letter = Make(CHAR_SET_FULL, 1, 0, false);
    ASSERT_NE(letter->SingleLegend(), nullptr);
    EXPECT_EQ(letter->SingleLegend()->GetText(), "q");
    EXPECT_EQ(letter->SingleLegend()->geometry(), QRect(0, 1, 48, 42));
    letter->AssignVisibleChar(false, true);
    EXPECT_EQ(letter->SingleLegend()->GetText(), "Q");
    digit->AssignVisibleChar(false, true); // two legends stay as they are
    EXPECT_EQ(digit->LowerLegend()->GetText(), "1");
}

TEST_F(KeyboardKeyTest, ABlankOrOutOfRangeKeyTypesNothing)
{
    auto blank = Make(CHAR_SET_UNIT_NAME, 0, 0, true);
    EXPECT_EQ(blank->UpperLegend(), nullptr);
    EXPECT_EQ(blank->LowerLegend(), nullptr);
    EXPECT_EQ(blank->GetString(false, false), QString(QChar(0)));
    auto single = Make(CHAR_SET_UNIT_NAME, 0, 0, false);
    ASSERT_NE(single->SingleLegend(), nullptr);
    EXPECT_EQ(single->SingleLegend()->GetText(), QString(QChar(0)));

    cRecordingEventLogger log;
    auto outside = Make(CHAR_SET_HEXADECIMAL, 0, 7, false);
    for (UBYTE position = 0; position < 4; ++position)
        EXPECT_EQ(outside->GetChar(position), 0);
    EXPECT_EQ(outside->GetChar(true, true), 0);
    EXPECT_GT(log.Entries().size(), 0u) << "the set reports the position it lacks";
    cKeyboardKey unbound;
    EXPECT_EQ(unbound.GetChar(false, false), 0);
}

} // namespace
