#include "KVNet/Core/KVNetMessage.h"
#include "tests/TouchScreen/Forms/Setup/Pages/SetupPageTabsOf.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/OptionCards/MADIOptionCardStatus.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/LinxOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/VelaOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QSettings>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using OptionCardsPassTest = LauncherPassTest;

constexpr const char* kMADICard = "MADI Set-up Option Card, 01";
constexpr UWORD kInputRouting = cMADIOptionCardStatus::kInputRoutingMethod;
using tBytes = std::vector<UBYTE>;

cUserInterfaceDialog* EditorWindow()
{
    return cApplication::Get()->GetUserInterfaceDialog();
}

template <class tPage>
tPage* OpenPage(eTFTSwitchStates key, const char* holderName)
{
    EditorWindow()->SetTFTState(key);
    tPage* page = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            cFormHolder* centre = EditorWindow()->GetShownHolder(FORM_POSITION_CENTRE);
            if (centre == nullptr || centre->objectName() != QLatin1String(holderName) || centre->isHidden())
                return false;
            return (page = qobject_cast<tPage*>(centre->GetForm())) != nullptr;
        },
        5000))
        << holderName;
    return page;
}

// The page's I/O Port sub-tab in front, as the user touches its way there.
cOptionCardParentForm* OpenPortTab(cFormBase* page, int section, int subTab)
{
    Touch(TabsOf(page).GetMetaTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetMetaTab(section)));
    Touch(TabsOf(page).GetSubTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetSubTab(section, subTab)));
    QCoreApplication::processEvents();
    return qobject_cast<cOptionCardParentForm*>(TabsOf(page).GetHostedForm(section, subTab));
}

QStringList TabLabels(const cOptionCardParentForm* ports)
{
    QStringList labels;
    for (const cTab* tab : ports->TabGroup()->GetTabs())
        labels << tab->GetLabel();
    return labels;
}

// Each port's tab in front and the window's picture: each port form names its card and shows the
// card's settings.
void CheckEachPort(cOptionCardParentForm* ports, int firstPort, const std::vector<const char*>& cardNames,
                   const std::vector<const char*>& pictures)
{
    const QList<cTab*>& tabs = ports->TabGroup()->GetTabs();
    for (int index = 0; index < tabs.size() && index < int(pictures.size()); ++index) {
        ports->TabWidget()->RequestTabChange(tabs.at(index));
        QCoreApplication::processEvents();
        auto* port = ports->findChild<cOptionCardForm*>(QStringLiteral("OptionCard%1Form").arg(firstPort + index));
        ASSERT_NE(port, nullptr) << pictures[size_t(index)];
        EXPECT_TRUE(port->isVisible()) << pictures[size_t(index)];
        EXPECT_EQ(port->TypeLabel()->GetText(), QLatin1String(cardNames[size_t(index)]));
        EXPECT_NE(port->CardWidget(), nullptr) << pictures[size_t(index)];
        SavePicture(EditorWindow(), pictures[size_t(index)]);
    }
}

UBYTE ButtonsLit(const cMADIOptionCardForm& form)
{
    UBYTE lit = 0;
    for (int button = 0; button < form.RoutingButtons().size(); ++button)
        if (form.RoutingButtons()[button]->GetIsOn())
            lit = UBYTE(lit | (1u << button));
    return lit;
}

// The caption of a routing button: the block of inputs it routes.
QString BlockOf(const cSwitchWidget* button)
{
    const cTextDisplay* caption = button->parentWidget()->findChild<cTextDisplay*>();
    return caption != nullptr ? caption->GetText() : QString();
}

// A routing set on the rack's card object by someone other than the form, as another screen does.
void SetOnRack(const cNetObject& card, UBYTE routing)
{
    cMessagesPollLocker lock;
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = card.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = kInputRouting;
    message.SetDataBufferUBYTE(routing, 0);
    SyscallSendMessage(message);
}

// In the running editor, offline, with cards chosen for every port in the offline set-up: the
// Korvo's I/O Port page shows its three ports, the MADI card's routing buttons reach the rack's
// card object and follow it without echoing it, and the surface's page shows its two ports.
TEST_F(OptionCardsPassTest, TheChosenCardsShowOnTheIOPortPagesAndTheMADIRoutingReachesTheRack)
{
    {
        QSettings settings;
        settings.setValue("Setup/KorvoID", 3);
        settings.setValue("Setup/ConsoleID", 9);
        settings.setValue("Setup/KorvoOptionCards", QStringList{"4", "1e", "3"});
        settings.setValue("Setup/SurfaceOptionCards", QStringList{"1b", "1a"});
    }
    const int result = Run({
        [&] {
            cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
            ASSERT_NE(cards, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return cards->GetOptionCardType(4) == OPTION_CARD_MADI_HX; }, 5000))
                << "the units report their cards";

            using eKorvo = cKorvoSetupForm;
            auto* korvo = OpenPage<cKorvoSetupForm>(TFT_STATE_KORVO_SETUP, "KorvoSetupFormHolder");
            ASSERT_NE(korvo, nullptr);
            cOptionCardParentForm* ports = OpenPortTab(korvo, eKorvo::SECTION_AUDIO, eKorvo::AUDIO_IO_PORT);
            ASSERT_NE(ports, nullptr);
            EXPECT_TRUE(ports->isVisible());
            EXPECT_EQ(TabLabels(ports), QStringList({"I/O Port 1", "I/O Port 2", "I/O Port 3"}));
            auto* port1 = ports->findChild<cOptionCardForm*>(QStringLiteral("OptionCard1Form"));
            ASSERT_NE(port1, nullptr);
            EXPECT_NE(qobject_cast<cAESXLROptionCardForm*>(
                          ports->findChild<cOptionCardForm*>(QStringLiteral("OptionCard2Form"))->CardWidget()),
                      nullptr);
            EXPECT_NE(qobject_cast<cVelaOptionCardForm*>(
                          ports->findChild<cOptionCardForm*>(QStringLiteral("OptionCard3Form"))->CardWidget()),
                      nullptr);
            CheckEachPort(ports, 1, {"MADI", "AES XLR 2 In 3 Out", "Vela"},
                          {"pass-io-port-1-madi", "pass-io-port-2-aes-xlr", "pass-io-port-3-vela"});

            // Port 1's routing buttons and the rack's card object, watched by a probe on its links.
            ports->TabWidget()->RequestTabChange(ports->TabGroup()->GetTabs().at(0));
            QCoreApplication::processEvents();
            auto* madi = qobject_cast<cMADIOptionCardForm*>(port1->CardWidget());
            ASSERT_NE(madi, nullptr);
            const cMADIOptionCardStatus* rackCard = nullptr;
            std::unique_ptr<cRecordingNetObject> probe;
            {
                cMessagesPollLocker lock;
                rackCard = dynamic_cast<const cMADIOptionCardStatus*>(gRegistryRouter->FindObjectByName(kMADICard));
                ASSERT_NE(rackCard, nullptr);
                probe = std::make_unique<cRecordingNetObject>("MADI Routing Probe", 1);
                CreateAssignmentsUtility(kMADICard, kInputRouting, probe->GetName(), PARAMETER_BASE, false, 0, 1);
            }
            auto heard = [&] { return probe->ReceivedWithMethod(PARAMETER_BASE).size(); };
            // The card's settings are the syscall thread's: read under its lock.
            auto redundant = [&] {
                cMessagesPollLocker lock;
                return rackCard->GetRedundancy();
            };
            auto rackRouting = [&] {
                cMessagesPollLocker lock;
                return rackCard->GetInputRouting();
            };
            // The card answers the probe's link with its routing once the probe is on its links.
            ASSERT_TRUE(QTest::qWaitFor([&] { return heard() >= 1; }, 5000)) << "the probe joins the card's links";
            SetOnRack(*rackCard, 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return ButtonsLit(*madi) == 0; }, 5000));

            // A fresh card runs its links redundant, which hides the routing: the user turns that off.
            ASSERT_TRUE(redundant());
            EXPECT_FALSE(madi->InputRoutingGroup()->isVisible());
            Touch(madi->RedundantLinkSwitch());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !redundant(); }, 5000)) << "redundancy stays on";
            ASSERT_TRUE(QTest::qWaitFor([&] { return madi->InputRoutingGroup()->isVisible(); }, 5000));

            Touch(madi->RoutingButtons()[0]);
            Touch(madi->RoutingButtons()[7]);
            EXPECT_TRUE(QTest::qWaitFor([&] { return rackRouting() == 0x81; }, 5000))
                << "the rack's card routes " << int(rackRouting());
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const auto told = probe->ReceivedWithMethod(PARAMETER_BASE);
                    return !told.empty() && PayloadOf(told.back()) == tBytes{0x81};
                },
                5000))
                << "the card tells its other links";
            SavePicture(EditorWindow(), "pass-io-port-1-madi-routing");

            // 0x81 set on the rack lights exactly the first and the last block, and the form sends
            // nothing back: what the card tells its links next is the form's own next change,
            // which leaves by the same way an echo would.
            SetOnRack(*rackCard, 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return ButtonsLit(*madi) == 0; }, 5000));
            const size_t before = heard();
            SetOnRack(*rackCard, 0x81);
            EXPECT_TRUE(QTest::qWaitFor([&] { return ButtonsLit(*madi) == 0x81; }, 5000))
                << "lit " << int(ButtonsLit(*madi));
            QStringList lit;
            for (const cSwitchWidget* button : madi->RoutingButtons())
                if (button->GetIsOn())
                    lit << BlockOf(button);
            EXPECT_EQ(lit, QStringList({"1-8", "57-64"}));
            Touch(madi->RoutingButtons()[1]);
            auto toldSince = [&] {
                std::vector<tBytes> told;
                const std::vector<cKVNetMessage> received = probe->ReceivedWithMethod(PARAMETER_BASE);
                for (size_t index = before; index < received.size(); ++index)
                    told.push_back(PayloadOf(received[index]));
                return told;
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return !toldSince().empty() && toldSince().back() == tBytes{0x83}; }, 5000));
            EXPECT_EQ(toldSince(), (std::vector<tBytes>{{0x81}, {0x83}})) << "the form echoed the rack's routing";
            EXPECT_EQ(rackRouting(), 0x83);
            {
                cMessagesPollLocker lock;
                probe.reset();
            }

            // The surface's page: its two ports, Linx and MADI-HX.
            using eSurface = cSurfaceSetupForm;
            auto* surface = OpenPage<cSurfaceSetupForm>(TFT_STATE_SURFACE_SETUP, "SurfaceSetupFormHolder");
            ASSERT_NE(surface, nullptr);
            cOptionCardParentForm* surfacePorts = OpenPortTab(surface, eSurface::SECTION_AUDIO, eSurface::AUDIO_IO_PORT);
            ASSERT_NE(surfacePorts, nullptr);
            EXPECT_EQ(TabLabels(surfacePorts), QStringList({"I/O Port 4", "I/O Port 5"}));
            CheckEachPort(surfacePorts, 4, {"Linx Link", "MADI-HX"}, {"pass-io-port-4-linx", "pass-io-port-5-madi-hx"});
            EXPECT_NE(qobject_cast<cLinxOptionCardForm*>(
                          surfacePorts->findChild<cOptionCardForm*>(QStringLiteral("OptionCard4Form"))->CardWidget()),
                      nullptr);
            EXPECT_NE(qobject_cast<cMADIMk2OptionCardForm*>(
                          surfacePorts->findChild<cOptionCardForm*>(QStringLiteral("OptionCard5Form"))->CardWidget()),
                      nullptr);
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
