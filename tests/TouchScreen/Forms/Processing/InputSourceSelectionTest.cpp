#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"
#include "TouchScreen/Forms/Processing/InputSourceSelection.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelMapperBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <functional>

using namespace InputSourceKinds;

namespace {

const cInputSourceSelection::sDriverNames kTestDriverNames = {"Source Test Mono List", "Source Test Stereo List",
                                                                "Source Test Socket Field"};

// The selection on a form of the test's own, on the suite's offline system. Every case puts back
// the patch of each channel it edits.
class InputSourceSelectionTest : public cOfflineFormSuiteTest
{
protected:
    InputSourceSelectionTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        // As the program does at start: the number tables and the points' strip keys.
        cProjectUIUtility::Init();
        // On a panel, as the preamp form and the popup hold it.
        mPanel = new cStyledPanel(mForm);
        mPanel->setGeometry(20, 40, 510, 180);
        mPanel->SetStyle(QStringLiteral("DEFAULT"));
        mSelection = new cInputSourceSelection(mForm, "cInputSourceSelectionTest", mPanel, mPanel, kTestDriverNames);
        mSelection->move(20, 20);
        mSelection->GetApplyButton()->setGeometry(155, 135, 100, 30);
        mSelection->GetCancelButton()->setGeometry(295, 135, 100, 30);
        mPanel->show();
        Settle();
    }
    ~InputSourceSelectionTest() override
    {
        // Only the patches a case changed are put back: the cases apply to mono channels only,
        // and a stereo channel's right leg is not known here.
        for (const auto& patch : mSaved) {
            if (patch.first->GetInputSource() != patch.second)
                patch.first->SetInputSource(patch.second, patch.second);
        }
        Settle();
    }

    static cChannel* Channel(eChannelStripType type, UBYTE number)
    {
        return Holder().GetChannelManager()->GetChannel(type, number);
    }
    static cAudioSendPoint* Point(eAudioSourceType type, UWORD number)
    {
        return Holder().GetAudioSendReceivePointManager()->GetSendPoint(type, number);
    }
    static sAudioSource RackInputSource(UBYTE input)
    {
        cMessagesPollLocker lock;
        return System().Rack().Root().GetAudioCore()->GetChannelMapper()->GetInputChannelSource(input);
    }
    // Remembers the channel's patch for the case's end, then edits it.
    void Edit(cChannel* channel)
    {
        ASSERT_NE(channel, nullptr);
        mSaved.push_back({channel, channel->GetInputSource()});
        mSelection->ChangeChannel(channel);
        Settle();
    }
    // The user's choice of a kind, then of a number by its data value.
    void Choose(UBYTE kind, UWORD value)
    {
        mSelection->GetVisibleSourceList()->SetCurrentIndex(kind);
        Settle();
        mSelection->GetSocketDriver()->SetSelectedData(value);
        Settle();
    }
    void ChooseHighest(UBYTE kind)
    {
        mSelection->GetVisibleSourceList()->SetCurrentIndex(kind);
        Settle();
        mSelection->GetSocketDriver()->SetSelectedDataToMax();
        Settle();
    }
    std::pair<cAudioSendPoint*, cAudioSendPoint*> Points() const
    {
        cAudioSendPoint* left = nullptr;
        cAudioSendPoint* right = Holder().GetAudioSendReceivePointManager()->GetDefaultSendPoint();
        mSelection->CalculateSendPoints(&left, &right);
        return {left, right};
    }

    cStyledPanel* mPanel = nullptr;
    cInputSourceSelection* mSelection = nullptr;
    std::vector<std::pair<cChannel*, cAudioSendPoint*>> mSaved;
};

cAudioSendPoint* SocketPoint(cSocketProxy* proxy)
{
    return proxy != nullptr && proxy->GetMappedSocket() != nullptr ? proxy->GetMappedSocket()->GetSendPoint()
                                                                    : nullptr;
}

TEST_F(InputSourceSelectionTest, AppliedSocketReachesTheRacksPatchAndTheViewTurnsClean)
{
    cChannel* input = Channel(CST_INPUT, 0);
    Edit(input);
    EXPECT_FALSE(mSelection->IsApplyEnabled());
    EXPECT_FALSE(mSelection->IsCancelEnabled());

    Choose(KIND_KORVO_SOCKETS, 6);
    EXPECT_TRUE(mSelection->IsCancelEnabled());
    ASSERT_TRUE(mSelection->IsApplyEnabled());
    const std::vector<cSocketProxy*> sockets = mSelection->GetInputSocketsBySourceSelectIndex(KIND_KORVO_SOCKETS);
    ASSERT_GT(sockets.size(), 6u);
    cAudioSendPoint* seventh = SocketPoint(sockets[6]);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(mSelection->GetShownSocket(), sockets[6]);

    mSelection->GetApplyButton()->Released();
    Settle();
    EXPECT_EQ(input->GetInputSource(), seventh);
    EXPECT_EQ(RackInputSource(0), seventh->GetAudioSource());
    EXPECT_FALSE(mSelection->IsApplyEnabled());
    EXPECT_FALSE(mSelection->IsCancelEnabled());
    EXPECT_EQ(mSelection->CalculateCurrentSourceSettings(), (sSourceSettings{KIND_KORVO_SOCKETS, 6}));
}

TEST_F(InputSourceSelectionTest, CancelAndAPatchChangedElsewhereDropTheUnappliedChoice)
{
    cChannel* input = Channel(CST_INPUT, 0);
    Edit(input);
    const sSourceSettings live = mSelection->CalculateCurrentSourceSettings();

    Choose(KIND_MONO_AUX, 2);
    ASSERT_TRUE(mSelection->IsCancelEnabled());
    mSelection->GetCancelButton()->Released();
    Settle();
    EXPECT_FALSE(mSelection->IsCancelEnabled());
    EXPECT_EQ(mSelection->GetSourceSelectWidgetCurrentIndex(), live.mKind);
    EXPECT_EQ(mSelection->GetChosenValue(), live.mValue);

    Choose(KIND_MONO_AUX, 2);
    ASSERT_TRUE(mSelection->IsCancelEnabled());
    cAudioSendPoint* group = Point(SOURCE_MONO_GROUP, 1);
    input->SetInputSource(group, group);
    Settle();
    EXPECT_FALSE(mSelection->IsCancelEnabled());
    EXPECT_EQ(mSelection->GetSourceSelectWidgetCurrentIndex(), KIND_MONO_GROUP);
    EXPECT_EQ(mSelection->GetChosenValue(), 1);

    // The name shown follows the applied bus; browsing other numbers does not move it.
    EXPECT_EQ(mSelection->GetListenedKey(), (sChannelStripKey{CST_MONO_GROUP, 1}));
    Choose(KIND_MONO_AUX, 0);
    ASSERT_TRUE(mSelection->IsCancelEnabled());
    EXPECT_EQ(mSelection->GetListenedKey(), (sChannelStripKey{CST_MONO_GROUP, 1}));
}

// The rules of a choice against the live model: pairs for a stereo channel, legs for a mono one.
// Help pressed while a kind list is open shows the socket type topic.
TEST_F(InputSourceSelectionTest, TheKindListsPopupsShowTheSocketTypeHelp)
{
    for (bool stereo : {false, true}) {
        cListSelectionWidget* list = mSelection->GetSourceList(stereo);
        ASSERT_NE(list->GetPopup(), nullptr);
        EXPECT_EQ(list->GetPopup()->mHelpTag, QStringLiteral("SocketTypeSelect")) << stereo;
    }
}

TEST_F(InputSourceSelectionTest, StereoAndMonoChannelsChooseTheirOwnWidths)
{
    // The main's external input, the stereo channel of the offline configuration.
    cChannel* stereo = Channel(CST_MAIN, 0);
    ASSERT_NE(stereo, nullptr);
    ASSERT_TRUE(stereo->IsStereo());
    Edit(stereo);

    // A socket list of the default table offers pairs up to its second last socket.
    const std::vector<cSocketProxy*> linx = mSelection->GetInputSocketsBySourceSelectIndex(KIND_KORVO_LINX_12);
    ASSERT_GE(linx.size(), 2u);
    ChooseHighest(KIND_KORVO_LINX_12);
    EXPECT_EQ(mSelection->GetChosenValue(), linx.size() - 2);
    EXPECT_EQ(mSelection->GetSocketDriver()->GetText(),
              QStringLiteral("%1/%2").arg(linx.size() - 1).arg(linx.size()));
    EXPECT_EQ(Points(), std::make_pair(SocketPoint(linx[linx.size() - 2]), SocketPoint(linx[linx.size() - 1])));

    Choose(KIND_MONO_AUX, 3);
    EXPECT_EQ(Points(), std::make_pair(Point(SOURCE_MONO_AUX, 3), Point(SOURCE_MONO_AUX, 3)));
    Choose(KIND_MAIN, 0);
    EXPECT_EQ(Points(), std::make_pair(Point(SOURCE_MAIN, 0), Point(SOURCE_MAIN, 1)));
    Choose(KIND_STEREO_AUX, 1);
    EXPECT_EQ(Points(), std::make_pair(Point(SOURCE_STEREO_AUX, 2), Point(SOURCE_STEREO_AUX, 3)));
    // PAFL in pairs, ten of them.
    ChooseHighest(KIND_PAFL);
    EXPECT_EQ(mSelection->GetChosenValue(), 9);
    EXPECT_EQ(Points(), std::make_pair(Point(SOURCE_PAFL, 18), Point(SOURCE_PAFL, 19)));

    // A mono channel picks one leg of a stereo bus among 64, one PAFL leg among 20.
    Edit(Channel(CST_INPUT, 1));
    ChooseHighest(KIND_STEREO_GROUP);
    EXPECT_EQ(mSelection->GetChosenValue(), 63);
    ChooseHighest(KIND_PAFL);
    EXPECT_EQ(mSelection->GetChosenValue(), 19);
    EXPECT_TRUE(mSelection->GetPAFLWarning()->isVisible());
}

TEST_F(InputSourceSelectionTest, UnusableChoicesKeepApplyDisabled)
{
    cChannel* group = Channel(CST_MONO_GROUP, 2);
    Edit(group);
    // A channel is not fed from its own output.
    Choose(KIND_MONO_GROUP, 2);
    EXPECT_TRUE(mSelection->IsCancelEnabled());
    EXPECT_FALSE(mSelection->IsApplyEnabled());
    Choose(KIND_MONO_GROUP, 1);
    EXPECT_TRUE(mSelection->IsApplyEnabled());

    // Under topology 3 the link takes Korvo I/O port 2 and what the surface reaches through it.
    const eVeloxConnection topology = Holder().GetSocketProxyManager()->GetVeloxConnection();
    mSelection->TopologyChanged(VELOX_CONNECTION_KORVO_IO_PORT_B);
    for (UBYTE kind : {KIND_KORVO_IO_PORT_2, KIND_SURFACE_IO_PORT_4, KIND_SURFACE_IO_PORT_5, KIND_USB, KIND_MAIN_VELOX}) {
        EXPECT_TRUE(mSelection->GetVisibleSourceList()->GetListbox()->IsItemInactive(kind)) << int(kind);
        Choose(kind, 0);
        EXPECT_FALSE(mSelection->IsApplyEnabled()) << int(kind);
    }
    EXPECT_FALSE(mSelection->GetVisibleSourceList()->GetListbox()->IsItemInactive(KIND_KORVO_IO_PORT_1));
    mSelection->TopologyChanged(topology);
}

TEST_F(InputSourceSelectionTest, ABusTheConfigurationLacksShowsUnavailableWithTheCross)
{
    Edit(Channel(CST_INPUT, 0));
    Choose(KIND_MONO_MATRIX, 0);
    const bool firstMatrixExists = cProjectUIUtility::IsChannelStripKeyInCurrentConfig({CST_MONO_MATRIX, 0});
    EXPECT_EQ(mSelection->GetCross()->isVisible(), !firstMatrixExists);

    ASSERT_TRUE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig({CST_MONO_AUX, 0}));
    Choose(KIND_MONO_AUX, 0);
    EXPECT_EQ(mSelection->GetChannelNameText()->GetText(), Holder().GetNameColourManager()->GetName({CST_MONO_AUX, 0}));
    EXPECT_TRUE(mSelection->GetChannelNameText()->isVisible());
    EXPECT_FALSE(mSelection->GetCross()->isVisible());
    SavePicture(mPanel, "InputSourceSelection-Bus");

    // The last leg of the expanded stereo table names stereo group 32.
    Choose(KIND_STEREO_GROUP, 63);
    ASSERT_FALSE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig({CST_STEREO_GROUP, 31}));
    EXPECT_EQ(mSelection->GetChannelNameText()->GetText(), QStringLiteral("Unavailable"));
    EXPECT_TRUE(mSelection->GetChannelNameText()->isVisible());
    EXPECT_TRUE(mSelection->GetCross()->isVisible());
    EXPECT_TRUE(mSelection->IsApplyEnabled());
    SavePicture(mPanel, "InputSourceSelection-Unavailable");

    Choose(KIND_KORVO_SOCKETS, 3);
    EXPECT_FALSE(mSelection->GetCross()->isVisible());
    EXPECT_FALSE(mSelection->GetChannelNameText()->isVisible());
    SavePicture(mPanel, "InputSourceSelection-Socket");
}

TEST_F(InputSourceSelectionTest, NothingIsAppliedWithoutAChannelOrAUsableChoice)
{
    mSelection->ChangeChannel(nullptr);
    EXPECT_EQ(Log().CountErrors("ChangeChannel given no channel"), 1);
    mSelection->ApplyPressed();
    EXPECT_EQ(mSelection->GetChannel(), nullptr);

    // Kinds outside the socket kinds have no socket list or socket names; USB, whose field counts
    // plain numbers, has no socket names either.
    EXPECT_TRUE(mSelection->GetInputSocketsBySourceSelectIndex(KIND_RACK_FX).empty());
    EXPECT_TRUE(mSelection->GetInputSocketsBySourceSelectIndex(200).empty());
    for (UBYTE kind : {KIND_PAFL, KIND_USB})
        EXPECT_EQ(mSelection->GetInputSocketsDataRepresenterBySourceSelectIndex(kind)->mCount,
                  Holder().GetSocketManager()->GetDefaultRepresentedData(false).mCount)
            << int(kind);
    EXPECT_EQ(Log().CountErrors("Unhandeled Source Select Index"), 4);

    cChannel* input = Channel(CST_INPUT, 0);
    Edit(input);
    // A choice the dirty test refused is not applied by a direct press either.
    Choose(KIND_MONO_GROUP, 0);
    cAudioSendPoint* before = input->GetInputSource();
    mSelection->TopologyChanged(VELOX_CONNECTION_KORVO_IO_PORT_B);
    Choose(KIND_USB, 0);
    ASSERT_FALSE(mSelection->IsApplyEnabled());
    mSelection->ApplyPressed();
    Settle();
    EXPECT_EQ(input->GetInputSource(), before);
    mSelection->TopologyChanged(Holder().GetSocketProxyManager()->GetVeloxConnection());
}

TEST_F(InputSourceSelectionTest, AUserWithoutTheInputPatchbayPermissionIsBlocked)
{
    Edit(Channel(CST_INPUT, 0));
    const char* const blocks[] = {"SourceSelectMonoPermissionBlock", "SourceSelectStereoPermissionBlock",
                                  "SocketFieldPermissionBlock", "ApplyButtonPermissionBlock",
                                  "CancelButtonPermissionBlock"};
    tUserPermissions permissions = AllPermissions();
    permissions[30] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    Settle();
    for (const char* name : blocks) {
        auto* block = mPanel->findChild<cPermissionBlockingWidget*>(QString::fromLatin1(name));
        ASSERT_NE(block, nullptr) << name;
        EXPECT_TRUE(block->IsBlocking()) << name;
    }
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    Settle();
    for (const char* name : blocks)
        EXPECT_FALSE(mPanel->findChild<cPermissionBlockingWidget*>(QString::fromLatin1(name))->IsBlocking()) << name;
}

// The popup: a press outside hides it and applies nothing; showing it again drops the choice.
class InputSourceAssignPopupTest : public cOfflineFormSuiteTest
{
protected:
    InputSourceAssignPopupTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        cProjectUIUtility::Init();
        mPopup = new cInputSourceAssignPopup(mForm);
    }
    cInputSourceAssignPopup* mPopup = nullptr;
};

TEST_F(InputSourceAssignPopupTest, APressOutsideHidesItWithoutApplying)
{
    cChannel* input = Holder().GetChannelManager()->GetChannel(CST_INPUT, 0);
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(mPopup->isHidden());
    mPopup->ChangeChannel(input);
    mPopup->Show();
    Settle();
    ASSERT_TRUE(mPopup->IsShown());
    EXPECT_EQ(mPopup->GetPanel()->size(), QSize(550, 560));
    cInputSourceSelection* selection = mPopup->GetSelection();
    // The number label stands where the screen puts it, tall enough for the label font's line.
    const cTextDisplay* label = selection->GetSocketLabel();
    EXPECT_EQ(label->geometry().topLeft(), QPoint(270, 10));
    ASSERT_NE(label->FontStyle().mFont, nullptr);
    EXPECT_GE(label->height(), QFontMetrics(label->FontStyle().mFont->mFont).height());
    EXPECT_LE(label->geometry().bottom(), selection->GetVisibleSourceList()->y());
    cAudioSendPoint* before = input->GetInputSource();
    const sSourceSettings live = selection->CalculateCurrentSourceSettings();

    selection->GetVisibleSourceList()->SetCurrentIndex(KIND_MONO_AUX);
    Settle();
    selection->GetSocketDriver()->SetSelectedData(4);
    Settle();
    ASSERT_TRUE(selection->IsApplyEnabled());
    SavePicture(mPopup, "InputSourceAssignPopup");

    TouchDialogAt(QPoint(20, 580));
    Settle();
    EXPECT_FALSE(mPopup->IsShown());
    EXPECT_TRUE(mPopup->isHidden());
    EXPECT_EQ(input->GetInputSource(), before);

    mPopup->Show();
    Settle();
    EXPECT_FALSE(selection->IsCancelEnabled());
    EXPECT_EQ(selection->GetSourceSelectWidgetCurrentIndex(), live.mKind);

    mPopup->GetCloseButton()->Released();
    EXPECT_FALSE(mPopup->IsShown());
    EXPECT_TRUE(mPopup->isHidden());
}

} // namespace

