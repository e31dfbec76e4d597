#include "FormFrameworkTestDoubles.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "tests/support/RecordingEventLogger.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tab contents that can refuse to be left.
class cRefusingContents : public cTabLinkedWidget
{
public:
    using cTabLinkedWidget::cTabLinkedWidget;
    bool TabCanClose() override
    {
        ++mAsked;
        return !mRefuse;
    }
    bool mRefuse = false;
    int mAsked = 0;
};

class TabTest : public cWidgetTest
{
protected:
    void SetUp() override
    {
        cWidgetTest::SetUp();
        cFontManager* fonts = cFontManager::Instance();
        mStyle = std::make_unique<sTabWidgetStyle>("MAIN", "FIRST_TAB", "LAST_TAB", fonts->mWhite12, fonts->mBlack12,
                                                   fonts->mWhite12Bold, 130, 6, 0, 0, 1, "MAIN_PANE", 0);
        mWidget = std::make_unique<cTabWidget>();
        mWidget->resize(790, 500);
        mWidget->Init(50, 0, mStyle.get());
        mGroup = new cTabGroup;
        for (const char* label : {"A", "B", "C", "D"}) {
            cRefusingContents* contents = new cRefusingContents;
            mContents.append(contents);
            mTabs.append(mGroup->AddTab(label, contents));
        }
        mWidget->AddTabGroup(mGroup);
        mWidget->show();
        mWidget->ShowTabGroup(mGroup);
    }
    void TearDown() override
    {
        mWidget.reset();
        cWidgetTest::TearDown();
    }
    int ActiveIndex() const { return mGroup->GetActiveTabIndex(); }
    QWidget* Shown() const { return mWidget->GetPane()->GetCurrentTabContents(); }

    std::unique_ptr<sTabWidgetStyle> mStyle;
    std::unique_ptr<cTabWidget> mWidget;
    cTabGroup* mGroup = nullptr;
    QList<cTab*> mTabs;
    QList<cRefusingContents*> mContents;
};

TEST_F(TabTest, ARefusedChangePausesAndAResumeAsksAgainAndCompletes)
{
    QSignalSpy blocked(mWidget.get(), &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
    QList<int> changed;
    QList<QPair<int, int>> about;
    QObject::connect(mWidget.get(), &cTabControllerAbstractQWidget::TabChanged,
                     [&](UBYTE index) { changed.append(index); });
    QObject::connect(mWidget.get(), &cTabControllerAbstractQWidget::AboutToChangeTab,
                     [&](UBYTE from, UBYTE to) { about.append(qMakePair(int(from), int(to))); });
    EXPECT_EQ(Shown(), mContents[0]);
    mContents[0]->mRefuse = true;
    mWidget->GetTabBar()->GetShownTabs()[2]->BeginGesture(QPoint());
    EXPECT_EQ(blocked.count(), 1);
    EXPECT_EQ(ActiveIndex(), 0);
    EXPECT_EQ(Shown(), mContents[0]);
    EXPECT_TRUE(mWidget->GetTabBar()->GetShownTabs()[0]->IsActive());

    // Asked again: refused again, still paused; then agreed.
    mWidget->ResumeTabChangeSlot();
    EXPECT_EQ(blocked.count(), 2);
    mContents[0]->mRefuse = false;
    const int asked = mContents[0]->mAsked;
    mWidget->ResumeTabChangeSlot();
    EXPECT_EQ(mContents[0]->mAsked, asked + 1);
    EXPECT_EQ(ActiveIndex(), 2);
    EXPECT_EQ(Shown(), mContents[2]);
    EXPECT_TRUE(mWidget->GetTabBar()->GetShownTabs()[2]->IsActive());
    EXPECT_EQ(changed, QList<int>({2}));
    EXPECT_EQ(about, (QList<QPair<int, int>>({{0, 2}})));

    cRecordingEventLogger logger;
    mWidget->ResumeTabChangeSlot();
    EXPECT_TRUE(logger.HasError("Can't ResumeTabChange() with no paused state."));
    // Showing the active group again does nothing at all.
    mWidget->ShowTabGroup(mGroup);
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(TabTest, HidingTheActiveTabMovesToTheNearestVisibleTabBeforeItElseAfter)
{
    mWidget->RequestTabChange(static_cast<unsigned char>(2));
    mTabs[2]->SetVisibility(false);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(Shown(), mContents[1]);
    mTabs[1]->SetVisibility(false);
    mTabs[0]->SetVisibility(true);
    EXPECT_EQ(ActiveIndex(), 0);
    mTabs[0]->SetVisibility(false);
    EXPECT_EQ(ActiveIndex(), 3);
    // A tab shown again does not become active.
    mTabs[1]->SetVisibility(true);
    EXPECT_EQ(ActiveIndex(), 3);
    EXPECT_EQ(mGroup->GetReplacementTab(mTabs[3]), mTabs[1]);

    cRecordingEventLogger logger;
    mTabs[1]->SetVisibility(false);
    mTabs[3]->SetVisibility(false);
    EXPECT_TRUE(logger.HasError(
        "No replacement tabs to show within active group! Handle this with an explicit ShowTabGroup."));
    EXPECT_EQ(mWidget->GetActiveTabGroup(), nullptr);
    EXPECT_TRUE(mWidget->GetTabBar()->GetShownTabs().isEmpty());
    EXPECT_FALSE(mContents[3]->isVisible());
    EXPECT_EQ(mGroup->GetActiveTab(), nullptr);
    EXPECT_EQ(mGroup->GetActiveTabIndex(), 0);
}

TEST_F(TabTest, BadRequestsAreTracedAndChangeNothing)
{
    cRecordingEventLogger logger;
    cTabWidget other;
    other.Init(50, 0, mStyle.get());
    other.AddTabGroup(mGroup);
    mWidget->AddTabGroup(mGroup);
    EXPECT_EQ(logger.CountErrors("Can't add a cTabGroup which already has an owner! (did you add this TabGroup to "
                                 "more than one TabWidget?)"),
              2);
    EXPECT_TRUE(other.GetTabGroups().isEmpty());
    other.Init(50, 0, mStyle.get());
    EXPECT_TRUE(logger.HasError("Setup() called on TabWidget more than once."));

    cTabWidget loose;
    cTabGroup* group = new cTabGroup;
    loose.AddTabGroup(group);
    loose.ShowTabGroup(group);
    loose.ShowTabGroup(UBYTE(0));
    EXPECT_TRUE(logger.HasError("Can't ShowTabGroup() before the TabWidget is Setup()"));
    EXPECT_TRUE(logger.HasError("Can't ShowTabSet() before the TabWidget is Setup()"));
    EXPECT_EQ(loose.GetActiveTabGroup(), nullptr);

    cTabGroup stranger;
    mWidget->ShowTabGroup(&stranger);
    EXPECT_TRUE(logger.HasError("TabGroup does not exist on this TabWidget: AddTabGroup first!"));
    mWidget->RequestTabChange(static_cast<unsigned char>(9));
    const int errorsBefore = logger.ErrorCount();
    mWidget->HighlightTab(9, true);
    EXPECT_EQ(logger.ErrorCount(), errorsBefore);
    EXPECT_EQ(ActiveIndex(), 0);
    mWidget->HighlightTab(1, true);
    EXPECT_TRUE(mWidget->GetTabBar()->GetShownTabs()[1]->IsHighlighted());

    cTabGroup* empty = new cTabGroup;
    mWidget->AddTabGroup(empty);
    mWidget->ShowTabGroup(empty);
    EXPECT_TRUE(logger.HasError("No tabs to display!"));
    EXPECT_EQ(mWidget->GetActiveTabGroup(), empty);
}

TEST_F(TabTest, ContentsDeletedWhileTheirTabStaysAreForgotten)
{
    mWidget->RequestTabChange(static_cast<unsigned char>(1));
    delete mContents[1];
    EXPECT_EQ(mTabs[1]->GetLinkedObject(), nullptr);
    EXPECT_TRUE(mTabs[1]->TabCanClose());
    mWidget->RequestTabChange(static_cast<unsigned char>(2));
    EXPECT_EQ(ActiveIndex(), 2);
    mWidget->RequestTabChange(static_cast<unsigned char>(1));
    EXPECT_EQ(ActiveIndex(), 1);
    mTabs[1]->SetVisibility(false);
    EXPECT_EQ(ActiveIndex(), 0);
}

TEST_F(TabTest, ATabHeldByTwoGroupsGoesWithTheSecond)
{
    cTab* shared = new cTab("Shared", nullptr);
    QPointer<cTab> guard(shared);
    cTabGroup* first = new cTabGroup;
    cTabGroup* second = new cTabGroup;
    first->AddTab(shared);
    second->AddTab(shared);
    delete first;
    EXPECT_FALSE(guard.isNull());
    delete second;
    EXPECT_TRUE(guard.isNull());
}

TEST_F(TabTest, TheBarFixesItsLengthFromTheVisibleTabs)
{
    cTabBar* bar = mWidget->GetTabBar();
    EXPECT_EQ(bar->width(), 13 + 4 * 130 + 3 * 6);
    mTabs[3]->SetVisibility(false);
    EXPECT_EQ(bar->width(), 415);
    EXPECT_TRUE(bar->GetShownTabs()[2]->IsLast());
    EXPECT_FALSE(bar->GetShownTabs()[3]->IsLast());

    bar->SetMaximumLength(300);
    bar->UpdateFixedDimension();
    EXPECT_EQ(bar->width(), 300);
    EXPECT_EQ(bar->GetShownTabs()[0]->width(), 96);

    // Nothing visible: traced, and the bar keeps its last length.
    cRecordingEventLogger logger;
    for (int index : {1, 2})
        mTabs[index]->SetVisibility(false);
    EXPECT_EQ(bar->width(), 13 + 130);
    mTabs[0]->SetVisibility(false);
    EXPECT_TRUE(logger.HasError("No visible tabs to show!"));
    EXPECT_EQ(bar->width(), 13 + 130);
}

TEST_F(TabTest, DrawnTabsPickTheirPicturesByPlaceAndAreReused)
{
    cTabBar* bar = mWidget->GetTabBar();
    cStyledTab* first = bar->GetShownTabs()[0];
    EXPECT_EQ(first->PositionKey(), "FIRST_TAB");
    EXPECT_EQ(bar->GetShownTabs()[1]->PositionKey(), "NORMAL_TAB");
    EXPECT_EQ(bar->GetShownTabs()[3]->PositionKey(), "LAST_TAB");
    for (int index : {1, 2, 3})
        mTabs[index]->SetVisibility(false);
    EXPECT_EQ(first->PositionKey(), "SINGLE_TAB");

    // A press on the active tab or with the right button asks for nothing.
    QSignalSpy selected(bar, &cTabBar::TabSelected);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(first, &right);
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(first, &left);
    EXPECT_EQ(selected.count(), 0);

    // Pictures are made when a mark or the size changes, not on every paint.
    first->repaint();
    const int made = first->PictureUpdates();
    first->repaint();
    EXPECT_EQ(first->PictureUpdates(), made);

    bar->ShowTabGroup(mGroup);
    EXPECT_EQ(bar->GetShownTabs()[0], first);

    const QFontMetrics metrics(cFontManager::Instance()->mWhite12.mFont->mFont);
    cTab text("Label", nullptr);
    cStyledTab sized(&text, mStyle.get(), nullptr);
    EXPECT_EQ(sized.minimumSizeHint(), QSize(metrics.horizontalAdvance("Label") + 26, metrics.height() + 10));

    sTabWidgetStyle turned("LEFT_EDGE", "FIRST_TAB", "LAST_TAB", mStyle->InactiveFont, mStyle->ActiveFont,
                           mStyle->HighlightFont, 100, 0, 0, 0, 2, "TRANSPARENT_PANE", 0);
    cStyledTab upright(&text, &turned, nullptr);
    upright.resize(40, 100);
    EXPECT_EQ(upright.PictureSize(), QSize(100, 40));
}

TEST_F(TabTest, AMetaTabWidgetOverATabWidgetWorksAsTwoRows)
{
    cTabGroup* second = new cTabGroup;
    cRefusingContents* secondContents = new cRefusingContents;
    second->AddTab("E", secondContents);
    mWidget->AddTabGroup(second);

    cTabGroup* pages = new cTabGroup;
    pages->AddTab("Page 1", mGroup);
    pages->AddTab("Page 2", second);
    cMetaTabWidget meta;
    meta.resize(790, 50);
    meta.Init(pages, mWidget.get(), mStyle.get());
    EXPECT_EQ(mWidget->GetActiveTabGroup(), mGroup);

    QSignalSpy blocked(mWidget.get(), &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
    mContents[0]->mRefuse = true;
    meta.RequestTabChange(static_cast<unsigned char>(1));
    EXPECT_EQ(blocked.count(), 1);
    EXPECT_EQ(mWidget->GetActiveTabGroup(), mGroup);
    mContents[0]->mRefuse = false;
    meta.ResumeTabChangeSlot();
    EXPECT_EQ(mWidget->GetActiveTabGroup(), second);
    EXPECT_EQ(Shown(), secondContents);
    EXPECT_EQ(pages->GetActiveTabIndex(), 1);
}

} // namespace
