#include "QtGUIComponents/KVNetDrivers/PEQDriverInterface.h"

cPEQDriverInterface::cPEQDriverInterface(QObject* parent)
    : QObject(parent)
{
}

cPEQDriverInterface::~cPEQDriverInterface() = default;

#include "moc_PEQDriverInterface.cpp"
