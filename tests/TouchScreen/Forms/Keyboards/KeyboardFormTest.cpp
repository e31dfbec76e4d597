#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"
#include "tests/TouchScreen/Forms/Keyboards/KeyboardFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

const QRect kOneLineGeometry(145, 210, 734, 350);
const QRect kMultiLineGeometry(145, 170, 734, 437);

class KeyboardFormTest : public cKeyboardFixture
{
protected:
    void TearDown() override
    {
        mKeyboard.reset();
        cKeyboardFixture::TearDown();
    }
    void Make(eCharSet set = CHAR_SET_FULL, int maximumLength = 16, const QString& text = QString())
    {
        static const sButtonDetail applyCancel[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
        mKeyboard = std::make_unique<cKeyboardForm>(text, applyCancel, set, maximumLength, mForm);
        mResults.clear();
        mTextAtResult.clear();
        QObject::connect(mKeyboard.get(), &cKeyboardForm::KeyboardResult, mKeyboard.get(),
                         [this](cKeyboardForm* source, eMessageResult result) {
                             mResults << (source == mKeyboard.get() ? int(result) : -1);
                             mTextAtResult << mKeyboard->GetText();
                         });
    }
    void OpenGlobal(QRect geometry = kOneLineGeometry) { mKeyboard->Open(geometry, mForm, true); }
    cSwitchWidget* Key(const char* name) const
    {
        return mKeyboard->findChild<cSwitchWidget*>(QLatin1String(name));
    }
    void PressAll(const std::vector<const char*>& names) const
    {
        for (const char* name : names) {
            cSwitchWidget* key = Key(name);
            ASSERT_NE(key, nullptr) << name;
            Press(key);
        }
    }
    QLineEdit* Edit() const { return mKeyboard->TextEdit(); }
    cSelectableTextEdit* MultiLine() const { return mKeyboard->MultiLineEdit(); }

    std::unique_ptr<cKeyboardForm> mKeyboard;
    // The results reported, -1 for one from another keyboard, and the text read in the slot.
    QList<int> mResults;
    QStringList mTextAtResult;
};

TEST_F(KeyboardFormTest, ShiftHoldsForOneKeyAndCapsUntilPressedAgain)
{
    struct sCase
    {
        const char* mWhat;
        eCharSet mSet;
        std::vector<const char*> mPresses;
        const char* mTyped;
    };
    const sCase cases[] = {
        {"shift once", CHAR_SET_FULL, {"btnShiftLeft", "Row2Button1", "Row2Button1"}, "Qq"},
        {"caps stays", CHAR_SET_FULL, {"btnCaps", "Row2Button1", "Row1Button2", "Row2Button2", "btnCaps", "Row2Button1"},
         "Q1Wq"},
        {"caps and shift, letter", CHAR_SET_FULL, {"btnCaps", "btnShiftRight", "Row2Button1", "Row2Button1"}, "qQ"},
        {"caps and shift, digit", CHAR_SET_FULL, {"btnCaps", "btnShiftLeft", "Row1Button2"}, "!"},
        {"two latched shifts", CHAR_SET_FULL, {"btnShiftLeft", "btnShiftRight", "btnShiftLeft", "Row2Button1"}, "Q"},
        {"blank key releases shift", CHAR_SET_ALPHANUMERIC, {"btnShiftLeft", "Row1Button12", "Row2Button1"}, "q"},
        {"space and backspace", CHAR_SET_FULL, {"Row2Button1", "btnSpace", "Row2Button2", "btnBackSpace", "btnShiftLeft", "btnSpace", "Row2Button3"}, "q  e"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        Make(c.mSet);
        PressAll(c.mPresses);
        EXPECT_EQ(mKeyboard->GetText(), QLatin1String(c.mTyped));
        EXPECT_FALSE(mKeyboard->IsShiftOn());
        EXPECT_FALSE(Key("btnShiftLeft")->GetIsOn());
        EXPECT_FALSE(Key("btnShiftRight")->GetIsOn());
    }

    // The letters' legends follow the state.
    Make();
    auto* q = mKeyboard->findChild<cKeyboardKey*>(QStringLiteral("Row2Button1"));
    ASSERT_NE(q->SingleLegend(), nullptr);
    Press(Key("btnShiftLeft"));
    EXPECT_EQ(q->SingleLegend()->GetText(), "Q");
    Press(q);
    EXPECT_EQ(q->SingleLegend()->GetText(), "q");
}

TEST_F(KeyboardFormTest, RowsOfKeysAndTheMultiLineFace)
{
    Make();
    const int rows[] = {13, 13, 11, 10};
    for (int row = 0; row < 4; ++row) {
        for (int key = 1; key <= rows[row]; ++key)
            EXPECT_NE(mKeyboard->findChild<cKeyboardKey*>(QStringLiteral("Row%1Button%2").arg(row + 1).arg(key)),
                      nullptr)
                << row + 1 << " " << key;
        EXPECT_EQ(mKeyboard->findChild<cKeyboardKey*>(QStringLiteral("Row%1Button%2").arg(row + 1).arg(rows[row] + 1)),
                  nullptr);
    }
    EXPECT_EQ(mKeyboard->Keys().size(), 47);
    EXPECT_EQ(mKeyboard->Keys().at(13)->objectName(), "Row2Button1") << "row by row";
    EXPECT_EQ(mKeyboard->objectName(), "KeyboardForm");
    EXPECT_TRUE(mKeyboard->SquishNominalParent) << "qualifies the GUI-test names of its keys";
    ASSERT_EQ(mKeyboard->ActionButtons().size(), 2);
    EXPECT_EQ(mKeyboard->ActionButtons().at(0)->objectName(), "Apply Button 0");
    EXPECT_EQ(mKeyboard->ActionButtons().at(1)->objectName(), "Cancel Button 1");
    EXPECT_EQ(mKeyboard->ActionButtons().at(0)->size(), QSize(80, 40));
    EXPECT_EQ(Key("btnCaps")->GetLabelText(), "Caps");
    EXPECT_EQ(Key("btnShiftRight")->GetLabelText(), "Shift");

    OpenGlobal();
    auto* returnIcon = mKeyboard->findChild<cImageWidget*>(QStringLiteral("ReturnIcon"));
    ASSERT_NE(returnIcon, nullptr);
    EXPECT_FALSE(returnIcon->isVisible());
    mKeyboard->SetText(QStringLiteral("ab"));
    Press(Key("btnShiftLeft"));
    Press(Key("btnReturn"));
    EXPECT_EQ(mKeyboard->GetText(), "ab") << "Return types nothing on one line";
    EXPECT_TRUE(mKeyboard->IsShiftOn()) << "and leaves Shift alone";
    Press(Key("btnShiftLeft"));

    const int oneLine = mKeyboard->height();
    mKeyboard->SetMultiLine(true);
    EXPECT_EQ(mKeyboard->minimumHeight(), oneLine + 87);
    mKeyboard->SetMultiLine(true);
    EXPECT_EQ(mKeyboard->minimumHeight(), oneLine + 87) << "the same mode changes nothing";
    EXPECT_TRUE(returnIcon->isVisible());
    EXPECT_TRUE(MultiLine()->isVisible());
    EXPECT_FALSE(Edit()->isVisible());
    mKeyboard->SetText(QStringLiteral("ab"));
    MultiLine()->moveCursor(QTextCursor::End);
    Press(Key("btnReturn"));
    Press(Key("Row2Button1"));
    EXPECT_EQ(mKeyboard->GetText(), "ab\nq");
    mKeyboard->SetMultiLine(false);
    EXPECT_EQ(mKeyboard->minimumHeight(), oneLine);
    EXPECT_FALSE(returnIcon->isVisible());
    mKeyboard->Close();
}

TEST_F(KeyboardFormTest, HardwareReturnEscapeAndTabInEitherEdit)
{
    Make();
    OpenGlobal();
    QSignalSpy tab(mKeyboard.get(), &cKeyboardForm::TabPressed);
    QSignalSpy backtab(mKeyboard.get(), &cKeyboardForm::BacktabPressed);
    mKeyboard->SetText(QStringLiteral("Kick"));
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClick(Edit(), Qt::Key_Enter);
    QTest::keyClick(Edit(), Qt::Key_Escape);
    QTest::keyClick(Edit(), Qt::Key_Tab);
    QTest::keyClick(Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(mResults, (QList<int>{POPUP_RESULT_POSITIVE, POPUP_RESULT_POSITIVE, POPUP_RESULT_NEGATIVE}));
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(backtab.count(), 1);
    EXPECT_EQ(mKeyboard->GetText(), "Kick");
    EXPECT_TRUE(Edit()->hasFocus()) << "Tab moves no focus";

    mResults.clear();
    mKeyboard->SetMultiLine(true);
    mKeyboard->SetText(QStringLiteral("Kick"));
    mKeyboard->SetTextEditFocus();
    MultiLine()->moveCursor(QTextCursor::End);
    QTest::keyClick(MultiLine(), Qt::Key_Return);
    QTest::keyClick(MultiLine(), Qt::Key_Tab);
    QTest::keyClick(MultiLine(), Qt::Key_Escape);
    EXPECT_EQ(mKeyboard->GetText(), "Kick\n") << "a new line, and no tab";
    EXPECT_EQ(mResults, (QList<int>{POPUP_RESULT_NEGATIVE}));
    EXPECT_EQ(tab.count(), 2);

    mResults.clear();
    Press(mKeyboard->ActionButtons().at(1));
    Press(mKeyboard->ActionButtons().at(0));
    EXPECT_EQ(mResults, (QList<int>{POPUP_RESULT_NO_ACTION, POPUP_RESULT_POSITIVE}));
    mKeyboard->Close();
}

TEST_F(KeyboardFormTest, TheMultiLineLimitCountsALineBreakAsTwo)
{
    struct sCase
    {
        int mStart; // characters before the typed key
        const char* mKey;
        int mLength; // afterwards
    };
    const sCase cases[] = {
        {298, "btnReturn", 299},    // 299 with a break count 300
        {299, "btnReturn", 299},    // 300 with a break would count 301
        {299, "Row2Button1", 300}, // 300 without a break
    };
    Make();
    mKeyboard->SetMultiLine(true);
    mKeyboard->SetMaxLength(300);
    OpenGlobal(kMultiLineGeometry);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mStart);
        const QString start(c.mStart, QLatin1Char('x'));
        mKeyboard->SetText(start);
        QTextCursor cursor = MultiLine()->textCursor();
        cursor.setPosition(100);
        MultiLine()->setTextCursor(cursor);
        QSignalSpy changed(mKeyboard.get(), &cKeyboardForm::TextChanged);
        Press(Key(c.mKey));
        EXPECT_EQ(mKeyboard->GetText().size(), c.mLength);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toString(), mKeyboard->GetText());
        if (c.mLength == c.mStart) {
            EXPECT_EQ(mKeyboard->GetText(), start);
            EXPECT_EQ(MultiLine()->textCursor().position(), 100) << "the cursor goes back too";
        }
    }
    mKeyboard->SetText(QString(400, QLatin1Char('y')));
    EXPECT_EQ(mKeyboard->GetText().size(), 300);
    mKeyboard->SetMaxLength(5);
    mKeyboard->SetMultiLine(false);
    mKeyboard->SetText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(mKeyboard->GetText(), "abcdefghijklmnop") << "the one-line limit is its own";
    mKeyboard->Close();
}

TEST_F(KeyboardFormTest, TheOneLineEditTakesOnlyTheSetsCharactersUpToTheLimit)
{
    struct sCase
    {
        eCharSet mSet;
        int mLimit;
        const char* mTyped;
        const char* mKept;
    };
    const sCase cases[] = {
        {CHAR_SET_CHANNEL_NAME, 8, "Kick In", "Kick In"}, {CHAR_SET_CHANNEL_NAME, 8, "a@b~\\c", "abc"},
        {CHAR_SET_CHANNEL_NAME, 8, "Overheads", "Overhead"}, {CHAR_SET_ALPHANUMERIC, 18, "Vocal 1!{", "Vocal 1"},
        {CHAR_SET_ALPHANUMERIC, 2, "Vox", "Vo"},          {CHAR_SET_ALPHANUMERIC, 0, "a", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mTyped);
        Make(c.mSet, c.mLimit);
        OpenGlobal();
        QTest::keyClicks(Edit(), QString::fromLatin1(c.mTyped));
        EXPECT_EQ(mKeyboard->GetText(), QString::fromLatin1(c.mKept)) << "hardware keys";
        Edit()->clear();
        // The owner's own text is shown as it is, only cut by the edit's limit.
        mKeyboard->SetText(QString::fromLatin1(c.mTyped));
        EXPECT_EQ(mKeyboard->GetText(), QString::fromLatin1(c.mTyped).left(c.mLimit)) << "a set text";
        mKeyboard->Close();
    }

    Make(CHAR_SET_ALPHANUMERIC, 2);
    PressAll({"Row2Button1", "Row2Button2", "Row2Button3"});
    EXPECT_EQ(mKeyboard->GetText(), "qw") << "on-screen keys stop at the limit";
    mKeyboard->SetMaxLength(3);
    Press(Key("Row2Button3"));
    EXPECT_EQ(mKeyboard->GetText(), "qwe");
}

TEST_F(KeyboardFormTest, OpeningTwiceOrClosingUnshownIsReportedAndChangesNothing)
{
    cRecordingEventLogger log;
    Make();
    mKeyboard->Close();
    EXPECT_EQ(log.CountErrors("Close Error - Keyboard not displayed"), 1);
    OpenGlobal();
    EXPECT_TRUE(mKeyboard->IsOpen());
    EXPECT_TRUE(mKeyboard->isVisible());
    EXPECT_EQ(mKeyboard->geometry(), kOneLineGeometry);
    mKeyboard->Open(QRect(0, 0, 734, 350), mForm, false);
    EXPECT_EQ(log.CountErrors("Open Error - Keyboard already open"), 1);
    EXPECT_EQ(mKeyboard->geometry(), kOneLineGeometry);
    mKeyboard->Close();
    EXPECT_FALSE(mKeyboard->IsOpen());
    EXPECT_FALSE(mKeyboard->isVisible());

    mKeyboard->Open(QRect(28, 155, 734, 327), mForm, false);
    EXPECT_TRUE(mKeyboard->isVisible());
    EXPECT_TRUE(mForm->LocalLayerWidgets().contains(mKeyboard.get()));
    mKeyboard->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mKeyboard->IsOpen()) << "a press outside leaves it open";
    mKeyboard->Close();
    EXPECT_FALSE(mForm->LocalLayerWidgets().contains(mKeyboard.get()));
    EXPECT_EQ(log.CountErrors("Error"), 2);
}

// An owner that goes while the keyboard is open on the screen's layer must not leave the
// keyboard refusing every later opening.
TEST_F(KeyboardFormTest, AKeyboardWhoseOwnerWentOpensAgain)
{
    cRecordingEventLogger log;
    Make();
    auto* owner = new cRecordingForm(cControlData(mRecord), mForm);
    mKeyboard->Open(kOneLineGeometry, owner, true);
    ASSERT_TRUE(mKeyboard->IsOpen());
    delete owner;
    mKeyboard->Close();
    EXPECT_EQ(log.CountErrors("Close Error - Keyboard not displayed"), 1);
    OpenGlobal();
    EXPECT_EQ(log.CountErrors("Open Error"), 0);
    EXPECT_TRUE(mKeyboard->IsOpen());
    mKeyboard->Close();
    EXPECT_FALSE(mKeyboard->IsOpen());
}

TEST_F(KeyboardFormTest, APasswordIsHandedOutOnceAndNeverLogged)
{
    cRecordingEventLogger log;
    Make(CHAR_SET_ALPHANUMERIC, 16);
    mKeyboard->SetPasswordEchoMode(true);
    EXPECT_EQ(Edit()->echoMode(), QLineEdit::Password);

    struct sCase
    {
        const char* mAnswer; // a button, or a hardware key
        eMessageResult mResult;
        const char* mReadInSlot;
    };
    const sCase cases[] = {
        {"Apply Button 0", POPUP_RESULT_POSITIVE, "Secret7"},
        {"Cancel Button 1", POPUP_RESULT_NO_ACTION, ""},
        {"Escape", POPUP_RESULT_NEGATIVE, ""},
        {"Return", POPUP_RESULT_POSITIVE, "Secret7"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mAnswer);
        mResults.clear();
        mTextAtResult.clear();
        OpenGlobal();
        PressAll({"btnShiftLeft", "Row3Button2"}); // S
        QTest::keyClicks(Edit(), QStringLiteral("ecret7"));
        if (QLatin1String(c.mAnswer) == QLatin1String("Escape"))
            QTest::keyClick(Edit(), Qt::Key_Escape);
        else if (QLatin1String(c.mAnswer) == QLatin1String("Return"))
            QTest::keyClick(Edit(), Qt::Key_Return);
        else
            Press(Key(c.mAnswer));
        EXPECT_EQ(mResults, (QList<int>{c.mResult}));
        EXPECT_EQ(mTextAtResult, QStringList{QLatin1String(c.mReadInSlot)});
        EXPECT_TRUE(Edit()->text().isEmpty()) << "emptied once read or refused";
        mKeyboard->Close();
    }
    OpenGlobal();
    QTest::keyClicks(Edit(), QStringLiteral("left"));
    mKeyboard->Close();
    EXPECT_TRUE(Edit()->text().isEmpty()) << "closing drops an unread password";

    mKeyboard->SetMultiLine(true);
    mKeyboard->SetPasswordEchoMode(false);
    EXPECT_EQ(log.CountErrors("Cannot set echo mode for multi-line edit"), 1);
    EXPECT_EQ(Edit()->echoMode(), QLineEdit::Normal) << "the one-line edit is still set";
    for (const cRecordingEventLogger::sEntry& entry : log.Entries())
        EXPECT_EQ(entry.mText.find("ecret"), std::string::npos) << entry.mText;
}

TEST_F(KeyboardFormTest, AKeyboardOpenAtTeardownLeavesNothingDangling)
{
    // Deleted while open on either layer: the layers forget it.
    Make();
    OpenGlobal();
    mKeyboard.reset();
    Make();
    mKeyboard->Open(QRect(28, 155, 734, 327), mForm, false);
    mKeyboard.reset();
    EXPECT_TRUE(mForm->LocalLayerWidgets().isEmpty());

    // Its owner form goes first: closing afterwards touches nothing.
    cRecordingEventLogger log;
    Make();
    mKeyboard->setParent(nullptr);
    OpenGlobal();
    mHandler->HideCurrentFormAndNullParent();
    mHandler.reset();
    mKeyboard->Close();
    EXPECT_EQ(log.CountErrors("Close Error - Keyboard not displayed"), 1);
    EXPECT_FALSE(mKeyboard->IsOpen());
    mKeyboard->Open(kOneLineGeometry, nullptr, true);
    EXPECT_FALSE(mKeyboard->IsOpen());
    mKeyboard.reset();
    mHandler = std::make_unique<cTestMenuHandler>(mDialog.get(), [](int, const cControlData& data) {
        return new cRecordingForm(data);
    });
}

// A paste keeps what the keys could have typed and says in one line what it left out; the edit
// never refuses the whole of it. Pasted with the paste keys, as a person pastes a name.
TEST_F(KeyboardFormTest, APasteKeepsWhatCanBeTypedAndSaysWhatItLeftOut)
{
    struct sCase
    {
        const char* mWhat;
        const char* mBefore;
        const char* mPasted;
        const char* mAfter;
        const char* mNotice;
        bool mPassword;
    };
    const sCase cases[] = {
        {"all typable", "", "Choeur", "Choeur", "", false},
        {"one foreign letter", "", "Chœur G", "Chur G", "Left out: œ", false},
        {"each foreign character named once", "A ", "Noël à Zürich", "A Nol  Zrich", "Left out: ë à ü", false},
        {"a line break is a blank", "", "Bass\nDI", "Bass DI", "", false},
        {"nothing typable", "Kick", "日本", "Kick", "Left out: 日 本", false},
        {"beyond the limit", "Overheads ", "Left and Right", "Overheads Left a", "cut to 16 characters", false},
        {"foreign and too long", "Overheads ", "Lëft and Right", "Overheads Lft an", "Left out: ë; cut to 16 characters",
         false},
        {"a password's characters are not shown", "", "pässword", "pssword",
         "Left out: characters this keyboard cannot type", true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        Make(CHAR_SET_FULL, 16);
        mKeyboard->SetPasswordEchoMode(c.mPassword);
        mKeyboard->SetText(QString::fromUtf8(c.mBefore));
        OpenGlobal();
        Edit()->end(false);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.mPasted));
        QTest::keySequence(Edit(), QKeySequence::Paste);
        EXPECT_EQ(Edit()->text(), QString::fromUtf8(c.mAfter));
        EXPECT_EQ(mKeyboard->LeftOutNotice(), QString::fromUtf8(c.mNotice));
        auto* notice = mKeyboard->findChild<cTextDisplay*>(QStringLiteral("LeftOutNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->isVisible(), *c.mNotice != 0);
        if (QString::fromUtf8(c.mWhat) == QLatin1String("one foreign letter"))
            SavePicture("KeyboardPasteLeftOut");
        // The next change typed makes the notice old news.
        PressAll({"btnBackSpace"});
        EXPECT_TRUE(mKeyboard->LeftOutNotice().isEmpty());
        mKeyboard->Close();
    }
}

TEST_F(KeyboardFormTest, Pictures)
{
    Make(CHAR_SET_CHANNEL_NAME, 8, QStringLiteral("Kick"));
    mKeyboard->SetTitleText(QStringLiteral("Channel Name"));
    OpenGlobal();
    auto* title = mKeyboard->findChild<cTextDisplay*>(QStringLiteral("TitleTextDisplay"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    SavePicture("KeyboardOneLine");
    mKeyboard->Close();
    mKeyboard->SetTitleText(QString());
    EXPECT_FALSE(title->isVisibleTo(mKeyboard.get()));

    Make(CHAR_SET_FULL, 16);
    mKeyboard->SetMultiLine(true);
    mKeyboard->SetMaxLength(300);
    mKeyboard->SetText(QStringLiteral("Scene 12: band change.\nCheck the drum riser mics."));
    mKeyboard->SetTitleText(QStringLiteral("Scene Description"));
    OpenGlobal(kMultiLineGeometry);
    Press(Key("btnCaps"));
    SavePicture("KeyboardMultiLine");
    mKeyboard->Close();

    Make(CHAR_SET_ALPHANUMERIC, 16);
    mKeyboard->SetPasswordEchoMode(true);
    mKeyboard->SetTitleText(QStringLiteral("Enter Password"));
    OpenGlobal();
    QTest::keyClicks(Edit(), QStringLiteral("abc12"));
    Press(Key("btnShiftLeft"));
    SavePicture("KeyboardPassword");
    mKeyboard->Close();
}

} // namespace
