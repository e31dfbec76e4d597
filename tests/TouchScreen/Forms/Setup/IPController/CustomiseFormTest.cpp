// Cases of the remote controller set-up forms: the Advanced tab's pictures, the texts of their
// controls and the customise form that opens the editors.
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QDir>
#include <QMetaObject>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

sChannelStripKey Strip(eChannelStripType type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = number;
    return key;
}

TEST(IPCtlrControlTexts, KeysNameTheirFunctionOverTheirTarget)
{
    struct sCase
    {
        const char* mWhat;
        std::function<std::unique_ptr<cSoftSetting>()> mMake;
        const char* mLine1;
        const char* mLine2;
    };
    const sCase cases[] = {
        {"mute on mute group 3",
         [] { return std::make_unique<cChannelBasedSoftSetting>(SF_MUTE, RGB_LED_RED, Strip(CST_DCA, 26)); }, "Mute",
         "Mute Grp 3"},
        {"mute group 3",
         [] { return std::make_unique<cChannelBasedSoftSetting>(SF_MUTE_GROUP, RGB_LED_RED, Strip(CST_DCA, 26)); },
         "Mute Grp", "3"},
        {"on of DCA 3, no mute group",
         [] { return std::make_unique<cChannelBasedSoftSetting>(SF_ON, RGB_LED_RED, Strip(CST_DCA, 2)); }, "On",
         "DCA 3"},
        {"sel of input 3",
         [] { return std::make_unique<cChannelBasedSoftSetting>(SF_SEL, RGB_LED_RED, Strip(CST_INPUT, 2)); }, "Sel",
         "Ip 3"},
        {"PAFL of the wedge",
         [] { return std::make_unique<cPAFLSoftSetting>(RGB_LED_RED, Strip(CST_MONO_WEDGE, 0), 0, false); }, "PAFL",
         "Wedge"},
        {"send level of the first key",
         [] {
             return std::make_unique<cSendLevelSoftSetting>(SF_SEND_LEVEL_DOWN, RGB_LED_RED, Strip(CST_INPUT, 0),
                                                            Strip(CST_MONO_AUX, 4), 0, 0x8000);
         },
         "Level -", "Ip 1"},
        {"global tap tempo", [] { return std::make_unique<cTapTempoSoftSetting>(RGB_LED_RED, true, 3, false); },
         "T. Tempo", ""},
        {"local tap tempo of FX unit 4",
         [] { return std::make_unique<cTapTempoSoftSetting>(RGB_LED_RED, false, 3, false); }, "T. Tempo", "FX: 4"},
        {"first scene", [] { return std::make_unique<cSceneRecallSoftSetting>(RGB_LED_RED, 0); }, "Scene", "1"},
        {"scene previous",
         [] { return std::make_unique<cSceneControlSoftSetting>(RGB_LED_RED, SCENE_CONTROL_PREVIOUS); }, "Scene",
         "Prev"},
        {"scene control of an unknown mode",
         [] { return std::make_unique<cSceneControlSoftSetting>(RGB_LED_RED, eSceneControlMode(5)); }, "Scene", ""},
        {"layer 3", [] { return std::make_unique<cIPCtlrLayerSoftSetting>(RGB_LED_RED, 2); }, "Layer", "3"},
        {"AMM input 5",
         [] { return std::make_unique<cAMMSoftSetting>(RGB_LED_RED, AMM_MODE_CHANNEL_ACTIVE, AMM_1, 4); }, "AMM",
         "In 5"},
        {"AMM 2 in and out", [] { return std::make_unique<cAMMSoftSetting>(RGB_LED_RED, AMM_MODE_IN_OUT, AMM_2, 4); },
         "AMM", "AMM 2"},
        {"active static output", [] { return std::make_unique<cLEDOnlySoftSetting>(RGB_LED_GREEN); }, "Static Out",
         "Active"},
        {"inactive static output", [] { return std::make_unique<cLEDOnlySoftSetting>(RGB_LED_OFF); }, "Static Out",
         "Inactive"},
        {"DCA spill, not for remote controllers", [] { return std::make_unique<cSpillsSoftSetting>(RGB_LED_RED); },
         "", ""},
        {"a function code no unit knows",
         [] { return std::make_unique<cUnusedSoftSetting>(eSoftFunction(40), RGB_LED_RED); }, "", ""},
        {"a channel function read without its strip",
         [] { return std::make_unique<cUnusedSoftSetting>(SF_MUTE_GROUP, RGB_LED_RED); }, "Mute Grp", ""},
        {"unused", [] { return std::make_unique<cUnusedSoftSetting>(); }, "", ""},
    };
    for (const sCase& c : cases)
    {
        const std::unique_ptr<cSoftSetting> setting = c.mMake();
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(setting.get()), QLatin1String(c.mLine1))
            << c.mWhat;
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(setting.get()), QLatin1String(c.mLine2))
            << c.mWhat;
    }
    EXPECT_TRUE(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(nullptr).isEmpty());
}

TEST(IPCtlrControlTexts, RotariesNameTheirChannelAndWhatTheyMove)
{
    struct sCase
    {
        eIPCtlrContinuousControllerFunction mFunction;
        sChannelStripKey mStrip;
        UBYTE mSourceSelector;
        const char* mLine1;
        const char* mLine2;
    };
    const sCase cases[] = {
        {CCF_PAN, Strip(CST_INPUT, 2), 0, "Ip 3", " Pan"},
        {CCF_INPUT_LEVEL, Strip(CST_INPUT, 0), 0, "Ip 1", ""},
        {CCF_GAIN, Strip(CST_INPUT, 7), 0, "Ip 8", " Gain"},
        // Rotaries have no mute group form: DCA 27 is DCA 27.
        {CCF_DCA_LEVEL, Strip(CST_DCA, 26), 0, "DCA 27", ""},
        {CCF_SOURCE_SELECTOR_SOURCE, Strip(CST_INPUT, 0), 3, "SS 4", ""},
        {CCF_SCENE_SELECT, Strip(CST_NONE, 0), 0, "Scene", ""},
        {CCF_UNUSED, Strip(CST_INPUT, 0), 0, "", ""},
        {eIPCtlrContinuousControllerFunction(15), Strip(CST_INPUT, 0), 0, "", ""},
    };
    for (const sCase& c : cases)
    {
        const cIPCtlrContinuousControllerSetting setting(c.mFunction, c.mStrip, sChannelStripKey(), 0, 0xFFFF, false,
                                                         c.mSourceSelector, false);
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(&setting), QLatin1String(c.mLine1))
            << c.mFunction;
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(&setting), QLatin1String(c.mLine2))
            << c.mFunction;
    }
}

TEST(IPCtlrStripBackend, HoldsItsControlsBlankAndInOrderAndTakesThemAlong)
{
    auto strip = std::make_unique<cIPCtlrStripBackend>(4);
    const QList<QObject*> objects = strip->property("colourAndTextObjects").value<QList<QObject*>>();
    ASSERT_EQ(objects.size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(objects[i], strip->GetObject(i));
        EXPECT_EQ(objects[i]->property("colour").value<QColor>(), QColor(0, 0, 0, 0));
        EXPECT_TRUE(objects[i]->property("text1").toString().isEmpty());
        EXPECT_TRUE(objects[i]->property("text2").toString().isEmpty());
    }
    EXPECT_EQ(strip->GetObject(4), nullptr);
    EXPECT_EQ(strip->GetObject(-1), nullptr);
    EXPECT_EQ(cIPCtlrStripBackend(0).GetCount(), 0);

    // A channel recolouring to the colour the control has is still drawn.
    cColourAndTextObject* control = strip->GetObject(2);
    QSignalSpy colour(control, &cColourAndTextObject::ColourChanged);
    control->SetColour(Qt::red);
    control->SetColour(Qt::red);
    EXPECT_EQ(colour.count(), 2);

    QPointer<QObject> last = objects[3];
    strip.reset();
    EXPECT_TRUE(last.isNull());
}

TEST(IPCtlrStripBackend, IsReadByQmlButNeverMadeThere)
{
    RegisterIPCtlrStripBackendQmlType();
    RegisterIPCtlrStripBackendQmlType();
    QQmlEngine engine;
    QQmlComponent made(&engine);
    made.setData("import QtQuick 2.12\nimport KVDrivers 1.0\nIPCtlrStripBackend {}\n", QUrl());
    ASSERT_TRUE(made.isError());
    EXPECT_TRUE(made.errorString().contains(QLatin1String("cIPCtlrStripBackend should not be owned by QML forms")))
        << made.errorString().toStdString();
}

// The side's UI manager and one picture per model on a host of the customise form's size.
class IPCtlrAdvancedSetupWidgetTest : public cOfflineSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // The pictures draw with the graphics factory's looks, as in the program.
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineSuiteTest::TearDownTestSuite();
        // The engine, with everything its views made, goes with the suite, after the system.
        cQMLEngineManager::DeleteInstance();
    }

    IPCtlrAdvancedSetupWidgetTest() { mHost.resize(798, 518); }

    static cIPCtlrUIManager& Manager() { return Holder().GetIPCtlrUISetup()->GetUIManager(true); }

    // Selects the unit and waits for the manager to link to it and build its layers.
    static void Select(eIPControllerManagerType type, UWORD slot, UBYTE layers = 1)
    {
        Manager().SelectedSlotChanged(type, slot);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Settle();
                return Manager().GetManagerType() == type && Manager().GetSlot() == slot && Manager().IsLinked();
            },
            10000));
        Manager().SetNumberOfLayers(layers);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Settle();
                return Manager().GetSoftSwitchSettingCopy(UBYTE(layers - 1), 0) != nullptr ||
                       type == IP_CONTROLLER_REMKO;
            },
            10000));
        Manager().UILayerChange(0);
    }

    std::unique_ptr<cIPCtlrAdvancedSetupWidget> Picture(eIPControllerManagerType type)
    {
        auto widget = std::make_unique<cIPCtlrAdvancedSetupWidget>(&Manager(), type, &mHost);
        widget->setGeometry(0, 0, 600, 420);
        return widget;
    }

    // Repeaters' items are not Qt children of the root: the search follows the item tree.
    static QQuickItem* Find(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = Find(child, name))
                return found;
        return nullptr;
    }
    static QQuickItem* Item(cIPCtlrAdvancedSetupWidget& widget, const QString& name)
    {
        return Find(widget.rootObject(), name);
    }

    void Tap(cIPCtlrAdvancedSetupWidget& widget, QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    QWidget mHost;
};

TEST_F(IPCtlrAdvancedSetupWidgetTest, EachModelLoadsItsPictureWithItsStrips)
{
    struct sCase
    {
        eIPControllerManagerType mType;
        const char* mFile;
        const char* mRoot;
        int mStrips;
        int mObjects;
        bool mUtility;
        int mLayerKey;
        int mViewKey;
    };
    const sCase cases[] = {
        {IP_CONTROLLER_REMTA, "qrc:/Setup/IPController/Qml/RemtaAdvancedSetup.qml", "RemtaAdvancedSetup", 6, 4, true,
         12, 18},
        {IP_CONTROLLER_REMVO, "qrc:/Setup/IPController/Qml/RemvoAdvancedSetup.qml", "RemvoAdvancedSetup", 8, 3, true,
         16, 22},
        {IP_CONTROLLER_REMKO, "qrc:/Setup/IPController/Qml/RemkoAdvancedSetup.qml", "RemkoAdvancedSetup", 1, 2, false,
         255, 255},
        {IP_CONTROLLER_GPIO_UNIT, "qrc:/Setup/IPController/Qml/RemgoAdvancedSetup.qml", "RemgoAdvancedSetup", 8, 2,
         false, 255, 255},
    };
    for (const sCase& c : cases)
    {
        const auto widget = Picture(c.mType);
        EXPECT_EQ(widget->source(), QUrl(QLatin1String(c.mFile))) << c.mRoot;
        ASSERT_NE(widget->rootObject(), nullptr) << c.mRoot;
        EXPECT_EQ(widget->rootObject()->objectName(), QLatin1String(c.mRoot));
        EXPECT_TRUE(widget->errors().isEmpty()) << c.mRoot;
        EXPECT_EQ(widget->getNumberOfChannelStrips(), c.mStrips);
        ASSERT_EQ(widget->GetChannelStrips()->size(), c.mStrips);
        for (int i = 0; i < c.mStrips; ++i)
            EXPECT_EQ(widget->GetChannelStrips()->at(i)->GetCount(), c.mObjects) << c.mRoot << i;
        EXPECT_EQ(widget->GetUtilityStrip() != nullptr, c.mUtility) << c.mRoot;
        EXPECT_EQ(widget->getLayerKeyStartIndex(), c.mLayerKey);
        EXPECT_EQ(widget->getViewKeyIndex(), c.mViewKey);
    }
    EXPECT_TRUE(cIPCtlrAdvancedSetupWidget::QmlFileFor(4).isEmpty());
}

TEST_F(IPCtlrAdvancedSetupWidgetTest, TouchesReportTheControlAndItsPartner)
{
    mHost.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
    const auto remgo = Picture(IP_CONTROLLER_GPIO_UNIT);
    const auto remko = Picture(IP_CONTROLLER_REMKO);
    const auto remvo = Picture(IP_CONTROLLER_REMVO);
    const auto remta = Picture(IP_CONTROLLER_REMTA);
    QSignalSpy gpioKeys(remgo.get(), &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed);
    QSignalSpy rotaries(remko.get(), &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed);
    QSignalSpy faders(remvo.get(), &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed);
    QSignalSpy keys(remta.get(), &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed);
    QSignalSpy shifted(remta.get(), &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed);

    remgo->raise();
    Tap(*remgo, Item(*remgo, QStringLiteral("IPCtlrSwitchUIWidget11")));
    ASSERT_EQ(gpioKeys.count(), 1);
    EXPECT_EQ(gpioKeys[0][0].toInt(), 11);

    remko->raise();
    Tap(*remko, Item(*remko, QStringLiteral("IPCtlrRotaryUIWidget0")));
    Tap(*remko, Item(*remko, QStringLiteral("IPCtlrRotaryUIWidget1")));
    ASSERT_EQ(rotaries.count(), 2);
    EXPECT_EQ(rotaries[0], (QList<QVariant>{0, 1}));
    EXPECT_EQ(rotaries[1], (QList<QVariant>{1, 0}));

    remvo->raise();
    Tap(*remvo, Item(*remvo, QStringLiteral("IPCtlrFaderUIWidget3")));
    ASSERT_EQ(faders.count(), 1);
    EXPECT_EQ(faders[0], (QList<QVariant>{3, -1}));

    remta->raise();
    Tap(*remta, Item(*remta, QStringLiteral("IPCtlrSwitchUIWidget18")));
    Tap(*remta, Item(*remta, QStringLiteral("IPCtlrRotaryUIWidget8")));
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys[0][0].toInt(), 18);
    ASSERT_EQ(shifted.count(), 1);
    EXPECT_EQ(shifted[0], (QList<QVariant>{8, 2}));

    // Indices past the model's controls are refused.
    remta->switchWidgetPressed(19);
    remgo->switchWidgetPressed(16);
    remta->continuousControllerWidgetPressed(12, -1);
    remta->continuousControllerWidgetPressed(0, 12);
    remko->continuousControllerWidgetPressed(0, -2);
    EXPECT_EQ(keys.count(), 1);
    EXPECT_EQ(gpioKeys.count(), 1);
    EXPECT_EQ(shifted.count(), 1);
    EXPECT_EQ(rotaries.count(), 2);
}

TEST_F(IPCtlrAdvancedSetupWidgetTest, ShowsTheSelectedModelsLayerAndFollowsChannelColours)
{
    Select(IP_CONTROLLER_REMTA, 1, 2);
    const auto remta = Picture(IP_CONTROLLER_REMTA);
    const auto remvo = Picture(IP_CONTROLLER_REMVO);
    remta->ListenToSignals(true);
    remta->ListenToSignals(true);
    remvo->ListenToSignals(true);
    cColourAndTextObject* key = remta->GetSwitchObject(8);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key, remta->GetChannelStrips()->at(2)->GetObject(cIPCtlrAdvancedSetupWidget::LOWER_KEY));
    EXPECT_EQ(remta->GetSwitchObject(13), remta->GetUtilityStrip()->GetObject(1));
    EXPECT_EQ(remta->GetSwitchObject(19), nullptr);

    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, Strip(CST_INPUT, 2));
    Manager().SetSoftSwitchSetting(0, 8, &mute);
    ASSERT_TRUE(QTest::qWaitFor([&] { return key->GetText1() == QLatin1String("Mute"); }, 5000));
    EXPECT_EQ(key->GetText2(), QLatin1String("Ip 3"));
    EXPECT_EQ(key->GetColour(), cIPCtlrUIUtility::GetQColour(RGB_LED_RED));

    // Another layer than the one shown, or another model, leaves the picture alone.
    const cChannelBasedSoftSetting on(SF_ON, RGB_LED_BLUE, Strip(CST_INPUT, 5));
    Manager().SetSoftSwitchSetting(1, 8, &on);
    Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(key->GetText1(), QLatin1String("Mute"));
    EXPECT_TRUE(remvo->GetSwitchObject(8)->GetText1().isEmpty());
    // The layer shown follows the manager's.
    Manager().UILayerChange(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return key->GetText1() == QLatin1String("On"); }, 5000));
    Manager().UILayerChange(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return key->GetText1() == QLatin1String("Mute"); }, 5000));

    // A rotary takes its channel's colour and follows it; a scene select rotary is white.
    cChannel* input1 = Holder().GetChannelManager()->GetChannel(Strip(CST_INPUT, 0));
    ASSERT_NE(input1, nullptr);
    const cIPCtlrContinuousControllerSetting pan(CCF_PAN, Strip(CST_INPUT, 0), sChannelStripKey(), 0, 74, false, 0,
                                                 false);
    Manager().SetContinuousControllerSetting(0, 6, &pan);
    cColourAndTextObject* shift = remta->GetCCObject(6);
    ASSERT_EQ(shift, remta->GetChannelStrips()->at(0)->GetObject(cIPCtlrAdvancedSetupWidget::CONTINUOUS_CONTROLLER_SHIFT));
    ASSERT_TRUE(QTest::qWaitFor([&] { return remta->GetFollowedChannel(6) == input1; }, 5000));
    EXPECT_EQ(shift->GetText2(), QLatin1String(" Pan"));
    const eLCDBacklightColours before = input1->GetColour();
    const eLCDBacklightColours after = before == LCD_BACKLIGHT_GREEN ? LCD_BACKLIGHT_BLUE : LCD_BACKLIGHT_GREEN;
    input1->SetColour(after);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return input1->GetColour() == after && shift->GetColour() == input1->GetQColour();
        },
        5000));

    const cIPCtlrContinuousControllerSetting scene(CCF_SCENE_SELECT, sChannelStripKey(), sChannelStripKey(), 0, 499,
                                                   false, 0, false);
    Manager().SetContinuousControllerSetting(0, 6, &scene);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shift->GetText1() == QLatin1String("Scene"); }, 5000));
    EXPECT_EQ(shift->GetColour(), QColor(255, 255, 255, 255));
    EXPECT_EQ(remta->GetFollowedChannel(6), nullptr);
    // No longer following: the channel's next colour does not reach the rotary.
    input1->SetColour(before);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return input1->GetColour() == before;
        },
        5000));
    EXPECT_EQ(shift->GetColour(), QColor(255, 255, 255, 255));

    // A channel the configuration does not have is drawn blank.
    const cIPCtlrContinuousControllerSetting missing(CCF_INPUT_LEVEL, Strip(CST_INPUT, 200), sChannelStripKey(),
                                                     0x4500, 0x8A00, true, 0, false);
    Manager().SetContinuousControllerSetting(0, 6, &missing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shift->GetText1().isEmpty(); }, 5000));
    EXPECT_EQ(shift->GetColour(), QColor(0, 0, 0, 0));

    const cUnusedSoftSetting unused;
    Manager().SetSoftSwitchSetting(0, 8, &unused);
    Manager().SetSoftSwitchSetting(1, 8, &unused);
    Manager().SetContinuousControllerSetting(0, 6, &pan);
}

// How many receivers a signal has: a picture that listened twice, or a torn-down one still
// connected, shows here.
struct cReceiverCount : QObject
{
    static int Of(const QObject* sender, const char* signal)
    {
        return static_cast<const cReceiverCount*>(sender)->receivers(signal);
    }
};

int ItemCount(QQuickItem* item)
{
    int count = item != nullptr ? 1 : 0;
    if (item != nullptr)
        for (QQuickItem* child : item->childItems())
            count += ItemCount(child);
    return count;
}

// The rack side's Advanced tab on the offline system, in the suite's dialog.
class IPCtlrCustomiseFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // The pictures draw with the graphics factory's looks, as in the program.
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        // The engine, with everything its views made, goes with the suite, after the system.
        cQMLEngineManager::DeleteInstance();
    }

    IPCtlrCustomiseFormTest()
        : cOfflineFormSuiteTest(QSize(798, 518))
    {
        Select(IP_CONTROLLER_REMTA, 0);
        mCustomise = new cIPCtlrCustomiseForm(true, cControlData(Record()), mForm);
        mForm->AddChildForm(mCustomise);
        mCustomise->show();
        Flush();
    }
    ~IPCtlrCustomiseFormTest() override
    {
        if (mCustomise != nullptr)
            mForm->RemoveChildForm(mCustomise);
        delete mCustomise;
        Manager().UILayerChange(0);
        Manager().SetNumberOfLayers(1);
        Select(IP_CONTROLLER_REMTA, 0);
    }

    static cIPCtlrUIManager& Manager() { return Holder().GetIPCtlrUISetup()->GetUIManager(true); }
    static void Flush()
    {
        for (int round = 0; round < 3; ++round)
        {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static void Select(eIPControllerManagerType type, UWORD slot)
    {
        Manager().SelectedSlotChanged(type, slot);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Flush();
                return Manager().GetManagerType() == type && Manager().GetSlot() == slot && Manager().IsLinked();
            },
            10000));
    }
    cIPCtlrAdvancedSetupWidget* Shown() const
    {
        return mCustomise->GetAdvancedSetupWidget(mCustomise->GetShownManagerType());
    }
    void Tap(cIPCtlrAdvancedSetupWidget& picture, const char* name)
    {
        QQuickItem* item = IPCtlrAdvancedSetupWidgetTest_Find(picture.rootObject(), QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        Flush();
    }
    static QQuickItem* IPCtlrAdvancedSetupWidget_FindIn(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = IPCtlrAdvancedSetupWidget_FindIn(child, name))
                return found;
        return nullptr;
    }
    static QQuickItem* IPCtlrAdvancedSetupWidgetTest_Find(QQuickItem* item, const QString& name)
    {
        return IPCtlrAdvancedSetupWidget_FindIn(item, name);
    }
    void Picture(const QString& name)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        EXPECT_TRUE(mCustomise->grab().save(QStringLiteral(PICTURES_DIR "/") + name + QStringLiteral(".png")));
    }

    cIPCtlrCustomiseForm* mCustomise = nullptr;
};

TEST_F(IPCtlrCustomiseFormTest, ShowsTheSelectedModelsPictureOverItsTitle)
{
    EXPECT_EQ(mCustomise->objectName(), QLatin1String("IPCtlrCustomiseForm"));
    EXPECT_TRUE(mCustomise->IsRackSide());
    EXPECT_EQ(mCustomise->GetInstructionsLabel()->GetText(),
              QLatin1String("Touch strip header to expand, or touch any control to modify its current setting"));
    EXPECT_EQ(mCustomise->GetLayerButtons()->ButtonCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mCustomise->GetLayerButton(i)->objectName(), QStringLiteral("Layer%1Button").arg(i + 1));

    // Keys with functions, so the pictures show colours and, on an expanded strip, texts.
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, Strip(CST_INPUT, 0));
    const cPAFLSoftSetting pafl(RGB_LED_YELLOW, Strip(CST_INPUT, 0), 0, false);
    const cIPCtlrContinuousControllerSetting level(CCF_INPUT_LEVEL, Strip(CST_INPUT, 0), sChannelStripKey(), 0x4500,
                                                   0x8A00, true, 0, false);
    const cIPCtlrContinuousControllerSetting scene(CCF_SCENE_SELECT, sChannelStripKey(), sChannelStripKey(), 0, 499,
                                                   false, 0, false);
    const cLEDOnlySoftSetting output(RGB_LED_GREEN);
    const cUnusedSoftSetting unused;
    const cIPCtlrContinuousControllerSetting none;
    struct sCase
    {
        eIPControllerManagerType mType;
        const char* mPicture;
        bool mLayerButtons;
    };
    const sCase cases[] = {
        {IP_CONTROLLER_REMVO, "IPCtlrCustomiseForm-Remvo", true},
        {IP_CONTROLLER_REMKO, "IPCtlrCustomiseForm-Remko", false},
        {IP_CONTROLLER_GPIO_UNIT, "IPCtlrCustomiseForm-GPIO", false},
        {IP_CONTROLLER_REMTA, "IPCtlrCustomiseForm-Remta", true},
    };
    for (const sCase& c : cases)
    {
        Select(c.mType, 2);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Flush();
                return mCustomise->GetShownManagerType() == c.mType;
            },
            5000));
        for (int type = 0; type < 4; ++type)
        {
            cIPCtlrAdvancedSetupWidget* picture = mCustomise->GetAdvancedSetupWidget(type);
            EXPECT_EQ(picture->isVisible(), type == c.mType) << c.mPicture << type;
            EXPECT_EQ(picture->IsListening(), type == c.mType) << c.mPicture << type;
        }
        EXPECT_EQ(mCustomise->GetLayerButton(0)->isVisible(), c.mLayerButtons) << c.mPicture;
        EXPECT_EQ(Shown()->geometry(), cIPCtlrCustomiseForm::PictureGeometry(c.mType));

        if (c.mType == IP_CONTROLLER_GPIO_UNIT)
        {
            Manager().SetSoftSwitchSetting(0, 0, &mute);
            Manager().SetSoftLEDSetting(0, 1, &output);
        }
        else if (c.mType != IP_CONTROLLER_REMKO)
        {
            Manager().SetSoftSwitchSetting(0, 0, &mute);
            Manager().SetSoftSwitchSetting(0, c.mType == IP_CONTROLLER_REMTA ? 6 : 8, &pafl);
        }
        Manager().SetContinuousControllerSetting(0, 0, &level);
        if (c.mType == IP_CONTROLLER_REMKO || c.mType == IP_CONTROLLER_REMTA)
            Manager().SetContinuousControllerSetting(0, c.mType == IP_CONTROLLER_REMKO ? 1 : 6, &scene);
        cColourAndTextObject* first = c.mType == IP_CONTROLLER_REMKO ? Shown()->GetCCObject(0) : Shown()->GetSwitchObject(0);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Flush();
                return !first->GetText1().isEmpty();
            },
            5000))
            << c.mPicture;
        // The GPIO unit's strips are always expanded.
        if (c.mType != IP_CONTROLLER_GPIO_UNIT)
            QMetaObject::invokeMethod(Shown()->rootObject(), "expandStrip", Q_ARG(QVariant, 0));
        Flush();
        Picture(QLatin1String(c.mPicture));

        if (c.mType == IP_CONTROLLER_GPIO_UNIT)
        {
            Manager().SetSoftSwitchSetting(0, 0, &unused);
            Manager().SetSoftLEDSetting(0, 1, &unused);
        }
        else if (c.mType != IP_CONTROLLER_REMKO)
        {
            Manager().SetSoftSwitchSetting(0, 0, &unused);
            Manager().SetSoftSwitchSetting(0, c.mType == IP_CONTROLLER_REMTA ? 6 : 8, &unused);
        }
        Manager().SetContinuousControllerSetting(0, 0, &none);
        if (c.mType == IP_CONTROLLER_REMKO || c.mType == IP_CONTROLLER_REMTA)
            Manager().SetContinuousControllerSetting(0, c.mType == IP_CONTROLLER_REMKO ? 1 : 6, &none);
    }
}

TEST_F(IPCtlrCustomiseFormTest, LayerButtonsChooseTheLayerTheEditorsOpenOn)
{
    Manager().SetNumberOfLayers(3);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Flush();
            return Manager().GetSoftSwitchSettingCopy(2, 0) != nullptr && !mCustomise->GetLayerButton(3)->isEnabled();
        },
        5000));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mCustomise->GetLayerButton(i)->isEnabled(), i < 3) << i;
    mCustomise->NumberOfLayersUpdatedSlot(7);
    EXPECT_TRUE(mCustomise->GetLayerButton(2)->isEnabled());
    EXPECT_FALSE(mCustomise->GetLayerButton(3)->isEnabled());

    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, Strip(CST_INPUT, 4));
    Manager().SetSoftSwitchSetting(1, 0, &mute);
    Touch(mCustomise->GetLayerButton(1));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Flush();
            return Shown()->GetSwitchObject(0)->GetText2() == QLatin1String("Ip 5");
        },
        5000));
    EXPECT_EQ(Manager().GetCurrentUILayer(), 1);
    EXPECT_EQ(mCustomise->GetCurrentLayer(), 1);

    Tap(*Shown(), "IPCtlrSwitchUIWidget0");
    cIPCtlrSoftKeyAdvancedSetupForm* keyEditor = mCustomise->GetSoftKeyAdvancedSetupForm();
    ASSERT_TRUE(keyEditor->IsDisplayed());
    EXPECT_EQ(keyEditor->GetLayerIndex(), 1);
    EXPECT_EQ(keyEditor->GetKeyIndex(), 0);
    keyEditor->Close();
    Flush();

    // A layer chosen elsewhere moves the buttons and the editors' layer.
    Manager().UILayerChange(2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Flush();
            return mCustomise->GetCurrentLayer() == 2;
        },
        5000));
    EXPECT_EQ(mCustomise->GetLayerButtons()->GetSelectedButton(), mCustomise->GetLayerButton(2));
    Tap(*Shown(), "IPCtlrRotaryUIWidget7");
    cIPCtlrContinuousControllerAdvancedSetupForm* rotaryEditor = mCustomise->GetCCAdvancedSetupForm();
    ASSERT_TRUE(rotaryEditor->IsDisplayed());
    EXPECT_EQ(rotaryEditor->GetLayerIndex(), 2);
    EXPECT_EQ(rotaryEditor->GetCCIndex(), 7);
    EXPECT_EQ(rotaryEditor->GetPairedCCIndex(), 1);
    rotaryEditor->Cancel();
    Flush();

    // A GPIO output opens the key editor on its key index.
    Select(IP_CONTROLLER_GPIO_UNIT, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Flush();
            return mCustomise->GetShownManagerType() == IP_CONTROLLER_GPIO_UNIT;
        },
        5000));
    Tap(*Shown(), "IPCtlrSwitchUIWidget12");
    EXPECT_EQ(keyEditor->GetKeyIndex(), 12);
    keyEditor->Close();

    const cUnusedSoftSetting unused;
    Manager().SetSoftSwitchSetting(1, 0, &unused);
}

// Switching units again and again on the Advanced tab: one picture listens at a time, each
// connected once, and the pictures neither grow nor leave QML objects behind (run under the
// address sanitizer's leak check).
TEST_F(IPCtlrCustomiseFormTest, SwitchingUnitsLeavesNoStaleLinkOrQmlObject)
{
    const char* const switchSignal = SIGNAL(SwitchSettingChanged(UBYTE, UWORD));
    const char* const layerSignal = SIGNAL(UILayerChanged(UBYTE));
    const char* const mixerSignal = SIGNAL(MixerConfigurationChanged(bool));
    const int switchReceivers = cReceiverCount::Of(&Manager(), switchSignal);
    const int layerReceivers = cReceiverCount::Of(&Manager(), layerSignal);
    const int mixerReceivers = cReceiverCount::Of(&Holder(), mixerSignal);
    int items[4];
    for (int type = 0; type < 4; ++type)
        items[type] = ItemCount(mCustomise->GetAdvancedSetupWidget(type)->rootObject());

    const eIPControllerManagerType order[] = {IP_CONTROLLER_REMVO, IP_CONTROLLER_GPIO_UNIT, IP_CONTROLLER_REMKO,
                                              IP_CONTROLLER_REMTA};
    for (int round = 0; round < 100; ++round)
    {
        const eIPControllerManagerType type = order[round % 4];
        Manager().SelectedSlotChanged(type, UWORD(round % 8));
        // The form follows the selection as the manager announces it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Flush();
                return mCustomise->GetShownManagerType() == type;
            },
            5000))
            << round;
        int listening = 0;
        for (int picture = 0; picture < 4; ++picture)
            listening += mCustomise->GetAdvancedSetupWidget(picture)->IsListening() ? 1 : 0;
        ASSERT_EQ(listening, 1) << round;
        ASSERT_EQ(cReceiverCount::Of(&Manager(), switchSignal), switchReceivers) << round;
    }
    EXPECT_EQ(cReceiverCount::Of(&Manager(), layerSignal), layerReceivers);
    EXPECT_EQ(cReceiverCount::Of(&Holder(), mixerSignal), mixerReceivers);
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(ItemCount(mCustomise->GetAdvancedSetupWidget(type)->rootObject()), items[type]) << type;

    // Torn down, the form leaves the managers as it found them.
    mForm->RemoveChildForm(mCustomise);
    delete mCustomise;
    mCustomise = nullptr;
    Flush();
    EXPECT_EQ(cReceiverCount::Of(&Manager(), switchSignal), switchReceivers - 1);
}

} // namespace
