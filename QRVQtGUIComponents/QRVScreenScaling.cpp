#include "QRVQtGUIComponents/QRVScreenScaling.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include <cmath>

namespace {

const int kLargestWidgetSize = 16777215; // QWIDGETSIZE_MAX

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Positions and edges: c + trunc((f - 1) x c).
int Edge(int c)
{
    return c + static_cast<int>(std::trunc((Factor() - 1.0) * c));
}

int Truncated(int value)
{
    return static_cast<int>(std::trunc(Factor() * value));
}

int Rounded(int value)
{
    return qRound(Factor() * value);
}

int LimitTruncated(int value)
{
    const double scaled = Factor() * value;
    return scaled > kLargestWidgetSize ? kLargestWidgetSize : static_cast<int>(std::trunc(scaled));
}

} // namespace

int cQRVScreenScaling::Scaled(int length)
{
    return Rounded(length);
}

QRect cQRVScreenScaling::Scaled(int x, int y, int width, int height)
{
    return QRect(Rounded(x), Rounded(y), Rounded(width), Rounded(height));
}

QRect cQRVScreenScaling::GetScaledGeometry(int x, int y, int width, int height)
{
    return QRect(QPoint(Edge(x), Edge(y)), QPoint(Edge(x + width) - 1, Edge(y + height) - 1));
}

QRect cQRVScreenScaling::GetScaledGeometry(const QRect& rect)
{
    return QRect(QPoint(Edge(rect.left()), Edge(rect.top())),
                 QPoint(Edge(rect.right() + 1) - 1, Edge(rect.bottom() + 1) - 1));
}

bool cQRVScreenScaling::IsSelfScaling(const QWidget* widget)
{
    return widget->inherits("cChannelStripWidget") || widget->inherits("cStripDragSourcesFrame") ||
           widget->inherits("cBankWidget") || widget->inherits("cFlickableScrollArea");
}

void cQRVScreenScaling::ScaleWidget(QWidget* widget)
{
    if (widget == nullptr || Factor() == 1.0 || IsSelfScaling(widget))
        return;
    const QRect old = widget->geometry();
    const int left = Edge(old.left());
    const int top = Edge(old.top());
    widget->move(left, top);
    widget->setMinimumSize(Rounded(widget->minimumWidth()), Rounded(widget->minimumHeight()));
    widget->setMaximumSize(LimitTruncated(widget->maximumWidth()), LimitTruncated(widget->maximumHeight()));
    widget->setBaseSize(Rounded(widget->baseSize().width()), Rounded(widget->baseSize().height()));
    const int right = old.right() + static_cast<int>(std::trunc((Factor() - 1.0) * (old.right() + 1)));
    const int bottom = old.bottom() + static_cast<int>(std::trunc((Factor() - 1.0) * (old.bottom() + 1)));
    widget->resize(right - left + 1, bottom - top + 1);
    if (widget->layout() != nullptr)
        ScaleLayout(widget->layout());
}

void cQRVScreenScaling::ScaleLayout(QLayout* layout)
{
    if (layout == nullptr || Factor() == 1.0)
        return;
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(Truncated(margins.left()), Truncated(margins.top()), Truncated(margins.right()),
                               Truncated(margins.bottom()));
    if (QGridLayout* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setHorizontalSpacing(Truncated(grid->horizontalSpacing()));
        grid->setVerticalSpacing(Truncated(grid->verticalSpacing()));
    } else if (QFormLayout* form = qobject_cast<QFormLayout*>(layout)) {
        form->setHorizontalSpacing(Truncated(form->horizontalSpacing()));
        form->setVerticalSpacing(Truncated(form->verticalSpacing()));
    } else {
        layout->setSpacing(Truncated(layout->spacing()));
    }
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item == nullptr)
            continue;
        if (QSpacerItem* spacer = item->spacerItem())
            ScaleSpacer(spacer);
        else if (QLayout* nested = item->layout())
            ScaleLayout(nested);
    }
}

void cQRVScreenScaling::ScaleSpacer(QSpacerItem* spacer)
{
    if (spacer == nullptr)
        return;
    const QSize hint = spacer->sizeHint();
    const QSizePolicy policy = spacer->sizePolicy();
    spacer->changeSize(Truncated(hint.width()), Truncated(hint.height()), policy.horizontalPolicy(),
                       policy.verticalPolicy());
}

void cQRVScreenScaling::ScaleWidgetUIChildren(QWidget* widget)
{
    if (widget == nullptr || Factor() == 1.0 || IsSelfScaling(widget))
        return;
    const QObjectList children = widget->children();
    for (QObject* child : children) {
        QWidget* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget == nullptr)
            continue;
        ScaleWidgetUIChildren(childWidget);
        ScaleWidget(childWidget);
    }
}
