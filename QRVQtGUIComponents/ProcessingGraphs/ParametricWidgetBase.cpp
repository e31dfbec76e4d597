#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetBase.h"

#include "QRVQtGUIComponents/ProcessingGraphs/CurveData.h"
#include "KVNet/Core/NetObject.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <algorithm>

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
    std::lock_guard<std::mutex> locker(mValueWatchersMutex);
    mValueWatchers.push_back(&watcher);
}

void cParametricWidgetBase::RemoveValueWatcher(cNetObject& watcher)
{
    std::lock_guard<std::mutex> locker(mValueWatchersMutex);
    mValueWatchers.erase(std::remove(mValueWatchers.begin(), mValueWatchers.end(), &watcher), mValueWatchers.end());
}

void cParametricWidgetBase::WakeValueWatchers()
{
    std::lock_guard<std::mutex> locker(mValueWatchersMutex);
    for (cNetObject* watcher : mValueWatchers)
        watcher->WakeForTicksFromAnyThread();
}

#include "moc_ParametricWidgetBase.cpp"
