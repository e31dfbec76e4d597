#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxBoxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidgetListener.h"
#include "QRVQtGUIComponents/SceneLists/SceneListSelectionWidget.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxBoxWidget.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QFlags<cControlData::ControlFlags> kFlags;

class SceneListBoxesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks = ProjectLooks();
        looks.mFonts = {cUILooks::BaseFonts()};
        mLooks = std::make_unique<cUILooks>(looks);
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetSceneManagerIntermediateClient(&mScenes);
        holder->SetPreferencesManagerClient(&mPreferences);
    }
    void TearDown() override
    {
        mList.reset();
        cUIManagerHolder::DeleteInstance();
        mLooks.reset();
    }

    // A shown scene list of the rows, its body exactly bodyRows rows high.
    template <typename tList>
    tList* MakeList(int rows, int bodyRows = 10)
    {
        auto* list = new tList(kFlags, nullptr);
        mList.reset(list);
        for (int row = 0; row < rows; ++row)
            list->AddItem(QString("Scene %1").arg(row + 1));
        list->resize(300, bodyRows * list->GetItemHeight() + 8);
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        return list;
    }

    static void SendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButtons held)
    {
        QMouseEvent event(type, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    cSceneManagerIntermediateClient mScenes;
    cPreferencesManagerClient mPreferences;
    std::unique_ptr<cListboxWidget> mList;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(SceneListBoxesTest, RoleRangeGreysRowsRefusesTouchesAndStopsTheEncoder)
{
    auto* list = MakeList<cScenesListboxWidget>(500);
    list->SetIndex(12, true);
    list->SetAllowedScenesRange(10, 19);
    QSignalSpy selection(list, &cListboxWidget::SelectedItemChanged);

    list->SetIndex(25, false);
    EXPECT_EQ(list->GetSelectedIndex(), 12);
    EXPECT_EQ(selection.count(), 0);
    // A tap on row 25, in view: no click either.
    QSignalSpy clicks(list, &cListboxWidget::ThisItemClicked);
    const int h = list->GetItemHeight();
    list->SetPixelsOffset(20 * h);
    const QPoint tap(100, 4 + 5 * h + h / 2);
    SendMouse(list, QEvent::MouseButtonPress, tap, Qt::LeftButton);
    SendMouse(list, QEvent::MouseButtonRelease, tap, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), 12);
    list->SetPixelsOffset(10 * h);
    SendMouse(list, QEvent::MouseButtonPress, QPoint(100, 4 + 8 * h + h / 2), Qt::LeftButton);
    SendMouse(list, QEvent::MouseButtonRelease, QPoint(100, 4 + 8 * h + h / 2), Qt::NoButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 18);
    list->SetIndex(12, true);
    selection.clear();
    for (int row : {0, 9, 20, 499})
        EXPECT_TRUE(list->IsItemInactive(row)) << row;
    for (int row : {10, 19})
        EXPECT_FALSE(list->IsItemInactive(row)) << row;

    list->UpdateToPos(1.0f);
    EXPECT_EQ(list->GetSelectedIndex(), 19);
    EXPECT_FLOAT_EQ(list->CurrentPosition(), 19.0f / 499);
    list->UpdateToPos(0.0f);
    EXPECT_EQ(list->GetSelectedIndex(), 10);
    EXPECT_FLOAT_EQ(list->CurrentPosition(), 10.0f / 499);

    // The cue list knows no range.
    list->SetCueListSelected(true);
    EXPECT_FALSE(list->IsItemInactive(0));
    list->SetIndex(25, false);
    EXPECT_EQ(list->GetSelectedIndex(), 25);

    // A bound above 499 lifts the greying, not the refusal of rows outside the stored bounds.
    list->SetCueListSelected(false);
    list->SetAllowedScenesRange(500, 499);
    EXPECT_FALSE(list->IsItemInactive(0));
    EXPECT_FALSE(list->IsItemInactive(499));
    list->SetIndex(30, false);
    EXPECT_EQ(list->GetSelectedIndex(), 25);
}

TEST_F(SceneListBoxesTest, CurrentAndGoRowsAreClampedAndTheTouchedRowFollowsTheChange)
{
    auto* list = MakeList<cScenesListboxWidget>(500);
    list->SetCurrentAndGoIndex(3, 7);
    list->SetCurrentAndGoIndex(3, 3);
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    EXPECT_EQ(list->GetGoIndex(), 3);
    EXPECT_EQ(list->GetTouchedIndex(), 3);
    list->SetCurrentAndGoIndex(3, 9);
    EXPECT_EQ(list->GetTouchedIndex(), 9) << "only the go row changed";

    list->SetCurrentAndGoIndex(600, -1);
    EXPECT_EQ(list->GetSelectedIndex(), 499);
    EXPECT_EQ(list->GetGoIndex(), cScenesListboxWidget::InvalidListBoxIndex);
    EXPECT_FLOAT_EQ(list->CurrentPosition(), 1.0f);

    EXPECT_EQ(cScenesListboxWidget::ConvertSet({0, 5, 0xFFFF}), QSet<int>({0, 5, -1}));
}

TEST_F(SceneListBoxesTest, CurrentAndGoRowsAreKeptInView)
{
    struct sCase
    {
        int mCurrent;
        int mGo;
        // Offset in rows, and half rows to add.
        double mRows;
    } const cases[] = {
        {10, 11, 11.5 - 5},   // close: the go row in the middle
        {2, 8, 2},            // the current row at the top
        {20, 14, 11},         // the current row at the bottom
        {10, 40, 40.5 - 5},   // too far apart: the go row in the middle
    };
    for (bool dragAndDrop : {false, true}) {
        cListboxWidget* list = nullptr;
        if (dragAndDrop)
            list = MakeList<cDragAndDropScenesListboxWidget>(500);
        else
            list = MakeList<cScenesListboxWidget>(500);
        const int h = list->GetItemHeight();
        ASSERT_EQ(list->GetListboxBoxWidget()->height(), 10 * h);
        for (const sCase& c : cases) {
            list->ScrollAnimation()->stop();
            list->SetPixelsOffset(0);
            if (dragAndDrop)
                static_cast<cDragAndDropScenesListboxWidget*>(list)->SetCurrentAndGoIndex(c.mCurrent, c.mGo);
            else
                static_cast<cScenesListboxWidget*>(list)->SetCurrentAndGoIndex(c.mCurrent, c.mGo);
            const int expected = c.mRows == int(c.mRows) ? int(c.mRows) * h
                                                         : c.mGo * h + h / 2 - 5 * h;
            EXPECT_EQ(list->ScrollAnimation()->endValue().toInt(), expected)
                << c.mCurrent << ", " << c.mGo << (dragAndDrop ? " drag and drop" : "");
        }
    }
}

TEST_F(SceneListBoxesTest, RowBackgroundsFollowCurrentGoTouchAndEncoder)
{
    auto* list = MakeList<cScenesListboxWidget>(20);
    auto* body = qobject_cast<cScenesListboxBoxWidget*>(list->GetListboxBoxWidget());
    ASSERT_NE(body, nullptr);
    struct sCase
    {
        int mRow;
        int mCurrent;
        int mGo;
        bool mHighlight;
        bool mLastSelection;
        bool mSpecial;
        bool mEncoder;
        bool mGoOnTouch;
        const char* mStyle;
        bool mSelectedStyle;
    } const cases[] = {
        {5, 5, 9, false, false, false, false, false, "DEFAULT", false},
        {5, 5, 5, true, false, false, true, true, "TFTACTIVE NEXT", true},
        {5, 5, 5, true, false, true, true, true, "NEXT SPECIAL TFTACTIVE", true},
        {5, 5, 9, true, false, true, true, true, "TFTACTIVE SPECIAL", true},
        {5, 5, 9, true, false, false, false, true, "SELECTED", true},
        {5, 5, 5, true, false, true, false, true, "SELECTED NEXT SPECIAL", true},
        {5, 5, 9, true, false, false, true, false, "SELECTED STORE", true},
        {5, 5, 5, true, true, false, true, false, "LAST SELECTED", true},
        {5, 5, 5, true, false, false, false, false, "SELECTED NEXT", true},
        {9, 5, 9, false, false, false, true, false, "DEFAULT", false},
        {9, 5, 9, true, true, false, true, false, "LAST SELECTED", true},
        {9, 5, 9, false, true, false, false, false, "NEXT", true},
        {6, 5, 6, true, false, false, false, false, "NEXT", true},
        {2, 5, 9, true, false, false, false, false, "DEFAULT", false},
    };
    for (const sCase& c : cases) {
        list->SetCurrentAndGoIndex(c.mCurrent, c.mGo);
        list->SetHighlightSelection(c.mHighlight);
        list->SetDisplayLastSelection(c.mLastSelection);
        list->SetDisplaySpecial(c.mSpecial);
        list->SetDisplayAsConnectedToExternalControl(c.mEncoder);
        mPreferences.SetSceneGoOnTouch(c.mGoOnTouch ? 1 : 0);
        bool selected = false;
        bool touched = true;
        bool inactive = true;
        const QPixmap& background = body->GetPixmapForItem(UWORD(c.mRow), nullptr, selected, touched, inactive);
        const QPixmap expected = cGraphicsFactory::Instance()->GetListboxItemBackground(background.size(), c.mStyle);
        EXPECT_EQ(background.cacheKey(), expected.cacheKey()) << "row " << c.mRow << " expects " << c.mStyle;
        EXPECT_EQ(selected, c.mSelectedStyle) << c.mStyle;
        EXPECT_FALSE(touched);
        EXPECT_FALSE(inactive);
    }

    // Automatic scene update turns the go-on-touch look off.
    mPreferences.SetSceneGoOnTouch(1);
    list->SetDisplayAsConnectedToExternalControl(false);
    list->SetHighlightSelection(true);
    list->SetCurrentAndGoIndex(5, 9);
    mScenes.SetRemoteSceneUpdateMode(SCENE_UPDATE_MODE_AUTOMATIC);
    bool selected = false;
    bool touched = false;
    bool inactive = false;
    const QPixmap& store = body->GetPixmapForItem(5, nullptr, selected, touched, inactive);
    EXPECT_EQ(store.cacheKey(),
              cGraphicsFactory::Instance()->GetListboxItemBackground(store.size(), "SELECTED STORE").cacheKey());

    // The touched row, and a row outside the range, which wins over everything.
    list->SetCurrentAndGoIndex(5, -1);
    list->SetCurrentAndGoIndex(5, 9);
    list->SetCurrentAndGoIndex(5, 8);
    body->GetPixmapForItem(8, nullptr, selected, touched, inactive);
    EXPECT_FALSE(touched) << "the go row is drawn as the go row";
    list->SetAllowedScenesRange(0, 4);
    body->GetPixmapForItem(5, nullptr, selected, touched, inactive);
    EXPECT_TRUE(inactive);
}

class cRecordingDragList : public cDragAndDropScenesListboxWidget
{
public:
    using cDragAndDropScenesListboxWidget::cDragAndDropScenesListboxWidget;
    // Qt delivers drops only to the target of a running drag.
    using cDragAndDropScenesListboxWidget::dropEvent;
    QByteArray mDragged;
    int mDrags = 0;

protected:
    void ExecuteDrag(QDrag* drag) override
    {
        ++mDrags;
        mDragged = drag->mimeData()->data("text/plain");
        drag->deleteLater();
    }
};

class cRecordingListener : public cDragAndDropScenesListboxWidgetListener
{
public:
    void ItemDropped(cDragAndDropScenesListboxWidget*, QDropEvent*) override { ++mDrops; }
    int mDrops = 0;
};

TEST_F(SceneListBoxesTest, RowsDragOutPastTheThresholdAndDropsMarkTheirPlace)
{
    auto* list = MakeList<cRecordingDragList>(12, 14);
    list->mDragSource = true;
    const int h = list->GetItemHeight();
    const QPoint press(100, 3 * h + h / 2);
    SendMouse(list, QEvent::MouseButtonPress, press, Qt::LeftButton);
    SendMouse(list, QEvent::MouseMove, press + QPoint(25, 0), Qt::LeftButton);
    EXPECT_EQ(list->mDrags, 0) << "25 pixels sideways is not a drag";
    SendMouse(list, QEvent::MouseMove, press + QPoint(-26, 0), Qt::LeftButton);
    ASSERT_EQ(list->mDrags, 1);
    EXPECT_EQ(list->mDragged, QByteArray("\x00\x03", 2));
    SendMouse(list, QEvent::MouseButtonRelease, press, Qt::NoButton);

    // A drag from another list: the drop place is the row boundary nearest the pointer.
    QMimeData data;
    data.setData("text/plain", QByteArray("\x00\x01", 2));
    QDragEnterEvent enter(QPoint(50, 0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(list->GetDropIndex(), 0);
    QDragMoveEvent below(QPoint(50, 13 * h), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &below);
    EXPECT_EQ(list->GetDropIndex(), 12);

    // The insertion bar straddles the top of the row at the drop index.
    QDragMoveEvent between(QPoint(50, 2 * h), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &between);
    ASSERT_EQ(list->GetDropIndex(), 2);
    const QImage withBar = list->GetListboxBoxWidget()->grab().toImage();
    EXPECT_GT(withBar.pixelColor(20, 2 * h - 3).red(), 150);
    EXPECT_LT(withBar.pixelColor(20, 2 * h - 3).green(), 40);

    list->mDropMode = cDragAndDropScenesListboxWidget::DROP_MODE_OVERWRITE;
    const QImage overwrite = list->GetListboxBoxWidget()->grab().toImage();
    EXPECT_NE(overwrite.pixelColor(20, 2 * h - 3), withBar.pixelColor(20, 2 * h - 3)) << "no bar in overwrite mode";
    bool selected = false;
    bool touched = false;
    bool inactive = false;
    const QPixmap& marked = list->GetListboxBoxWidget()->GetPixmapForItem(2, nullptr, selected, touched, inactive);
    EXPECT_EQ(marked.cacheKey(),
              cGraphicsFactory::Instance()->GetListboxItemBackground(marked.size(), "OVERWRITE").cacheKey());

    // Without a listener a drop is not taken; with one it is, and the mark goes.
    QDropEvent drop(QPointF(50, 2 * h), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    list->dropEvent(&drop);
    EXPECT_FALSE(drop.isAccepted());
    cRecordingListener listener;
    list->mItemDropListener = &listener;
    list->dropEvent(&drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(listener.mDrops, 1);
    EXPECT_EQ(list->GetDropIndex(), cDragAndDropScenesListboxWidget::InvalidListBoxIndex);

    auto* empty = new cDragAndDropScenesListboxWidget(kFlags, nullptr);
    std::unique_ptr<cDragAndDropScenesListboxWidget> owner(empty);
    QDragEnterEvent onEmpty(QPoint(50, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(empty, &onEmpty);
    EXPECT_EQ(empty->GetDropIndex(), cDragAndDropScenesListboxWidget::InvalidListBoxIndex);
}

TEST_F(SceneListBoxesTest, SelectorShowsTheLastChoice)
{
    cControlData data;
    cSceneListSelectionWidget selector(data, nullptr);
    auto* list = qobject_cast<cScenesListboxWidget*>(selector.GetListbox());
    ASSERT_NE(list, nullptr);
    std::vector<std::unique_ptr<cSceneListWidgetPainter>> rows;
    for (UWORD scene = 0; scene < 8; ++scene) {
        rows.push_back(std::make_unique<cSceneListWidgetPainter>(scene, nullptr, sSceneListWidgetAttributes()));
        list->AddItem(rows.back().get());
    }
    selector.SetDisplayLastSelection(true);
    EXPECT_TRUE(selector.GetDisplayLastSelection());
    selector.SetLastSelectionIndex(4);
    EXPECT_EQ(list->GetSelectedIndex(), 4);
    EXPECT_EQ(list->GetGoIndex(), 4);
    for (UWORD scene = 0; scene < 8; ++scene)
        EXPECT_EQ(rows[scene]->GetAttributes().mLastSelected, scene == 4) << scene;
    list->RemoveAllItems();
}

} // namespace
