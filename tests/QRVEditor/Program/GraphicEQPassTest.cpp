#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetDriver.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Surface.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

using GraphicEQPassTest = LauncherPassTest;

constexpr UWORD kSelectorGEQBand = 0x106E;
constexpr UWORD kSelectorGEQBypass = 0x108A;
constexpr UWORD kRackGEQBand = 0x1021;
constexpr UWORD kPlusSixDb = 0x8600;
// The fifth band, "Fader 05".
constexpr int kBand = 4;
constexpr UBYTE kGroup = 1;

// The last value the probe heard on its first parameter, or 0.
UWORD LastValue(const cRecordingNetObject& probe)
{
    const std::vector<cKVNetMessage> heard = probe.ReceivedWithMethod(PARAMETER_BASE);
    if (heard.empty() || heard.back().GetLength() < 2)
        return 0;
    return heard.back().GetDataBufferUWORD(0);
}

// In the running editor on the offline rack and surface: a GEQ tab's fader bank in the centre,
// linked as the GEQ form links it to the surface's channel selector, follows the selected group.
TEST_F(GraphicEQPassTest, AFaderOfTheBankSetsTheSelectedGroupsGEQBand)
{
    std::unique_ptr<cRecordingNetObject> probe;
    cGraphicEQWidget* bank = nullptr;
    const int result = Run({
        [&] {
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_MONO_GROUP, kGroup});
            // The surface takes the selection on the syscall thread, and its channel selector then
            // links to the group's processing: a fader moved before that moves another channel's.
            const cBankSwitcherManager* surface = cApplication::Get()->GetSurfaceModel()->GetBankSwitcherManager();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    cMessagesPollLocker lock;
                    const cChannelStripControl* selected = surface->GetSelectedChannel();
                    return selected != nullptr && selected->GetType() == CST_MONO_GROUP
                           && selected->GetNumber() == kGroup;
                },
                30000))
                << "the surface selects the group";
        },
        [&] {
            // The form the selection brought to the centre holds the bank.
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
            ASSERT_NE(centre, nullptr);
            bank = new cGraphicEQWidget(cControlData(), centre);
            bank->setGeometry(0, centre->height() - 330, centre->width(), 330);
            bank->Init("Processing GEQ Widget", 28, QStringLiteral("BACK_IN_BLACK_FADER"), true);
            bank->show();
            bank->raise();

            const QByteArray selector =
                (cUIManagerHolder::GetSurfaceHostName() + "Control Surface Channel Selector Lite").toLatin1();
            cMessagesPollLocker lock;
            for (int band = 0; band < 28; ++band) {
                CreateAssignmentsUtility(selector.constData(), UWORD(kSelectorGEQBand + band),
                                         bank->GetBandFaderNetObjectName(UBYTE(band)), PARAMETER_BASE, true, 0, 1);
            }
            CreateAssignmentsUtility(selector.constData(), kSelectorGEQBypass,
                                     bank->GetGraphicEQDriver()->GetName(), cGraphicEQWidgetDriver::P_BYPASS, false, 0,
                                     1);
        },
        [&] {
            // The bank's links to the selector, and the selector's to the group, are made by the
            // system builder in its own time, which a loaded machine stretches.
            ASSERT_TRUE(QTest::qWaitFor(EveryLinkMade, 30000)) << "the bank is linked";
            // The group's own GEQ on the rack, heard through a link of the probe's.
            const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            ASSERT_NE(rack, nullptr);
            const int mix = rack->GetMixerConfiguration().GetNumberOfMixChannel(CST_MONO_GROUP, kGroup);
            char geq[64];
            std::snprintf(geq, sizeof geq, "Graphic EQ, Mix Channel %02d - Intermediate", mix + 1);
            {
                cMessagesPollLocker lock;
                ASSERT_NE(gRegistryRouter->FindObjectByName(geq), nullptr) << geq;
                probe = std::make_unique<cRecordingNetObject>("GEQ Band Probe", 1);
                CreateAssignmentsUtility(geq, UWORD(kRackGEQBand + kBand), probe->GetName(), PARAMETER_BASE, false, 0,
                                         1);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return LastValue(*probe) != 0; }, 5000)) << "the probe hears the band";
            EXPECT_NE(LastValue(*probe), kPlusSixDb);

            // The user moves the fifth fader to +6 dB. Its driver reads the position on the syscall
            // thread's tick, under the messages-poll lock; the move takes it too.
            {
                cMessagesPollLocker lock;
                bank->Fader(kBand)->SetCurrentPos(float(kPlusSixDb - 0x7400) / float(0x8C00 - 0x7400));
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return LastValue(*probe) == kPlusSixDb; }, 5000))
                << "the group's band 5 reads 0x" << std::hex << LastValue(*probe);

            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            QTest::qWait(100);
            cApplication::Get()->GetUserInterfaceDialog()->grab().save(
                QStringLiteral(PICTURES_DIR "/geq-fader-bank-in-editor.png"));
            {
                cMessagesPollLocker lock;
                probe.reset();
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
