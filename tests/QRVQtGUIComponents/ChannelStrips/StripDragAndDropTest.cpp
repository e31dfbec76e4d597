#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QRVQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/StripDragFixture.h"

#include <QHBoxLayout>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr sChannelStripKey kNone{};
constexpr sChannelStripKey Key(eChannelStripType type, int number)
{
    return sChannelStripKey{type, UBYTE(number)};
}
const sChannelStripKey kInput1 = Key(CST_INPUT, 0);
const sChannelStripKey kInput3 = Key(CST_INPUT, 2);
const sChannelStripKey kInput5 = Key(CST_INPUT, 4);
const sChannelStripKey kAux2 = Key(CST_MONO_AUX, 1);

// A layer of bank places along the top of the host and a palette row below it.
class StripDragAndDropTest : public cStripDragTest
{
protected:
    void Build(const std::vector<sChannelStripKey>& places, const std::vector<sChannelStripKey>& palette)
    {
        // The client holds what the places show, as when a form builds them from it.
        QList<tAssignment> shown;
        for (size_t i = 0; i < places.size(); ++i)
            shown.append(tAssignment{BANK_LEFT, 0, UBYTE(i), places[i]});
        mBanks->PerformStripAssignTasks(shown, nullptr);
        mLayer = new cLayerWidgetBase(nullptr, mHost.get());
        mLayer->setGeometry(0, 0, 1024, 130);
        auto* row = new QHBoxLayout(mLayer);
        row->setContentsMargins(0, 0, 0, 0);
        for (size_t i = 0; i < places.size(); ++i) {
            auto* place = new cChannelStripDropReceiver(BANK_LEFT, 0, UBYTE(i), places[i], 40, mLayer);
            row->addWidget(place);
            mLayer->AddStrip(UBYTE(i), place);
            mPlaces.push_back(place);
            mFramework.RegisterSource(place);
            mFramework.RegisterReceiver(place);
        }
        row->addStretch();
        auto* paletteRow = mPaletteRow = new QWidget(mHost.get());
        paletteRow->setGeometry(0, 200, 1024, 130);
        auto* paletteLayout = new QHBoxLayout(paletteRow);
        for (const sChannelStripKey& key : palette) {
            auto* source = new cChannelStripDragSource(key, 40, paletteRow);
            paletteLayout->addWidget(source);
            mPalette.push_back(source);
            mFramework.RegisterSource(source);
        }
        paletteLayout->addStretch();
        Show();
        mHeard.mEvents.clear();
    }
    QString ShownIcon() const
    {
        auto* draggable = qobject_cast<cChannelStripDraggable*>(mFramework.GetDraggableWidget());
        return draggable != nullptr ? draggable->GetShownIcon() : QStringLiteral("no drag");
    }

    cLayerWidgetBase* mLayer = nullptr;
    QWidget* mPaletteRow = nullptr;
    std::vector<cChannelStripDropReceiver*> mPlaces;
    std::vector<cChannelStripDragSource*> mPalette;
};

TEST_F(StripDragAndDropTest, ADropAssignsSwapsOrClearsBankPlacesThroughTheBankSwitcherClient)
{
    struct sCase
    {
        const char* mWhat;
        int mFromPlace; // -1: the palette's strip
        int mOntoPlace; // -1: nowhere
        const char* mIcon;
        std::vector<std::pair<int, sChannelStripKey>> mEvents;
    };
    // Places: Input 1, Aux 2, Input 1, empty, Input 3; the palette holds Input 5 and Input 3.
    const sCase cases[] = {
        {"a place onto another swaps them, its own event first", 0, 1, "SWAP", {{0, kAux2}, {1, kInput1}}},
        {"onto a place of the same key nothing changes", 0, 2, "SWAP", {}},
        {"back over its own place: no icon, and nothing", 0, 0, "", {}},
        {"off into nowhere the place clears itself", 4, -1, "DELETE_LIST", {{4, kNone}}},
        {"the palette's strip is assigned", -1, 3, "TICK_LIST", {{3, kInput5}}},
        {"the palette's strip over nothing shows no icon", -1, -1, "", {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mPlaces.clear();
        mPalette.clear();
        Build({kInput1, kAux2, kInput1, kNone, kInput3}, {kInput5, kInput3});
        const std::vector<sChannelStripKey> before = {kInput1, kAux2, kInput1, kNone, kInput3};
        QWidget* from = c.mFromPlace >= 0 ? static_cast<QWidget*>(mPlaces[size_t(c.mFromPlace)]) : mPalette[0];
        QPoint to = c.mOntoPlace >= 0 ? Centre(mPlaces[size_t(c.mOntoPlace)], mHost.get()) : Nowhere();
        if (c.mOntoPlace == c.mFromPlace && c.mOntoPlace >= 0)
            to += QPoint(4, 4);
        PickUpAndMove(from, to);
        ASSERT_TRUE(mFramework.IsDragging());
        EXPECT_EQ(ShownIcon(), QString::fromLatin1(c.mIcon));
        if (c.mOntoPlace >= 0)
            EXPECT_TRUE(mPlaces[size_t(c.mOntoPlace)]->IsHighlighted());
        Release(from, to);
        QCoreApplication::processEvents();
        EXPECT_FALSE(mFramework.IsDragging());

        ASSERT_EQ(mHeard.mEvents.size(), c.mEvents.size());
        std::vector<sChannelStripKey> expected = before;
        for (size_t i = 0; i < c.mEvents.size(); ++i) {
            EXPECT_EQ(mHeard.mEvents[i].mBank, BANK_LEFT);
            EXPECT_EQ(mHeard.mEvents[i].mLayer, 0);
            EXPECT_EQ(int(mHeard.mEvents[i].mStrip), c.mEvents[i].first);
            EXPECT_EQ(mHeard.mEvents[i].mKey, c.mEvents[i].second);
            expected[size_t(c.mEvents[i].first)] = c.mEvents[i].second;
        }
        for (size_t i = 0; i < mPlaces.size(); ++i) {
            EXPECT_EQ(mPlaces[i]->GetStripKey(), expected[i]) << "place " << i;
            EXPECT_EQ(mPlaces[i]->GetStripWidget()->GetRequestedKey(), expected[i]) << "place " << i;
            EXPECT_FALSE(mPlaces[i]->IsHighlighted()) << "every overlay goes with the drag";
        }
        for (const auto& event : c.mEvents)
            EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 0, UBYTE(event.first)), event.second);
        delete mLayer;
        delete mPaletteRow;
    }
}

TEST_F(StripDragAndDropTest, AnEmptyPlaceCannotBeDraggedAndAnInvalidKeyShowsTheInvalidLook)
{
    Build({kNone, kInput1}, {kInput5});
    PickUpAndMove(mPlaces[0], Centre(mPlaces[1], mHost.get()));
    EXPECT_FALSE(mFramework.IsDragging());
    Release(mPlaces[0], Centre(mPlaces[1], mHost.get()));
    EXPECT_TRUE(mHeard.mEvents.empty());

    mPalette[0]->RecreateStripWidget(Key(eChannelStripType(40), 0));
    EXPECT_EQ(mRack.System().Log().CountErrors("Recreating invalid strip (40)"), 1);
    EXPECT_FALSE(mPalette[0]->GetStripWidget()->DoesChannelExist());
    ASSERT_NE(mPalette[0]->GetStripWidget()->NameDisplay(), nullptr);
    EXPECT_EQ(mPalette[0]->GetStripWidget()->NameDisplay()->GetText(), QStringLiteral("INVALID"));
}

TEST_F(StripDragAndDropTest, APaletteStripHeldOverALayerIsPictured)
{
    Build({kInput1, kAux2, kNone, kInput3, kNone, kNone}, {kInput5, kInput3});
    PickUpAndMove(mPalette[0], Centre(mPlaces[2], mHost.get()));
    ASSERT_TRUE(mFramework.IsDragging());
    EXPECT_EQ(ShownIcon(), QStringLiteral("TICK_LIST"));
    SavePicture(mHost.get(), "strip-layer-mid-drag");
    Release(mPalette[0], Centre(mPlaces[2], mHost.get()));
}

// A form deleted while one of its places is being dragged leaves the framework with nothing to
// call: no draggable, no receiver, no hover.
TEST_F(StripDragAndDropTest, AFormDeletedMidDragLeavesNothingBehind)
{
    auto* form = new QWidget(mHost.get());
    form->setGeometry(0, 0, 1024, 300);
    auto* layer = new cLayerWidgetBase(nullptr, form);
    layer->setGeometry(0, 0, 600, 130);
    auto* row = new QHBoxLayout(layer);
    std::vector<cChannelStripDropReceiver*> places;
    for (int i = 0; i < 3; ++i) {
        auto* place = new cChannelStripDropReceiver(BANK_LEFT, 0, UBYTE(i), Key(CST_INPUT, i), 40, layer);
        row->addWidget(place);
        layer->AddStrip(UBYTE(i), place);
        mFramework.RegisterSource(place);
        mFramework.RegisterReceiver(place);
        places.push_back(place);
    }
    Show();
    PickUpAndMove(places[0], Centre(places[2], mHost.get()));
    ASSERT_TRUE(mFramework.IsDragging());
    QPointer<cDraggableWidget> draggable = mFramework.GetDraggableWidget();

    delete form;
    EXPECT_FALSE(mFramework.IsDragging());
    EXPECT_EQ(mFramework.GetReceiverCount(), 0);
    EXPECT_EQ(mFramework.GetHoverReceiver(), nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(draggable.isNull());
    mFramework.CheckHover(QPoint(10, 10));
    mFramework.Drop();
    EXPECT_TRUE(mHeard.mEvents.empty());
}

// Remote controller places against the touch screen's mirror of a controller manager.
class IPCtlrPlaceTest : public cStripDragTest
{
protected:
    IPCtlrPlaceTest()
    {
        cMessagesPollLocker lock;
        mManager = std::make_unique<cIPCtlrUIManager>("Test IPCtlr UI Manager", true);
    }
    ~IPCtlrPlaceTest() override
    {
        cMessagesPollLocker lock;
        mManager.reset();
    }
    void SetMix(sChannelStripKey mix)
    {
        cMessagesPollLocker lock;
        mManager->SetMixChannelKey(mix);
    }
    std::unique_ptr<cIPCtlrUIManager> mManager;
};

TEST_F(IPCtlrPlaceTest, ADroppedStripTakesTheMixWhoseSendsItCanControl)
{
    const sChannelStripKey aux1 = Key(CST_MONO_AUX, 0);
    const sChannelStripKey matrix1 = Key(CST_MONO_MATRIX, 0);
    struct sCase
    {
        sChannelStripKey mManagerMix;
        sChannelStripKey mDropped;
        sChannelStripKey mExpectedMix;
    };
    const sCase cases[] = {
        {aux1, kInput1, aux1},
        {matrix1, kInput1, kNone},
        {aux1, Key(CST_FX_RETURN, 0), aux1},
        {matrix1, Key(CST_FX_RETURN, 0), kNone},
        {matrix1, Key(CST_MONO_GROUP, 0), matrix1},
        {aux1, Key(CST_MONO_GROUP, 0), aux1},
        {matrix1, kAux2, matrix1},
        {aux1, kAux2, kNone},
        {matrix1, Key(CST_MAIN, 0), matrix1},
        {aux1, Key(CST_DCA, 0), kNone},
        {matrix1, Key(CST_UNUSED, 0), kNone},
        {aux1, Key(eChannelStripType(200), 0), kNone},
    };
    QWidget parent;
    cIPCtlrChannelStripDropReceiver place(0, 0, kNone, kNone, mManager.get(), 34, &parent);
    for (const sCase& c : cases) {
        SetMix(c.mManagerMix);
        cChannelStripDragSource palette(c.mDropped, 34);
        place.DropAction(&palette);
        EXPECT_EQ(place.GetStripKey(), c.mDropped) << int(c.mDropped.mChannelStripType);
        EXPECT_EQ(place.GetMixKey(), c.mExpectedMix) << int(c.mDropped.mChannelStripType);
    }
    EXPECT_EQ(mRack.System().Log().CountErrors("Invalid channel type"), 2) << "type 9 and a type past the last";

    // The bar shows the mix in its colour, a little lighter.
    SetMix(aux1);
    cChannelStripDragSource input(kInput1, 34);
    place.DropAction(&input);
    EXPECT_EQ(place.GetMixBarColour(), Channel(CST_MONO_AUX, 0)->GetQColour().lighter(125));
}

TEST_F(IPCtlrPlaceTest, APlaceDroppedOnAnotherOnlyAsksTheManagerToSwap)
{
    QWidget parent;
    cIPCtlrChannelStripDropReceiver a(0, 1, kInput1, kNone, mManager.get(), 34, &parent);
    cIPCtlrChannelStripDropReceiver b(0, 4, kAux2, kNone, mManager.get(), 34, &parent);
    const cRecordingEventLogger& log = mRack.System().Log();
    // The manager mirrors no controller here, and names the strip of every assignment it is asked
    // for: none may reach it.
    const std::string assigned = "greater than total number of ContinuousCtlrs";
    b.DropAction(&a);
    EXPECT_EQ(log.CountErrors(assigned), 0);
    EXPECT_EQ(a.GetStripKey(), kInput1);
    EXPECT_EQ(b.GetStripKey(), kAux2);

    // Dragged off into nowhere, the place clears its strip and its mix.
    a.DropEvent(nullptr);
    EXPECT_EQ(a.GetStripKey(), kNone);
    EXPECT_EQ(a.GetMixKey(), kNone);
}

// One row of a custom meter layout: gap, Input 1, gap, Input 3, end gap.
class MeterPlaceTest : public cStripDragTest
{
protected:
    MeterPlaceTest()
    {
        mRow.resize(600, 140);
        auto* layout = new QHBoxLayout(&mRow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        mPlaces = {new cMeterStripDropReceiver(&mRow), new cMeterStripDropReceiver(kInput1, &mRow),
                   new cMeterStripDropReceiver(&mRow), new cMeterStripDropReceiver(kInput3, &mRow),
                   new cMeterStripDropReceiver(&mRow)};
        for (int i = 0; i < int(mPlaces.size()); ++i) {
            mPlaces[size_t(i)]->mIndexInRow = i;
            mPlaces[size_t(i)]->mRowIndex = 0;
            layout->addWidget(mPlaces[size_t(i)]);
        }
        mPlaces[0]->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_RIGHT);
        mPlaces[2]->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
        mPlaces[4]->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_LEFT);
        mRow.show();
        layout->activate();
    }
    QWidget mRow;
    std::vector<cMeterStripDropReceiver*> mPlaces;
};

TEST_F(MeterPlaceTest, AStripMovesOntoAFartherGapButNotOntoTheGapBesideIt)
{
    QSignalSpy besideFilled(mPlaces[2], &cMeterStripDropReceiver::EmptyFilled);
    QSignalSpy movedRemoved(mPlaces[1], &cMeterStripDropReceiver::StripRemoved);
    EXPECT_FALSE(mPlaces[2]->AcceptsDrop(mPlaces[1]));
    mPlaces[2]->HoverEnter(mPlaces[1]);
    EXPECT_EQ(mPlaces[2]->GetOverlayColour().alpha(), 0) << "no highlight beside it";
    mPlaces[2]->DropAction(mPlaces[1]);
    EXPECT_EQ(besideFilled.count(), 0);
    EXPECT_EQ(movedRemoved.count(), 0);
    EXPECT_TRUE(mPlaces[2]->IsEmptySlot());
    EXPECT_EQ(mPlaces[1]->GetChannelStripKey(), kInput1);

    QSignalSpy farFilled(mPlaces[4], &cMeterStripDropReceiver::EmptyFilled);
    QSignalSpy farChanged(mPlaces[4], &cMeterStripDropReceiver::StateChanged);
    EXPECT_TRUE(mPlaces[4]->AcceptsDrop(mPlaces[1]));
    mPlaces[4]->DropAction(mPlaces[1]);
    mPlaces[1]->DropEvent(mPlaces[4]);
    EXPECT_EQ(farFilled.count(), 1);
    EXPECT_EQ(farChanged.count(), 1);
    EXPECT_FALSE(mPlaces[4]->IsEmptySlot());
    EXPECT_EQ(mPlaces[4]->GetChannelStripKey(), kInput1);
    EXPECT_EQ(movedRemoved.count(), 1) << "its old place is to go";
    EXPECT_EQ(mPlaces[1]->GetChannelStripKey(), kNone);
}

TEST_F(MeterPlaceTest, StripsSwapAPaletteStripFillsAGapAndAStripDraggedOffIsRemoved)
{
    mPlaces[3]->DropAction(mPlaces[1]);
    EXPECT_EQ(mPlaces[1]->GetChannelStripKey(), kInput3);
    EXPECT_EQ(mPlaces[3]->GetChannelStripKey(), kInput1);

    cChannelStripDragSource palette(kInput5, 27);
    QSignalSpy filled(mPlaces[2], &cMeterStripDropReceiver::EmptyFilled);
    mPlaces[2]->DropAction(&palette);
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(mPlaces[2]->GetChannelStripKey(), kInput5);

    QSignalSpy removed(mPlaces[3], &cMeterStripDropReceiver::StripRemoved);
    mPlaces[3]->SourceHoverLeave();
    EXPECT_EQ(mPlaces[3]->GetOverlayColour(), QColor(255, 0, 0, 255)) << "warns that it will go";
    mPlaces[3]->DropEvent(nullptr);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(mPlaces[3]->GetChannelStripKey(), kNone);
    EXPECT_FALSE(mPlaces[0]->IsDraggable()) << "a gap holds nothing to drag";

    // A strip of a type past the last is traced and placed all the same.
    cChannelStripDragSource invalid(Key(eChannelStripType(40), 0), 27);
    mPlaces[1]->DropAction(&invalid);
    EXPECT_EQ(mRack.System().Log().CountErrors(
                  "Invalid channel strip type (NewChannelStripKey.mChannelStripType) in DropAction"),
              1);
    EXPECT_EQ(mPlaces[1]->GetChannelStripKey().mChannelStripType, eChannelStripType(40));
}

TEST_F(MeterPlaceTest, AnEndGapWidensWithItsRowAndAnInnerGapStaysNarrow)
{
    const int stripWidth = mPlaces[1]->GetStripWidget()->width();
    EXPECT_EQ(mPlaces[1]->width(), stripWidth);
    EXPECT_GE(mPlaces[2]->width(), 10);
    EXPECT_LE(mPlaces[2]->width(), 20);
    EXPECT_GT(mPlaces[4]->width(), 100) << "the end gap takes the rest of the row";
    EXPECT_GT(mPlaces[0]->width(), 100);
}

} // namespace
