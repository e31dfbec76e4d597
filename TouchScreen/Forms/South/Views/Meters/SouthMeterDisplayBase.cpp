#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"

#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"

#include <QQmlContext>

const cSouthConfigDataBase& cSouthMeterDisplayBase::RecordOrDefault(const cSouthMeterConfigData* config)
{
    static const cSouthMeterConfigData defaults;
    return config != nullptr ? static_cast<const cSouthConfigDataBase&>(*config) : defaults;
}

cSouthMeterDisplayBase::cSouthMeterDisplayBase(int viewIndex, const cSouthMeterConfigData* config, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cSouthConfigurable(RecordOrDefault(config))
    , mViewIndex(viewIndex)
{
    setObjectName(QStringLiteral("SouthMeterDisplayBase"));
    Context()->setContextProperty(QStringLiteral("_parent"), this);
    SetOpaqueLook();
}

cSouthMeterDisplayBase::~cSouthMeterDisplayBase() = default;

const cSouthMeterConfigData* cSouthMeterDisplayBase::MeterConfig() const
{
    return dynamic_cast<const cSouthMeterConfigData*>(&GetConfig());
}

void cSouthMeterDisplayBase::SetOpaqueLook()
{
    // The scene covers the whole widget: nothing behind it needs drawing.
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void cSouthMeterDisplayBase::showEvent(QShowEvent* event)
{
    Q_EMIT quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cSouthMeterDisplayBase::hideEvent(QHideEvent* event)
{
    Q_EMIT quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::hideEvent(event);
}

#include "moc_SouthMeterDisplayBase.cpp"
