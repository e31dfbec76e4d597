#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

#include <QObject>

// The calibration screen's end of the surface's "Fader Calibration Manager": sends it enter,
// cancel, exit and calibrate-this-point, and reports each point the manager has calibrated. The
// points run from the top of the faders (0) to the bottom (4).
class cFaderCalibrationClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kEnter = 0x1000;
    static constexpr UWORD kCancel = 0x1001;
    static constexpr UWORD kExit = 0x1002;
    static constexpr UWORD kCalibrate = 0x1003;
    static constexpr UWORD kCalibrated = 0x1004;
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr const char* kManagerName = "Fader Calibration Manager";

    explicit cFaderCalibrationClient(const char* name);
    ~cFaderCalibrationClient() override;

    // Links this object's requests to the manager and the manager's reports back; one way each.
    void CreateAssignments();

    // GUI thread; each takes the messages-poll lock.
    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void Calibrate(UBYTE point);

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    // Syscall thread: the manager has calibrated that point. Carried as an int: the points'
    // enumeration lives with the surface's motor fader driver, which this library does not link.
    void Calibrated(int FaderCalibrationPoint);

private:
    void Send(UWORD method, const UBYTE* point);
};
