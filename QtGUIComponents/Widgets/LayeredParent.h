#pragma once

#include <QRect>

class QWidget;

// The layer a widget is shown on, 0 (bottom) to 17 (top). Higher layers are always drawn above
// lower ones.
enum eUILayer : int
{
    UI_LAYER_0 = 0,
    UI_LAYER_1,
    UI_LAYER_2,
    UI_LAYER_3,
    UI_LAYER_4,
    UI_LAYER_5,
    UI_LAYER_6,
    UI_LAYER_7,
    UI_LAYER_8,
    UI_LAYER_9,
    UI_LAYER_10,
    UI_LAYER_11,
    UI_LAYER_12,
    UI_LAYER_13,
    UI_LAYER_14,
    UI_LAYER_15,
    UI_LAYER_16,
    UI_LAYER_17,
    UI_LAYER_COUNT
};

// One request to show a widget on a layer; the widget is not owned.
struct sLayeredWidgetDetail
{
    QWidget* Widget = nullptr;
    // In the coordinates of the layout's host widget.
    QRect Geometry;
    eUILayer Layer = UI_LAYER_0;
    // A translucent overlay under the widget swallows every press that misses it.
    bool Blocking = false;
};

// What can show widgets on layers: its own area (local) or the whole screen (global).
class cLayeredParent
{
public:
    virtual ~cLayeredParent() {}

    virtual void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromLocalLayer(QWidget* widget) = 0;
    virtual void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromGlobalLayer(QWidget* widget) = 0;
};
