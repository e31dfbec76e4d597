#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragProducer.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRowLabels.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/StripDragFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

cChannelStripWidget* Strip(sChannelStripKey key)
{
    return new cChannelStripWidget(key, sChannelStripWidgetStyle());
}

std::vector<sChannelStripKey> Keys(const cStripLayoutRow* row)
{
    std::vector<sChannelStripKey> keys;
    if (row != nullptr)
        for (const cChannelStripWidget* strip : row->GetStrips())
            keys.push_back(strip->GetRequestedKey());
    return keys;
}

// A layout that lets its strips be queued for a drag, as a subclass that offers dragging would.
class cQueueingProducer : public cStripDragProducer
{
public:
    cQueueingProducer()
        : cStripDragProducer(false)
    {
    }
    void Queue(cChannelStripWidget* strip)
    {
        strip->SetSelected(true);
        mDragQueue.append(strip);
    }
};

// Layouts as the metering screens build them: no blanks, meter labels, absent channels refused.
// The layouts and strips are each case's own, so one offline system serves the suite.
class StripLayoutTest : public cOfflineSuiteTest
{
protected:
    std::unique_ptr<cStripLayoutManager> Layout(UBYTE perRow, UBYTE maxRows = 0, bool fillWithBlanks = false,
                                                bool blockSelect = false)
    {
        return std::make_unique<cStripLayoutManager>(fillWithBlanks, perRow, maxRows, true, false, blockSelect,
                                                     false);
    }
};

TEST_F(StripLayoutTest, AnInsertedStripPushesTheLastOneOnToTheNextRowOrDeletesABlank)
{
    const sChannelStripKey a = Input(1), b = Input(2), c = Input(3), d = Input(4), e = Input(5);
    for (bool lastIsBlank : {false, true}) {
        SCOPED_TRACE(lastIsBlank ? "D blank" : "D occupied");
        auto layout = Layout(4, 0, false);
        cStripLayoutRow* row = layout->GetRows().first();
        const sChannelStripKey last = lastIsBlank ? sChannelStripKey{} : d;
        for (const sChannelStripKey& key : {a, b, c, last})
            row->InsertStrip(UBYTE(row->GetStripCount()), Strip(key));
        QPointer<cChannelStripWidget> pushed = row->GetStripAtIndex(3);
        row->InsertStrip(1, Strip(e));
        EXPECT_EQ(Keys(row), (std::vector<sChannelStripKey>{a, e, b, c}));
        if (lastIsBlank) {
            EXPECT_TRUE(pushed.isNull()) << "a blank pushed past the end is deleted";
            EXPECT_EQ(layout->GetRows().size(), 1);
        } else {
            ASSERT_EQ(layout->GetRows().size(), 2);
            EXPECT_EQ(Keys(layout->GetRows().at(1)), (std::vector<sChannelStripKey>{d}));
        }
        EXPECT_TRUE(row->AreMeterLabelsShown());
    }
}

TEST_F(StripLayoutTest, AddedStripsFollowTheLastOccupiedStripInFrontOfBlanks)
{
    auto layout = Layout(4, 0, true);
    cStripLayoutRow* row = layout->GetRows().first();
    ASSERT_EQ(row->GetStripCount(), 4) << "made full of blanks";
    EXPECT_FALSE(layout->IsEmpty());
    layout->AddStrip(Strip(Input(1)));
    layout->AddStrip(Strip(Input(2)));
    EXPECT_EQ(Keys(row), (std::vector<sChannelStripKey>{Input(1), Input(2), {}, {}}));
    EXPECT_EQ(row->GetIndexOfNextAvailableSlot(), 2);
    EXPECT_EQ(row->GetIndexOfLastNonBlank(), 1);
    layout->AddStrip(Strip(Input(3)));
    layout->AddStrip(Strip(Input(4)));
    layout->AddStrip(Strip(Input(5)));
    ASSERT_EQ(layout->GetRows().size(), 2) << "a full row sends the strip on";
    EXPECT_EQ(Keys(layout->GetRows().at(1)), (std::vector<sChannelStripKey>{Input(5), {}, {}, {}}));
    EXPECT_EQ(layout->GetAllRepresentedChannels().at(0),
              (QList<sChannelStripKey>{Input(1), Input(2), Input(3), Input(4)}));

    // The exchange counts on into the next row.
    cChannelStripWidget* out = row->ExchangeStrip(5, Strip(Input(9)));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetRequestedKey(), sChannelStripKey{});
    delete out;
    EXPECT_EQ(Keys(layout->GetRows().at(1)).at(1), Input(9));
}

TEST_F(StripLayoutTest, RowsStopAtTheMaximumOnlyForAddNextRow)
{
    auto layout = Layout(2, 2);
    QSignalSpy atMaximum(layout.get(), &cStripLayoutManager::AtMaxNumberOfRows);
    layout->AddNextRow();
    ASSERT_EQ(atMaximum.count(), 1);
    EXPECT_TRUE(atMaximum.last().at(0).toBool());
    layout->AddNextRow();
    EXPECT_EQ(Log().CountErrors("Can't add rows past maximum"), 1);
    EXPECT_EQ(layout->GetRows().size(), 2);

    // Strips pushed past the last row still make a row of their own.
    for (int n = 1; n <= 5; ++n)
        layout->AddStrip(Strip(Input(n)));
    EXPECT_EQ(layout->GetRows().size(), 3);

    layout->DeleteLastRow();
    EXPECT_EQ(layout->GetRows().size(), 2);
    layout->Clear();
    ASSERT_EQ(layout->GetRows().size(), 1);
    EXPECT_TRUE(layout->GetRows().first()->IsEmpty());
    layout->DeleteLastRow();
    EXPECT_EQ(layout->GetRows().size(), 1) << "the last row goes, a new empty one comes";

    auto unlimited = Layout(2);
    QSignalSpy never(unlimited.get(), &cStripLayoutManager::AtMaxNumberOfRows);
    unlimited->AddNextRow();
    unlimited->AddNextRow();
    ASSERT_EQ(never.count(), 2);
    EXPECT_FALSE(never.at(0).at(0).toBool());
    EXPECT_FALSE(never.at(1).at(0).toBool());
}

TEST_F(StripLayoutTest, StripsOfAbsentChannelsAreRefusedButSpacersAndKnownKeysKept)
{
    auto layout = Layout(4);
    QPointer<cChannelStripWidget> absent = Strip(sChannelStripKey{CST_MONO_AUX, 200});
    layout->AddStrip(absent);
    EXPECT_TRUE(absent.isNull());
    EXPECT_TRUE(layout->IsEmpty());
    cChannelStripWidget* spacer = Strip(sChannelStripKey{});
    spacer->SetIsFixedWidthSpacer(20);
    layout->AddStrip(spacer);
    EXPECT_EQ(layout->GetRows().first()->GetStripCount(), 1);

    layout->InsertStrip(Input(2), 0, 1);
    QPointer<cChannelStripWidget> kept = layout->GetRows().first()->GetStripAtIndex(1);
    layout->ReplaceStrip(Input(2), 0, 1);
    EXPECT_EQ(layout->GetRows().first()->GetStripAtIndex(1), kept.data()) << "the same key makes nothing new";
    layout->ReplaceStrip(Input(3), 0, 1);
    EXPECT_TRUE(kept.isNull());
    EXPECT_EQ(Keys(layout->GetRows().first()).at(1), Input(3));
}

TEST_F(StripLayoutTest, ADropSpanningRowsReportsWrapOrCrop)
{
    auto layout = Layout(24);
    layout->AddNextRow();
    QSignalSpy wrap(layout.get(), &cStripLayoutManager::ReportDropWillWrap);
    QSignalSpy crop(layout.get(), &cStripLayoutManager::ReportDropWillCrop);
    struct sCase
    {
        int mRow;
        UBYTE mIndex;
        UBYTE mCount;
        bool mWrap;
        bool mCrop;
    };
    const sCase cases[] = {
        {0, 22, 5, true, false}, // spills into the second row
        {1, 22, 5, false, true}, // runs out of rows
        {0, 19, 5, false, false}, // fits its row
        {1, 22, 1, false, false}, // a single strip never spans rows
    };
    for (const sCase& c : cases) {
        layout->ValidateTargetPosition(layout->GetRows().at(c.mRow), c.mIndex, c.mCount);
        ASSERT_EQ(wrap.count(), 1);
        ASSERT_EQ(crop.count(), 1);
        EXPECT_EQ(wrap.takeFirst().at(0).toBool(), c.mWrap) << c.mRow << " " << int(c.mIndex);
        EXPECT_EQ(crop.takeFirst().at(0).toBool(), c.mCrop) << c.mRow << " " << int(c.mIndex);
    }
}

TEST_F(StripLayoutTest, DroppedKeysLandAtTheTargetSlotAndADropOutsideIsDiscarded)
{
    auto layout = Layout(4, 0, false, true);
    layout->resize(726, 460);
    layout->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layout.get()));
    EXPECT_TRUE(layout->IsHintShown()) << "an interactive empty layout asks for strips";
    for (int n = 1; n <= 6; ++n)
        layout->AddStrip(Strip(Input(n)));
    EXPECT_FALSE(layout->IsHintShown());
    QCoreApplication::processEvents();
    cStripLayoutRow* first = layout->GetRows().at(0);
    cStripLayoutRow* second = layout->GetRows().at(1);
    cStripLayoutTargetSlot* slot = layout->GetTargetSlot();

    // Over the second row's free slot the target is inserted there.
    const QPoint free = second->GetStripAtIndex(1)->geometry().center() + QPoint(60, 0);
    layout->DragEnter(second, free, DOD_EXTERNAL, 1);
    EXPECT_EQ(slot->GetTargetMode(), cStripLayoutTargetSlot::TARGET_INSERTED);
    EXPECT_EQ(slot->GetTargetIndex(), 2);
    EXPECT_EQ(slot->GetFill(), QColor(50, 255, 50, 150));
    QCoreApplication::processEvents();
    SavePicture(layout.get(), "strip-layout-target-slot");
    layout->DragMove(second, free, DOD_EXTERNAL, 1);
    EXPECT_EQ(second->GetStrips().indexOf(slot), 2) << "the same place again leaves the slot alone";

    // Over the full first row it overlays the strips it would replace.
    const QPoint onB = first->GetStripAtIndex(1)->geometry().center();
    layout->DragMove(first, onB, DOD_EXTERNAL, 2);
    EXPECT_EQ(slot->GetTargetMode(), cStripLayoutTargetSlot::TARGET_OVERLAY);
    EXPECT_EQ(second->GetStrips().indexOf(slot), -1) << "taken out of its old place";
    EXPECT_EQ(slot->geometry().left(), first->GetStripAtIndex(1)->geometry().left());
    EXPECT_EQ(slot->geometry().right(), first->GetStripAtIndex(2)->geometry().right());
    QSignalSpy changed(layout.get(), &cStripLayoutManager::DropOperationChangedInternalState);
    layout->DropEventReceived({Input(9), Input(10)});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Keys(first), (std::vector<sChannelStripKey>{Input(1), Input(9), Input(10), Input(4)}));
    EXPECT_EQ(slot->GetTargetMode(), cStripLayoutTargetSlot::TARGET_IDLE);
    EXPECT_EQ(slot->parentWidget(), layout.get());

    // Left again before the drop: the keys are discarded and the slot goes.
    layout->DragEnter(second, free, DOD_EXTERNAL, 1);
    layout->DragLeave(second);
    EXPECT_EQ(slot->GetDestination(), DOD_EXTERNAL);
    layout->DropEventReceived({Input(11)});
    EXPECT_EQ(Keys(second), (std::vector<sChannelStripKey>{Input(5), Input(6)}));
    EXPECT_FALSE(slot->isVisible());

    // Keys for a slot that is idle are refused.
    slot->AddStripsAtTarget(QList<sChannelStripKey>{Input(12)});
    EXPECT_EQ(Log().CountErrors("Drop target has become invalid"), 1);
}

TEST_F(StripLayoutTest, ARowBeingDeletedTakesNeitherTheTargetSlotNorABadIndexDown)
{
    auto layout = Layout(4);
    for (int n = 1; n <= 6; ++n)
        layout->AddStrip(Strip(Input(n)));
    cStripLayoutRow* second = layout->GetRows().at(1);
    layout->DragEnter(second, QPoint(400, 10), DOD_EXTERNAL, 1);
    ASSERT_EQ(layout->GetTargetSlot()->GetTargetMode(), cStripLayoutTargetSlot::TARGET_INSERTED);
    layout->DeleteLastRow();
    ASSERT_EQ(layout->GetRows().size(), 1);
    EXPECT_EQ(layout->GetTargetSlot()->parentWidget(), layout.get()) << "the slot came home first";
    EXPECT_EQ(layout->GetTargetSlot()->GetTargetMode(), cStripLayoutTargetSlot::TARGET_IDLE);

    // A row without strips, a place without a strip, strips without width: traced, harmless.
    layout->Clear();
    cStripLayoutRow* row = layout->GetRows().first();
    QPointer<cChannelStripWidget> given = Strip(Input(1));
    EXPECT_EQ(row->ExchangeStrip(0, given), nullptr);
    EXPECT_TRUE(given.isNull());
    EXPECT_EQ(Log().CountErrors("Exchanging a strip into a row without strips"), 1);
    layout->ReplaceStrip(Strip(Input(2)), 0, 3);
    EXPECT_EQ(Log().CountErrors("No strip at row 0, index 3 to replace"), 1);
    row->InsertStrip(0, Strip(Input(3)));
    row->InsertStrip(1, Strip(Input(4)));
    for (cChannelStripWidget* strip : row->GetStrips())
        strip->setGeometry(10, 0, 0, 0);
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(10, 5)), 0);
    EXPECT_EQ(Log().CountErrors("Row of 2 strips without width"), 1);
    cChannelStripWidget stranger(Input(5), sChannelStripWidgetStyle());
    row->DeleteStrip(&stranger);
    EXPECT_EQ(Log().CountErrors("Trying to RemoveStrip() where Strip does not exist"), 1);
}

TEST_F(StripLayoutTest, TheIndexUnderAPointIsKeptInsideTheRow)
{
    auto layout = Layout(4);
    cStripLayoutRow* row = layout->GetRows().first();
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(100, 0)), 0) << "an empty row";
    for (int n = 0; n < 4; ++n) {
        row->InsertStrip(UBYTE(n), Strip(Input(n + 1)));
        row->GetStripAtIndex(UBYTE(n))->setGeometry(100 + 50 * n, 0, 48, 90);
    }
    const struct
    {
        int mX;
        int mIndex;
    } cases[] = { // a pitch of (250 + 48 - 100) / 4 = 49
        {50, 0}, {100, 0}, {148, 0}, {150, 1}, {260, 3}, {400, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(c.mX, 10)), c.mIndex) << c.mX;
}

TEST_F(StripLayoutTest, BlockSelectOffDeselectsAndEmptiesTheDragQueueOnModeZeroOnly)
{
    cQueueingProducer producer;
    std::unique_ptr<cChannelStripWidget> first(Strip(Input(3)));
    std::unique_ptr<cChannelStripWidget> second(Strip(Input(7)));
    producer.Queue(first.get());
    producer.Queue(second.get());
    QSignalSpy selection(&producer, &cStripDragProducer::DragSelectionChanged);

    producer.BlockSelectModeChanged(1);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.takeFirst().at(0).value<UBYTE>(), 2) << "the queue is kept and reported";
    EXPECT_TRUE(first->IsSelected());
    EXPECT_EQ(producer.GetDraggedStrips(), (QList<sChannelStripKey>{Input(3), Input(7)}));

    producer.BlockSelectModeChanged(0);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.takeFirst().at(0).value<UBYTE>(), 0);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_TRUE(producer.GetDraggedStrips().isEmpty());

    // Only a subclass can tell a block; the producer itself says so and gives the two back.
    EXPECT_EQ(producer.GetBlock(first.get(), second.get()), (QList<cChannelStripWidget*>{first.get(), second.get()}));
    EXPECT_EQ(Log().CountErrors("Must subclass cStripDragProducer to define block select functionality."), 1);
}

// A row's marks stand either side of its strips, hidden until its first strip and hidden again
// when its last strip goes.
TEST_F(StripLayoutTest, ARowShowsItsMeterLabelsWithItsFirstStrip)
{
    auto layout = Layout(2);
    layout->resize(200, 211);
    layout->show();
    layout->AddNextRow();
    ASSERT_EQ(layout->GetRows().size(), 2);
    cStripLayoutRow* row = layout->GetRows().first();
    cStripLayoutRow* empty = layout->GetRows().last();
    ASSERT_NE(row->GetLeftLabels(), nullptr);
    EXPECT_FALSE(row->AreMeterLabelsShown());

    row->InsertStrip(0, Strip({CST_INPUT, 0}));
    QCoreApplication::processEvents();
    cStripLayoutRowLabels* left = row->GetLeftLabels();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(row->AreMeterLabelsShown());
    EXPECT_TRUE(left->isVisible());
    auto* right = row->findChild<cStripLayoutRowLabels*>(QStringLiteral("mRightMeterLabels"));
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->isVisible());
    const cChannelStripWidget* strip = row->GetStrips().first();
    EXPECT_LE(left->geometry().right(), strip->x()) << "left of the strips";
    EXPECT_GE(right->x(), strip->geometry().right());
    EXPECT_EQ(left->width(), 15);
    ASSERT_NE(empty->GetLeftLabels(), nullptr);
    EXPECT_FALSE(empty->AreMeterLabelsShown()) << "nothing in it yet";

    delete row->TakeStripAt(0, false);
    EXPECT_FALSE(row->AreMeterLabelsShown());
    EXPECT_EQ(row->GetLeftLabels(), left) << "kept, hidden";
    EXPECT_FALSE(left->isVisibleTo(row));
}

TEST_F(StripLayoutTest, TheMeterLabelsMarkTheirLevelsOnTheMeterScale)
{
    cStripLayoutRowLabels labels;
    labels.resize(15, 211);
    labels.UpdatePositions();
    // 113 pixels of meter from -30 dB to +18 dB; each label centred 5 pixels below its mark.
    const int expected[] = {113 - 94 - 5, 38, 113 - 47 - 5, 113 - 23 - 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(labels.GetLabel(i)->y(), expected[i]) << labels.GetLabel(i)->GetText().toStdString();
    EXPECT_EQ(labels.GetLabel(1)->GetText(), QStringLiteral("0"));
    labels.resize(15, 40);
    labels.UpdatePositions();
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(labels.GetLabel(i)->y(), 40) << "a column shorter than a strip's frame has no meter to mark";
}

} // namespace
