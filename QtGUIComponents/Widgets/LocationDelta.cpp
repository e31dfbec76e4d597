#include "QtGUIComponents/Widgets/LocationDelta.h"

#include <QWidget>

QString sLocationDelta::Description() const
{
    return QString("Delta:%1  X:%2 Y:%3").arg(Delta).arg(X).arg(Y);
}

void sWidgetLocation::UpdateIfCloser(QWidget* widget, sLocationDelta delta)
{
    if (delta.Delta < LocationDelta.Delta) {
        Widget = widget;
        LocationDelta = delta;
    }
}

QString sWidgetLocation::Description() const
{
    const QString name = Widget != nullptr ? Widget->objectName() : QStringLiteral("NULL");
    return QStringLiteral("Widget:\"%1\" -- %2").arg(name, LocationDelta.Description());
}
