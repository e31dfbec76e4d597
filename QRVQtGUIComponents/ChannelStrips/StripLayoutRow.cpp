#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRowLabels.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBoxLayout>
#include <QSpacerItem>

#include <algorithm>

// The row's form, at the 1024 x 768 design size.
struct Ui_cStripLayoutRow
{
    QHBoxLayout* horizontalLayout = nullptr;
    cStripLayoutRowLabels* mLeftMeterLabels = nullptr;
    QVBoxLayout* mParentLayout = nullptr;
    QHBoxLayout* mStripLayout = nullptr;
    cStripLayoutRowLabels* mRightMeterLabels = nullptr;

    void setupUi(QWidget* row)
    {
        row->setObjectName(QStringLiteral("cStripLayoutRow"));
        row->resize(726, 211);
        horizontalLayout = new QHBoxLayout(row);
        horizontalLayout->setSpacing(3);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        mLeftMeterLabels = MakeLabels(row, QStringLiteral("mLeftMeterLabels"));
        horizontalLayout->addWidget(mLeftMeterLabels);
        mParentLayout = new QVBoxLayout();
        mParentLayout->setSpacing(20);
        mStripLayout = new QHBoxLayout();
        mStripLayout->setSpacing(2);
        mParentLayout->addLayout(mStripLayout);
        horizontalLayout->addLayout(mParentLayout, 1);
        mRightMeterLabels = MakeLabels(row, QStringLiteral("mRightMeterLabels"));
        horizontalLayout->addWidget(mRightMeterLabels);
        horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }

    static cStripLayoutRowLabels* MakeLabels(QWidget* row, const QString& name)
    {
        auto* labels = new cStripLayoutRowLabels(row);
        labels->setObjectName(name);
        labels->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        labels->setMinimumSize(15, 0);
        return labels;
    }
};

cStripLayoutRow::cStripLayoutRow(bool fillWithBlanks, UBYTE stripsPerRow, bool showMeterLabels,
                                 cStripLayoutManager* manager)
    : QWidget(manager)
    , mFillWithBlanks(fillWithBlanks)
    , mStripsPerRow(stripsPerRow)
    , mShowMeterLabels(showMeterLabels)
    , mUi(std::make_unique<Ui_cStripLayoutRow>())
{
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleLayout(mUi->horizontalLayout);
    const int labelWidth = int(15 * cScreenScaling::GetScalingFactor());
    mUi->mLeftMeterLabels->setFixedWidth(labelWidth);
    mUi->mRightMeterLabels->setFixedWidth(labelWidth);
    if (mFillWithBlanks) {
        const bool outlined = manager != nullptr && manager->IsBlockSelectAvailable();
        for (UBYTE slot = 0; slot < mStripsPerRow; ++slot)
            InsertStrip(slot, MakeBlank(outlined));
    }
    ShowLabels(false);
}

cStripLayoutRow::~cStripLayoutRow() = default;

cStripLayoutManager* cStripLayoutRow::Manager() const
{
    return qobject_cast<cStripLayoutManager*>(parentWidget());
}

cChannelStripWidget* cStripLayoutRow::MakeBlank(bool outlined) const
{
    sChannelStripWidgetStyle style;
    style.mOutlined = outlined;
    style.mTwoLineLabel = true;
    return new cChannelStripWidget(sChannelStripKey{}, style, nullptr, false);
}

bool cStripLayoutRow::IsOccupied(const cChannelStripWidget* strip)
{
    return strip != nullptr && (strip->GetShownKey().mChannelStripType != CST_NONE || strip->IsFixedWidthSpacer());
}

void cStripLayoutRow::ShowLabels(bool show)
{
    mUi->mLeftMeterLabels->setVisible(show);
    mUi->mRightMeterLabels->setVisible(show);
}

bool cStripLayoutRow::AreMeterLabelsShown() const
{
    return mUi->mLeftMeterLabels->isVisibleTo(this);
}

cStripLayoutRowLabels* cStripLayoutRow::GetLeftLabels() const
{
    return mUi->mLeftMeterLabels;
}

void cStripLayoutRow::InstallStrip(UBYTE index, cChannelStripWidget* strip)
{
    const int at = std::min(int(index), int(mStrips.size()));
    mUi->mStripLayout->insertWidget(at, strip, 1);
    mStrips.insert(at, strip);
}

void cStripLayoutRow::AddStripToLayoutAtIndex(UBYTE index, cChannelStripWidget* strip)
{
    mUi->mStripLayout->insertWidget(std::min(int(index), mUi->mStripLayout->count()), strip, 1);
}

void cStripLayoutRow::RemoveStripFromLayout(cChannelStripWidget* strip)
{
    mUi->mStripLayout->removeWidget(strip);
}

void cStripLayoutRow::InsertStrip(UBYTE index, cChannelStripWidget* strip)
{
    if (strip == nullptr) {
        DebugErrTrace(TRACE_HERE, "No strip to insert");
        return;
    }
    InstallStrip(index, strip);
    strip->show();
    if (mStrips.size() > int(mStripsPerRow)) {
        cChannelStripWidget* surplus = TakeStripAt(mStripsPerRow, false);
        // The drop target holds no channel but is never thrown away as a blank: the layout
        // keeps using it, so it only moves on.
        if (IsOccupied(surplus) || qobject_cast<cStripLayoutTargetSlot*>(surplus) != nullptr) {
            if (mNextRow == nullptr)
                AddNextRow();
            if (mNextRow != nullptr)
                mNextRow->InsertStrip(0, surplus);
            else
                delete surplus;
        } else {
            delete surplus;
        }
    }
    if (mShowMeterLabels && !AreMeterLabelsShown())
        ShowLabels(true);
}

void cStripLayoutRow::AddStrip(cChannelStripWidget* strip)
{
    cStripLayoutRow* row = this;
    while (row->mStrips.size() >= int(row->mStripsPerRow) && IsOccupied(row->GetStripAtIndex(row->mStripsPerRow - 1))) {
        if (row->mNextRow == nullptr)
            row->AddNextRow();
        if (row->mNextRow == nullptr) {
            DebugErrTrace(TRACE_HERE, "No row to add the strip to");
            delete strip;
            return;
        }
        row = row->mNextRow;
    }
    row->InsertStrip(UBYTE(row->GetIndexOfLastNonBlank() + 1), strip);
}

void cStripLayoutRow::AddNextRow()
{
    cStripLayoutRow* last = this;
    while (last->mNextRow != nullptr)
        last = last->mNextRow;
    cStripLayoutManager* manager = Manager();
    if (manager == nullptr) {
        DebugErrTrace(TRACE_HERE, "A row outside a layout cannot add rows");
        return;
    }
    auto* row = new cStripLayoutRow(last->mFillWithBlanks, last->mStripsPerRow, last->mShowMeterLabels, manager);
    last->mNextRow = row;
    manager->AddRow(row);
}

bool cStripLayoutRow::DeleteLastRow()
{
    if (mNextRow == nullptr) {
        cStripLayoutManager* manager = Manager();
        if (manager != nullptr)
            manager->DeleteRow(this);
        else
            delete this;
        // Gone: nothing of this row may be touched now.
        return true;
    }
    if (mNextRow->DeleteLastRow())
        mNextRow = nullptr;
    return false;
}

cChannelStripWidget* cStripLayoutRow::TakeStripAt(UBYTE index, bool leaveBlank)
{
    if (int(index) >= mStrips.size()) {
        DebugErrTrace(TRACE_HERE, "No strip at index %d of the row", int(index));
        return nullptr;
    }
    cChannelStripWidget* strip = nullptr;
    if (leaveBlank) {
        strip = ExchangeStrip(index, MakeBlank(true));
    } else {
        strip = mStrips.takeAt(index);
        RemoveStripFromLayout(strip);
    }
    if (mStrips.isEmpty() && AreMeterLabelsShown())
        ShowLabels(false);
    return strip;
}

cChannelStripWidget* cStripLayoutRow::ExchangeStrip(UBYTE index, cChannelStripWidget* strip)
{
    const int count = mStrips.size();
    if (count == 0) {
        // No strip here to exchange: the index counts on from the next row.
        DebugErrTrace(TRACE_HERE, "Exchanging a strip into a row without strips");
        if (mNextRow != nullptr)
            return mNextRow->ExchangeStrip(index, strip);
        delete strip;
        return nullptr;
    }
    if (int(index) <= count - 1) {
        cChannelStripWidget* old = mStrips.takeAt(index);
        RemoveStripFromLayout(old);
        InstallStrip(index, strip);
        strip->show();
        return old;
    }
    if (mNextRow != nullptr)
        return mNextRow->ExchangeStrip(UBYTE(index - count), strip);
    delete strip;
    return nullptr;
}

void cStripLayoutRow::DeleteStrip(cChannelStripWidget* strip)
{
    for (cStripLayoutRow* row = this; row != nullptr; row = row->mNextRow) {
        const int index = row->mStrips.indexOf(strip);
        if (index >= 0) {
            delete row->TakeStripAt(UBYTE(index), false);
            return;
        }
    }
    DebugErrTrace(TRACE_HERE, "Trying to RemoveStrip() where Strip does not exist");
}

cChannelStripWidget* cStripLayoutRow::GetStripAtIndex(UBYTE index) const
{
    return int(index) < mStrips.size() ? mStrips.at(index) : nullptr;
}

bool cStripLayoutRow::LastSlotIsOccupied() const
{
    return mStripsPerRow > 0 && IsOccupied(GetStripAtIndex(UBYTE(mStripsPerRow - 1)));
}

UBYTE cStripLayoutRow::GetIndexAtCoordinates(QPoint point) const
{
    if (mStrips.isEmpty())
        return 0;
    const QRect first = mStrips.first()->geometry();
    const QRect last = mStrips.last()->geometry();
    const int count = mStrips.size();
    const int pitch = (last.x() + last.width() - first.x()) / count;
    int index = 0;
    if (point.x() > last.x() + last.width()) {
        index = count;
    } else if (point.x() < first.x()) {
        index = 0;
    } else if (pitch <= 0) {
        DebugErrTrace(TRACE_HERE, "Row of %d strips without width", count);
        index = 0;
    } else {
        index = (point.x() - first.x()) / pitch;
    }
    if (index < int(mStripsPerRow))
        return UBYTE(index);
    return mStripsPerRow > 0 ? UBYTE(mStripsPerRow - 1) : 0;
}

int cStripLayoutRow::GetIndexOfNextAvailableSlot() const
{
    if (!mFillWithBlanks)
        return mStrips.size() < int(mStripsPerRow) ? mStrips.size() : -1;
    for (int i = 0; i < mStrips.size(); ++i) {
        if (!IsOccupied(mStrips.at(i)))
            return i;
    }
    return -1;
}

int cStripLayoutRow::GetIndexOfLastNonBlank() const
{
    for (int i = mStrips.size() - 1; i >= 0; --i) {
        if (IsOccupied(mStrips.at(i)))
            return i;
    }
    return -1;
}

cStripLayoutRow* cStripLayoutRow::GetNextAvailableRow()
{
    cStripLayoutRow* row = this;
    while (row != nullptr) {
        if (row->mStrips.size() < int(row->mStripsPerRow) || !row->LastSlotIsOccupied())
            return row;
        if (row->mNextRow == nullptr)
            row->AddNextRow();
        row = row->mNextRow;
    }
    return nullptr;
}

#include "moc_StripLayoutRow.cpp"
