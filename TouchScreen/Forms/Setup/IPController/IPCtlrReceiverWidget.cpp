#include "TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kReceiverMargin = 11;
constexpr int kLayerLeftMargin = 25;
constexpr int kLayerRightMargin = 20;

} // namespace

cIPCtlrReceiverWidget::cIPCtlrReceiverWidget(QWidget* parent)
    : QWidget(parent)
    , mLayout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("IPCtlrReceiverWidget"));
    setFixedSize(cQRVScreenScaling::Truncated(kWidth), cQRVScreenScaling::Truncated(kHeight));
    mLayout->setContentsMargins(
        cQRVScreenScaling::Truncated(kReceiverMargin), cQRVScreenScaling::Truncated(kReceiverMargin),
        cQRVScreenScaling::Truncated(kReceiverMargin), cQRVScreenScaling::Truncated(kReceiverMargin));
}

cIPCtlrReceiverWidget::~cIPCtlrReceiverWidget() = default;

void cIPCtlrReceiverWidget::AddLayer(UBYTE layerIndex, cLayerWidget* layer)
{
    if (layer == nullptr)
        return;
    layer->GetReceiverLayout()->setContentsMargins(cQRVScreenScaling::Truncated(kLayerLeftMargin), 0,
                                                   cQRVScreenScaling::Truncated(kLayerRightMargin), 0);
    mLayout->addWidget(layer, 0, Qt::AlignLeft);
    mLayers.insert(layerIndex, layer);
}

void cIPCtlrReceiverWidget::SetShownLayer(UBYTE layerIndex)
{
    mShownLayer = layerIndex;
    for (auto it = mLayers.cbegin(); it != mLayers.cend(); ++it) {
        if (!it.value().isNull() && it.key() != layerIndex)
            it.value()->hide();
    }
    if (cLayerWidget* shown = mLayers.value(layerIndex))
        shown->show();
}

#include "moc_IPCtlrReceiverWidget.cpp"
