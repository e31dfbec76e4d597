#include "TouchScreen/Core/QuickNameWidget.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/TouchScreen/Core/NameEntry/NameEntryFixture.h"
#include "tests/TouchScreen/Core/NameEntry/NameEntryTestSupport.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>

namespace {

class QuickNameWidgetTest : public cNameEntryFixture
{
protected:
    void SetUp() override
    {
        cNameEntryFixture::SetUp();
        Name(3, "Kick");
        Name(5, "Snare");
        mGrid = std::make_unique<cQuickNameWidget>(QUICK_NAME_CHANNEL);
        mGrid->resize(mGrid->minimumSizeHint().expandedTo(QSize(800, 110)));
        mGrid->show();
        mSelected = std::make_unique<QSignalSpy>(mGrid.get(), &cQuickNameWidget::QuickNameSelected);
        mChanged = std::make_unique<QSignalSpy>(Client(), &cQuickNameManagerClient::QuickNamesChanged);
    }
    void TearDown() override
    {
        mChanged.reset();
        mSelected.reset();
        mGrid.reset();
        cNameEntryFixture::TearDown();
    }

    std::unique_ptr<cQuickNameWidget> mGrid;
    std::unique_ptr<QSignalSpy> mSelected;
    std::unique_ptr<QSignalSpy> mChanged;
};

TEST_F(QuickNameWidgetTest, CellsFillTwoRowsOfEightWithStoreInTheLastPlace)
{
    for (int i = 0; i < cQuickNameWidget::kCellCount; ++i) {
        SCOPED_TRACE(i);
        cSwitchWidget* cell = mGrid->findChild<cSwitchWidget*>(QStringLiteral("Cell%1").arg(i));
        ASSERT_EQ(cell, mGrid->Cell(i));
        EXPECT_EQ(cell->size(), QSize(80, 35));
        EXPECT_EQ(cell->y(), mGrid->Cell(i < 8 ? 0 : 8)->y());
        EXPECT_EQ(cell->x(), mGrid->Cell(i % 8)->x());
    }
    EXPECT_LT(mGrid->Cell(0)->y(), mGrid->Cell(8)->y());
    EXPECT_LT(mGrid->Cell(6)->x(), mGrid->Cell(7)->x());
    EXPECT_EQ(mGrid->StoreButton()->geometry(), QRect(mGrid->Cell(7)->x(), mGrid->Cell(8)->y(), 80, 35));
    EXPECT_EQ(mGrid->StoreButton()->GetLabelText(), "Store");
    EXPECT_EQ(mGrid->Cell(3)->GetLabelText(), "Kick") << "the labels come from the client";
    EXPECT_EQ(mGrid->minimumSizeHint(), QSize(90, 45));
}

TEST_F(QuickNameWidgetTest, APressSelectsTheCellAndOffersItsName)
{
    Touch(mGrid->Cell(3));
    Touch(mGrid->Cell(5));
    EXPECT_EQ(mGrid->Cell(3)->mCurrentState.load(), 0);
    EXPECT_EQ(mGrid->Cell(5)->mCurrentState.load(), 1);
    EXPECT_EQ(mGrid->SelectedCell(), mGrid->Cell(5));
    ASSERT_EQ(mSelected->count(), 2);
    EXPECT_EQ(mSelected->at(1).at(0).toString(), "Snare");
    Touch(mGrid->Cell(5));
    EXPECT_EQ(mGrid->Cell(5)->mCurrentState.load(), 1) << "a second press keeps the cell selected";
    SavePictureOnGrey(mGrid.get(), "quick-name-grid");
}

TEST_F(QuickNameWidgetTest, StoreWritesTheTextIntoTheSelectedCellThroughTheSurface)
{
    QObject::connect(mGrid.get(), &cQuickNameWidget::RequestNewQuickName, mGrid.get(),
                     [this] { mGrid->QuickNameEditSetText(QStringLiteral("Lead Vocals")); });
    Touch(mGrid->Cell(5));
    Touch(mGrid->StoreButton());
    EXPECT_EQ(mGrid->Cell(5)->GetLabelText(), "Lead Vocals") << "shown at once";
    Settle();
    EXPECT_EQ(Stored(5), "Lead Voc");
    EXPECT_EQ(mGrid->Cell(5)->GetLabelText(), "Lead Voc") << "then the name as the surface kept it";

    // The same text again changes and sends nothing; the selection stays for the next store.
    mChanged->clear();
    mGrid->QuickNameEditSetText(QStringLiteral("Lead Voc"));
    Settle();
    EXPECT_EQ(mChanged->count(), 0);
    EXPECT_EQ(mGrid->SelectedCell(), mGrid->Cell(5));
}

TEST_F(QuickNameWidgetTest, StoreBeforeAnyPressDoesNothing)
{
    QSignalSpy requests(mGrid.get(), &cQuickNameWidget::RequestNewQuickName);
    Touch(mGrid->StoreButton());
    EXPECT_EQ(requests.count(), 1);
    mGrid->QuickNameEditSetText(QStringLiteral("Bass"));
    Settle();
    EXPECT_EQ(mChanged->count(), 0);
    for (int i = 0; i < cQuickNameWidget::kCellCount; ++i)
        EXPECT_NE(mGrid->Cell(i)->GetLabelText(), "Bass");
}

TEST_F(QuickNameWidgetTest, AForeignButtonIsTracedAndItsStoreRefusedByTheClient)
{
    cSwitchWidget stranger;
    cRecordingEventLogger traces;
    mGrid->CellReleased(&stranger);
    EXPECT_EQ(traces.CountErrors("A button has been linked that we have no record of!"), 1);
    EXPECT_EQ(mGrid->SelectedCell(), &stranger);
    mGrid->QuickNameEditSetText(QStringLiteral("Toms"));
    Settle();
    EXPECT_EQ(traces.CountErrors("Invalid quick name index: 255"), 1);
    EXPECT_EQ(mChanged->count(), 0);
    for (UBYTE i = 0; i < cQuickNameWidget::kCellCount; ++i)
        EXPECT_NE(Stored(i), "Toms");
}

} // namespace
