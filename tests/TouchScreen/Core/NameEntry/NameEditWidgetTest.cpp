#include "TouchScreen/Core/NameEntry/NameEditWidget.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/QuickNameWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/TouchScreen/Core/NameEntry/NameEntryFixture.h"
#include "tests/TouchScreen/Core/NameEntry/NameEntryTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class NameEditWidgetTest : public cNameEntryFixture
{
protected:
    void Make(bool showQuickNames, bool showCancel)
    {
        mEntry = std::make_unique<cNameEditWidget>(QUICK_NAME_CHANNEL, showQuickNames, showCancel);
        mEntry->show();
        mApplied = std::make_unique<QSignalSpy>(mEntry.get(), &cNameEditWidget::NameApplied);
        mClosed = std::make_unique<QSignalSpy>(mEntry.get(), &cNameEditWidget::Close);
    }
    void TearDown() override
    {
        mClosed.reset();
        mApplied.reset();
        mEntry.reset();
        cNameEntryFixture::TearDown();
    }
    QLineEdit* Edit() const { return mEntry->Keyboard()->TextEdit(); }
    // Apply comes first, Cancel (when shown) second.
    cSwitchWidget* ActionButton(const char* label) const
    {
        const int index = QLatin1String(label) == QLatin1String("Apply") ? 0 : 1;
        return mEntry->findChild<cSwitchWidget*>(QStringLiteral("%1 Button %2").arg(QLatin1String(label)).arg(index));
    }

    std::unique_ptr<cNameEditWidget> mEntry;
    std::unique_ptr<QSignalSpy> mApplied;
    std::unique_ptr<QSignalSpy> mClosed;
};

TEST_F(NameEditWidgetTest, ATextShowsItsFirstEightCharactersAllSelected)
{
    Make(false, false);
    mEntry->SetText(QStringLiteral("Overheads"));
    mEntry->SetText(QStringLiteral("Lead Vocal"));
    EXPECT_EQ(Edit()->text(), "Lead Voc");
    EXPECT_EQ(Edit()->selectedText(), "Lead Voc");
    // The first key typed replaces it.
    QTest::keyClicks(Edit(), QStringLiteral("Bv"));
    EXPECT_EQ(Edit()->text(), "Bv");
}

TEST_F(NameEditWidgetTest, KeysApplyCloseOrMoveTheFocus)
{
    Make(false, false);
    QSignalSpy tab(mEntry.get(), &cNameEditWidget::TabPressed);
    QSignalSpy backtab(mEntry.get(), &cNameEditWidget::BacktabPressed);
    mEntry->SetText(QStringLiteral("Gtr 1"));
    QTest::keyClick(Edit(), Qt::Key_Tab);
    QTest::keyClick(Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(backtab.count(), 1);
    EXPECT_EQ(mApplied->count(), 0) << "moving the focus applies nothing";

    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_EQ(mApplied->count(), 1);
    EXPECT_EQ(mApplied->at(0).at(0).toString(), "Gtr 1");
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_EQ(mClosed->count(), 1);

    // An empty name is applied too, blanks kept.
    Edit()->clear();
    QTest::keyClick(Edit(), Qt::Key_Enter);
    Edit()->setText(QStringLiteral(" Vox "));
    Touch(ActionButton("Apply"));
    ASSERT_EQ(mApplied->count(), 3);
    EXPECT_EQ(mApplied->at(1).at(0).toString(), "");
    EXPECT_EQ(mApplied->at(2).at(0).toString(), " Vox ");
    EXPECT_EQ(ActionButton("Cancel"), nullptr);
}

TEST_F(NameEditWidgetTest, CancelClosesWithoutANameAndOtherKeyboardsAreIgnored)
{
    Make(false, true);
    mEntry->SetText(QStringLiteral("Bass"));
    ASSERT_NE(ActionButton("Cancel"), nullptr);
    Touch(ActionButton("Cancel"));
    EXPECT_EQ(mClosed->count(), 1);
    EXPECT_EQ(mApplied->count(), 0);

    cKeyboardForm other(QString(), nullptr, CHAR_SET_CHANNEL_NAME, 8);
    mEntry->KeyboardResult(&other, POPUP_RESULT_POSITIVE);
    mEntry->KeyboardResult(&other, POPUP_RESULT_NEGATIVE);
    mEntry->KeyboardResult(mEntry->Keyboard(), POPUP_RESULT_CUSTOM);
    EXPECT_EQ(mApplied->count(), 0);
    EXPECT_EQ(mClosed->count(), 1);
}

TEST_F(NameEditWidgetTest, QuickNamesFillTheEditAndStoreTheTypedText)
{
    Name(2, "Hi Hat");
    Make(true, false);
    ASSERT_NE(mEntry->QuickNames(), nullptr);
    EXPECT_EQ(mEntry->QuickNames()->width(), mEntry->Keyboard()->sizeHint().width());
    EXPECT_EQ(mEntry->QuickNames()->height(), 100);
    mEntry->SetText(QStringLiteral("Kick In"));

    Touch(mEntry->QuickNames()->Cell(0));
    EXPECT_EQ(Edit()->text(), "Kick In") << "an empty cell leaves the edit alone";
    Touch(mEntry->QuickNames()->Cell(2));
    EXPECT_EQ(Edit()->text(), "Hi Hat");
    EXPECT_TRUE(Edit()->selectedText().isEmpty());

    Edit()->setText(QStringLiteral("Hat Open"));
    Touch(mEntry->QuickNames()->StoreButton());
    Settle();
    EXPECT_EQ(Stored(2), "Hat Open");
    EXPECT_EQ(mEntry->QuickNames()->Cell(2)->GetLabelText(), "Hat Open");
    EXPECT_EQ(mApplied->count(), 0) << "storing a quick name names nothing";
}

TEST_F(NameEditWidgetTest, ALongerTextIsCutBeforeItIsAppliedOrStored)
{
    Make(true, false);
    // Only a caller that widened the edit could put more than eight characters in it.
    Edit()->setMaxLength(20);
    Edit()->setText(QStringLiteral("Lead Vocals"));
    mEntry->Apply();
    ASSERT_EQ(mApplied->count(), 1);
    EXPECT_EQ(mApplied->at(0).at(0).toString(), "Lead Voc");
    Touch(mEntry->QuickNames()->Cell(4));
    Edit()->setText(QStringLiteral("Backing Vox"));
    mEntry->SetQuickName();
    EXPECT_EQ(mEntry->QuickNames()->Cell(4)->GetLabelText(), "Backing ");
    Settle();
    EXPECT_EQ(Stored(4), "Backing ");
}

TEST_F(NameEditWidgetTest, HidingHandsTheFocusBack)
{
    Make(false, false);
    QSignalSpy released(mEntry.get(), &cNameEditWidget::FocusNotRequired);
    mEntry->hide();
    EXPECT_EQ(released.count(), 1);
}

} // namespace
