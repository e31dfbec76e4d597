#include "tests/Surface/SceneFrontEnd/SceneFrontEndFixture.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace {

using cFrontEnd = cSceneManagerIntermediate;

class SceneManagerIntermediateTest : public SceneFrontEndFixture
{
};

TEST_F(SceneManagerIntermediateTest, GoRecallsThroughTheSurfaceAndAnnouncesOnceBothSidesReport)
{
    StoreOnBothSides({4});
    Send(cFrontEnd::CMD_SET_GO_INDEX, Scene(4));
    Send(cFrontEnd::CMD_GO);

    EXPECT_EQ(mSurface->Requests("Recall"), std::vector<UWORD>{4});
    EXPECT_TRUE(mRack->Requests("Recall").empty()) << "the surface's scene manager passes the recall on";
    EXPECT_EQ(Informed(cFrontEnd::P_GO_PERFORMED), 1);
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 4);

    mRack->Parent().SceneRecalled(SCENE_DATA_TARGET_STAGEBOX, 4);
    mSystem.DeliverAll();
    EXPECT_EQ(Informed(cFrontEnd::P_SCENE_RECALLED), 0);
    mSurface->Parent().SceneRecalled(SCENE_DATA_TARGET_SURFACE, 4);
    mSystem.DeliverAll();
    const auto announced = mListener.ReceivedWithMethod(cFrontEnd::P_SCENE_RECALLED);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].GetLength(), 23);
    EXPECT_EQ(announced[0].GetDataBufferUWORD(0), 4);
    EXPECT_STREQ(announced[0].GetDataBufferString(2), "Scene 4");
}

// The recalled scene's name goes out as the UTF-8 it is held in, at most 20 bytes cut where a
// character begins, so that the touch screen shows it as it was typed.
TEST_F(SceneManagerIntermediateTest, TheRecalledScenesNameGoesOutAsUTF8CutBetweenCharacters)
{
    const struct
    {
        const char* mName;
        const char* mSent;
    } cases[] = {
        {"Verse 2", "Verse 2"},
        {"Twenty bytes exactly", "Twenty bytes exactly"},
        {"Longer than twenty bytes", "Longer than twenty b"},
        {"Café Müller", "Café Müller"},
        {"שלום Live", "שלום Live"},
        // The 20-byte cut falls inside the euro sign's three bytes.
        {"Nineteen bytes abcd€", "Nineteen bytes abcd"},
    };
    UWORD scene = 1;
    for (const auto& c : cases) {
        StoreOnBothSides({scene});
        mRack->mNames[scene] = QString::fromUtf8(c.mName);
        mListener.ClearReceived();
        // A recall the front end did not start is announced on the first report.
        mRack->Parent().SceneRecalled(SCENE_DATA_TARGET_STAGEBOX, scene);
        mSystem.DeliverAll();
        const auto announced = mListener.ReceivedWithMethod(cFrontEnd::P_SCENE_RECALLED);
        ASSERT_EQ(announced.size(), 1u) << c.mName;
        EXPECT_EQ(announced[0].GetLength(), 23) << c.mName;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(announced[0].GetDataBufferPointer()) + 2),
                  QByteArray(c.mSent))
            << c.mName;
        ++scene;
    }
}

TEST_F(SceneManagerIntermediateTest, NextAndPreviousStayInsideTheRolesRange)
{
    mAccess.mFirst = 10;
    mAccess.mLast = 20;
    StoreOnBothSides({15, 17, 25});
    Send(cFrontEnd::CMD_SET_GO_INDEX, Scene(15));

    Press(cFrontEnd::P_NEXT_SWITCH);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 17);
    EXPECT_EQ(mAccess.mControlBlocked, 0);
    Press(cFrontEnd::P_NEXT_SWITCH);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 17);
    EXPECT_EQ(mAccess.mControlBlocked, 1);

    Press(cFrontEnd::P_PREVIOUS_SWITCH);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 15);
    Press(cFrontEnd::P_PREVIOUS_SWITCH);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 15) << "nothing stored from 10 to 14";

    mListener.ClearReceived();
    Send(cFrontEnd::CMD_SET_GO_INDEX, Scene(600));
    mListener.ClearReceived();
    Press(cFrontEnd::P_NEXT_SWITCH);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 0);
    EXPECT_EQ(Informed(cFrontEnd::P_POSITIONS), 0);
}

TEST_F(SceneManagerIntermediateTest, GoWithAutoUpdateStoresTheLastRecalledSceneFirst)
{
    StoreOnBothSides({3, 8});
    mRack->mLastRecalled = 3;
    mSurface->mLastRecalled = 3;
    Send(cFrontEnd::P_AUTO_UPDATE, {1});
    EXPECT_EQ(Informed(cFrontEnd::P_AUTO_UPDATE_INDICATOR), 1);
    Send(cFrontEnd::CMD_SET_GO_INDEX, Scene(8));
    Send(cFrontEnd::CMD_GO);

    EXPECT_EQ(mRack->Requests("Store"), std::vector<UWORD>{3});
    EXPECT_EQ(mSurface->Requests("Store"), std::vector<UWORD>{3});
    EXPECT_TRUE(mSurface->Requests("Recall").empty());

    mRack->Parent().SceneStored(SCENE_DATA_TARGET_STAGEBOX, 3);
    mSystem.DeliverAll();
    EXPECT_TRUE(mSurface->Requests("Recall").empty()) << "the surface has not stored yet";
    mListener.ClearReceived();
    mSurface->Parent().SceneStored(SCENE_DATA_TARGET_SURFACE, 3);
    mSystem.DeliverAll();

    EXPECT_EQ(mSurface->Requests("Recall"), std::vector<UWORD>{8});
    std::vector<UWORD> order;
    for (const cKVNetMessage& message : mListener.Received()) {
        if (message.mMethod == cFrontEnd::P_GO_PERFORMED || message.mMethod == cFrontEnd::P_SCENE_STORED)
            order.push_back(message.mMethod);
    }
    EXPECT_EQ(order, (std::vector<UWORD>{cFrontEnd::P_GO_PERFORMED, cFrontEnd::P_SCENE_STORED}));
}

TEST_F(SceneManagerIntermediateTest, ARefusedStoreDropsTheGoWaitingOnIt)
{
    StoreOnBothSides({3, 8});
    mRack->mLastRecalled = 3;
    mSurface->mLastRecalled = 3;
    Send(cFrontEnd::P_AUTO_UPDATE, {1});
    Send(cFrontEnd::CMD_SET_GO_INDEX, Scene(8));
    Send(cFrontEnd::CMD_GO);

    mListener.ClearReceived();
    mRack->Parent().SceneStoreFailed(SCENE_DATA_TARGET_STAGEBOX, 3);
    mSurface->Parent().SceneStored(SCENE_DATA_TARGET_SURFACE, 3);
    mSystem.DeliverAll();
    EXPECT_FALSE(mFrontEnd->IsGoPending());
    EXPECT_TRUE(mSurface->Requests("Recall").empty());
    // Told once, as not stored: the third byte, which a console's front end never sends.
    const std::vector<cKVNetMessage> told = mListener.ReceivedWithMethod(cFrontEnd::P_SCENE_STORED);
    ASSERT_EQ(told.size(), 1u);
    ASSERT_EQ(told[0].GetLength(), 3);
    EXPECT_EQ(told[0].GetDataBufferUWORD(0), 3);
    EXPECT_EQ(told[0].GetDataBufferUBYTE(2), cFrontEnd::kSceneNotStored);

    // Nothing is left waiting: the next store goes out at once, and one both sides store is told
    // as before.
    mListener.ClearReceived();
    Send(cFrontEnd::CMD_STORE, Scene(9));
    EXPECT_EQ(mRack->Requests("Store").back(), 9);
    mRack->Parent().SceneStored(SCENE_DATA_TARGET_STAGEBOX, 9);
    mSurface->Parent().SceneStored(SCENE_DATA_TARGET_SURFACE, 9);
    mSystem.DeliverAll();
    ASSERT_EQ(mListener.ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 1u);
    EXPECT_EQ(mListener.ReceivedWithMethod(cFrontEnd::P_SCENE_STORED)[0].GetLength(), 2);

    // A side that never answers: the scene is not known to be stored.
    mListener.ClearReceived();
    Send(cFrontEnd::CMD_STORE, Scene(10));
    mSurface->Parent().SceneStored(SCENE_DATA_TARGET_SURFACE, 10);
    mSystem.Tick(cFrontEnd::kSideReportTimeoutTicks);
    mSystem.DeliverAll();
    ASSERT_EQ(mListener.ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 1u);
    EXPECT_EQ(mListener.ReceivedWithMethod(cFrontEnd::P_SCENE_STORED)[0].GetDataBufferUBYTE(2),
              cFrontEnd::kSceneStoreUnanswered);
}

TEST_F(SceneManagerIntermediateTest, ASideThatNeverReportsItsRecallBlocksStoresOnlyForAWhile)
{
    StoreOnBothSides({4});
    mSystem.Tick();
    EXPECT_TRUE(mFrontEnd->IsRestingFromTicks()) << "no report awaited: it rests";
    Send(cFrontEnd::CMD_SET_GO_INDEX, Scene(4));
    Send(cFrontEnd::CMD_GO);
    mSurface->Parent().SceneRecalled(SCENE_DATA_TARGET_SURFACE, 4);

    Send(cFrontEnd::CMD_STORE, Scene(5));
    EXPECT_TRUE(mRack->Requests("Store").empty()) << "the rack's recall is still awaited";

    // Woken by the go, it counts the wait on every tick from the next.
    mSystem.Tick(cFrontEnd::kSideReportTimeoutTicks - 1);
    Send(cFrontEnd::CMD_STORE, Scene(5));
    EXPECT_TRUE(mRack->Requests("Store").empty()) << "a tick before the wait ends";
    mSystem.Tick();
    Send(cFrontEnd::CMD_STORE, Scene(5));
    EXPECT_EQ(mRack->Requests("Store"), std::vector<UWORD>{5});
    EXPECT_EQ(mSurface->Requests("Store"), std::vector<UWORD>{5});
}

TEST_F(SceneManagerIntermediateTest, StoresAreRefusedOutsideTheRangeWhenLockedOrWithoutPermission)
{
    mAccess.mFirst = 10;
    mAccess.mLast = 20;
    mRack->mLocked.insert(12);
    Send(cFrontEnd::CMD_STORE, Scene(30));
    EXPECT_EQ(mAccess.mControlBlocked, 1);
    Send(cFrontEnd::CMD_STORE, Scene(12));
    Send(cFrontEnd::CMD_SET_GO_INDEX, Scene(40));
    Send(cFrontEnd::CMD_STORE, Scene(11));
    mRack->Parent().SceneStored(SCENE_DATA_TARGET_STAGEBOX, 11);
    mSurface->Parent().SceneStored(SCENE_DATA_TARGET_SURFACE, 11);
    mSystem.DeliverAll();
    EXPECT_EQ(mAccess.mControlBlocked, 1) << "no go waited on the store, so none was refused";
    EXPECT_EQ(Informed(cFrontEnd::P_SCENE_STORED), 1);
    mAccess.mDenied.insert(cSceneFrontEndAccess::PERMISSION_SCENE_STORE);
    Send(cFrontEnd::CMD_STORE, Scene(13));
    EXPECT_EQ(mRack->Requests("Store"), std::vector<UWORD>{11});
    EXPECT_EQ(mAccess.mPermissionBlocked, 0) << "a command is refused silently";
}

TEST_F(SceneManagerIntermediateTest, SurfaceSwitchesPassThePermissionAndControlGates)
{
    StoreOnBothSides({0});
    mAccess.mDenied.insert(cSceneFrontEndAccess::PERMISSION_SCENE_RECALL);
    Press(cFrontEnd::P_GO_SWITCH);
    EXPECT_EQ(mAccess.mPermissionBlocked, 1);

    mAccess.mDenied.clear();
    Send(cFrontEnd::P_DISABLE_SURFACE_CONTROLS, {1});
    Press(cFrontEnd::P_GO_SWITCH);
    EXPECT_EQ(mAccess.mControlBlocked, 1);
    EXPECT_TRUE(mSurface->Requests("Recall").empty());

    Send(cFrontEnd::P_DISABLE_SURFACE_CONTROLS, {0});
    Send(cFrontEnd::P_RECALL_CONFIRMATION_PREFERENCE, {1});
    Press(cFrontEnd::P_GO_SWITCH);
    EXPECT_EQ(Informed(cFrontEnd::P_RECALL_CONFIRMATION), 1);
    Press(cFrontEnd::P_GO_SWITCH);
    EXPECT_EQ(Informed(cFrontEnd::P_RECALL_CONFIRMATION), 1) << "ignored while a confirmation is awaited";
    Send(cFrontEnd::P_RECALL_CONFIRMATION_ANSWER, {1});
    EXPECT_EQ(mSurface->Requests("Recall"), std::vector<UWORD>{0});
}

TEST_F(SceneManagerIntermediateTest, UndoReturnsToTheEarlierPositionsWithoutAnnouncingTheRecall)
{
    StoreOnBothSides({2, 6});
    Send(cFrontEnd::CMD_SET_INDEXES, {0, 2, 0, 6});
    Send(cFrontEnd::CMD_GO);
    mRack->Parent().SceneRecalled(SCENE_DATA_TARGET_STAGEBOX, 6);
    mSurface->Parent().SceneRecalled(SCENE_DATA_TARGET_SURFACE, 6);
    mSystem.DeliverAll();
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 6);
    mListener.ClearReceived();

    Send(cFrontEnd::CMD_UNDO);
    EXPECT_EQ(mRack->Requests("Undo").size(), 1u);
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 2);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 6);
    mRack->Parent().SceneRecalled(SCENE_DATA_TARGET_STAGEBOX, 2);
    mSurface->Parent().SceneRecalled(SCENE_DATA_TARGET_SURFACE, 2);
    mSystem.DeliverAll();
    EXPECT_EQ(Informed(cFrontEnd::P_SCENE_RECALLED), 0);
    EXPECT_EQ(Informed(cFrontEnd::P_UNDO_PERFORMED), 1);
}

TEST_F(SceneManagerIntermediateTest, InsertNewTakesTheFirstFreeSceneOfTheRange)
{
    mAccess.mFirst = 10;
    mAccess.mLast = 12;
    StoreOnBothSides({10, 11});
    Send(cFrontEnd::CMD_SET_CURRENT_INDEX, Scene(0xFFFF));
    Press(cFrontEnd::P_INSERT_NEW_SWITCH);
    EXPECT_EQ(mRack->Requests("Store"), std::vector<UWORD>{12});
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 12);

    StoreOnBothSides({12});
    mRack->Parent().SceneStored(SCENE_DATA_TARGET_STAGEBOX, 12);
    mSurface->Parent().SceneStored(SCENE_DATA_TARGET_SURFACE, 12);
    Press(cFrontEnd::P_INSERT_NEW_SWITCH);
    EXPECT_EQ(Informed(cFrontEnd::P_NO_FREE_SCENE), 1);
    EXPECT_EQ(mRack->Requests("Store").size(), 1u);
}

TEST_F(SceneManagerIntermediateTest, MalformedCommandsChangeNothing)
{
    const UWORD methods[] = {
        cFrontEnd::CMD_COPY,          cFrontEnd::CMD_STORE,           cFrontEnd::CMD_SET_INDEXES,
        cFrontEnd::CMD_SET_CUE_LIST,  cFrontEnd::CMD_LOAD_CUE_LIST,   cFrontEnd::CMD_UPLOAD_CUE_LIST,
        cFrontEnd::P_CUE_FILE_STATUS, cFrontEnd::P_CUE_LIST_SELECTED, cFrontEnd::P_STORE_CONFIRMATION_ANSWER,
    };
    for (UWORD method : methods) {
        SCOPED_TRACE(method);
        Send(method, {});
        Send(method, {0});
    }
    EXPECT_TRUE(mRack->mRequests.empty());
    EXPECT_TRUE(mSurface->mRequests.empty());
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 0);
    EXPECT_FALSE(mFrontEnd->IsCueListSelected());
}

TEST_F(SceneManagerIntermediateTest, ARoleChangeMovesPositionsOutsideTheNewRangeToItsFirstScene)
{
    Send(cFrontEnd::CMD_SET_INDEXES, {0, 5, 0, 15});
    mAccess.mFirst = 10;
    mAccess.mLast = 20;
    mFrontEnd->RoleProfileChanged();
    mSystem.DeliverAll();
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 10);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 15);

    mFrontEnd->RoleChanged(3);
    EXPECT_EQ(mRack->mRole, 3);
    EXPECT_EQ(mSurface->mRole, 3);
}

TEST_F(SceneManagerIntermediateTest, CueListModeWithNothingToPlayLeavesNoPosition)
{
    Send(cFrontEnd::P_CUE_LIST_SELECTED, {1});
    EXPECT_TRUE(mFrontEnd->IsCueListSelected());
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 0xFFFF);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 0xFFFF);
    EXPECT_EQ(mFrontEnd->GetCurrentSceneNumber(), 0xFFFF);
    Send(cFrontEnd::CMD_GO);
    EXPECT_TRUE(mSurface->Requests("Recall").empty());

    Send(cFrontEnd::P_CUE_LIST_SELECTED, {0});
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 0);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 0);
}

TEST_F(SceneManagerIntermediateTest, EmbeddedRecallsOnTheSurfaceMoveTheCurrentSceneWhenPreferred)
{
    mSurface->Parent().LastRecalledEmbeddedSceneNumberChanged(SCENE_DATA_TARGET_SURFACE, 9);
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 0);

    Send(cFrontEnd::P_MOVE_CURRENT_WITH_EMBEDDED, {1});
    mRack->Parent().LastRecalledEmbeddedSceneNumberChanged(SCENE_DATA_TARGET_STAGEBOX, 9);
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 0) << "the rack's report is not the one followed";
    mSurface->Parent().LastRecalledEmbeddedSceneNumberChanged(SCENE_DATA_TARGET_SURFACE, 9);
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 9);
}

TEST_F(SceneManagerIntermediateTest, AGoWithShiftHeldUndoesAndReleasesTheShift)
{
    Send(cFrontEnd::P_SHIFT, {1});
    Press(cFrontEnd::P_GO_SWITCH);
    EXPECT_EQ(mRack->Requests("Undo").size(), 1u);
    EXPECT_TRUE(mSurface->Requests("Recall").empty());
    const auto shift = mListener.ReceivedWithMethod(cFrontEnd::P_SHIFT);
    ASSERT_EQ(shift.size(), 1u);
    EXPECT_EQ(shift[0].GetDataBufferUBYTE(0), 0);
}

} // namespace
