#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/DynamicsInsertForm.h"
#include "TouchScreen/Forms/PelmoControlForm.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using InsertPassTest = LauncherPassTest;

cProcessingForm* CentreProcessingForm()
{
    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    if (window == nullptr)
        return nullptr;
    cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
    if (centre == nullptr || centre->objectName() != QLatin1String("ProcessingFormHolder"))
        return nullptr;
    return qobject_cast<cProcessingForm*>(centre->GetForm());
}

// What the rack's channel mapper holds for a target, as the patch table reached it.
sAudioSource RackSource(const sAudioTarget& target)
{
    cMessagesPollLocker lock;
    const auto* mapper = dynamic_cast<const cChannelMapper*>(gRegistryRouter->FindObjectByName("Channel Mapper"));
    return mapper != nullptr ? mapper->StoredSource(target.mTargetType, target.mTargetNumber) : sAudioSource();
}

bool SameSource(const sAudioSource& a, const sAudioSource& b)
{
    return a.mSourceType == b.mSourceType && a.mSourceNumber == b.mSourceNumber;
}

void Choose(cListSelectionWidget* list, const QString& text)
{
    for (int index = 0; index < list->Count(); ++index)
        if (list->GetListbox()->GetItemDescriptionAtIndex(index) == text) {
            list->SetCurrentIndex(index);
            return;
        }
    ADD_FAILURE() << "no " << text.toStdString();
}

// In the running editor, offline: input 1's insert A patched to Korvo socket 5 both ways from the
// "Ins A" tab, and unassigned again.
TEST_F(InsertPassTest, InputOnesInsertAGoesThroughKorvoSocketFiveAndBack)
{
    const int result = Run({
        [&] {
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_INPUT, 0});
        },
        [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return CentreProcessingForm() != nullptr; }, 5000));
            cProcessingForm* form = CentreProcessingForm();
            cTab* tab = form->GetTab(cProcessingForm::TAB_INSERT_A);
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetTabBar()->GetStyledTab(tab) != nullptr; }, 5000));
            cStyledTab* insA = form->GetTabBar()->GetStyledTab(tab);
            QTest::mouseClick(insA, Qt::LeftButton, Qt::NoModifier, insA->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetTabWidget()->GetActiveTab() == tab; }, 5000));
            auto* insert = qobject_cast<cInsertForm*>(form->GetBlockForm(cProcessingForm::FORM_INSERT_A));
            ASSERT_NE(insert, nullptr);
            cChannel* input = insert->GetChannel();
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->Key().mChannelStripType, CST_INPUT);

            auto list = [&](const char* name) { return qobject_cast<cListSelectionWidget*>(insert->GetPart(name)); };
            auto button = [&](const char* name) { return qobject_cast<cSwitchWidget*>(insert->GetPart(name)); };
            Choose(list("mSendLeftTargetSelect"), QStringLiteral("Korvo Sockets"));
            Choose(list("mReturnSourceSelect"), QStringLiteral("Korvo Sockets"));
            insert->ViewOperated(cInsertForm::VIEW_SEND_LEFT, 4);
            insert->ViewOperated(cInsertForm::VIEW_RETURN, 4);
            cSwitchWidget* apply = button("mApplyButton");
            ASSERT_TRUE(apply->isEnabled());
            QTest::qWait(50);
            SavePicture(cApplication::Get()->GetUserInterfaceDialog(), "pass-input-1-insert-a-choice");
            QTest::mouseClick(apply, Qt::LeftButton, Qt::NoModifier, apply->rect().center());

            cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
            cAudioReceivePoint* socketOut =
                proxies->GetOutputSockets(cSocket::LOC_KORVO_LOCAL)->At(4)->GetMappedSocket()->GetReceivePoint();
            cAudioSendPoint* socketIn =
                proxies->GetInputSockets(cSocket::LOC_KORVO_LOCAL)->At(4)->GetMappedSocket()->GetSendPoint();
            cAudioSendPoint* send = input->GetInsertSendPoint(cChannel::INSERT_A);
            ASSERT_TRUE(QTest::qWaitFor([&] { return send->GetFirstReceivePoint() == socketOut; }, 5000));
            EXPECT_EQ(input->GetInsertReturnPoint(cChannel::INSERT_A)->GetSendPoint(), socketIn);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return SameSource(RackSource(socketOut->GetAudioTarget()), send->GetAudioSource()); }, 5000))
                << "the rack's channel mapper follows";
            const sAudioTarget insertReturn = input->GetInsertReturnPoint(cChannel::INSERT_A)->GetAudioTarget();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return SameSource(RackSource(insertReturn), socketIn->GetAudioSource()); }, 5000));
            // The form shows the reported patch once the model's batch of reports is in, a moment
            // after the rack follows.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !apply->isEnabled() && !button("mCancelButton")->isEnabled(); }, 5000))
                << "Apply and Cancel disabled once the patch is reported";
            EXPECT_EQ(button("mInSwitch")->GetStateProperty(), 0u);
            EXPECT_EQ(button("mInSwitch")->DisplayedState(), 1) << "lit, reading In";
            QTest::qWait(50);
            SavePicture(cApplication::Get()->GetUserInterfaceDialog(), "pass-input-1-insert-a-patched");

            cSwitchWidget* unassign = button("mUnassignSwitch");
            QTest::mouseClick(unassign, Qt::LeftButton, Qt::NoModifier, unassign->rect().center());
            cPopupMessage* popup = insert->GetUnassignPopup();
            ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsDisplaying(); }, 5000));
            popup->ReportPositiveAction();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return send->GetFirstReceivePoint()->GetTargetType() == INVALID_TARGET; }, 5000));
            EXPECT_EQ(input->GetInsertReturnPoint(cChannel::INSERT_A)->GetSendPoint()->GetSourceType(),
                      SOURCE_MUTED_CHANNEL);
            EXPECT_TRUE(QTest::qWaitFor([&] { return button("mInSwitch")->GetStateProperty() == 1u; }, 5000))
                << "switched out";

            // Tessa both ways: the insert form shows the unit's editor over itself.
            Choose(list("mSendLeftTargetSelect"), QStringLiteral("Tessa"));
            Choose(list("mReturnSourceSelect"), QStringLiteral("Tessa"));
            insert->ViewOperated(cInsertForm::VIEW_SEND_LEFT, 0);
            insert->ViewOperated(cInsertForm::VIEW_RETURN, 0);
            ASSERT_TRUE(apply->isEnabled());
            QTest::mouseClick(apply, Qt::LeftButton, Qt::NoModifier, apply->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return insert->GetDynamicsInsertForm() != nullptr
                       && insert->GetDynamicsInsertForm()->GetPelmoControlForm() != nullptr
                       && insert->GetDynamicsInsertForm()->GetPelmoControlForm()->isVisible();
            }, 5000));
            cPelmoControlForm* tessa = insert->GetDynamicsInsertForm()->GetPelmoControlForm();
            EXPECT_TRUE(tessa->objectName().startsWith(QStringLiteral("PelmoControlForm: ")));
            const double scale = cScreenScaling::GetScalingFactor();
            EXPECT_EQ(tessa->size(), QSize(int(790 * scale), int(560 * scale))) << "design size, truncated";
            EXPECT_EQ(tessa->GetTitleLabel()->GetText(), QStringLiteral("Tessa: 1"));
            EXPECT_EQ(tessa->GetGraphMode(), 0);
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            QTest::qWait(50);
            SavePicture(window, "pass-input-1-tessa-overview");
            QWidget* graphArea = tessa->GetMBCGraphMouseRedirection();
            QTest::mouseClick(graphArea, Qt::LeftButton, Qt::NoModifier, graphArea->rect().center());
            EXPECT_EQ(tessa->GetGraphMode(), 1) << "a press on the overview's multiband graph";
            QTest::qWait(50);
            SavePicture(window, "pass-input-1-tessa-multiband");
            for (int mode : {2, 0, 1}) {
                QWidget* modeButton = tessa->GetModeSwitch(mode);
                QTest::mouseClick(modeButton, Qt::LeftButton, Qt::NoModifier, modeButton->rect().center());
                EXPECT_EQ(tessa->GetGraphMode(), mode);
                if (mode == 2) {
                    QTest::qWait(50);
                    SavePicture(window, "pass-input-1-tessa-dynamic-eq");
                }
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// In the running editor, offline: the FX library of input 1's insert A and insert B, each patched
// through FX unit 4, opens from the insert form's corner.
TEST_F(InsertPassTest, TheFXLibraryOpensOnBothInsertsThroughAnFXUnit)
{
    const int result = Run({
        [&] {
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_INPUT, 0});
        },
        [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return CentreProcessingForm() != nullptr; }, 5000));
            cProcessingForm* form = CentreProcessingForm();
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cFXUnit* unit = holder->GetFXRack()->GetFXUnit(3);
            cAudioSendReceivePointManager* points = holder->GetAudioSendReceivePointManager();
            const struct
            {
                cProcessingForm::eTabKind mTab;
                cProcessingForm::eFormSlot mSlot;
                cChannel::eInsertPoint mInsert;
                const char* mPicture;
            } kInserts[] = {
                {cProcessingForm::TAB_INSERT_A, cProcessingForm::FORM_INSERT_A, cChannel::INSERT_A, "pass-insert-a-fx-library"},
                {cProcessingForm::TAB_INSERT_B, cProcessingForm::FORM_INSERT_B, cChannel::INSERT_B, "pass-insert-b-fx-library"},
            };
            for (const auto& entry : kInserts) {
                SCOPED_TRACE(entry.mPicture);
                // Patched while another tab shows, as a show or another editor patches it.
                cChannel* input = holder->GetChannelManager()->GetChannel(CST_INPUT, 0);
                ASSERT_NE(input, nullptr);
                sChannelInsertTargetAndSourcePoints through;
                through.mLeftTarget = unit->GetAudioReceivePoint(0);
                through.mRightTarget = unit->GetAudioReceivePoint(1);
                through.mLeftSource = unit->GetAudioSendPoint(0);
                through.mRightSource = unit->GetAudioSendPoint(1);
                input->SetInserts(through, entry.mInsert);
                QTest::qWait(100);
                cTab* tab = form->GetTab(entry.mTab);
                ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetTabBar()->GetStyledTab(tab) != nullptr; }, 5000));
                cStyledTab* styled = form->GetTabBar()->GetStyledTab(tab);
                QTest::mouseClick(styled, Qt::LeftButton, Qt::NoModifier, styled->rect().center());
                ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetTabWidget()->GetActiveTab() == tab; }, 5000));
                auto* insert = qobject_cast<cInsertForm*>(form->GetBlockForm(entry.mSlot));
                ASSERT_NE(insert, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return insert->GetShownFXUnit() == unit; }, 5000));
                cFXLibraryForm* library = insert->GetFXLibraryForm();
                ASSERT_NE(library, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible(); }, 5000));

                const size_t before = mLog.EntryCount();
                cSwitchWidget* open = library->GetLibrarySwitch();
                QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, open->rect().center());
                EXPECT_TRUE(QTest::qWaitFor([&] { return library->GetPopupPanel()->isVisible(); }, 2000))
                    << "the popup is on the screen";
                EXPECT_EQ(mLog.CountErrorsSince(before, "Request to AddToLocalLayer"), 0);
                QTest::qWait(400);
                SavePicture(cApplication::Get()->GetUserInterfaceDialog(), entry.mPicture);
                library->SetPopupState(false);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !library->GetPopupPanel()->isVisible(); }, 2000));

                // The surface's library key opens it as well.
                auto* key = qobject_cast<cLibraryFormIntermediate*>(holder->GetLibraryFormIntermediate());
                ASSERT_NE(key, nullptr);
                const size_t beforeKey = mLog.EntryCount();
                Q_EMIT key->LibrarySwitchStatusChanged(true);
                EXPECT_TRUE(QTest::qWaitFor([&] { return library->GetPopupPanel()->isVisible(); }, 2000));
                EXPECT_EQ(mLog.CountErrorsSince(beforeKey, "Request to AddToLocalLayer"), 0);
                Q_EMIT key->LibrarySwitchStatusChanged(false);
                library->SetPopupState(false);

                sChannelInsertTargetAndSourcePoints none;
                none.mLeftTarget = none.mRightTarget = points->GetNullReceivePoint();
                none.mLeftSource = none.mRightSource = points->GetDefaultSendPoint();
                input->SetInserts(none, entry.mInsert);
                ASSERT_TRUE(QTest::qWaitFor([&] { return insert->GetShownFXUnit() == nullptr; }, 5000));
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
