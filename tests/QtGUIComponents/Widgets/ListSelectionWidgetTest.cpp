#include "LayerTestDoubles.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ListSelectionWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        mForm = std::make_unique<cTestListSelectionParent>(QSize(790, 600));
        mSelector = MakeSelector("mLanguageSelect");
        mForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mForm.get()));
    }
    void TearDown() override
    {
        mForm.reset();
        mLooks.reset();
    }

    cListSelectionWidget* MakeSelector(const QString& name)
    {
        cListSelectionWidget* selector = new cListSelectionWidget(cControlData(), mForm.get());
        selector->setObjectName(name);
        selector->setGeometry(20, 20, 160, 32);
        cFontManager* fonts = cFontManager::Instance();
        selector->Init(mForm.get(), mForm.get(), fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12,
                       fonts->mGrey12);
        selector->show();
        return selector;
    }
    void Fill(int rows)
    {
        for (int row = 0; row < rows; ++row)
            mSelector->AddItem(QString("Choice %1").arg(row));
    }
    // Press and release on the bar.
    void Open()
    {
        SendMouse(mSelector, QEvent::MouseButtonPress, QPoint(10, 10));
        SendMouse(mSelector, QEvent::MouseButtonRelease, QPoint(10, 10));
    }
    cListSelectionPopup* Popup() const { return mSelector->GetPopup(); }
    // The middle of a row of the open popup, in the form's coordinates.
    QPoint RowInForm(int row) const
    {
        cListboxWidget* list = mSelector->GetListbox();
        const int pitch = list->GetItemHeight();
        return list->mapTo(mForm.get(), QPoint(100, 4 + row * pitch + pitch / 2));
    }

    cRecordingGraphicsFactory mFactory;
    std::unique_ptr<cTestListSelectionParent> mForm;
    cListSelectionWidget* mSelector;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(ListSelectionWidgetTest, PressAnnouncesOnceReleaseOpensTheCentredPopup)
{
    Fill(3);
    QSignalSpy state(mSelector, SIGNAL(DisplayStateChangedSignal(bool)));
    SendMouse(mSelector, QEvent::MouseButtonPress, QPoint(10, 10));
    mSelector->BeginGesture(QPoint(10, 10));
    ASSERT_EQ(state.count(), 1);
    EXPECT_TRUE(state[0][0].toBool());
    EXPECT_FALSE(Popup()->IsDisplayed());

    SendMouse(mSelector, QEvent::MouseButtonRelease, QPoint(10, 10));
    ASSERT_TRUE(Popup()->IsDisplayed());
    EXPECT_EQ(mForm->mLayout->LayerWidgets(13), QList<QWidget*>{Popup()});
    EXPECT_NE(mForm->mLayout->OverlayOf(Popup()), nullptr);
    EXPECT_EQ(state.count(), 1);

    const int pitch = mSelector->GetListbox()->GetItemHeight();
    int height = 4 + 10 + 3 * pitch;
    height += height % 2;
    const QRect expected((790 - 260) / 2, (600 - height) / 2, 260, height);
    EXPECT_EQ(Popup()->PopupRect(), expected);
    EXPECT_EQ(Popup()->geometry(), expected);
    EXPECT_EQ(mSelector->GetListbox()->size(), QSize(250, height - 10));
    EXPECT_EQ(Popup()->Panel()->Style(), "LIST_POPUP_PANEL");
}

TEST_F(ListSelectionWidgetTest, PopupHeightFollowsTheRowsWithinFiveSixths)
{
    struct sCase
    {
        int rows;
        int pitches;
    };
    const int pitch = mSelector->GetListbox()->GetItemHeight();
    for (const sCase& c : {sCase{0, 1}, sCase{1, 1}, sCase{100, 0}}) {
        mSelector->RemoveAndDeleteAllItems();
        Fill(c.rows);
        mSelector->OpenListBox();
        int height = c.pitches > 0 ? 14 + c.pitches * pitch : 600 * 5 / 6;
        height += height % 2;
        EXPECT_EQ(Popup()->PopupRect().height(), height) << c.rows;
        mSelector->CloseListBox();
    }
}

TEST_F(ListSelectionWidgetTest, TapSelectsAnnouncesInOrderAndCloses)
{
    Fill(3);
    Open();
    QStringList order;
    cListboxWidget* list = mSelector->GetListbox();
    QObject::connect(list, &cListboxWidget::SelectedItemChanged,
                     [&](bool changed) { order << QString("Selected %1").arg(changed); });
    QObject::connect(list, &cListboxWidget::ItemClicked, [&] { order << "Clicked"; });
    QObject::connect(list, &cListboxWidget::ThisItemClicked,
                     [&](int index) { order << QString("This %1").arg(index); });
    QObject::connect(mSelector, &cListSelectionWidget::CurrentIndexChanged,
                     [&](int index) { order << QString("Current %1").arg(index); });
    QObject::connect(mSelector, &cListSelectionWidget::DisplayStateChangedSignal,
                     [&](bool shown) { order << QString("Shown %1").arg(shown); });

    ClickAt(mForm.get(), RowInForm(1));
    // The list box emits selected, clicked, this-clicked; the selector and popup, connected first,
    // act on each before the test hears of it.
    EXPECT_EQ(order, QStringList({"Current 1", "Selected 1", "Shown 0", "Clicked", "This 1"}));
    EXPECT_FALSE(Popup()->IsDisplayed());
    EXPECT_TRUE(mForm->mLayout->LayerWidgets(13).isEmpty());
    EXPECT_EQ(mSelector->GetSelectedItemText(), "Choice 1");
    EXPECT_EQ(mSelector->GetTextDisplay()->GetText(), "Choice 1");
    EXPECT_EQ(mSelector->property("CurrentIndex").toInt(), 1);
}

TEST_F(ListSelectionWidgetTest, OutsidePressClosesWithoutChangeInsideKeepsItOpen)
{
    Fill(3);
    mSelector->SetCurrentIndex(2);
    Open();
    QSignalSpy current(mSelector, SIGNAL(CurrentIndexChanged(int)));
    // Below the last row, inside the popup: nothing.
    const QRect popup = Popup()->PopupRect();
    ClickAt(mForm.get(), QPoint(popup.center().x(), popup.bottom() - 2));
    EXPECT_TRUE(Popup()->IsDisplayed());
    ClickAt(mForm.get(), QPoint(5, 590));
    EXPECT_FALSE(Popup()->IsDisplayed());
    EXPECT_FALSE(mSelector->GetDisplayState());
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(mSelector->CurrentIndex(), 2);

    // An inactive row leaves it open and the choice as it was.
    mSelector->GetListbox()->SetItemIsActive(0, false);
    Open();
    ClickAt(mForm.get(), RowInForm(0));
    EXPECT_TRUE(Popup()->IsDisplayed());
    EXPECT_EQ(mSelector->CurrentIndex(), 2);
    mSelector->hide();
    EXPECT_FALSE(Popup()->IsDisplayed());
}

TEST_F(ListSelectionWidgetTest, ItemsAndIndexFollowTheList)
{
    mSelector->AddItem("Alpha");
    mSelector->AddItem("Alpha");
    EXPECT_EQ(mSelector->Count(), 1);
    mSelector->AddItem("Alpha", true);
    EXPECT_EQ(mSelector->Count(), 2);
    cTextListItem row("Beta");
    mSelector->AddItem(&row);
    mSelector->AddItem(&row);
    EXPECT_EQ(mSelector->Count(), 3);

    QSignalSpy current(mSelector, SIGNAL(CurrentIndexChanged(int)));
    mSelector->SetCurrentIndex(2);
    mSelector->SetCurrentIndex(2);
    EXPECT_EQ(current.count(), 2);
    EXPECT_EQ(mSelector->CurrentItem(), &row);
    mSelector->SetCurrentIndex(-1);
    EXPECT_EQ(current.count(), 2);
    EXPECT_TRUE(mSelector->GetSelectedItemText().isNull());
    EXPECT_EQ(mSelector->GetTextDisplay()->GetText(), "");

    mSelector->SetCurrentIndexSquish(0);
    EXPECT_EQ(mSelector->CurrentIndex(), -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(mSelector->CurrentIndex(), 0);
    mSelector->RemoveItem("Alpha");
    EXPECT_EQ(mSelector->Count(), 2);
    mSelector->RemoveAllItems();
}

TEST_F(ListSelectionWidgetTest, NamesFollowTheSelector)
{
    EXPECT_EQ(mSelector->objectName(), "LanguageSelect");
    EXPECT_EQ(mSelector->GetListbox()->objectName(), "LanguageSelectListBox");
    EXPECT_EQ(mSelector->GetListbox()->GetListboxBoxWidget()->objectName(), "mLanguageSelectListBoxListboxBoxWidget");
    cListSelectionWidget late(cControlData(), nullptr);
    late.GetListbox()->setObjectName("mLateListBox");
    cListSelectionPopup popup(mForm.get(), nullptr, late.GetListbox());
    EXPECT_EQ(popup.objectName(), "cListSelectionPopup - NULL - LateListBox");
}

TEST_F(ListSelectionWidgetTest, DisabledBarIsDrawnFromTheDisabledLooks)
{
    mSelector->grab();
    mSelector->setEnabled(false);
    mSelector->grab();
    const QStringList calls = mFactory.Calls();
    EXPECT_TRUE(calls.contains("GetListSelectionWidgetBase 160x32 DISABLED"));
    EXPECT_TRUE(calls.contains("GetListSelectionWidgetHandle 32x32 DISABLED"));
    EXPECT_EQ(mSelector->TextRect(), QRect(8, 0, 120, 32));
    EXPECT_EQ(mSelector->HandleRect(), QRect(128, 0, 32, 32));
}

// The popup and its list box belong to the form: a deleted selector leaves them closed, and they
// go with the form.
TEST_F(ListSelectionWidgetTest, DeletedSelectorLeavesItsParentAndItsPopupClosed)
{
    Fill(3);
    cListSelectionWidget* other = MakeSelector("mOtherSelect");
    ASSERT_EQ(mForm->ListSelectionWidgets().size(), 2);
    other->OpenListBox();
    QPointer<cListSelectionPopup> popup = other->GetPopup();
    QPointer<cListboxWidget> list = other->GetListbox();
    delete other;
    EXPECT_EQ(mForm->ListSelectionWidgets(), QList<cListSelectionWidget*>{mSelector});
    ASSERT_FALSE(popup.isNull());
    ASSERT_FALSE(list.isNull());
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_EQ(popup->parentWidget(), mForm.get());
    EXPECT_EQ(list->parentWidget(), popup->Panel());
    EXPECT_TRUE(mForm->mLayout->LayerWidgets(13).isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mForm->childAt(QPoint(500, 500)), nullptr);

    // What a form does when it hides reaches only the living selectors.
    for (cListSelectionWidget* selector : mForm->ListSelectionWidgets())
        selector->CloseListBox();
    mForm.reset();
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(list.isNull());
}

TEST_F(ListSelectionWidgetTest, ParentGoingFirstLeavesSelectorsSafe)
{
    cListSelectionWidget* outside = new cListSelectionWidget(cControlData(), nullptr);
    cFontManager* fonts = cFontManager::Instance();
    outside->Init(mForm.get(), nullptr, fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12,
                  fonts->mGrey12);
    mForm.reset();
    outside->OpenListBox();
    EXPECT_FALSE(outside->GetPopup()->IsDisplayed());
    delete outside;
}

} // namespace
