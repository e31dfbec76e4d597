#include "QRVQtGUIComponents/ProcessingGraphs/ZoomedContentObject.h"

cZoomedContentObject::cZoomedContentObject(QObject* parent)
    : QObject(parent)
{
}

double cZoomedContentObject::contentWidth(double) const
{
    return 0.0;
}

double cZoomedContentObject::contentHeight(double) const
{
    return 0.0;
}

#include "moc_ZoomedContentObject.cpp"
