#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QApplication>
#include <QElapsedTimer>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

class SwitchWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mSwitchImageFactory = &mFactory;
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(400, 300);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        qDeleteAll(mWindow.findChildren<cSwitchWidget*>(QString(), Qt::FindDirectChildrenOnly));
        mLooks.reset();
    }

    cSwitchWidget* MakeSwitch(QSize size = QSize(100, 50))
    {
        cSwitchWidget* button = new cSwitchWidget(&mWindow);
        button->setGeometry(QRect(QPoint(100, 100), size));
        button->show();
        return button;
    }

    static void Press(cSwitchWidget* button, QPoint at = QPoint(10, 10))
    {
        SendMouse(button, QEvent::MouseButtonPress, at);
    }
    static void Release(cSwitchWidget* button, QPoint at = QPoint(10, 10))
    {
        SendMouse(button, QEvent::MouseButtonRelease, at);
    }

    cCountingSwitchImageFactory mFactory;
    QWidget mWindow;
    std::unique_ptr<cUILooks> mLooks;
};

// What a switch told its listeners, in order.
class cSwitchRecorder
{
public:
    explicit cSwitchRecorder(cSwitchWidget* button)
    {
        QObject::connect(button, &cSwitchWidget::StateChangedSignal, button,
                         [this](UBYTE state) { mOrder << QString("state %1").arg(state); });
        QObject::connect(button, &cSwitchWidget::Pressed, button, [this] { mOrder << "pressed"; });
        QObject::connect(button, &cSwitchWidget::Released, button, [this] { mOrder << "released"; });
    }
    QStringList Take()
    {
        QStringList taken = mOrder;
        mOrder.clear();
        return taken;
    }

private:
    QStringList mOrder;
};

TEST_F(SwitchWidgetTest, LatchingSwitchTurnsOnAtThePressAndReleasesWithinTheTouchZone)
{
    cSwitchWidget* button = MakeSwitch();
    cSwitchRecorder recorder(button);
    Press(button);
    Release(button, QPoint(-20, 10));
    EXPECT_EQ(recorder.Take(), QStringList({"state 1", "pressed", "released"}));
    EXPECT_TRUE(button->property("OnOff").toBool());

    Press(button);
    Release(button, QPoint(-21, 10));
    EXPECT_EQ(recorder.Take(), QStringList({"state 0", "pressed"}));
    Press(button);
    Release(button, QPoint(119, 69)); // 20 beyond the last pixel on both axes
    EXPECT_EQ(recorder.Take(), QStringList({"state 1", "pressed", "released"}));
}

TEST_F(SwitchWidgetTest, ReleaseActivatedSwitchChangesOnlyOnAReleaseInTheZone)
{
    cSwitchWidget* button = MakeSwitch();
    button->SetPressActivated(false);
    Press(button);
    EXPECT_EQ(button->mCurrentState.load(), 0);
    Release(button, QPoint(-21, 10));
    EXPECT_EQ(button->mCurrentState.load(), 0);
    Press(button);
    Release(button, QPoint(110, 10));
    EXPECT_EQ(button->mCurrentState.load(), 1);
}

TEST_F(SwitchWidgetTest, MomentarySuspendedAndRadioSwitches)
{
    cSwitchWidget* momentary = MakeSwitch();
    momentary->SetMomentary(true);
    cSwitchRecorder momentaryRecorder(momentary);
    Press(momentary);
    EXPECT_EQ(momentary->mCurrentState.load(), 1);
    Release(momentary, QPoint(500, 500));
    EXPECT_EQ(momentaryRecorder.Take(), QStringList({"state 1", "pressed", "state 0"}));

    cSwitchWidget* suspended = MakeSwitch();
    suspended->SetMouseControlSuspended(true);
    cSwitchRecorder suspendedRecorder(suspended);
    Press(suspended);
    Release(suspended);
    EXPECT_EQ(suspendedRecorder.Take(), QStringList({"pressed", "released"}));

    cSwitchWidget* radio = MakeSwitch();
    radio->SetRadioSwitch(true);
    Press(radio);
    Release(radio);
    EXPECT_EQ(radio->mCurrentState.load(), 1);
    Press(radio);
    Release(radio);
    EXPECT_EQ(radio->mCurrentState.load(), 1);
}

TEST_F(SwitchWidgetTest, CancelledTouchLetsGoWithoutActing)
{
    cSwitchWidget* momentary = MakeSwitch();
    momentary->SetMomentary(true);
    cSwitchWidget* releaseActivated = MakeSwitch();
    releaseActivated->SetPressActivated(false);
    static QTouchDevice* device = QTest::createTouchDevice();
    for (cSwitchWidget* button : {momentary, releaseActivated}) {
        cSwitchRecorder recorder(button);
        EXPECT_TRUE(SendTouch(button, QEvent::TouchBegin, QPoint(10, 10), Qt::TouchPointPressed));
        QTouchEvent cancel(QEvent::TouchCancel, device);
        EXPECT_TRUE(button->event(&cancel));
        EXPECT_EQ(button->mCurrentState.load(), 0) << "momentary " << button->IsMomentary();
        EXPECT_FALSE(recorder.Take().contains("released")) << "momentary " << button->IsMomentary();
    }
}

TEST_F(SwitchWidgetTest, MomentaryStyleStaysMomentary)
{
    cSwitchWidget* button = MakeSwitch();
    button->SetStyle("MOMENTARY_GREEN");
    EXPECT_TRUE(button->IsMomentary());
    button->SetStyle("LATCHING_GREEN");
    EXPECT_TRUE(button->IsMomentary());
}

TEST_F(SwitchWidgetTest, ThreeStatesStepRoundAndInvertedShowsTheNext)
{
    mFactory.mStates.insert("EQ_TYPE", 3);
    cSwitchWidget* button = MakeSwitch();
    button->SetStyle("EQ_TYPE");
    ASSERT_EQ(button->GetNumberOfStates(), 3);
    QList<int> states;
    for (int press = 0; press < 3; ++press) {
        Press(button);
        Release(button);
        states << button->mCurrentState.load();
    }
    EXPECT_EQ(states, QList<int>({1, 2, 0}));
    button->SetInverted(true);
    EXPECT_EQ(button->DisplayedState(), 1);
}

TEST_F(SwitchWidgetTest, StatesOutOfRangeAreRefused)
{
    cSwitchWidget* button = MakeSwitch();
    button->setObjectName("Mute");
    QSignalSpy changes(button, SIGNAL(StateChangedSignal(UBYTE)));
    cRecordingEventLogger logger;
    button->SetState(0);
    button->SetState(5);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(button->mCurrentState.load(), 0);
    EXPECT_EQ(logger.CountErrors("SwitchValue out of range (5), mNumberOfStates: 2,  mCurrentState: 0"), 1);
    EXPECT_EQ(logger.CountErrors("For: Mute"), 1);

    button->SetNumberOfStates(256);
    EXPECT_EQ(button->GetNumberOfStates(), 256);
    button->SetNumberOfStates(257);
    button->SetNumberOfStates(0);
    EXPECT_EQ(button->GetNumberOfStates(), 256);
    EXPECT_EQ(logger.CountErrors("NumberOfStates must be less that 256"), 1);
    EXPECT_EQ(logger.CountErrors("needs at least one state"), 1);
    button->SetState(255);
    EXPECT_EQ(button->NextState(), 0);

    cSwitchImages empty(0);
    button->SetSwitchImages(&empty);
    button->SetSwitchImages(nullptr);
    EXPECT_EQ(button->SwitchImages(), nullptr);
    EXPECT_EQ(button->GetNumberOfStates(), 256);
    EXPECT_EQ(logger.CountErrors("Switch images without states"), 1);
    EXPECT_EQ(logger.CountErrors("No switch images"), 1);
}

TEST_F(SwitchWidgetTest, PressAndHoldStepsOnceAfterAFullSecondInTheZone)
{
    cSwitchWidget* button = MakeSwitch();
    button->SetPressAndHoldMode(true);
    Press(button);
    QTest::qWait(300);
    Release(button);
    EXPECT_EQ(button->mCurrentState.load(), 0);

    Press(button);
    QTest::qWait(600);
    SendDrag(button, QPoint(200, 10)); // out of the zone: the hold stops
    SendDrag(button, QPoint(10, 10));  // back in: a full second again
    QTest::qWait(700);
    EXPECT_EQ(button->mCurrentState.load(), 0);
    QTest::qWait(500);
    EXPECT_EQ(button->mCurrentState.load(), 1);
    QTest::qWait(1100);
    EXPECT_EQ(button->mCurrentState.load(), 1); // once only
    Release(button);
}

TEST_F(SwitchWidgetTest, RadioSwitchInPressAndHoldModeSignalsOnlyFromTheTimer)
{
    cSwitchWidget* button = MakeSwitch();
    button->SetRadioSwitch(true);
    button->SetMouseControlSuspended(true);
    button->SetPressAndHoldMode(true);
    QSignalSpy pressed(button, SIGNAL(Pressed()));
    Press(button);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(pressed.wait(1500));
    EXPECT_EQ(button->mCurrentState.load(), 0);
}

TEST_F(SwitchWidgetTest, SwitchesOfOneStyleAndSizeShareOneSet)
{
    QList<cSwitchWidget*> bank;
    for (int i = 0; i < 64; ++i) {
        cSwitchWidget* button = MakeSwitch(QSize(60, 30));
        button->SetStyle("LATCHING_GREEN");
        bank << button;
    }
    EXPECT_EQ(mFactory.mSetsMade, 1);
    EXPECT_EQ(bank.first()->SwitchImages(), bank.last()->SwitchImages());
    cSwitchWidget* larger = MakeSwitch(QSize(61, 30));
    larger->SetStyle("LATCHING_GREEN");
    EXPECT_NE(larger->SwitchImages(), bank.first()->SwitchImages());
    EXPECT_EQ(mFactory.mSetsMade, 2);
}

// A switch not shown is resized at sizes nobody sees (and sent those resizes when another widget
// draws its form): it draws its style's pictures as it first paints, at the size it has then.
TEST_F(SwitchWidgetTest, AHiddenSwitchDrawsItsStyleAsItPaints)
{
    cSwitchWidget* button = new cSwitchWidget(&mWindow);
    button->SetStyle("LATCHING_RED");
    EXPECT_EQ(button->SwitchImages(), nullptr);
    button->hide();
    for (const QSize size : {QSize(60, 30), QSize(80, 40)}) {
        button->resize(size);
        QResizeEvent resize(size, QSize());
        QCoreApplication::sendEvent(button, &resize);
    }
    EXPECT_EQ(button->SwitchImages(), nullptr);
    EXPECT_EQ(mFactory.mSetsMade, 0);

    button->show();
    (void)button->grab();
    ASSERT_NE(button->SwitchImages(), nullptr);
    EXPECT_EQ(button->SwitchImages(), cSwitchImageFactory::Instance()->GetSwitchImagesByKey(QSize(80, 40), "LATCHING_RED"));
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetSwitchImagesByKey(QSize(60, 30), "LATCHING_RED"), nullptr);
    EXPECT_EQ(mFactory.mSetsMade, 1);
}

// Sets the cache takes out of its table (a new screen size, a replaced entry) stay valid for the
// switches that hold them, and go with the factory, each once: nothing is leaked or freed twice.
TEST_F(SwitchWidgetTest, ForgottenSetsStayValidUntilTheFactoryGoes)
{
    const int before = cSwitchImages::LiveCount();
    cSwitchImageFactory* factory = cSwitchImageFactory::Instance();
    cSwitchWidget* first = MakeSwitch(QSize(50, 30));
    first->SetStyle("LATCHING_GREEN");
    cSwitchImages* old = first->SwitchImages();
    ASSERT_NE(old, nullptr);

    factory->ClearCache();
    EXPECT_EQ(factory->GetSwitchImagesByKey(QSize(50, 30), "LATCHING_GREEN"), nullptr);
    cSwitchWidget* second = MakeSwitch(QSize(50, 30));
    second->SetStyle("LATCHING_GREEN");
    cSwitchImages* renewed = second->SwitchImages();
    EXPECT_NE(renewed, old);
    EXPECT_EQ(mFactory.mSetsMade, 2);
    EXPECT_EQ(cSwitchImages::LiveCount() - before, 2);
    EXPECT_EQ(first->grab().toImage().pixelColor(25, 15), cCountingSwitchImageFactory::SlotColour(0, 0));

    auto* replacement = new cSwitchImages(2);
    factory->SetSwitchImagesByKey(QSize(50, 30), "LATCHING_GREEN", replacement);
    EXPECT_EQ(factory->GetSwitchImagesByKey(QSize(50, 30), "LATCHING_GREEN"), replacement);
    EXPECT_EQ(cSwitchImages::LiveCount() - before, 3);
    EXPECT_EQ(second->grab().toImage().pixelColor(25, 15), cCountingSwitchImageFactory::SlotColour(0, 0));
    // Cached under a second key as well, it is still deleted once.
    factory->SetSwitchImagesByKey(QSize(60, 30), "LATCHING_GREEN", replacement);

    delete first;
    delete second;
    cSwitchImageFactory::DeleteInstance();
    EXPECT_EQ(cSwitchImages::LiveCount() - before, 0);
}

TEST_F(SwitchWidgetTest, ASkinGivenToAStyledSwitchOutlivesItsResizes)
{
    cSwitchWidget* button = MakeSwitch(QSize(100, 50));
    button->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    cSwitchImages skin(2);
    button->SetSwitchImages(&skin);
    button->resize(120, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(button->SwitchImages(), &skin);
    // A switch drawn from its style alone still gets the style's pictures at its new size.
    cSwitchWidget* styled = MakeSwitch(QSize(100, 50));
    styled->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    cSwitchImages* before = styled->SwitchImages();
    styled->resize(120, 40);
    QCoreApplication::processEvents();
    EXPECT_NE(styled->SwitchImages(), nullptr);
    EXPECT_NE(styled->SwitchImages(), before);
}

TEST_F(SwitchWidgetTest, SetsAreDrawnInsideTheOffsets)
{
    cSwitchWidget* button = MakeSwitch(QSize(100, 50));
    cSwitchImages images(2);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, red);
    button->SetSwitchImages(&images);
    button->SetOffsets(2, 3, 4, 5);
    QImage picture(button->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    button->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // Drawn into x 5, y 2, width 92, height 44.
    EXPECT_EQ(picture.pixelColor(5, 2), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(96, 45), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(4, 2), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(5, 1), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(97, 45), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(96, 46), QColor(Qt::black));

    cRecordingEventLogger logger;
    images.Paint(button, 0, static_cast<cSwitchImages::eDisplayState>(3), 0, 0, 0, 0);
    images.Paint(button, 2, cSwitchImages::DISPLAY_STATE_UP, 0, 0, 0, 0);
    images.Paint(nullptr, 0, cSwitchImages::DISPLAY_STATE_UP, 0, 0, 0, 0);
    EXPECT_EQ(logger.CountErrors("cSwitchImages::Paint: mNumberOfStates: 2,  StateIndex: 0,  DisplayState: 3"), 1);
    EXPECT_EQ(logger.CountErrors("StateIndex: 2,  DisplayState: 0"), 1);
    EXPECT_EQ(logger.CountErrors("NULL"), 1);
}

TEST_F(SwitchWidgetTest, ImageSetSlotsAreChecked)
{
    cRecordingEventLogger logger;
    cSwitchImages images(2);
    QPixmap pixmap(4, 4);
    images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_DOWN, pixmap);
    EXPECT_EQ(logger.ErrorCount(), 0);
    images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_DOWN, pixmap);
    EXPECT_EQ(logger.CountErrors("where a Pixmap already exists"), 1);
    images.SetPixmap(2, cSwitchImages::DISPLAY_STATE_UP, pixmap);
    EXPECT_TRUE(images.GetUpPixmap(2).isNull());
    EXPECT_TRUE(images.GetDisabledPixmap(7).isNull());
    EXPECT_FALSE(images.GetDownPixmap(1).isNull());
    EXPECT_EQ(logger.CountErrors("but only 2 states"), 3);
}

TEST_F(SwitchWidgetTest, StateFromAnotherThreadIsStoredAtOnceAndShownOnTheGuiThread)
{
    cSwitchWidget* button = MakeSwitch();
    const sFontStyle& font = cFontManager::Instance()->mWhite10;
    button->SetFonts(font, font);
    button->SetLabelText("Off", "On");
    QThread* labelThread = nullptr;
    QObject::connect(button->Label(), &cTextDisplay::UpdateVisuals, button,
                     [&] { labelThread = QThread::currentThread(); }, Qt::DirectConnection);
    int seen = -1;
    std::thread driver([&] {
        button->SetState(1);
        seen = button->mCurrentState.load();
    });
    driver.join();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(button->Label()->GetText(), "Off");
    QApplication::processEvents();
    EXPECT_EQ(button->Label()->GetText(), "On");
    EXPECT_EQ(labelThread, QThread::currentThread());
}

TEST_F(SwitchWidgetTest, LabelFollowsStateAndEnabledAndNamesTheSwitch)
{
    cFontManager* fonts = cFontManager::Instance();
    cSwitchWidget* button = MakeSwitch();
    cRecordingEventLogger logger;
    button->SetLabelText("Mute\\1", "Muted");
    EXPECT_EQ(logger.CountErrors("Call to SetLabelText() for unconstructed label!"), 1);
    EXPECT_EQ(button->objectName(), "Mute1");
    ASSERT_NE(button->Label(), nullptr);
    EXPECT_EQ(button->Label()->FontStyle(), fonts->mBlack10);

    button->SetFonts(fonts->mWhite10, fonts->mYellow10, fonts->mGrey10);
    button->SetState(1);
    QApplication::processEvents();
    EXPECT_EQ(button->Label()->GetText(), "Muted");
    EXPECT_EQ(button->Label()->FontStyle(), fonts->mYellow10);
    button->setEnabled(false);
    EXPECT_EQ(button->Label()->FontStyle(), fonts->mGrey10);
    Press(button);
    EXPECT_EQ(button->mCurrentState.load(), 1);
    EXPECT_FALSE(button->IsPressed());
}

// A shifted label goes down with the finger and back up when it lifts, whether or not the press
// or the release changes the state.
TEST_F(SwitchWidgetTest, ShiftedLabelFollowsThePressEvenWithoutAChangeOfState)
{
    struct sCase
    {
        const char* mName;
        bool mPressActivated;
        bool mSuspended;
    };
    const sCase cases[] = {
        {"changes at the press", true, false},
        {"changes at the release", false, false},
        {"never changes", true, true},
    };
    cFontManager* fonts = cFontManager::Instance();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cSwitchWidget* button = MakeSwitch();
        button->SetStyle("DEFAULT", true);
        button->SetFonts(fonts->mWhite10, fonts->mYellow10);
        button->SetLabelText("Solo");
        button->SetPressActivated(c.mPressActivated);
        button->SetMouseControlSuspended(c.mSuspended);
        ASSERT_EQ(button->Label()->y(), 1);
        Press(button);
        EXPECT_EQ(button->Label()->y(), 2);
        Release(button);
        QApplication::processEvents();
        EXPECT_EQ(button->Label()->y(), 1);
    }
}

TEST_F(SwitchWidgetTest, BuiltInPainterDrawsOnOffAndDisabledDifferently)
{
    cSwitchWidget* button = MakeSwitch(QSize(60, 30));
    auto centre = [&] { return button->grab().toImage().pixelColor(30, 20); };
    const QColor off = centre();
    button->SetState(1);
    const QColor on = centre();
    button->setEnabled(false);
    const QColor disabled = centre();
    EXPECT_NE(off, on);
    EXPECT_NE(on, disabled);
    EXPECT_GT(on.green(), on.red()); // the default green
}

} // namespace
