#include "Surface/Core/SceneSelect/SceneCueList.h"

#include <gtest/gtest.h>

namespace {

// A cue list 25, 12, 600, 17, 3, 15, 19, 40, 14: a role of scenes 10 to 20 plays 12, 600, 17, 15,
// 19, 14 (600 is no scene it could be refused).
cSceneCueList RoleCueList()
{
    cSceneCueList list;
    cSceneCueList::Entries entries;
    entries.fill(0xFFFF);
    const UWORD scenes[] = {25, 12, 600, 17, 3, 15, 19, 40, 14};
    for (size_t i = 0; i < sizeof(scenes) / sizeof(scenes[0]); ++i)
        entries[i] = scenes[i];
    list.SetEntries(entries);
    list.SetSceneAllowed([](UWORD scene) { return scene >= 10 && scene <= 20; });
    return list;
}

TEST(SceneCueListTest, APositionInCueListModeReadsTheRolesList)
{
    const cSceneCueList list = RoleCueList();
    struct sPositionCase
    {
        UWORD mIndex;
        bool mCueListSelected;
        UWORD mScene;
    };
    const sPositionCase cases[] = {
        {0, true, 12}, {2, true, 17}, {5, true, 14}, {6, true, 0xFFFF}, {7, false, 7}, {499, false, 499},
        {500, true, 0xFFFF}, {500, false, 0xFFFF}, {0xFFFF, true, 0xFFFF},
    };
    for (const sPositionCase& test : cases) {
        SCOPED_TRACE(test.mIndex);
        EXPECT_EQ(list.GetSceneNumber(test.mIndex, test.mCueListSelected), test.mScene);
    }
    EXPECT_EQ(list.GetEntries()[0], 25);
}

TEST(SceneCueListTest, ANewRoleOrListRebuildsThePlayableList)
{
    cSceneCueList list = RoleCueList();
    list.SetSceneAllowed(nullptr);
    EXPECT_EQ(list.GetSceneNumber(0, true), 25);
    EXPECT_EQ(list.GetSceneNumber(8, true), 14);

    list.SetSceneAllowed([](UWORD scene) { return scene < 10; });
    EXPECT_EQ(list.GetSceneNumber(0, true), 600);
    EXPECT_EQ(list.GetSceneNumber(1, true), 3);
    EXPECT_EQ(list.GetFilteredEntries()[2], 0xFFFF);
}

} // namespace
