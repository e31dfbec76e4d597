#include "TouchScreen/Forms/Setup/Utility/TouchScreenCalibration.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace {

// Shell commands answered from a table: each listing's output, or a failure for one not in it.
struct sFakeShell
{
    std::map<QString, QString> mOutputs;
    QStringList mRun;
    QStringList mFailing;

    tShellCommandRunner Runner()
    {
        return [this](const QString& command, int* exitCode, QString* output, QString*) {
            mRun.append(command);
            const auto found = mOutputs.find(command);
            const bool fails = mFailing.contains(command) || (found == mOutputs.end() && mFailing.isEmpty());
            *exitCode = fails ? 1 : 0;
            *output = found != mOutputs.end() ? found->second : QString();
            return !fails;
        };
    }
};

TEST(TouchScreenCalibration, HasNothingToRunOnThisSystem)
{
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(0), "/home/qrv/bin/TestTouchScreen");
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(1), "/home/qrv/bin/CalibrateTouchScreen");
    EXPECT_EQ(cTouchScreenCalibration::GetWorkingDirectory(2), "");
    sFakeShell shell;
    cTouchScreenCalibration run(nullptr);
    run.SetCommandRunner(shell.Runner());
    QSignalSpy finished(&run, &cTouchScreenCalibration::TouchscreenCalibrationFinished);
    run.RunTouchScreenCalibration(cTouchScreenCalibration::TOUCHSCREEN_CALIBRATION);
    run.RunTouchScreenCalibration(cTouchScreenCalibration::TOUCHSCREEN_SENSOR_TEST);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(shell.mRun.isEmpty()) << "no command starts";
    // The shell's listings fail here at the first one.
    cTouchScreenCalibration calibration(nullptr);
    calibration.DetectHidraw();
    EXPECT_TRUE(calibration.GetDeviceTokens().isEmpty());
    EXPECT_FALSE(calibration.IsDetectionComplete());
}

// The touch-screen link leads to its input node, the input node to its parent device and the
// device to its raw HID node; a name that is not a plain node name never reaches a command.
TEST(TouchScreenCalibration, FindsTheRawDeviceOfEachTouchScreenThroughTheListings)
{
    sFakeShell shell;
    shell.mOutputs[QStringLiteral("ls -l /dev/input/ts_*")] =
        QStringLiteral("lrwxrwxrwx 1 root root 6 Jan 1 00:00 /dev/input/ts_0 -> event3\r\n\n"
                       "lrwxrwxrwx 1 root root 6 Jan 1 00:00 /dev/input/ts_1 -> event4\n");
    shell.mOutputs[QStringLiteral("ls -l /sys/class/input/")] = QStringLiteral(
        "lrwxrwxrwx 1 root root 0 Jan 1 00:00 event3 -> ../../devices/usb1/1-1/0003:0EEF:0001/input/input3/event3\f"
        "lrwxrwxrwx 1 root root 0 Jan 1 00:00 event4 -> ../../devices/usb1/1-2/0003:0EEF:0002/input/input4/event4\n"
        "lrwxrwxrwx 1 root root 0 Jan 1 00:00 event5 -> ../../devices/platform/keys/input/input5/event5\n");
    shell.mOutputs[QStringLiteral("ls -l /sys/class/hidraw/")] = QStringLiteral(
        "lrwxrwxrwx 1 root root 0 Jan 1 00:00 hidraw0 -> ../../devices/usb1/1-1/0003:0EEF:0001/hidraw/hidraw0\n"
        "lrwxrwxrwx 1 root root 0 Jan 1 00:00 x -> ../../devices/usb1/1-2/0003:0EEF:0002/hidraw/x;reboot\n");
    cTouchScreenCalibration calibration(nullptr);
    calibration.SetCommandRunner(shell.Runner());
    calibration.DetectHidraw();
    EXPECT_EQ(calibration.GetDeviceTokens(), QStringList{QStringLiteral("hidraw0")});
    EXPECT_TRUE(calibration.IsDetectionComplete());

    // A failing second listing stops the detection there.
    shell.mFailing = QStringList{QStringLiteral("ls -l /sys/class/input/")};
    shell.mRun.clear();
    calibration.DetectHidraw();
    EXPECT_EQ(shell.mRun.size(), 2);
    EXPECT_TRUE(calibration.GetDeviceTokens().isEmpty());
    EXPECT_FALSE(calibration.IsDetectionComplete());
}

// The worker runs the sensor tester on every device even after one fails, and reports once.
TEST(TouchScreenCalibration, TheWorkerRunsEveryDeviceAndReportsAFailure)
{
    struct sCase
    {
        QStringList mTokens;
        QStringList mFailing;
        int mResult;
    };
    const QString folder = cTouchScreenCalibration::GetWorkingDirectory(0);
    const QString second = cTouchScreenCalibrationWorkerThread::SensorTestCommand(QStringLiteral("hidraw1"), folder);
    EXPECT_EQ(second, "cd /home/qrv/bin/TestTouchScreen; sudo /home/qrv/bin/eSensorTester_x32 -p /dev/hidraw1 "
                      "-i /home/qrv/bin/TestTouchScreen/SensorTestDefault.ini");
    const QStringList three = {QStringLiteral("hidraw0"), QStringLiteral("hidraw1"), QStringLiteral("hidraw2")};
    for (const sCase& c : {sCase{{}, {}, 0}, sCase{three, {QStringLiteral("none")}, 0}, sCase{three, {second}, -1}}) {
        sFakeShell shell;
        shell.mFailing = c.mFailing;
        for (const QString& token : c.mTokens)
            shell.mOutputs[cTouchScreenCalibrationWorkerThread::SensorTestCommand(token, folder)] = QString();
        std::atomic<int> reports{0};
        std::atomic<int> result{1};
        cTouchScreenCalibrationWorkerThread worker(nullptr, folder, c.mTokens, shell.Runner());
        QObject::connect(
            &worker, &cTouchScreenCalibrationWorkerThread::TouchscreenCalibrationFinished, &worker,
            [&](int code) {
                result = code;
                ++reports;
            },
            Qt::DirectConnection);
        worker.start();
        ASSERT_TRUE(worker.wait(5000));
        EXPECT_EQ(reports.load(), 1);
        EXPECT_EQ(result.load(), c.mResult) << c.mTokens.size();
        EXPECT_EQ(shell.mRun.size(), c.mTokens.size());
    }
}

} // namespace
