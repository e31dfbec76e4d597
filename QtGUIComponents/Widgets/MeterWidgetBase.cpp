#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

cMeterWidgetBase::cMeterWidgetBase(QWidget* parent) : cSquishableWidget(true, false, false, parent) {}

cMeterWidgetBase::~cMeterWidgetBase()
{
    SignalDeletion();
}

void cMeterWidgetBase::SetName(const char* name)
{
    setObjectName(QString::fromLatin1(name != nullptr ? name : ""));
}

void cMeterWidgetBase::SignalDeletion()
{
    Q_EMIT AboutToBeDeleted();
}

#include "moc_MeterWidgetBase.cpp"
