#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"
#include "IPController/Sim/SimCommon/QtSignalSlotLCDScreenDriver.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "tests/IPController/SoftControlFixture.h"
#include "tests/support/TemporaryStorageFile.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QSGRendererInterface>

#include <string>

namespace {

const cNetObject* Find(const std::string& name)
{
    return gRegistryRouter->FindObjectByName(name.c_str());
}

// Repeated delegates are children in the item tree only, not in the object tree.
QQuickItem* FindItem(QQuickItem* item, const char* name)
{
    if (item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, name))
            return found;
    return nullptr;
}

// The names the drivers take: the simulator's prefix, then the control data's screen prefix.
std::string Named(const char* name)
{
    return cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, (std::string("Sim ") + name).c_str()).mName;
}

// Sends one byte on its one parameter, as the manager's LED colour parameter does.
class cLEDColourSource : public cNetObject
{
public:
    explicit cLEDColourSource(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cLEDColourSource() override { Unregister(); }
    void Send(UBYTE colour)
    {
        PrepareOwnParameterMessage(PARAMETER_BASE, 1);
        mMessage.SetDataBufferUBYTE(colour, 0);
        InformOtherObjects(mMessage);
    }
};

// The process's QML engine goes before the application does, with everything it loaded.
class cQmlEngineEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { cQMLEngineManager::DeleteInstance(); }
};
const ::testing::Environment* const kQmlEngineEnvironment =
    ::testing::AddGlobalTestEnvironment(new cQmlEngineEnvironment);

} // namespace

class IPCtlrSimWidgetTest : public ::testing::Test
{
protected:
    // The offscreen platform has no OpenGL; the software scene graph draws the same scenes.
    static void SetUpTestSuite()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        QDir().mkpath(PICTURES_DIR);
    }
    void TearDown() override { mControlData.DestroyControlData(); }

    cKVNetTestSystem mSystem;
    // The editor's screen, whose controls are dragged with the mouse.
    cControlData mControlData{new cControlData::cControlDataInternal(
        nullptr, cControlData::CONTROL_FLAG_MOUSE_CONTROL, TOUCH_SCREEN_UNIFIED, nullptr)};
};

// Every model has its strips and their drivers under the unit's own object names, draws its
// scene and is written to a picture.
TEST_F(IPCtlrSimWidgetTest, DrawsEachModelWithItsStrips)
{
    const struct
    {
        eIPControllerType mType;
        int mStrips;
        const char* mPicture;
        QSize mSize;
    } cases[] = {
        {IP_CONTROLLER_TYPE_SIMULATED_REMTA, 6, "remta-sim.png", {800, 500}},
        {IP_CONTROLLER_TYPE_SIMULATED_REMVO, 8, "remvo-sim.png", {900, 600}},
        {IP_CONTROLLER_TYPE_SIMULATED_REMKO, 1, "remko-sim.png", {300, 400}},
        {IP_CONTROLLER_TYPE_SIMULATED_REMGO, 8, "remgo-sim.png", {700, 250}},
    };
    for (const auto& c : cases) {
        cIPCtlrSimWidget widget(c.mType, c.mSize, 1.0f, "Sim ", mControlData);
        mSystem.DeliverAll();
        ASSERT_NE(widget.rootObject(), nullptr) << c.mPicture;
        EXPECT_EQ(widget.GetNumberOfStrips(), c.mStrips);
        EXPECT_NE(Find(Named("IP Controller Brightness Object")), nullptr);
        // Every picture of the scene (the pots, their pointers, the fader knobs) is found.
        for (const QQuickItem* item : widget.rootObject()->findChildren<QQuickItem*>()) {
            if (QByteArray(item->metaObject()->className()).startsWith("QQuickImage"))
                EXPECT_EQ(item->property("status").toInt(), 1)
                    << c.mPicture << " " << qPrintable(item->property("source").toString());
        }
        const QImage picture = widget.grabFramebuffer();
        EXPECT_EQ(picture.size(), c.mSize);
        EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/") + c.mPicture));
    }
    EXPECT_EQ(Find(Named("IP Controller Brightness Object")), nullptr);
}

TEST_F(IPCtlrSimWidgetTest, GivesEachModelTheDriversOfItsStrips)
{
    {
        cIPCtlrSimWidget remta(IP_CONTROLLER_TYPE_SIMULATED_REMTA, {800, 500}, 1.0f, "Sim ", mControlData);
        cIPCtlrSimChannelStripBackend* strip = remta.GetStrip(5);
        ASSERT_NE(strip, nullptr);
        EXPECT_STREQ(static_cast<cQtSignalSlotSwitchDriver*>(strip->lowerSwitchDriver())->GetObjectName(),
                     Named("IP Controller Soft Switch 12").c_str());
        EXPECT_NE(strip->GetPushSwitch(), nullptr);
        EXPECT_NE(Find(Named("IP Controller Continuous Ctlr 12")), nullptr);
        EXPECT_NE(Find(Named("IP Controller LCD Screen 06")), nullptr);
        EXPECT_NE(Find(Named("IP Controller Latching Switch Control 06")), nullptr);
        cIPCtlrSimUtilityStripBackend* utility = remta.GetUtilityStrip();
        ASSERT_NE(utility, nullptr);
        EXPECT_STREQ(utility->GetViewSwitch()->GetObjectName(), Named("IP Controller Soft Switch 19").c_str());
        ASSERT_EQ(utility->numberOfLayerKeys(), 6);
        EXPECT_STREQ(static_cast<cQtSignalSlotSwitchDriver*>(utility->layerSwitchDrivers().front())->GetObjectName(),
                     Named("IP Controller Soft Switch 13").c_str());
        EXPECT_STREQ(static_cast<cQtSignalSlotSwitchDriver*>(utility->layerLEDDrivers().back())->GetObjectName(),
                     Named("IP Controller Soft LED 18").c_str());
        EXPECT_NE(Find(Named("IP Controller Brightness Switch")), nullptr);
    }
    EXPECT_EQ(Find(Named("IP Controller Soft Switch 19")), nullptr);
    {
        cIPCtlrSimWidget remvo(IP_CONTROLLER_TYPE_SIMULATED_REMVO, {900, 600}, 1.0f, "Sim ", mControlData);
        EXPECT_STREQ(remvo.GetUtilityStrip()->GetViewSwitch()->GetObjectName(),
                     Named("IP Controller Soft Switch 23").c_str());
        EXPECT_EQ(remvo.GetStrip(0)->shiftContinuousControllerBackend(), nullptr);
        EXPECT_EQ(remvo.GetStrip(0)->GetPushSwitch(), nullptr);
    }
    {
        cIPCtlrSimWidget remgo(IP_CONTROLLER_TYPE_SIMULATED_REMGO, {700, 250}, 1.0f, "Sim ", mControlData);
        cIPCtlrSimChannelStripBackend* strip = remgo.GetStrip(7);
        ASSERT_NE(strip, nullptr);
        EXPECT_NE(strip->upperSwitchDriver(), nullptr);
        EXPECT_NE(strip->lowerLEDDriver(), nullptr);
        EXPECT_EQ(strip->lowerSwitchDriver(), nullptr);
        EXPECT_EQ(strip->upperLEDDriver(), nullptr);
        EXPECT_EQ(strip->lcdScreenDriver(), nullptr);
        EXPECT_EQ(strip->mainContinuousControllerBackend(), nullptr);
        EXPECT_STREQ(static_cast<cQtSignalSlotSwitchDriver*>(strip->lowerLEDDriver())->GetObjectName(),
                     Named("IP Controller Soft LED 08").c_str());
        EXPECT_EQ(remgo.GetUtilityStrip(), nullptr);
    }
    {
        cIPCtlrSimWidget unknown(IP_CONTROLLER_TYPE_REMTA, {100, 100}, 1.0f, "Sim ", mControlData);
        EXPECT_EQ(unknown.GetNumberOfStrips(), 0);
        EXPECT_EQ(unknown.GetUtilityStrip(), nullptr);
    }
}

// A screen record reaches the scene: the strip's screen draws its border colour.
TEST_F(IPCtlrSimWidgetTest, ShowsTheScreenTheDriverHolds)
{
    cIPCtlrSimWidget remko(IP_CONTROLLER_TYPE_SIMULATED_REMKO, {300, 400}, 1.0f, "Sim ", mControlData);
    cQtSignalSlotLCDScreenDriver* screen = remko.GetStrip(0)->GetScreen();
    ASSERT_NE(screen, nullptr);
    screen->SetBorderColour(IPCTLR_LCD_BACKLIGHT_GREEN);
    screen->SetNorthWidgetType(NorthButton);
    screen->SetNorthButtonImages(ButtonImageOff, ButtonImageGreen);
    screen->SetNorthButtonWidgetState(true);
    screen->SetNorthButtonText("Mute");
    screen->SetMidAreaText1("Vox");
    screen->SetSouthWidgetType(SouthPan);
    screen->SetSouthPanWidgetValue(-64);
    QCoreApplication::processEvents();
    const QImage picture = remko.grabFramebuffer();
    picture.save(QStringLiteral(PICTURES_DIR "/remko-sim-screen.png"));
    // Down the middle of the strip: the frame in the backlight's green, then the button lit in
    // its on image's green.
    int frame = -1;
    for (int y = 0; y < 60 && frame < 0; ++y)
        if (picture.pixelColor(75, y) == QColor(46, 204, 113))
            frame = y;
    ASSERT_GE(frame, 0);
    EXPECT_EQ(picture.pixelColor(40, frame + 8), QColor(140, 197, 64));
}

// The mid lines stand at 12.5 % and 19 % of the screen height below the north area, each small
// enough that the two do not run into one another.
TEST_F(IPCtlrSimWidgetTest, PlacesTheMidLinesAtTheirShareOfTheScreen)
{
    cIPCtlrSimWidget remko(IP_CONTROLLER_TYPE_SIMULATED_REMKO, {300, 400}, 1.0f, "Sim ", mControlData);
    cQtSignalSlotLCDScreenDriver* screen = remko.GetStrip(0)->GetScreen();
    ASSERT_NE(screen, nullptr);
    screen->SetMidAreaText1("Lead Vocal");
    screen->SetMidAreaText2("Channel 1");
    QCoreApplication::processEvents();
    remko.grabFramebuffer().save(QStringLiteral(PICTURES_DIR "/remko-sim-mid-lines.png"));
    QQuickItem* line1 = FindItem(remko.rootObject(), "midText1");
    QQuickItem* line2 = FindItem(remko.rootObject(), "midText2");
    ASSERT_NE(line1, nullptr);
    ASSERT_NE(line2, nullptr);
    const auto* screenItem = line1->parentItem();
    const qreal height = screenItem->height();
    EXPECT_NEAR(line1->y(), height * (0.25 + 0.125), 1.0);
    EXPECT_NEAR(line2->y(), height * (0.25 + 0.19), 1.0);
    EXPECT_LE(line1->y() + line1->height(), line2->y() + 0.5);
    EXPECT_LE(line1->property("contentHeight").toReal(), height * 0.065 + 1.0);
}

// The simulator tab's part: a Remta manager linked to a simulated Remta. The LCD view key
// pressed and released with the mouse reaches the manager, which hands the key state on; an
// LED colour the manager sends lights the simulated key.
TEST_F(IPCtlrSimWidgetTest, AMousePressReachesTheManagerAndItsLEDColourComesBack)
{
    cSoftControlFixture fixture;
    cIPCtlrSurfaceSoftSettingFactory factory;
    cTemporaryStorageFile file;
    cNonVolatileStorageManager storage{file.Path(), 0x20000, false, true};
    const sIPCtlrManagerModel& model = sIPCtlrManagerModel::Of(IP_CONTROLLER_REMTA);
    cIPCtlrManager manager("Surface Remta Manager 01", "Surface", "", IP_CONTROLLER_REMTA, 0, storage,
                           model.mParameters);
    manager.SetAssignmentHelpers(fixture.mHelpers.get());
    manager.SetSoftSettingFactory(&factory);
    manager.SetupLayers(storage);
    manager.InitSoftControls();
    manager.InitSoftContinuousControllers();
    fixture.Deliver();

    cIPCtlrSimWidget remta(IP_CONTROLLER_TYPE_SIMULATED_REMTA, {800, 500}, 1.0f, "Sim ", mControlData);
    ASSERT_NE(remta.rootObject(), nullptr);
    cIPCtlrSimUtilityStripBackend* utility = remta.GetUtilityStrip();
    const cNetObject* viewSwitch = Find(Named("IP Controller Soft Switch 19"));
    const cNetObject* viewLEDObject = Find(Named("IP Controller Soft LED 19"));
    ASSERT_NE(viewSwitch, nullptr);
    ASSERT_NE(viewLEDObject, nullptr);
    const auto* viewLED = static_cast<cQtSignalSlotSwitchDriver*>(utility->viewLEDDriver());
    const UWORD viewKey = 18;
    AddListener(fixture.mSystem, *viewSwitch, PARAMETER_BASE, manager, UWORD(model.mKeyStateBase + viewKey), false);
    // The manager's LED colours reach the unit's LED objects through its LED colour
    // parameters; a stand-in of the manager's LED parameter sends the colour here.
    cLEDColourSource ledSource("Surface Remta Manager 01 LED 19");
    AddListener(fixture.mSystem, ledSource, PARAMETER_BASE, *viewLEDObject, PARAMETER_BASE, false);
    cRecordingNetObject watcher("Sim Key Watcher", 0x200);
    AddListener(fixture.mSystem, manager, UWORD(model.mKeyStateBase + viewKey), watcher, PARAMETER_BASE, false);
    fixture.Tick(2);
    ledSource.Send(7);
    fixture.Tick(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewLED->GetIntegerValue(), 7);

    QQuickItem* key = remta.rootObject()->findChild<QQuickItem*>("viewKey");
    ASSERT_NE(key, nullptr);
    const QPoint centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
    QTest::mousePress(&remta, Qt::LeftButton, Qt::NoModifier, centre);
    fixture.Tick(2);
    QTest::mouseRelease(&remta, Qt::LeftButton, Qt::NoModifier, centre);
    fixture.Tick(2);
    std::vector<std::vector<UBYTE>> states;
    for (const cKVNetMessage& message : watcher.ReceivedWithMethod(PARAMETER_BASE))
        states.push_back(PayloadOf(message));
    EXPECT_EQ(states, (std::vector<std::vector<UBYTE>>{{1}, {0}}));
}
