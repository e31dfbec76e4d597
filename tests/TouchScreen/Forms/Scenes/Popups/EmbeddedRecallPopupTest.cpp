#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"

#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/NetworkNamespaces.h"
#include "tests/support/PrivateLoopback.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

// The embedded recall popup as the scene list opens it, on the offline rack's own scene manager
// and recall object. The search blocks the thread that waits, which here also delivers the
// messages. Every case deletes (and unlocks) the scenes it gives recalls and takes its finder away.
class EmbeddedRecallPopupTest : public cOfflineFormSuiteTest
{
protected:
    static constexpr UWORD kEdited = 20;

    EmbeddedRecallPopupTest()
    {
        cProjectUIUtility::Init();
    }
    ~EmbeddedRecallPopupTest() override
    {
        delete mScenes.data();
        for (UWORD scene : {kEdited, UWORD(24)}) {
            if (Client()->GetStageBoxSceneData()->GetSceneLocked(scene))
                Client()->GetOwnStageBoxSceneData()->ToggleLock(scene);
            SettleAll();
            Client()->DeleteScene(scene);
            SettleAll();
        }
        if (gMultiUnitFinder == mFinder.get())
            gMultiUnitFinder = nullptr;
        mFinder.reset();
        cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(0);
        cEmbeddedRecallUnits::SetRackNamesSource(nullptr);
        SettleAll();
    }

    static cSceneManagerIntermediateClient* Client() { return Holder().GetSceneManagerIntermediateClient(); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    template <typename tCondition>
    static bool WaitFor(tCondition condition)
    {
        for (int round = 0; round < 30 && !condition(); ++round)
            SettleAll();
        return condition();
    }

    // The scene list with scene `slot` selected, and its popup opened on it.
    cEmbeddedPatchRecallForm* Open(UWORD slot)
    {
        if (mScenes == nullptr) {
            mForm->setObjectName(QStringLiteral("ScenesForm"));
            mScenes = new cScenesForm(*mForm, Client(), mForm);
            mForm->AddChildForm(mScenes);
            mScenes->show();
            mScenes->AboutToShowForm();
            SettleAll();
        }
        mScenes->Widgets().mSceneList->SetIndex(slot, true);
        SettleAll();
        Touch(mScenes->Widgets().mEmbeddedPatchRecallButton);
        SettleAll();
        return mScenes->GetEmbeddedRecallPopup();
    }
    // Add pressed for scene `scene` of the chosen unit after the delay of that position, and its
    // loop search, on the popup's worker, answered by this thread's deliveries.
    static void Add(cEmbeddedPatchRecallForm* popup, UWORD scene, int delayPosition)
    {
        popup->SetAddSceneNumber(scene);
        popup->SetDelayPosition(delayPosition);
        SettleAll();
        Touch(popup->GetAddButton());
        QElapsedTimer waited;
        waited.start();
        while (popup->IsSearchingForLoops() && waited.elapsed() < 10000) {
            Settle();
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(popup->IsSearchingForLoops());
    }
    void MakeFinder()
    {
        mFinder = std::make_unique<cMultiUnitFinder>();
        gMultiUnitFinder = mFinder.get();
    }
    void Find(const char* name, const char* findString, const char* address = "10.0.0.9")
    {
        mFinder->SingleUnitFound(
            sUnit{QHostAddress(QString::fromLatin1(address)), QString::fromLatin1(name), QString::fromLatin1(findString)});
        QCoreApplication::processEvents();
    }

    QPointer<cScenesForm> mScenes;
    std::unique_ptr<cMultiUnitFinder> mFinder;
};

TEST_F(EmbeddedRecallPopupTest, AddStoresTheEntryOnTheRackOnlyOnceNoLoopCanFormAndRemoveTakesItOut)
{
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("cEmbeddedPatchRecallForm - ScenesForm"));
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetUnitNames(), QStringList({QStringLiteral("My Orvex")}));
    EXPECT_EQ(popup->GetHeading()->GetText(), QStringLiteral("Scene 21 - Current Embedded Recalls"));
    const double scale = cScreenScaling::GetScalingFactor();
    EXPECT_EQ(popup->GetRect(), QRect(int(790 * scale / 2 - popup->width() / 2),
                                      int(600 * scale / 2 - popup->height() / 2), popup->width(), popup->height()));
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());

    // The scene's own number on this rack is a loop at once: nothing is asked of any unit.
    Add(popup, kEdited, 0);
    EXPECT_TRUE(popup->GetLoopDetectedPopup()->IsDisplaying());
    EXPECT_EQ(popup->GetLoopDetectedPopup()->Text(), QStringLiteral("Embedded Recall Loop Detected"));
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    popup->GetLoopDetectedPopup()->Close();

    // Stored as 15360 and 640; the list changes only once the rack has answered the add.
    Add(popup, 24, 600);
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 1; }));
    EXPECT_EQ(popup->GetRecallTexts(), QStringList({QStringLiteral("Local Unit - Scene 25 - Delay 1m 0.0s")}));
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    Add(popup, 25, 25);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 2; }));
    EXPECT_EQ(popup->GetRecallTexts().at(1), QStringLiteral("Local Unit - Scene 26 - Delay 2.5s"));

    // Scene 25 recalling 21 would come back to 25 through 21's first entry.
    popup->Close();
    EXPECT_FALSE(popup->IsDisplaying());
    popup = Open(24);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetAddButton()->isEnabled(); }));
    Add(popup, kEdited, 0);
    EXPECT_TRUE(popup->GetLoopDetectedPopup()->IsDisplaying());
    popup->GetLoopDetectedPopup()->Close();
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    SettleAll();
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());

    // Remove without a row does nothing; with the first row leaves the second.
    popup->Close();
    popup = Open(kEdited);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 2; }));
    Touch(popup->GetRemoveButton());
    SettleAll();
    EXPECT_EQ(popup->GetRecallTexts().size(), 2);
    popup->GetRecallsList()->SetIndex(0, true);
    Touch(popup->GetRemoveButton());
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 1; }));
    EXPECT_EQ(popup->GetRecallTexts(), QStringList({QStringLiteral("Local Unit - Scene 26 - Delay 2.5s")}));

    // A press outside closes it; one inside does not.
    popup->ExternalCloseRequest(popup->GetRect().center());
    EXPECT_TRUE(popup->IsDisplaying());
    popup->ExternalCloseRequest(QPoint(0, 0));
    EXPECT_FALSE(popup->IsDisplaying());
}

TEST_F(EmbeddedRecallPopupTest, ALockedSceneDisablesAddAndRemoveUntilItIsUnlocked)
{
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    ASSERT_TRUE(popup->GetAddButton()->isEnabled());
    ASSERT_TRUE(popup->GetRemoveButton()->isEnabled());
    Client()->GetOwnStageBoxSceneData()->ToggleLock(kEdited);
    ASSERT_TRUE(WaitFor([] { return Client()->GetStageBoxSceneData()->GetSceneLocked(kEdited); }));
    SettleAll();
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    EXPECT_FALSE(popup->GetRemoveButton()->isEnabled());
    // The rack refuses, and the popup sends nothing it could refuse.
    popup->EnableAddButtonSlot(true);
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    Client()->GetOwnStageBoxSceneData()->ToggleLock(kEdited);
    ASSERT_TRUE(WaitFor([] { return !Client()->GetStageBoxSceneData()->GetSceneLocked(kEdited); }));
    SettleAll();
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    EXPECT_TRUE(popup->GetRemoveButton()->isEnabled());
    popup->Close();
}

TEST_F(EmbeddedRecallPopupTest, UnitsOfTheNetworkAreListedButOnlyThoseThatCanBeSearchedTakeARecall)
{
    cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(300);
    cEmbeddedRecallUnits::SetRackNamesSource([](QByteArray& prefix, QByteArray& name) {
        prefix.clear();
        name = "Rack A";
    });
    MakeFinder();
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    Find("Studio PC", "Pellix Find");
    Find("Old Rack", "Tornel Stagebox Find");
    Find("Other Desk", "PNX Find");
    Find("Printer", "Printer Find");
    Find("Rack A", "QRV Find", "10.0.0.3");
    Find("Gone Rack", "QRV Find", "10.0.0.4");
    SettleAll();
    EXPECT_EQ(popup->GetUnitNames(),
              QStringList({QStringLiteral("My Orvex"), QStringLiteral("Studio PC"), QStringLiteral("Old Rack"),
                           QStringLiteral("Other Desk"), QStringLiteral("Rack A"), QStringLiteral("Gone Rack")}));

    // Units of the other lines cannot be searched, one that does not answer is not reached, and
    // one under this rack's name is a conflict. None of them stores anything.
    const struct
    {
        const char* mUnit;
        cPopupMessage* mPopup;
        const char* mText;
    } cases[] = {
        {"Studio PC", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Old Rack", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Other Desk", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Gone Rack", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Rack A", popup->GetNameConflictPopup(), "Please alter Unit Name in Setup / Config / Network"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mUnit);
        popup->SelectUnit(QString::fromLatin1(test.mUnit));
        SettleAll();
        ASSERT_EQ(popup->GetUnitSelector()->GetSelectedItemText(), QString::fromLatin1(test.mUnit));
        Add(popup, 3, 10);
        EXPECT_TRUE(test.mPopup->IsDisplaying());
        EXPECT_EQ(test.mPopup->Text(), QString::fromLatin1(test.mText));
        EXPECT_TRUE(popup->GetAddButton()->isEnabled());
        test.mPopup->Close();
        SettleAll();
        EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
    }
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);

    // A unit picked while the drop-down is open changes the naming link only once it has closed.
    popup->SelectUnit(QStringLiteral("My Orvex"));
    SettleAll();
    ASSERT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_LOCAL);
    popup->GetUnitSelector()->OpenListBox();
    SettleAll();
    ASSERT_TRUE(popup->GetUnitSelector()->GetDisplayState());
    popup->SelectUnit(QStringLiteral("Other Desk"));
    SettleAll();
    EXPECT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_LOCAL);
    popup->GetUnitSelector()->CloseListBox();
    SettleAll();
    EXPECT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_PNX);

    // A unit lost goes from the list and the choice falls back to this rack.
    popup->SelectUnit(QStringLiteral("Gone Rack"));
    SettleAll();
    mFinder->SingleUnitLost(sUnit{QHostAddress(QStringLiteral("10.0.0.4")), QStringLiteral("Gone Rack"),
                                  QStringLiteral("QRV Find")});
    SettleAll();
    EXPECT_FALSE(popup->GetUnitNames().contains(QStringLiteral("Gone Rack")));
    EXPECT_EQ(popup->GetUnitSelector()->GetSelectedItemText(), QStringLiteral("My Orvex"));
    EXPECT_EQ(popup->GetUnitName(), QStringLiteral("Local Unit"));
    popup->Close();
}

// A unit that never answers holds the search for its whole bound, but not the window: Add
// returns at once, stays off while the search runs, and the outcome comes when the bound has
// passed. Here nothing answers because this thread, which delivers the rack's messages, does not
// deliver while the search runs.
TEST_F(EmbeddedRecallPopupTest, ASilentUnitIsSearchedWithoutHoldingTheWindow)
{
    constexpr int kBoundMs = 1500;
    cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(kBoundMs);
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    popup->SetAddSceneNumber(3);
    SettleAll();

    QElapsedTimer elapsed;
    elapsed.start();
    Touch(popup->GetAddButton());
    EXPECT_LT(elapsed.elapsed(), kBoundMs / 3) << "the press returns before the search ends";
    EXPECT_TRUE(popup->IsSearchingForLoops());
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    // The window goes on: its events are handled while the search waits.
    int handled = 0;
    QTimer::singleShot(50, popup, [&handled] { ++handled; });
    while (popup->IsSearchingForLoops() && elapsed.elapsed() < 10 * kBoundMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(handled, 1);
    EXPECT_GE(elapsed.elapsed(), kBoundMs);
    SettleAll();
    EXPECT_TRUE(popup->GetLoopWarningPopup()->IsDisplaying());
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    popup->GetLoopWarningPopup()->Close();
    popup->Close();
}

TEST_F(EmbeddedRecallPopupTest, Picture)
{
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    Add(popup, 24, 905);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 1; }));
    Add(popup, 31, 25);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 2; }));
    // The name of the chosen scene, as this rack's scene manager gives it, trimmed.
    const QString name = Client()->GetStageBoxSceneData()->GetSceneName(kEdited).trimmed();
    ASSERT_FALSE(name.isEmpty());
    popup->SetAddSceneNumber(kEdited);
    ASSERT_TRUE(WaitFor([popup, name] { return popup->GetPatchNameDisplay()->GetText() == name; }))
        << popup->GetPatchNameDisplay()->GetText().toStdString();
    SavePicture(&mDialog, "EmbeddedRecallPopup");
    popup->Close();
    SettleAll();
    Client()->DeleteScene(31);
}

#ifdef REMOTE_CONNECTION_PEER
// This rack, "Rack A", with a second one, "Rack B", in a program of its own in a network namespace
// joined to this process's by a veth pair: the popup finds it, names its scenes and searches them
// over the network.
class EmbeddedRecallAcrossUnits : public EmbeddedRecallPopupTest
{
protected:
    static constexpr int kStartTimeoutMs = 20000;
    // Finders ask once a second and a connection is made on the first seek: a loaded machine may
    // need a few rounds. Nothing waits it out.
    static constexpr int kNetworkTimeoutMs = 20000;

    template <typename tCondition>
    static bool WaitWithin(int timeoutMs, tCondition condition)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired())
            SettleAll();
        return condition();
    }
    static std::string Transcript(cNamespaceProcess& peer)
    {
        return "\n--- output ---\n" + peer.Lines().join('\n').toStdString() + "\n--- error output ---\n"
               + peer.StandardError().toStdString();
    }
    static void NameThisRack(const char* name)
    {
        const QByteArray own(name);
        cEmbeddedRecallUnits::SetRackNamesSource([own](QByteArray& prefix, QByteArray& unit) {
            prefix.clear();
            unit = own;
        });
    }

    cNetworkNamespaces mNamespaces;
};

TEST_F(EmbeddedRecallAcrossUnits, ASecondRackIsListedWithItsSceneNamesAndSearchedBeforeAnEntryIsStored)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    // The veth pair's end, the finder's datagrams and the connections stay out of the namespace
    // other test processes share.
    const std::string privateLoopback = EnterPrivateLoopback();
    ASSERT_TRUE(privateLoopback.empty()) << privateLoopback;
    const QString rackNamespace = mNamespaces.AddNamespace();
    ASSERT_FALSE(rackNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
    ASSERT_TRUE(mNamespaces.JoinCallingThread(rackNamespace, "10.81.0.2", "10.81.0.1").IsValid())
        << mNamespaces.LastError().toStdString();
    // Scene 4 (0-based 3) recalls the rack's own 7, which recalls this rack's edited scene; scene 9
    // recalls a unit no finder knows; scene 12 recalls nothing.
    cNamespaceProcess* rack = mNamespaces.Start(
        rackNamespace, REMOTE_CONNECTION_PEER,
        {"--rack", "Rack B", "--scenes", "3,Verse,Local Unit/6;6,Bridge,Rack A/20;8,Gone,Gone Rack/1;11,Outro"});
    ASSERT_NE(rack, nullptr) << mNamespaces.LastError().toStdString();
    ASSERT_GE(rack->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*rack);
    EXPECT_LT(rack->WaitForLine("SCENE NOT STORED", 0), 0) << Transcript(*rack);

    NameThisRack("Rack A");
    MakeFinder();
    mFinder->StartFindingUnits(QStringLiteral("QRV Find"));
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitWithin(kNetworkTimeoutMs, [popup] { return popup->GetUnitNames().contains(QStringLiteral("Rack B")); }))
        << popup->GetUnitNames().join(", ").toStdString();
    EXPECT_EQ(popup->GetUnitNames(), QStringList({QStringLiteral("My Orvex"), QStringLiteral("Rack B")}));
    popup->SelectUnit(QStringLiteral("Rack B"));
    SettleAll();
    ASSERT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_QRV);
    for (const auto& [scene, name] : {std::pair<UWORD, const char*>{3, "Verse"}, {11, "Outro"}}) {
        popup->SetAddSceneNumber(scene);
        EXPECT_TRUE(WaitWithin(kNetworkTimeoutMs, [popup, name = QString::fromLatin1(name)] {
            return popup->GetPatchNameDisplay()->GetText() == name;
        })) << name << ": " << popup->GetPatchNameDisplay()->GetText().toStdString();
    }

    // Rack B's 4 leads through its 7 back to the edited scene; its 9 names a unit not found. Neither
    // is stored.
    const struct
    {
        UWORD mScene;
        cPopupMessage* mPopup;
        const char* mText;
    } refusals[] = {
        {3, popup->GetLoopDetectedPopup(), "Embedded Recall Loop Detected"},
        {8, popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.mText);
        Add(popup, refusal.mScene, 0);
        EXPECT_TRUE(refusal.mPopup->IsDisplaying());
        EXPECT_EQ(refusal.mPopup->Text(), QString::fromLatin1(refusal.mText));
        EXPECT_TRUE(popup->GetAddButton()->isEnabled());
        refusal.mPopup->Close();
        SettleAll();
        EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    }

    // A scene that leads nowhere is stored with the rack's name.
    Add(popup, 11, 25);
    ASSERT_TRUE(WaitWithin(kNetworkTimeoutMs, [popup] { return !popup->GetRecallTexts().isEmpty(); }));
    EXPECT_EQ(popup->GetRecallTexts(), QStringList({QStringLiteral("Rack B - Scene 12 - Delay 2.5s")}));

    // This rack under the other's name: a conflict, asked of no unit.
    NameThisRack("Rack B");
    Add(popup, 11, 0);
    EXPECT_TRUE(popup->GetNameConflictPopup()->IsDisplaying());
    EXPECT_EQ(popup->GetNameConflictPopup()->Text(), QStringLiteral("Please alter Unit Name in Setup / Config / Network"));
    popup->GetNameConflictPopup()->Close();
    SettleAll();
    EXPECT_EQ(popup->GetRecallTexts().size(), 1);
    popup->Close();
    EXPECT_TRUE(rack->IsRunning()) << Transcript(*rack);
}
#endif

} // namespace
