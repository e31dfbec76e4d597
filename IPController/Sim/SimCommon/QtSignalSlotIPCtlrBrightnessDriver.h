#pragma once

#include "IPController/Common/IPCtlrBrightnessDriverBase.h"

#include <QObject>

// The simulator's brightness object: it takes the manager's brightness words and shows every
// colour unchanged, so it stores nothing and announces nothing.
class cQtSignalSlotIPCtlrBrightnessDriver : public QObject, public cIPCtlrBrightnessDriverBase
{
    Q_OBJECT

public:
    explicit cQtSignalSlotIPCtlrBrightnessDriver(const char* name = kObjectName, QObject* parent = nullptr);
    ~cQtSignalSlotIPCtlrBrightnessDriver() override;

    void SetBrightnessValue(UWORD screens, UWORD keys, UWORD leds) override;

Q_SIGNALS:
    void BrightnessValueChanged();
};
