#pragma once

#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QLayout>
#include <QList>
#include <QRect>

class cBlockingOverlay;

// Keeps the widgets of one area in 18 layers over a base widget on layer 0, stacked so that a
// higher layer is always above a lower one and, within a layer, the widget added last is on top.
// It does not arrange its widgets: each keeps the rectangle it was added with. A blocking request
// puts a translucent overlay of the whole area under the widget, which reports presses that miss
// the widget to its slot ExternalCloseRequest(QPoint).
class cLayeredWidgetLayout : public QLayout
{
public:
    // Makes itself the host's layout; the rectangle sizes the overlays.
    cLayeredWidgetLayout(QRect geometry, QWidget* host);
    ~cLayeredWidgetLayout() override;

    void SetBaseWidget(QWidget* widget);
    void AddToLayer(sLayeredWidgetDetail detail);
    // Takes the widget off every layer that holds it; the widget itself is never deleted.
    void RemoveFromLayer(QWidget* widget);
    void ValidateStack();

    QRect LayoutGeometry() const { return mGeometry; }
    // The widgets of one layer in the order added (empty for a layer outside 0 to 17).
    QList<QWidget*> LayerWidgets(int layer) const;
    // The overlay under a blocking widget, or null.
    cBlockingOverlay* OverlayOf(QWidget* widget) const;

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

    // Overlays fade in when set; the program leaves it off.
    static bool ANIMATE_BLOCKING_LAYER_OPACITY;

private:
    static bool IsLayer(int layer) { return layer >= 0 && layer < UI_LAYER_COUNT; }
    bool Locate(int index, int& layer, int& position) const;
    void TakeEntry(int layer, int position);
    void Forget(QObject* widget);

    QRect mGeometry;
    QList<QList<QLayoutItem*>> mLayerItems;
    QList<QList<QWidget*>> mLayerWidgets;
};
