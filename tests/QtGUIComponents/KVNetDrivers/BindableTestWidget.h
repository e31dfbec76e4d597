#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Stands for any widget the external controller can hold: it writes down what its manager tells
// it, in order.
class cBindableTestWidget : public QObject
{
    Q_OBJECT

public:
    explicit cBindableTestWidget(const QString& name = QString()) { setObjectName(name); }

    QStringList mHeard;

public Q_SLOTS:
    void ConnectedToExternalControl() { mHeard.append("connected"); }
    void DisconnectedFromExternalControl() { mHeard.append("disconnected"); }
};
