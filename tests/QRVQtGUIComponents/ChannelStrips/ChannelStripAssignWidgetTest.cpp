#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelMapperBase.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kChannelMapper = "Channel Mapper";
constexpr UWORD kSignalGeneratorBase = 0x10E7;

// The containers and buttons are each case's own, and what a case switches on the rack's channel
// mapper, the signal generator's mixes, is switched off again after it, as the rack starts: so one
// offline system and dialog serve the suite. A case that changes the mixer puts it back itself.
class ChannelStripAssignWidgetTest : public cOfflineFormSuiteTest
{
protected:
    ~ChannelStripAssignWidgetTest() override
    {
        const cNetObject* mapper = RackObject(kChannelMapper);
        if (mapper == nullptr)
            return;
        for (UWORD mix = 0; mix < NUMBER_OF_PATCH_MIX_NUMBERS; ++mix)
            PostToObject(System().Rack().System(), *mapper, UWORD(kSignalGeneratorBase + mix), {0});
    }
    cChannelStripAssignContainerWidget* Container(QList<eChannelStripType> types,
                                                  const char* base = "SigGen Assign Switch",
                                                  const char* path = kChannelMapper)
    {
        auto* container = new cChannelStripAssignContainerWidget(QRect(0, 0, 780, 400), base, path,
                                                                 kSignalGeneratorBase, cControlData(mRecord), mForm,
                                                                 std::move(types), 8, 89, 56, Qt::Horizontal);
        container->show();
        Settle();
        return container;
    }
    static cChannelStripAssignWidget* ButtonOf(cChannelStripAssignContainerWidget* container, eChannelStripType type)
    {
        for (cChannelStripAssignWidget* button : container->GetButtons())
            if (button->GetChannel()->GetChannelStripKey().mChannelStripType == type)
                return button;
        return nullptr;
    }
    static sMixerConfigurationSettings RackMixer()
    {
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
    }
    // The rack's mixer as the screen learns of a change.
    void Configure(const sMixerConfigurationSettings& mixer)
    {
        cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
        mixer.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::GetKVNetMessageLength());
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
        Holder().NewMixerConfiguration(false);
        Settle();
    }
    UWORD ParameterOf(const cChannelStripAssignWidget* button) const
    {
        return UWORD(kSignalGeneratorBase + cProjectUIUtility::CurrentMixerConfiguration().GetNumberOfMixChannel(
                                                button->GetChannel()->GetChannelStripKey()));
    }
};

TEST_F(ChannelStripAssignWidgetTest, AuxesStartANewRowOnlyWhenAsked)
{
    cChannelStripAssignContainerWidget* container = Container({CST_MONO_GROUP, CST_MONO_AUX});
    int groups = 0;
    for (cChannel* channel : container->GetChannels())
        groups += channel->GetChannelStripKey().mChannelStripType == CST_MONO_GROUP;
    ASSERT_GT(groups, 0);
    ASSERT_GT(container->GetChannels().size(), groups) << "the rack has auxes";
    ASSERT_NE(groups % 8, 0) << "a full last row of groups would start the auxes on a new row anyway";

    // One run: the first aux follows the last group in its row.
    EXPECT_EQ(container->GetCells().at(groups), QPoint(groups % 8, groups / 8));
    EXPECT_EQ(container->GetCells().at(groups - 1), QPoint((groups - 1) % 8, (groups - 1) / 8));

    container->UseNewRowForEachChannelType(true);
    EXPECT_EQ(container->GetCells().at(groups), QPoint(0, (groups - 1) / 8 + 1));
    EXPECT_EQ(container->GetButtons().at(groups)->size(), QSize(89, 56));
    SavePicture(container, "assign-container");
}

TEST_F(ChannelStripAssignWidgetTest, AButtonSwitchesItsMixOnTheChannelMapper)
{
    cChannelStripAssignContainerWidget* container = Container({CST_MONO_AUX});
    cChannelStripAssignWidget* aux = ButtonOf(container, CST_MONO_AUX);
    ASSERT_NE(aux, nullptr);
    ASSERT_NE(aux->GetSwitchDriver(), nullptr);
    EXPECT_EQ(aux->GetTypeLabel()->GetText(),
              aux->GetChannel()->GetChannelTypeShortName() + " " + aux->GetChannel()->GetChannelNumberString());
    const UWORD parameter = ParameterOf(aux);

    aux->Pressed();
    Settle();
    EXPECT_EQ(RackParameter(kChannelMapper, parameter), std::vector<UBYTE>{1});
    EXPECT_TRUE(aux->IsOn());
    EXPECT_EQ(aux->GetLed()->Colour(), QColor(0, 255, 0));
    EXPECT_EQ(aux->GetNameLabel()->FontStyle().mColour->rgb(), QColor(Qt::white).rgb());
    SavePicture(aux, "assign-button-on");

    aux->Pressed();
    Settle();
    EXPECT_EQ(RackParameter(kChannelMapper, parameter), std::vector<UBYTE>{0});
    EXPECT_FALSE(aux->IsOn());
    EXPECT_EQ(aux->GetLed()->Colour(), QColor(50, 50, 50));
    EXPECT_EQ(aux->GetNameLabel()->FontStyle().mColour->rgb(), QColor(209, 211, 212).rgb());
    SavePicture(aux, "assign-button-off");

    // A rebuild for a new mixer configuration relinks every button to its mix's parameter. The
    // new button may take the old one's address, so the old one is followed by a guarded pointer.
    const QPointer<cChannelStripAssignWidget> old(aux);
    container->MixerConfigurationChanged();
    Settle();
    cChannelStripAssignWidget* again = ButtonOf(container, CST_MONO_AUX);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(old.isNull()) << "the rebuild makes new buttons";
    again->Pressed();
    Settle();
    EXPECT_EQ(RackParameter(kChannelMapper, ParameterOf(again)), std::vector<UBYTE>{1});

    testing::internal::CaptureStdout();
    again->CreateSwitchDriver("Another");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("SwitchWidgetDriver already exists!"), std::string::npos);
}

// The screen learns of a mixer with two groups and two auxes fewer: the aux buttons that are left
// are linked again, each to the parameter of its new mix number.
TEST_F(ChannelStripAssignWidgetTest, FewerAuxesAfterAMixerChangeRelinkTheRest)
{
    const sMixerConfigurationSettings original = RackMixer();
    const auto configure = [&](const sMixerConfigurationSettings& mixer) { Configure(mixer); };
    ASSERT_GE(original.mNumberOfMonoGroups, 2);
    ASSERT_GE(original.mNumberOfMonoAuxes, 3);
    cChannelStripAssignContainerWidget* container = Container({CST_MONO_AUX});
    const int auxes = container->GetButtons().size();
    const UWORD before = ParameterOf(container->GetButtons().first());

    sMixerConfigurationSettings fewer = original;
    fewer.mNumberOfMonoGroups = UBYTE(fewer.mNumberOfMonoGroups - 2);
    fewer.mNumberOfMonoAuxes = UBYTE(fewer.mNumberOfMonoAuxes - 2);
    configure(fewer);
    ASSERT_EQ(container->GetButtons().size(), auxes - 2);
    cChannelStripAssignWidget* first = container->GetButtons().first();
    const UWORD after = ParameterOf(first);
    EXPECT_LT(after, before) << "the auxes' mix numbers moved down with the groups";
    first->Pressed();
    Settle();
    EXPECT_EQ(RackParameter(kChannelMapper, after), std::vector<UBYTE>{1});
    first->Pressed();
    Settle();
    configure(original);
    EXPECT_EQ(container->GetButtons().size(), auxes);
}

// Hidden at a mixer change (the window's talkback panel, through a show recall), the panel lets
// its buttons and their drivers go at once and builds the new ones only when it is next shown,
// each linked to its new mix.
TEST_F(ChannelStripAssignWidgetTest, AHiddenPanelBuildsItsButtonsForTheNewMixerWhenShown)
{
    const sMixerConfigurationSettings original = RackMixer();
    ASSERT_GE(original.mNumberOfMonoAuxes, 3);
    cChannelStripAssignContainerWidget* container = Container({CST_MONO_AUX});
    const int auxes = container->GetButtons().size();
    const QPointer<cChannelStripAssignWidget> old(container->GetButtons().first());
    container->hide();

    sMixerConfigurationSettings fewer = original;
    fewer.mNumberOfMonoAuxes = UBYTE(fewer.mNumberOfMonoAuxes - 2);
    Configure(fewer);
    EXPECT_TRUE(old.isNull()) << "the old button, its driver and its link are gone";
    EXPECT_TRUE(container->GetButtons().isEmpty());

    container->show();
    Settle();
    ASSERT_EQ(container->GetButtons().size(), auxes - 2);
    cChannelStripAssignWidget* first = container->GetButtons().first();
    first->Pressed();
    Settle();
    EXPECT_EQ(RackParameter(kChannelMapper, ParameterOf(first)), std::vector<UBYTE>{1});
    first->Pressed();
    Settle();
    Configure(original);
    EXPECT_EQ(container->GetButtons().size(), auxes) << "shown, it is rebuilt at once";
}

TEST_F(ChannelStripAssignWidgetTest, AMainAsksBeforeItSwitchesOn)
{
    cChannelStripAssignContainerWidget* container = Container({CST_MAIN});
    cChannelStripAssignWidget* main = ButtonOf(container, CST_MAIN);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetHighlight()->BorderHighlightColour(), QColor(255, 0, 0));
    QSignalSpy asked(container, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);

    main->Pressed();
    Settle();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(main->IsOn()) << "nothing switches before the answer";
    Q_EMIT container->MainsChannelSelectConfirmSignal(0);
    Settle();
    EXPECT_FALSE(main->IsOn());

    main->Pressed();
    Q_EMIT container->MainsChannelSelectConfirmSignal(1);
    Settle();
    EXPECT_TRUE(main->IsOn());
    EXPECT_EQ(RackParameter(kChannelMapper, ParameterOf(main)), std::vector<UBYTE>{1});

    // An answer with no question pending, and switching off, ask nothing.
    Q_EMIT container->MainsChannelSelectConfirmSignal(1);
    main->Pressed();
    Settle();
    EXPECT_EQ(asked.count(), 2);
    EXPECT_FALSE(main->IsOn());
}

TEST_F(ChannelStripAssignWidgetTest, NamesTooLongForANetObjectAreRefusedNotCut)
{
    const std::string longBase(64, 'B');
    const std::string longPath(128, 'P');
    const std::string fitsAlone(58, 'b');
    struct sCase
    {
        const char* mWhat;
        const char* mBase;
        const char* mPath;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"a base of 64 characters", longBase.c_str(), kChannelMapper, "driver name base of 64 characters refused"},
        {"a path of 128 characters", "SigGen Assign Switch", longPath.c_str(), "target object path of 128 characters"},
        {"a base that fits alone but not with the strip", fitsAlone.c_str(), kChannelMapper,
         "too long for a net object"},
    };
    for (const sCase& c : cases) {
        const std::string base = c.mBase;
        testing::internal::CaptureStdout();
        cChannelStripAssignContainerWidget* container = Container({CST_MONO_AUX}, base.c_str(), c.mPath);
        const std::string traces = testing::internal::GetCapturedStdout();
        EXPECT_NE(traces.find(c.mTrace), std::string::npos) << c.mWhat << ": " << traces;
        ASSERT_FALSE(container->GetButtons().isEmpty()) << c.mWhat;
        EXPECT_EQ(container->GetButtons().first()->GetSwitchDriver(), nullptr) << c.mWhat;
        delete container;
    }

    // Sizes kept in 8 bits hold at 255 instead of wrapping round.
    cChannelStripAssignContainerWidget* container = Container({CST_MONO_AUX});
    container->SetStripWidth(300);
    EXPECT_EQ(container->GetStripWidth(), 255);
    container->SetStripHeight(56);
    EXPECT_EQ(container->GetStripHeight(), 56);
}

// On a large scaling factor the labels' 8-bit boxes hold at 255 pixels instead of wrapping round
// to a sliver.
TEST_F(ChannelStripAssignWidgetTest, LabelBoxesHoldAt255PixelsOnALargeScale)
{
    cScreenScaling::SetScalingFactor(5.0);
    cChannelStripAssignWidget button(QSize(300, 200), Channel(CST_MONO_AUX, 0), cControlData(mRecord), Qt::Horizontal);
    cRotaryAssignWidget rotary(QSize(300, 200));
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(button.GetTypeLabel()->width(), 255);
    EXPECT_EQ(rotary.TypeLabel()->width(), 255);
    EXPECT_EQ(rotary.TypeLabel()->height(), 150);
}

} // namespace
