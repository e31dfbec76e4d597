#include "QtGUIComponents/Widgets/SquishableWidget.h"

const QChar gObjectNameIllegalChars[3] = {QChar('\n'), QChar('\''), QChar('\\')};

cSquishableWidget::cSquishableWidget(bool squishable, bool squishNominalParent, bool dynamicWidget,
                                     QWidget* parent)
    : QWidget(parent)
    , Squishable(squishable)
    , SquishNominalParent(squishNominalParent)
    , DynamicWidget(dynamicWidget)
{
}

void cSquishableWidget::SetDynamicName(QString baseName, unsigned char index)
{
    DynamicBaseName = baseName;
    DynamicWidget = true;
    setObjectName(QString("%1%2").arg(baseName).arg(index));
}

void cSquishableWidget::setObjectName(const QString& name)
{
    if (!name.isEmpty() && (name.at(0) == QChar('m') || name.at(0) == QChar('c')))
        QObject::setObjectName(name.mid(1));
    else
        QObject::setObjectName(name);
}

void cSquishableWidget::ClearObjectNameIllegalChars(QString& name)
{
    for (QChar illegal : gObjectNameIllegalChars)
        name.remove(illegal, Qt::CaseSensitive);
}

#include "moc_SquishableWidget.cpp"
