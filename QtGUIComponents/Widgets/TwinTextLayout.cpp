#include "QtGUIComponents/Widgets/TwinTextLayout.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QWidgetItem>

#include <algorithm>

cTwinTextLayout::cTwinTextLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

cTwinTextLayout::~cTwinTextLayout()
{
    DeleteItems();
}

void cTwinTextLayout::DeleteItems()
{
    delete mValueItem;
    delete mUnitsItem;
    mValueItem = nullptr;
    mUnitsItem = nullptr;
}

void cTwinTextLayout::SetTextDisplays(cTextDisplay* valueDisplay, cTextDisplay* unitsDisplay,
                                      cUIUtility::eAlignment alignment)
{
    DeleteItems();
    mValueDisplay = valueDisplay;
    mUnitsDisplay = unitsDisplay;
    if (valueDisplay != nullptr)
        mValueItem = new QWidgetItem(valueDisplay);
    if (unitsDisplay != nullptr)
        mUnitsItem = new QWidgetItem(unitsDisplay);
    mAlignment = alignment;
    invalidate();
}

int cTwinTextLayout::count() const
{
    return (mValueItem != nullptr ? 1 : 0) + (mUnitsItem != nullptr ? 1 : 0);
}

QLayoutItem* cTwinTextLayout::itemAt(int index) const
{
    // Qt walks the items by index until it gets none: a missing value item must not hide the
    // units item.
    if (index == 0)
        return mValueItem != nullptr ? mValueItem : mUnitsItem;
    if (index == 1 && mValueItem != nullptr)
        return mUnitsItem;
    return nullptr;
}

QLayoutItem* cTwinTextLayout::takeAt(int index)
{
    QLayoutItem* item = itemAt(index);
    if (item == nullptr)
        return nullptr;
    if (item == mValueItem) {
        mValueItem = nullptr;
        mValueDisplay = nullptr;
    } else {
        mUnitsItem = nullptr;
        mUnitsDisplay = nullptr;
    }
    return item;
}

QSize cTwinTextLayout::minimumSize() const
{
    // A missing display takes no room.
    const QSize value = mValueItem != nullptr ? mValueItem->minimumSize() : QSize(0, 0);
    const QSize units = mUnitsItem != nullptr ? mUnitsItem->minimumSize() : QSize(0, 0);
    const QMargins margins = contentsMargins();
    return QSize(value.width() + units.width() + margins.left() + margins.right(),
                 std::max(value.height(), units.height()) + margins.top() + margins.bottom());
}

void cTwinTextLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    cUIUtility::LayoutTwinTextDisplays(rect, mValueDisplay, mUnitsDisplay, mAlignment);
}

void cTwinTextLayout::FontSizeAdjusterChanged()
{
    cUIUtility::LayoutTwinTextDisplays(geometry(), mValueDisplay, mUnitsDisplay, mAlignment);
}

#include "moc_TwinTextLayout.cpp"
