#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

namespace {

bool HoldsTheAMMBank(const cSouthMeterConfigData* config)
{
    return config != nullptr && config->mBank == SOUTH_METER_BANK_AMM;
}

} // namespace

cSouthMeterDisplayHolder::cSouthMeterDisplayHolder(int viewIndex, const cSouthMeterConfigData* config,
                                                   QWidget* parent)
    : QWidget(parent)
    , cSouthConfigurable(cSouthMeterDisplayBase::RecordOrDefault(config))
    , mViewIndex(viewIndex)
{
    setObjectName(QStringLiteral("SouthMeterDisplayHolder"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    RecreateDisplay(dynamic_cast<const cSouthMeterConfigData*>(&GetConfig()));
}

cSouthMeterDisplayHolder::~cSouthMeterDisplayHolder()
{
    delete mDisplay.data();
}

void cSouthMeterDisplayHolder::RecreateDisplay(const cSouthMeterConfigData* config)
{
    delete mDisplay.data();
    if (HoldsTheAMMBank(config))
        mDisplay = new cSouthAMMMeterDisplay(mViewIndex, config, this);
    else
        mDisplay = new cSouthMeterDisplay(mViewIndex, config, this);
    mDisplay->setGeometry(rect());
    mDisplay->show();
}

void cSouthMeterDisplayHolder::Reconfigure()
{
    const auto* config = dynamic_cast<const cSouthMeterConfigData*>(&GetConfig());
    if (config == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unexpected data type");
        return;
    }
    const bool showsAMM = mDisplay != nullptr && HoldsTheAMMBank(mDisplay->MeterConfig());
    if (mDisplay != nullptr && showsAMM == HoldsTheAMMBank(config))
        mDisplay->SetConfig(*config);
    else
        RecreateDisplay(config);
}

void cSouthMeterDisplayHolder::showEvent(QShowEvent* event)
{
    if (mDisplay != nullptr)
        mDisplay->show();
    QWidget::showEvent(event);
}

void cSouthMeterDisplayHolder::hideEvent(QHideEvent* event)
{
    if (mDisplay != nullptr)
        mDisplay->hide();
    QWidget::hideEvent(event);
}

void cSouthMeterDisplayHolder::resizeEvent(QResizeEvent* event)
{
    if (mDisplay != nullptr)
        mDisplay->setGeometry(rect());
    QWidget::resizeEvent(event);
}

#include "moc_SouthMeterDisplayHolder.cpp"
