#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

// Runs a shell command as RunShellCommand does: exit code, output and error output; false when the
// command could not be run or failed.
using tShellCommandRunner = std::function<bool(const QString& command, int* exitCode, QString* output,
                                               QString* errorText)>;

// The console's touch-screen tasks, the calibration and the sensor test, each run by a tool of
// the console's own operating system on every touch-screen device it finds through the device
// listings. On this operating system there are no such tools: RunTouchScreenCalibration does
// nothing and reports nothing.
class cTouchScreenCalibration : public QObject
{
    Q_OBJECT

public:
    enum eTask { TOUCHSCREEN_SENSOR_TEST = 0, TOUCHSCREEN_CALIBRATION = 1 };

    explicit cTouchScreenCalibration(QObject* parent);

    // Returns at once on this operating system, without a report.
    void RunTouchScreenCalibration(eTask task);
    // The task's tool folder; empty for a task there is none for.
    static QString GetWorkingDirectory(int task);
    // Finds the raw HID device of each touch-screen input through the three device listings,
    // stopping at the first listing that fails; completion is set once all three were read.
    void DetectHidraw();

    const QStringList& GetDeviceTokens() const { return mDeviceTokens; }
    bool IsDetectionComplete() const { return mDetectionComplete; }
    // For a test's listings in place of the shell's.
    void SetCommandRunner(tShellCommandRunner runner) { mRunner = std::move(runner); }

Q_SIGNALS:
    // 0 when every device's run succeeded (or there were none), -1 otherwise.
    void TouchscreenCalibrationFinished(int ExitCode);

private:
    QStringList mDeviceTokens;
    bool mDetectionComplete = false;
    tShellCommandRunner mRunner;
};

// Runs the sensor tester on every device in its own thread and reports the result once.
class cTouchScreenCalibrationWorkerThread : public QThread
{
    Q_OBJECT

public:
    cTouchScreenCalibrationWorkerThread(QObject* parent, const QString& workingDirectory,
                                        const QStringList& deviceTokens, tShellCommandRunner runner = {});

    // The command for one device.
    static QString SensorTestCommand(const QString& deviceToken, const QString& workingDirectory);

Q_SIGNALS:
    void TouchscreenCalibrationFinished(int ExitCode);

protected:
    void run() override;

private:
    const QString mWorkingDirectory;
    const QStringList mDeviceTokens;
    tShellCommandRunner mRunner;
};
