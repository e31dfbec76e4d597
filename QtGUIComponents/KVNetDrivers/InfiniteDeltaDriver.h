#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QObject>

class cExternalControllerManagerBase;
class cInfiniteDeltaDriver;
class cInfiniteRotaryWidget;

// Takes relative moves on its one parameter and hands them to its driver; it never sends.
class cInfiniteDeltaNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    // SWORD delta.
    static constexpr UWORD kDeltaParameter = PARAMETER_BASE + 0;

    cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver);
    ~cInfiniteDeltaNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cInfiniteDeltaDriver* mDriver;
};

class cInfiniteDeltaDriver : public cAudioDriver
{
public:
    explicit cInfiniteDeltaDriver(const char* name);
    ~cInfiniteDeltaDriver() override;

    virtual void WriteDelta(SWORD delta) = 0;
};

// Turns an endless rotary on screen by the deltas of the surface's external rotary.
class cInfiniteDeltaDriverQObject : public QObject, public cInfiniteDeltaDriver, public cControlData
{
    Q_OBJECT

public:
    cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* widget, const char* name, const cControlData& controlData);
    ~cInfiniteDeltaDriverQObject() override;

    void WriteDelta(SWORD delta) override;

public Q_SLOTS:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    void Bind(bool connect);

    cInfiniteRotaryWidget* mWidget;
    cExternalControllerManagerBase* mManager;
};
