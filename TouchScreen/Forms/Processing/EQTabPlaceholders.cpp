#include "TouchScreen/Forms/Processing/EQTabPlaceholders.h"

cParametricForm::cParametricForm(const cControlData& controlData, bool fxReturn, QWidget* parent)
    : cPlaceholderForm(fxReturn ? QStringLiteral("FX Parametric") : QStringLiteral("Channel Parametric"), controlData,
                       parent)
    , mFXReturn(fxReturn)
{
}

cGraphicEQForm::cGraphicEQForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Graphic EQ"), controlData, parent)
{
}

cFiltersForm::cFiltersForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Filters"), controlData, parent)
{
}

void cFiltersForm::TryToTFTConnectFilter(bool lpf)
{
    mLastFilter = lpf ? 1 : 0;
}
