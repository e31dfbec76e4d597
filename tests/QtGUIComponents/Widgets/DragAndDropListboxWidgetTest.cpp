#include "QtGUIComponents/Widgets/DragAndDropListboxWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Stands in for the platform's drag loop: remembers what each drag carried and lets the test act
// while the drag runs.
class cScriptedDragListbox : public cDragAndDropListboxWidget
{
public:
    using cDragAndDropListboxWidget::cDragAndDropListboxWidget;
    QList<QByteArray> mCarried;
    QStringList mFormats;
    std::function<void(QDrag*)> mDuringDrag;

protected:
    Qt::DropAction ExecuteDrag(QDrag* drag) override
    {
        mCarried.append(drag->mimeData()->data("text/plain"));
        mFormats = drag->mimeData()->formats();
        if (mDuringDrag)
            mDuringDrag(drag);
        return Qt::CopyAction;
    }
};

class cRecordingDropListener : public cDragAndDropListboxWidgetListener
{
public:
    void ItemDropped(cDragAndDropListboxWidget* listbox, QDropEvent* event) override
    {
        mDrops.append(qMakePair(listbox, cDragAndDropListboxWidget::DroppedRow(event)));
    }
    QList<QPair<cDragAndDropListboxWidget*, int>> mDrops;
};

// Two drag-and-drop list boxes side by side: 400 rows on the left, 5 on the right.
class DragAndDropListboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(700, 500);
        mSource = new cScriptedDragListbox({}, &mWindow);
        mSource->setGeometry(0, 0, 300, 400);
        mTarget = new cScriptedDragListbox({}, &mWindow);
        mTarget->setGeometry(350, 0, 300, 400);
        QList<QString> rows;
        for (int row = 0; row < 400; ++row)
            rows.append(QString("Row %1").arg(row));
        mSource->AddAndAllocateItems(rows);
        mTarget->AddAndAllocateItems(rows.mid(0, 5));
        mSource->mDragEnabled = true;
        mTarget->mDropListener = &mListener;
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        mPitch = mSource->GetItemHeight();
    }
    void TearDown() override
    {
        delete mSource;
        delete mTarget;
        mLooks.reset();
    }

    // The middle of a row, in list box coordinates, at the current offset.
    QPoint Row(cDragAndDropListboxWidget* list, int row) const
    {
        return QPoint(100, 4 + row * mPitch + mPitch / 2 - list->GetPixelsOffset());
    }
    void LiftRow(int row, int sideways = 26)
    {
        const QPoint press = Row(mSource, row);
        mSource->BeginGesture(press);
        mSource->UpdateGesture(press + QPoint(sideways, 0));
        mSource->EndGesture(press + QPoint(sideways, 0));
    }
    // Delivers a drag's enter, moves and drop to a list box as the platform would.
    static bool Deliver(cDragAndDropListboxWidget* list, const QMimeData* data, QList<int> ys, bool drop,
                        QList<int>* indices = nullptr)
    {
        QDragEnterEvent enter(QPoint(100, ys.first()), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list, &enter);
        if (!enter.isAccepted())
            return false;
        for (int y : ys) {
            QDragMoveEvent move(QPoint(100, y), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list, &move);
            if (indices != nullptr)
                indices->append(list->GetDropIndex());
        }
        if (!drop)
            return true;
        QDropEvent dropped(QPointF(100, ys.last()), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list, &dropped);
        return dropped.isAccepted();
    }

    cRecordingGraphicsFactory mFactory;
    QWidget mWindow;
    cScriptedDragListbox* mSource;
    cScriptedDragListbox* mTarget;
    cRecordingDropListener mListener;
    int mPitch = 0;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(DragAndDropListboxTest, ASidewaysDragCarriesTheRowBigEndian)
{
    int touchedDuringDrag = -2;
    mSource->mDuringDrag = [&](QDrag*) { touchedDuringDrag = mSource->GetTouchedIndex(); };
    LiftRow(0);
    mSource->SetSelectedIndex(300, 300 * mPitch);
    LiftRow(300);
    ASSERT_EQ(mSource->mCarried.size(), 2);
    EXPECT_EQ(mSource->mCarried.at(0), QByteArray("\x00\x00", 2));
    EXPECT_EQ(mSource->mCarried.at(1), QByteArray("\x01\x2C", 2));
    EXPECT_EQ(mSource->mFormats, QStringList({"text/plain"}));
    EXPECT_EQ(touchedDuringDrag, -1);
    EXPECT_TRUE(mFactory.Calls().contains("GetIcon 60x60 BANANA"));

    // 25 px is not enough, and with dragging off no length is.
    LiftRow(300, 25);
    mSource->mDragEnabled = false;
    LiftRow(300, 200);
    EXPECT_EQ(mSource->mCarried.size(), 2);
}

TEST_F(DragAndDropListboxTest, TargetMarksTheNearestRowBoundaryAndHandsTheDropToItsListener)
{
    QList<int> indices;
    bool dropped = false;
    mSource->mDuringDrag = [&](QDrag* drag) {
        const int pastLast = 4 + 5 * mPitch + 40;
        dropped = Deliver(mTarget, drag->mimeData(), {-30, Row(mTarget, 1).y() + 2, pastLast, Row(mTarget, 2).y() - 5},
                          true, &indices);
    };
    LiftRow(7);
    EXPECT_EQ(indices, QList<int>({0, 2, 5, 2}));
    EXPECT_TRUE(dropped);
    ASSERT_EQ(mListener.mDrops.size(), 1);
    EXPECT_EQ(mListener.mDrops.at(0).first, mTarget);
    EXPECT_EQ(mListener.mDrops.at(0).second, 7);
    EXPECT_EQ(mTarget->GetDropIndex(), -1);
}

TEST_F(DragAndDropListboxTest, LeavingRemovesTheMarkAndADropWithoutListenerIsRefused)
{
    mTarget->mDropListener = nullptr;
    bool dropped = true;
    int whileOver = -2;
    int afterLeave = -2;
    mSource->mDuringDrag = [&](QDrag* drag) {
        Deliver(mTarget, drag->mimeData(), {Row(mTarget, 1).y() - 5}, false);
        whileOver = mTarget->GetDropIndex();
        QDragLeaveEvent leave;
        QApplication::sendEvent(mTarget, &leave);
        afterLeave = mTarget->GetDropIndex();
        dropped = Deliver(mTarget, drag->mimeData(), {Row(mTarget, 1).y() - 5}, true);
    };
    LiftRow(3);
    EXPECT_EQ(whileOver, 1);
    EXPECT_EQ(afterLeave, -1);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(mTarget->GetDropIndex(), 1); // a refused drop leaves the mark
}

TEST_F(DragAndDropListboxTest, OnlyRowsOfAnotherListBoxOfThisProgramAreTaken)
{
    struct sCase
    {
        const char* mWhat;
        std::function<bool(QDrag*)> mDeliver;
    };
    const QList<sCase> cases = {
        {"back onto its own list",
         [&](QDrag* drag) { return Deliver(mSource, drag->mimeData(), {Row(mSource, 1).y()}, true); }},
        {"three bytes",
         [&](QDrag* drag) {
             QMimeData* data = drag->mimeData();
             data->setData("text/plain", QByteArray("\x00\x01\x02", 3));
             return Deliver(mTarget, data, {Row(mTarget, 1).y()}, true);
         }},
        {"a row the source does not have",
         [&](QDrag* drag) {
             QMimeData* data = drag->mimeData();
             data->setData("text/plain", QByteArray("\x01\x90", 2)); // 400
             return Deliver(mTarget, data, {Row(mTarget, 1).y()}, true);
         }},
        {"text from another program",
         [&](QDrag*) {
             QMimeData foreign;
             foreign.setData("text/plain", QByteArray("\x00\x01", 2));
             return Deliver(mTarget, &foreign, {Row(mTarget, 1).y()}, true);
         }},
    };
    for (const sCase& c : cases) {
        bool taken = true;
        mSource->mDuringDrag = [&](QDrag* drag) { taken = c.mDeliver(drag); };
        LiftRow(1);
        EXPECT_FALSE(taken) << c.mWhat;
        EXPECT_EQ(mSource->GetDropIndex(), -1) << c.mWhat;
        EXPECT_EQ(mTarget->GetDropIndex(), -1) << c.mWhat;
    }
    // Outside any drag, two bytes that look like a row are no row either.
    QMimeData late;
    late.setData("text/plain", QByteArray("\x00\x01", 2));
    EXPECT_FALSE(Deliver(mTarget, &late, {Row(mTarget, 1).y()}, true));
    EXPECT_TRUE(mListener.mDrops.isEmpty());
}

TEST_F(DragAndDropListboxTest, InsertionLineOrOverwrittenRowShowsWhereTheDropGoes)
{
    mTarget->SetDropIndex(2);
    QImage body = mTarget->GetListboxBoxWidget()->grab().toImage();
    const int lineY = 2 * mPitch - 6 + 4;
    const QColor line = body.pixelColor(20, lineY);
    EXPECT_GE(line.red(), 200);
    EXPECT_LT(line.green(), 60);
    EXPECT_NE(body.pixelColor(20, lineY + 12), line);

    mTarget->mDropMode = cDragAndDropListboxWidget::DROP_OVERWRITE;
    body = mTarget->GetListboxBoxWidget()->grab().toImage();
    EXPECT_NE(body.pixelColor(20, lineY), line);
    bool selected = false, touched = true, inactive = true;
    mTarget->GetListboxBoxWidget()->GetPixmapForItem(2, mTarget->ItemAt(2), selected, touched, inactive);
    EXPECT_TRUE(selected);
    EXPECT_FALSE(touched);
    EXPECT_FALSE(inactive);
    mTarget->GetListboxBoxWidget()->GetPixmapForItem(3, mTarget->ItemAt(3), selected, touched, inactive);
    EXPECT_FALSE(selected);
    EXPECT_FALSE(mFactory.Calls().filter("OVERWRITE").isEmpty());
}

} // namespace
