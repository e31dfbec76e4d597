#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QTest>

#include <vector>

namespace {

constexpr const char* kRackInputFivePEQ = "Parametric EQ, Input Channel 05";
constexpr UWORD kPairingSelectorLowBandGain = 0x1032;
constexpr const char* kPairingRackSelector = "Control Surface Channel Selector 01";

class InputPairingPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    static cUserInterfaceDialog& Window() { return *cApplication::Get()->GetUserInterfaceDialog(); }

    // Input 5 selected and its PEQ tab shown, as a person opens it; the tab's form.
    static cParametricForm* ShowInputFivePEQ()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->GetChannelSelectListener()->SelectChannel({CST_INPUT, 4});
        const cChannel* five = holder->GetChannelManager()->GetChannel(CST_INPUT, 4);
        cParametricForm* shown = nullptr;
        // Asked for once the processing screen follows input 5 (it may already be on show, with
        // no channel); built as it is first shown, which a loaded host takes a while over.
        (void)QTest::qWaitFor(
            [&] {
                cFormHolder* centre = Window().GetShownHolder(FORM_POSITION_CENTRE);
                if (holder->GetCurrentlySelectedChannel() != five || centre == nullptr
                    || centre->objectName() != QStringLiteral("ProcessingFormHolder"))
                    return false;
                Window().ChangeProccessingTab(PROCESSING_STATE_PEQ);
                for (cParametricForm* form : Window().findChildren<cParametricForm*>())
                    if (form->isVisible() && form->objectName() == QStringLiteral("ChannelParametricForm"))
                        shown = form;
                return shown != nullptr;
            },
            15000);
        return shown;
    }

    static SWORD RackLowBandGain()
    {
        cMessagesPollLocker lock;
        const auto* peq = dynamic_cast<const cParametricEQ*>(gRegistryRouter->FindObjectByName(kRackInputFivePEQ));
        return peq != nullptr ? SWORD(peq->GetBand(0).mGain) : SWORD(0x7FFF);
    }

    // The rack's pairing, read under the lock its syscall thread writes it under.
    static sIPStereoConfigurationData RackPairing()
    {
        cMessagesPollLocker lock;
        return gRKIdentification->GetInputStereoConfiguration();
    }

    static bool RackPairIsStereo(UBYTE pair)
    {
        cMessagesPollLocker lock;
        return gRKIdentification->IsInputPairStereo(pair);
    }

    // A pairing that changed is taken in once the rack holds it, the editor has let go of the
    // channel whose strips it rebuilt (none selected), and the system builder has made every link
    // the rebuild queued: some fifty thousand, which a loaded host takes many seconds over.
    // Opened before that, the tab is closed again under the edits.
    static bool PairingTakenIn(UBYTE pair, bool stereo)
    {
        return QTest::qWaitFor(
            [&] {
                return RackPairIsStereo(pair) == stereo
                       && cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() == nullptr
                       && !gSystemBuilder->IsBusy();
            },
            60000);
    }

    // The rack's input pairing arrives as a connection's sync sends it: from a link, with the
    // pairs the rack holds or others.
    static void PairingArrives(const sIPStereoConfigurationData& pairs)
    {
        cMessagesPollLocker lock;
        cKVNetMessage message(NUMBER_OF_INPUT_PAIRS + 1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = gRKIdentification->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = cRKIdentification::kInputStereoConfiguration;
        for (UBYTE pair = 0; pair < NUMBER_OF_INPUT_PAIRS; ++pair)
            message.SetDataBufferUBYTE(pairs.mIsStereo[pair], pair);
        message.SetDataBufferUBYTE(0xFF, NUMBER_OF_INPUT_PAIRS);
        SyscallSendMessage(message);
    }

    // A gain set on the rack's channel selector, as an edit on the surface makes it.
    static void SelectorSets(SWORD gain)
    {
        cMessagesPollLocker lock;
        const cNetObject* selector = gRegistryRouter->FindObjectByName(kPairingRackSelector);
        if (selector == nullptr)
            return;
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = selector->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = kPairingSelectorLowBandGain;
        message.SetDataBufferUWORD(GainToUWORD(gain), 0);
        SyscallSendMessage(message);
    }

    // The tab's LF gain box edits input 5's EQ on the rack, and a gain set from the surface reaches
    // both the box and the rack.
    static void ExpectTheTabLinked(cParametricForm& peq, int gainDb, const char* when)
    {
        cUserControlDriverWrapper* gain =
            peq.GetBand(cParametricForm::BAND_LF).mGain->findChild<cUserControlDriverWrapper*>();
        ASSERT_NE(gain, nullptr);
        // Made again while it has not arrived: a tab opened just after a rebuild edits once the
        // links the system builder still makes for it are up.
        int posts = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (posts++ % 10 == 0)
                    gain->PostContinuousControllerValue(GainToUWORD(SWORD(gainDb * 256)));
                return RackLowBandGain() == gainDb * 256;
            },
            5000))
            << when << ": the edit reaches input 5's EQ, which reads " << RackLowBandGain();
        SelectorSets(SWORD(-gainDb * 256));
        EXPECT_TRUE(QTest::qWaitFor([&] { return RackLowBandGain() == -gainDb * 256; }, 5000)) << when;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return gain->GetValueInterpreter()->GetCurrentValue() == GainToUWORD(SWORD(-gainDb * 256)); },
            5000))
            << when << ": the box shows the surface's gain";
    }

    static void Picture(const char* file)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        Window().window()->grab().save(QStringLiteral(PICTURES_DIR "/") + file);
    }
};

// The pairing the rack holds, sent again as a connection's sync sends it, deletes nothing the
// shown tab is linked to and leaves it on show; a pairing that changes rebuilds the
// intermediates, and the tab, opened again, edits the new ones.
TEST_F(InputPairingPassTest, ThePEQTabOnShowStaysLinkedThroughThePairingItHasAlready)
{
    const int result = Run({
        [&] {
            cParametricForm* peq = ShowInputFivePEQ();
            ASSERT_NE(peq, nullptr);
            ExpectTheTabLinked(*peq, 4, "before any pairing arrives");

            const sIPStereoConfigurationData held = RackPairing();
            PairingArrives(held);
            QTest::qWait(500);
            EXPECT_TRUE(peq->isVisible()) << "the tab stays on show";
            ExpectTheTabLinked(*peq, 5, "after the same pairing again");
            Picture("input-five-peq-after-sync.png");

            sIPStereoConfigurationData changed = held;
            changed.mIsStereo[0] = changed.mIsStereo[0] != 0 ? 0 : 1;
            PairingArrives(changed);
            ASSERT_TRUE(PairingTakenIn(0, changed.mIsStereo[0] != 0));
            // The links the rebuild took down with the old intermediates are not asked away again.
            EXPECT_EQ(mLog.CountErrors("Can't find"), 0) << "after inputs 1 and 2 changed pairing";
            peq = ShowInputFivePEQ();
            ASSERT_NE(peq, nullptr);
            ExpectTheTabLinked(*peq, 6, "after inputs 1 and 2 changed pairing");
            Picture("input-five-peq-after-new-pairing.png");

            PairingArrives(held);
            ASSERT_TRUE(PairingTakenIn(0, held.mIsStereo[0] != 0));
            peq = ShowInputFivePEQ();
            ASSERT_NE(peq, nullptr);
            ExpectTheTabLinked(*peq, 0, "after the pairing went back");
            EXPECT_EQ(mLog.CountErrors("Can't find"), 0) << "after the pairing went back";
            Window().ShowHomeScreen();
            // Home shown before the case ends, so no channel change is still queued at the close.
            EXPECT_TRUE(QTest::qWaitFor(
                [] { return Window().GetShownHolder(FORM_POSITION_CENTRE)->GetForm()->mHelpTag == QStringLiteral("HomeScreen"); },
                5000));
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
