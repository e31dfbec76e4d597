#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/CustomValueWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LabelledPEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthForm.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"
#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQView.h"
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/SouthUnifiedPEQView.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kSelectorLFGain = 0x1032;
constexpr UWORD kSelectorLMGain = 0x1037;
constexpr UWORD kSelectorLMWidth = 0x1035;

QQuickItem* ItemNamed(QQuickItem* item, const QString& name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = ItemNamed(child, name))
            return found;
    return nullptr;
}

// The strip of a meter scene whose property names the given object.
QQuickItem* StripOf(QQuickItem* root, const char* stripName, const char* property, const QObject* object)
{
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (item->objectName() == QLatin1String(stripName) && item->property(property).value<QObject*>() == object)
            return item;
        items.append(item->childItems());
    }
    return nullptr;
}

// A strip's name runs down its label in at most five characters of the full name that fit along it.
void ExpectNameFitsItsLabel(QQuickItem* strip, const char* labelName, const QString& full)
{
    ASSERT_NE(strip, nullptr);
    QQuickItem* name = ItemNamed(strip, QStringLiteral("name"));
    QQuickItem* label = ItemNamed(strip, QString::fromLatin1(labelName));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(label, nullptr);
    const QString shown = name->property("text").toString();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(full.startsWith(shown)) << shown.toStdString();
    EXPECT_LE(shown.size(), 5);
    EXPECT_LE(name->implicitWidth(), label->height()) << shown.toStdString();
    EXPECT_DOUBLE_EQ(name->rotation(), 90.0);
}

// Where a value widget draws its value and units texts, in its own coordinates.
QRect TextArea(cValueWidgetBase* value)
{
    QRect area;
    for (const cTextDisplay* text : {value->GetTextDisplay(), value->GetUnitsTextDisplay()})
        if (text != nullptr && !text->GetText().isEmpty())
            area |= text->geometry();
    return area;
}

// The south views on the offline rack and surface, each in the suite's form at the south band's
// size. The touch screen follows the surface's selection, as the PEQ views' selector does.
class SouthViewsTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIAutoMicMixerManager>(); });
        cOfflineFormSuiteTest::SetUpTestSuite();
        // What the program's start-up registers: the shared controls' own QML types among them.
        RegisterTouchScreenMetaTypes();
    }
    // The QML views share the touch screen's one engine: it goes with the suite.
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cQMLEngineManager::DeleteInstance();
    }

    SouthViewsTest()
        : cOfflineFormSuiteTest(QSize(1024, 163))
    {
        cProjectUIUtility::Init();
    }

    static cSurface& Surface() { return System().Surface(); }
    // The system builder makes links on a thread of its own: until its queue is done.
    static void WaitForLinks()
    {
        const auto idle = [] {
            Settle();
            cSystemBuilder* builder = gSystemBuilder.Load();
            return builder == nullptr || !builder->IsBusy();
        };
        EXPECT_TRUE(QTest::qWaitFor(idle, 2000)) << "the system builder stayed busy";
        Settle();
    }
    void SelectOnTheSurface(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Settle();
        Select(Channel(type, number));
        Settle();
    }
    static cUIAutoMicMixerManager* Mixers()
    {
        return qobject_cast<cUIAutoMicMixerManager*>(
            Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
    }
    // A value sent to a local object's parameter, as its source sends it.
    static void Send(const cNetObject* object, UWORD method, const std::vector<UBYTE>& bytes)
    {
        ASSERT_NE(object, nullptr);
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = object->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], UWORD(i));
        SyscallSendMessage(message);
        Settle();
    }
    template <class tView>
    tView* Shown(tView* view, const char* picture = nullptr)
    {
        view->setParent(mForm);
        view->setGeometry(0, 0, 1024, 163);
        view->show();
        Settle();
        if (picture != nullptr)
            SavePicture(view, picture);
        return view;
    }
};

// Every bank lists its channels in its own order, one strip per visible channel, and the strips'
// drivers carry the view's number and their place.
TEST_F(SouthViewsTest, AMeterBankListsItsChannelsAndNamesItsDriversAfterTheView)
{
    cChannelManager* channels = Holder().GetChannelManager();
    ASSERT_NE(channels, nullptr);
    const struct
    {
        eSouthMeterBank mBank;
        QList<cChannel*> mExpected;
    } cases[] = {
        {SOUTH_METER_BANK_INPUTS, channels->GetVisibleInputChannels()},
        {SOUTH_METER_BANK_FX, channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels()},
    };
    for (const auto& c : cases) {
        const cSouthMeterConfigData config(c.mBank);
        auto* view = Shown(new cSouthMeterDisplay(4, &config, nullptr));
        ASSERT_EQ(view->Strips()->count(), c.mExpected.size()) << int(c.mBank);
        for (int i = 0; i < c.mExpected.size(); ++i)
            EXPECT_EQ(view->Strips()->at(i)->unwrap(), c.mExpected[i]) << int(c.mBank) << " strip " << i;
        ASSERT_GT(view->Strips()->count(), 1);
        EXPECT_STREQ(view->Strips()->at(0)->leftMeterBackend()->GetObjectName(), "meter_view_4_meter_0");
        EXPECT_STREQ(view->Strips()->at(1)->rightMeterBackend()->GetObjectName(), "stereo_meter_view_4_meter_1");
        delete view;
    }

    const cSouthMeterConfigData mixes(SOUTH_METER_BANK_MIXES);
    auto* view = Shown(new cSouthMeterDisplay(8, &mixes, nullptr), "south-meters-mixes");
    EXPECT_GT(view->Strips()->count(), 0);
    // The bank stands on the screen's background picture, which the view loads itself.
    const QQuickItem* background = ItemNamed(view->rootObject(), QStringLiteral("SouthMeterBackground"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->property("status").toInt(), 1) << "the background picture is ready";
    for (cSouthMeterBackend* strip : view->Strips()->toList()) {
        const ULONG type = strip->MeteredChannel()->Key().mChannelStripType;
        EXPECT_TRUE(type != CST_MONO_FX_SEND && type != CST_STEREO_FX_SEND) << "no FX send among the mixes";
    }
    delete view;
}

// The strip shows the level the rack's metering repeater sends for the view's input meter point.
TEST_F(SouthViewsTest, ALevelOnTheRacksMeteringPointShowsOnTheStrip)
{
    const cSouthMeterConfigData config(SOUTH_METER_BANK_INPUTS);
    auto* view = Shown(new cSouthMeterDisplay(12, &config, nullptr), "south-meters-inputs");
    ASSERT_GT(view->Strips()->count(), 0);
    cQtSignalSlotMeterDriver* meter = view->Strips()->at(0)->leftMeterBackend();
    const UWORD point = cMeteringUtility::GetParamPoint(config.mInputMeterPoint, 0);
    const SWORD level = -6 * 256;
    Send(RackObject("Metering Repeater"), point, {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(level) >> 8), UBYTE(level)});
    EXPECT_EQ(meter->GetLevel(), level);
    EXPECT_EQ(view->Strips()->at(1)->leftMeterBackend()->GetLevel(), GAIN_OFF) << "input 2 heard nothing";

    cChannel* first = Channel(CST_INPUT, 0);
    first->SetName(QStringLiteral("Warm Wide"));
    Settle();
    ExpectNameFitsItsLabel(StripOf(view->rootObject(), "SouthChannelStrip", "channel", first), "nameLabel",
                           QStringLiteral("Warm Wide"));
    SavePicture(view, "south-meters-named");
    first->ResetName();
    Settle();
    delete view;
}

// A rebuild replaces every strip but keeps the drivers' names, and a configuration of the wrong
// kind changes nothing.
TEST_F(SouthViewsTest, AReconfiguredBankRebuildsItsStripsUnderTheSameNames)
{
    const cSouthMeterConfigData inputs(SOUTH_METER_BANK_INPUTS);
    auto* holder = Shown(new cSouthMeterDisplayHolder(16, &inputs, nullptr));
    auto* display = qobject_cast<cSouthMeterDisplay*>(holder->Display());
    ASSERT_NE(display, nullptr);
    const QPointer<cSouthMeterBackend> first = display->Strips()->at(0);

    holder->SetConfig(cSouthMeterConfigData(SOUTH_METER_BANK_MIXES));
    EXPECT_EQ(holder->Display(), display) << "between channel banks the display stays";
    ASSERT_GT(display->Strips()->count(), 0);
    EXPECT_TRUE(display->Strips()->at(0)->MeteredChannel()->IsMixOutput());
    EXPECT_STREQ(display->Strips()->at(0)->leftMeterBackend()->GetObjectName(), "meter_view_16_meter_0");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the old strips went later";

    holder->SetConfig(cSouthMeterConfigData(SOUTH_METER_BANK_AMM));
    EXPECT_NE(qobject_cast<cSouthAMMMeterDisplay*>(holder->Display()), nullptr) << "the AMM bank has its own display";

    display = new cSouthMeterDisplay(17, &inputs, nullptr);
    const int strips = display->Strips()->count();
    display->SetConfig(cValuesOnlyConfigData());
    EXPECT_EQ(display->Strips()->count(), strips);
    delete display;
    delete holder;
}

// The 64 inputs go in equal boxes per mixer, regrouped without being made again; a reassigned
// input follows its new channel.
TEST_F(SouthViewsTest, TheMicMixerInputsFillOneBoxPerMixerAndFollowTheirChannels)
{
    cUIAutoMicMixerManager* mixers = Mixers();
    ASSERT_NE(mixers, nullptr);
    mixers->SetNumberOfAMMs(1);
    const cSouthMeterConfigData config(SOUTH_METER_BANK_AMM);
    auto* view = Shown(new cSouthAMMMeterDisplay(20, &config, nullptr));
    ASSERT_EQ(view->Inputs().size(), 64);
    const cSouthAMMMeterBackend* fifth = view->Inputs()[5];

    QSignalSpy regrouped(view, &cSouthAMMMeterDisplay::numAMMsChanged);
    mixers->SetNumberOfAMMs(2);
    ASSERT_EQ(view->numAMMs(), 2);
    EXPECT_EQ(regrouped.count(), 1);
    EXPECT_EQ(view->Group(0)->count(), 32);
    EXPECT_EQ(view->Group(1)->count(), 32);
    EXPECT_EQ(view->Group(0)->at(0), view->Inputs()[0]);
    EXPECT_EQ(view->Group(1)->at(0), view->Inputs()[32]);
    EXPECT_EQ(view->Group(2)->count() + view->Group(3)->count(), 0);
    view->NumberOfAMMsChanged();
    EXPECT_EQ(regrouped.count(), 1) << "the same number again changes nothing";
    EXPECT_EQ(view->Inputs()[5], fifth);
    SavePicture(view, "south-amm-two-mixers");

    cSouthAMMMeterBackend* input = view->Inputs()[5];
    QSignalSpy named(input, &cSouthAMMMeterBackend::channelNameChanged);
    Send(mixers, UWORD(cSouthAMMMeterBackend::kFirstMute + 9), {1});
    input->SetChannel(Channel(CST_INPUT, 3));
    EXPECT_EQ(input->channelNumber(), 3);
    WaitForLinks();
    EXPECT_FALSE(input->ammMuteDriver()->GetValue());
    named.clear();
    input->SetChannel(Channel(CST_INPUT, 9));
    EXPECT_EQ(input->channelNumber(), 9);
    EXPECT_EQ(named.count(), 1);
    WaitForLinks();
    // The input's mute now comes from channel 9's parameter, no longer from channel 3's: the new
    // link brings channel 9's state at once.
    EXPECT_TRUE(input->ammMuteDriver()->GetValue()) << "channel 9 is muted, channel 3 not";
    named.clear();
    input->SetChannel(Channel(CST_INPUT, 9));
    EXPECT_EQ(named.count(), 0) << "the same channel again emits nothing";

    // The input's strip: its name in at most five characters that fit along its label, and its
    // meter's unlit part covered while it has a channel, the whole bar in the slot's colour
    // without one.
    Channel(CST_INPUT, 9)->SetName(QStringLiteral("Lectern Left"));
    Settle();
    QCoreApplication::processEvents();
    ASSERT_EQ(input->channelName(), QStringLiteral("Lectern Left"));
    QQuickItem* strip = StripOf(view->rootObject(), "SouthAMMChannelStrip", "backend", input);
    ExpectNameFitsItsLabel(strip, "label", QStringLiteral("Lectern Left"));
    QQuickItem* clip = strip != nullptr ? ItemNamed(strip, QStringLiteral("clip")) : nullptr;
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isVisible());
    SavePicture(view, "south-amm-named");
    input->SetChannel(nullptr);
    EXPECT_EQ(input->channelNumber(), -1);
    EXPECT_FALSE(clip->isVisible()) << "an empty slot shows its whole bar";
    Channel(CST_INPUT, 9)->ResetName();
    Settle();
    EXPECT_EQ(input->channelColour(), QColor(Qt::black));
    Send(mixers, UWORD(cSouthAMMMeterBackend::kFirstMute + 9), {0});
    WaitForLinks();
    delete view;
    mixers->SetNumberOfAMMs(1);
}

// The values view shows the selected input's bands, hides them for a channel without PEQ, and
// a gain turned on a band reaches the input's EQ on the rack through the selector, both ways.
TEST_F(SouthViewsTest, TheValuesViewEditsTheSelectedInputsPEQ)
{
    SelectOnTheSurface(CST_INPUT, 0);
    auto* view = Shown(new cSouthValueView(24, cValuesOnlyConfigData(), cControlData(Record()), nullptr),
                       "south-values");
    // The copy/paste/reset and listen frames over the band carry the small indicator.
    const QList<cHighlightWidget*> frames = view->findChildren<cHighlightWidget*>();
    EXPECT_EQ(frames.size(), 3);
    const double s = cScreenScaling::GetScalingFactor();
    for (const cHighlightWidget* frame : frames)
        EXPECT_EQ(frame->Indicator()->size(), QSize(int(240 * s), int(40 * s))) << frame->metaObject()->className();
    for (int band = 0; band < SouthPEQBands::kBands; ++band)
        EXPECT_TRUE(view->Panel(band)->isVisible()) << band;
    // Every value stands whole inside its read-out's frame, the HF's "10.00 kHz" the widest.
    EXPECT_EQ(view->Panel(3)->ValueDisplay()->Frequency()->GetTextDisplay()->GetText(), QStringLiteral("10.00"));
    const int margin = int(8 * cScreenScaling::GetScalingFactor());
    for (int band = 0; band < SouthPEQBands::kBands; ++band) {
        cSouthValueDisplay* display = view->Panel(band)->ValueDisplay();
        for (cCustomValueWidget* value : {display->Width(), display->Frequency(), display->Gain()}) {
            const QRect text = TextArea(value);
            EXPECT_FALSE(text.isEmpty()) << band << " " << value->objectName().toStdString();
            EXPECT_TRUE(text.left() >= margin && text.right() < value->width() - margin)
                << band << " " << value->objectName().toStdString() << ": " << text.left() << "-" << text.right()
                << " in " << value->width();
        }
    }

    cSouthValueDisplay* lf = view->Panel(0)->ValueDisplay();
    auto* gain = lf->Bindings()->Wrapper<cUserControlDriverWrapper>(3);
    ASSERT_NE(gain, nullptr);
    gain->PostContinuousControllerValue(GainToUWORD(6 * 256));
    Settle();
    const auto* rackEQ = dynamic_cast<const cParametricEQ*>(RackObject("Parametric EQ, Input Channel 01"));
    ASSERT_NE(rackEQ, nullptr);
    EXPECT_EQ(rackEQ->GetBand(0).mGain, 6 * 256);
    Send(RackObject("Control Surface Channel Selector 01"), kSelectorLMGain,
         {UBYTE(GainToUWORD(-3 * 256) >> 8), UBYTE(GainToUWORD(-3 * 256))});
    auto* lmGain = view->Panel(1)->ValueDisplay()->Bindings()->Wrapper<cUserControlDriverWrapper>(3);
    ASSERT_NE(lmGain, nullptr);
    EXPECT_EQ(lmGain->GetValueInterpreter()->GetCurrentValue(), GainToUWORD(-3 * 256));
    gain->PostContinuousControllerValue(GainToUWORD(0));
    Settle();

    SelectOnTheSurface(CST_DCA, 0);
    for (int band = 0; band < SouthPEQBands::kBands; ++band)
        EXPECT_FALSE(view->Panel(band)->isVisible()) << "a DCA has no PEQ: band " << band;
    SelectOnTheSurface(CST_INPUT, 0);
    EXPECT_TRUE(view->Panel(0)->isVisible());
    delete view;
}

// Which band types show a width and a gain.
TEST_F(SouthViewsTest, TheBandTypeDecidesWhichReadOutsShow)
{
    SelectOnTheSurface(CST_INPUT, 0);
    auto* view = Shown(new cSouthValueView(28, cValuesOnlyConfigData(), cControlData(Record()), nullptr));
    cSouthValuePanel* lf = view->Panel(0);
    const struct
    {
        int mType;
        bool mWidth;
        bool mGain;
    } cases[] = {{0, true, true}, {1, false, true}, {3, false, false}, {5, true, true}, {7, false, false}, {8, true, true}};
    for (const auto& c : cases) {
        lf->UpdateEQType(c.mType);
        EXPECT_EQ(lf->ValueDisplay()->WidthLabel()->isVisible(), c.mWidth) << c.mType;
        EXPECT_EQ(lf->ValueDisplay()->GainLabel()->isVisible(), c.mGain) << c.mType;
    }
    delete view;
}

// The separate graphs draw each band on its own scale, or all four across 20 Hz to 20 kHz when
// the selected mix's full-range attribute is on; an input's attribute leaves a mix alone.
TEST_F(SouthViewsTest, TheMixFullRangeAttributeOpensTheFourGraphs)
{
    SelectOnTheSurface(CST_MONO_AUX, 0);
    auto* view = Shown(new cSouthPEQView(32, cSeparateGraphsConfigData(), cControlData(Record()), nullptr),
                       "south-separate-graphs");
    view->SetMixFullRange(false);
    for (int band = 0; band < SouthPEQBands::kBands; ++band)
        EXPECT_EQ(view->Panel(band)->Scale().mLowest, cSouthPEQPanel::kBandScales[band].mLowest) << band;
    view->SetInputFullRange(true);
    EXPECT_EQ(view->Panel(0)->Scale().mHighest, cSouthPEQPanel::kBandScales[0].mHighest) << "a mix is selected";
    view->SetMixFullRange(true);
    for (int band = 0; band < SouthPEQBands::kBands; ++band) {
        EXPECT_EQ(view->Panel(band)->Scale().mLowest, 10699) << band;
        EXPECT_EQ(view->Panel(band)->Scale().mHighest, 56622) << band;
    }
    EXPECT_TRUE(view->Panel(1)->WidthLabel()->isVisible()) << "LM has no type to hide its width";
    delete view;

    // The width read-out shows the band's width as text and follows the rack both ways.
    SelectOnTheSurface(CST_INPUT, 0);
    view = Shown(new cSouthPEQView(34, cSeparateGraphsConfigData(), cControlData(Record()), nullptr));
    cSouthPEQPanel* lm = view->Panel(1);
    const cTextDisplay* width = lm->WidthValue()->GetTextDisplay();
    ASSERT_NE(width, nullptr) << "the read-out has its texts";
    Send(RackObject("Control Surface Channel Selector 01"), kSelectorLMWidth, {0, 5});
    EXPECT_TRUE(QTest::qWaitFor([&] { return width->GetText() == QStringLiteral("1"); }, 2000))
        << width->GetText().toStdString();
    EXPECT_TRUE(lm->WidthValue()->isVisible());
    EXPECT_GT(lm->WidthValue()->width(), 0);
    EXPECT_GE(lm->WidthValue()->geometry().left(), lm->WidthLabel()->geometry().right()) << "beside its label";
    const auto* rackEQ = dynamic_cast<const cParametricEQ*>(RackObject("Parametric EQ, Input Channel 01"));
    ASSERT_NE(rackEQ, nullptr);
    const UWORD before = rackEQ->GetBand(1).mQ;
    auto* driver = lm->Bindings()->Wrapper<cUserControlDriverWrapper>(0);
    ASSERT_NE(driver, nullptr);
    driver->PostContinuousControllerValue(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { Settle(); return rackEQ->GetBand(1).mQ != before; }, 2000))
        << "the rack's LM width follows the read-out's driver";
    EXPECT_EQ(width->GetText(), QStringLiteral("1.5"));
    driver->PostContinuousControllerValue(5);
    Settle();

    cSeparateGraphsConfigData showValues;
    showValues.mShowValuesOnChannelSelect = true;
    view->SetConfig(showValues);
    EXPECT_TRUE(view->Panel(2)->Graph()->mShowValuesOnChannelChange);
    delete view;

    auto* unified = Shown(new cSouthUnifiedPEQView(36, cUnifiedGraphsConfigData(), nullptr), "south-unified-graph");
    EXPECT_FALSE(unified->FullRangePEQ()->isEnabled()) << "display only";
    SelectOnTheSurface(CST_DCA, 0);
    EXPECT_FALSE(unified->FullRangePEQ()->isVisible());
    delete unified;
    SelectOnTheSurface(CST_INPUT, 0);
}

// The view key steps through the pages and wraps, a release does nothing, the home key goes to
// the first page; views are numbered per screen; a release on a PEQ page opens the PEQ tab and
// never reaches the page.
TEST_F(SouthViewsTest, TheViewKeyStepsThroughThePages)
{
    auto* form = new cSouthForm(cControlData(Record()), mForm);
    form->show();
    Settle();
    EXPECT_EQ(form->objectName(), QStringLiteral("SouthForm"));
    EXPECT_EQ(form->mHelpTag, QStringLiteral("South"));
    EXPECT_EQ(form->size(), QSize(1024, 163));
    EXPECT_FALSE(form->SetupOverlay()->isVisible());
    QStackedWidget* stack = form->ViewStack();
    while (stack->count() > 0)
        delete stack->widget(0);
    form->SwitchToNextViewMode(true);
    EXPECT_EQ(form->CurrentViewIndex(), 0) << "no page: back to 0";
    for (int i = 0; i < 3; ++i)
        stack->addWidget(new QWidget());
    std::vector<int> shown;
    for (int press = 0; press < 4; ++press) {
        form->SwitchToNextViewMode(true);
        form->SwitchToNextViewMode(false);
        shown.push_back(stack->currentIndex());
    }
    EXPECT_EQ(shown, std::vector<int>({1, 2, 0, 1}));
    form->HomeSwitchPressed(true);
    EXPECT_EQ(stack->currentIndex(), 0);

    const int first = form->GetNextFreeUID();
    EXPECT_EQ(form->GetNextFreeUID(), first + 4);
    EXPECT_EQ(first % 4, int(cControlData(Record()).GetTouchScreenType()) % 4);

    const cValuesOnlyConfigData valuesOnly;
    cSouthValueView* values = form->CreateValuesOnlyView(&valuesOnly);
    ASSERT_NE(values, nullptr);
    Settle();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(form->eventFilter(values, &release));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(form->eventFilter(values, &press));
    delete values;

    form->SetupSwitchState(true);
    EXPECT_TRUE(form->SetupOverlay()->isVisible());
    // The options icon is drawn at its pixmap's own size, which is the widget's least size.
    auto* icon = form->SetupOverlay()->findChild<cImageWidget*>(QStringLiteral("SouthSetupIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ScaleMode(), cImageWidget::SCALE_MODE_FIXED);
    EXPECT_EQ(icon->size(), QSize(240, 40));
    EXPECT_EQ(icon->minimumSize(), QSize(240, 40));
    SavePicture(form, "south-form-setup");
    form->SetupSwitchState(false);
    delete form;
}

// The setup's edits are replayed on the pages there are: the kept pages stay the same widgets,
// in the list's new order, a new view gets a page of its kind, and the setup is acknowledged.
TEST_F(SouthViewsTest, TheSetupsChangesAreReplayedOnThePagesThereAre)
{
    auto* form = new cSouthForm(cControlData(Record()), mForm);
    form->show();
    WaitForLinks();
    ASSERT_NE(form->SetupFormHolder(), nullptr);
    ASSERT_NE(form->SetupFormHolder()->GetSetupForm(), nullptr);
    cSouthConfigModel* model = form->SetupFormHolder()->GetSetupForm()->GetConfigModel();
    QStackedWidget* stack = form->ViewStack();
    while (model->count() > 2)
        model->removeView(model->count() - 1);
    while (model->count() < 2)
        model->insertView(model->count(), cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY);
    Q_EMIT form->SetupFormHolder()->ConfigChanged(false);
    WaitForLinks();
    // The form builds its pages as the replayed list comes back from the surface.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return stack->count() == 2;
        },
        2000))
        << stack->count() << " pages";
    QWidget* first = stack->widget(0);
    QWidget* second = stack->widget(1);

    model->insertView(2, cSouthConfigDataBase::SOUTH_VIEW_METERS);
    model->moveView(0, 2);
    Q_EMIT form->SetupFormHolder()->ConfigChanged(false);
    WaitForLinks();
    ASSERT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->widget(0), second);
    EXPECT_EQ(stack->widget(1), first);
    EXPECT_NE(stack->widget(2)->findChild<cSouthMeterDisplayHolder*>(), nullptr) << "the new meter view";
    EXPECT_TRUE(model->GetChanges().isEmpty()) << "the setup was acknowledged";
    delete form;
    WaitForLinks();
}

} // namespace
