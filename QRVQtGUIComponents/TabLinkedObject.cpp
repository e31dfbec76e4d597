#include "QRVQtGUIComponents/TabLinkedObject.h"

cTabLinkedObject::~cTabLinkedObject() = default;

bool cTabLinkedObject::TabCanClose()
{
    return true;
}

#include "moc_TabLinkedObject.cpp"
