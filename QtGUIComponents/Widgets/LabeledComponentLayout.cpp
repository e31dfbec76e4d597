#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"

#include <QWidgetItem>

#include <algorithm>

namespace {
QSize AtLeastMinusOne(QSize size)
{
    return QSize(std::max(size.width(), -1), std::max(size.height(), -1));
}
} // namespace

cLabeledComponentLayout::cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget* parent)
    : QLayout(parent)
    , mAlignment(alignment)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

cLabeledComponentLayout::~cLabeledComponentLayout()
{
    delete mLabelItem;
    delete mComponentItem;
}

void cLabeledComponentLayout::SetLabel(QWidget* label)
{
    delete mLabelItem;
    mLabelItem = nullptr;
    if (label != nullptr) {
        addChildWidget(label);
        mLabelItem = new QWidgetItem(label);
    }
    invalidate();
}

void cLabeledComponentLayout::SetComponent(QWidget* component)
{
    if (component == nullptr)
        return;
    addChildWidget(component);
    addItem(new QWidgetItem(component));
}

void cLabeledComponentLayout::addItem(QLayoutItem* item)
{
    delete mComponentItem;
    mComponentItem = item;
    invalidate();
}

Qt::Orientations cLabeledComponentLayout::expandingDirections() const
{
    return {};
}

QSize cLabeledComponentLayout::minimumSize() const
{
    int w = -1;
    int h = -1;
    if (mComponentItem != nullptr) {
        const QSize hint = AtLeastMinusOne(mComponentItem->sizeHint());
        w = hint.width();
        h = hint.height();
    }
    if (mLabelItem != nullptr) {
        const QSize label = mLabelItem->minimumSize();
        w = std::max(w, label.width());
        h = h + spacing() + label.height();
    }
    const QMargins margins = contentsMargins();
    return QSize(w + margins.left() + margins.right(), h + margins.top() + margins.bottom());
}

void cLabeledComponentLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QSize component = mComponentItem != nullptr ? AtLeastMinusOne(mComponentItem->sizeHint()) : QSize(-1, -1);
    const QSize label = mLabelItem != nullptr ? AtLeastMinusOne(mLabelItem->minimumSize()) : QSize(-1, -1);
    const QMargins margins = contentsMargins();
    const int x0 = rect.left() + margins.left();
    const int y0 = rect.top() + margins.top();
    const int W = rect.width() - margins.left() - margins.right();
    const int H = rect.height() - margins.top() - margins.bottom();

    if (mLabelItem != nullptr) {
        const int x = W > label.width() ? x0 + (W - label.width()) / 2 : x0;
        const int y = mAlignment == LABEL_ABOVE ? y0 : y0 + H - label.height();
        mLabelItem->setGeometry(QRect(x, y, label.width(), label.height()));
    }
    if (mComponentItem != nullptr) {
        const int s = mLabelItem != nullptr ? spacing() + label.height() : 0;
        const int top = mAlignment == LABEL_ABOVE ? y0 + s : y0;
        int width = component.width();
        int height = component.height();
        const Qt::Orientations expanding = mComponentItem->expandingDirections();
        if (expanding & Qt::Horizontal)
            width = std::max(width, W);
        if (expanding & Qt::Vertical)
            height = std::max(height, H - s);
        const int x = W > width ? x0 + (W - width) / 2 : x0;
        mComponentItem->setGeometry(QRect(x, top, width, height));
    }
}

QLayoutItem* cLabeledComponentLayout::itemAt(int index) const
{
    if (index == 0)
        return mLabelItem;
    if (index == 1)
        return mComponentItem;
    return nullptr;
}

QLayoutItem* cLabeledComponentLayout::takeAt(int index)
{
    QLayoutItem* item = nullptr;
    if (index == 0) {
        item = mLabelItem;
        mLabelItem = nullptr;
    } else if (index == 1) {
        item = mComponentItem;
        mComponentItem = nullptr;
    }
    return item;
}

int cLabeledComponentLayout::count() const
{
    return (mLabelItem != nullptr ? 1 : 0) + (mComponentItem != nullptr ? 1 : 0);
}

QSize cLabeledComponentLayout::sizeHint() const
{
    return minimumSize();
}
