#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/IO/SocketLinks.h"

#include <QObject>

#include <memory>

class cQMLContinuousControllerBackend;
class cQtSignalSlotSwitchDriver;
class cSocketProxy;

// The input socket popup's microphone preamp controls (48 V, gain, pad, scene-recall safe): one
// set of drivers for the screen, linked to the real socket behind the shown proxy while a popup
// is open ("MicPreController" of "KVItems" 1.0, made only by the patching matrix widget).
class cMicPreController : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool pad READ pad WRITE setPad NOTIFY padChanged)
    Q_PROPERTY(bool phantomPower READ phantomPower WRITE setPhantomPower NOTIFY phantomPowerChanged)
    Q_PROPERTY(QObject* gainBackend READ gainBackend CONSTANT)
    Q_PROPERTY(bool safe READ safe WRITE setSafe NOTIFY safeChanged)

public:
    static constexpr UWORD kGainParameter = 0x1001;
    static constexpr UWORD kPhantomPowerParameter = 0x1003;
    static constexpr UWORD kPadParameter = 0x1004;
    // +5 dB to +60 dB, as (value - 0x8000) / 256.
    static constexpr UWORD kGainMinimum = 0x8500;
    static constexpr UWORD kGainMaximum = 0xBC00;

    cMicPreController(const cControlData& controlData, QObject* parent = nullptr);
    ~cMicPreController() override;

    bool pad() const;
    bool phantomPower() const;
    bool safe() const;
    QObject* gainBackend() const;
    cSocketProxy* GetSocket() const { return mSocket; }
    bool IsLinked() const { return mLinked; }
    cQtSignalSlotSwitchDriver* PadDriver() const { return mPad.get(); }
    cQtSignalSlotSwitchDriver* PhantomPowerDriver() const { return mPhantomPower.get(); }
    cQtSignalSlotSwitchDriver* SafeDriver() const { return mSafe.get(); }
    cQMLContinuousControllerBackend* GainBackend() const { return mGain.get(); }

public Q_SLOTS:
    void link(cSocketProxy* Socket);
    void unlink();
    void setPad(bool arg);
    void setPhantomPower(bool arg);
    void setSafe(bool safe);

Q_SIGNALS:
    void padChanged(bool arg);
    void phantomPowerChanged(bool arg);
    void safeChanged(bool safe);

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPad;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPhantomPower;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSafe;
    std::unique_ptr<cQMLContinuousControllerBackend> mGain;
    cSocketProxy* mSocket = nullptr;
    bool mLinked = false;
    cSocketLinks mLinks;
};
