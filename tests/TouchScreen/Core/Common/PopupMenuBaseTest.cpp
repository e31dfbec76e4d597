#include "TouchScreen/Core/PopupMenuBase.h"

#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "QtGUIComponents/Widgets/BlockingOverlay.h"

#include <QDir>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalSpy>

namespace {

// A shaded menu sliding up from the bottom of its form, on the form's local layer 3, that counts
// how often it was put on and taken off.
class cTestPopupMenu : public cPopupMenuBase
{
public:
    explicit cTestPopupMenu(cFormBase* form)
        : cPopupMenuBase(form, PULLOUT_BOTTOM)
        , mForm(form)
    {
        mShaded = true;
        QLabel* content = new QLabel(QStringLiteral("Library"));
        content->setAutoFillBackground(true);
        content->setAlignment(Qt::AlignCenter);
        content->setStyleSheet(QStringLiteral("background: #3c5a78; color: white; font-size: 24px"));
        content->resize(400, 200);
        SetMenuContainer(content);
    }

    int mAdded = 0;
    int mRemoved = 0;

protected:
    void AddToLayer() override
    {
        ++mAdded;
        mForm->AddToLocalLayer(this, geometry(), UI_LAYER_3, mShaded);
        show();
    }
    void RemoveFromLayer() override
    {
        ++mRemoved;
        mForm->RemoveFromLocalLayer(this);
    }

private:
    cFormBase* mForm;
};

QPropertyAnimation* Track(const cPopupMenuBase& menu, const char* property)
{
    auto* group = qobject_cast<QParallelAnimationGroup*>(menu.GetCurrentAnimation());
    if (group == nullptr)
        return nullptr;
    for (int i = 0; i < group->animationCount(); ++i) {
        auto* track = qobject_cast<QPropertyAnimation*>(group->animationAt(i));
        if (track != nullptr && track->propertyName() == property)
            return track;
    }
    return nullptr;
}

// Runs the current slide to the given time.
void RunTo(const cPopupMenuBase& menu, int ms)
{
    ASSERT_NE(menu.GetCurrentAnimation(), nullptr);
    menu.GetCurrentAnimation()->setCurrentTime(ms);
}

class PopupMenuBaseTest : public ::testing::Test
{
protected:
    PopupMenuBaseTest()
        : mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
        , mDialog(TOUCH_SCREEN_UNIFIED, mRecord)
    {
        mForm = new cFormBase(cControlData(mRecord));
        mHolder = new cFormHolder(cControlData(mRecord), mForm, QSize(790, 600));
        mDialog.ShowForm(mHolder, FORM_POSITION_CENTRE);
        mForm->setGeometry(0, 0, 790, 600);
        mMenu = new cTestPopupMenu(mForm);
    }
    ~PopupMenuBaseTest() override
    {
        delete mHolder;
        cControlData(mRecord).DestroyControlData();
    }

    cBlockingOverlay* Overlay() const { return qobject_cast<cBlockingOverlay*>(mMenu->parentWidget()); }

    // First, so that it outlives every widget of the test.
    cUILooks mLooks{cUILooks::sOptions()};
    cControlData::cControlDataInternal* mRecord;
    cTestDialog mDialog;
    cFormBase* mForm;
    cFormHolder* mHolder;
    cTestPopupMenu* mMenu;
};

TEST_F(PopupMenuBaseTest, TheMenuSitsOnItsEdgeAndWaitsOneContentHeightBelow)
{
    EXPECT_TRUE(mMenu->IsClosed());
    EXPECT_FALSE(mMenu->isVisible());
    EXPECT_EQ(mMenu->geometry(), QRect(195, 400, 400, 200));
    EXPECT_EQ(mMenu->GetClosedPosition(), QPoint(0, 200));
    EXPECT_EQ(mMenu->GetSlidingPanel()->pos(), QPoint(0, 200));
    EXPECT_EQ(mMenu->GetCurrentOpenFraction(), 0.0f);
}

TEST_F(PopupMenuBaseTest, ACloseHalfWayThroughOpeningSlidesBackFromWhereThePanelStands)
{
    QSignalSpy opened(mMenu, &cPopupMenuBase::IsOpenHasChanged);
    QSignalSpy closed(mMenu, &cPopupMenuBase::IsClosedHasChanged);
    mMenu->Open();
    EXPECT_TRUE(mMenu->IsOpening());
    EXPECT_EQ(mMenu->mAdded, 1);
    ASSERT_NE(Overlay(), nullptr) << "a shaded menu sits on a blocking layer";
    RunTo(*mMenu, 200);
    const float fraction = mMenu->GetCurrentOpenFraction();
    EXPECT_GT(fraction, 0.5f);
    EXPECT_LT(fraction, 1.0f);
    EXPECT_EQ(Overlay()->Alpha(), int(Track(*mMenu, "Alpha")->currentValue().toDouble()));

    const QPoint halfWay = mMenu->GetSlidingPanel()->pos();
    mMenu->Close();
    EXPECT_TRUE(mMenu->IsClosing());
    QPropertyAnimation* slide = Track(*mMenu, "pos");
    QPropertyAnimation* shade = Track(*mMenu, "Alpha");
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(slide->startValue().toPoint(), halfWay);
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(0, 200));
    EXPECT_EQ(slide->duration(), 400);
    EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::OutCubic);
    // The overlay's Alpha is an int: the animation rounds the start it is given.
    EXPECT_NEAR(shade->startValue().toFloat(), fraction * 170, 0.5);
    EXPECT_EQ(shade->endValue().toInt(), 0);

    RunTo(*mMenu, 400);
    EXPECT_TRUE(mMenu->IsClosed());
    EXPECT_EQ(mMenu->GetCurrentAnimation(), nullptr);
    EXPECT_EQ(mMenu->mRemoved, 1);
    EXPECT_EQ(opened.count(), 0) << "an interrupted opening never reports open";
    ASSERT_EQ(closed.count(), 2);
    EXPECT_EQ(closed.at(1).at(0).toBool(), true);
}

TEST_F(PopupMenuBaseTest, AnOpenHalfWayThroughClosingReversesWithoutASecondAddToLayer)
{
    mMenu->Open();
    RunTo(*mMenu, 400);
    EXPECT_TRUE(mMenu->IsOpen());
    mMenu->Close();
    RunTo(*mMenu, 100);
    const float fraction = mMenu->GetCurrentOpenFraction();

    QSignalSpy stoppedOpening(mMenu, &cPopupMenuBase::StoppedOpening);
    mMenu->Open();
    EXPECT_TRUE(mMenu->IsOpening());
    EXPECT_FALSE(mMenu->IsClosing());
    EXPECT_EQ(mMenu->mAdded, 1);
    EXPECT_NEAR(Track(*mMenu, "Alpha")->startValue().toFloat(), fraction * 170, 0.5);
    EXPECT_EQ(Track(*mMenu, "Alpha")->endValue().toInt(), 170);
    RunTo(*mMenu, 400);
    EXPECT_TRUE(mMenu->IsOpen());
    EXPECT_EQ(mMenu->GetSlidingPanel()->pos(), QPoint(0, 0));
    EXPECT_EQ(stoppedOpening.count(), 1);
    EXPECT_EQ(mMenu->mRemoved, 0);

    // Open again on an open menu: a slide that does not move, reported again.
    QSignalSpy opened(mMenu, &cPopupMenuBase::IsOpenHasChanged);
    mMenu->Open();
    EXPECT_EQ(Track(*mMenu, "pos")->startValue().toPoint(), QPoint(0, 0));
    RunTo(*mMenu, 400);
    EXPECT_EQ(stoppedOpening.count(), 2);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened.at(0).at(0).toBool());
}

TEST_F(PopupMenuBaseTest, TheOverlayClosesWhileOpenOrOpeningAndForceCloseEndsAClosingAtOnce)
{
    mMenu->Open();
    RunTo(*mMenu, 100);
    Q_EMIT Overlay()->Pressed(QPoint(5, 5));
    EXPECT_TRUE(mMenu->IsClosing());
    QAbstractAnimation* closing = mMenu->GetCurrentAnimation();
    Q_EMIT Overlay()->Pressed(QPoint(5, 5));
    mMenu->Close();
    EXPECT_EQ(mMenu->GetCurrentAnimation(), closing) << "a second close leaves the running one";

    QSignalSpy stoppedClosing(mMenu, &cPopupMenuBase::StoppedClosing);
    mMenu->ForceClose();
    EXPECT_TRUE(mMenu->IsClosed());
    EXPECT_EQ(mMenu->GetSlidingPanel()->pos(), QPoint(0, 200));
    EXPECT_EQ(stoppedClosing.count(), 1);
    EXPECT_EQ(mMenu->mRemoved, 1);
    mMenu->ForceClose();
    mMenu->Close();
    EXPECT_EQ(mMenu->mRemoved, 1) << "closing a closed menu does nothing";

    mMenu->ToggleDisplayState();
    RunTo(*mMenu, 400);
    EXPECT_TRUE(mMenu->IsOpen());
    Q_EMIT Overlay()->Pressed(QPoint(5, 5));
    EXPECT_TRUE(mMenu->IsClosing());
}

// Counts the presses that reach a widget.
class cPressCounter : public QObject
{
public:
    int mPresses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPresses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

TEST_F(PopupMenuBaseTest, PressesOnTheMenuStopThereOnlyWhileFullyOpen)
{
    auto press = [this] {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mMenu, &event);
    };
    mMenu->Open();
    cPressCounter beneath;
    Overlay()->installEventFilter(&beneath);
    RunTo(*mMenu, 200);
    press();
    EXPECT_EQ(beneath.mPresses, 1) << "during the slide a press passes on";
    RunTo(*mMenu, 400);
    press();
    EXPECT_EQ(beneath.mPresses, 1) << "fully open, the menu keeps it";
    EXPECT_TRUE(mMenu->IsOpen());
}

TEST_F(PopupMenuBaseTest, APictureOfTheMenuHalfOpen)
{
    mDialog.show();
    mMenu->Open();
    RunTo(*mMenu, 120);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mDialog.grab().save(QStringLiteral(PICTURES_DIR "/popup-menu-half-open.png")));
    mMenu->ForceClose();
}

} // namespace
