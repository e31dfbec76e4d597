#include "TouchScreen/Forms/HexKeyboardForm.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"
#include "tests/TouchScreen/Forms/Keyboards/KeyboardFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

namespace {

TEST(HexValidatorTest, KeepsTheListInOneFormAndWithinTheMaximum)
{
    struct sCase
    {
        bool mVar;
        UWORD mMaximum;
        const char* mText;
        int mCursor;
        QValidator::State mState;
        const char* mShown; // when not Invalid
        int mShownCursor;
    };
    const sCase cases[] = {
        {false, 0xFFFF, "", 0, QValidator::Acceptable, "", 0},
        {false, 0xFFFF, "123", 3, QValidator::Acceptable, "12,3", 4},
        {false, 0xFFFF, "123", 2, QValidator::Acceptable, "12,3", 2}, // the comma deleted
        {false, 0xFFFF, "90407f", 6, QValidator::Acceptable, "90,40,7F", 8},
        {false, 0xFFFF, "12,", 3, QValidator::Acceptable, "12", 2},
        {false, 0xFFFF, ",", 1, QValidator::Invalid, nullptr, 0},
        {false, 0xFFFF, "1G", 2, QValidator::Invalid, nullptr, 0},
        {false, 0xFFFF, "F0,<VAR>", 8, QValidator::Invalid, nullptr, 0},
        {false, 2, "12,34", 5, QValidator::Acceptable, "12,34", 5},
        {false, 2, "12,345", 6, QValidator::Invalid, nullptr, 0},
        {false, 0, "1", 1, QValidator::Invalid, nullptr, 0},
        {true, 0xFFFF, "1<VAR>", 6, QValidator::Intermediate, "1<VAR>", 6},
        {true, 0xFFFF, "12<VAR>", 2, QValidator::Acceptable, "12,<VAR>", 2},
        {true, 0xFFFF, "F0<VAR>F7", 9, QValidator::Acceptable, "F0,<VAR>,F7", 11},
        {true, 0xFFFF, "<VA", 3, QValidator::Intermediate, "<VA", 3},
        {true, 0xFFFF, "12X", 3, QValidator::Invalid, nullptr, 0},
        {true, 2, "<VAR>12F", 8, QValidator::Invalid, nullptr, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mText << (c.mVar ? " with <VAR>" : "") << " max " << c.mMaximum);
        cHexValidator validator;
        validator.SetMaxNumberOfBytes(c.mMaximum);
        if (c.mVar)
            validator.SetAllowVar();
        QString text = QString::fromLatin1(c.mText);
        int cursor = c.mCursor;
        EXPECT_EQ(validator.validate(text, cursor), c.mState);
        if (c.mShown != nullptr) {
            EXPECT_EQ(text, QLatin1String(c.mShown));
            EXPECT_EQ(cursor, c.mShownCursor);
        }
    }
}

class HexKeyboardFormTest : public cKeyboardFixture
{
protected:
    void TearDown() override
    {
        mKeypad.reset();
        cKeyboardFixture::TearDown();
    }
    void Make(const QList<UBYTE>& bytes = {})
    {
        static const sButtonDetail applyCancel[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
        mKeypad = std::make_unique<cHexKeyboardForm>(bytes, applyCancel, mForm);
        mResults.clear();
        RecordResults(mKeypad.get(), mResults);
    }
    void Open()
    {
        mForm->AddToGlobalLayer(mKeypad.get(), QRect(406, 214, 211, 341), UI_LAYER_12, true);
        mKeypad->TextEdit()->setFocus();
    }
    cSwitchWidget* Key(const char* name) const { return mKeypad->findChild<cSwitchWidget*>(QLatin1String(name)); }
    cSwitchWidget* Apply() const { return Key("Apply Button 0"); }

    std::unique_ptr<cHexKeyboardForm> mKeypad;
    QList<int> mResults;
};

TEST_F(HexKeyboardFormTest, KeysTypeDigitsIntoTheListForm)
{
    Make();
    Open();
    ASSERT_EQ(mKeypad->Keys().size(), 16);
    EXPECT_EQ(mKeypad->Keys().at(10)->objectName(), "BtnA");
    EXPECT_TRUE(Apply()->isEnabled()) << "an empty list is a list";
    EXPECT_TRUE(mKeypad->GetByteList().isEmpty());
    Press(Key("Btn1"));
    Press(Key("Btn2"));
    Press(Key("Btn3"));
    EXPECT_EQ(mKeypad->GetText(), "12,3");
    EXPECT_EQ(mKeypad->TextEdit()->cursorPosition(), 4);
    QTest::keyClick(mKeypad->TextEdit(), Qt::Key_A);
    EXPECT_EQ(mKeypad->GetText(), "12,3A");
    Press(Key("btnBackSpace"));
    Press(Key("btnBackSpace"));
    EXPECT_EQ(mKeypad->GetText(), "12");
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{0x12}));
    EXPECT_FALSE(Key("BtnVar")->isVisible());

    Press(Apply());
    Press(Key("Cancel Button 1"));
    QTest::keyClick(mKeypad->TextEdit(), Qt::Key_Escape);
    EXPECT_EQ(mResults, (QList<int>{POPUP_RESULT_POSITIVE, POPUP_RESULT_NO_ACTION, POPUP_RESULT_NEGATIVE}));
}

TEST_F(HexKeyboardFormTest, ByteListsShowAndReadBackWithTheVariableByte)
{
    Make({0x90, 0x3C, 0x7F});
    EXPECT_EQ(mKeypad->GetText(), "90,3C,7F");
    mKeypad->SetByteList({5});
    EXPECT_EQ(mKeypad->GetText(), "05");
    mKeypad->SetByteList({0xF0, 255, 0xF7});
    EXPECT_EQ(mKeypad->GetText(), "F0,FF,F7");

    cRecordingEventLogger log;
    mKeypad->SetText(QStringLiteral("F0,<VAR>,F7"));
    EXPECT_EQ(mKeypad->GetText(), "F0,<VAR>,F7") << "refused by the plain form, so left as set";
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{0xF0}));
    EXPECT_EQ(log.CountErrors("Conversion error"), 1);

    mKeypad->ShowVarKey();
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{0xF0, 255, 0xF7}));
    mKeypad->SetByteList({0xF0, 255, 0xF7});
    EXPECT_EQ(mKeypad->GetText(), "F0,<VAR>,F7");

    mKeypad->SetByteList({1, 2, 3});
    mKeypad->SetMaximumByteListLength(2);
    EXPECT_EQ(mKeypad->GetText(), "01,02");
    mKeypad->TextEdit()->setFocus();
    mKeypad->TextEdit()->end(false);
    Press(Key("Btn4"));
    EXPECT_EQ(mKeypad->GetText(), "01,02") << "a third byte is refused";
}

TEST_F(HexKeyboardFormTest, AnUnfinishedVariableByteDisablesApply)
{
    Make();
    mKeypad->ShowVarKey();
    Open();
    EXPECT_TRUE(Key("BtnVar")->isVisible());
    // The legend keeps clear of the key's bevels on both sides.
    const cTextDisplay* legend = Key("BtnVar")->Label();
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->GetText(), QStringLiteral("<VAR>"));
    EXPECT_LE(QFontMetrics(legend->FontStyle().mFont->mFont).horizontalAdvance(legend->GetText()) + 8,
              Key("BtnVar")->width());
    Press(Key("Btn1"));
    Press(Key("BtnVar"));
    EXPECT_EQ(mKeypad->GetText(), "1<VAR>");
    EXPECT_FALSE(Apply()->isEnabled());
    mKeypad->TextEdit()->setCursorPosition(1);
    Press(Key("Btn2"));
    EXPECT_EQ(mKeypad->GetText(), "12,<VAR>");
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_EQ(mKeypad->GetByteList(), (QList<UBYTE>{0x12, 255}));
    mKeypad->TextEdit()->end(false);
    Press(Key("Btn7"));
    Press(Key("BtnF"));
    SavePicture("HexKeyboard");
}

} // namespace
