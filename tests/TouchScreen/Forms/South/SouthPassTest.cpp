#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/South/SouthForm.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QStackedWidget>

#include <cstdlib>
#include <vector>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SouthPassTest = LauncherPassTest;

cFormHolder* SouthHolder()
{
    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    return window != nullptr ? window->GetShownHolder(FORM_POSITION_SOUTH) : nullptr;
}

cSouthForm* SouthForm()
{
    cFormHolder* holder = SouthHolder();
    return holder != nullptr ? qobject_cast<cSouthForm*>(holder->GetForm()) : nullptr;
}

// A value sent to a local net object's parameter, as a linked object sends it.
void SendTo(const cNetObject* object, UWORD method, const std::vector<UBYTE>& bytes)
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
}

SWORD RackLFGain()
{
    cMessagesPollLocker lock;
    const auto* eq = dynamic_cast<const cParametricEQ*>(gRegistryRouter->FindObjectByName("Parametric EQ, Input Channel 01"));
    return eq != nullptr ? eq->GetBand(0).mGain : SWORD(0);
}

template <class tView>
tView* Page(cSouthForm* form, int* index = nullptr)
{
    QStackedWidget* stack = form->ViewStack();
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* page = stack->widget(i);
        tView* view = qobject_cast<tView*>(page);
        if (view == nullptr)
            view = page->findChild<tView*>();
        if (view != nullptr) {
            if (index != nullptr)
                *index = i;
            return view;
        }
    }
    return nullptr;
}

// In the running editor, offline: the south band shows the surface's chosen views, its view key
// steps through them and the home key goes back, the meter bank shows the rack's levels and the
// values view edits the selected input's EQ on the rack.
TEST_F(SouthPassTest, TheSouthBandStepsThroughItsViewsMetersAndEditsThePEQ)
{
    const int result = Run({
        [&] {
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_INPUT, 0});
        },
        [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return SouthForm() != nullptr && SouthForm()->ViewStack()->count() >= 3; },
                                        10000));
            cSouthForm* form = SouthForm();
            EXPECT_EQ(SouthHolder()->objectName(), QStringLiteral("SouthFormHolder"));
            const QSize band = cQRVScreenScaling::GetScaledGeometry(0, 0, 1024, 163).size();
            EXPECT_LE(std::abs(SouthHolder()->height() - band.height()), 1);
            EXPECT_LE(std::abs(form->width() - SouthHolder()->width()), 1);
            QStackedWidget* stack = form->ViewStack();
            const int pages = stack->count();

            // The surface's view key, as its switch object hands a press and a release to the driver.
            cQtSignalSlotSwitchDriver* viewKey = form->ViewModeSwitchDriver();
            cQtSignalSlotSwitchDriver* homeKey = form->HomeSwitchDriver();
            homeKey->WriteSwitch(1);
            homeKey->WriteSwitch(0);
            std::vector<int> shown;
            for (int press = 0; press < 4; ++press) {
                viewKey->WriteSwitch(1);
                viewKey->WriteSwitch(0);
                shown.push_back(stack->currentIndex());
            }
            std::vector<int> expected;
            for (int press = 1; press <= 4; ++press)
                expected.push_back(press % pages);
            EXPECT_EQ(shown, expected);
            homeKey->WriteSwitch(1);
            EXPECT_EQ(stack->currentIndex(), 0);
            homeKey->WriteSwitch(0);

            // A meter bank of the inputs, as the setup adds one.
            if (Page<cSouthMeterDisplay>(form) == nullptr) {
                const cSouthMeterConfigData inputs(SOUTH_METER_BANK_INPUTS);
                stack->addWidget(form->CreateMeterBankView(&inputs));
            }

            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                QTest::qWait(100);
                const QByteArray name = "pass-south-" + QByteArray::number(i) + "-" + stack->widget(i)->objectName().toLatin1();
                SavePicture(SouthHolder(), name.constData());
            }
            stack->setCurrentIndex(0);

            // A level arriving on the first strip's meter link shows on its bar. (The editor's
            // repeater publishes its points from the rack's raw blocks; the offline form test covers
            // the repeater's point reaching the strip.)
            auto* meters = Page<cSouthMeterDisplay>(form);
            ASSERT_NE(meters, nullptr);
            ASSERT_GT(meters->Strips()->count(), 0);
            const SWORD level = -6 * 256;
            cQtSignalSlotMeterDriver* meter = meters->Strips()->at(0)->leftMeterBackend();
            SendTo(meter->GetAudioObject(), cSouthMeterBackend::kLevelParameter,
                   {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(level) >> 8), UBYTE(level)});
            EXPECT_TRUE(QTest::qWaitFor([&] { return meter->GetLevel() == level; }, 5000)) << meter->GetLevel();

            // +6 dB on the values view's LF gain reaches input 1's EQ on the rack.
            auto* values = Page<cSouthValueView>(form);
            ASSERT_NE(values, nullptr);
            auto* gain = values->Panel(0)->ValueDisplay()->Bindings()->Wrapper<cUserControlDriverWrapper>(3);
            ASSERT_NE(gain, nullptr);
            EXPECT_TRUE(values->Panel(0)->isVisibleTo(values));
            gain->PostContinuousControllerValue(GainToUWORD(6 * 256));
            EXPECT_TRUE(QTest::qWaitFor([] { return RackLFGain() == 6 * 256; }, 5000)) << RackLFGain();
            gain->PostContinuousControllerValue(GainToUWORD(0));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
