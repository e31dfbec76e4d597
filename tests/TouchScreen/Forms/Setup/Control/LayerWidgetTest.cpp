#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/StripDragFixture.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kLayers = 6;
constexpr int kStrips = 12;

// The six layers of the VaroA's left bank, A to F, made F first as each takes its next layer, with
// their places in the client's assignments. What the cases assign through the places is put back
// after the case, so one offline system serves the suite.
class LayerWidgetTest : public cStripDragFixture<cOfflineSuiteTest>
{
protected:
    LayerWidgetTest()
        : mLeftBank(mBanks->GetAssignedChannelStripKeys(BANK_LEFT))
    {
        // The host's own layout is the layered one.
        auto* bank = new QWidget(mHost.get());
        bank->setGeometry(0, 0, 1024, 400);
        auto* column = new QVBoxLayout(bank);
        cLayerWidget* next = nullptr;
        for (int layer = kLayers - 1; layer >= 0; --layer) {
            auto* widget = new cLayerWidget(next, bank);
            for (UBYTE strip = 0; strip < kStrips; ++strip) {
                auto* place = new cChannelStripDropReceiver(BANK_LEFT, UBYTE(layer), strip, sChannelStripKey{}, 40,
                                                            widget);
                widget->AddStrip(strip, place);
            }
            mLayers[size_t(layer)] = widget;
            next = widget;
        }
        for (cLayerWidget* layer : mLayers)
            column->addWidget(layer);
        mHeard.mEvents.clear();
    }
    ~LayerWidgetTest() override
    {
        QList<tAssignment> back;
        for (const tAssignment& assigned : mHeard.mEvents) {
            tAssignment event = assigned;
            event.mKey = mLeftBank.value(event.mLayer).value(event.mStrip);
            back.append(event);
        }
        mBanks->PerformStripAssignTasks(back, &mHeard);
        System().Settle();
    }
    int Lit() const
    {
        int lit = 0;
        for (cLayerWidget* layer : mLayers)
            for (UBYTE slot = 0; slot < kStrips; ++slot)
                lit += layer->GetBankPlace(slot)->IsHighlighted() ? 1 : 0;
        return lit;
    }

    // Inputs 1 to count as one block, as block select drags them.
    cChannelBlockDragSource& BlockOfInputs(int count)
    {
        QList<cChannelStripDragSource*> sources;
        for (int n = 1; n <= count; ++n) {
            mPalette.push_back(std::make_unique<cChannelStripDragSource>(Input(n), 40));
            sources.append(mPalette.back().get());
        }
        mBlock = std::make_unique<cChannelBlockDragSource>();
        mBlock->AddBlockMembers(sources);
        return *mBlock;
    }

    std::array<cLayerWidget*, kLayers> mLayers{};

private:
    std::vector<std::unique_ptr<cChannelStripDragSource>> mPalette;
    std::unique_ptr<cChannelBlockDragSource> mBlock;
    const QList<QList<sChannelStripKey>> mLeftBank;
};

// Whether a block held over a place fits in its layer, wraps into the next ones, or runs out, and
// which places light up across the chain.
TEST_F(LayerWidgetTest, ABlockHeldOverAPlaceSaysWhetherItFitsWrapsOrRunsOut)
{
    struct sCase
    {
        int mLayer;
        int mSlot;
        int mCount;
        eLayersHaveSpace mAnswer;
        int mLit;
    };
    const sCase cases[] = {
        {0, 0, 0, LAYERS_HAVE_SPACE, 0},
        {0, 0, 12, LAYERS_HAVE_SPACE, 12},
        {0, 10, 5, LAYERS_WRAP_TO_NEXT_LAYER, 5},
        {5, 11, 1, LAYERS_HAVE_SPACE, 1},
        {5, 11, 2, LAYERS_NOT_ENOUGH_SPACE, 1},
        {4, 11, 2, LAYERS_WRAP_TO_NEXT_LAYER, 2},
        {4, 11, 13, LAYERS_WRAP_TO_NEXT_LAYER, 13},
        {4, 11, 14, LAYERS_WRAP_NOT_ENOUGH_SPACE, 13},
        {3, 6, 40, LAYERS_WRAP_NOT_ENOUGH_SPACE, 30},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.mLayer << " slot " << c.mSlot << " count " << c.mCount);
        for (cLayerWidget* layer : mLayers)
            for (UBYTE slot = 0; slot < kStrips; ++slot)
                layer->GetBankPlace(slot)->HoverLeave();
        cLayerWidget* layer = mLayers[size_t(c.mLayer)];
        EXPECT_EQ(layer->DoLayersHaveSpace(layer->GetBankPlace(c.mSlot), c.mCount), c.mAnswer);
        EXPECT_EQ(Lit(), c.mLit);
    }
}

// A block longer than the chain from the drop place fills every place to the end of F, in the
// block's order, and the rest is dropped without a word.
TEST_F(LayerWidgetTest, AnOverlongBlockFillsThePlacesToTheEndOfTheLastLayer)
{
    cChannelBlockDragSource& block = BlockOfInputs(6);
    ASSERT_EQ(block.GetMemberCount(), 6);
    // Slot 10 of E already shows Input 1: that member is used up there all the same.
    mLayers[4]->GetBankPlace(10)->AssignStrip(Input(1));
    mHeard.mEvents.clear();

    mLayers[4]->GetBankPlace(10)->DropAction(&block);
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 4, 11), Input(2));
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 5, UBYTE(slot)), Input(3 + slot)) << slot;
    EXPECT_EQ(mHeard.mEvents.size(), 5u) << "Input 1 stays where it was, unsent";
    // Put back with the rest.
    mHeard.mEvents.push_back(tAssignment{BANK_LEFT, 4, 10, Input(1)});

    const size_t before = mHeard.mEvents.size();
    mLayers[5]->GetBankPlace(9)->DropAction(&block);
    EXPECT_EQ(mHeard.mEvents.size() - before, 3u) << "F's last three places, nothing past them";
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 5, 11), Input(3));
}

// A receiver of another layer counts as slot 0 of the one asked, and a start slot the layer does
// not hold leaves it full at once, so the strips go to the next layer; the slot-based answers
// walk the chain through the next layers' own rules.
TEST_F(LayerWidgetTest, AForeignReceiverIsSlotZeroAndAnUnheldSlotIsAFullLayer)
{
    cChannelStripDropReceiver* foreign = mLayers[1]->GetBankPlace(5);
    EXPECT_EQ(mLayers[0]->IndexOf(foreign), 0);
    EXPECT_EQ(mLayers[1]->IndexOf(foreign), 5);
    EXPECT_EQ(mLayers[0]->DoLayersHaveSpace(foreign, 3), LAYERS_HAVE_SPACE);
    EXPECT_TRUE(mLayers[0]->GetBankPlace(0)->IsHighlighted());
    EXPECT_FALSE(foreign->IsHighlighted());
    EXPECT_EQ(Lit(), 3);

    EXPECT_EQ(mLayers[4]->DoLayersHaveSpace(kStrips, 3), LAYERS_WRAP_TO_NEXT_LAYER);
    EXPECT_EQ(Lit(), 6) << "A's stay lit: each layer asked clears only its own";
    EXPECT_TRUE(mLayers[5]->GetBankPlace(2)->IsHighlighted());
    EXPECT_EQ(mLayers[5]->DoLayersHaveSpace(kStrips, 1), LAYERS_NOT_ENOUGH_SPACE);
    EXPECT_EQ(Lit(), 3);
}

// Removing the strips deletes the receivers and empties the layer.
TEST_F(LayerWidgetTest, RemovingTheStripsDeletesTheReceivers)
{
    QPointer<cChannelStripDropReceiver> first = mLayers[2]->GetBankPlace(0);
    ASSERT_FALSE(first.isNull());
    mLayers[2]->RemoveStrips();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(mLayers[2]->GetReceiverCount(), 0);
    EXPECT_EQ(mLayers[2]->GetReceiver(0), nullptr);
}

// Layers whose places wait for a maker: the shown one is made at its first show, the next ones
// only when a block held over or dropped on it runs into them, as far as it runs, each whole.
TEST_F(LayerWidgetTest, WaitingLayersAreMadeAtTheirFirstShowOrWhenABlockRunsIntoThem)
{
    auto* bank = new QWidget(mHost.get());
    std::array<cLayerWidget*, 3> layers{};
    std::array<int, 3> made{};
    cLayerWidget* next = nullptr;
    for (int layer = 2; layer >= 0; --layer) {
        auto* widget = new cLayerWidget(next, bank);
        widget->MakePlacesOnFirstNeed([widget, layer, &made] {
            ++made[size_t(layer)];
            for (UBYTE strip = 0; strip < 4; ++strip)
                widget->AddStrip(strip, new cChannelStripDropReceiver(BANK_LEFT, UBYTE(layer), strip,
                                                                      sChannelStripKey{}, 40, widget));
        });
        widget->hide();
        layers[size_t(layer)] = widget;
        next = widget;
    }
    layers[0]->show();
    Show();
    EXPECT_EQ(made, (std::array<int, 3>{1, 0, 0}));
    ASSERT_EQ(layers[0]->GetReceiverCount(), 4);
    EXPECT_TRUE(layers[0]->GetBankPlace(3)->isVisible()) << "shown with the layer, not a moment later";

    // Held over slot 2 with three strips: B is made for the last one, C is not needed.
    EXPECT_EQ(layers[0]->DoLayersHaveSpace(layers[0]->GetBankPlace(2), 3), LAYERS_WRAP_TO_NEXT_LAYER);
    EXPECT_EQ(made, (std::array<int, 3>{1, 1, 0}));
    EXPECT_TRUE(layers[1]->GetBankPlace(0)->IsHighlighted());

    layers[0]->GetBankPlace(3)->DropAction(&BlockOfInputs(7));
    EXPECT_EQ(made, (std::array<int, 3>{1, 1, 1})) << "each made once";
    EXPECT_EQ(layers[2]->GetBankPlace(1)->GetStripKey(), Input(7));
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 2, 1), Input(7));
    layers[2]->show();
    EXPECT_EQ(made[2], 1) << "a layer made before its show is not made again";
}

// The places sit in slot order between two spacers, left of the 200-unit margin; the layer shows
// the keys it is given and the events of its own strips only.
TEST_F(LayerWidgetTest, ALayerLaysOutItsPlacesAndShowsTheKeysItIsGiven)
{
    cLayerWidget* layer = mLayers[1];
    QHBoxLayout* row = layer->GetReceiverLayout();
    ASSERT_EQ(row->count(), kStrips + 2);
    EXPECT_NE(row->itemAt(0)->spacerItem(), nullptr);
    EXPECT_NE(row->itemAt(kStrips + 1)->spacerItem(), nullptr);
    for (int slot = 0; slot < kStrips; ++slot)
        EXPECT_EQ(row->itemAt(slot + 1)->widget(), layer->GetBankPlace(slot)) << slot;
    EXPECT_EQ(row->contentsMargins(), QMargins(0, 0, 200, 0));
    EXPECT_EQ(layer->GetReceiver(kStrips), nullptr);
    EXPECT_EQ(layer->GetNextLayer(), mLayers[2]);
    EXPECT_EQ(mLayers[5]->GetNextLayer(), nullptr);

    QList<sChannelStripKey> keys;
    for (int n = 1; n <= kStrips; ++n)
        keys << Input(20 + n);
    layer->UpdateStrips(keys);
    EXPECT_EQ(layer->GetBankPlace(0)->GetStripKey(), Input(21));
    EXPECT_EQ(layer->GetBankPlace(11)->GetStripKey(), Input(32));

    layer->BankConfigChanged(tAssignment{BANK_LEFT, 1, 3, Input(7)});
    EXPECT_EQ(layer->GetBankPlace(3)->GetStripKey(), Input(7));
    layer->BankConfigChanged(tAssignment{BANK_LEFT, 1, kStrips, Input(8)});
    for (int slot = 0; slot < kStrips; ++slot)
        EXPECT_NE(layer->GetBankPlace(slot)->GetStripKey(), Input(8)) << "no such strip";
    EXPECT_TRUE(mHeard.mEvents.empty()) << "showing a key assigns nothing";
}

} // namespace
