#include "QRVQtGUIComponents/ProcessingGraphs/PreampModelTypeWatcher.h"

cPreampModelTypeWatcher::cPreampModelTypeWatcher(const char* name, QObject* parent)
    : cModelTypeWatcher(name, parent, 0)
{
}

#include "moc_PreampModelTypeWatcher.cpp"
