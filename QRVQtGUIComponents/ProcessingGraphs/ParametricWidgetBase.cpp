#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetBase.h"

#include "QRVQtGUIComponents/ProcessingGraphs/CurveData.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cParametricWidgetBase::cParametricWidgetBase(QWidget* parent)
    : cSingleTouchWidget(parent)
    , mGraph(std::make_unique<cPEQGraph>())
{
}

cParametricWidgetBase::~cParametricWidgetBase() = default;

void cParametricWidgetBase::RequestSPlaneCalculation(cCurveData* curve)
{
    if (curve != nullptr)
        curve->MarkForRecalculation();
    cDrawingUtility::Update(this);
}

#include "moc_ParametricWidgetBase.cpp"
