#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"

cCompressorTypeWatcher::cCompressorTypeWatcher(const char* name, QObject* parent)
    : cModelTypeWatcher(name, parent, 1)
{
}

#include "moc_CompressorTypeWatcher.cpp"
