#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/DraggableBlock.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/StripDragFixture.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sees the events a source's other filters let through.
class cEventRecorder : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        mTypes.push_back(event->type());
        return false;
    }
    std::vector<QEvent::Type> mTypes;
};

// A palette of Inputs 1 to 16 in one grid row under two layers of eight bank places, the second
// following the first and hidden, as a strip assignment form shows one layer at a time, and a
// hidden lone layer of the first layer's places that no layer follows. The
// palette, places and bank switcher client are each case's own, and what a drop assigns to the
// left bank's places is put back after the case, so one offline system serves the suite.
class BlockDragTest : public cStripDragFixture<cOfflineSuiteTest>
{
protected:
    BlockDragTest()
        : mLeftBank(mBanks->GetAssignedChannelStripKeys(BANK_LEFT))
    {
        // The chain is fixed as each layer is made: the last first.
        mLayers[1] = MakeLayer(1, nullptr);
        mLayers[0] = MakeLayer(0, mLayers[1]);
        mLone = MakeLayer(0, nullptr);
        mFrame = new cStripDragSourcesFrame(&mFramework, 0, 0, mHost.get());
        mFrame->setGeometry(0, 200, 1024, 150);
        for (int n = 0; n < 16; ++n) {
            auto* source = new cChannelStripDragSource(Input(n + 1), 40, mFrame);
            mFramework.RegisterSource(source);
            // Before the frame's filter, so it hears only what the frame lets through.
            source->installEventFilter(&mRecorder);
            mFrame->AddStrip(n, source, n / 16, n % 16);
            mSources.push_back(source);
        }
        mFrame->FillRemainingSpace(2, 16);
        Show();
        mLayers[1]->hide();
        mLone->hide();
        mHeard.mEvents.clear();
    }
    cLayerWidgetBase* MakeLayer(int layer, cLayerWidgetBase* next)
    {
        auto* widget = new cLayerWidgetBase(next, mHost.get());
        widget->setGeometry(0, 40, 1024, 120);
        auto* row = new QHBoxLayout(widget);
        row->setContentsMargins(0, 0, 0, 0);
        for (int s = 0; s < 8; ++s) {
            auto* place =
                new cChannelStripDropReceiver(BANK_LEFT, UBYTE(layer), UBYTE(s), sChannelStripKey{}, 40, widget);
            row->addWidget(place);
            widget->AddStrip(UBYTE(s), place);
            mFramework.RegisterSource(place);
            mFramework.RegisterReceiver(place);
        }
        row->addStretch();
        return widget;
    }
    ~BlockDragTest() override
    {
        QList<tAssignment> back;
        for (const tAssignment& assigned : mHeard.mEvents) {
            tAssignment event = assigned;
            event.mKey = mLeftBank.value(event.mLayer).value(event.mStrip);
            back.append(event);
        }
        mBanks->PerformStripAssignTasks(back, &mHeard);
        // Sent on before the client goes.
        System().Settle();
    }
    void Press(int input)
    {
        QWidget* source = mSources[size_t(input - 1)];
        Mouse(source, QEvent::MouseButtonPress, Centre(source, mHost.get()), Qt::LeftButton);
        Mouse(source, QEvent::MouseButtonRelease, Centre(source, mHost.get()), Qt::NoButton);
    }
    std::vector<sChannelStripKey> Members() const
    {
        std::vector<sChannelStripKey> keys;
        for (cChannelStripDragSource* member : mFrame->GetBlockSource()->GetMembers())
            keys.push_back(member->GetStripKey());
        return keys;
    }
    // Layer 2 is the lone layer.
    cChannelStripDropReceiver* Place(int layer, int slot) const
    {
        cLayerWidgetBase* widget = layer == 2 ? mLone : mLayers[layer];
        return qobject_cast<cChannelStripDropReceiver*>(widget->GetReceiver(UBYTE(slot)));
    }

    cLayerWidgetBase* mLayers[2] = {};
    cLayerWidgetBase* mLone = nullptr;
    cStripDragSourcesFrame* mFrame = nullptr;
    std::vector<cChannelStripDragSource*> mSources;
    cEventRecorder mRecorder;

private:
    const QList<QList<sChannelStripKey>> mLeftBank;
};

TEST_F(BlockDragTest, PressesChooseTheFirstStripThenTheRunThenClear)
{
    cChannelBlockDragSource* block = mFrame->GetBlockSource();
    Press(5);
    EXPECT_TRUE(mRecorder.mTypes.empty() || mRecorder.mTypes.back() != QEvent::MouseButtonPress)
        << "without block select the press goes on to the strip";
    mRecorder.mTypes.clear();

    mFrame->BlockSelectModeChanged(1);
    Press(5);
    EXPECT_EQ(block->mSelectionState, cChannelBlockDragSource::SELECTION_FIRST_CHOSEN);
    EXPECT_EQ(Members(), (std::vector<sChannelStripKey>{Input(5)}));
    Press(2);
    EXPECT_EQ(block->mSelectionState, cChannelBlockDragSource::SELECTION_COMPLETE);
    EXPECT_EQ(Members(), (std::vector<sChannelStripKey>{Input(2), Input(3), Input(4), Input(5)}));
    EXPECT_TRUE(block->isVisibleTo(mFrame));
    EXPECT_EQ(block->GetBlockRect(), mSources[1]->geometry().united(mSources[4]->geometry()));
    EXPECT_TRUE(mSources[3]->testAttribute(Qt::WA_TransparentForMouseEvents)) << "presses reach the block";
    EXPECT_TRUE(mRecorder.mTypes.empty()) << "presses and releases are the block's";
    Press(11);
    EXPECT_EQ(block->mSelectionState, cChannelBlockDragSource::SELECTION_NONE);
    EXPECT_TRUE(Members().empty());
    EXPECT_FALSE(block->isVisibleTo(mFrame));
    EXPECT_FALSE(mSources[3]->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The same strip twice is a complete block of one.
    Press(3);
    Press(3);
    EXPECT_EQ(block->mSelectionState, cChannelBlockDragSource::SELECTION_COMPLETE);
    EXPECT_EQ(Members(), (std::vector<sChannelStripKey>{Input(3)}));

    // A double click is not the frame's; a move is, so the strip starts no drag of its own.
    QWidget* source = mSources[7];
    Mouse(source, QEvent::MouseButtonDblClick, Centre(source, mHost.get()), Qt::LeftButton);
    Mouse(source, QEvent::MouseMove, Centre(source, mHost.get()) + QPoint(20, 0), Qt::LeftButton);
    EXPECT_EQ(mRecorder.mTypes, (std::vector<QEvent::Type>{QEvent::MouseButtonDblClick}));
    EXPECT_FALSE(mFramework.IsDragging());

    // Turning block select off, or changing tab, forgets the block.
    mFrame->BlockSelectModeChanged(0);
    EXPECT_TRUE(Members().empty());
    mFrame->BlockSelectModeChanged(1);
    Press(1);
    Press(2);
    mFrame->TabChanged();
    EXPECT_TRUE(Members().empty());
}

// A place that cannot be dragged, as a palette strip the user may not move.
class cFixedSource : public cChannelStripDragSource
{
public:
    cFixedSource(sChannelStripKey key, QWidget* parent)
        : cChannelStripDragSource(key, 40, parent)
    {
        mDraggable = false;
    }
};

// The block's first place takes its presses even when it is no member, and hears them again once
// the block is cleared.
TEST_F(BlockDragTest, TheBlocksFirstPlaceTakesItsPressesUntilTheBlockIsCleared)
{
    cChannelBlockDragSource* block = mFrame->GetBlockSource();
    cFixedSource fixed(Input(1), mFrame);
    block->AddBlockMembers({&fixed, mSources[1], mSources[2]});
    EXPECT_EQ(Members(), (std::vector<sChannelStripKey>{Input(2), Input(3)}));
    EXPECT_EQ(block->GetBlockRect(), fixed.geometry().united(mSources[2]->geometry()));
    EXPECT_TRUE(fixed.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(mSources[2]->testAttribute(Qt::WA_TransparentForMouseEvents));

    block->ClearBlockMembers();
    EXPECT_FALSE(fixed.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(mSources[2]->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(BlockDragTest, TheSourcesStayPackedInAGridWithSpacersAroundThem)
{
    cStripDragSourcesFrame frame;
    for (int n = 0; n < 5; ++n)
        frame.AddStrip(n, new cChannelStripDragSource(Input(n + 1), 40, &frame), 0, n);
    frame.FillRemainingSpace(2, 16);
    EXPECT_EQ(frame.GetGrid()->columnCount(), 17);
    EXPECT_EQ(frame.GetGrid()->rowCount(), 3);
    EXPECT_NE(frame.GetGrid()->itemAtPosition(0, 16)->spacerItem(), nullptr);
    EXPECT_NE(frame.GetGrid()->itemAtPosition(2, 0)->spacerItem(), nullptr);
    EXPECT_EQ(frame.GetGrid()->itemAtPosition(0, 4)->widget(), frame.GetSources().at(4));
    // A block that runs from a strip the frame does not hold starts at its first strip.
    cChannelStripDragSource stranger(Input(9), 40);
    EXPECT_EQ(frame.GetBlock(frame.GetSources().at(2), &stranger).size(), 3);
}

TEST_F(BlockDragTest, TheLayerSaysWhetherABlockFitsWrapsOrRunsOut)
{
    struct sCase
    {
        int mSlot;
        int mCount;
        bool mNextLayer;
        eLayersHaveSpace mSpace;
        const char* mIcon;
        const char* mMessage;
        int mLit;
    };
    const sCase cases[] = {
        {0, 5, false, LAYERS_HAVE_SPACE, "TICK_LIST", "", 5},
        {5, 5, true, LAYERS_WRAP_TO_NEXT_LAYER, "INFORMATION", "Will wrap to next layer!", 5},
        {5, 12, true, LAYERS_WRAP_NOT_ENOUGH_SPACE, "WARNING",
         "Will wrap to next layer! Not enough space for all strips.", 11},
        {5, 5, false, LAYERS_NOT_ENOUGH_SPACE, "WARNING", "Not enough space for all strips.", 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mSpace);
        // As the framework does at every move, before the target's turn.
        for (int l = 0; l < 3; ++l)
            for (int s = 0; s < 8; ++s)
                Place(l, s)->HoverLeave();
        cDraggableBlock picture(c.mCount, 46);
        cChannelStripDropReceiver* target = Place(c.mNextLayer ? 0 : 2, c.mSlot);
        picture.HoverEnter(target);
        EXPECT_EQ(picture.GetSpaceState(), c.mSpace);
        EXPECT_EQ(picture.GetShownIcon(), QString::fromLatin1(c.mIcon));
        EXPECT_EQ(picture.GetMessage(), QString::fromLatin1(c.mMessage));
        int lit = 0;
        for (int l = 0; l < 3; ++l)
            for (int s = 0; s < 8; ++s)
                lit += Place(l, s)->IsHighlighted() ? 1 : 0;
        EXPECT_EQ(lit, c.mLit) << "the places that would take a strip";
        picture.HoverLeave();
        EXPECT_TRUE(picture.GetShownIcon().isEmpty());
    }
}

TEST_F(BlockDragTest, OnePictureMovedBetweenPlacesSaysWhatTheNewPlaceMeans)
{
    // Both "WARNING" states share their icon; the message must still follow the place held over.
    cDraggableBlock picture(12, 46);
    struct sStep
    {
        bool mNextLayer;
        const char* mMessage;
    };
    const sStep steps[] = {
        {true, "Will wrap to next layer! Not enough space for all strips."},
        {false, "Not enough space for all strips."},
        {true, "Will wrap to next layer! Not enough space for all strips."},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.mMessage);
        picture.HoverEnter(Place(step.mNextLayer ? 0 : 2, 5));
        EXPECT_EQ(picture.GetShownIcon(), QStringLiteral("WARNING"));
        EXPECT_EQ(picture.GetMessage(), QString::fromLatin1(step.mMessage));
        picture.HoverLeave();
    }
}

TEST_F(BlockDragTest, ABlockDroppedNearTheEndOfALayerWrapsOntoTheNext)
{
    mFrame->BlockSelectModeChanged(1);
    Press(1);
    Press(5);
    cChannelBlockDragSource* block = mFrame->GetBlockSource();
    ASSERT_EQ(block->GetMemberCount(), 5);

    // Picked up by its first strip and held over the third-to-last place.
    const QPoint target = Centre(Place(0, 5), mHost.get());
    const QPoint start = Centre(mSources[0], mHost.get());
    Mouse(block, QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(block, QEvent::MouseMove, start + QPoint(8, 0), Qt::LeftButton);
    Mouse(block, QEvent::MouseMove, target, Qt::LeftButton);
    ASSERT_TRUE(mFramework.IsDragging());
    auto* picture = qobject_cast<cDraggableBlock*>(mFramework.GetDraggableWidget());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetShownIcon(), QStringLiteral("INFORMATION"));
    EXPECT_EQ(picture->GetMessage(), QStringLiteral("Will wrap to next layer!"));
    EXPECT_GE(picture->width(), 432) << "room for the whole 400-pixel message at x 32";
    for (int s = 5; s < 8; ++s)
        EXPECT_TRUE(Place(0, s)->IsHighlighted()) << s;
    SavePicture(mHost.get(), "block-wrapping");

    Mouse(block, QEvent::MouseButtonRelease, target, Qt::NoButton);
    QCoreApplication::processEvents();
    const std::vector<std::pair<int, int>> filled = {{0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1}};
    ASSERT_EQ(mHeard.mEvents.size(), filled.size());
    for (size_t i = 0; i < filled.size(); ++i) {
        EXPECT_EQ(mHeard.mEvents[i].mLayer, filled[i].first);
        EXPECT_EQ(mHeard.mEvents[i].mStrip, filled[i].second);
        EXPECT_EQ(mHeard.mEvents[i].mKey, Input(int(i) + 1));
        EXPECT_EQ(Place(filled[i].first, filled[i].second)->GetStripKey(), Input(int(i) + 1));
    }
    EXPECT_EQ(block->GetMemberCount(), 0) << "a drop on a place clears the block";
}

TEST_F(BlockDragTest, ABlockLargerThanTheRemainingPlacesFillsWhatFitsAndADropOnNothingKeepsIt)
{
    mFrame->BlockSelectModeChanged(1);
    Press(1);
    Press(5);
    cChannelBlockDragSource* block = mFrame->GetBlockSource();
    block->DropEvent(nullptr);
    EXPECT_EQ(block->GetMemberCount(), 5) << "dropped on nothing, the block stays chosen";

    Place(2, 6)->DropAction(block);
    ASSERT_EQ(mHeard.mEvents.size(), 2u);
    EXPECT_EQ(Place(2, 6)->GetStripKey(), Input(1));
    EXPECT_EQ(Place(2, 7)->GetStripKey(), Input(2));
}

} // namespace
