#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QResizeEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class ListboxWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(600, 600);
        mList = new cListboxWidget({}, &mWindow);
        mList->setGeometry(100, 100, 300, 400); // body 292 x 392
        mList->SetClock([this] { return mNow; });
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        mPitch = mList->GetItemHeight();
    }
    void TearDown() override
    {
        delete mList;
        mLooks.reset();
    }

    void Fill(int rows)
    {
        QList<QString> texts;
        for (int row = 0; row < rows; ++row)
            texts.append(QString("Row %1").arg(row));
        mList->AddAndAllocateItems(texts);
    }
    // The middle of a row on screen, in list box coordinates, at the current offset.
    QPoint Row(int row) const { return QPoint(100, 4 + row * mPitch + mPitch / 2 - mList->GetPixelsOffset()); }
    void Paint() { mList->GetListboxBoxWidget()->grab(); }

    cRecordingGraphicsFactory mFactory;
    QWidget mWindow;
    cListboxWidget* mList;
    int mPitch = 0;
    qint64 mNow = 1000;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(ListboxWidgetTest, RowPitchIsTheSelectedFontsLineHeightPlusTwenty)
{
    cFontManager* fonts = cFontManager::Instance();
    EXPECT_EQ(mPitch, fonts->mArial12.LineHeight() + 20);
    mList->SetFontStyles(fonts->mWhite20, fonts->mGrey12, fonts->mBlack12, fonts->mGrey12);
    EXPECT_EQ(mList->GetItemHeight(), fonts->mArial20.LineHeight() + 20);
    Fill(3);
    EXPECT_EQ(mList->GetListHeight(), 3 * mList->GetItemHeight() - 4);
}

TEST_F(ListboxWidgetTest, TapWithinTenPixelsSelectsAndAnnouncesInOrder)
{
    Fill(5);
    QStringList order;
    QObject::connect(mList, &cListboxWidget::SelectedItemChanged,
                     [&](bool changed) { order << QString("Selected %1").arg(changed); });
    QObject::connect(mList, &cListboxWidget::ItemClicked, [&] { order << "Clicked"; });
    QObject::connect(mList, &cListboxWidget::ThisItemClicked,
                     [&](int index) { order << QString("This %1").arg(index); });

    SendMouse(mList, QEvent::MouseButtonPress, Row(2));
    EXPECT_EQ(mList->GetTouchedIndex(), 2);
    SendDrag(mList, Row(2) + QPoint(0, 10));
    SendMouse(mList, QEvent::MouseButtonRelease, Row(2) + QPoint(0, 10));
    EXPECT_EQ(order, QStringList({"Selected 1", "Clicked", "This 2"}));
    EXPECT_EQ(mList->GetSelectedIndex(), 2);
    EXPECT_FLOAT_EQ(mList->CurrentPosition(), 0.5f);
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
}

TEST_F(ListboxWidgetTest, ElevenPixelsStartADragThatDoesNotScrollThem)
{
    Fill(100);
    QSignalSpy dragging(mList, SIGNAL(DraggingChanged(bool)));
    QSignalSpy clicked(mList, SIGNAL(ItemClicked()));
    mList->BeginGesture(QPoint(100, 300));
    mList->UpdateGesture(QPoint(100, 289));
    EXPECT_TRUE(mList->IsDragging());
    EXPECT_EQ(mList->GetTouchedIndex(), -1);
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
    mList->UpdateGesture(QPoint(100, 269));
    EXPECT_EQ(mList->GetPixelsOffset(), 20);
    mNow += 500; // the finger rests: no flick
    mList->EndGesture(QPoint(100, 269));
    EXPECT_FALSE(mList->IsDecelerating());
    EXPECT_EQ(mList->GetPixelsOffset(), 20);
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(dragging.count(), 2);
    EXPECT_EQ(dragging[0][0].toBool(), true);
    EXPECT_EQ(dragging[1][0].toBool(), false);
    EXPECT_EQ(mList->GetSelectedIndex(), -1);
}

TEST_F(ListboxWidgetTest, HorizontalMovesAreSwipesOnlyWhenAsked)
{
    Fill(100);
    struct sCase
    {
        bool swipes;
        QPoint move;
        int right;
        int left;
        bool drag;
    };
    const sCase cases[] = {
        {true, {12, 5}, 1, 0, false},  {true, {-12, 5}, 0, 1, false}, {true, {12, 12}, 0, 0, true},
        {false, {30, 5}, 0, 0, false}, {true, {8, 3}, 0, 0, false},
    };
    for (const sCase& c : cases) {
        mList->SetDetectHorizontalSwipes(c.swipes);
        QSignalSpy right(mList, SIGNAL(SwipeRight()));
        QSignalSpy left(mList, SIGNAL(SwipeLeft()));
        QSignalSpy clicked(mList, SIGNAL(ItemClicked()));
        const QPoint start(150, 200);
        mList->BeginGesture(start);
        mList->UpdateGesture(start + c.move);
        const bool dragged = mList->IsDragging();
        // After a swipe the rest of the gesture is ignored.
        mList->UpdateGesture(start + c.move + QPoint(0, 30));
        mList->EndGesture(start + c.move + QPoint(0, 30));
        EXPECT_EQ(right.count(), c.right) << c.move.x() << "," << c.move.y();
        EXPECT_EQ(left.count(), c.left) << c.move.x() << "," << c.move.y();
        EXPECT_EQ(dragged, c.drag) << c.move.x() << "," << c.move.y();
        if (c.right + c.left > 0) {
            EXPECT_EQ(clicked.count(), 0);
        }
        mList->SetPixelsOffset(0);
    }
}

TEST_F(ListboxWidgetTest, InactiveRowsAreNotSelectedByATap)
{
    Fill(5);
    mList->SetItemIsActive(1, false);
    mList->SetItemAppearsActive(3, false);
    for (int row : {1, 3}) {
        mList->BeginGesture(Row(row));
        mList->EndGesture(Row(row));
    }
    EXPECT_EQ(mList->GetSelectedIndex(), 3);
    // A release 10 pixels or more outside the box is no tap on a row.
    mList->BeginGesture(Row(0));
    mList->UpdateGesture(QPoint(-15, Row(0).y()));
    mList->EndGesture(QPoint(-15, Row(0).y()));
    EXPECT_EQ(mList->GetSelectedIndex(), 3);
}

TEST_F(ListboxWidgetTest, FullSpeedFlickScrolls247PixelsIn13Ticks)
{
    Fill(100);
    QPoint finger(100, 380);
    mList->BeginGesture(finger);
    finger.ry() -= 11;
    mList->UpdateGesture(finger);
    for (int sample = 0; sample < 12; ++sample) {
        mNow += 10;
        finger.ry() -= 20; // 2 px/ms: the flick is limited to 40 px per tick
        mList->UpdateGesture(finger);
    }
    mList->EndGesture(finger);
    ASSERT_TRUE(mList->IsDecelerating());
    EXPECT_DOUBLE_EQ(mList->GetVelocity(), 40.0);

    const int start = mList->GetPixelsOffset();
    int ticks = 0;
    while (mList->IsDecelerating() && ticks < 100) {
        mList->DecelerationTimeout();
        if (mList->IsDecelerating())
            ++ticks;
    }
    EXPECT_EQ(ticks, 13);
    EXPECT_EQ(mList->GetPixelsOffset() - start, 247);

    // A tap stops a flick and selects the row pressed.
    mList->BeginGesture(finger);
    mList->EndGesture(finger);
    EXPECT_FALSE(mList->IsDecelerating());
}

TEST_F(ListboxWidgetTest, OutlierSamplesAreDroppedAndSlowDragsGlideSlowly)
{
    Fill(100);
    mList->BeginGesture(QPoint(100, 300));
    mList->UpdateGesture(QPoint(100, 289));
    mNow += 1;
    mList->UpdateGesture(QPoint(100, 200)); // 89 px in 1 ms: an outlier
    mNow += 10;
    mList->UpdateGesture(QPoint(100, 195)); // 0.5 px/ms
    mNow += 10;
    mList->EndGesture(QPoint(100, 190));
    EXPECT_DOUBLE_EQ(mList->GetVelocity(), 20.0);
}

TEST_F(ListboxWidgetTest, NetworkPositionsSelectRowsAndAnnounceOneTurnLater)
{
    Fill(5);
    struct sCase
    {
        float position;
        int row;
    };
    const sCase cases[] = {{0.3f, 2}, {0.5f, 2}, {1.0f, 4}, {0.0f, 0}, {7.0f, 4}, {-3.0f, 0}, {1e30f, 4}};
    for (const sCase& c : cases) {
        mList->SetSelectedIndex(-1);
        QSignalSpy network(mList, SIGNAL(NetworkItemChanged(bool)));
        QSignalSpy selected(mList, SIGNAL(SelectedItemChanged(bool)));
        mList->UpdateToPos(c.position);
        EXPECT_EQ(mList->GetSelectedIndex(), c.row) << c.position;
        EXPECT_EQ(network.count(), 1) << c.position;
        EXPECT_EQ(selected.count(), 0) << c.position;
        QCoreApplication::processEvents();
        ASSERT_EQ(selected.count(), 1) << c.position;
        EXPECT_TRUE(selected[0][0].toBool());
    }
    cRecordingEventLogger logger;
    mList->UpdateToPos(std::nanf(""));
    EXPECT_EQ(mList->GetSelectedIndex(), 4);
    EXPECT_TRUE(logger.HasError("is not a number"));
}

TEST_F(ListboxWidgetTest, SelectionIsClampedToTheList)
{
    QSignalSpy selected(mList, SIGNAL(SelectedItemChanged(bool)));
    mList->SetIndex(3, true);
    EXPECT_EQ(mList->GetSelectedIndex(), -1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_FALSE(selected[0][0].toBool());
    mList->SetSelectedIndex(-1);
    EXPECT_EQ(selected.count(), 1);

    Fill(10);
    mList->SetSelectedIndex(100);
    EXPECT_EQ(mList->GetSelectedIndex(), 9);
    mList->SetIndex(-5, false);
    EXPECT_EQ(mList->GetSelectedIndex(), 0);
    EXPECT_EQ(mList->GetSelectedItemDescription(), "Row 0");
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(10), "");
    mList->RemoveAllItems();
    EXPECT_EQ(mList->GetSelectedIndex(), -1);
    EXPECT_EQ(mList->GetSelectedItem(), nullptr);
}

TEST_F(ListboxWidgetTest, RowAtABodyHeightRoundsTowardZeroAndNamesTheEdges)
{
    EXPECT_EQ(mList->GetIndexOfItemAtLoaction(10, true, false), -1); // an empty list
    Fill(3);
    struct sCase
    {
        int mY;
        bool mOutsideGivesNone;
        bool mBelowGivesLast;
        int mRow;
    };
    const sCase cases[] = {
        {0, true, false, 0},                // the top edge of the body is the first row
        {2 - mPitch + 1, true, false, 0},   // less than a pitch above still rounds to it
        {2 - mPitch, true, false, -1},      // a whole pitch above is outside
        {2 - mPitch, false, false, 0},
        {2 + mPitch, true, false, 1},
        {2 + 3 * mPitch, true, false, -1},  // below the last row
        {2 + 3 * mPitch, false, false, 3},
        {2 + 3 * mPitch, false, true, 2},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mY);
        EXPECT_EQ(mList->GetIndexOfItemAtLoaction(c.mY, c.mOutsideGivesNone, c.mBelowGivesLast), c.mRow);
    }
}

// A row that asks for more than the usual height by a fixed amount.
class cTallRow : public cTextListItem
{
public:
    cTallRow(int extra, QObject* parent) : cTextListItem(QString::number(extra), parent), mExtra(extra) {}
    int RowHeight(const QFont&, const QRect& usualRow) override { return usualRow.height() + mExtra; }

private:
    int mExtra;
};

// Rows that take their own height stack one below the other: a touch, a selection from the
// network and the list's length all follow their heights, and a list that stops taking them is
// back at one pitch a row.
TEST_F(ListboxWidgetTest, RowsTakingTheirHeightAreFoundAndCentredWhereTheyAre)
{
    const int extras[] = {0, 60, 0, 0, 130, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int extra : extras)
        mList->AddItemLater(new cTallRow(extra, mList));
    EXPECT_EQ(mList->GetListHeight(), 15 * mPitch - 4) << "not taken unless asked";
    mList->SetRowsTakeTheirHeight(true);
    int top = 0;
    for (int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(mList->RowTop(row), top);
        EXPECT_EQ(mList->RowPitch(row), mPitch + extras[row]);
        top += mPitch + extras[row];
    }
    EXPECT_EQ(mList->GetListHeight(), top - 4);
    EXPECT_EQ(mList->GetIndexOfItemAtLoaction(2 + mList->RowTop(4) + mPitch + 100, true, false), 4)
        << "low in the tall row";
    EXPECT_EQ(mList->GetIndexOfItemAtLoaction(2 + mList->RowTop(5), true, false), 5);
    EXPECT_EQ(mList->GetIndexOfItemAtLoaction(2 + top, true, false), -1) << "below the last row";

    mList->SetSelectedIndex(4);
    Paint();
    EXPECT_EQ(mList->GetPixelsOffset(), mList->RowTop(4) + mList->RowPitch(4) / 2 - 392 / 2);
    const QPoint lowInTheTallRow(100, 4 + mList->RowTop(4) + mList->RowPitch(4) - 10 - mList->GetPixelsOffset());
    mList->BeginGesture(lowInTheTallRow + QPoint(0, 20));
    mList->EndGesture(lowInTheTallRow + QPoint(0, 20));
    EXPECT_EQ(mList->GetSelectedIndex(), 5);
    mList->BeginGesture(lowInTheTallRow);
    mList->EndGesture(lowInTheTallRow);
    EXPECT_EQ(mList->GetSelectedIndex(), 4);

    mList->SetRowsTakeTheirHeight(false);
    EXPECT_EQ(mList->RowTop(5), 5 * mPitch);
    EXPECT_EQ(mList->GetListHeight(), 15 * mPitch - 4);
    mList->RemoveAndDeleteAllItems();
}

TEST_F(ListboxWidgetTest, ShownAgainCentresTheSelectionAtOnceATapAnimates)
{
    Fill(100);
    mList->SetSelectedIndex(50);
    Paint();
    const int centred = 50 * mPitch + mPitch / 2 - 392 / 2;
    EXPECT_EQ(mList->GetPixelsOffset(), centred);

    mList->BeginGesture(Row(53));
    mList->EndGesture(Row(53));
    Paint();
    QPropertyAnimation* animation = mList->ScrollAnimation();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation->duration(), 350);
    EXPECT_EQ(animation->endValue().toInt(), centred + 3 * mPitch);
    EXPECT_EQ(mList->GetPixelsOffset(), centred);

    const int backgrounds = mFactory.Calls().filter("GetListboxBackground").size();
    cGraphicsFactory::Instance()->ClearCache();
    mList->hide();
    mList->show();
    Paint();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(mList->GetPixelsOffset(), centred + 3 * mPitch);
    mList->grab();
    // Hidden, the list let its two backgrounds go (the cache may free them); shown again it takes
    // them anew, here drawn again since the cache was cleared.
    EXPECT_EQ(mFactory.Calls().filter("GetListboxBackground").size(), backgrounds + 2)
        << "shown again, the list takes its backgrounds anew";
}

// A list not shown is resized as its form is laid out, and sent those resizes whenever another
// widget draws the form: it draws no picture until it paints, and then at the size it has.
TEST_F(ListboxWidgetTest, AHiddenListDrawsItsPicturesAsItPaintsAtItsSize)
{
    Fill(3);
    cGraphicsFactory::Instance()->ClearCache();
    mList->hide();
    const int calls = mFactory.CallCount();
    for (const QSize size : {QSize(200, 300), QSize(250, 350)}) {
        mList->resize(size);
        QResizeEvent resize(size, QSize());
        QCoreApplication::sendEvent(mList, &resize);
    }
    EXPECT_EQ(mFactory.CallCount(), calls) << "nothing drawn while hidden";

    mList->show();
    mList->grab();
    Paint();
    const QStringList drawn = mFactory.Calls().mid(calls);
    EXPECT_EQ(drawn.filter("GetListboxBackground 250x350").size(), 2) << drawn.join(", ").toStdString();
    EXPECT_EQ(drawn.filter("x300").size() + drawn.filter("200x").size(), 0) << "none at the size it passed by";
    EXPECT_FALSE(drawn.filter("GetListboxItemBackground").isEmpty());
}

TEST_F(ListboxWidgetTest, ShortListsNeverScroll)
{
    Fill(3);
    mList->BeginGesture(QPoint(100, 200));
    mList->UpdateGesture(QPoint(100, 100));
    mList->UpdateGesture(QPoint(100, 50));
    mList->EndGesture(QPoint(100, 50));
    QWheelEvent wheel(QPointF(50, 50), QPointF(150, 150), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(mList, &wheel);
    EXPECT_EQ(mList->GetMaxPixelsOffset(), 0);
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
    EXPECT_TRUE(mList->GetListboxBoxWidget()->GetScrollerRect().isNull());

    Fill(97);
    QApplication::sendEvent(mList, &wheel);
    EXPECT_EQ(mList->GetPixelsOffset(), 120);
}

TEST_F(ListboxWidgetTest, TheScrollerMovesTheListInProportion)
{
    Fill(100);
    Paint();
    const QRect scroller = mList->GetListboxBoxWidget()->GetScrollerRect();
    ASSERT_FALSE(scroller.isNull());
    EXPECT_EQ(scroller, QRect(284, 0, 8, 28));
    const float step = mList->GetScrollerStep();
    EXPECT_FLOAT_EQ(step, static_cast<float>(100 * mPitch - 4 - 392) / (392 - 28));

    QPoint finger = scroller.center() + QPoint(4, 4);
    QSignalSpy requested(mList, SIGNAL(ConnectionRequested()));
    mList->BeginGesture(finger);
    for (int moved = 1; moved <= 10; ++moved)
        mList->UpdateGesture(finger + QPoint(0, moved));
    // One pixel at a time adds up as if moved at once.
    EXPECT_NEAR(mList->GetPixelsOffset(), static_cast<int>(step * 10), 1);
    mList->UpdateGesture(finger + QPoint(0, 500));
    EXPECT_EQ(mList->GetPixelsOffset(), mList->GetMaxPixelsOffset());
    mList->EndGesture(finger + QPoint(0, 500));
    EXPECT_EQ(mList->GetSelectedIndex(), -1);
    EXPECT_EQ(requested.count(), 0);
}

TEST_F(ListboxWidgetTest, EmptyListIgnoresGestures)
{
    QSignalSpy requested(mList, SIGNAL(ConnectionRequested()));
    mList->BeginGesture(QPoint(100, 100));
    mList->UpdateGesture(QPoint(100, 10));
    mList->EndGesture(QPoint(100, 10));
    EXPECT_FALSE(mList->IsDragging());
    EXPECT_EQ(requested.count(), 0);
    Paint();
}

TEST_F(ListboxWidgetTest, RowsComeAndGoWithOneAnnouncementEach)
{
    QSignalSpy modified(mList, SIGNAL(ListModified()));
    Fill(1000);
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(mList->Count(), 1000);

    mList->AddItem("Twin");
    mList->AddItem("Twin");
    QPointer<cAbstractListItem> first = mList->ItemAt(1000);
    mList->RemoveItem(QString("Twin"));
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(mList->ContainsItem(QString("Twin")));
    mList->RemoveItem(QString("Nobody"));
    EXPECT_EQ(modified.count(), 5);
    EXPECT_EQ(mList->Count(), 1001);

    cTextListItem own("Mine");
    mList->SetInverted(true);
    mList->AddItem(&own);
    EXPECT_EQ(mList->ItemAt(0), &own);
    EXPECT_EQ(mList->RemoveItem(&own), &own);
    EXPECT_EQ(mList->RemoveItem(&own), nullptr);

    mList->SetItemIsActive(4, false);
    mList->RemoveAllItems();
    EXPECT_TRUE(mList->IsItemInactive(4));
}

TEST_F(ListboxWidgetTest, RowsDeletedByTheirOwnerLeaveTheList)
{
    Fill(3);
    cTextListItem* owned = new cTextListItem("Owned elsewhere");
    mList->AddItem(owned);
    QSignalSpy modified(mList, SIGNAL(ListModified()));
    delete owned;
    EXPECT_EQ(mList->Count(), 3);
    EXPECT_FALSE(mList->ContainsItem(QString("Owned elsewhere")));
    EXPECT_EQ(modified.count(), 1);
    Paint();
}

TEST_F(ListboxWidgetTest, DescriptionChangesOfTheSelectedRowAreAnnounced)
{
    cTextListItem first("First");
    cTextListItem second("Second");
    mList->AddItems({&first, &second});
    mList->SetSelectedIndex(1);
    QSignalSpy described(mList, SIGNAL(SelectedItemDescriptionChanged(QString)));
    first.mText = "Changed";
    Q_EMIT first.DescriptionChanged();
    second.mText = "Renamed";
    Q_EMIT second.DescriptionChanged();
    ASSERT_EQ(described.count(), 1);
    EXPECT_EQ(described[0][0].toString(), "Renamed");
    mList->RemoveAllItems();
}

TEST_F(ListboxWidgetTest, MissingInactiveFontIsReportedWhilePainting)
{
    Fill(3);
    cFontManager* fonts = cFontManager::Instance();
    mList->SetFontStyles(fonts->mWhite12, fonts->mGrey12, fonts->mBlack12, sFontStyle(nullptr, &cFontManager::kGrey));
    mList->SetItemAppearsActive(1, false);
    cRecordingEventLogger logger;
    Paint();
    EXPECT_EQ(logger.CountErrors("Inactive font style has not been set"), 1);
}

TEST_F(ListboxWidgetTest, NamesTheBodyAfterTheListAndTakesAReplacementBody)
{
    mList->setObjectName("mSceneList");
    EXPECT_EQ(mList->objectName(), "SceneList");
    EXPECT_EQ(mList->GetListboxBoxWidget()->objectName(), "mSceneListListboxBoxWidget");

    Fill(3);
    QPointer<cListboxBoxWidget> old = mList->GetListboxBoxWidget();
    cListboxBoxWidget* body = new cListboxBoxWidget(mList);
    mList->SetListboxBoxWidget(body);
    EXPECT_EQ(body->geometry(), QRect(4, 4, 292, 392));
    EXPECT_FALSE(old->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

} // namespace
