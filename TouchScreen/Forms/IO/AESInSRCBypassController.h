#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/IO/SocketLinks.h"

#include <QObject>

#include <memory>

class cQtSignalSlotSwitchDriver;
class cSocketProxy;

// The input socket popup's controls of a digital input: the sample-rate converter bypass and the
// scene-recall safe, linked to the real socket behind the shown proxy while a popup is open
// ("AESInSRCBypassController" of "KVItems" 1.0, made only by the patching matrix widget).
class cAESInSRCBypassController : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool srcBypass READ srcBypass WRITE setSrcBypass NOTIFY srcBypassChanged)
    Q_PROPERTY(bool safe READ safe WRITE setSafe NOTIFY safeChanged)

public:
    cAESInSRCBypassController(const cControlData& controlData, QObject* parent = nullptr);
    ~cAESInSRCBypassController() override;

    bool srcBypass() const;
    bool safe() const;
    cSocketProxy* GetSocket() const { return mSocket; }
    bool IsLinked() const { return mLinked; }
    cQtSignalSlotSwitchDriver* SRCBypassDriver() const { return mSRCBypass.get(); }
    cQtSignalSlotSwitchDriver* SafeDriver() const { return mSafe.get(); }

public Q_SLOTS:
    void link(cSocketProxy* Socket);
    void unlink();
    void setSrcBypass(bool arg);
    void setSafe(bool safe);

Q_SIGNALS:
    void srcBypassChanged(bool arg);
    void safeChanged(bool safe);

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSRCBypass;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSafe;
    cSocketProxy* mSocket = nullptr;
    bool mLinked = false;
    cSocketLinks mLinks;
};
