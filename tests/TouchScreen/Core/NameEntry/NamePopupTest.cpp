#include "TouchScreen/Core/NameEntry/NamePopup.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/NameEntry/NameEditWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/TouchScreen/Core/NameEntry/NameEntryFixture.h"
#include "tests/TouchScreen/Core/NameEntry/NameEntryTestSupport.h"

#include <QLineEdit>
#include <QTest>

namespace {

class NamePopupTest : public cNameEntryFixture
{
protected:
    void SetUp() override
    {
        cNameEntryFixture::SetUp();
        Name(0, "Kick");
        Name(1, "Snare");
        Name(9, "Piano L");
        mPopup = new cNamePopup(mForm, true);
        mPopup->SetFormBase(mForm);
        QObject::connect(mPopup, &cNamePopup::NameApplied, mPopup, [this](const QString& name) {
            mApplied << name;
            mOpenWhenApplied << IsOpen();
        });
    }
    void TearDown() override
    {
        delete mPopup;
        cNameEntryFixture::TearDown();
    }
    bool IsOpen() const { return mForm->LocalLayerWidgets().contains(mPopup); }
    QLineEdit* Edit() const { return mPopup->NameEditWidget()->Keyboard()->TextEdit(); }
    // A point of the form's area, in the window's coordinates.
    QPoint InForm(QPoint point) const { return mForm->mapTo(mDialog.get(), point); }

    cNamePopup* mPopup = nullptr;
    QStringList mApplied;
    QList<bool> mOpenWhenApplied;
};

TEST_F(NamePopupTest, ShowsCentredOnTheFormsLocalLayer)
{
    EXPECT_FALSE(IsOpen());
    mPopup->SetText(QStringLiteral("Vocal 1"));
    mPopup->Display();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(mPopup->PopupRect(), QRect(23, 93, 744, 450));
    EXPECT_EQ(mPopup->geometry(), mPopup->PopupRect());
    EXPECT_EQ(mPopup->NameEditWidget()->objectName(), "NameEditWidget");
    EXPECT_EQ(mPopup->NameEditWidget()->size(), QSize(744, 450));
    EXPECT_NE(mPopup->findChild<cSwitchWidget*>(QStringLiteral("Cancel Button 1")), nullptr)
        << "closing on apply gives the keyboard its Cancel";
    QCoreApplication::processEvents();
    SavePictureOnGrey(mDialog.get(), "name-popup");
}

TEST_F(NamePopupTest, APressOutsideClosesItAndAPressInsideDoesNot)
{
    mPopup->Display();
    mPopup->ExternalCloseRequest(mPopup->PopupRect().center());
    ClickAt(mDialog.get(), mPopup->mapTo(mDialog.get(), QPoint(3, 3)));
    EXPECT_TRUE(IsOpen());
    ClickAt(mDialog.get(), InForm(QPoint(5, 5)));
    EXPECT_FALSE(IsOpen());
    // Shown again on every Display, and closed again on every Close.
    mPopup->Display();
    EXPECT_TRUE(IsOpen());
    mPopup->Close();
    EXPECT_FALSE(IsOpen());
}

TEST_F(NamePopupTest, ClosesBeforeReportingAnAppliedName)
{
    mPopup->SetText(QStringLiteral("Lead Vocal"));
    mPopup->Display();
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(mApplied, QStringList{"Lead Voc"});
    EXPECT_EQ(mOpenWhenApplied, QList<bool>{false});

    mPopup->Display();
    Touch(mPopup->findChild<cSwitchWidget*>(QStringLiteral("Cancel Button 1")));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(mApplied.size(), 1);
}

TEST_F(NamePopupTest, DoesNothingBeforeItHasAForm)
{
    cNamePopup loose(nullptr, false);
    loose.Display();
    loose.Close();
    EXPECT_EQ(loose.NameEditWidget(), nullptr);
    EXPECT_TRUE(loose.PopupRect().isNull());
}

} // namespace
