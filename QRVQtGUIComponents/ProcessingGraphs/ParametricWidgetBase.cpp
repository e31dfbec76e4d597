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
    WakeValueWatchers();
    cDrawingUtility::Update(this);
}

void cParametricWidgetBase::AddValueWatcher(cNetObject& watcher)
{
    mValueWatchers.Add(watcher);
}

void cParametricWidgetBase::RemoveValueWatcher(cNetObject& watcher)
{
    mValueWatchers.Remove(watcher);
}

void cParametricWidgetBase::WakeValueWatchers()
{
    mValueWatchers.WakeAll();
}

#include "moc_ParametricWidgetBase.cpp"
