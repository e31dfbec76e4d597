#include "QtGUIComponents/Widgets/SwitchControl.h"

cSwitchControlObject::~cSwitchControlObject()
{
    Q_EMIT AboutToBeDeleted();
}

void cSwitchControlObject::SetName(const char* name)
{
    QObject::setObjectName(QString::fromLatin1(name));
}

void cSwitchControlObject::SignalDeletion()
{
    Q_EMIT AboutToBeDeleted();
}

cSwitchControlWidget::~cSwitchControlWidget()
{
    Q_EMIT AboutToBeDeleted();
}

void cSwitchControlWidget::SetName(const char* name)
{
    setObjectName(QString::fromLatin1(name));
}

void cSwitchControlWidget::SignalDeletion()
{
    Q_EMIT AboutToBeDeleted();
}

#include "moc_SwitchControl.cpp"
