#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "tests/QRVCommon/TouchScreen/FXModulationPanels/FXPanelTestFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>

namespace {

class cDeEsserPanelTest : public cFXPanelTest
{
protected:
    void SetOnRackObject(const char* name, UWORD method, std::initializer_list<UBYTE> bytes);
};
using cTransientPanelTest = cFXPanelTest;

constexpr UWORD kSwitchOff = 0x8000;
constexpr UWORD kSwitchOn = 0x8010;

const sIFXDSPParameterType& Type(ULONG program, UWORD slot)
{
    return cFXProgramDefine::GetParameterType(program, slot);
}

void cDeEsserPanelTest::SetOnRackObject(const char* name, UWORD method, std::initializer_list<UBYTE> bytes)
{
    // As a neighbour's change of the rack object.
    const QByteArray payload(reinterpret_cast<const char*>(bytes.begin()), int(bytes.size()));
    ASSERT_TRUE(SendToRack(name, method, payload)) << name;
}

TEST_F(cDeEsserPanelTest, MirrorsStandForTheLeftChannelWhileLinked)
{
    auto* panel = MakeConnectable<cDeEsserControlUnit>(IFX_PROG_DEESSER);
    using R = cDeEsserControlUnit;
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("LeftLinkedFrequencyRotary")),
              panel->GetMirrorRotary(R::kFrequency));
    EXPECT_TRUE(panel->GetRightRotary(R::kFrequency)->isVisible());
    EXPECT_FALSE(panel->GetMirrorRotary(R::kFrequency)->isVisible());

    // An externally held right rotary is let go on linking and not taken back on unlinking.
    cRotaryWidget* rightFrequency = panel->GetRightRotary(R::kFrequency);
    QSignalSpy releases(rightFrequency, &cUserControl::DisconnectionRequested);
    QSignalSpy requests(rightFrequency, &cUserControl::ConnectionRequested);
    SetSlot(6, kSwitchOn);
    for (int n = 0; n < R::kNumberOfRotaries; ++n) {
        EXPECT_FALSE(panel->GetRightRotary(R::eRotary(n))->isVisible()) << n;
        EXPECT_TRUE(panel->GetMirrorRotary(R::eRotary(n))->isVisible()) << n;
        EXPECT_EQ(panel->GetMirrorRotary(R::eRotary(n))->geometry(), panel->GetRightRotary(R::eRotary(n))->geometry());
    }
    EXPECT_TRUE(panel->GetMirrorFrequencyReadOut()->isVisible());
    EXPECT_FALSE(panel->GetRightFrequencyReadOut()->isVisible());
    EXPECT_EQ(releases.count(), 1);

    // A mirror moves the left rotary and the left channel's parameter, and the other way round.
    const sIFXDSPParameterType& reduction = Type(IFX_PROG_DEESSER, 0);
    panel->GetMirrorRotary(R::kReduction)->SetCurrentPos(1.0f);
    EXPECT_EQ(Slot(0), reduction.mMax);
    EXPECT_FLOAT_EQ(panel->GetLeftRotary(R::kReduction)->CurrentPosition(), 1.0f);
    EXPECT_EQ(Slot(3), reduction.mMin);
    SetSlot(1, Type(IFX_PROG_DEESSER, 1).mMax);
    EXPECT_FLOAT_EQ(panel->GetMirrorRotary(R::kFrequency)->CurrentPosition(), 1.0f);
    EXPECT_LT(panel->GetRightRotary(R::kFrequency)->CurrentPosition(), 0.01f);
    // The frequencies in the read-outs' fonts are wider than the 40 pixels of their place: each
    // read-out is as wide as the widest of them, about the same centre.
    {
        cTwinTextWidget* readOut = panel->GetMirrorFrequencyReadOut();
        const sIFXDSPParameterType& frequency = Type(IFX_PROG_DEESSER, 1);
        const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(frequency.mFormat);
        cTextDisplay value(QString(), readOut->ValueDisplay()->FontStyle());
        cTextDisplay units(QString(), readOut->UnitsDisplay()->FontStyle());
        int widest = 0;
        for (int raw = frequency.mMin; raw <= frequency.mMax; ++raw) {
            value.SetText(format->interpretValue(UWORD(raw)));
            units.SetText(format->interpretUnits(UWORD(raw)));
            widest = std::max(widest, value.sizeHint().width() + units.sizeHint().width());
        }
        const double s = cScreenScaling::GetScalingFactor();
        EXPECT_GT(widest, int(40 * s));
        EXPECT_EQ(readOut->width(), widest);
        EXPECT_NEAR(readOut->geometry().center().x(), (631 + 20) * s, 1.0);
    }
    // The knobs carry no values of their own, the left ones and their mirrors no more than the
    // right ones.
    for (cRotaryValueWidget* knob : {panel->GetLeftRotary(R::kReduction), panel->GetMirrorRotary(R::kResponse)})
        for (const cTextDisplay* text : knob->findChildren<cTextDisplay*>())
            EXPECT_TRUE(text->GetText().isEmpty()) << text->GetText().toStdString();

    // A press on the mirror's read-out toggles the left rotary's connection.
    QSignalSpy leftToggles(panel->GetLeftRotary(R::kFrequency), &cUserControl::ToggleConnection);
    Click(panel->GetMirrorFrequencyReadOut());
    EXPECT_EQ(leftToggles.count(), 1);
    WritePicture(panel, QStringLiteral("cDeEsserControlUnit-linked"));

    SetSlot(6, kSwitchOff);
    EXPECT_TRUE(rightFrequency->isVisible());
    EXPECT_FALSE(panel->GetMirrorRotary(R::kFrequency)->isVisible());
    EXPECT_EQ(releases.count(), 1);
    EXPECT_EQ(requests.count(), 0);
    WritePicture(panel, QStringLiteral("cDeEsserControlUnit"));
}

TEST_F(cDeEsserPanelTest, ListenButtonsSendTheirPointToTheMonitorAndFollowIt)
{
    auto* panel = Make<cDeEsserControlUnit>(IFX_PROG_DEESSER);
    const auto& drivers = panel->GetListenSwitches().Drivers();
    ASSERT_EQ(drivers.size(), 2u);
    EXPECT_STREQ(drivers[0]->GetName(), "Un FXForm De Esser 1 Listen Switch 14");
    EXPECT_STREQ(drivers[1]->GetName(), "Un FXForm De Esser 1 Listen Switch 15");

    // The rack clears an effect's listen point while it still loads the program: the press is
    // repeated until the rack keeps it, within a bound.
    std::vector<UBYTE> listened;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (!panel->GetListenButton(1)->GetIsOn())
            Click(panel->GetListenButton(1));
        SettleAll();
        listened = RackParameter("Monitor Manager", 0x1000);
        if (listened.size() >= 2 && listened[0] == 15)
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    ASSERT_GE(listened.size(), 2u);
    EXPECT_EQ(listened[0], 15);
    EXPECT_EQ(listened[1], 0); // unit 1
    EXPECT_TRUE(panel->GetListenButton(1)->GetIsOn());
    EXPECT_FALSE(panel->GetListenButton(0)->GetIsOn());

    // Listening elsewhere puts the button out; the left point lights the left one.
    SetOnRackObject("Monitor Manager", 0x1000, {14, 0});
    EXPECT_FALSE(panel->GetListenButton(1)->GetIsOn());
    EXPECT_TRUE(panel->GetListenButton(0)->GetIsOn());
    SetOnRackObject("Monitor Manager", 0x1000, {14, 1});
    EXPECT_FALSE(panel->GetListenButton(0)->GetIsOn());
}

TEST_F(cTransientPanelTest, ModeShadesFollowTheirRowAndTheLinkHoldsTheLowerRowsShade)
{
    auto* panel = Make<cTransientDesignerControlUnit>(IFX_PROG_TRANSIENT);
    using T = cTransientDesignerControlUnit;
    // Loaded at the minimum: both modes in state 0, unlinked.
    EXPECT_TRUE(panel->GetUpperShade()->isVisible());
    EXPECT_TRUE(panel->GetLowerShade()->isVisible());
    EXPECT_FALSE(panel->GetLinkedLowerShade()->isVisible());
    SetSlot(5, kSwitchOn);
    EXPECT_FALSE(panel->GetUpperShade()->isVisible());
    SetSlot(4, kSwitchOn); // an in switch shades nothing
    SetSlot(10, kSwitchOn);
    EXPECT_FALSE(panel->GetUpperShade()->isVisible());
    EXPECT_TRUE(panel->GetLowerShade()->isVisible());

    SetSlot(12, kSwitchOn);
    EXPECT_FALSE(panel->GetLowerShade()->isVisible());
    // The linked row shows the first channel's mode (on): no shade.
    EXPECT_FALSE(panel->GetLinkedLowerShade()->isVisible());
    EXPECT_TRUE(panel->GetRow(T::kLinked).mMode->isVisible());
    EXPECT_FALSE(panel->GetRow(T::kChannel2).mMode->isVisible());
    // Channel 2's mode changes no shade while linked; unlinking brings the lower shade up to date.
    SetSlot(11, kSwitchOn);
    EXPECT_FALSE(panel->GetLowerShade()->isVisible());
    SetSlot(11, kSwitchOff);
    EXPECT_FALSE(panel->GetLowerShade()->isVisible());
    SetSlot(5, kSwitchOff);
    EXPECT_TRUE(panel->GetUpperShade()->isVisible());
    EXPECT_TRUE(panel->GetLinkedLowerShade()->isVisible());
    WritePicture(panel, QStringLiteral("cTransientDesignerControlUnit-linked"));
    SetSlot(12, kSwitchOff);
    EXPECT_TRUE(panel->GetLowerShade()->isVisible());
    EXPECT_FALSE(panel->GetLinkedLowerShade()->isVisible());
    EXPECT_TRUE(panel->GetRow(T::kChannel2).mMode->isVisible());
    // Shades let touches through to the controls below.
    EXPECT_TRUE(panel->GetLowerShade()->testAttribute(Qt::WA_TransparentForMouseEvents));
    SetSlot(11, kSwitchOn);
    EXPECT_FALSE(panel->GetLowerShade()->isVisible());
    WritePicture(panel, QStringLiteral("cTransientDesignerControlUnit"));
}

TEST_F(cTransientPanelTest, LinkedRowWritesTheFirstChannelAndLinkingReleasesTheHiddenRow)
{
    auto* panel = MakeConnectable<cTransientDesignerControlUnit>(IFX_PROG_TRANSIENT);
    using T = cTransientDesignerControlUnit;
    const T::sRow& linked = panel->GetRow(T::kLinked);
    const T::sRow& second = panel->GetRow(T::kChannel2);
    // The panel is built for no screen: an empty prefix before its blank.
    EXPECT_EQ(linked.mRotaries[T::kPreGain]->objectName(), QStringLiteral(" FXForm Transient 1 ParamControl 1 Linked"));
    EXPECT_EQ(second.mRotaries[T::kPreGain]->objectName(), QStringLiteral(" FXForm Transient 1 ParamControl 7"));

    QSignalSpy secondReleases(second.mRotaries[T::kAttack], &cUserControl::DisconnectionRequested);
    QSignalSpy linkedReleases(linked.mRotaries[T::kAttack], &cUserControl::DisconnectionRequested);
    QSignalSpy switchReleases(second.mIn, &cUserControl::DisconnectionRequested);
    SetSlot(12, kSwitchOn);
    EXPECT_EQ(secondReleases.count(), 1);
    EXPECT_EQ(switchReleases.count(), 0);

    const sIFXDSPParameterType& preGain = Type(IFX_PROG_TRANSIENT, 0);
    linked.mRotaries[T::kPreGain]->SetCurrentPos(1.0f);
    EXPECT_EQ(Slot(0), preGain.mMax);
    EXPECT_EQ(Slot(6), preGain.mMin);
    EXPECT_FLOAT_EQ(panel->GetRow(T::kChannel1).mRotaries[T::kPreGain]->CurrentPosition(), 1.0f);

    SetSlot(12, kSwitchOff);
    EXPECT_EQ(linkedReleases.count(), 1);
    EXPECT_EQ(secondReleases.count(), 1);
}

} // namespace
