#pragma once

#include <QObject>

// A widget that can hold a screen's rotary: it counts what its manager tells it.
class cBindableWidget : public QObject
{
    Q_OBJECT

public:
    int mConnects = 0;

public Q_SLOTS:
    void ConnectedToExternalControl() { ++mConnects; }
    void DisconnectedFromExternalControl() {}
};
