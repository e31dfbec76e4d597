#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class cLayerWidget;

// The strips of the selected remote controller on the quick setup tab, one layer widget per
// layer stacked in one column of which only the shown layer is visible.
class cIPCtlrReceiverWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 120;

    explicit cIPCtlrReceiverWidget(QWidget* parent = nullptr);
    ~cIPCtlrReceiverWidget() override;

    // A layer already under that index is replaced in the map (not deleted).
    void AddLayer(UBYTE layerIndex, cLayerWidget* layer);
    // Shows that layer and hides the others; an index without a layer hides them all.
    void SetShownLayer(UBYTE layerIndex);

    // Null for an index without a layer.
    cLayerWidget* GetLayer(UBYTE layerIndex) const { return mLayers.value(layerIndex); }
    const QMap<UBYTE, QPointer<cLayerWidget>>& GetLayers() const { return mLayers; }
    UBYTE GetShownLayer() const { return mShownLayer; }

private:
    QVBoxLayout* mLayout;
    QMap<UBYTE, QPointer<cLayerWidget>> mLayers;
    UBYTE mShownLayer = 0;
};
