#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/CustomHeader.h"
#include "QtGUIComponents/Widgets/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScrollArea.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ScrollWidgetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        mLooks = std::make_unique<cUILooks>(looks);
    }
    void TearDown() override { mLooks.reset(); }

    cRecordingGraphicsFactory mFactory;
    std::unique_ptr<cUILooks> mLooks;
};

struct sScrollerCase
{
    bool mHorizontal;
    int mMinimum;
    int mMaximum;
    int mValue;
    QRect mExpected;
};

TEST_F(ScrollWidgetsTest, ScrollerSitsAtTheValueAlongTheBar)
{
    const sScrollerCase cases[] = {
        {false, 0, 100, 50, QRect(0, 86, 8, 28)},
        {false, 0, 100, 100, QRect(0, 172, 8, 28)},
        // A range that does not start at 0 still keeps the scroller inside the bar.
        {false, 50, 150, 100, QRect(0, 86, 8, 28)},
        {false, 50, 150, 150, QRect(0, 172, 8, 28)},
        {true, 0, 10, 5, QRect(86, 0, 28, 8)},
        // Nothing to scroll: no scroller and no division by an empty range.
        {false, 0, 0, 0, QRect()},
    };
    for (const sScrollerCase& c : cases) {
        cCustomScrollBar bar(nullptr, c.mHorizontal, 28, 6, Qt::black);
        bar.resize(c.mHorizontal ? QSize(200, 8) : QSize(8, 200));
        bar.show(); // a hidden widget gets its resize when shown
        bar.setRange(c.mMinimum, c.mMaximum);
        bar.setValue(c.mValue);
        EXPECT_EQ(bar.GetScrollerRect(), c.mExpected) << c.mHorizontal << " " << c.mMinimum << " " << c.mValue;
    }
}

TEST_F(ScrollWidgetsTest, ScrollBarAsksForItsLooksAcrossTheWholeBarOnceLaidOut)
{
    cCustomScrollBar bar(nullptr, false, 28, 6, QColor(1, 2, 3));
    EXPECT_TRUE(mFactory.Calls().contains("GetListboxSlider 6x28 CustomScrollBar Vertical"));
    bar.resize(10, 120);
    bar.show();
    bar.setRange(0, 10);
    EXPECT_TRUE(mFactory.Calls().contains("GetListboxSlider 10x28 CustomScrollBar Vertical"));
    EXPECT_TRUE(mFactory.Calls().contains("GetListboxSliderGroove 10x120 DEFAULT"));
    EXPECT_EQ(bar.sizeHint().width(), 6);

    cCustomScrollBar across(nullptr, true, 28, 6, QColor(1, 2, 3));
    across.resize(120, 9);
    across.show();
    EXPECT_TRUE(mFactory.Calls().contains("GetListboxSlider 28x9 CustomScrollBar Horizontal"));
    EXPECT_TRUE(mFactory.Calls().contains("GetListboxSliderGroove 120x9 DEFAULT Horizontal"));
    EXPECT_EQ(across.sizeHint().height(), 6);
}

// A parent that records which mouse releases reach it.
class cReleaseRecorder : public QWidget
{
public:
    int mReleases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        ++mReleases;
        event->accept();
    }
};

class ScrollAreaTest : public ScrollWidgetsTest
{
protected:
    void SetUp() override
    {
        ScrollWidgetsTest::SetUp();
        mParent.resize(200, 200);
        mArea = new cScrollArea(&mParent);
        mArea->setGeometry(0, 0, 100, 100);
        QWidget* content = new QWidget;
        content->resize(300, 300);
        mArea->setWidget(content);
        mParent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mParent));
        mArea->verticalScrollBar()->setValue(100);
        mArea->horizontalScrollBar()->setValue(100);
    }
    QWidget* Viewport() const { return mArea->viewport(); }

    cReleaseRecorder mParent;
    cScrollArea* mArea;
};

TEST_F(ScrollAreaTest, StillClickReachesTheParentAndADragIsConsumed)
{
    SendMouse(Viewport(), QEvent::MouseButtonPress, QPoint(50, 50));
    SendMouse(Viewport(), QEvent::MouseButtonRelease, QPoint(50, 50));
    EXPECT_EQ(mParent.mReleases, 1);
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 100);

    SendMouse(Viewport(), QEvent::MouseButtonPress, QPoint(50, 40));
    SendDrag(Viewport(), QPoint(50, 55));
    SendDrag(Viewport(), QPoint(50, 70));
    SendMouse(Viewport(), QEvent::MouseButtonRelease, QPoint(50, 70));
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 70);
    EXPECT_EQ(mArea->horizontalScrollBar()->value(), 100);
    EXPECT_EQ(mParent.mReleases, 1);
    EXPECT_FALSE(mArea->IsPressed());
}

TEST_F(ScrollAreaTest, FollowsOneFingerAndIgnoresASecondUntilItLifts)
{
    SendTouch(mArea, QEvent::TouchBegin, QPoint(50, 50), Qt::TouchPointPressed, 1);
    // The second finger's travel does not scroll.
    {
        static QTouchDevice* device = QTest::createTouchDevice();
        QTouchEvent::TouchPoint first(1), second(2);
        first.setState(Qt::TouchPointStationary);
        first.setPos(QPointF(50, 50));
        second.setState(Qt::TouchPointPressed);
        second.setPos(QPointF(10, 10));
        QTouchEvent down(QEvent::TouchUpdate, device, Qt::NoModifier, Qt::TouchPointPressed, {first, second});
        static_cast<QObject*>(mArea)->event(&down);
        second.setState(Qt::TouchPointMoved);
        second.setPos(QPointF(10, 40));
        QTouchEvent moved(QEvent::TouchUpdate, device, Qt::NoModifier, Qt::TouchPointMoved, {first, second});
        static_cast<QObject*>(mArea)->event(&moved);
        EXPECT_EQ(mArea->verticalScrollBar()->value(), 100);
        second.setState(Qt::TouchPointReleased);
        QTouchEvent up(QEvent::TouchUpdate, device, Qt::NoModifier, Qt::TouchPointReleased, {first, second});
        static_cast<QObject*>(mArea)->event(&up);
    }
    SendTouch(mArea, QEvent::TouchUpdate, QPoint(30, 60), Qt::TouchPointMoved, 1);
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 90);
    EXPECT_EQ(mArea->horizontalScrollBar()->value(), 120);
    SendTouch(mArea, QEvent::TouchEnd, QPoint(30, 60), Qt::TouchPointReleased, 1);
    EXPECT_FALSE(mArea->IsPressed());

    // Once lifted, finger 2 may lead a gesture of its own.
    SendTouch(mArea, QEvent::TouchBegin, QPoint(50, 50), Qt::TouchPointPressed, 2);
    SendTouch(mArea, QEvent::TouchUpdate, QPoint(50, 45), Qt::TouchPointMoved, 2);
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 95);
}

TEST_F(ScrollAreaTest, DisabledAreaRefusesTouches)
{
    mArea->setEnabled(false);
    EXPECT_FALSE(SendTouch(mArea, QEvent::TouchBegin, QPoint(50, 50), Qt::TouchPointPressed));
    EXPECT_FALSE(mArea->IsPressed());
}

TEST_F(ScrollWidgetsTest, HeaderReportsTheSectionPressedAndNothingBeyondTheLast)
{
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderItem(1, new QStandardItem("Gain"));
    cCustomHeader header(QPixmap(), cFontManager::Instance()->mWhite10, Qt::Horizontal);
    header.setModel(&model);
    header.SetFixedCellSize(QSize(50, 30));
    header.SectionCountChanged(0, 3);
    header.resize(400, 30);
    header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));
    EXPECT_EQ(header.sectionSize(2), 50);
    EXPECT_EQ(header.height(), 30);

    QSignalSpy clicked(&header, &cCustomHeader::HeaderClicked);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(75, 10));
    QTest::mouseClick(header.viewport(), Qt::RightButton, {}, QPoint(25, 10));
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(160, 10));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);

    header.grab();
    EXPECT_TRUE(mFactory.Calls().contains("GetButtonPixmap 46x28 TABLE_HEADER_BUTTON"));
}

TEST_F(ScrollWidgetsTest, ComboBoxReportsItsListOpeningAndClosing)
{
    cComboBoxWidget combo;
    combo.addItems({"One", "Two"});
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy control(&combo, &cComboBoxWidget::UserControl);
    combo.showPopup();
    combo.hidePopup();
    ASSERT_EQ(control.count(), 2);
    EXPECT_TRUE(control.at(0).at(0).toBool());
    EXPECT_FALSE(control.at(1).at(0).toBool());
    combo.ConnectedToExternalControl();
    EXPECT_TRUE(combo.IsConnectedToExternalControl());
    combo.DisconnectedFromExternalControl();
    EXPECT_FALSE(combo.IsConnectedToExternalControl());
}

} // namespace
