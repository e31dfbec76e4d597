#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using AudioSetupPassTest = LauncherPassTest;

cUserInterfaceDialog* Window()
{
    return cApplication::Get()->GetUserInterfaceDialog();
}

SLONG Links(const char* name, UWORD parameter)
{
    cMessagesPollLocker lock;
    const cNetObject* object = gRegistryRouter->FindObjectByName(name);
    return object != nullptr ? object->GetNumberOfInformListItems(parameter) : -1;
}

// A one-byte value set on a local object, as its own hardware would.
void SetParameter(const char* name, UWORD parameter, UBYTE value)
{
    UWORD handle = INVALID_HANDLE;
    {
        cMessagesPollLocker lock;
        if (const cNetObject* object = gRegistryRouter->FindObjectByName(name))
            handle = object->GetHandle();
    }
    ASSERT_NE(handle, INVALID_HANDLE) << name;
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = handle;
    message.mSource = INVALID_HANDLE;
    message.mMethod = parameter;
    message.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(message);
}

// In the running editor, offline: the surface set-up's PAFL tab sets the surface's PAFL bus, and
// the talk-assign key shows the talkback assignment over the whole screen, and takes it off again
// with any question it has open.
TEST_F(AudioSetupPassTest, ThePAFLTabMovesTheSurfacesBusAndTheTalkAssignKeyShowsTheAssignment)
{
    const int result = Run({
        [&] {
            Window()->SetTFTState(TFT_STATE_SURFACE_SETUP);
            cSurfaceSetupForm* page = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    cFormHolder* centre = Window()->GetShownHolder(FORM_POSITION_CENTRE);
                    page = centre != nullptr ? qobject_cast<cSurfaceSetupForm*>(centre->GetForm()) : nullptr;
                    return page != nullptr;
                },
                5000));
            Touch(page->Tabs().GetMetaTabWidget()->GetTabBar()->GetStyledTab(page->Tabs().GetMetaTab(cSurfaceSetupForm::SECTION_AUDIO)));
            Touch(page->Tabs().GetSubTabWidget()->GetTabBar()->GetStyledTab(
                page->Tabs().GetSubTab(cSurfaceSetupForm::SECTION_AUDIO, cSurfaceSetupForm::AUDIO_PAFL)));
            QCoreApplication::processEvents();
            auto* pafl = qobject_cast<cPAFLForm*>(
                page->Tabs().GetHostedForm(cSurfaceSetupForm::SECTION_AUDIO, cSurfaceSetupForm::AUDIO_PAFL));
            ASSERT_NE(pafl, nullptr);
            EXPECT_EQ(pafl->objectName(), QLatin1String("PAFLForm"));
            // The page fits every tab's form to its pane.
            EXPECT_EQ(pafl->size(), cQRVScreenScaling::GetScaledGeometry(0, 0, 770, 502).size());
            EXPECT_TRUE(pafl->isVisible());
            cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
            ASSERT_NE(surface, nullptr);
            ASSERT_EQ(pafl->GetPAFLNumber(), 0);

            // The field shows bus 2 once the posted value has come back through the messages;
            // until then the wait may still belong to the field's own first values.
            pafl->GetNumberDriver()->PostContinuousControllerValue(2);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return pafl->GetNumberDriver()->GetValueInterpreter()->GetCurrentValue() == 2
                           && pafl->GetApplyTimer().isActive();
                },
                5000));
            EXPECT_EQ(surface->GetPAFLNumber(), 0) << "applied only when the wait runs out";
            // The wait runs out now: stopped as a single shot is when it fires, then its signal.
            auto* timer = const_cast<QTimer*>(&pafl->GetApplyTimer());
            timer->stop();
            QMetaObject::invokeMethod(timer, "timeout");
            EXPECT_EQ(surface->GetPAFLNumber(), 1);
            // Relinked to bus 2 where the mixer has it, else shown crossed and unlinked (the form's
            // own suite counts every link).
            const bool bus2 = cProjectUIUtility::CurrentMixerConfiguration().mNumberOfPAFLs >= 2;
            EXPECT_EQ(pafl->IsLinked(), bus2);
            if (bus2)
                EXPECT_TRUE(QTest::qWaitFor([&] { return Links("DCA Levels and Mutes", 0x1181) >= 1; }, 5000));
            QTest::qWait(50);
            SavePicture(Window(), "pass-pafl");
        },
        [&] {
            // The pass ends with the step, whatever its checks find.
            std::unique_ptr<void, std::function<void(void*)>> close(this, [this](void*) { CloseMainWindow(); });
            cTalkbackAssignmentForm* form = Window()->GetTalkbackAssignmentForm();
            cUITalkbackNetObject* talkback = Window()->GetTalkbackNetObject();
            ASSERT_NE(form, nullptr);
            ASSERT_NE(talkback, nullptr);
            const auto onLayer = [&](QWidget* widget) {
                return Window()->GetGlobalLayout()->LayerWidgets(UI_LAYER_13).contains(widget);
            };
            SetParameter(cUITalkbackNetObject::kSurfaceSwitchName, cUITalkbackNetObject::kSwitchParam, 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return onLayer(form); }, 5000));
            EXPECT_EQ(form->objectName(), QLatin1String("TalkbackAssignmentFormPopup"));
            EXPECT_EQ(form->geometry(), cQRVScreenScaling::GetScaledGeometry(127, 88, 890, 583));
            EXPECT_TRUE(form->isVisible());
            QTest::qWait(50);
            SavePicture(Window(), "pass-talkback-popup");

            SetParameter(cUITalkbackNetObject::kSurfaceSwitchName, cUITalkbackNetObject::kSwitchParam, 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !onLayer(form); }, 5000));
            EXPECT_FALSE(form->isVisible());

            // On again with "Activate Mains?" open: off takes both away, the question first.
            SetParameter(cUITalkbackNetObject::kSurfaceSwitchName, cUITalkbackNetObject::kSwitchParam, 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return onLayer(form); }, 5000));
            form->MainsChannelSelectedSlot();
            cPopupMessage* question = form->GetConfirmationPopup();
            ASSERT_TRUE(onLayer(question));
            QTest::qWait(50);
            SavePicture(Window(), "pass-talkback-popup-question");
            SetParameter(cUITalkbackNetObject::kSurfaceSwitchName, cUITalkbackNetObject::kSwitchParam, 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !onLayer(form); }, 5000));
            EXPECT_FALSE(onLayer(question));
            EXPECT_FALSE(question->isVisible());
            EXPECT_EQ(question->parentWidget(), form) << "the question stays the form's";
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
