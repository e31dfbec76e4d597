#pragma once

#include <QObject>
#include <QString>

// Turns a control's value into a value text and a units text and announces them. The driver
// layer derives its format-driven interpreters from it; value widgets only listen.
class cValueInterpreterQObject : public QObject
{
    Q_OBJECT

public:
    explicit cValueInterpreterQObject(QObject* parent = nullptr) : QObject(parent) {}

    // Emits ValueTextChanged and UnitsTextChanged with the texts of the current value.
    virtual void Broadcast() = 0;

Q_SIGNALS:
    void ValueTextChanged(QString ValueText);
    void UnitsTextChanged(QString UnitsText);
    void ValueChanged();
};
