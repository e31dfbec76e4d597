#include "TouchScreen/Forms/Scenes/CueList/CueListWidgetManager.h"

#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <vector>

#include <gtest/gtest.h>

namespace {

using tScenes = std::vector<UWORD>;

// What the model holds, position by position, checking on the way that every painter knows its
// own position and that nothing is left past the count.
tScenes Scenes(const cCueListWidgetManager& model)
{
    tScenes scenes;
    for (UWORD position = 0; position < cCueListWidgetManager::kMaximumEntries; ++position) {
        const cSceneListWidgetPainterWithDelete* painter = model.GetSceneListWidget(position);
        if (position >= model.Count()) {
            EXPECT_EQ(painter, nullptr) << "position " << position << " past the count";
            continue;
        }
        if (painter == nullptr) {
            ADD_FAILURE() << "no painter at " << position;
            continue;
        }
        EXPECT_EQ(painter->GetCueListPosition(), position);
        scenes.push_back(painter->GetSceneIndex());
    }
    return scenes;
}

void Fill(cCueListWidgetManager& model, const tScenes& scenes)
{
    for (UWORD scene : scenes)
        model.AppendScene(scene);
}

tScenes Counting(int count, UWORD first = 0)
{
    tScenes scenes;
    for (int n = 0; n < count; ++n)
        scenes.push_back(UWORD((first + n) % 500));
    return scenes;
}

void DeliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CueListModelTest, AFullListRefusesAppendsAndDropsItsLastEntryOnAnInsert)
{
    cRecordingEventLogger traces;
    cCueListWidgetManager model;
    Fill(model, Counting(500));
    ASSERT_EQ(model.Count(), 500);

    model.AppendScene(7);
    EXPECT_TRUE(traces.HasError("Playlist is full, can't add anymore"));
    EXPECT_EQ(Scenes(model), Counting(500));

    model.InsertScene(321, 0);
    tScenes expected{321};
    const tScenes firstOld = Counting(499);
    expected.insert(expected.end(), firstOld.begin(), firstOld.end());
    EXPECT_EQ(model.Count(), 500);
    EXPECT_EQ(Scenes(model), expected);

    model.InsertScene(5, 500);
    EXPECT_TRUE(traces.HasError("Insert Index 500 out of bounds"));
    EXPECT_EQ(Scenes(model), expected);

    // The last entry removed leaves its position empty.
    model.RemoveAndDeleteSceneLaterAtIndex(499);
    expected.pop_back();
    EXPECT_EQ(model.Count(), 499);
    EXPECT_EQ(Scenes(model), expected);
    DeliverDeferredDeletes();
}

TEST(CueListModelTest, StoresItsEntriesFirstAndEmptyPositionsAfter)
{
    const struct
    {
        const char* mName;
        tScenes mScenes;
    } cases[] = {{"empty", {}}, {"three", {12, 0, 499}}, {"full", Counting(500, 3)}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mName);
        cCueListWidgetManager model;
        Fill(model, test.mScenes);
        cCueListWidgetManager::tCueList list;
        list.fill(0x1234);
        model.StoreToCuelist(list);
        for (size_t position = 0; position < list.size(); ++position) {
            const UWORD expected = position < test.mScenes.size() ? test.mScenes[position] : UWORD(0xFFFF);
            ASSERT_EQ(list[position], expected) << "position " << position;
        }
    }
}

TEST(CueListModelTest, InsertsShiftLaterEntriesAndKeepTheListContiguous)
{
    cCueListWidgetManager model;
    model.InsertScene(4, 0);   // an empty list takes position 0
    Fill(model, {8, 8});       // the same scene may stand twice
    model.InsertScene(6, 1);
    model.InsertScene(9, 40);  // past the end: at the end, not leaving a gap
    EXPECT_EQ(Scenes(model), (tScenes{4, 6, 8, 8, 9}));

    // Removing one copy of a scene keeps the other.
    model.RemoveAndDeleteSceneLaterAtIndex(2);
    EXPECT_EQ(Scenes(model), (tScenes{4, 6, 8, 9}));
    // Bad positions change nothing.
    model.RemoveAndDeleteSceneLaterAtIndex(4);
    model.RemoveAndDeleteSceneLaterAtIndex(600);
    EXPECT_EQ(Scenes(model), (tScenes{4, 6, 8, 9}));
    DeliverDeferredDeletes();
}

TEST(CueListModelTest, MovesSwapWithTheNeighbourAndStopAtTheEnds)
{
    cCueListWidgetManager model;
    Fill(model, {10, 11, 12, 13, 14});
    cSceneListWidgetPainterWithDelete* moved = model.GetSceneListWidget(2);
    QPointer<cSceneListWidgetPainterWithDelete> old(moved);

    model.IncrementItemPosition(2);
    EXPECT_EQ(Scenes(model), (tScenes{10, 11, 13, 12, 14}));
    // The entry has a new painter; the old one stays until the list has let go of it.
    EXPECT_NE(model.GetSceneListWidget(3), moved);
    EXPECT_FALSE(old.isNull());
    DeliverDeferredDeletes();
    EXPECT_TRUE(old.isNull());

    model.DecrementItemPosition(1);
    EXPECT_EQ(Scenes(model), (tScenes{11, 10, 13, 12, 14}));
    model.DecrementItemPosition(0);
    model.IncrementItemPosition(4);
    model.IncrementItemPosition(5);
    EXPECT_EQ(Scenes(model), (tScenes{11, 10, 13, 12, 14}));
    DeliverDeferredDeletes();
}

TEST(CueListModelTest, ARowsDeleteButtonReachesTheModelsOneSignalEvenAfterAShift)
{
    cCueListWidgetManager model;
    Fill(model, {1, 2, 3});
    std::vector<cSceneListWidgetPainterWithDelete*> requests;
    QObject::connect(&model, &cCueListWidgetManager::CueListItemDeleteRequest,
                     [&requests](cSceneListWidgetPainterWithDelete* item) { requests.push_back(item); });
    model.InsertScene(0, 0);
    cSceneListWidgetPainterWithDelete* third = model.GetSceneListWidget(3);
    Q_EMIT third->RequestDeletion(third);
    EXPECT_EQ(requests, std::vector<cSceneListWidgetPainterWithDelete*>{third});
    EXPECT_EQ(third->GetCueListPosition(), 3);

    // Emptied, the model deletes its painters at once.
    QPointer<cSceneListWidgetPainterWithDelete> watched(third);
    model.Empty();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(model.Count(), 0);
    EXPECT_EQ(model.GetSceneListWidget(0), nullptr);
}

} // namespace
