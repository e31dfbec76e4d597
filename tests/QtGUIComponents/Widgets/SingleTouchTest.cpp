#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QTest>
#include <QTextCursor>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct sPoint
{
    int mId;
    double mX;
    double mY;
    Qt::TouchPointState mState;
};

struct sEvent
{
    QEvent::Type mType;
    std::vector<sPoint> mPoints;
};

QString Gesture(const char* kind, QPoint position)
{
    return QString("%1(%2,%3)").arg(kind).arg(position.x()).arg(position.y());
}

class cRecordingTouchWidget : public cSingleTouchWidget
{
public:
    void BeginGesture(QPoint position) override { mGestures << Gesture("B", position); }
    void UpdateGesture(QPoint position) override { mGestures << Gesture("U", position); }
    void EndGesture(QPoint position) override { mGestures << Gesture("E", position); }
    void CancelGesture() override { mGestures << "C"; }
    QStringList mGestures;
};

class cRecordingTextEdit : public cSelectableTextEdit
{
public:
    void BeginGesture(QPoint position) override
    {
        mGestures << Gesture("B", position);
        cSelectableTextEdit::BeginGesture(position);
    }
    void UpdateGesture(QPoint position) override
    {
        mGestures << Gesture("U", position);
        cSelectableTextEdit::UpdateGesture(position);
    }
    void EndGesture(QPoint position) override
    {
        mGestures << Gesture("E", position);
        cSelectableTextEdit::EndGesture(position);
    }
    void CancelGesture() override
    {
        mGestures << "C";
        cSelectableTextEdit::CancelGesture();
    }
    QStringList mGestures;
};

QTouchDevice* TouchDevice()
{
    static QTouchDevice* device = QTest::createTouchDevice();
    return device;
}

bool Send(QObject* widget, const sEvent& described)
{
    QList<QTouchEvent::TouchPoint> points;
    Qt::TouchPointStates states;
    for (const sPoint& p : described.mPoints) {
        QTouchEvent::TouchPoint point(p.mId);
        point.setState(p.mState);
        point.setPos(QPointF(p.mX, p.mY));
        points << point;
        states |= p.mState;
    }
    QTouchEvent event(described.mType, TouchDevice(), Qt::NoModifier, states, points);
    return widget->event(&event);
}

const Qt::TouchPointState P = Qt::TouchPointPressed;
const Qt::TouchPointState M = Qt::TouchPointMoved;
const Qt::TouchPointState S = Qt::TouchPointStationary;
const Qt::TouchPointState R = Qt::TouchPointReleased;
const QEvent::Type Begin = QEvent::TouchBegin;
const QEvent::Type Update = QEvent::TouchUpdate;
const QEvent::Type End = QEvent::TouchEnd;
const QEvent::Type Cancel = QEvent::TouchCancel;

struct sTouchCase
{
    const char* mName;
    std::vector<sEvent> mEvents;
    QStringList mExpected;
};

const std::vector<sTouchCase>& TouchCases()
{
    static const std::vector<sTouchCase> cases = {
        {"TwoFingersInOneBeginFollowTheFirstListed",
         {{Begin, {{1, 10, 10, P}, {2, 50, 50, P}}},
          {Update, {{1, 12, 10, M}, {2, 55, 50, M}}},
          {Update, {{1, 12, 10, R}, {2, 55, 50, S}}},
          {Update, {{2, 60, 50, M}}},
          {End, {{2, 60, 50, R}}}},
         {"B(10,10)", "U(12,10)", "E(12,10)"}},
        {"SecondFingerMidDragIsIgnored",
         {{Begin, {{1, 0, 0, P}}},
          {Update, {{1, 5, 0, M}}},
          {Update, {{1, 5, 0, S}, {2, 30, 30, P}}},
          {Update, {{1, 8, 0, M}, {2, 40, 30, M}}},
          {End, {{1, 9, 0, R}, {2, 40, 30, R}}}},
         {"B(0,0)", "U(5,0)", "U(5,0)", "U(8,0)", "E(9,0)"}},
        {"IgnoredFingerLiftedFirst",
         {{Begin, {{1, 1, 1, P}}},
          {Update, {{1, 1, 1, S}, {2, 9, 9, P}}},
          {Update, {{1, 2, 1, M}, {2, 9, 9, R}}},
          {End, {{1, 3, 1, R}}}},
         {"B(1,1)", "U(1,1)", "U(2,1)", "E(3,1)"}},
        {"FollowedFingerLiftedWhileAnotherStaysDownEndsTheGesture",
         {{Begin, {{1, 1, 1, P}}},
          {Update, {{1, 1, 1, S}, {2, 9, 9, P}}},
          {Update, {{1, 3, 3, R}, {2, 9, 9, S}}},
          {Update, {{2, 9, 12, M}}},
          {End, {{2, 9, 12, R}}}},
         {"B(1,1)", "U(1,1)", "E(3,3)"}},
        {"FingerTakenOverWhileOnlyIgnoredFingersAreDownUpdatesWithoutABegin",
         {{Begin, {{1, 1, 1, P}, {2, 2, 2, P}}},
          {Update, {{1, 1, 1, R}, {2, 2, 2, S}}},
          {Update, {{2, 2, 2, S}, {3, 20, 20, P}}},
          {Update, {{2, 2, 2, S}, {3, 22, 20, M}}},
          {End, {{2, 2, 2, R}, {3, 23, 20, R}}}},
         {"B(1,1)", "E(1,1)", "U(20,20)", "U(22,20)", "E(23,20)"}},
        {"TakenOverFingerThatVanishesCancels",
         {{Begin, {{1, 1, 1, P}, {2, 2, 2, P}}},
          {Update, {{1, 1, 1, R}, {2, 2, 2, S}}},
          {Update, {{2, 2, 2, S}, {3, 20, 20, P}}},
          {Update, {{2, 2, 2, S}}},
          {End, {{2, 2, 2, R}}}},
         {"B(1,1)", "E(1,1)", "U(20,20)", "C"}},
        {"FingerTakenOverInATouchEndOnlyEnds",
         {{Begin, {{1, 1, 1, P}, {2, 2, 2, P}}},
          {Update, {{1, 1, 1, R}, {2, 2, 2, S}}},
          {End, {{2, 2, 2, R}, {3, 30, 30, R}}}},
         {"B(1,1)", "E(1,1)", "E(30,30)"}},
        {"CancelEndsTheGestureWithoutActingAndForgetsEveryFinger",
         {{Begin, {{1, 1, 1, P}, {2, 5, 5, P}}},
          {Update, {{1, 4, 1, M}, {2, 5, 5, S}}},
          {Cancel, {}},
          {Begin, {{2, 7, 7, P}}},
          {End, {{2, 8, 7, R}}}},
         {"B(1,1)", "U(4,1)", "C", "B(7,7)", "E(8,7)"}},
        {"VanishedFollowedFingerCancels",
         {{Begin, {{1, 1, 1, P}}}, {Update, {{5, 6, 6, P}}}, {End, {{5, 6, 6, R}}}},
         {"B(1,1)", "C"}},
        {"PositionsRoundHalvesUp",
         {{Begin, {{1, 10.5, -2.5, P}}}, {End, {{1, 10.4, -2.6, R}}}},
         {"B(11,-2)", "E(10,-3)"}},
    };
    return cases;
}

template <typename tWidget>
void RunTouchTable()
{
    for (const sTouchCase& c : TouchCases()) {
        tWidget widget;
        widget.resize(100, 100);
        for (const sEvent& event : c.mEvents)
            EXPECT_TRUE(Send(&widget, event)) << c.mName;
        EXPECT_EQ(widget.mGestures, c.mExpected) << c.mName << ": " << widget.mGestures.join(' ').toStdString();
        EXPECT_FALSE(widget.IsTracking()) << c.mName;
        EXPECT_TRUE(widget.IgnoredTouchIds().isEmpty()) << c.mName;
    }
}

TEST(SingleTouchTest, TouchWidgetFollowsOneFinger) { RunTouchTable<cRecordingTouchWidget>(); }

TEST(SingleTouchTest, SelectableTextEditFollowsOneFinger) { RunTouchTable<cRecordingTextEdit>(); }

template <typename tWidget>
void RunDisabled()
{
    tWidget widget;
    widget.setEnabled(false);
    for (QEvent::Type type : {Begin, Update, End, Cancel})
        EXPECT_FALSE(Send(&widget, {type, {{1, 1, 1, type == End ? R : P}}}));
    EXPECT_TRUE(widget.mGestures.isEmpty());
    EXPECT_FALSE(widget.IsTracking());
    EXPECT_EQ(widget.TrackedTouchId(), -2);
}

TEST(SingleTouchTest, DisabledWidgetsRefuseTouchesAndChangeNothing)
{
    RunDisabled<cRecordingTouchWidget>();
    RunDisabled<cRecordingTextEdit>();
}

TEST(SingleTouchTest, TouchDragSelectsTextLikeTheMouse)
{
    cSelectableTextEdit edit;
    edit.setPlainText("hello world");
    edit.resize(300, 100);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QTextCursor cursor(edit.document());
    const QPoint start = edit.viewport()->mapTo(&edit, edit.cursorRect(cursor).center());
    cursor.setPosition(5);
    const QPoint stop = edit.viewport()->mapTo(&edit, edit.cursorRect(cursor).center());
    Send(&edit, {Begin, {{1, double(start.x()), double(start.y()), P}}});
    Send(&edit, {Update, {{1, double(stop.x()), double(stop.y()), M}}});
    Send(&edit, {Update, {{1, double(stop.x()), double(stop.y()), S}, {2, 250, 50, P}}});
    Send(&edit, {End, {{1, double(stop.x()), double(stop.y()), R}, {2, 250, 50, R}}});
    EXPECT_EQ(edit.textCursor().selectedText(), QString("hello"));
}

} // namespace
