#include "TouchScreen/Forms/EastWestSettingsSceneList.h"

#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>

namespace {

using tClient = cSceneManagerIntermediateClient;

// The side columns' scene list on the offline surface's scene manager. Every case puts back the
// cue list, the list mode, the go-on-touch preference and the role it changes.
class EastSceneListTest : public cOfflineFormSuiteTest
{
protected:
    EastSceneListTest()
        : cOfflineFormSuiteTest(QSize(112, 541))
    {
    }
    ~EastSceneListTest() override
    {
        delete mList.data();
        Holder().GetPreferencesManagerClient()->SetSceneGoOnTouch(0);
        std::array<UWORD, kNumberOfUserScenes> empty;
        empty.fill(tClient::kNoScene);
        Client()->SetCuelist(empty);
        Client()->SetCueListSelected(false);
        if (Holder().GetRoleManager()->GetCurrentRoleID() != 0) {
            Holder().GetRoleManager()->PostRoleProfile(2, cRoleProfile());
            Holder().GetRoleManager()->PostCurrentRoleID(0);
        }
        SettleAll();
    }

    static tClient* Client() { return Holder().GetSceneManagerIntermediateClient(); }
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
        for (int round = 0; round < 20 && !condition(); ++round)
            SettleAll();
        return condition();
    }

    cEastWestSettingsSceneList* Make(bool east)
    {
        mList = east ? new cEastWestSettingsSceneList(true, true, QRect(0, 0, 112, 541), QStringLiteral("EAST_MAIN"),
                                                      "East Page 1 Scenes List Un", *mForm, mForm)
                     : new cEastWestSettingsSceneList(false, false, QRect(0, 0, 112, 541),
                                                      QStringLiteral("WEST_MAIN"), "West Settings Form Scenes List",
                                                      *mForm, mForm);
        mList->show();
        SettleAll();
        return mList;
    }
    cScenesListboxWidget* List() const { return mList->GetList(); }

    QPointer<cEastWestSettingsSceneList> mList;
};

TEST_F(EastSceneListTest, TheWestListFillsItsColumnAndTheEastListIsTitled)
{
    cEastWestSettingsSceneList* west = Make(false);
    EXPECT_EQ(west->objectName(), QLatin1String("EastWestSettingsSceneList"));
    EXPECT_EQ(west->GetListName(), QByteArray("West Settings Form Scenes List"));
    EXPECT_EQ(west->size(), QSize(112, 541));
    EXPECT_EQ(west->GetTitle(), nullptr);
    EXPECT_EQ(List()->geometry(), QRect(5, 5, 102, 531));
    EXPECT_EQ(List()->Count(), cEastWestSettingsSceneList::kRows);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    west->grab().save(QDir(QStringLiteral(PICTURES_DIR)).filePath(QStringLiteral("WestScenesList.png")));
    delete mList.data();

    cEastWestSettingsSceneList* east = Make(true);
    ASSERT_NE(east->GetTitle(), nullptr);
    EXPECT_EQ(east->GetTitle()->GetText(), QLatin1String("Scenes"));
    EXPECT_EQ(List()->geometry(), QRect(5, 27, 102, 509));
}

// Both marks follow only what the surface's scene manager reports; none is 0xFFFF.
TEST_F(EastSceneListTest, SelectingARowMakesItCurrentAndGoOnceTheSurfaceReportsIt)
{
    Make(true);
    List()->SetIndex(4, true);
    ASSERT_TRUE(WaitFor([] { return Client()->GetGoSceneIndex() == 4; }));
    EXPECT_TRUE(WaitFor([this] { return List()->GetGoIndex() == 4; }));
    mList->SceneIndexesChanged(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);
    EXPECT_EQ(List()->GetGoIndex(), cScenesListboxWidget::InvalidListBoxIndex);
    EXPECT_EQ(List()->GetSelectedIndex(), cScenesListboxWidget::InvalidListBoxIndex);
    Client()->SetCurrentAndGoSceneIndex(tClient::kNoScene, tClient::kNoScene);
    SettleAll();
}

TEST_F(EastSceneListTest, ACueListShowsItsEntriesInOrderAndTheScenesComeBackWhole)
{
    Make(false);
    std::array<UWORD, kNumberOfUserScenes> cueList;
    cueList.fill(tClient::kNoScene);
    cueList[3] = 20;
    cueList[7] = 11;
    cueList[9] = 600; // no scene of the show: no row
    Client()->SetCuelist(cueList);
    Client()->SetCueListSelected(true);
    ASSERT_TRUE(WaitFor([this] { return mList->IsCueListShown() && List()->Count() == 2; }));
    Client()->SetCueListSelected(false);
    EXPECT_TRUE(WaitFor([this] { return !mList->IsCueListShown(); }));
    EXPECT_EQ(List()->Count(), cEastWestSettingsSceneList::kRows);
}

// A row outside the role's range fires nothing from the scenes, but in the cue list the row is a
// position, not a scene.
TEST_F(EastSceneListTest, TouchingARowFiresTheGoWhereThePreferenceAndTheRoleAllow)
{
    Make(false);
    cRoleProfile range;
    range.SetStartScene(5);
    range.SetEndScene(9);
    Holder().GetRoleManager()->PostRoleProfile(2, range);
    Holder().GetRoleManager()->PostCurrentRoleID(2);
    SettleAll();
    QSignalSpy performed(Client(), &tClient::GoPerformedSignal);

    mList->SceneListItemClicked(7);
    SettleAll();
    EXPECT_EQ(performed.count(), 0) << "go on touch is off";

    Holder().GetPreferencesManagerClient()->SetSceneGoOnTouch(1);
    SettleAll();
    mList->SceneListItemClicked(0);
    SettleAll();
    EXPECT_EQ(performed.count(), 0) << "scene 1 lies outside the role's range";
    mList->SceneListItemClicked(7);
    EXPECT_TRUE(WaitFor([&performed] { return performed.count() == 1; }));

    std::array<UWORD, kNumberOfUserScenes> cueList;
    cueList.fill(tClient::kNoScene);
    cueList[0] = 6;
    Client()->SetCuelist(cueList);
    Client()->SetCueListSelected(true);
    ASSERT_TRUE(WaitFor([this] { return mList->IsCueListShown(); }));
    mList->SceneListItemClicked(0);
    EXPECT_TRUE(WaitFor([&performed] { return performed.count() == 2; }));
}

} // namespace
