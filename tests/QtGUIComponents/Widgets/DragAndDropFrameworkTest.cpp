#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "WidgetTestDoubles.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTouchDevice>
#include <QTouchEvent>

#include <gtest/gtest.h>

namespace {

class cLoggingImage : public cDraggableWidget
{
public:
    explicit cLoggingImage(QStringList* log) : mLog(log) {}
    void HoverEnter(cDropReceiver* receiver) override;
    void HoverLeave() override { mLog->append("image leave"); }

private:
    QStringList* mLog;
};

class cLoggingReceiver : public QWidget, public cDropReceiver
{
public:
    cLoggingReceiver(QString name, QStringList* log, QWidget* parent) : QWidget(parent), mName(name), mLog(log) {}
    void DropAction(cDragSource*) override { mLog->append(mName + " drop"); }
    void HoverEnter(cDragSource*) override { mLog->append(mName + " enter"); }
    void HoverLeave() override { mLog->append(mName + " leave"); }
    bool AcceptsDrop(cDragSource*) override { return mAccepts; }

    QString mName;
    QStringList* mLog;
    bool mAccepts = true;
};

QString NameOf(cDropReceiver* receiver)
{
    cLoggingReceiver* logging = dynamic_cast<cLoggingReceiver*>(receiver);
    return logging != nullptr ? logging->mName : QString("none");
}

void cLoggingImage::HoverEnter(cDropReceiver* receiver)
{
    mLog->append("image enter " + NameOf(receiver));
}

class cLoggingSource : public cDragSource
{
public:
    cLoggingSource(QStringList* log, QWidget* parent) : cDragSource(parent), mLog(log) {}
    cDraggableWidget* CreateDraggableWidget(QPoint) const override
    {
        if (mRefuse)
            return nullptr;
        cLoggingImage* image = new cLoggingImage(mLog);
        image->setGeometry(0, 0, 40, 40);
        return image;
    }
    void SourceHoverEnter(cDropReceiver* receiver) override { mLog->append("source enter " + NameOf(receiver)); }
    void SourceHoverLeave() override { mLog->append("source leave"); }
    void DropEvent(cDropReceiver* receiver) override { mLog->append("source drop " + NameOf(receiver)); }

    bool mRefuse = false;
    int mReleases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent*) override { ++mReleases; }

private:
    QStringList* mLog;
};

// A source at (10, 10), 40 x 40, in a 600 x 400 host with its layered layout. A drag starts
// with a press at (15, 15) and a move to (26, 15); the image, 40 x 40, then has its top-left
// corner 16 px left of and 5 px above the pointer.
class DragAndDropFrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mHost.resize(600, 400);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 600, 400), &mHost);
        mFramework.SetLayeredWidgetLayout(mLayout);
        mSource = new cLoggingSource(&mLog, &mHost);
        mSource->setGeometry(10, 10, 40, 40);
        mFramework.RegisterSource(mSource);
        mHost.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
    }

    cLoggingReceiver* AddReceiver(QString name, QRect rect, bool accepts = true)
    {
        cLoggingReceiver* receiver = new cLoggingReceiver(name, &mLog, &mHost);
        receiver->setGeometry(rect);
        receiver->mAccepts = accepts;
        receiver->show();
        mFramework.RegisterReceiver(receiver);
        return receiver;
    }
    // Sends the source a move to a point given in the host's coordinates.
    void MoveTo(QPoint hostPoint) { SendDrag(mSource, hostPoint - mSource->pos()); }
    void Press() { SendMouse(mSource, QEvent::MouseButtonPress, QPoint(5, 5)); }
    void Release(QPoint hostPoint = QPoint(26, 15))
    {
        SendMouse(mSource, QEvent::MouseButtonRelease, hostPoint - mSource->pos());
    }
    void StartDrag()
    {
        Press();
        MoveTo(QPoint(26, 15));
        ASSERT_TRUE(mFramework.IsDragging());
        mLog.clear();
    }

    QStringList mLog;
    QWidget mHost;
    cLayeredWidgetLayout* mLayout;
    cDragAndDropFramework mFramework;
    cLoggingSource* mSource;
};

TEST_F(DragAndDropFrameworkTest, APressMustTravelMoreThanTheThresholdToStartADrag)
{
    QSignalSpy dragging(&mFramework, &cDragAndDropFramework::DragSourceMouseDragging);
    mFramework.mEmitSourceSignals = true;
    Press();
    MoveTo(QPoint(21, 19)); // 6 right and 4 down: 10, not more
    EXPECT_FALSE(mFramework.IsDragging());
    MoveTo(QPoint(22, 19));
    ASSERT_TRUE(mFramework.IsDragging());
    EXPECT_EQ(dragging.count(), 1);
    EXPECT_EQ(mLayout->LayerWidgets(14), QList<QWidget*>({mFramework.GetDraggableWidget()}));
    EXPECT_EQ(mFramework.GetDraggableWidget()->geometry(), QRect(10, 10, 40, 40));
    MoveTo(QPoint(122, 59));
    EXPECT_EQ(mFramework.GetDraggableWidget()->geometry(), QRect(110, 50, 40, 40));
}

TEST_F(DragAndDropFrameworkTest, ARefusedImageStartsNothingUntilTheSourceAgrees)
{
    QSignalSpy dragging(&mFramework, &cDragAndDropFramework::DragSourceMouseDragging);
    mFramework.mEmitSourceSignals = true;
    mSource->mRefuse = true;
    Press();
    MoveTo(QPoint(40, 15));
    EXPECT_FALSE(mFramework.IsDragging());
    EXPECT_TRUE(mLayout->LayerWidgets(14).isEmpty());
    EXPECT_EQ(dragging.count(), 0) << "a refused image is no drag to tell of";
    mSource->mRefuse = false;
    MoveTo(QPoint(41, 15));
    EXPECT_TRUE(mFramework.IsDragging());
    EXPECT_EQ(dragging.count(), 1);
}

TEST_F(DragAndDropFrameworkTest, ReleaseWithoutADragIsConsumedOnlyWhenSignalsAreWanted)
{
    for (bool signalsWanted : {false, true}) {
        mFramework.mEmitSourceSignals = signalsWanted;
        QSignalSpy released(&mFramework, &cDragAndDropFramework::DragSourceMouseReleased);
        const int before = mSource->mReleases;
        Press();
        Release(QPoint(15, 15));
        EXPECT_EQ(released.count(), signalsWanted ? 1 : 0);
        EXPECT_EQ(mSource->mReleases - before, signalsWanted ? 0 : 1);
    }
}

TEST_F(DragAndDropFrameworkTest, TargetIsThePointersReceiverElseTheLargestOverlapThenTheLeftmost)
{
    struct sReceiverSetup
    {
        const char* mName;
        QRect mRect;
        bool mAccepts;
    };
    struct sCase
    {
        const char* mWhat;
        QList<sReceiverSetup> mReceivers;
        QPoint mPointer; // the image covers x - 16 ... x + 24, y - 5 ... y + 35
        QString mTarget;
    };
    const QList<sCase> cases = {
        {"only one under the pointer, though another overlaps more",
         {{"small", QRect(200, 100, 20, 20), true}, {"large", QRect(150, 110, 100, 100), true}},
         QPoint(205, 105), "small"},
        {"two under the pointer: the larger overlap",
         {{"a", QRect(190, 100, 30, 30), true}, {"b", QRect(200, 90, 100, 100), true}},
         QPoint(205, 105), "b"},
        {"none under the pointer, equal overlaps: the leftmost",
         {{"right", QRect(210, 130, 10, 10), true}, {"left", QRect(190, 130, 10, 10), true}},
         QPoint(205, 125), "left"},
        {"a refusing receiver is never the target",
         {{"refuses", QRect(190, 130, 10, 10), false}, {"takes", QRect(210, 130, 5, 5), true}},
         QPoint(205, 125), "takes"},
        {"no overlap: no target", {{"far", QRect(400, 300, 10, 10), true}}, QPoint(205, 125), "none"},
    };
    for (const sCase& c : cases) {
        QList<cLoggingReceiver*> receivers;
        for (const sReceiverSetup& setup : c.mReceivers)
            receivers.append(AddReceiver(setup.mName, setup.mRect, setup.mAccepts));
        // A bounds that reaches the image: the far receiver alone would leave it outside.
        cLoggingReceiver* edge = AddReceiver("edge", QRect(0, 0, 1, 1), false);
        StartDrag();
        MoveTo(c.mPointer);
        EXPECT_EQ(NameOf(mFramework.GetHoverReceiver()), c.mTarget) << c.mWhat;
        const QStringList log = mLog;
        for (cLoggingReceiver* receiver : receivers) {
            if (receiver->mName != c.mTarget) {
                EXPECT_TRUE(log.contains(receiver->mName + " leave")) << c.mWhat;
            }
        }
        if (c.mTarget != "none") {
            EXPECT_TRUE(log.contains("image enter " + c.mTarget)) << c.mWhat;
            EXPECT_TRUE(log.contains("source enter " + c.mTarget)) << c.mWhat;
            EXPECT_TRUE(log.contains(c.mTarget + " enter")) << c.mWhat;
        }
        Release(c.mPointer);
        EXPECT_FALSE(mFramework.IsDragging());
        mFramework.ClearReceivers();
        qDeleteAll(receivers);
        delete edge;
    }
}

TEST_F(DragAndDropFrameworkTest, LeavingEveryReceiverMakesOneSetOfLeaveCalls)
{
    AddReceiver("r", QRect(100, 100, 50, 50));
    StartDrag();
    MoveTo(QPoint(120, 110));
    EXPECT_EQ(NameOf(mFramework.GetHoverReceiver()), "r");
    mLog.clear();
    MoveTo(QPoint(400, 300));
    EXPECT_EQ(mLog, QStringList({"r leave", "image leave", "source leave"}));
    MoveTo(QPoint(420, 310));
    EXPECT_EQ(mLog.size(), 3);

    // The last hover check is remembered across a drop: a drag dropped inside the receivers
    // makes its successor's first hover outside them one set of leave calls, then none.
    MoveTo(QPoint(120, 110));
    Release(QPoint(120, 110));
    mLog.clear();
    Press();
    MoveTo(QPoint(26, 15));
    ASSERT_TRUE(mFramework.IsDragging());
    EXPECT_EQ(mLog, QStringList({"r leave", "image leave", "source leave"}));
    MoveTo(QPoint(30, 15));
    EXPECT_EQ(mLog.size(), 3);
}

TEST_F(DragAndDropFrameworkTest, DropHandsTheSourceToTheTargetAndTakesTheImageAway)
{
    AddReceiver("r", QRect(100, 100, 50, 50));
    AddReceiver("other", QRect(300, 100, 50, 50));
    StartDrag();
    MoveTo(QPoint(120, 110));
    QPointer<cDraggableWidget> image = mFramework.GetDraggableWidget();
    mLog.clear();
    Release(QPoint(120, 110));
    EXPECT_EQ(mLog, QStringList({"r drop", "source drop r", "r leave", "other leave"}));
    EXPECT_TRUE(mLayout->LayerWidgets(14).isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(image.isNull());

    StartDrag();
    Release();
    EXPECT_EQ(mLog, QStringList({"source drop none", "r leave", "other leave"}));
}

TEST_F(DragAndDropFrameworkTest, ReceiverBoundsFollowMovesOnceTheQueueIsProcessed)
{
    cLoggingReceiver* receiver = AddReceiver("r", QRect(100, 100, 50, 50));
    AddReceiver("s", QRect(200, 100, 50, 50));
    EXPECT_EQ(mFramework.GetReceiverBounds(), QRect(100, 100, 150, 50));
    receiver->move(50, 50);
    receiver->resize(60, 60);
    EXPECT_EQ(mFramework.GetReceiverBounds(), QRect(100, 100, 150, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(mFramework.GetReceiverBounds(), QRect(50, 50, 200, 100));
}

TEST_F(DragAndDropFrameworkTest, DeletedReceiversAndSourcesAreNeverCalledAgain)
{
    cLoggingReceiver* target = AddReceiver("target", QRect(100, 100, 50, 50));
    AddReceiver("other", QRect(300, 100, 50, 50));
    delete AddReceiver("gone", QRect(200, 100, 50, 50));
    StartDrag();
    MoveTo(QPoint(120, 110));
    EXPECT_EQ(NameOf(mFramework.GetHoverReceiver()), "target");
    delete target; // mid-drag, while it is the target
    MoveTo(QPoint(121, 110));
    Release(QPoint(121, 110));
    EXPECT_FALSE(mLog.join(",").contains("gone"));
    EXPECT_EQ(mLog.filter("target").size(), 3); // the enter calls before it went
    EXPECT_TRUE(mLog.contains("source drop none"));
    EXPECT_EQ(mFramework.GetReceiverCount(), 1);

    // A source deleted mid-drag takes its image with it.
    StartDrag();
    QPointer<cDraggableWidget> image = mFramework.GetDraggableWidget();
    delete mSource;
    EXPECT_FALSE(mFramework.IsDragging());
    EXPECT_TRUE(mLayout->LayerWidgets(14).isEmpty());
    EXPECT_EQ(mLog, QStringList({"other leave"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(image.isNull());
}

// A source that takes drops too, as the strip places do.
class cLoggingPlace : public cLoggingSource, public cDropReceiver
{
public:
    cLoggingPlace(QStringList* log, QWidget* parent) : cLoggingSource(log, parent), mLog(log) {}
    ~cLoggingPlace() override { mLog->append("place gone"); }
    void DropAction(cDragSource*) override { mLog->append("place drop"); }
    void HoverEnter(cDragSource*) override { mLog->append("place enter"); }
    void HoverLeave() override { mLog->append("place leave"); }

private:
    QStringList* mLog;
};

// Deleted while it is being dragged, the place is only a QWidget by the time it reports its end:
// it must not be told to leave then.
TEST_F(DragAndDropFrameworkTest, ADraggedSourceThatIsAReceiverTooIsNotCalledWhileItGoes)
{
    AddReceiver("other", QRect(300, 100, 50, 50));
    auto* place = new cLoggingPlace(&mLog, &mHost);
    place->setGeometry(100, 100, 40, 40);
    place->show();
    mFramework.RegisterSource(place);
    mFramework.RegisterReceiver(place);
    SendMouse(place, QEvent::MouseButtonPress, QPoint(5, 5));
    SendDrag(place, QPoint(20, 5));
    ASSERT_TRUE(mFramework.IsDragging());
    mLog.clear();
    delete place;
    EXPECT_FALSE(mFramework.IsDragging());
    EXPECT_EQ(mLog, QStringList({"place gone", "other leave"}));
    EXPECT_EQ(mFramework.GetReceiverCount(), 1);
}

// One finger's touch event on the source, at a point of the source, with its screen position.
bool SendSourceTouch(QWidget* source, QEvent::Type type, QPointF position, Qt::TouchPointState state)
{
    static QTouchDevice* device = QTest::createTouchDevice();
    QTouchEvent::TouchPoint point(1);
    point.setState(state);
    point.setPos(position);
    point.setScreenPos(QPointF(source->mapToGlobal(QPoint(0, 0))) + position);
    QTouchEvent event(type, device, Qt::NoModifier, state, {point});
    return QApplication::sendEvent(source, &event);
}

TEST_F(DragAndDropFrameworkTest, AFingerDragsAndDropsAsTheMouseDoes)
{
    AddReceiver("r", QRect(100, 100, 50, 50));
    mFramework.mEmitSourceSignals = true;
    QSignalSpy pressed(&mFramework, &cDragAndDropFramework::DragSourceMousePressed);
    EXPECT_TRUE(SendSourceTouch(mSource, QEvent::TouchBegin, QPointF(5, 5), Qt::TouchPointPressed));
    EXPECT_EQ(pressed.count(), 1);
    // 10.4 px of travel: more than the threshold only unrounded.
    SendSourceTouch(mSource, QEvent::TouchUpdate, QPointF(15.4, 5), Qt::TouchPointMoved);
    EXPECT_TRUE(mFramework.IsDragging());
    SendSourceTouch(mSource, QEvent::TouchUpdate, QPointF(115, 95), Qt::TouchPointMoved);
    EXPECT_EQ(NameOf(mFramework.GetHoverReceiver()), "r");
    mLog.clear();
    SendSourceTouch(mSource, QEvent::TouchEnd, QPointF(115, 95), Qt::TouchPointReleased);
    EXPECT_FALSE(mFramework.IsDragging());
    EXPECT_EQ(mLog.mid(0, 2), QStringList({"r drop", "source drop r"}));
}

TEST_F(DragAndDropFrameworkTest, ImageShowsBesideTheFingerWhenPressedLowInTheSource)
{
    mSource->setGeometry(100, 100, 40, 80);
    SendMouse(mSource, QEvent::MouseButtonPress, QPoint(20, 60));
    SendDrag(mSource, QPoint(20, 71)); // y 71 in the source is below the 40 px image
    ASSERT_TRUE(mFramework.IsDragging());
    EXPECT_EQ(mFramework.GetDraggableWidget()->geometry(), QRect(100 - 40, 100 + 40 - 8, 40, 40));
}

} // namespace
