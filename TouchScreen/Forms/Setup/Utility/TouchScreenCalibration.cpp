#include "TouchScreen/Forms/Setup/Utility/TouchScreenCalibration.h"

#include "Common/Qt/ShellCommands.h"
#include "KVNet/Core/DebugTrace.h"

#include <QRegularExpression>

namespace {

tShellCommandRunner ShellRunner()
{
    return [](const QString& command, int* exitCode, QString* output, QString* errorText) {
        return RunShellCommand(command, exitCode, output, errorText, true, 0);
    };
}

// The listing's lines, without the empty ones.
QStringList Lines(const QString& listing)
{
    static const QRegularExpression breaks(QStringLiteral("[\\n]+|\\r|\\f"));
    return listing.split(breaks, Qt::SkipEmptyParts);
}

bool List(const tShellCommandRunner& runner, const char* command, QStringList& lines)
{
    int exitCode = 0;
    QString output;
    QString errorText;
    if (!runner(QString::fromLatin1(command), &exitCode, &output, &errorText)) {
        DebugTrace(TRACE_HERE, "%s failed (%d): %s", command, exitCode, qPrintable(errorText));
        return false;
    }
    lines = Lines(output);
    return true;
}

// What follows the first occurrence of the marker in the text; empty without it.
QString After(const QString& text, const QString& marker)
{
    const int at = text.indexOf(marker);
    return at < 0 ? QString() : text.mid(at + marker.size());
}

bool IsDeviceToken(const QString& token)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    return name.match(token).hasMatch();
}

} // namespace

cTouchScreenCalibration::cTouchScreenCalibration(QObject* parent)
    : QObject(parent)
    , mRunner(ShellRunner())
{
}

void cTouchScreenCalibration::RunTouchScreenCalibration(eTask task)
{
    // The touch-screen tools exist only on the console's own operating system.
    Q_UNUSED(task)
}

QString cTouchScreenCalibration::GetWorkingDirectory(int task)
{
    switch (task) {
    case TOUCHSCREEN_SENSOR_TEST:
        return QStringLiteral("/home/qrv/bin/TestTouchScreen");
    case TOUCHSCREEN_CALIBRATION:
        return QStringLiteral("/home/qrv/bin/CalibrateTouchScreen");
    default:
        return QString();
    }
}

void cTouchScreenCalibration::DetectHidraw()
{
    mDeviceTokens.clear();
    mDetectionComplete = false;
    QStringList touchScreens;
    QStringList inputs;
    QStringList hidraws;
    if (!List(mRunner, "ls -l /dev/input/ts_*", touchScreens) || !List(mRunner, "ls -l /sys/class/input/", inputs) ||
        !List(mRunner, "ls -l /sys/class/hidraw/", hidraws))
        return;

    const QString arrow = QStringLiteral(" -> ");
    for (const QString& link : touchScreens) {
        const QString target = After(link, arrow);
        if (target.isEmpty())
            continue;
        const QString entry = QStringLiteral(" %1 -> ").arg(target);
        for (const QString& input : inputs) {
            const QString devicePath = After(input, entry);
            const int inputAt = devicePath.indexOf(QLatin1String("/input/"));
            if (inputAt < 0)
                continue;
            const QString parent = devicePath.left(inputAt);
            for (const QString& hidraw : hidraws) {
                if (parent.isEmpty() || !hidraw.contains(parent))
                    continue;
                const QString token = After(After(hidraw, parent), QStringLiteral("/hidraw/"));
                // The token goes into a shell command: a device node's name and nothing else.
                if (!IsDeviceToken(token)) {
                    if (!token.isEmpty())
                        DebugErrTrace(TRACE_HERE, "Not a device node name: %s", qPrintable(token));
                    continue;
                }
                DebugTrace(TRACE_HERE, "HidrawToken: %s", qPrintable(token));
                mDeviceTokens.append(token);
            }
        }
    }
    mDetectionComplete = true;
}

cTouchScreenCalibrationWorkerThread::cTouchScreenCalibrationWorkerThread(QObject* parent,
                                                                         const QString& workingDirectory,
                                                                         const QStringList& deviceTokens,
                                                                         tShellCommandRunner runner)
    : QThread(parent)
    , mWorkingDirectory(workingDirectory)
    , mDeviceTokens(deviceTokens)
    , mRunner(runner ? std::move(runner) : ShellRunner())
{
}

QString cTouchScreenCalibrationWorkerThread::SensorTestCommand(const QString& deviceToken,
                                                               const QString& workingDirectory)
{
    return QStringLiteral("cd %2; sudo /home/qrv/bin/eSensorTester_x32 -p /dev/%1 -i %2/SensorTestDefault.ini")
        .arg(deviceToken, workingDirectory);
}

void cTouchScreenCalibrationWorkerThread::run()
{
    int result = 0;
    for (const QString& token : mDeviceTokens) {
        int exitCode = 0;
        QString output;
        QString errorText;
        if (!mRunner(SensorTestCommand(token, mWorkingDirectory), &exitCode, &output, &errorText))
            result = -1;
    }
    Q_EMIT TouchscreenCalibrationFinished(result);
}

#include "moc_TouchScreenCalibration.cpp"
