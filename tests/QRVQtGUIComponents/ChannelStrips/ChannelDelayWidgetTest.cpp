#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "tests/support/KVNetTestSystem.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/ChannelChanges.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGridLayout>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kFirstInputDelay = "Delay, Input Channel 01 - Intermediate";

std::vector<UBYTE> WordBytes(UWORD value)
{
    cKVNetMessage message(2);
    message.SetDataBufferUWORD(value, 0);
    return PayloadOf(message);
}

// The containers and panels are each case's own. What a case changes of the system is put back
// after it: the delays and bypass it works on the rack, the selected channel, and, through the
// fixture, the stereo pair it makes and the name it gives; so one offline system and dialog serve
// the suite.
class ChannelDelayWidgetTest : public cOfflineFormSuiteTest
{
protected:
    ChannelDelayWidgetTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
        , mSelected(Holder().GetCurrentlySelectedChannel())
    {
        const QByteArray firstAux = QString::asprintf("Delay, Mix Channel %02d - Intermediate",
                                                      Channel(CST_MONO_AUX, 0)->GetMixNumber() + 1).toLatin1();
        const std::pair<QByteArray, UWORD> worked[] = {{kFirstInputDelay, cChannelDelayWidget::kDelayParameter},
                                                       {kFirstInputDelay, cChannelDelayWidget::kBypassParameter},
                                                       {firstAux, cChannelDelayWidget::kDelayParameter}};
        for (const auto& [name, parameter] : worked)
            mRackValues.push_back({name, parameter, RackParameter(name.constData(), parameter)});
    }
    ~ChannelDelayWidgetTest() override
    {
        for (const sRackValue& value : mRackValues) {
            const cNetObject* object = RackObject(value.mObject.constData());
            if (object != nullptr && !value.mBytes.empty())
                PostToObject(System().Rack().System(), *object, value.mParameter, value.mBytes);
        }
        Select(mSelected);
    }
    cChannelDelayWidgetContainer* Container(QList<eChannelStripType> types, QSize area = QSize(780, 590),
                                            UBYTE columns = 8)
    {
        auto* container = new cChannelDelayWidgetContainer(QRect(QPoint(5, 5), area), std::move(types),
                                                           QSize(90, 120), columns, cControlData(mRecord), mForm);
        container->show();
        Settle();
        return container;
    }
    static QString Text(cChannelDelayWidget* panel)
    {
        QCoreApplication::processEvents();
        // Value and units as one reads them.
        return panel->GetValueWidget()->GetText().simplified();
    }
    // A value typed into the field, as its driver sends it on.
    void Type(cChannelDelayWidget* panel, UWORD value)
    {
        panel->GetValueDriver()->PostContinuousControllerValue(value);
        Settle();
    }

    cChannelChanges mChanges{*Holder().GetChannelManager()};

private:
    // A parameter of the rack as the case found it.
    struct sRackValue
    {
        QByteArray mObject;
        UWORD mParameter;
        std::vector<UBYTE> mBytes;
    };
    std::vector<sRackValue> mRackValues;
    cChannel* const mSelected;
};

TEST_F(ChannelDelayWidgetTest, TheFirstInputsPanelWorksTheRacksDelay)
{
    cChannelDelayWidgetContainer* container = Container({CST_INPUT});
    ASSERT_FALSE(container->GetDelayWidgets().isEmpty());
    cChannelDelayWidget* panel = container->GetDelayWidgets().first();
    EXPECT_EQ(panel->GetTargetObject(), kFirstInputDelay);
    ASSERT_TRUE(panel->IsLinked());
    EXPECT_EQ(panel->GetValueWidget()->objectName(), "DelayValueChannel1");
    EXPECT_EQ(panel->GetBypassSwitch()->objectName(), "BypassChannel1");

    Type(panel, 4800);
    EXPECT_EQ(RackParameter(kFirstInputDelay, cChannelDelayWidget::kDelayParameter), WordBytes(4800));
    EXPECT_EQ(panel->GetBypassSwitch()->GetLabelText(), "In") << "the rack's delay starts in";

    PostToObject(System().Rack().System(), *RackObject(kFirstInputDelay), cChannelDelayWidget::kBypassParameter, {1});
    Settle();
    EXPECT_EQ(panel->GetBypassSwitch()->GetLabelText(), "Out");

    // One value in every unit; distances at 20 degrees, truncated to two places.
    struct sCase
    {
        UBYTE mUnits;
        const char* mText;
    };
    const sCase cases[] = {{0, "50.00 ms"}, {1, "17.17 m"}, {2, "56.32 ft"}, {3, "4800 S"}};
    container->SetTemperature(20.0f);
    for (const sCase& c : cases) {
        container->DelayUnitsChanged(c.mUnits);
        EXPECT_EQ(Text(panel), c.mText) << int(c.mUnits);
    }
    EXPECT_FLOAT_EQ(float(panel->GetValueDriver()->GetValueInterpreter()->Exponent()), 0.606f * 20.0f + 331.3f);

    // A rename on the rack shows, cut to the panel's label width.
    mChanges.Rename(Channel(CST_INPUT, 0), QStringLiteral("Kick In"));
    Settle();
    EXPECT_EQ(panel->GetNameDisplay()->GetText(), "Kick In");
    mChanges.Rename(Channel(CST_INPUT, 0), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    Settle();
    EXPECT_TRUE(panel->GetNameDisplay()->GetText().endsWith(QChar(0x2026)))
        << panel->GetNameDisplay()->GetText().toStdString();

    SavePicture(container, "delay-grid-inputs");
}

TEST_F(ChannelDelayWidgetTest, InputsStopAt32767SamplesAndMixesAt65535)
{
    cChannelDelayWidgetContainer* inputs = Container({CST_INPUT});
    cChannelDelayWidget* input = inputs->GetDelayWidgets().first();
    EXPECT_EQ(input->GetValueDriver()->GetControllerRangeUpper(), 32767);
    Type(input, 40000);
    EXPECT_EQ(RackParameter(kFirstInputDelay, cChannelDelayWidget::kDelayParameter), WordBytes(32767));
    EXPECT_EQ(Text(input), "341.32 ms");
    // A value past the range from the unit itself is shown at the range's end.
    Type(input, 0);
    PostToObject(System().Rack().System(), *RackObject(kFirstInputDelay), cChannelDelayWidget::kDelayParameter, WordBytes(40000));
    Settle();
    EXPECT_EQ(Text(input), "341.32 ms");

    cChannelDelayWidgetContainer* mixes = Container({CST_MONO_AUX, CST_MAIN});
    ASSERT_FALSE(mixes->GetDelayWidgets().isEmpty());
    cChannelDelayWidget* aux = mixes->GetDelayWidgets().first();
    EXPECT_EQ(aux->GetValueDriver()->GetControllerRangeUpper(), 65535);
    ASSERT_TRUE(aux->IsLinked());
    const QByteArray target = QString::asprintf("Delay, Mix Channel %02d - Intermediate",
                                                   aux->GetChannel()->GetMixNumber() + 1).toLatin1();
    Type(aux, 65535);
    EXPECT_EQ(RackParameter(target.constData(), cChannelDelayWidget::kDelayParameter), WordBytes(65535));
    EXPECT_EQ(Text(aux), "682.65 ms");
    SavePicture(mixes, "delay-grid-mixes");
}

TEST_F(ChannelDelayWidgetTest, AStereoPairIsWorkedThroughItsLeftInput)
{
    mChanges.MakeInputPairStereo(2);
    cChannelDelayWidgetContainer* container = Container({CST_INPUT});

    cChannelDelayWidget* pair = container->GetDelayWidgets().at(4);
    EXPECT_EQ(pair->GetTitleDisplay()->GetText(), cProjectUIUtility::GetChannelTypeShortName(CST_INPUT, true) + " 5/6");
    EXPECT_EQ(pair->GetTargetObject(), "Delay, Input Channel 05 - Intermediate");
    EXPECT_TRUE(pair->IsLinked());
    EXPECT_EQ(pair->GetValueWidget()->objectName(), "StereoDelayValueChannel5");
    EXPECT_EQ(container->GetDelayWidgets().at(5)->GetChannel(), Channel(CST_INPUT, 6)) << "the pair has one panel";

    // A panel made for the right-hand input itself links nowhere.
    testing::internal::CaptureStdout();
    cChannelDelayWidget right(0, 0.0f, QSize(90, 120), cControlData(mRecord), Channel(CST_INPUT, 5));
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(right.IsLinked());
    EXPECT_NE(traces.find("Input delay widget trying to link RHS of stereo channel."), std::string::npos);
}

// A panel made for a channel that is neither an input nor a mix (a DCA) says so as it binds and
// again as it would link, and links nowhere.
TEST_F(ChannelDelayWidgetTest, APanelOfANeitherInputNorMixChannelLinksNowhere)
{
    cChannel* dca = Channel(CST_DCA, 0);
    ASSERT_NE(dca, nullptr);
    const char* kBinding = "Channel is not of type Input or Mix Output!";
    const char* kLinking = "Cannot Create Assignment. Channel is not of type Input or Mix Output!";
    const int bindingBefore = Log().CountErrorsExactly(kBinding);
    const int linkingBefore = Log().CountErrorsExactly(kLinking);
    cChannelDelayWidget panel(0, 0.0f, QSize(90, 120), cControlData(mRecord), dca);
    EXPECT_EQ(Log().CountErrorsExactly(kBinding) - bindingBefore, 1);
    EXPECT_EQ(Log().CountErrorsExactly(kLinking) - linkingBefore, 1);
    EXPECT_FALSE(panel.IsLinked());
    EXPECT_TRUE(panel.GetTargetObject().isEmpty());
    EXPECT_EQ(panel.GetValueDriver()->GetControllerRangeUpper(), 0);
}

TEST_F(ChannelDelayWidgetTest, TheGridLeavesRoomForTheScrollBarOnlyWhenItsRowsOverflow)
{
    const double scale = cScreenScaling::GetScalingFactor();
    cChannelDelayWidgetContainer* inputs = Container({CST_INPUT}, QSize(780, 300));
    const int count = inputs->GetDelayWidgets().size();
    ASSERT_GT(count, 16);
    EXPECT_EQ(inputs->GetGrid()->rowCount(), (count + 7) / 8);
    EXPECT_EQ(inputs->GetGrid()->horizontalSpacing(), int((780 - 20 * scale - 8 * 90) / 8));

    cChannelDelayWidgetContainer* mains = Container({CST_MAIN}, QSize(780, 300));
    EXPECT_EQ(mains->GetGrid()->rowCount(), 1);
    EXPECT_EQ(mains->GetGrid()->horizontalSpacing(), int(8 * scale));

    // A grid wider than its container gets no spacing, not a negative one wrapped round.
    inputs->resize(400, 300);
    inputs->ConfigurationChanged();
    EXPECT_EQ(inputs->GetGrid()->horizontalSpacing(), 0);

    // A rebuild keeps the unit and temperature for the new panels.
    inputs->DelayUnitsChanged(3);
    testing::internal::CaptureStdout();
    inputs->DelayUnitsChanged(4);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Delay unit 4 out of range"), std::string::npos);
    EXPECT_EQ(inputs->GetDelayUnits(), 3);
    inputs->ConfigurationChanged();
    Settle();
    Type(inputs->GetDelayWidgets().first(), 96);
    EXPECT_EQ(Text(inputs->GetDelayWidgets().first()), "96 S");
}

TEST_F(ChannelDelayWidgetTest, TheSelectedChannelTakesTheRotaryOnlyWhileShownAndPermitted)
{
    cChannelDelayWidgetContainer* container = Container({CST_INPUT});
    ASSERT_TRUE(mForm->IsShowing());
    auto connected = [container](int index) {
        return container->GetDelayWidgets().at(index)->GetValueWidget()->IsControlConnected();
    };

    Select(Channel(CST_INPUT, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(container->GetSelectedChannel(), Channel(CST_INPUT, 3));
    EXPECT_TRUE(connected(3));
    Select(Channel(CST_INPUT, 40));
    QCoreApplication::processEvents();
    EXPECT_TRUE(connected(40));
    EXPECT_FALSE(connected(3)) << "one field at a time";
    EXPECT_GT(container->GetScrollArea()->verticalScrollBar()->value(), 0) << "scrolled to the panel";

    // Another strip type leaves everything as it was.
    const int scrolled = container->GetScrollArea()->verticalScrollBar()->value();
    Select(Channel(CST_MONO_AUX, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(container->GetSelectedChannel(), Channel(CST_INPUT, 40));
    EXPECT_EQ(container->GetScrollArea()->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(connected(40));

    // Without the input delay permission the fields let go and the next selection takes none.
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(14), false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(connected(40));
    Select(Channel(CST_INPUT, 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(connected(2));

    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(14), true);
    container->CurrentlyShowing(false);
    Select(Channel(CST_INPUT, 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(connected(1)) << "the form is about to hide";

    // A hidden form's grid takes no rotary either.
    container->CurrentlyShowing(true);
    mHolder->AboutToHideForm();
    ASSERT_FALSE(mForm->IsShowing());
    Select(Channel(CST_INPUT, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(container->GetSelectedChannel(), Channel(CST_INPUT, 5));
    EXPECT_FALSE(connected(5));
    mHolder->AboutToShowForm();
    Select(Channel(CST_INPUT, 6));
    QCoreApplication::processEvents();
    EXPECT_TRUE(connected(6));
}

TEST_F(ChannelDelayWidgetTest, EveryChannelsPanelIsMadeInItsPlaceUnderThePermissionOverlay)
{
    auto* container = new cChannelDelayWidgetContainer(QRect(5, 5, 780, 300), {CST_INPUT}, QSize(90, 120), 8,
                                                       cControlData(mRecord), mForm);
    const int pitch = 120 + container->GetGrid()->verticalSpacing();
    const QList<cChannelDelayWidget*>& every = container->GetDelayWidgets();
    ASSERT_EQ(every.size(), container->GetChannels().size());
    EXPECT_EQ(container->GetContent()->findChildren<cChannelDelayWidget*>().size(), every.size())
        << "made with the grid, the rows out of view too";
    const QWidget* top = qobject_cast<QWidget*>(container->GetContent()->children().last());
    EXPECT_NE(qobject_cast<const cPermissionBlockingWidget*>(top), nullptr);

    container->show();
    QCoreApplication::processEvents();
    for (int k = 0; k < every.size(); ++k) {
        ASSERT_NE(every.at(k), nullptr) << k;
        EXPECT_EQ(every.at(k)->GetChannel(), container->GetChannels().at(k));
        EXPECT_EQ(every.at(k)->geometry().top(), (k / 8) * pitch) << k;
    }

    // What the grid is told reaches every panel; a rebuild keeps it.
    container->DelayUnitsChanged(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Text(every.last()).endsWith("S")) << Text(every.last()).toStdString();
    container->ConfigurationChanged();
    QCoreApplication::processEvents();
    ASSERT_EQ(container->GetDelayWidgets().size(), container->GetChannels().size());
    EXPECT_TRUE(Text(container->GetDelayWidgets().last()).endsWith("S"));
}

TEST_F(ChannelDelayWidgetTest, EachListOfStripTypesHasItsDelayPermission)
{
    struct sCase
    {
        QList<eChannelStripType> mTypes;
        int mPermission;
    };
    const sCase cases[] = {
        {{CST_INPUT}, 14},           {{CST_STEREO_GROUP, CST_INPUT}, 14}, {{CST_MONO_AUX}, 21},
        {{CST_MAIN}, 21},            {{CST_STEREO_MATRIX}, 21},           {{CST_FX_RETURN}, 50},
        {{}, 50},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(int(cChannelDelayWidgetContainer::PermissionFor(c.mTypes)), c.mPermission);
}

// On a live rack the panels name the rack's objects behind its prefix, the host name and "/":
// the host name alone in front of "Delay, ..." names nothing there.
TEST(ChannelDelayWidgetOnALiveRackTest, ThePanelsObjectIsBehindTheRacksPrefix)
{
    cKVNetTestSystem system;
    const cUILooks looks(ProjectLooks());
    cDiscovery::Instance()->Connect("Korvo", nullptr, false);
    {
        cChannel input({CST_INPUT, 4}, cChannel::CT_INPUT, false, true, QStringLiteral("Vox"));
        cChannelDelayWidget panel(0, 0.0f, QSize(90, 120), cControlData(), &input);
        EXPECT_EQ(panel.GetTargetObject(), "Korvo/Delay, Input Channel 05 - Intermediate");
    }
    cDiscovery::DeleteInstance();
}

} // namespace
