// Cases of the remote controller set-up forms: the Advanced tab's pictures, the texts of their
// controls and the customise form that opens the editors.
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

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

} // namespace
