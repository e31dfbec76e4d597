#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"

cGateTypeWatcher::cGateTypeWatcher(const char* name, QObject* parent)
    : cModelTypeWatcher(name, parent, 0)
{
}

#include "moc_GateTypeWatcher.cpp"
