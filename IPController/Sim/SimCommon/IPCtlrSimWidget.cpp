#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"

#include "IPController/Sim/SimCommon/IPCtlrSimModel.h"
#include "IPController/Sim/SimCommon/IPCtlrSimObjectName.h"
#include "KVNet/Core/DebugTrace.h"

#include <QColor>
#include <QQmlContext>
#include <QUrl>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitIPCtlrSimResources()
{
    static const bool initialised = [] {
        Q_INIT_RESOURCE(IPCtlrSim);
        return true;
    }();
    Q_UNUSED(initialised);
}

cIPCtlrSimWidget::cIPCtlrSimWidget(eIPControllerType type, QSize size, float scalingFactor, const char* namePrefix,
                                   const cControlData& controlData, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cControlData(controlData)
    , mType(type)
    , mSize(size)
    , mChannelStrips(new QQmlObjectListModel<cIPCtlrSimChannelStripBackend>(this))
{
    InitIPCtlrSimResources();
    setFocusPolicy(Qt::NoFocus);
    qRegisterMetaType<QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*>(
        "QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*");
    qRegisterMetaType<cIPCtlrSimUtilityStripBackend*>("cIPCtlrSimUtilityStripBackend*");
    qRegisterMetaType<cQtSignalSlotIPCtlrBrightnessDriver*>("cQtSignalSlotIPCtlrBrightnessDriver*");

    const sIPCtlrSimModel* model = sIPCtlrSimModel::Of(type);
    if (model == nullptr)
        DebugErrTrace(TRACE_HERE, "Unknown app type: %d", int(type));
    for (int strip = 0; model != nullptr && strip < model->mStrips; ++strip)
        mChannelStrips->append(new cIPCtlrSimChannelStripBackend(strip, type, namePrefix, *this, this));
    if (model != nullptr && !model->mIsGPIOUnit)
        mUtilityStrip = new cIPCtlrSimUtilityStripBackend(type, namePrefix, *this, this);
    mBrightnessDriver = std::make_unique<cQtSignalSlotIPCtlrBrightnessDriver>(
        SimObjectName(*this, namePrefix, kSimBrightnessObjectName).mName);

    QQmlContext* context = Context();
    context->setContextProperty("_parent", this);
    context->setContextProperty("_tftConnectable",
                                GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL));
    context->setContextProperty("_tftActiveColour", QColor(247, 173, 52));
    context->setContextProperty("_overallWidth", double(size.width() * scalingFactor));
    context->setContextProperty("_overallHeight", double(size.height() * scalingFactor));
    context->setContextProperty("_screenScalingFactor", double(scalingFactor));
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    resize(int(size.width() * scalingFactor), int(size.height() * scalingFactor));
    if (model != nullptr) {
        context->setContextProperty("_stripWidth",
                                    double(scalingFactor * float(size.width()) * float(model->mStripWidthFactor)));
        setSource(QUrl(QString::fromLatin1(model->mScene)));
    } else {
        DebugErrTrace(TRACE_HERE, "Unknown app type: %d", int(type));
    }
    show();
}

// The back ends and the model go with the widget as its children, after the view has deleted
// the scene that binds to them.
cIPCtlrSimWidget::~cIPCtlrSimWidget() = default;

cIPCtlrSimChannelStripBackend* cIPCtlrSimWidget::GetStrip(int strip) const
{
    return strip >= 0 && strip < mChannelStrips->count() ? mChannelStrips->at(strip) : nullptr;
}

#include "moc_IPCtlrSimWidget.cpp"
