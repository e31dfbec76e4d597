#pragma once

#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "TouchScreen/Forms/IO/SocketLinks.h"

class cSocketProxy;

// The output socket popup's sample-rate list of a digital output, linked to the real socket
// behind the shown proxy while a popup is open ("DigitalOutputSRCListBoxBackend" of "KVItems"
// 1.0, made only by the patching matrix widget, which names its driver).
class cDigitalOutputSRCListBoxBackend : public cQMLListBoxBackend
{
    Q_OBJECT

public:
    cDigitalOutputSRCListBoxBackend(const cControlData& controlData, const char* driverObjectName,
                                    QObject* parent = nullptr);
    ~cDigitalOutputSRCListBoxBackend() override;

    cSocketProxy* GetSocket() const { return mSocket; }
    bool IsLinked() const { return mLinked; }

public Q_SLOTS:
    void link(cSocketProxy* Socket);
    void unlink();

private:
    cSocketProxy* mSocket = nullptr;
    bool mLinked = false;
    cSocketLinks mLinks;
};
