#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

void Touch(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

class KeyboardFormTest : public cWidgetTest
{
protected:
    void SetUp() override
    {
        cWidgetTest::SetUp();
        const sButtonDetail applyCancel[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
        Make(applyCancel);
    }
    void TearDown() override
    {
        mKeyboard.reset();
        cWidgetTest::TearDown();
    }
    // The keys' captions are the project's fonts.
    cUILooks::sOptions Looks() const override
    {
        cUILooks::sOptions looks = ProjectLooks();
        looks.mFonts.insert(looks.mFonts.begin(), cUILooks::BaseFonts());
        return looks;
    }
    void Make(const sButtonDetail* buttons)
    {
        mKeyboard = std::make_unique<cKeyboardForm>(QString(), buttons, CHAR_SET_CHANNEL_NAME, 8);
        mKeyboard->show();
        mResults.clear();
        QObject::connect(mKeyboard.get(), &cKeyboardForm::KeyboardResult, mKeyboard.get(),
                         [this](cKeyboardForm* source, eMessageResult result) {
                             mResults << (source == mKeyboard.get() ? int(result) : -1);
                         });
    }
    QLineEdit* Edit() const { return mKeyboard->TextEdit(); }
    // The key that types a character in the plain state.
    cSwitchWidget* KeyFor(const QString& label) const
    {
        for (cSwitchWidget* key : mKeyboard->CharacterKeys())
            if (key->GetLabelText() == label)
                return key;
        return nullptr;
    }

    std::unique_ptr<cKeyboardForm> mKeyboard;
    // The results reported, -1 for one from another keyboard.
    QList<int> mResults;
};

TEST_F(KeyboardFormTest, TheEditTakesOnlyTheSetsCharactersUpToTheMaximum)
{
    struct sCase
    {
        const char* mTyped;
        const char* mKept;
    };
    const sCase cases[] = {
        {"Kick In", "Kick In"},     {"a@b", "ab"},          {"~Tom\\2", "Tom2"},
        {"Gtr.L|R", "Gtr.L|R"},     {"Overheads", "Overhead"}, {"vOx #1!", "vOx #1!"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mTyped);
        Edit()->clear();
        QTest::keyClicks(Edit(), QString::fromLatin1(c.mTyped));
        EXPECT_EQ(mKeyboard->GetText(), QString::fromLatin1(c.mKept));
    }
    mKeyboard->SetText(QStringLiteral("Backing Vox"));
    EXPECT_EQ(mKeyboard->GetText(), "Backing ");
}

TEST_F(KeyboardFormTest, OnScreenKeysTypeInTheirShiftStateAndOfferNoForbiddenCharacter)
{
    ASSERT_EQ(mKeyboard->CharacterKeys().size(), 13 + 13 + 11 + 10);
    Touch(KeyFor("q"));
    Touch(mKeyboard->ShiftKey());
    EXPECT_EQ(KeyFor("@"), nullptr) << "the shifted 2 is not offered";
    EXPECT_EQ(KeyFor("~"), nullptr);
    EXPECT_FALSE(mKeyboard->CharacterKeys().at(2)->isEnabled()) << "the 2 key has nothing shifted";
    Touch(KeyFor("W"));
    Touch(KeyFor("e")); // shift has let go
    Touch(mKeyboard->SpaceKey());
    Touch(mKeyboard->CapsLockKey());
    Touch(KeyFor("R"));
    Touch(KeyFor("1"));
    EXPECT_EQ(mKeyboard->GetText(), "qWe R1");
    Touch(mKeyboard->BackspaceKey());
    EXPECT_EQ(mKeyboard->GetText(), "qWe R");
    for (cSwitchWidget* key : mKeyboard->CharacterKeys())
        EXPECT_NE(key->GetLabelText(), "\\");
}

TEST_F(KeyboardFormTest, ReturnEscapeTabAndTheActionButtonsReportTheirResults)
{
    mKeyboard->SetTextEditFocus();
    QSignalSpy tab(mKeyboard.get(), &cKeyboardForm::TabPressed);
    QSignalSpy backtab(mKeyboard.get(), &cKeyboardForm::BacktabPressed);
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClick(Edit(), Qt::Key_Enter);
    QTest::keyClick(Edit(), Qt::Key_Escape);
    QTest::keyClick(Edit(), Qt::Key_Tab);
    QTest::keyClick(Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(mKeyboard.get(), Qt::Key_Return);
    EXPECT_EQ(mResults, (QList<int>{POPUP_RESULT_POSITIVE, POPUP_RESULT_POSITIVE, POPUP_RESULT_NEGATIVE,
                                     POPUP_RESULT_POSITIVE}));
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(backtab.count(), 1);

    ASSERT_EQ(mKeyboard->ActionButtons().size(), 2);
    EXPECT_EQ(mKeyboard->ActionButtons().at(0)->GetLabelText(), "Apply");
    EXPECT_EQ(mKeyboard->ActionButtons().at(1)->GetLabelText(), "Cancel");
    EXPECT_EQ(mKeyboard->ActionButtons().at(0)->size(), QSize(80, 40));
    mResults.clear();
    Touch(mKeyboard->ActionButtons().at(1));
    Touch(mKeyboard->ActionButtons().at(0));
    EXPECT_EQ(mResults, (QList<int>{POPUP_RESULT_NO_ACTION, POPUP_RESULT_POSITIVE}));
}

TEST_F(KeyboardFormTest, TheButtonArrayEndsAtAnEmptyLabelOrAfterThree)
{
    const sButtonDetail four[4] = {BUTTON_OK, BUTTON_APPLY, BUTTON_CANCEL, BUTTON_ENTER};
    const sButtonDetail none[1] = {BUTTON_END_MARKER};
    Make(four);
    EXPECT_EQ(mKeyboard->ActionButtons().size(), 3);
    Make(none);
    EXPECT_TRUE(mKeyboard->ActionButtons().isEmpty());
    Make(nullptr);
    EXPECT_TRUE(mKeyboard->ActionButtons().isEmpty());
    EXPECT_EQ(mKeyboard->sizeHint(), mKeyboard->size());
}

} // namespace
