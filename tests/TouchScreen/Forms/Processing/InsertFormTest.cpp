#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/RepresentedData.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Forms/DynamicsInsertForm.h"
#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/FXPEQObject.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/InsertSelections.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using eView = cInsertForm::eView;

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kRackSelector = "Control Surface Channel Selector 01";

// Kinds of the insert lists.
constexpr eSourceSelection kUnassigned = eSourceSelection(0);
constexpr eSourceSelection kSurfaceSockets = eSourceSelection(1);
constexpr eSourceSelection kKorvoSockets = eSourceSelection(5);
constexpr eSourceSelection kKorvoPort2 = eSourceSelection(9);
constexpr eSourceSelection kRackFX = eSourceSelection(11);
constexpr eSourceSelection kTessa = eSourceSelection(12);

// An insert form on the suite's offline rack and surface, with the channel chosen as the
// surface's select key does it. Every case puts the inserts it patched back to unassigned.
class InsertFormTest : public cOfflineFormSuiteTest
{
protected:
    // The Tessa editor with the pictures the window gives it.
    static void SetUpTestSuite()
    {
        cDynamicsImages::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        cFXGUIFontManager::Init(1.0f);
        Holder().RecreateImageCaches();
    }

    InsertFormTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
    {
        cProjectUIUtility::Init();
    }
    ~InsertFormTest() override
    {
        delete mInsert;
        if (mRotaryRecord != nullptr)
            cControlData(mRotaryRecord).DestroyControlData();
        for (cChannel* channel : mPatched)
            Unpatch(channel);
        Settle();
    }

    cInsertForm* Make(cChannel::eInsertPoint insert = cChannel::INSERT_A, bool withRotary = false)
    {
        if (withRotary && mRotaryRecord == nullptr)
            mRotaryRecord = new cControlData::cControlDataInternal(
                new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
                QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
                nullptr);
        mInsert = new cInsertForm(withRotary ? cControlData(mRotaryRecord) : cControlData(mRecord), mForm, insert);
        mForm->AddChildForm(mInsert);
        mInsert->show();
        Settle();
        return mInsert;
    }
    void SelectChannel(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Select(Channel(type, number));
        Settle();
    }
    template <typename tWidget = QWidget>
    tWidget* Part(const char* name) const
    {
        return qobject_cast<tWidget*>(mInsert->GetPart(QString::fromLatin1(name)));
    }
    cListSelectionWidget* List(const char* name) const { return Part<cListSelectionWidget>(name); }
    cSwitchWidget* Switch(const char* name) const { return Part<cSwitchWidget>(name); }
    QString Text(const char* name) const
    {
        const auto* display = Part<cTextDisplay>(name);
        return display != nullptr ? display->GetText() : QStringLiteral("<none>");
    }
    bool Shown(const char* name) const
    {
        QWidget* widget = Part(name);
        return widget != nullptr && widget->isVisibleTo(mInsert);
    }
    void Choose(const char* list, eSourceSelection kind)
    {
        cListSelectionWidget* widget = List(list);
        ASSERT_NE(widget, nullptr) << list;
        for (int index = 0; index < widget->Count(); ++index) {
            const auto* item = qobject_cast<cSourcesListItem*>(widget->GetListbox()->ItemAt(index));
            if (item != nullptr && item->GetValue() == kind) {
                widget->SetCurrentIndex(index);
                return;
            }
        }
        FAIL() << list << " offers no kind " << int(kind);
    }
    // A list's popup closing after a choice.
    void ChooseAndClose(const char* list, eSourceSelection kind)
    {
        Choose(list, kind);
        if (std::string(list) == "mSendLeftTargetSelect")
            mInsert->SendLeftTargetDisplayStateChanged(false);
        else
            mInsert->ReturnSourceDisplayStateChanged(false);
    }
    eSourceSelection Kind(const char* list) const { return mInsert->GetSelection(List(list)); }
    // A drag of a value view to an entry, as the user makes it.
    void Drag(eView view, UWORD data) { mInsert->ViewOperated(view, data, true); }
    bool ApplyEnabled() const { return Switch("mApplyButton")->isEnabled(); }
    bool CancelEnabled() const { return Switch("mCancelButton")->isEnabled(); }

    static cAudioSendReceivePointManager& Points() { return *Holder().GetAudioSendReceivePointManager(); }
    static cSocketProxy* Proxy(bool input, cSocket::eSocketLocation location, int index)
    {
        cSocketProxyManager* proxies = Holder().GetSocketProxyManager();
        cSocketProxyList* list = input ? proxies->GetInputSockets(location) : proxies->GetOutputSockets(location);
        return list != nullptr ? list->At(index) : nullptr;
    }
    static cAudioReceivePoint* OutputSocket(cSocket::eSocketLocation location, int index)
    {
        cSocketProxy* proxy = Proxy(false, location, index);
        return proxy != nullptr && proxy->GetMappedSocket() != nullptr ? proxy->GetMappedSocket()->GetReceivePoint()
                                                                       : nullptr;
    }
    static cAudioSendPoint* InputSocket(cSocket::eSocketLocation location, int index)
    {
        cSocketProxy* proxy = Proxy(true, location, index);
        return proxy != nullptr && proxy->GetMappedSocket() != nullptr ? proxy->GetMappedSocket()->GetSendPoint()
                                                                       : nullptr;
    }
    static cFXUnit* FX(int unit) { return Holder().GetFXRack()->GetFXUnit(UBYTE(unit)); }
    // Patches a channel's insert as the model does for any editor; undone after the case.
    void Patch(cChannel* channel, cAudioReceivePoint* left, cAudioReceivePoint* right, cAudioSendPoint* source,
               cAudioSendPoint* rightSource = nullptr, cChannel::eInsertPoint insert = cChannel::INSERT_A)
    {
        sChannelInsertTargetAndSourcePoints points;
        points.mLeftTarget = left != nullptr ? left : Points().GetNullReceivePoint();
        points.mRightTarget = right != nullptr ? right : Points().GetNullReceivePoint();
        points.mLeftSource = source != nullptr ? source : Points().GetDefaultSendPoint();
        points.mRightSource = rightSource != nullptr ? rightSource : Points().GetDefaultSendPoint();
        channel->SetInserts(points, insert);
        mPatched.push_back(channel);
        Settle();
    }
    static void Unpatch(cChannel* channel)
    {
        sChannelInsertTargetAndSourcePoints none;
        none.mLeftTarget = none.mRightTarget = Points().GetNullReceivePoint();
        none.mLeftSource = none.mRightSource = Points().GetDefaultSendPoint();
        channel->SetInserts(none, cChannel::INSERT_A);
        if (channel->HasInserts(cChannel::INSERT_B))
            channel->SetInserts(none, cChannel::INSERT_B);
    }
    static cAudioReceivePoint* SendTarget(cChannel* channel, cChannel::eInsertPoint insert = cChannel::INSERT_A)
    {
        return channel->GetInsertSendPoint(insert)->GetFirstReceivePoint();
    }
    static cAudioSendPoint* ReturnSource(cChannel* channel, cChannel::eInsertPoint insert = cChannel::INSERT_A)
    {
        return channel->GetInsertReturnPoint(insert)->GetSendPoint();
    }
    // The first stereo channel with an insert A of the offline mixer.
    static cChannel* StereoChannel()
    {
        for (eChannelStripType type : {CST_STEREO_GROUP, CST_STEREO_AUX, CST_MAIN, CST_STEREO_MATRIX, CST_INPUT})
            for (int number = 0; number < 64; ++number)
                if (cChannel* channel = Channel(type, number))
                    if (channel->IsStereo() && channel->GetPairedChannel() != nullptr && channel->HasInserts())
                        return channel;
        return nullptr;
    }
    UWORD SelectorByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.empty() ? 0xFFFF : bytes[0];
    }
    void RackSetsByte(UWORD parameter, UBYTE value)
    {
        const cNetObject* target = RackObject(kRackSelector);
        ASSERT_NE(target, nullptr);
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUBYTE(value, 0);
        SyscallSendMessage(message);
        Settle();
    }

    cInsertForm* mInsert = nullptr;
    cControlData::cControlDataInternal* mRotaryRecord = nullptr;
    std::vector<cChannel*> mPatched;
};

// The kinds and their socket locations both ways, with what each link topology greys.
TEST(InsertSelectionsTest, MapsKindsToLocationsAndGreysWhatTheLinkTakes)
{
    using namespace InsertSelections;
    cRecordingEventLogger log;
    const struct
    {
        int mKind;
        int mLocation;
    } sockets[] = {{1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 9}, {9, 10}, {10, 11}, {13, 13}};
    for (const auto& c : sockets) {
        EXPECT_EQ(int(SocketLocationFromSelection(eSourceSelection(c.mKind))), c.mLocation) << c.mKind;
        EXPECT_EQ(int(SelectionFromSocketLocation(cSocket::eSocketLocation(c.mLocation))), c.mKind) << c.mLocation;
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    for (int kind : {0, 11, 12, 14, -1})
        EXPECT_EQ(SocketLocationFromSelection(eSourceSelection(kind)), kNoLocation) << kind;
    EXPECT_EQ(log.CountErrors("Selection is not a socket type"), 5);
    for (int location : {1, 8, 12, 14, 15, 99})
        EXPECT_EQ(SelectionFromSocketLocation(cSocket::eSocketLocation(location)), SOURCE_SELECTION_UNASSIGNED)
            << location;
    EXPECT_EQ(log.CountErrors("Invalid socket for insert"), 6);

    const struct
    {
        int mTopology;
        std::vector<int> mGreyed;
    } topologies[] = {{0, {13}}, {1, {13}}, {2, {3, 4, 8, 13}}, {3, {3, 4, 9, 13}}, {4, {3, 4, 10, 13}}, {5, {}}, {6, {}}};
    for (const auto& t : topologies)
        for (int kind = 0; kind <= 13; ++kind) {
            const bool greyed = std::find(t.mGreyed.begin(), t.mGreyed.end(), kind) != t.mGreyed.end();
            EXPECT_EQ(IsKindInactive(eSourceSelection(kind), eVeloxConnection(t.mTopology)), greyed)
                << "topology " << t.mTopology << " kind " << kind;
        }
}

// The socket face of a mono input with nothing patched: the layout, the lists and what is hidden.
TEST_F(InsertFormTest, ShowsTheSocketEditorOfAnUnpatchedInput)
{
    SelectChannel(CST_INPUT, 0);
    cInsertForm* form = Make();
    // The house drops the class letter of a form's name.
    EXPECT_TRUE(form->objectName().startsWith(QStringLiteral("InsertForm - A - "))) << form->objectName().toStdString();
    EXPECT_EQ(form->size(), QSize(790, 560));
    EXPECT_EQ(form->GetHelpTag(), QStringLiteral("InsertSocketAssign"));
    EXPECT_EQ(Text("mInsertLabel"), QStringLiteral("Insert A"));
    EXPECT_EQ(Part("mSendPanel")->geometry(), QRect(10, 110, 770, 217));
    EXPECT_EQ(Part("mReturnPanel")->geometry(), QRect(10, 333, 770, 217));
    EXPECT_EQ(Switch("mInSwitch")->size(), QSize(55, 30));
    EXPECT_EQ(Text("mCurrentSendLeftLabel"), QStringLiteral("Current:")) << "a mono channel";
    EXPECT_FALSE(Shown("mCurrentSendRightLabel"));

    // Nothing assigned: no level controls, In switch or bypass label, and nothing to unassign.
    for (const char* hidden : {"mOperatingLevelLabel", "mOperatingLevelModeSelect", "mInSwitch",
                               "mInsertBypassedLabel", "mSendLeftSocketValue", "mReturnSocketValue", "mCancelCross"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_FALSE(Switch("mUnassignSwitch")->isEnabled());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    const QStringList expected = {"Unassigned",       "Tessa",            "Rack FX",          "Surface Sockets",
                                  "Surface Linx 5/6", "Surface I/O Port 4", "Surface I/O Port 5", "Korvo Sockets",
                                  "Korvo Linx 1/2",   "Korvo Linx 3/4",   "Korvo I/O Port 1", "Korvo I/O Port 2",
                                  "Korvo I/O Port 3", "Main Velox"};
    for (const char* name : {"mSendLeftTargetSelect", "mReturnSourceSelect"}) {
        cListboxWidget* listbox = List(name)->GetListbox();
        ASSERT_EQ(listbox->Count(), expected.size()) << name;
        for (int index = 0; index < listbox->Count(); ++index)
            EXPECT_EQ(listbox->GetItemDescriptionAtIndex(index), expected[index]) << name << " " << index;
    }
    EXPECT_EQ(List("mSendRightTargetSelect")->Count(), 11) << "the socket groups only";
    EXPECT_EQ(List("mOperatingLevelModeSelect")->GetListbox()->GetItemDescriptionAtIndex(2), QStringLiteral("-10 dBV"));
    // The names the GUI tests find the list popups by.
    const struct
    {
        const char* mList;
        const char* mPopup;
    } popups[] = {{"mOperatingLevelModeSelect", "OperatingLevelModeSelect"},
                  {"mSendLeftTargetSelect", "InsertSendTargetSelect"},
                  {"mSendRightTargetSelect", "InsertSendTargetSelect"},
                  {"mReturnSourceSelect", "InsertReturnSourceSelect"}};
    for (const auto& p : popups) {
        QWidget* popup = List(p.mList)->GetPopup();
        ASSERT_NE(popup, nullptr) << p.mList;
        EXPECT_EQ(popup->objectName(), QString::fromLatin1(p.mPopup)) << p.mList;
    }
}

// The whole road of a socket insert: choose, Apply through the model, the patch report, Unassign.
TEST_F(InsertFormTest, PatchesKorvoSocketFiveAndUnassignsOnYes)
{
    SelectChannel(CST_INPUT, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    mPatched.push_back(input);
    Make();
    Choose("mSendLeftTargetSelect", kKorvoSockets);
    Choose("mReturnSourceSelect", kKorvoSockets);
    EXPECT_EQ(Text("mSendLeftSocketLabel"), QStringLiteral("Socket"));
    EXPECT_EQ(mInsert->GetViewTable(cInsertForm::VIEW_SEND_LEFT), cProjectUIUtility::GetDefaultRepresentedData());
    Drag(cInsertForm::VIEW_SEND_LEFT, 4);
    Drag(cInsertForm::VIEW_RETURN, 4);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());

    cAudioReceivePoint* socketOut = OutputSocket(cSocket::LOC_KORVO_LOCAL, 4);
    cAudioSendPoint* socketIn = InputSocket(cSocket::LOC_KORVO_LOCAL, 4);
    ASSERT_NE(socketOut, nullptr);
    ASSERT_NE(socketIn, nullptr);
    mInsert->ApplyPressed();
    Settle();
    EXPECT_EQ(SendTarget(input), socketOut);
    EXPECT_EQ(ReturnSource(input), socketIn);
    EXPECT_FALSE(ApplyEnabled()) << "the patch report brings the view back to clean";
    EXPECT_FALSE(CancelEnabled());
    EXPECT_EQ(Switch("mInSwitch")->GetStateProperty(), 0u) << "reads In";
    EXPECT_TRUE(Shown("mInSwitch"));
    EXPECT_TRUE(Shown("mOperatingLevelModeSelect"));
    EXPECT_TRUE(Switch("mUnassignSwitch")->isEnabled());
    EXPECT_EQ(Kind("mSendLeftTargetSelect"), kKorvoSockets);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 4);
    EXPECT_EQ(mInsert->GetHelpTag(), QStringLiteral("InsertSocketAssign"));

    // No changes nothing; Yes unpatches both legs and switches the insert out.
    cPopupMessage* popup = mInsert->GetUnassignPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title(), QStringLiteral("Unassign?"));
    EXPECT_EQ(popup->Text(), QStringLiteral("Unassign insert.\nContinue?"));
    mInsert->UnassignPressed();
    popup->ReportNegativeAction();
    Settle();
    EXPECT_EQ(SendTarget(input), socketOut);
    mInsert->UnassignPressed();
    popup->ReportPositiveAction();
    Settle();
    EXPECT_EQ(SendTarget(input)->GetTargetType(), INVALID_TARGET);
    EXPECT_EQ(ReturnSource(input)->GetSourceType(), SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(Switch("mInSwitch")->GetStateProperty(), 1u);
    EXPECT_FALSE(Shown("mInSwitch"));
}

// The links of the control strip: both ways to the selector's insert parameters of each insert.
// A patch made elsewhere (the surface, a scene) while the form shows an unpatched insert: the
// form shows its kinds and socket numbers, as it would have after its own Apply.
TEST_F(InsertFormTest, AnOutsidePatchShowsItsSocketNumbers)
{
    SelectChannel(CST_INPUT, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    Make();
    ASSERT_EQ(Kind("mSendLeftTargetSelect"), kUnassigned);
    Patch(input, OutputSocket(cSocket::LOC_KORVO_LOCAL, 4), nullptr, InputSocket(cSocket::LOC_KORVO_LOCAL, 4));
    EXPECT_EQ(Kind("mSendLeftTargetSelect"), kKorvoSockets);
    EXPECT_EQ(Kind("mReturnSourceSelect"), kKorvoSockets);
    EXPECT_EQ(Part<cValueWidgetBase>("mSendLeftSocketValue")->GetText().trimmed(), QStringLiteral("5"));
    EXPECT_EQ(Part<cValueWidgetBase>("mReturnSocketValue")->GetText().trimmed(), QStringLiteral("5"));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
}

TEST_F(InsertFormTest, InSwitchAndLevelModeFollowTheSelectorOfTheirInsert)
{
    SelectChannel(CST_INPUT, 0);
    const struct
    {
        cChannel::eInsertPoint mInsert;
        UWORD mIn;
        UWORD mLevel;
    } cases[] = {{cChannel::INSERT_A, 0x102B, 0x102C}, {cChannel::INSERT_B, 0x102E, 0x102F}};
    for (const auto& c : cases) {
        Make(c.mInsert);
        RackSetsByte(c.mIn, 1);
        EXPECT_EQ(Switch("mInSwitch")->GetStateProperty(), 1u) << c.mIn;
        EXPECT_EQ(Switch("mInSwitch")->DisplayedState(), 0) << "unlit, reading Out";
        EXPECT_EQ(Text("mInsertBypassedLabel"), QStringLiteral("Insert Bypassed"));
        RackSetsByte(c.mIn, 0);
        EXPECT_EQ(Text("mInsertBypassedLabel"), QString());

        List("mOperatingLevelModeSelect")->SetCurrentIndex(2);
        Settle();
        EXPECT_EQ(SelectorByte(c.mLevel), 2) << c.mLevel;
        RackSetsByte(c.mLevel, 1);
        EXPECT_EQ(List("mOperatingLevelModeSelect")->CurrentIndex(), 1);
        RackSetsByte(c.mLevel, 0);
        delete mInsert;
        mInsert = nullptr;
    }
}

// The rules that keep the two sides consistent and what Apply and Cancel allow, one mono input.
TEST_F(InsertFormTest, KeepsSendAndReturnKindsTogether)
{
    SelectChannel(CST_INPUT, 0);
    Make();

    // An FX send takes the return with it when its popup closes; unit drags move both.
    ChooseAndClose("mSendLeftTargetSelect", kRackFX);
    EXPECT_EQ(Kind("mReturnSourceSelect"), kRackFX);
    EXPECT_EQ(Text("mSendLeftSocketLabel"), QStringLiteral("FX Unit"));
    EXPECT_EQ(mInsert->GetViewTable(cInsertForm::VIEW_SEND_LEFT), cProjectUIUtility::GetFXUnitRepresentedData());
    Drag(cInsertForm::VIEW_SEND_LEFT, 3);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_RETURN), 3);
    Drag(cInsertForm::VIEW_RETURN, 5);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 5);
    EXPECT_TRUE(ApplyEnabled());

    // Unassigning the return unassigns an FX send.
    Choose("mReturnSourceSelect", kUnassigned);
    EXPECT_EQ(Kind("mSendLeftTargetSelect"), kUnassigned);

    // A socket send while the return is a Tessa unit unassigns the return.
    ChooseAndClose("mReturnSourceSelect", kTessa);
    EXPECT_EQ(Kind("mSendLeftTargetSelect"), kTessa);
    Choose("mSendLeftTargetSelect", kKorvoSockets);
    EXPECT_EQ(Kind("mReturnSourceSelect"), kUnassigned);

    // Out-of-range drags are ignored: the value stays in the list.
    Drag(cInsertForm::VIEW_SEND_LEFT, 500);
    EXPECT_LT(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 500);

    // Cancel shows the live patch again: nothing.
    mInsert->CancelPressed();
    EXPECT_EQ(Kind("mSendLeftTargetSelect"), kUnassigned);
    EXPECT_EQ(Kind("mReturnSourceSelect"), kUnassigned);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
}

// The other side follows the unit of the control the person works: the rotary's while it holds
// one, else the view dragged.
TEST_F(InsertFormTest, AUnitFollowsOnlyTheControlBeingOperated)
{
    SelectChannel(CST_INPUT, 0);
    Make(cChannel::INSERT_A, true);
    ChooseAndClose("mSendLeftTargetSelect", kRackFX);
    Drag(cInsertForm::VIEW_SEND_LEFT, 3);
    ASSERT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_RETURN), 3);

    auto* returnUnit = Part<cValueWidget>("mReturnSocketValue");
    ASSERT_NE(returnUnit, nullptr);
    returnUnit->PublicRequestConnection();
    ASSERT_EQ(mInsert->GetExternalControllerManager()->ConnectedWidget(), returnUnit);
    Drag(cInsertForm::VIEW_SEND_LEFT, 7);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 7);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_RETURN), 3) << "the rotary's return is the one worked";
    Drag(cInsertForm::VIEW_RETURN, 9);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 9);

    returnUnit->PublicRequestDisconnection();
    // A send unit dragged while the return is unassigned still moves the return's view.
    Choose("mReturnSourceSelect", kUnassigned);
    Choose("mSendLeftTargetSelect", kRackFX);
    ASSERT_EQ(Kind("mReturnSourceSelect"), kUnassigned) << "the send's popup is still open";
    Drag(cInsertForm::VIEW_SEND_LEFT, 4);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_RETURN), 4);
}

// Tessa proposes the first unit nothing feeds; with every unit in use unit 1 and the warning.
TEST_F(InsertFormTest, TessaProposesTheFirstFreeUnit)
{
    SelectChannel(CST_INPUT, 0);
    Make();
    Choose("mSendLeftTargetSelect", kTessa);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 0);
    EXPECT_EQ(Text("mSendTessaResetWarning"), QString());

    // Units 0 and 1 fed by inputs 3 and 4: unit 2 is proposed.
    // A unit in use carries a whole insert: the input's send feeds it and it feeds the return.
    auto feed = [](UWORD unit) {
        Points().PerformTasks({Points().CreateTaskSetTargetToHaveSource(DYNAMICS_UNIT_INPUT_TARGET, unit,
                                                                        SOURCE_INSERT_A_SEND, UWORD(unit + 2)),
                               Points().CreateTaskSetTargetToHaveSource(INSERT_A_RETURN_TARGET, UWORD(unit + 2),
                                                                        SOURCE_DYNAMICS_UNIT, unit)});
    };
    for (UWORD unit : {0, 1})
        feed(unit);
    Choose("mSendLeftTargetSelect", kUnassigned);
    Choose("mSendLeftTargetSelect", kTessa);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 2);

    for (UWORD unit = 2; unit < 64; ++unit)
        feed(unit);
    Choose("mSendLeftTargetSelect", kUnassigned);
    Choose("mSendLeftTargetSelect", kTessa);
    EXPECT_EQ(mInsert->GetViewValue(cInsertForm::VIEW_SEND_LEFT), 0) << "unit 1";
    EXPECT_TRUE(Shown("mSendTessaResetWarning"));
    EXPECT_EQ(Text("mSendTessaResetWarning"), QStringLiteral("Tessa will be reset on Apply"));
    for (UWORD unit = 0; unit < 64; ++unit)
        Points().PerformTaskUnassignReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, unit);
    Settle();
}

// Under a link on Korvo I/O port 2 its port, the surface's I/O ports and the main link are listed
// greyed; every other kind stays selectable.
TEST_F(InsertFormTest, TopologyThreeGreysTheLinksKinds)
{
    SelectChannel(CST_INPUT, 0);
    Make();
    mInsert->TopologyChanged(VELOX_CONNECTION_KORVO_IO_PORT_B);
    const QStringList greyed = {"Korvo I/O Port 2", "Surface I/O Port 4", "Surface I/O Port 5", "Main Velox"};
    for (const char* name : {"mSendLeftTargetSelect", "mSendRightTargetSelect", "mReturnSourceSelect"}) {
        cListboxWidget* listbox = List(name)->GetListbox();
        for (int index = 0; index < listbox->Count(); ++index) {
            const QString text = listbox->GetItemDescriptionAtIndex(index);
            EXPECT_EQ(listbox->IsItemInactive(index), greyed.contains(text)) << name << " " << text.toStdString();
        }
    }
    mInsert->TopologyChanged(VELOX_CONNECTION_SURFACE_CHAIN_1);
    for (int index = 0; index < List("mReturnSourceSelect")->Count(); ++index)
        EXPECT_FALSE(List("mReturnSourceSelect")->GetListbox()->IsItemInactive(index)) << index;
    mInsert->TopologyChanged(Holder().GetSocketProxyManager()->GetVeloxConnection());
}

// A send patched without a return is inconsistent: the cross shows and Cancel stays disabled
// whatever is chosen. A send into FX unit 3 with a socket return is shown as the socket return
// alone, and is no usable choice.
TEST_F(InsertFormTest, FlagsAnInconsistentLivePatch)
{
    SelectChannel(CST_INPUT, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    Make();
    Patch(input, OutputSocket(cSocket::LOC_KORVO_LOCAL, 2), nullptr, nullptr);
    EXPECT_TRUE(Shown("mCancelCross"));
    EXPECT_FALSE(CancelEnabled());
    Choose("mReturnSourceSelect", kKorvoSockets);
    EXPECT_FALSE(CancelEnabled());
    EXPECT_TRUE(ApplyEnabled()) << "completing the patch is allowed";

    Patch(input, FX(3)->GetAudioReceivePoint(0), FX(3)->GetAudioReceivePoint(1),
          InputSocket(cSocket::LOC_KORVO_LOCAL, 1));
    EXPECT_EQ(Kind("mSendLeftTargetSelect"), kUnassigned) << "the socket return clears the FX send";
    EXPECT_EQ(Kind("mReturnSourceSelect"), kKorvoSockets);
    EXPECT_TRUE(Shown("mCancelCross"));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
}

// A stereo channel: both legs on one socket is refused and never reaches the model; a stereo
// return offers socket pairs.
TEST_F(InsertFormTest, StereoChoicesNeedTwoLegs)
{
    cChannel* stereo = StereoChannel();
    ASSERT_NE(stereo, nullptr) << "the offline mixer has a stereo channel with an insert";
    SelectChannel(stereo->Key().mChannelStripType, stereo->Key().mChannelStripTypeNumber);
    mPatched.push_back(stereo);
    Make();
    ASSERT_EQ(mInsert->GetChannel(), stereo);
    EXPECT_EQ(Text("mCurrentSendLeftLabel"), QStringLiteral("Current Left:"));

    Choose("mReturnSourceSelect", kSurfaceSockets);
    EXPECT_EQ(mInsert->GetViewTable(cInsertForm::VIEW_RETURN), cProjectUIUtility::GetStereoRepresentedData());
    const sRepresentedData* pairs = mInsert->GetViewTable(cInsertForm::VIEW_RETURN);
    EXPECT_EQ(pairs->mTexts[0], QStringLiteral("1/2"));
    EXPECT_EQ(pairs->mTexts[1], QStringLiteral("3/4"));
    Drag(cInsertForm::VIEW_RETURN, 2);

    Choose("mSendLeftTargetSelect", kKorvoSockets);
    EXPECT_TRUE(Shown("mSendRightTargetSelect"));
    EXPECT_EQ(Text("mSendLeftSocketLabel"), QStringLiteral("Left Socket"));
    EXPECT_EQ(Kind("mSendRightTargetSelect"), kKorvoSockets);
    Drag(cInsertForm::VIEW_SEND_LEFT, 6);
    Drag(cInsertForm::VIEW_SEND_RIGHT, 6);
    EXPECT_TRUE(Shown("mSendLeftSameAsRightLabel"));
    EXPECT_FALSE(ApplyEnabled());
    cAudioReceivePoint* before = SendTarget(stereo);
    mInsert->ApplyPressed();
    Settle();
    EXPECT_EQ(SendTarget(stereo), before) << "never reaches the model";
    EXPECT_TRUE(Log().HasError("not applied"));

    Drag(cInsertForm::VIEW_SEND_RIGHT, 7);
    EXPECT_FALSE(Shown("mSendLeftSameAsRightLabel"));
    EXPECT_TRUE(ApplyEnabled());
    mInsert->ApplyPressed();
    Settle();
    EXPECT_EQ(SendTarget(stereo), OutputSocket(cSocket::LOC_KORVO_LOCAL, 6));
    EXPECT_EQ(SendTarget(stereo->GetPairedChannel()), OutputSocket(cSocket::LOC_KORVO_LOCAL, 7));
    EXPECT_EQ(ReturnSource(stereo), InputSocket(cSocket::LOC_SURFACE_LOCAL, 2)) << "sockets 3 and 4";
    EXPECT_EQ(ReturnSource(stereo->GetPairedChannel()), InputSocket(cSocket::LOC_SURFACE_LOCAL, 3));
}

// Fully through FX unit 3: the unit's panel takes the send panel's place with its insert strip
// and library; a type change rebuilds the shown panel in place.
TEST_F(InsertFormTest, ShowsTheFXUnitsControlsAndRebuildsItsPanelOnATypeChange)
{
    SelectChannel(CST_INPUT, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    Make();
    Patch(input, FX(3)->GetAudioReceivePoint(0), FX(3)->GetAudioReceivePoint(1), FX(3)->GetAudioSendPoint(0),
          FX(3)->GetAudioSendPoint(1));
    EXPECT_FALSE(Shown("mSendPanel"));
    EXPECT_FALSE(Shown("mReturnPanel"));
    EXPECT_FALSE(Shown("mOperatingLevelModeSelect"));
    EXPECT_EQ(mInsert->GetShownFXUnit(), FX(3));
    EXPECT_EQ(mInsert->GetHelpTag(), QStringLiteral("InsertFX"));
    QPointer<cFXControlUnitBase> panel = mInsert->GetFXControlPanel(3);
    ASSERT_FALSE(panel.isNull());
    EXPECT_TRUE(panel->isVisibleTo(mInsert));
    EXPECT_EQ(panel->pos(), QPoint(0, 110));
    ASSERT_NE(mInsert->GetFXInsertControlForm(), nullptr);
    EXPECT_TRUE(mInsert->GetFXInsertControlForm()->isVisibleTo(mInsert));
    EXPECT_EQ(mInsert->GetFXInsertControlForm()->GetFXUnit(), FX(3));
    EXPECT_EQ(mInsert->GetFXInsertControlForm()->GetFXUnitText()->GetText(), QStringLiteral("FX Unit: 4"));
    EXPECT_EQ(mInsert->GetFXInsertControlForm()->GetChannel(), input);
    ASSERT_NE(mInsert->GetFXPEQObject(), nullptr);
    EXPECT_TRUE(mInsert->GetFXPEQObject()->GetEQPath().endsWith("Parametric EQ, FX Return 04 - Intermediate"));
    EXPECT_TRUE(mInsert->GetFXLibraryForm()->isVisibleTo(mInsert));
    EXPECT_EQ(mInsert->GetFXLibraryForm()->GetFXUnit(), 3);

    Q_EMIT FX(3)->EFXUnitTypeChanged(FX(3));
    Settle();
    // The panel is replaced once the system builder has made the patch's links.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !mInsert->IsWaitingForBuilder(); }, 5000));
    EXPECT_TRUE(panel.isNull()) << "the old panel is gone";
    ASSERT_NE(mInsert->GetFXControlPanel(3), nullptr);
    EXPECT_TRUE(mInsert->GetFXControlPanel(3)->isVisibleTo(mInsert));
    EXPECT_EQ(mInsert->GetFXControlPanel(3)->pos(), QPoint(0, 110));
    EXPECT_FALSE(mInsert->IsWaitingForBuilder());

    // Back to sockets: the panels return and the FX controls go.
    Unpatch(input);
    Settle();
    EXPECT_TRUE(Shown("mSendPanel"));
    EXPECT_EQ(mInsert->GetShownFXUnit(), nullptr);
    ASSERT_NE(mInsert->GetFXControlPanel(3), nullptr);
    EXPECT_FALSE(mInsert->GetFXControlPanel(3)->isVisibleTo(mInsert));
    EXPECT_EQ(mInsert->GetHelpTag(), QStringLiteral("InsertSocketAssign"));
}

// The shown unit's panel is replaced only once the system builder is idle, without holding the
// GUI thread meanwhile.
TEST_F(InsertFormTest, ATypeChangeWaitsForAnIdleSystemBuilder)
{
    SelectChannel(CST_INPUT, 0);
    Make();
    Patch(Channel(CST_INPUT, 0), FX(3)->GetAudioReceivePoint(0), FX(3)->GetAudioReceivePoint(1),
          FX(3)->GetAudioSendPoint(0), FX(3)->GetAudioSendPoint(1));
    QPointer<cFXControlUnitBase> old = mInsert->GetFXControlPanel(3);
    ASSERT_FALSE(old.isNull());
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    {
        cMessagesPollLocker lock;
        builder->EnterBusy();
    }
    QElapsedTimer clock;
    clock.start();
    Q_EMIT FX(3)->EFXUnitTypeChanged(FX(3));
    EXPECT_LT(clock.elapsed(), 50) << "the change returns at once";
    EXPECT_TRUE(mInsert->IsWaitingForBuilder());
    QTest::qWait(20);
    EXPECT_FALSE(old.isNull()) << "not replaced while the builder is busy";
    {
        cMessagesPollLocker lock;
        builder->ExitBusy();
    }
    QTest::qWait(20);
    EXPECT_FALSE(mInsert->IsWaitingForBuilder());
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(mInsert->GetFXControlPanel(3), nullptr);
    EXPECT_TRUE(mInsert->GetFXControlPanel(3)->isVisibleTo(mInsert));
}

// The return decides the face: a Tessa send with a socket return keeps the socket editor; both
// legs on one Tessa unit show the Tessa editor over the form.
TEST_F(InsertFormTest, ShowsTheTessaEditorOnlyForAWholeTessaInsert)
{
    SelectChannel(CST_INPUT, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    Make();
    Patch(input, Points().GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, 4), nullptr,
          InputSocket(cSocket::LOC_KORVO_LOCAL, 0));
    EXPECT_TRUE(Shown("mSendPanel"));
    EXPECT_TRUE(Shown("mControlPanel"));
    EXPECT_EQ(Kind("mReturnSourceSelect"), kKorvoSockets);

    Patch(input, Points().GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, 4), nullptr,
          Points().GetSendPoint(SOURCE_DYNAMICS_UNIT, 4));
    cDynamicsInsertForm* tessa = mInsert->GetDynamicsInsertForm();
    ASSERT_NE(tessa, nullptr);
    EXPECT_TRUE(tessa->isVisibleTo(mInsert));
    EXPECT_FALSE(Shown("mControlPanel"));
    EXPECT_EQ(tessa->GetDynamicsUnit(), Holder().GetDynamicsRack()->GetDynamicsUnit(4));
    EXPECT_EQ(tessa->GetChannel(), input);
    EXPECT_EQ(mInsert->GetHelpTag(), QStringLiteral("InsertDynamics"));

    Unpatch(input);
    Settle();
    EXPECT_FALSE(tessa->isVisibleTo(mInsert));
    EXPECT_TRUE(Shown("mControlPanel"));
}

// Without "Output and FX Patchbay" the form is covered; insert B ignores mix channels.
TEST_F(InsertFormTest, PermissionAndChannelKindsGuardTheForm)
{
    SelectChannel(CST_INPUT, 0);
    Make(cChannel::INSERT_B);
    auto* block = mInsert->findChild<cPermissionBlockingWidget*>();
    ASSERT_NE(block, nullptr);
    tUserPermissions permissions = AllPermissions();
    permissions[31] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    Settle();
    EXPECT_TRUE(block->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    Settle();
    EXPECT_FALSE(block->IsBlocking());

    cChannel* input = mInsert->GetChannel();
    ASSERT_EQ(input, Channel(CST_INPUT, 0));
    Select(Channel(CST_MONO_GROUP, 0));
    Settle();
    EXPECT_EQ(mInsert->GetChannel(), Channel(CST_MONO_GROUP, 0));
    EXPECT_EQ(Kind("mSendLeftTargetSelect"), kUnassigned) << "the form shows nothing of the group's insert B";
    EXPECT_FALSE(Log().HasError("Invalid"));
    Select(input);
    Settle();
}

// A show recall moves the insert off its unit while unit types change and the return EQ is open:
// the panels of changed types go, the one of the unit no longer shown is not rebuilt, and no
// panel, child form or layer entry is left behind (run under AddressSanitizer in CI).
TEST_F(InsertFormTest, ARecallDuringTypeChangesLeavesNothingBehind)
{
    SelectChannel(CST_INPUT, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    Make();
    auto throughUnit = [&](int unit) {
        Patch(input, FX(unit)->GetAudioReceivePoint(0), FX(unit)->GetAudioReceivePoint(1),
              FX(unit)->GetAudioSendPoint(0), FX(unit)->GetAudioSendPoint(1));
    };
    throughUnit(5);
    throughUnit(3);
    QPointer<cFXControlUnitBase> five = mInsert->GetFXControlPanel(5);
    QPointer<cFXControlUnitBase> three = mInsert->GetFXControlPanel(3);
    ASSERT_FALSE(five.isNull());
    ASSERT_FALSE(three.isNull());
    EXPECT_FALSE(mInsert->ChildForms().contains(five.data())) << "a hidden unit's panel is no child form";

    cFXInsertControlForm* strip = mInsert->GetFXInsertControlForm();
    ASSERT_NE(strip, nullptr);
    strip->SetPEQSwitchState(1);
    mInsert->PEQButtonPressedRequested();
    EXPECT_EQ(mInsert->LocalLayerWidgets().size(), 1);

    // The recall: both types change, then the insert is taken off the unit.
    Q_EMIT FX(5)->EFXUnitTypeChanged(FX(5));
    Q_EMIT FX(3)->EFXUnitTypeChanged(FX(3));
    Unpatch(input);
    Settle();
    EXPECT_TRUE(five.isNull());
    EXPECT_EQ(mInsert->GetFXControlPanel(5), nullptr) << "not rebuilt: it is not the shown unit";
    EXPECT_TRUE(three.isNull());
    EXPECT_EQ(mInsert->GetShownFXUnit(), nullptr);
    EXPECT_TRUE(mInsert->LocalLayerWidgets().isEmpty()) << "the return EQ left the layer";
    EXPECT_EQ(strip->GetPEQSwitchState(), 0);
    for (cFormBase* child : mInsert->ChildForms())
        EXPECT_EQ(qobject_cast<cFXControlUnitBase*>(child), nullptr) << "no unit panel stays a child form";
    EXPECT_TRUE(Shown("mSendPanel"));

    // A type change of a unit whose panel exists after the form moved on, then the form goes.
    // The form goes with its unassign question open, a type change of its unit just made.
    throughUnit(3);
    Q_EMIT FX(3)->EFXUnitTypeChanged(FX(3));
    mInsert->UnassignPressed();
    ASSERT_TRUE(mInsert->GetUnassignPopup()->IsDisplaying());
    QPointer<cPopupMessage> question = mInsert->GetUnassignPopup();
    Unpatch(input);
    Settle();
    delete mInsert;
    mInsert = nullptr;
    Settle();
    EXPECT_TRUE(question.isNull());
    for (QWidget* widget : mForm->LocalLayerWidgets())
        EXPECT_NE(widget, nullptr);
}

// The pictures of the three faces, at the form's own size in the touch screen's looks.
TEST_F(InsertFormTest, DrawsEachFace)
{
    SelectChannel(CST_INPUT, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    Make();
    Patch(input, OutputSocket(cSocket::LOC_KORVO_LOCAL, 4), nullptr, InputSocket(cSocket::LOC_KORVO_LOCAL, 4));
    Choose("mSendLeftTargetSelect", kKorvoSockets);
    Drag(cInsertForm::VIEW_SEND_LEFT, 6);
    EXPECT_TRUE(ApplyEnabled());
    SavePicture(mInsert, "InsertFormSockets");
    mInsert->CancelPressed();

    Patch(input, FX(3)->GetAudioReceivePoint(0), FX(3)->GetAudioReceivePoint(1), FX(3)->GetAudioSendPoint(0),
          FX(3)->GetAudioSendPoint(1));
    SavePicture(mInsert, "InsertFormFXUnit");

    Patch(input, Points().GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, 4), nullptr,
          Points().GetSendPoint(SOURCE_DYNAMICS_UNIT, 4));
    ASSERT_NE(mInsert->GetDynamicsInsertForm(), nullptr);
    EXPECT_EQ(mInsert->GetDynamicsInsertForm()->geometry(), QRect(0, 0, 790, 560));
    SavePicture(mInsert, "InsertFormTessa");
}

} // namespace
