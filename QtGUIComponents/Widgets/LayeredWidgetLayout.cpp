#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/BlockingOverlay.h"

#include <QPropertyAnimation>
#include <QWidget>
#include <QWidgetItem>

namespace {

const QColor kOverlayColour(25, 25, 25, 170);
const int kOverlayAlpha = 170;
const int kOverlayFadeMs = 130;

} // namespace

bool cLayeredWidgetLayout::ANIMATE_BLOCKING_LAYER_OPACITY = false;

cLayeredWidgetLayout::cLayeredWidgetLayout(QRect geometry, QWidget* host)
    : QLayout(host)
    , mGeometry(geometry)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
    for (int layer = 0; layer < UI_LAYER_COUNT; ++layer) {
        mLayerItems.append(QList<QLayoutItem*>());
        mLayerWidgets.append(QList<QWidget*>());
    }
}

cLayeredWidgetLayout::~cLayeredWidgetLayout()
{
    for (QList<QLayoutItem*>& items : mLayerItems)
        qDeleteAll(items);
}

void cLayeredWidgetLayout::SetBaseWidget(QWidget* widget)
{
    if (!mLayerWidgets[UI_LAYER_0].isEmpty())
        RemoveFromLayer(mLayerWidgets[UI_LAYER_0].first());
    sLayeredWidgetDetail detail;
    detail.Widget = widget;
    detail.Geometry = mGeometry;
    detail.Layer = UI_LAYER_0;
    detail.Blocking = false;
    AddToLayer(detail);
}

void cLayeredWidgetLayout::AddToLayer(sLayeredWidgetDetail detail)
{
    if (detail.Widget == nullptr) {
        DebugErrTrace(TRACE_HERE, "No widget to put on layer %d", static_cast<int>(detail.Layer));
        return;
    }
    if (!IsLayer(detail.Layer)) {
        DebugErrTrace(TRACE_HERE, "Layer %d of %s is outside 0 to 17", static_cast<int>(detail.Layer),
                      qPrintable(detail.Widget->objectName()));
        return;
    }
    QWidget* host = parentWidget();
    QWidget* widget = detail.Widget;
    const int layer = detail.Layer;

    if (detail.Blocking) {
        cBlockingOverlay* overlay = new cBlockingOverlay(kOverlayColour, host);
        overlay->setObjectName("BlockingLayerWidget for " + widget->objectName());
        overlay->setGeometry(mGeometry);
        widget->setParent(overlay);
        mLayerItems[layer].append(new QWidgetItem(overlay));
        ValidateStack();
        // Only a widget that can be asked to close is told about presses that miss it.
        if (widget->metaObject()->indexOfSlot("ExternalCloseRequest(QPoint)") >= 0)
            connect(overlay, SIGNAL(Pressed(QPoint)), widget, SLOT(ExternalCloseRequest(QPoint)));
        if (ANIMATE_BLOCKING_LAYER_OPACITY) {
            overlay->SetAlpha(0);
            overlay->show();
            QPropertyAnimation* fade = new QPropertyAnimation(overlay, "Alpha", overlay);
            fade->setDuration(kOverlayFadeMs);
            fade->setStartValue(0);
            fade->setEndValue(kOverlayAlpha);
            fade->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            overlay->SetAlpha(kOverlayAlpha);
            overlay->show();
        }
    } else {
        // A widget made in the host is not moved again: a move restyles it, children and all.
        if (widget->parentWidget() != host)
            widget->setParent(host);
        mLayerItems[layer].append(new QWidgetItem(widget));
        ValidateStack();
    }
    mLayerWidgets[layer].append(widget);
    // A widget deleted while it is on a layer leaves no dangling entry, nor an overlay that would
    // block the area for good.
    connect(widget, &QObject::destroyed, this, &cLayeredWidgetLayout::Forget, Qt::UniqueConnection);
    widget->setGeometry(detail.Geometry);
    widget->show();
}

void cLayeredWidgetLayout::RemoveFromLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    bool found = false;
    for (int layer = 0; layer < UI_LAYER_COUNT; ++layer) {
        const int position = mLayerWidgets[layer].indexOf(widget);
        if (position < 0)
            continue;
        found = true;
        QLayoutItem* item = mLayerItems[layer].at(position);
        TakeEntry(layer, position);
        if (item->widget() != widget) {
            QWidget* overlay = item->widget();
            widget->setParent(parentWidget());
            overlay->hide();
            overlay->disconnect();
            // Removal usually comes from the overlay's own press (an outside press closes the
            // popup), so it must not be deleted under its handler.
            overlay->deleteLater();
        } else {
            widget->hide();
        }
        delete item;
        ValidateStack();
    }
    if (found)
        disconnect(widget, &QObject::destroyed, this, &cLayeredWidgetLayout::Forget);
}

void cLayeredWidgetLayout::Forget(QObject* object)
{
    // The widget is being destroyed: only its address is still meaningful.
    for (int layer = 0; layer < UI_LAYER_COUNT; ++layer) {
        for (int position = mLayerWidgets[layer].size() - 1; position >= 0; --position) {
            if (mLayerWidgets[layer].at(position) != object)
                continue;
            QLayoutItem* item = mLayerItems[layer].at(position);
            TakeEntry(layer, position);
            QWidget* wrapped = item->widget();
            delete item;
            if (wrapped != nullptr && wrapped != object) {
                wrapped->hide();
                wrapped->deleteLater();
            }
        }
    }
}

void cLayeredWidgetLayout::TakeEntry(int layer, int position)
{
    mLayerWidgets[layer].removeAt(position);
    mLayerItems[layer].removeAt(position);
}

void cLayeredWidgetLayout::ValidateStack()
{
    QWidget* previous = nullptr;
    for (int layer = UI_LAYER_COUNT - 1; layer >= 0; --layer) {
        const QList<QLayoutItem*>& items = mLayerItems[layer];
        for (int position = items.size() - 1; position >= 0; --position) {
            QWidget* widget = items.at(position)->widget();
            if (widget == nullptr)
                continue;
            if (previous == nullptr)
                widget->raise();
            else
                widget->stackUnder(previous);
            previous = widget;
        }
    }
}

QList<QWidget*> cLayeredWidgetLayout::LayerWidgets(int layer) const
{
    return IsLayer(layer) ? mLayerWidgets[layer] : QList<QWidget*>();
}

cBlockingOverlay* cLayeredWidgetLayout::OverlayOf(QWidget* widget) const
{
    for (int layer = 0; layer < UI_LAYER_COUNT; ++layer) {
        const int position = mLayerWidgets[layer].indexOf(widget);
        if (position >= 0 && mLayerItems[layer].at(position)->widget() != widget)
            return static_cast<cBlockingOverlay*>(mLayerItems[layer].at(position)->widget());
    }
    return nullptr;
}

void cLayeredWidgetLayout::addItem(QLayoutItem*)
{
    // Widgets enter only through AddToLayer.
}

Qt::Orientations cLayeredWidgetLayout::expandingDirections() const
{
    return {};
}

QSize cLayeredWidgetLayout::minimumSize() const
{
    return mGeometry.size();
}

QSize cLayeredWidgetLayout::sizeHint() const
{
    return minimumSize();
}

bool cLayeredWidgetLayout::Locate(int index, int& layer, int& position) const
{
    if (index < 0)
        return false;
    for (layer = 0; layer < UI_LAYER_COUNT; ++layer) {
        if (index < mLayerItems[layer].size()) {
            position = index;
            return true;
        }
        index -= mLayerItems[layer].size();
    }
    return false;
}

QLayoutItem* cLayeredWidgetLayout::itemAt(int index) const
{
    int layer = 0;
    int position = 0;
    return Locate(index, layer, position) ? mLayerItems[layer].at(position) : nullptr;
}

QLayoutItem* cLayeredWidgetLayout::takeAt(int index)
{
    int layer = 0;
    int position = 0;
    if (!Locate(index, layer, position))
        return nullptr;
    QLayoutItem* item = mLayerItems[layer].at(position);
    TakeEntry(layer, position);
    return item;
}

int cLayeredWidgetLayout::count() const
{
    int total = 0;
    for (const QList<QLayoutItem*>& items : mLayerItems)
        total += items.size();
    return total;
}
