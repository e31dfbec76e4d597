#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"
#include "tests/support/RecordingNetObject.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include <memory>
#include <vector>

namespace {

constexpr UWORD kInputLevel = 0x3000;

// Turns the pass's event loop until the predicate holds.
bool TurnUntil(const std::function<bool()>& predicate, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Where a person sees the item's centre in the main view.
QPointF SeenCentre(const QQuickItem* item)
{
    return SeenPoint(cApplication::Get()->GetMainQmlView(), item, QPointF(item->width() / 2, item->height() / 2));
}

// The texts under an item that are cut, by their text; a strip's lamp labels count as cut when
// they reach past the strip.
QStringList CutTexts(QQuickItem* item, QQuickItem* strip = nullptr)
{
    QStringList cut;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName().startsWith(QLatin1String("strip")))
            strip = child;
        if (child->isVisible() && child->inherits("QQuickText")) {
            const QRectF inStrip = strip != nullptr ? child->mapRectToItem(strip, child->boundingRect()) : QRectF();
            if (child->property("truncated").toBool()
                || (strip != nullptr && (inStrip.left() < -0.5 || inStrip.right() > strip->width() + 0.5)))
                cut << child->property("text").toString();
        }
        cut << CutTexts(child, strip);
    }
    return cut;
}

UWORD Value(const cRecordingNetObject& object)
{
    cMessagesPollLocker lock;
    return object.Value(0);
}

std::vector<UBYTE> States(const cRecordingNetObject& object)
{
    cMessagesPollLocker lock;
    std::vector<UBYTE> states;
    for (const cKVNetMessage& message : object.ReceivedWithMethod(0x1000))
        states.push_back(message.GetDataBufferUBYTE(0));
    return states;
}

// The cases share one start of the program; those that leave what the next would see end it. The
// cases that save a picture come first on a start, those that save none after them.
class OnScreenSurfacePassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    std::unique_ptr<cRecordingNetObject> Listen(const char* name, const char* source, UWORD parameter, bool both)
    {
        std::unique_ptr<cRecordingNetObject> object;
        {
            cMessagesPollLocker lock;
            object = std::make_unique<cRecordingNetObject>(name, 2);
        }
        CreateAssignmentsUtility(source, parameter, name, 0x1000, both, 0, 1);
        return object;
    }
    static void Drop(std::unique_ptr<cRecordingNetObject>& object)
    {
        cMessagesPollLocker lock;
        object.reset();
    }
};

// The milestone: the window on the offline system shows the surface's banks; the fader of the
// left bank's first strip moves the rack's input level, and the rack's level moves it back.
TEST_F(OnScreenSurfacePassTest, AnOnScreenFaderMovesTheRacksInputLevelAndFollowsIt)
{
    // It opens a bank in the large view, over the small banks the other cases touch.
    LeaveANewProgram();
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            cSurfaceQmlBackEnd* backEnd = application->surfaceQmlBackEnd();
            ASSERT_NE(backEnd, nullptr);
            // A VaroA: the left bank of 12 strips and the right bank of 8, and 26 soft keys.
            ASSERT_EQ(backEnd->bankList()->count(), 2);
            EXPECT_EQ(backEnd->bankList()->at(0)->channelStripList()->count(), 12);
            EXPECT_EQ(backEnd->bankList()->at(1)->channelStripList()->count(), 8);
            EXPECT_EQ(backEnd->softkeySwitchDriverList()->count(), 26);
            EXPECT_EQ(backEnd->selectedBank(), nullptr) << "a fresh settings file opens no bank";
            EXPECT_FALSE(cQmlAssignmentsUtility::IsDelaying());

            QQuickItem* root = application->GetMainQmlView()->rootObject();
            ASSERT_NE(root, nullptr);
            QQuickItem* stripItem = FindItem(root, "strip1");
            ASSERT_NE(stripItem, nullptr);
            auto* strip = qobject_cast<cSurfaceQmlStrip*>(stripItem->property("strip").value<QObject*>());
            ASSERT_NE(strip, nullptr);
            EXPECT_TRUE(TurnUntil([&] { return strip->channelNameDriver()->GetValue().contains("1"); }))
                << "the strip shows Input 1: " << strip->channelNameDriver()->GetValue().toStdString();

            auto level = Listen("On Screen Test Level", "Input Mixer", kInputLevel, true);
            QObject* fader = strip->faderDriver();
            fader->setProperty("network_value", 196);
            EXPECT_TRUE(TurnUntil([&] { return Value(*level) == 0x8000; })) << "0 dB, read " << Value(*level);

            {
                cMessagesPollLocker lock;
                level->SetParameter(0, 0x7600);
            }
            EXPECT_TRUE(TurnUntil([&] { return fader->property("network_value").toInt() == 124; }))
                << fader->property("network_value").toInt();
            QQuickItem* cap = FindItem(stripItem, "faderCap");
            ASSERT_NE(cap, nullptr);
            QQuickItem* faderItem = FindItem(stripItem, "stripFader");
            EXPECT_TRUE(TurnUntil([&] {
                const float position = fader->property("value").toFloat();
                return std::abs(cap->y() - (1 - position) * faderItem->property("travel").toReal()) < 0.5;
            })) << "the cap shows the driver";

            // A momentary key pressed and released between two ticks sends both edges.
            auto onKey = Listen("On Screen Test On Key", "Editor Qml Control Surface Bank 1 Channel 0 On Switch", 0x1000,
                                false);
            QTest::qWait(200);
            {
                cMessagesPollLocker lock;
                onKey->ClearReceived();
            }
            QQuickItem* key = FindItem(stripItem, "onKey");
            ASSERT_NE(key, nullptr);
            const QPointF centre = SeenCentre(key);
            QWidget* view = application->GetMainQmlView();
            {
                cMessagesPollLocker lock;
                QTest::mousePress(view, Qt::LeftButton, {}, centre.toPoint());
                QTest::mouseRelease(view, Qt::LeftButton, {}, centre.toPoint());
            }
            EXPECT_TRUE(TurnUntil([&] { return States(*onKey).size() >= 2; }));
            EXPECT_EQ(States(*onKey), (std::vector<UBYTE>{1, 0}));

            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-window.png"));
            // A touch on a small strip's display opens its bank in the large view.
            QQuickItem* display = FindItem(stripItem, "stripDisplay");
            ASSERT_NE(display, nullptr);
            const QPoint top = SeenCentre(display).toPoint();
            QTest::mouseClick(view, Qt::LeftButton, {}, top);
            EXPECT_TRUE(TurnUntil([&] { return backEnd->selectedBankVisible(); }));
            EXPECT_EQ(backEnd->selectedBank(), backEnd->bankList()->at(0));
            QTest::qWait(200);
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-window-large-bank.png"));
            Drop(level);
            Drop(onKey);
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// A strip selected on the on-screen surface is named in the touch screen's north-west corner; a
// touch there opens its name and colour popup, and a name typed and entered renames the channel
// on the rack, which the strip then shows.
TEST_F(OnScreenSurfacePassTest, AStripSelectedOnScreenIsRenamedFromTheTouchScreensCorner)
{
    // The name popup stays open over the touch screen, and the rack keeps the new name.
    LeaveANewProgram();
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            QQuickItem* root = application->GetMainQmlView()->rootObject();
            ASSERT_NE(root, nullptr);
            QQuickItem* stripItem = FindItem(root, "strip2");
            ASSERT_NE(stripItem, nullptr);
            auto* strip = qobject_cast<cSurfaceQmlStrip*>(stripItem->property("strip").value<QObject*>());
            ASSERT_NE(strip, nullptr);
            QQuickItem* select = FindItem(stripItem, "selKey");
            ASSERT_NE(select, nullptr);
            // The strip's keys work once its links are made, which a loaded machine takes a while
            // over: its name shows then.
            EXPECT_TRUE(TurnUntil([&] { return strip->channelNameDriver()->GetValue().contains("2"); }, 30000))
                << strip->channelNameDriver()->GetValue().toStdString();
            QWidget* view = application->GetMainQmlView();
            const QPoint centre = SeenCentre(select).toPoint();

            cUserInterfaceDialog* window = application->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            auto* toolbar = window->findChild<cChannelIndicationToolbarWidget*>();
            ASSERT_NE(toolbar, nullptr);
            auto* typeLabel = toolbar->findChild<cTextDisplay*>(QStringLiteral("North West Channel Type Label"));
            ASSERT_NE(typeLabel, nullptr);
            const auto selected = [&] { return typeLabel->GetText() == QLatin1String("Ip 2"); };
            for (int press = 0; press < 5 && !selected(); ++press) {
                QTest::mouseClick(view, Qt::LeftButton, {}, centre);
                TurnUntil(selected, 5000);
            }
            EXPECT_TRUE(selected()) << typeLabel->GetText().toStdString();
            cSurfaceQmlBackEnd* backEnd = application->surfaceQmlBackEnd();
            ASSERT_NE(backEnd, nullptr);
            EXPECT_EQ(backEnd->selectedChannel(), cUIManagerHolder::Instance()->GetCurrentlySelectedChannel())
                << "the window's \"Sel:\" shows it too";
            EXPECT_NE(backEnd->selectedChannel(), nullptr);
            // The window's "Sel:" gives the channel's short type name, its name on its colour.
            QQuickItem* selectedType = FindItem(root, "chipType");
            ASSERT_NE(selectedType, nullptr);
            EXPECT_TRUE(TurnUntil([&] { return selectedType->property("text").toString() == QLatin1String("Ip"); }))
                << selectedType->property("text").toString().toStdString();

            auto* popup = window->findChild<cNameAndColourPopup*>();
            ASSERT_NE(popup, nullptr);
            QTest::mouseClick(toolbar, Qt::LeftButton, {}, toolbar->rect().center());
            EXPECT_TRUE(TurnUntil([&] { return popup->IsShown() && popup->isVisible(); }, 30000));
            auto* edit = popup->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            QTest::keyClicks(edit, QStringLiteral("Vox"));
            QTest::keyClick(edit, Qt::Key_Return);

            const auto rackName = [] {
                cMessagesPollLocker lock;
                const auto* names = dynamic_cast<const cNameColourManager*>(
                    gRegistryRouter->FindObjectByName("Input Channel Name Colour Manager"));
                return names != nullptr ? QString::fromLatin1(names->GetChannelName(1)) : QString();
            };
            EXPECT_TRUE(TurnUntil([&] { return rackName() == QLatin1String("Vox"); }, 30000)) << rackName().toStdString();
            EXPECT_TRUE(TurnUntil([&] { return strip->channelNameDriver()->GetValue().contains("Vox"); }, 30000))
                << strip->channelNameDriver()->GetValue().toStdString();
            EXPECT_TRUE(popup->IsShown()) << "entering a name keeps the popup open";
            QQuickItem* selectedName = FindItem(root, "chipName");
            ASSERT_NE(selectedName, nullptr);
            EXPECT_TRUE(TurnUntil([&] { return selectedName->property("text").toString() == QLatin1String("Vox"); }));
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-window-renamed-strip.png"));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// The layer keys of each bank latch as the console's do: a key pressed and let go keeps its
// layer (the console's key never reports a release), each bank keeps its own, and a wheel over a
// small bank still steps it.
TEST_F(OnScreenSurfacePassTest, LayerKeysLatchOnEachBankAndTheWheelStillSteps)
{
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            cSurfaceQmlBackEnd* backEnd = application->surfaceQmlBackEnd();
            ASSERT_NE(backEnd, nullptr);
            ASSERT_EQ(backEnd->bankList()->count(), 2);
            cSurfaceQmlBank* left = backEnd->bankList()->at(0);
            cSurfaceQmlBank* right = backEnd->bankList()->at(1);
            QQuickItem* root = application->GetMainQmlView()->rootObject();
            QWidget* view = application->GetMainQmlView();
            QQuickItem* leftView = FindItem(root, "smallBank0");
            QQuickItem* rightView = FindItem(root, "smallBank1");
            ASSERT_NE(leftView, nullptr);
            ASSERT_NE(rightView, nullptr);
            ASSERT_TRUE(TurnUntil([&] { return left->GetCurrentLayerIndex() == 0 && right->GetCurrentLayerIndex() == 0; }))
                << "layer A is lit on both banks once the surface answers";

            // Press and release inside one tick, as a quick click does.
            const auto click = [&](QQuickItem* bankView, const char* key) {
                QQuickItem* item = FindItem(bankView, QString::fromLatin1(key));
                ASSERT_NE(item, nullptr) << key;
                const QPoint centre = SeenCentre(item).toPoint();
                cMessagesPollLocker lock;
                QTest::mousePress(view, Qt::LeftButton, {}, centre);
                QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
            };
            click(leftView, "layerKey1");
            EXPECT_TRUE(TurnUntil([&] { return left->GetCurrentLayerIndex() == 1; })) << left->GetCurrentLayerIndex();
            QTest::qWait(300);
            EXPECT_EQ(left->GetCurrentLayerIndex(), 1) << "B stays after the release";
            EXPECT_EQ(right->GetCurrentLayerIndex(), 0);

            click(rightView, "layerKey3");
            EXPECT_TRUE(TurnUntil([&] { return right->GetCurrentLayerIndex() == 3; })) << right->GetCurrentLayerIndex();
            click(rightView, "layerKey3");
            QTest::qWait(300);
            EXPECT_EQ(right->GetCurrentLayerIndex(), 3) << "a second press of the lit key keeps it";
            EXPECT_EQ(left->GetCurrentLayerIndex(), 1);
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-layer-keys.png"));

            const QPointF over = SeenCentre(leftView);
            QWheelEvent wheel(over, view->mapToGlobal(over.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view, &wheel);
            EXPECT_TRUE(TurnUntil([&] { return left->GetCurrentLayerIndex() == 0; })) << "a wheel turned up steps B to A";
            // The next case on this start finds both banks on layer A, as the program starts.
            click(rightView, "layerKey0");
            EXPECT_TRUE(TurnUntil([&] { return right->GetCurrentLayerIndex() == 0; }));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// The small banks take their share of the row, show their layer keys without letters, and step
// their layer by a vertical swipe over a strip's top or by one trackpad gesture; the large view
// letters its keys, and a rotary held there shows its function and value.
TEST_F(OnScreenSurfacePassTest, SmallBanksStepByGesturesAndTheLargeViewShowsTheRotary)
{
    // It opens the large view.
    LeaveANewProgram();
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            cSurfaceQmlBackEnd* backEnd = application->surfaceQmlBackEnd();
            ASSERT_NE(backEnd, nullptr);
            cSurfaceQmlBank* left = backEnd->bankList()->at(0);
            QQuickItem* root = application->GetMainQmlView()->rootObject();
            QWidget* view = application->GetMainQmlView();
            QQuickItem* row = FindItem(root, "bankRow");
            QQuickItem* leftView = FindItem(root, "smallBank0");
            QQuickItem* rightView = FindItem(root, "smallBank1");
            ASSERT_TRUE(row != nullptr && leftView != nullptr && rightView != nullptr);
            EXPECT_NEAR(leftView->width(), row->width() * 890 / 2686, 0.5) << "12 strips";
            EXPECT_NEAR(rightView->width(), row->width() * 610 / 2686, 0.5) << "8 strips";
            QQuickItem* smallKey = FindItem(leftView, "layerKey0");
            ASSERT_NE(smallKey, nullptr);
            EXPECT_EQ(smallKey->property("text").toString(), QString());
            ASSERT_TRUE(TurnUntil([&] { return left->GetCurrentLayerIndex() == 0; }));

            // A swipe down steps the layer once (A to F), selecting and opening nothing; a move of
            // 3 mm is a touch.
            QQuickItem* stripItem = FindItem(leftView, "strip1");
            ASSERT_NE(stripItem, nullptr);
            auto* strip = qobject_cast<cSurfaceQmlStrip*>(stripItem->property("strip").value<QObject*>());
            ASSERT_NE(strip, nullptr);
            const bool selectedBefore = strip->selSwitchDriver()->GetValue();
            const qreal millimetre = view->screen()->physicalDotsPerInch() / 25.4;
            const QPoint top = SeenPoint(application->GetMainQmlView(), stripItem, QPointF(stripItem->width() / 2, 4)).toPoint();
            const auto swipe = [&](qreal millimetres) {
                QTest::mousePress(view, Qt::LeftButton, {}, top);
                for (int step = 1; step <= 4; ++step) {
                    QMouseEvent move(QEvent::MouseMove, top + QPointF(0, millimetres * millimetre * step / 4),
                                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(view, &move);
                }
                QTest::mouseRelease(view, Qt::LeftButton, {},
                                    top + QPoint(0, qRound(millimetres * millimetre)));
            };
            swipe(7);
            EXPECT_TRUE(TurnUntil([&] { return left->GetCurrentLayerIndex() == 5; })) << left->GetCurrentLayerIndex();
            QTest::qWait(300);
            EXPECT_EQ(strip->selSwitchDriver()->GetValue(), selectedBefore) << "a swipe is no touch";
            EXPECT_FALSE(backEnd->selectedBankVisible());
            swipe(3);
            EXPECT_TRUE(TurnUntil([&] { return backEnd->selectedBankVisible(); })) << "3 mm opens the bank";
            EXPECT_EQ(left->GetCurrentLayerIndex(), 5);
            backEnd->setSelectedBankVisible(false);

            // A trackpad gesture acts once, at its first zero reading; the next three zero readings
            // and what comes between them are let go.
            leftView->setProperty("pixelGestures", true);
            const QPointF over = SeenCentre(leftView);
            // A zero reading ends a phase of the gesture, as the trackpad reports it.
            const auto reading = [&](int pixels) {
                QWheelEvent wheel(over, view->mapToGlobal(over.toPoint()), QPoint(0, pixels), QPoint(0, pixels * 8),
                                  Qt::NoButton, Qt::NoModifier, pixels != 0 ? Qt::ScrollUpdate : Qt::ScrollEnd, false);
                QCoreApplication::sendEvent(view, &wheel);
            };
            const struct
            {
                std::vector<int> mReadings;
                int mLayer;
            } gestures[] = {
                {{-6, -12, -4}, 5}, // no zero reading yet
                {{0}, 0},           // down: F to A
                {{0, 9, 0, 14}, 0}, // two of the three zero readings, and readings let go
                {{0, 8, 3}, 0},     // the third; a new gesture starts
                {{0}, 5},           // up: A to F
            };
            for (const auto& gesture : gestures) {
                for (int pixels : gesture.mReadings)
                    reading(pixels);
                QTest::qWait(300);
                EXPECT_EQ(left->GetCurrentLayerIndex(), gesture.mLayer) << gesture.mReadings.front();
            }
            leftView->setProperty("pixelGestures", false);
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-small-banks.png"));

            // Aux 1's mix key makes it the selected mix: the inputs' send highlights show.
            QQuickItem* auxStrip = FindItem(rightView, "strip19");
            ASSERT_NE(auxStrip, nullptr);
            QQuickItem* auxMix = FindItem(auxStrip, "mixKey");
            ASSERT_NE(auxMix, nullptr);
            const QPoint auxCentre = SeenCentre(auxMix).toPoint();
            QTest::mouseClick(view, Qt::LeftButton, {}, auxCentre);
            EXPECT_TRUE(TurnUntil([&] { return strip->highlightLevel(); }, 10000)) << "a send to Aux 1";

            // The keys and lamps keep their whole labels, also in a window 1280 wide.
            EXPECT_EQ(CutTexts(leftView), QStringList());
            const QSize fullSize = mLauncher->GetMainWindow()->size();
            const qreal fullRowWidth = row->width();
            mLauncher->GetMainWindow()->resize(1280, 800);
            EXPECT_TRUE(TurnUntil([&] { return std::abs(row->width() - 1272) < 20; })) << row->width();
            EXPECT_NEAR(leftView->width(), row->width() * 890 / 2686, 0.5);
            EXPECT_EQ(CutTexts(leftView), QStringList());
            EXPECT_EQ(CutTexts(rightView), QStringList());
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-small-banks-1280.png"));
            mLauncher->GetMainWindow()->resize(fullSize);
            ASSERT_TRUE(TurnUntil([&] { return row->width() == fullRowWidth; }));

            // The large view: lettered layer keys; the rotary held shows its function and value.
            backEnd->setSelectedBank(left);
            backEnd->setSelectedBankVisible(true);
            QQuickItem* large = FindItem(root, "largeBankView");
            ASSERT_NE(large, nullptr);
            ASSERT_TRUE(TurnUntil([&] { return large->isVisible(); }));
            QQuickItem* largeKey = FindItem(large, "layerKey0");
            ASSERT_NE(largeKey, nullptr);
            EXPECT_EQ(largeKey->property("text").toString(), QStringLiteral("A"));
            QQuickItem* largeStrip = FindItem(large, "strip1");
            ASSERT_NE(largeStrip, nullptr);
            QQuickItem* rotary = FindItem(largeStrip, "stripRotary");
            QQuickItem* texts = FindItem(largeStrip, "rotaryTexts");
            ASSERT_TRUE(rotary != nullptr && texts != nullptr);
            QTest::qWait(200);
            EXPECT_FALSE(texts->isVisible()) << "not while the rotary is let go";
            const QPoint knob = SeenCentre(rotary).toPoint();
            QTest::mousePress(view, Qt::LeftButton, {}, knob);
            QTest::qWait(100);
            auto* largeModel = qobject_cast<cSurfaceQmlStrip*>(largeStrip->property("strip").value<QObject*>());
            ASSERT_NE(largeModel, nullptr);
            const bool typed = largeModel->currentRotaryTypeDriver()->GetIntegerValue() != 0;
            EXPECT_EQ(texts->isVisible(), typed) << "held, shown while a rotary type is set";
            QQuickItem* functionText = FindItem(largeStrip, "rotaryFunctionText");
            ASSERT_NE(functionText, nullptr);
            EXPECT_EQ(functionText->property("text").toString(), largeModel->currentRotaryFunctionText());
            // The factory draws the knob in the rotary LED's colour, glowing while it is held.
            QQuickItem* knobPicture = FindItem(rotary, "rotaryBase");
            ASSERT_NE(knobPicture, nullptr);
            const QString knobStyle = "image://graphicsfactory/ROTARY*GLOW*SURFACE*" + largeModel->rotaryLEDStyle();
            EXPECT_EQ(knobPicture->property("source").toUrl().toString(), knobStyle + "*ON*");
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-large-bank-rotary-held.png"));
            QTest::mouseRelease(view, Qt::LeftButton, {}, knob);
            QTest::qWait(100);
            EXPECT_FALSE(texts->isVisible());
            EXPECT_EQ(knobPicture->property("source").toUrl().toString(), knobStyle + "*OFF*");

            // Only the full-size strip's fader shows the factory's scale, for its own knob height.
            QQuickItem* largeFader = FindItem(largeStrip, "stripFader");
            QQuickItem* largeScale = FindItem(largeStrip, "faderScale");
            QQuickItem* smallStrip = FindItem(leftView, "strip1");
            ASSERT_NE(smallStrip, nullptr);
            QQuickItem* smallScale = FindItem(smallStrip, "faderScale");
            ASSERT_TRUE(largeFader != nullptr && largeScale != nullptr && smallScale != nullptr);
            EXPECT_TRUE(largeScale->isVisible());
            const QString scale = largeScale->property("source").toUrl().toString();
            EXPECT_TRUE(scale.startsWith("image://graphicsfactory/FADER_STYLE_EDITOR_FADER SCALE **")) << scale.toStdString();
            EXPECT_TRUE(scale.endsWith(QStringLiteral("** **%1** BACKGROUND")
                                           .arg(qRound(largeFader->property("capHeight").toReal()))))
                << scale.toStdString();
            EXPECT_EQ(largeScale->property("status").toInt(), 1) << "the factory drew it";
            EXPECT_FALSE(smallScale->isVisible());
            EXPECT_EQ(smallScale->property("source").toUrl(), QUrl()) << "an empty scale is not asked for";

            // The highlights behind the keys and the fader take the selected mix's colour, darkened.
            ASSERT_NE(largeModel->mixChannel(), nullptr);
            EXPECT_EQ(largeStrip->property("highlightColour").value<QColor>(),
                          largeModel->mixChannel()->GetQColour().darker(200));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// Every control of a strip driven to both ends: the drivers keep their values in range and
// nothing reads or writes outside them.
TEST_F(OnScreenSurfacePassTest, EveryControlOfAStripTakesBothEnds)
{
    const int result = Run({
        [&] {
            cSurfaceQmlBackEnd* backEnd = cApplication::Get()->surfaceQmlBackEnd();
            ASSERT_NE(backEnd, nullptr);
            cSurfaceQmlStrip* strip = backEnd->bankList()->at(0)->channelStripList()->at(2);
            std::vector<QObject*> controllers{strip->faderDriver()};
            for (int i = 0; i < strip->rotaryDriverList()->count(); ++i)
                controllers.push_back(strip->rotaryDriverList()->at(i));
            for (const double end : {-1.0, 0.0, 1.0, 2.0}) {
                for (QObject* controller : controllers)
                    controller->setProperty("value", end);
                for (cQtSignalSlotSwitchDriver* key : {strip->muteSwitchDriver(), strip->selSwitchDriver(),
                                                       strip->mixSwitchDriver(), strip->paflSwitchDriver()})
                    key->setProperty("value", end > 0.5);
                strip->prePostSwitchDriver()->setProperty("integerValue", end > 0.5 ? 255 : 0);
                strip->setCurrentRotaryFunctionIndex(UWORD(end > 0.5 ? 6 : 0));
                QTest::qWait(60);
                for (QObject* controller : controllers) {
                    const float value = controller->property("value").toFloat();
                    EXPECT_GE(value, 0.0f);
                    EXPECT_LE(value, 1.0f);
                }
                EXPECT_FALSE(strip->rotaryValue().isNull() && strip->currentRotaryTypeDriver()->GetIntegerValue() != 0);
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// A mode key pressed and let go between two ticks still reaches the surface as a press and a
// release.
TEST_F(OnScreenSurfacePassTest, AModeKeyClickedWithinOneTickIsNotLost)
{
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            QQuickItem* root = application->GetMainQmlView()->rootObject();
            QWidget* view = application->GetMainQmlView();
            QQuickItem* key = FindItem(root, "modeKeyMeters");
            ASSERT_NE(key, nullptr);
            const QByteArray name = cQmlAssignmentsUtility::GetInstance()->qmlControlSurfaceMetersSwitchName().toLatin1();
            auto meters = Listen("On Screen Test Meters Key", name.constData(), 0x1000, false);
            QTest::qWait(200);
            {
                cMessagesPollLocker lock;
                meters->ClearReceived();
            }
            const QPoint centre = SeenCentre(key).toPoint();
            {
                cMessagesPollLocker lock;
                QTest::mousePress(view, Qt::LeftButton, {}, centre);
                QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
            }
            EXPECT_TRUE(TurnUntil([&] { return States(*meters).size() >= 2; }));
            EXPECT_EQ(States(*meters), (std::vector<UBYTE>{1, 0}));
            Drop(meters);
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// A strip showing an input fed by a socket with a preamp: the pad key follows the preamp's pad.
TEST_F(OnScreenSurfacePassTest, AStripsPadFollowsThePreampOfItsChannel)
{
    const int result = Run({
        [&] {
            cSurfaceQmlBackEnd* backEnd = cApplication::Get()->surfaceQmlBackEnd();
            ASSERT_NE(backEnd, nullptr);
            cSurfaceQmlStrip* strip = backEnd->bankList()->at(0)->channelStripList()->at(0);
            ASSERT_TRUE(TurnUntil([&] { return strip->GetChannel() != nullptr; }));
            const cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
            ASSERT_NE(proxies, nullptr);
            const cSocketProxy* proxy = proxies->GetProxy(strip->GetChannel()->GetInputSource()->GetParent());
            ASSERT_NE(proxy, nullptr);
            ASSERT_TRUE(proxy->HasPreamp());
            const QByteArray preamp =
                cQmlAssignmentsUtility::RackPrefix() + proxy->GetMappedSocket()->GetPreampName();
            ASSERT_TRUE(TurnUntil([&] { return !gSystemBuilder->IsBusy(); }));
            UWORD handle = INVALID_HANDLE;
            {
                cMessagesPollLocker lock;
                if (const cNetObject* object = gRegistryRouter.Load()->FindObjectByName(preamp.constData()))
                    handle = object->GetHandle();
            }
            ASSERT_NE(handle, INVALID_HANDLE) << preamp.constData();
            // The pad as the rack's preamp takes it from any of its links: one byte.
            for (const UBYTE on : {1, 0, 1}) {
                cKVNetMessage message(1);
                message.mConnectionId = LOCAL_CONNECTION_ID;
                message.mSource = INVALID_HANDLE;
                message.mDestination = handle;
                message.mMethod = 0x1004;
                message.SetDataBufferUBYTE(on, 0);
                gRegistryRouter.Load()->PostLocalMessage(message);
                EXPECT_TRUE(TurnUntil([&] { return strip->padSwitchDriver()->GetValue() == (on != 0); }))
                    << "pad " << int(on);
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
