#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include "QRVQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "tests/TouchScreen/Forms/Metering/CustomMeteringSuite.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

namespace {

// The rows on the suite's system (the strips look their channels up), in a widget of the case's own.
class StripLayoutWidgetTest : public cOfflineSuiteTest
{
protected:
    StripLayoutWidgetTest() { mRows = std::make_unique<cStripLayoutWidget>(&mFramework); }

    // Empty places as '.', strips as 's': the shape of a row.
    QString Shape(int row) const
    {
        QString shape;
        for (const cMeterStripDropReceiver* slot : mRows->GetSlots(row))
            shape += slot->IsEmptySlot() ? QLatin1Char('.') : QLatin1Char('s');
        return shape;
    }
    // Places removed from a row go once the event loop gets to them.
    static void DeleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    cDragAndDropFramework mFramework;
    std::unique_ptr<cStripLayoutWidget> mRows;
};

TEST_F(StripLayoutWidgetTest, StripsAlternateWithEmptyPlacesAndReadBackAsTheLayout)
{
    EXPECT_EQ(mRows->GetRowCount(), 1);
    EXPECT_EQ(Shape(0), ".");
    EXPECT_TRUE(mRows->IsEmpty());
    EXPECT_TRUE(mRows->GetAllRepresentedChannels().isEmpty());

    const tLayout layout = {{Key(CST_INPUT, 0), Key(CST_NONE, 0), Key(CST_MAIN, 0)}};
    mRows->SetStrips(layout);
    EXPECT_EQ(Shape(0), ".s.s.s.") << "three keys make seven places";
    EXPECT_EQ(mRows->GetAllRepresentedChannels(), layout) << "a gap is part of the layout";
    EXPECT_FALSE(mRows->IsEmpty());
    const QList<cMeterStripDropReceiver*> slots = mRows->GetSlots(0);
    for (int i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots.at(i)->mIndexInRow, i);
        EXPECT_EQ(slots.at(i)->mRowIndex, 0);
    }
}

TEST_F(StripLayoutWidgetTest, LayoutsAreCutToTwoRowsOf24AndEmptyRowsDropOut)
{
    const QList<sChannelStripKey> a = Inputs(0, 2);
    const QList<sChannelStripKey> b = Inputs(10, 1);
    const QList<sChannelStripKey> c = Inputs(20, 3);
    struct sCase
    {
        const char* mName;
        tLayout mGiven;
        int mRows;
        tLayout mRead;
    };
    const sCase cases[] = {
        {"no rows", {}, 1, {}},
        {"one empty row", {{}}, 1, {}},
        {"an empty first row", {{}, b}, 2, {b}},
        {"three rows", {a, b, c}, 2, {a, b}},
        {"25 strips", {Inputs(0, 25)}, 1, {Inputs(0, 24)}},
        {"a strip type from outside the editor", {{Key(eChannelStripType(200), 1)}}, 1,
         {{Key(eChannelStripType(200), 1)}}},
    };
    for (const sCase& test : cases) {
        mRows->SetStrips(test.mGiven);
        EXPECT_EQ(mRows->GetRowCount(), test.mRows) << test.mName;
        EXPECT_EQ(mRows->GetAllRepresentedChannels(), test.mRead) << test.mName;
        EXPECT_LE(mRows->GetSlots(0).size(), cStripLayoutWidget::kMaximumSlotsPerRow) << test.mName;
    }
    EXPECT_TRUE(mRows->GetSlots(2).isEmpty()) << "there is no third row to ask for";
    mRows->AddRow(b);
    EXPECT_EQ(mRows->GetRowCount(), 2) << "a third row is refused";
}

TEST_F(StripLayoutWidgetTest, AFullRowTakesNoStripFromOutsideButStillMovesItsOwn)
{
    mRows->SetStrips({Inputs(0, 24), Inputs(30, 1)});
    const QList<cMeterStripDropReceiver*> full = mRows->GetSlots(0);
    ASSERT_EQ(full.size(), 49);
    cChannelStripDragSource palette(Key(CST_INPUT, 40), 27);
    cMeterStripDropReceiver* otherRowStrip = mRows->GetSlots(1).at(1);
    for (cMeterStripDropReceiver* slot : full) {
        if (!slot->IsEmptySlot())
            continue;
        EXPECT_FALSE(slot->AcceptsDrop(&palette)) << slot->mIndexInRow;
        EXPECT_FALSE(slot->AcceptsDrop(otherRowStrip)) << slot->mIndexInRow;
    }
    EXPECT_TRUE(full.at(10)->AcceptsDrop(full.at(1))) << "a move within the row";
    EXPECT_FALSE(full.at(2)->AcceptsDrop(full.at(1))) << "the place beside a strip would not move it";

    full.at(10)->DropAction(full.at(1));
    DeleteLater();
    EXPECT_EQ(mRows->GetSlots(0).size(), 49);
    QList<sChannelStripKey> moved = Inputs(0, 24);
    moved.insert(4, moved.takeFirst());
    EXPECT_EQ(mRows->GetAllRepresentedChannels().first(), moved);
    EXPECT_EQ(mRows->GetLastEmptyReceiver(), mRows->GetSlots(1).last()) << "taps go on in the second row";
}

TEST_F(StripLayoutWidgetTest, AFilledPlaceGetsEmptyNeighboursAndARemovedStripTakesOneWithIt)
{
    mRows->SetStrips({Inputs(0, 2)});
    QSignalSpy changed(mRows.get(), &cStripLayoutWidget::StateChanged);
    cChannelStripDragSource palette(Key(CST_INPUT, 9), 27);
    mRows->GetSlots(0).at(2)->DropAction(&palette);
    EXPECT_EQ(Shape(0), ".s.s.s.");
    EXPECT_EQ(mRows->GetAllRepresentedChannels(), (tLayout{{Key(CST_INPUT, 0), Key(CST_INPUT, 9), Key(CST_INPUT, 1)}}));
    EXPECT_GE(changed.count(), 1);

    changed.clear();
    cMeterStripDropReceiver* first = mRows->GetSlots(0).at(1);
    first->DropEvent(nullptr);
    DeleteLater();
    EXPECT_EQ(Shape(0), ".s.s.");
    EXPECT_EQ(mRows->GetAllRepresentedChannels(), (tLayout{{Key(CST_INPUT, 9), Key(CST_INPUT, 1)}}));
    EXPECT_GE(changed.count(), 1);
}

TEST_F(StripLayoutWidgetTest, RowControlsFollowTheNumberOfRowsAndTheirStrips)
{
    QSignalSpy atMaximum(mRows.get(), &cStripLayoutWidget::AtMaxNumberOfRows);
    QSignalSpy canRemove(mRows.get(), &cStripLayoutWidget::CanRemoveRowChanged);
    mRows->SetStrips({Inputs(0, 1)});
    EXPECT_TRUE(mRows->CanRemoveRow());
    ASSERT_GE(canRemove.count(), 1);
    EXPECT_TRUE(canRemove.last().at(0).toBool());

    canRemove.clear();
    mRows->GetSlots(0).at(1)->DropEvent(nullptr);
    DeleteLater();
    EXPECT_EQ(canRemove.count(), 0) << "Delete Row stays enabled for the emptied row";
    mRows->DeleteLastRow();
    EXPECT_EQ(mRows->GetRowCount(), 1);
    EXPECT_EQ(Shape(0), ".");
    EXPECT_FALSE(mRows->CanRemoveRow());

    atMaximum.clear();
    mRows->AddEmptyRow();
    ASSERT_EQ(atMaximum.count(), 1);
    EXPECT_TRUE(atMaximum.last().at(0).toBool());
    EXPECT_TRUE(mRows->CanRemoveRow());
    EXPECT_FALSE(mRows->CanAddRow());
    mRows->DeleteLastRow();
    EXPECT_FALSE(atMaximum.last().at(0).toBool());
    mRows->DeleteLastRow(false);
    EXPECT_EQ(mRows->GetRowCount(), 0);
    EXPECT_EQ(mRows->GetLastEmptyReceiver(), nullptr);
}

TEST_F(StripLayoutWidgetTest, TapsGoToTheFirstRowUntilItIsFullThenToTheSecond)
{
    EXPECT_EQ(mRows->GetLastEmptyReceiver(), mRows->GetSlots(0).last());
    mRows->SetStrips({Inputs(0, 24)});
    EXPECT_EQ(mRows->GetLastEmptyReceiver(), nullptr);
    ASSERT_TRUE(mRows->CanAddRow());
    mRows->AddEmptyRow();
    EXPECT_EQ(mRows->GetLastEmptyReceiver(), mRows->GetSlots(1).first());
    mRows->SetStrips({Inputs(0, 24), Inputs(0, 24)});
    EXPECT_EQ(mRows->GetLastEmptyReceiver(), nullptr) << "both rows full";
}

} // namespace
