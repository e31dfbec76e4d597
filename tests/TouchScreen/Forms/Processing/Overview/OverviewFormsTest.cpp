#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "TouchScreen/Forms/Processing/Overview/GateOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewTabRequests.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "tests/support/UI/ProgramImageCaches.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A processing screen that only records which tab was asked for.
class cRecordingProcessingForm : public cFormBase, public cOverviewTabRequests
{
public:
    explicit cRecordingProcessingForm(const cControlData& data)
        : cFormBase(data, nullptr)
    {
    }

    void ShowPreampTab() override { mAsked.push_back("Preamp"); }
    void ShowFiltersTab() override { mAsked.push_back("Filters"); }
    void ShowExtInTab() override { mAsked.push_back("ExtIn"); }
    void ShowInsertATab() override { mAsked.push_back("InsertA"); }
    void ShowGateTab() override { mAsked.push_back("Gate"); }
    void ShowPEQTab() override { mAsked.push_back("PEQ"); }
    void ShowGEQTab() override { mAsked.push_back("GEQ"); }
    void ShowCompTab() override { mAsked.push_back("Comp"); }
    void ShowInsertBTab() override { mAsked.push_back("InsertB"); }
    void ShowDelayTab() override { mAsked.push_back("Delay"); }

    std::vector<std::string> mAsked;
};

// Both overviews on the offline rack, made once for the suite: its cases read what they show
// and put back what they post.
class OverviewFormsTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // As the program has it: a virtual soundcheck socket plays only inside the rack's range.
        cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        InstallProgramImageCaches();
    }
    static void TearDownTestSuite()
    {
        RemoveProgramImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE, nullptr);
    }

    OverviewFormsTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
    {
        Select(Channel(CST_INPUT, 0));
        mTabs = std::make_unique<cRecordingProcessingForm>(cControlData(mRecord));
        mInput = new cInputOverviewForm(cControlData(mRecord), mTabs.get(), mForm);
        mMix = new cMixOverviewForm(cControlData(mRecord), mTabs.get(), mForm);
        mMix->hide();
        mInput->show();
        SettleAll();
    }
    ~OverviewFormsTest() override
    {
        delete mInput;
        delete mMix;
    }

    // As the surface's select key does it: the selector then carries the channel's values.
    static void SelectOnSurface(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Select(Channel(type, number));
        SettleAll();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static void Post(const cNetObject& object, UWORD parameter, const std::vector<UBYTE>& payload)
    {
        PostToObject(System().Rack().System(), object, parameter, payload);
        SettleAll();
    }
    template <typename tView>
    tView* View(QWidget* form, const char* name) const
    {
        return form->findChild<tView*>(QString::fromLatin1(name));
    }
    static QString Title(QWidget* view)
    {
        auto* panel = view != nullptr ? view->findChild<cStyledPanel*>(QStringLiteral("Panel")) : nullptr;
        return panel != nullptr ? panel->Title() : QStringLiteral("(no panel)");
    }

    std::unique_ptr<cRecordingProcessingForm> mTabs;
    cInputOverviewForm* mInput = nullptr;
    cMixOverviewForm* mMix = nullptr;
};

TEST_F(OverviewFormsTest, BothOverviewsLayTheirBlocksOutAndEachOwnsItsLibrary)
{
    const struct
    {
        QWidget* mForm;
        const char* mName;
        QRect mPlace;
    } blocks[] = {
        {mInput, "PreampOverview", {10, 10, 120, 267}},  {mInput, "FiltersOverview", {135, 10, 195, 267}},
        {mInput, "GateOverview", {335, 10, 320, 267}},   {mInput, "PEQOverview", {10, 283, 320, 267}},
        {mInput, "CompressorOverview", {335, 283, 320, 267}}, {mInput, "InsertAOverview", {660, 10, 120, 267}},
        {mInput, "InsertBOverview", {660, 283, 120, 131}}, {mInput, "DelayOverview", {660, 419, 120, 131}},
        {mMix, "ExtInOverview", {10, 10, 320, 267}},     {mMix, "PEQOverview", {335, 10, 320, 267}},
        {mMix, "GEQOverview", {10, 283, 320, 267}},      {mMix, "CompressorOverview", {335, 283, 320, 267}},
        {mMix, "InsertOverview", {660, 10, 120, 267}},   {mMix, "DelayOverview", {660, 283, 120, 267}},
    };
    for (const auto& b : blocks) {
        QWidget* view = View<QWidget>(b.mForm, b.mName);
        ASSERT_NE(view, nullptr) << b.mName;
        EXPECT_EQ(view->geometry(), b.mPlace) << b.mName;
    }
    EXPECT_EQ(mInput->objectName(), QStringLiteral("InputOverviewForm"));
    EXPECT_EQ(mMix->objectName(), QStringLiteral("MixOverviewForm"));
    for (QWidget* form : {static_cast<QWidget*>(mInput), static_cast<QWidget*>(mMix)}) {
        EXPECT_EQ(form->size(), QSize(790, 560));
        EXPECT_EQ(form->findChildren<cLibraryForm*>().size(), 1);
    }
    EXPECT_EQ(Title(View<QWidget>(mInput, "PreampOverview")), QStringLiteral("Preamp"));
    EXPECT_EQ(Title(View<QWidget>(mMix, "ExtInOverview")), QStringLiteral("Ext In"));

    SelectOnSurface(CST_INPUT, 0);
    SavePicture(mInput, "InputOverviewForm");
    mInput->hide();
    mMix->show();
    SelectOnSurface(CST_MONO_GROUP, 0);
    EXPECT_EQ(Title(View<QWidget>(mMix, "GEQOverview")), QStringLiteral("GEQ"));
    SavePicture(mMix, "MixOverviewForm");
    SelectOnSurface(CST_INPUT, 0);
}

TEST_F(OverviewFormsTest, TheGraphViewsFramesFillInTheHighlightColourAndThePEQAndPreampOnesStayClear)
{
    const struct
    {
        QWidget* mForm;
        const char* mBlock;
        int mFrames;
        bool mPaletteColour;
    } views[] = {
        {mInput, "CompressorOverview", 1, true}, {mInput, "GateOverview", 2, true},
        {mInput, "FiltersOverview", 2, true},    {mMix, "GEQOverview", 1, true},
        {mInput, "PEQOverview", 1, false},       {mInput, "PreampOverview", 2, false},
    };
    for (const auto& v : views) {
        QWidget* view = View<QWidget>(v.mForm, v.mBlock);
        ASSERT_NE(view, nullptr) << v.mBlock;
        const QList<cCPRHighlightWidget*> frames = view->findChildren<cCPRHighlightWidget*>();
        ASSERT_EQ(frames.size(), v.mFrames) << v.mBlock;
        const QColor expected = v.mPaletteColour ? view->palette().color(QPalette::Highlight) : QColor(0, 0, 0, 0);
        // A clear palette highlight would not tell the two kinds apart.
        if (v.mPaletteColour)
            ASSERT_NE(expected.alpha(), 0) << v.mBlock;
        for (const cCPRHighlightWidget* frame : frames)
            EXPECT_EQ(frame->BaseColour(), expected) << v.mBlock;
    }
}

TEST_F(OverviewFormsTest, APressOnABlockAsksForItsTabAndAReleaseForNothing)
{
    const struct
    {
        QWidget* mForm;
        const char* mBlock;
        const char* mTab;
    } presses[] = {
        {mInput, "PreampOverview", "Preamp"}, {mInput, "FiltersOverview", "Filters"},
        {mInput, "GateOverview", "Gate"},     {mInput, "PEQOverview", "PEQ"},
        {mInput, "CompressorOverview", "Comp"}, {mInput, "InsertAOverview", "InsertA"},
        {mInput, "InsertBOverview", "InsertB"}, {mInput, "DelayOverview", "Delay"},
        {mMix, "ExtInOverview", "ExtIn"},     {mMix, "PEQOverview", "PEQ"},
        {mMix, "GEQOverview", "GEQ"},         {mMix, "CompressorOverview", "Comp"},
        {mMix, "InsertOverview", "InsertA"},  {mMix, "DelayOverview", "Delay"},
    };
    for (const auto& p : presses) {
        QWidget* view = View<QWidget>(p.mForm, p.mBlock);
        ASSERT_NE(view, nullptr) << p.mBlock;
        for (QEvent::Type type : {QEvent::MouseButtonRelease, QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
            mTabs->mAsked.clear();
            QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &event);
            const std::vector<std::string> expected =
                type == QEvent::MouseButtonRelease ? std::vector<std::string>{} : std::vector<std::string>{p.mTab};
            EXPECT_EQ(mTabs->mAsked, expected) << p.mBlock << " event " << int(type);
        }
    }
}

TEST_F(OverviewFormsTest, TheCompressorViewShowsEachModelsTitleAndGraphOrLogo)
{
    auto* view = static_cast<cCompressorOverviewForm*>(View<QWidget>(mInput, "CompressorOverview"));
    ASSERT_NE(view, nullptr);
    const int before = view->GetTypeWatcher()->compressorType();
    const struct
    {
        UBYTE mType;
        const char* mTitle;
        bool mLogo;
        bool mSideChain;
    } types[] = {
        {6, "Compressor Brisk Limiter", true, false},
        {1, "Compressor Manual RMS", false, true},
        {8, "Compressor Evenor", true, true},
        {7, "Vigrom Compressor", true, true},
        // From a live unit past the models: the plain title and the graph.
        {200, "Compressor", false, true},
    };
    for (const auto& t : types) {
        Post(*view->GetTypeWatcher(), PARAMETER_BASE, {t.mType});
        EXPECT_EQ(view->GetPanel()->Title(), QLatin1String(t.mTitle)) << int(t.mType);
        EXPECT_EQ(view->GetLogo()->isVisibleTo(view), t.mLogo) << int(t.mType);
        EXPECT_EQ(view->GetGraph()->isVisibleTo(view), !t.mLogo) << int(t.mType);
        EXPECT_EQ(view->GetSideChainGraph()->isVisibleTo(view), t.mSideChain) << int(t.mType);
        if (t.mType == 8) {
            // No logo of its own: the Glint logo, on or off as the compressor is.
            cCompImages* images = cCompImages::Instance();
            ASSERT_NE(images, nullptr);
            const QImage glint = view->GetInOutSwitch()->GetIsOn() ? images->GetGraph130LogoGlintOn()
                                                                   : images->GetGraph130LogoGlintOff();
            EXPECT_EQ(view->GetLogo()->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(65, 65),
                      glint.scaled(view->GetLogo()->size()).convertToFormat(QImage::Format_RGB32).pixel(65, 65));
        }
    }
    Post(*view->GetTypeWatcher(), PARAMETER_BASE, {UBYTE(before)});
}

TEST_F(OverviewFormsTest, AnUnknownGateTypeKeepsTheTitleAndIsTracedOnce)
{
    auto* view = static_cast<cGateOverviewForm*>(View<QWidget>(mInput, "GateOverview"));
    ASSERT_NE(view, nullptr);
    Post(*view->GetTypeWatcher(), PARAMETER_BASE, {1});
    EXPECT_EQ(view->GetPanel()->Title(), QStringLiteral("Ducker"));
    Log().Clear();
    Post(*view->GetTypeWatcher(), PARAMETER_BASE, {2});
    EXPECT_EQ(view->GetPanel()->Title(), QStringLiteral("Ducker"));
    EXPECT_EQ(Log().CountErrors("Unhandled Gate Type: 2"), 1);
    Post(*view->GetTypeWatcher(), PARAMETER_BASE, {0});
    EXPECT_EQ(view->GetPanel()->Title(), QStringLiteral("Gate"));
}

TEST_F(OverviewFormsTest, TheGEQTypeReskinsTheOverviewsFaders)
{
    auto* view = static_cast<cGEQOverviewForm*>(View<QWidget>(mMix, "GEQOverview"));
    ASSERT_NE(view, nullptr);
    for (UBYTE type : {UBYTE(1), UBYTE(0)}) {
        Post(*view, cGraphicEQTypeDriver::P_GEQ_TYPE, {type});
        EXPECT_EQ(view->GetGEQWidget()->GetFaderKey(),
                  cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType(type)))
            << int(type);
    }
}

TEST_F(OverviewFormsTest, ThePadLowersTheShownGainBy20dB)
{
    auto* view = static_cast<cPreampOverviewForm*>(View<QWidget>(mInput, "PreampOverview"));
    ASSERT_NE(view, nullptr);
    auto* gain = view->GetGainValue()->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(gain, nullptr);
    Post(*view->GetPadSwitcher(), PARAMETER_BASE, {0});
    // 30 dB.
    gain->PostContinuousControllerValue(0x8000 + 30 * 256);
    SettleAll();
    EXPECT_TRUE(view->GetGainValue()->GetText().startsWith(QStringLiteral("30"))) << view->GetGainValue()->GetText().toStdString();
    Post(*view->GetPadSwitcher(), PARAMETER_BASE, {1});
    EXPECT_TRUE(view->GetGainValue()->GetText().startsWith(QStringLiteral("10"))) << view->GetGainValue()->GetText().toStdString();
    Post(*view->GetPadSwitcher(), PARAMETER_BASE, {0});
}

TEST_F(OverviewFormsTest, AValueChangedOnTheRackShowsOnTheBlocks)
{
    SelectOnSurface(CST_INPUT, 0);
    auto* preamp = static_cast<cPreampOverviewForm*>(View<QWidget>(mInput, "PreampOverview"));
    ASSERT_NE(preamp, nullptr);
    const cNetObject* rackSelector = RackObject("Control Surface Channel Selector 01");
    ASSERT_NE(rackSelector, nullptr);
    const std::vector<UBYTE> trim = RackParameter("Control Surface Channel Selector 01", 0x1009);
    ASSERT_EQ(trim.size(), 2u);
    // +6 dB of trim, as an edit on the rack or a recall sets it.
    Post(*rackSelector, 0x1009, {0x86, 0x00});
    EXPECT_EQ(preamp->GetTrim()->findChild<cValueWidget*>()->GetText().simplified(), QStringLiteral("6.0 dB"));
    // A trim within a fifth of a decibel of nothing reads as nothing, on either side.
    Post(*rackSelector, 0x1009, {0x7F, 0xCD});
    EXPECT_EQ(preamp->GetTrim()->findChild<cValueWidget*>()->GetText().simplified(), QStringLiteral("0.0 dB"));
    Post(*rackSelector, 0x1009, {0x80, 0x33});
    EXPECT_EQ(preamp->GetTrim()->findChild<cValueWidget*>()->GetText().simplified(), QStringLiteral("0.0 dB"));
    Post(*rackSelector, 0x1009, trim);
}

TEST_F(OverviewFormsTest, VirtualSoundCheckFeedingTheInputReplacesTheGainByANote)
{
    auto* view = static_cast<cPreampOverviewForm*>(View<QWidget>(mInput, "PreampOverview"));
    ASSERT_NE(view, nullptr);
    cChannel* input = Channel(CST_INPUT, 0);
    ASSERT_EQ(view->GetChannel(), input);
    const bool wasActive = input->virtualInputActive();
    const int mode = view->GetVirtualSoundCheckMode()->GetIntegerValue();
    EXPECT_EQ(view->GetVirtualSoundCheckNote()->GetText(), QStringLiteral("Virtual\nSoundCheck"));

    view->GetVirtualSoundCheckMode()->SetValue(2);
    input->setVirtualInputActive(true);
    SettleAll();
    EXPECT_TRUE(view->GetVirtualSoundCheckNote()->isVisibleTo(view));
    EXPECT_FALSE(view->GetGain()->isVisibleTo(view));
    EXPECT_TRUE(view->GetTrim()->isVisibleTo(view));
    EXPECT_TRUE(view->GetPolarityIndicator()->isVisibleTo(view));

    // Mode 1 does not feed the inputs.
    view->GetVirtualSoundCheckMode()->SetValue(1);
    SettleAll();
    EXPECT_FALSE(view->GetVirtualSoundCheckNote()->isVisibleTo(view));

    // A new range is looked at again, even when the channel does not say so itself.
    view->GetVirtualSoundCheckMode()->SetValue(2);
    SettleAll();
    ASSERT_TRUE(view->GetVirtualSoundCheckNote()->isVisibleTo(view));
    view->GetVirtualSoundCheckNote()->hide();
    cSocketContext* context = cSocketContext::Installed();
    const bool channelFollows = QObject::disconnect(context, &cSocketContext::VirtualSoundCheckRangeChanged, input,
                                                    &cChannel::virtualInputActiveChanged);
    Q_EMIT context->VirtualSoundCheckRangeChanged();
    SettleAll();
    EXPECT_TRUE(view->GetVirtualSoundCheckNote()->isVisibleTo(view));
    if (channelFollows)
        QObject::connect(context, &cSocketContext::VirtualSoundCheckRangeChanged, input,
                         &cChannel::virtualInputActiveChanged);
    view->GetVirtualSoundCheckMode()->SetValue(1);
    SettleAll();

    input->setVirtualInputActive(wasActive);
    view->GetVirtualSoundCheckMode()->SetValue(mode);
    SettleAll();
}

TEST_F(OverviewFormsTest, AChannelWithoutAPreampLeavesTheLastOneShownButNoLongerFollowed)
{
    auto* view = static_cast<cPreampOverviewForm*>(View<QWidget>(mInput, "PreampOverview"));
    ASSERT_NE(view, nullptr);
    cChannel* input = Channel(CST_INPUT, 0);
    ASSERT_EQ(view->GetChannel(), input);
    const bool wasActive = input->virtualInputActive();
    const int mode = view->GetVirtualSoundCheckMode()->GetIntegerValue();
    view->GetVirtualSoundCheckMode()->SetValue(2);
    input->setVirtualInputActive(false);
    SettleAll();
    ASSERT_FALSE(view->GetVirtualSoundCheckNote()->isVisibleTo(view));

    for (cChannel* without : {static_cast<cChannel*>(nullptr), Channel(CST_FX_RETURN, 0)}) {
        ASSERT_TRUE(without == nullptr || !without->HasChannelTypeGotPreamp());
        view->ChangeChannel(without);
        EXPECT_EQ(view->GetChannel(), input);
        input->setVirtualInputActive(true);
        SettleAll();
        EXPECT_FALSE(view->GetVirtualSoundCheckNote()->isVisibleTo(view));
        input->setVirtualInputActive(false);
        SettleAll();
    }

    // Selected again, it is followed again.
    view->ChangeChannel(input);
    input->setVirtualInputActive(true);
    SettleAll();
    EXPECT_TRUE(view->GetVirtualSoundCheckNote()->isVisibleTo(view));

    input->setVirtualInputActive(wasActive);
    view->GetVirtualSoundCheckMode()->SetValue(mode);
    SettleAll();
}

TEST_F(OverviewFormsTest, TheDelayViewFollowsTheSelectedChannelsDelayObject)
{
    auto* view = static_cast<cDelayOverviewForm*>(View<QWidget>(mInput, "DelayOverview"));
    ASSERT_NE(view, nullptr);
    cChannel* mix = nullptr;
    for (eChannelStripType type : {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX, CST_MONO_MATRIX,
                                   CST_STEREO_MATRIX})
        for (int number = 0; number < 24 && mix == nullptr; ++number)
            if (cChannel* c = Channel(type, number); c != nullptr && c->GetMixNumber() == 11 && c->HasDelays())
                mix = c;
    ASSERT_NE(mix, nullptr);

    Select(Channel(CST_INPUT, 4));
    SettleAll();
    EXPECT_EQ(view->GetLinkedDelayObject(), QByteArray("Delay, Input Channel 05 - Intermediate"));
    Select(mix);
    SettleAll();
    EXPECT_EQ(view->GetLinkedDelayObject(), QByteArray("Delay, Mix Channel 12 - Intermediate"));
    // A live unit's units index past the table changes nothing and is traced.
    Log().Clear();
    const cKVCCFormat* format = view->GetValueDriver()->GetValueInterpreter()->Format();
    Post(*view->GetDriver(), 0x1001, {9});
    EXPECT_EQ(view->GetValueDriver()->GetValueInterpreter()->Format(), format);
    EXPECT_EQ(Log().CountErrors("Delay units 9 outside the table"), 1);
    Select(Channel(CST_INPUT, 0));
    SettleAll();
    // A configuration change of the linked channel's kind takes its links down: left standing, the
    // old delay object would drive the value beside the new one once the channel is linked again.
    view->MixerConfigurationChanged();
    EXPECT_EQ(view->GetLinkedDelayObject(), QByteArray("Delay, Input Channel 01 - Intermediate"));
    view->InputConfigurationChanged();
    EXPECT_TRUE(view->GetLinkedDelayObject().isEmpty());
    Select(Channel(CST_INPUT, 1));
    Select(Channel(CST_INPUT, 0));
    SettleAll();
    EXPECT_EQ(view->GetLinkedDelayObject(), QByteArray("Delay, Input Channel 01 - Intermediate"));

    // The speed of sound at T degrees: c = 331.3 + 0.606 T.
    for (const auto& [word, celsius] : {std::pair<UWORD, double>{0x8000, 0.0}, {0x9400, 20.0}}) {
        Post(*view->GetDriver(), 0x1000, {UBYTE(word >> 8), UBYTE(word)});
        EXPECT_NEAR(view->GetValueDriver()->GetValueInterpreter()->Exponent(), 331.3 + 0.606 * celsius, 1e-3);
    }
}

TEST_F(OverviewFormsTest, TheInsertViewShowsAssignedAndBypassed)
{
    auto* view = static_cast<cInsertOverviewForm*>(View<QWidget>(mInput, "InsertAOverview"));
    ASSERT_NE(view, nullptr);
    const struct
    {
        UBYTE mAssigned, mBypassed;
        const char* mAssignedText;
        bool mBypassedShown;
        const char* mBypassedText;
    } cases[] = {
        {1, 0, "Assigned", true, ""},
        {1, 1, "Assigned", true, "Bypassed"},
        {0, 1, "Unassigned", false, "Bypassed"},
    };
    for (const auto& c : cases) {
        Post(*view->GetDriver(), 0x1000, {c.mAssigned});
        Post(*view->GetDriver(), 0x1001, {c.mBypassed});
        EXPECT_EQ(view->GetAssignedLabel()->GetText(), QLatin1String(c.mAssignedText));
        EXPECT_EQ(view->GetBypassedLabel()->isVisibleTo(view), c.mBypassedShown);
        EXPECT_EQ(view->GetBypassedLabel()->GetText(), QLatin1String(c.mBypassedText));
    }
    // The dynamics logo keeps its image's size at the table's place, not the table's 48 x 24.
    const QImage logo = cDynamicsImages::Instance()->GetTessaLogoSmall();
    ASSERT_FALSE(logo.isNull());
    const double s = cScreenScaling::GetScalingFactor();
    EXPECT_EQ(view->GetLogo()->size(), QSize(qRound(logo.width() * s), qRound(logo.height() * s)));
    EXPECT_EQ(view->GetLogo()->pos(), QPoint(qRound(36 * s), qRound(165 * s)));
}

TEST_F(OverviewFormsTest, AtAScalingOfOneAndAHalfTheInputOverviewIs1185By840)
{
    // One input overview at a time: its drivers' names are the overview's own.
    delete mInput;
    mInput = nullptr;
    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(1.5);
    auto form = std::make_unique<cInputOverviewForm>(cControlData(mRecord), mTabs.get(), nullptr);
    EXPECT_EQ(form->size(), QSize(1185, 840));
    EXPECT_EQ(View<QWidget>(form.get(), "PEQOverview")->pos(), QPoint(15, 424));
    // Its links are made before it goes, as the program's are.
    SettleAll();
    form.reset();
    cScreenScaling::SetScalingFactor(factor);
    SettleAll();
}

} // namespace

namespace {

TEST(PreampOverviewSourceTest, TheSourceTextNamesBothLegsAsTheLeftsKindCallsFor)
{
    const struct
    {
        bool mStereo;
        eAudioSourceType mType;
        UWORD mNumber;
        const char* mLeft;
        const char* mRight;
        const char* mText;
        bool mUsesPartner;
    } cases[] = {
        {false, SOURCE_LOCAL_INPUT, 0, "Korvo, 1", "", "Korvo 1", false},
        // Unassigned, or mono: the right leg plays no part.
        {false, SOURCE_MUTED_CHANNEL, 0, "Unassigned", "Korvo 2", "Unassigned", false},
        // A link channel's right leg gives its number after the left.
        {true, SOURCE_VLX_INPUT, 0, "Link, 7", "Link, 8", "Link 7/8", true},
        {true, SOURCE_STEREO_GROUP, 0, "Grp 1", "Grp 2", "Grp 1\nGrp 2", true},
        {true, SOURCE_MAIN, 0, "Main, L", "Main R", "Main L\nMain R", true},
        // The PAFL number counts from one.
        {true, SOURCE_PAFL, 1, "PAFL L", "PAFL R", "PAFL 2", true},
        {true, SOURCE_LOCAL_INPUT, 0, "Korvo 1", "Korvo 2", "Korvo 1", false},
    };
    for (const auto& c : cases) {
        bool usesPartner = !c.mUsesPartner;
        EXPECT_EQ(cPreampOverviewForm::DescribeSource(c.mStereo, c.mType, c.mNumber, QLatin1String(c.mLeft),
                                                      QLatin1String(c.mRight), &usesPartner),
                  QLatin1String(c.mText))
            << c.mLeft;
        EXPECT_EQ(usesPartner, c.mUsesPartner) << c.mLeft;
    }
}

} // namespace
