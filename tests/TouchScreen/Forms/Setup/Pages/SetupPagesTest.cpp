#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "tests/TouchScreen/Forms/Setup/Pages/SetupPageTabsOf.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using eKorvo = cKorvoSetupForm;
using eSurface = cSurfaceSetupForm;
using eUtility = cUtilitySetupForm;

// A page in a form of the test's own, shown, as its menu's holder would show it.
class SetupPagesTest : public cOfflineFormSuiteTest
{
protected:
    // The pages follow the IP controller mirrors the program's holder makes, and the mute groups
    // view draws with the graphics factory's looks; the engine goes with the suite.
    static void SetUpTestSuite()
    {
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cQMLEngineManager::DeleteInstance();
        cUIManagerHolder::SetIPCtlrUISetupMaker(nullptr);
    }
    SetupPagesTest()
        : cOfflineFormSuiteTest(QSize(800, 600))
    {
    }
    template <class tPage, class... tArgs>
    tPage* Show(tArgs... args)
    {
        auto* page = new tPage(cControlData(mRecord), args..., mForm);
        mForm->AddChildForm(page);
        page->move(0, 0);
        page->show();
        mForm->UpdateActiveChildAndInform(page);
        SettleAll();
        return page;
    }
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // A press on a tab as the user's finger makes it: on the section bar, then on the sub bar.
    static void Press(cFormBase* page, int section, int subTab)
    {
        cStyledTab* meta = TabsOf(page).GetMetaTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetMetaTab(section));
        ASSERT_NE(meta, nullptr);
        Touch(meta);
        cStyledTab* sub = TabsOf(page).GetSubTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetSubTab(section, subTab));
        ASSERT_NE(sub, nullptr);
        Touch(sub);
        SettleAll();
    }
    // The managers report a new selection some ticks after taking it.
    template <class tCondition>
    static bool WaitFor(tCondition condition)
    {
        return QTest::qWaitFor(
            [&] {
                Settle();
                return condition();
            },
            5000);
    }
    static QStringList Names(const cFormBase* page, int section)
    {
        QStringList names;
        for (int subTab = 0; subTab < TabsOf(page).SubTabCount(section); ++subTab)
            names << TabsOf(page).GetSubTab(section, subTab)->objectName();
        return names;
    }
    static cIPCtlrUIManager* SideManager(bool rackSide)
    {
        cIPCtlrUISetup* setup = cUIManagerHolder::Instance()->GetIPCtlrUISetup();
        return setup != nullptr ? &setup->GetUIManager(rackSide) : nullptr;
    }
    // The side's selection moved to another model, reported on the manager's tick.
    static bool SelectModel(bool rackSide, eIPControllerManagerType type)
    {
        cIPCtlrUIManager* manager = SideManager(rackSide);
        if (manager == nullptr)
            return false;
        manager->SelectedSlotChanged(type, 0);
        return QTest::qWaitFor(
            [&] {
                Settle();
                return manager->GetManagerType() == type;
            },
            5000);
    }
};

// What a new page shows and makes: only its first tab's form, its names and its section tag.
TEST_F(SetupPagesTest, ANewPageShowsItsFirstTabAndMakesOnlyThatForm)
{
    struct sCase
    {
        const char* mName;
        std::function<cFormBase*()> mMake;
        const char* mHelpTag;
        const char* mSectionTag;
        const char* mFirstForm;
        const char* mMetaWidgetName;
        const char* mMetaBarName;
        int mMadeForms;
    };
    const sCase cases[] = {
        {"KorvoSetupForm", [this] { return Show<cKorvoSetupForm>(); }, "KorvoSetup", "ConfigSetup",
         "Mixer Config", "MainTabWidget", "MainTabBar", 1},
        {"SurfaceSetupForm", [this] { return Show<cSurfaceSetupForm>(); }, "SurfaceSetup",
         "ControlSetup", "Strip Assign", "MainTabWidget", "MainTabBar", 1},
        // The event log form it makes for itself counts.
        {"UtilitySetupForm", [this] { return Show<cUtilitySetupForm>(nullptr); }, "UtilitySetup",
         "MemorySetup", "Show Manager", "Main", "TabBar", 2},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cFormBase* page = c.mMake();
        EXPECT_EQ(page->objectName(), QLatin1String(c.mName));
        EXPECT_EQ(page->metaObject()->superClass(), &cFormBase::staticMetaObject) << "a form of its own";
        EXPECT_EQ(page->mHelpTag, QLatin1String(c.mHelpTag));
        EXPECT_EQ(page->mHelpSubTag, QLatin1String(c.mSectionTag));
        EXPECT_EQ(TabsOf(page).ActiveSection(), 0);
        EXPECT_EQ(TabsOf(page).ActiveSubTab(), 0);
        EXPECT_EQ(TabsOf(page).MadeFormCount(), c.mMadeForms);
        ASSERT_NE(TabsOf(page).GetHostedForm(0, 0), nullptr);
        EXPECT_EQ(page->ActiveChild(), TabsOf(page).GetHostedForm(0, 0));
        EXPECT_TRUE(TabsOf(page).GetHostedForm(0, 0)->isVisible());
        EXPECT_EQ(TabsOf(page).GetSubTab(0, 0)->GetLabel(), QLatin1String(c.mFirstForm));
        EXPECT_EQ(TabsOf(page).GetSubTabWidget()->objectName(), QLatin1String("SubTabWidget"));
        EXPECT_EQ(TabsOf(page).GetSubTabWidget()->GetTabBar()->objectName(), QLatin1String("SubTabBar"));
        EXPECT_EQ(TabsOf(page).GetMetaTabWidget()->objectName(), QLatin1String(c.mMetaWidgetName));
        EXPECT_EQ(TabsOf(page).GetMetaTabWidget()->GetTabBar()->objectName(), QLatin1String(c.mMetaBarName));
        for (int section = 1; section < TabsOf(page).SectionCount(); ++section)
            for (int subTab = 0; subTab < TabsOf(page).SubTabCount(section); ++subTab)
                if (section != eUtility::SECTION_UTILITY || page->objectName() != QLatin1String("UtilitySetupForm"))
                    EXPECT_EQ(TabsOf(page).GetHostedForm(section, subTab), nullptr) << section << "/" << subTab;
        delete page;
    }
}

// A Config form shows whole in the sub tab widget's page, which is narrower than some forms.
TEST_F(SetupPagesTest, TheConfigFormsControlsLieInsideTheirTab)
{
    cKorvoSetupForm* korvo = Show<cKorvoSetupForm>();
    for (int subTab : {int(eKorvo::CONFIG_NAME_AND_COLOUR), int(eKorvo::CONFIG_RF_DEVICES)}) {
        Press(korvo, eKorvo::SECTION_CONFIG, subTab);
        cFormBase* form = korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, subTab);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->isVisible());
        QWidget* page = form->parentWidget();
        ASSERT_NE(page, nullptr);
        SavePicture(korvo, form->objectName().toLatin1().constData());
        for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isHidden())
                continue;
            const QRect placed(child->mapTo(page, QPoint(0, 0)), child->size());
            EXPECT_TRUE(page->rect().contains(placed))
                << form->objectName().toStdString() << " " << child->objectName().toStdString() << " at "
                << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " in "
                << page->width() << "x" << page->height();
        }
    }
    // The detection button's label keeps to its one line.
    cSwitchWidget* enable = korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_RF_DEVICES)
                                ->findChild<cSwitchWidget*>(QStringLiteral("ButtonEnableShureSystem"));
    ASSERT_NE(enable, nullptr);
    const cTextDisplay* label = enable->Label();
    ASSERT_NE(label, nullptr);
    const QFontMetrics metrics(label->FontStyle().mFont->mFont);
    EXPECT_LE(metrics.horizontalAdvance(enable->GetLabelText()), label->width());
    EXPECT_LE(metrics.height(), label->height());
}

// Every tab is its label and "Tab", but the repeated labels of the Korvo page.
TEST_F(SetupPagesTest, TabsAreNamedAfterTheirLabels)
{
    cKorvoSetupForm* korvo = Show<cKorvoSetupForm>();
    EXPECT_EQ(Names(korvo, eKorvo::SECTION_CONFIG),
              (QStringList{"Mixer ConfigTab", "Input StereosTab", "Name & ColourTab", "NetworkTab", "User ProfilesTab",
                           "RF DevicesTab"}));
    EXPECT_EQ(Names(korvo, eKorvo::SECTION_TALKBACK), (QStringList{"TalkbackAssignTab", "TalkbackSettingsTab"}));
    EXPECT_EQ(Names(korvo, eKorvo::SECTION_SIGGEN), (QStringList{"SigGenAssignTab", "SigGenSettingsTab"}));
    EXPECT_EQ(Names(korvo, eKorvo::SECTION_MUTE_GROUPS),
              (QStringList{"1Tab", "2Tab", "3Tab", "4Tab", "5Tab", "6Tab", "7Tab", "8Tab"}));
    QStringList sections;
    for (int section = 0; section < korvo->Tabs().SectionCount(); ++section)
        sections << korvo->Tabs().GetMetaTab(section)->GetLabel();
    EXPECT_EQ(sections, (QStringList{"Config", "Audio", "Talkback", "Mute Groups", "SigGen", "Controllers"}));

    cSurfaceSetupForm* surface = Show<cSurfaceSetupForm>();
    EXPECT_EQ(Names(surface, eSurface::SECTION_CONTROL),
              (QStringList{"Strip AssignTab", "SoftKeysTab", "Surface PrefsTab", "DimmerTab", "DCA SpillsTab"}));
    EXPECT_EQ(Names(surface, eSurface::SECTION_AUDIO),
              (QStringList{"PAFLTab", "I/O PortTab", "Audio SyncTab", "Metering BallisticsTab"}));
    EXPECT_EQ(Names(surface, eSurface::SECTION_CONTROLLERS),
              (QStringList{"Device ManagerTab", "Quick SetupTab", "AdvancedTab", "SimulatorTab"}));
}

// A sub tab shown again shows the form it made the first time; the section remembers its tab.
TEST_F(SetupPagesTest, ASubTabShownTwiceReusesItsForm)
{
    cKorvoSetupForm* page = Show<cKorvoSetupForm>();
    Press(page, eKorvo::SECTION_AUDIO, eKorvo::AUDIO_AMM);
    EXPECT_EQ(page->mHelpSubTag, QLatin1String("AudioSetup"));
    QPointer<cFormBase> amm = TabsOf(page).GetHostedForm(eKorvo::SECTION_AUDIO, eKorvo::AUDIO_AMM);
    ASSERT_FALSE(amm.isNull());
    EXPECT_EQ(amm->objectName(), QLatin1String("AMMForm"));
    // Mixer Config, then I/O Port on the way through the section's first tab, then AMM.
    EXPECT_EQ(TabsOf(page).MadeFormCount(), 3);
    Press(page, eKorvo::SECTION_CONFIG, eKorvo::CONFIG_MIXER);
    EXPECT_FALSE(amm->isVisible());
    EXPECT_EQ(page->mHelpSubTag, QLatin1String("ConfigSetup"));
    Touch(TabsOf(page).GetMetaTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetMetaTab(eKorvo::SECTION_AUDIO)));
    SettleAll();
    EXPECT_EQ(TabsOf(page).ActiveSubTab(), int(eKorvo::AUDIO_AMM)) << "the section's last tab";
    EXPECT_EQ(TabsOf(page).GetHostedForm(eKorvo::SECTION_AUDIO, eKorvo::AUDIO_AMM), amm.data());
    EXPECT_EQ(page->ActiveChild(), amm.data());
    EXPECT_TRUE(amm->isVisible());
    EXPECT_EQ(TabsOf(page).MadeFormCount(), 3);
}

// Both pages' I/O Port tab holds the port page of its own unit: the Korvo's three ports offline.
TEST_F(SetupPagesTest, TheIOPortTabsShowTheirOwnUnitsPorts)
{
    cKorvoSetupForm* korvo = Show<cKorvoSetupForm>();
    Press(korvo, eKorvo::SECTION_AUDIO, eKorvo::AUDIO_IO_PORT);
    auto* korvoPorts =
        qobject_cast<cOptionCardParentForm*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_AUDIO, eKorvo::AUDIO_IO_PORT));
    ASSERT_NE(korvoPorts, nullptr);
    EXPECT_FALSE(korvoPorts->ShowsSurfacePorts());
    ASSERT_EQ(korvoPorts->TabGroup()->GetTabs().size(), 3);
    EXPECT_EQ(korvoPorts->TabGroup()->GetTabs().at(2)->GetLabel(), QLatin1String("I/O Port 3"));

    cSurfaceSetupForm* surface = Show<cSurfaceSetupForm>();
    Press(surface, eSurface::SECTION_AUDIO, eSurface::AUDIO_IO_PORT);
    auto* surfacePorts = qobject_cast<cOptionCardParentForm*>(
        surface->Tabs().GetHostedForm(eSurface::SECTION_AUDIO, eSurface::AUDIO_IO_PORT));
    ASSERT_NE(surfacePorts, nullptr);
    EXPECT_TRUE(surfacePorts->ShowsSurfacePorts());
}

// One form for the eight mute groups, set to the group of the tab on display; the section has no
// tag of its own and so leaves none in the help path.
TEST_F(SetupPagesTest, TheMuteGroupTabsShareOneFormSetToTheirGroup)
{
    cKorvoSetupForm* page = Show<cKorvoSetupForm>();
    Press(page, eKorvo::SECTION_MUTE_GROUPS, 4);
    auto* form = qobject_cast<cMuteGroupsForm*>(TabsOf(page).GetHostedForm(eKorvo::SECTION_MUTE_GROUPS, 4));
    ASSERT_NE(form, nullptr);
    for (int group = 0; group < eKorvo::kMuteGroups; ++group)
        EXPECT_EQ(TabsOf(page).GetHostedForm(eKorvo::SECTION_MUTE_GROUPS, group), form);
    EXPECT_EQ(form->GetMuteGroupNumber(), 4);
    EXPECT_EQ(TabsOf(page).MadeFormCount(), 2);
    EXPECT_EQ(page->mHelpSubTag, QString());
    Press(page, eKorvo::SECTION_CONFIG, eKorvo::CONFIG_MIXER);
    form->SetMuteGroupNumber(0);
    Touch(TabsOf(page).GetMetaTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetMetaTab(eKorvo::SECTION_MUTE_GROUPS)));
    SettleAll();
    EXPECT_EQ(TabsOf(page).ActiveSubTab(), 4);
    EXPECT_EQ(TabsOf(page).GetSubTab(eKorvo::SECTION_MUTE_GROUPS, 4)->GetLabel(), QLatin1String("5"));
    EXPECT_EQ(form->GetMuteGroupNumber(), 4) << "set again on the way back";
    EXPECT_EQ(TabsOf(page).MadeFormCount(), 2);
}

// The screen states each page answers, and those it traces and ignores.
TEST_F(SetupPagesTest, ScreenStatesShowTheirTabsAndOthersAreTracedAndIgnored)
{
    cKorvoSetupForm* korvo = Show<cKorvoSetupForm>();
    Press(korvo, eKorvo::SECTION_TALKBACK, eKorvo::TALKBACK_SETTINGS);
    korvo->SetScreenState(eScreenState(12));
    SettleAll();
    EXPECT_EQ(korvo->Tabs().ActiveSection(), int(eKorvo::SECTION_AUDIO));
    EXPECT_EQ(korvo->Tabs().ActiveSubTab(), int(eKorvo::AUDIO_SYNC));
    EXPECT_NE(korvo->Tabs().GetHostedForm(eKorvo::SECTION_AUDIO, eKorvo::AUDIO_SYNC), nullptr);
    korvo->SetScreenState(eScreenState(3));
    EXPECT_EQ(korvo->Tabs().ActiveSubTab(), int(eKorvo::AUDIO_SYNC));
    EXPECT_TRUE(Log().HasError("Unknown screen state 3"));

    struct sCase
    {
        int mState;
        int mSection;
        int mSubTab;
    };
    cSurfaceSetupForm* surface = Show<cSurfaceSetupForm>();
    const sCase surfaceCases[] = {
        {1, eSurface::SECTION_CONTROL, eSurface::CONTROL_DIMMER},
        {13, eSurface::SECTION_AUDIO, eSurface::AUDIO_SYNC},
        {14, eSurface::SECTION_CONTROL, eSurface::CONTROL_SOFTKEYS},
        {9, eSurface::SECTION_CONTROL, eSurface::CONTROL_STRIP_ASSIGN},
    };
    for (const sCase& c : surfaceCases) {
        SCOPED_TRACE(c.mState);
        surface->SetScreenState(eScreenState(c.mState));
        SettleAll();
        EXPECT_EQ(surface->Tabs().ActiveSection(), c.mSection);
        EXPECT_EQ(surface->Tabs().ActiveSubTab(), c.mSubTab);
        EXPECT_EQ(surface->ActiveChild(), surface->Tabs().GetHostedForm(c.mSection, c.mSubTab));
    }
    surface->SetScreenState(eScreenState(0));
    EXPECT_TRUE(Log().HasError("Unable to handle USB Audio Screen State"));
    surface->SetScreenState(eScreenState(2));
    EXPECT_TRUE(Log().HasError("Unknown screen state 2"));
    EXPECT_EQ(surface->Tabs().ActiveSubTab(), int(eSurface::CONTROL_STRIP_ASSIGN));

    cUtilitySetupForm* utility = Show<cUtilitySetupForm>(nullptr);
    cEventLogForm* log = utility->GetEventLogForm();
    const struct
    {
        int mState;
        QList<eEventLogSources> mCentred;
    } utilityCases[] = {
        {2, {}},
        {3, {EVENT_LOG_SOURCE_KORVO}},
        {4, {EVENT_LOG_SOURCE_KORVO, EVENT_LOG_SOURCE_SURFACE}},
        {5, {EVENT_LOG_SOURCE_KORVO, EVENT_LOG_SOURCE_SURFACE, EVENT_LOG_SOURCE_LOCAL}},
    };
    for (const auto& c : utilityCases) {
        SCOPED_TRACE(c.mState);
        Press(utility, eUtility::SECTION_MEMORY, eUtility::MEMORY_SHOW_MANAGER);
        utility->SetScreenState(eScreenState(c.mState));
        SettleAll();
        EXPECT_EQ(utility->Tabs().ActiveSection(), int(eUtility::SECTION_UTILITY));
        EXPECT_EQ(utility->ActiveChild(), log);
        EXPECT_EQ(utility->mHelpSubTag, QLatin1String("UtilitySetup"));
        EXPECT_EQ(log->CentredSources(), c.mCentred);
    }
    Press(utility, eUtility::SECTION_MEMORY, eUtility::MEMORY_SHOW_MANAGER);
    for (const int state : {1, 12}) {
        utility->SetScreenState(eScreenState(state));
        EXPECT_TRUE(Log().HasError(QStringLiteral("Unknown screen state %1").arg(state).toStdString()));
        EXPECT_EQ(utility->Tabs().ActiveSection(), int(eUtility::SECTION_MEMORY));
    }
}

// The brightness form is made on the first request without changing the tab, then only connected.
TEST_F(SetupPagesTest, ABrightnessConnectMakesTheDimmerFormOnceWithoutShowingIt)
{
    cSurfaceSetupForm* page = Show<cSurfaceSetupForm>();
    page->ConnectTFTBrightnessControl();
    cBrightnessSetupForm* dimmer = page->GetBrightnessForm();
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->BrightnessConnectCount(), 1);
    EXPECT_EQ(TabsOf(page).ActiveSubTab(), int(eSurface::CONTROL_STRIP_ASSIGN));
    EXPECT_FALSE(dimmer->isVisible());
    page->ConnectTFTBrightnessControl();
    EXPECT_EQ(page->GetBrightnessForm(), dimmer);
    EXPECT_EQ(dimmer->BrightnessConnectCount(), 2);
    EXPECT_EQ(TabsOf(page).MadeFormCount(), 2);
    page->SetScreenState(eScreenState(1));
    SettleAll();
    EXPECT_EQ(page->ActiveChild(), dimmer);
    EXPECT_TRUE(dimmer->isVisible());
    EXPECT_EQ(TabsOf(page).MadeFormCount(), 2);
}

// The network tab takes the unit's current managers when it is made and again on every change
// from then on; before, a change does nothing. The surface's tab has a help tag of its own.
TEST_F(SetupPagesTest, TheNetworkTabFollowsTheConnectionOnceMade)
{
    cKorvoSetupForm* korvo = Show<cKorvoSetupForm>();
    cSurfaceSetupForm* surface = Show<cSurfaceSetupForm>();
    Q_EMIT Holder().KorvoNetworkConnectionCounterChanged();
    Q_EMIT Holder().SurfaceNetworkSettingsManagerChanged();
    EXPECT_EQ(korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_NETWORK), nullptr);
    EXPECT_EQ(surface->Tabs().GetHostedForm(eSurface::SECTION_CONFIG, eSurface::CONFIG_NETWORK), nullptr);

    Press(korvo, eKorvo::SECTION_CONFIG, eKorvo::CONFIG_NETWORK);
    Press(surface, eSurface::SECTION_CONFIG, eSurface::CONFIG_NETWORK);
    auto* korvoNetwork =
        qobject_cast<cNetworkFormParent*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_NETWORK));
    auto* surfaceNetwork =
        qobject_cast<cNetworkFormParent*>(surface->Tabs().GetHostedForm(eSurface::SECTION_CONFIG, eSurface::CONFIG_NETWORK));
    ASSERT_NE(korvoNetwork, nullptr);
    ASSERT_NE(surfaceNetwork, nullptr);
    EXPECT_EQ(korvoNetwork->NetworkObjectsSetCount(), 0);
    EXPECT_EQ(korvoNetwork->GetSettings(), nullptr) << "offline";
    EXPECT_EQ(korvoNetwork->mHelpTag, QLatin1String("Network"));
    EXPECT_EQ(surfaceNetwork->mHelpTag, QLatin1String("SurfaceNetwork"));
    EXPECT_EQ(korvo->ActiveChild(), korvoNetwork);

    Q_EMIT Holder().KorvoNetworkConnectionCounterChanged();
    Q_EMIT Holder().KorvoNetworkSettingsManagerChanged();
    EXPECT_EQ(korvoNetwork->NetworkObjectsSetCount(), 2);
    EXPECT_EQ(surfaceNetwork->NetworkObjectsSetCount(), 0) << "each page follows its own unit";
    Q_EMIT Holder().SurfaceNetworkConnectionCounterChanged();
    EXPECT_EQ(surfaceNetwork->NetworkObjectsSetCount(), 1);

    // Each page takes its own unit's settings manager, and lets it go with the connection.
    auto* korvoSettings = new cUINetworkSettingsManager(nullptr, true);
    auto* surfaceSettings = new cUINetworkSettingsManager(nullptr, false);
    Holder().SetKorvoNetworkSettingsManager(korvoSettings);
    Holder().SetSurfaceNetworkSettingsManager(surfaceSettings);
    EXPECT_EQ(korvoNetwork->GetSettings(), korvoSettings);
    EXPECT_EQ(surfaceNetwork->GetSettings(), surfaceSettings);
    Holder().SetKorvoNetworkSettingsManager(nullptr);
    Holder().SetSurfaceNetworkSettingsManager(nullptr);
    EXPECT_EQ(korvoNetwork->GetSettings(), nullptr);
    EXPECT_EQ(surfaceNetwork->GetSettings(), nullptr);
}

// A GPIO unit has no strips to assign: its side's page hides Quick Setup, the other page keeps it.
TEST_F(SetupPagesTest, QuickSetupIsHiddenWhileTheSidesUnitIsAGPIOUnit)
{
    cKorvoSetupForm* korvo = Show<cKorvoSetupForm>();
    cSurfaceSetupForm* surface = Show<cSurfaceSetupForm>();
    Press(korvo, eKorvo::SECTION_CONTROLLERS, eKorvo::CONTROLLERS_QUICK_SETUP);
    cTab* korvoQuick = korvo->Tabs().GetSubTab(eKorvo::SECTION_CONTROLLERS, eKorvo::CONTROLLERS_QUICK_SETUP);
    cTab* surfaceQuick = surface->Tabs().GetSubTab(eSurface::SECTION_CONTROLLERS, eSurface::CONTROLLERS_QUICK_SETUP);
    ASSERT_TRUE(korvoQuick->IsVisible());

    ASSERT_TRUE(SelectModel(true, IP_CONTROLLER_GPIO_UNIT));
    EXPECT_TRUE(WaitFor([&] { return !korvoQuick->IsVisible(); }));
    EXPECT_TRUE(surfaceQuick->IsVisible()) << "the surface page follows only its own side";
    EXPECT_NE(korvo->Tabs().ActiveSubTab(), int(eKorvo::CONTROLLERS_QUICK_SETUP)) << "a neighbour replaces the hidden tab";
    EXPECT_EQ(korvo->Tabs().ActiveSection(), int(eKorvo::SECTION_CONTROLLERS));

    ASSERT_TRUE(SelectModel(true, IP_CONTROLLER_REMVO));
    EXPECT_TRUE(WaitFor([&] { return korvoQuick->IsVisible(); }));

    ASSERT_TRUE(SelectModel(false, IP_CONTROLLER_GPIO_UNIT));
    EXPECT_TRUE(WaitFor([&] { return !surfaceQuick->IsVisible(); }));
    EXPECT_TRUE(korvoQuick->IsVisible());
    ASSERT_TRUE(SelectModel(false, IP_CONTROLLER_REMTA));
    ASSERT_TRUE(SelectModel(true, IP_CONTROLLER_REMTA));
}

// The event log tab is labelled by the form's view, from the start and on every change, and the
// window's form outlives the page.
TEST_F(SetupPagesTest, TheEventLogTabFollowsTheFormsViewAndTheFormOutlivesThePage)
{
    auto* log = new cEventLogForm(cControlData(mRecord), nullptr);
    log->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS, QStringLiteral("Event Logs"));
    QPointer<cEventLogForm> alive(log);
    cUtilitySetupForm* page = Show<cUtilitySetupForm>(log);
    cTab* tab = TabsOf(page).GetSubTab(eUtility::SECTION_UTILITY, eUtility::UTILITY_EVENT_LOG);
    EXPECT_EQ(tab->GetLabel(), QLatin1String("Event Logs"));
    EXPECT_EQ(tab->objectName(), QLatin1String("Event LogsTab"));
    EXPECT_EQ(TabsOf(page).MadeFormCount(), 2) << "the show manager and the given event log";
    EXPECT_EQ(page->ChildForms().value(0), log) << "the event log is the first child";
    log->ChangeFormType(EVENT_FORM_TYPE_HISTORY, QStringLiteral("History"));
    EXPECT_EQ(tab->GetLabel(), QLatin1String("History"));
    page->EventLogFormChanged(eEventFormType(7));
    EXPECT_TRUE(Log().HasError("Unrecognised event log form type"));
    EXPECT_EQ(tab->GetLabel(), QLatin1String("History"));
    delete page;
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(log->parent(), nullptr);
    delete log;
}

// Each page per section at the touch screen's size.
TEST_F(SetupPagesTest, Pictures)
{
    struct sShot
    {
        cFormBase* mPage;
        const char* mName;
    };
    cKorvoSetupForm* korvo = Show<cKorvoSetupForm>();
    cSurfaceSetupForm* surface = Show<cSurfaceSetupForm>();
    cUtilitySetupForm* utility = Show<cUtilitySetupForm>(nullptr);
    for (const sShot& shot : {sShot{korvo, "KorvoSetupForm"}, sShot{surface, "SurfaceSetupForm"},
                              sShot{utility, "UtilitySetupForm"}}) {
        for (int section = 0; section < TabsOf(shot.mPage).SectionCount(); ++section) {
            shot.mPage->raise();
            Press(shot.mPage, section, 0);
            QTest::qWait(200);
            const QString name =
                QStringLiteral("%1-%2").arg(QLatin1String(shot.mName), TabsOf(shot.mPage).GetMetaTab(section)->GetLabel());
            SavePicture(shot.mPage, name.toLatin1().replace(' ', '-').constData());
            // The section's tabs lie on the bar, none beyond the page's right edge.
            for (cStyledTab* tab : TabsOf(shot.mPage).GetSubTabWidget()->GetTabBar()->GetShownTabs())
                EXPECT_LE(tab->mapTo(shot.mPage, QPoint(tab->width(), 0)).x(), shot.mPage->width())
                    << name.toStdString();
        }
    }
}

} // namespace
