#include "fuzz/TouchScreen/DeviceListings/DeviceListingsFuzzEntry.h"

#include "TouchScreen/Forms/Setup/Utility/TouchScreenCalibration.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

sDeviceListingsFuzzOutcome RunDeviceListingsFuzzInput(const UBYTE* data, size_t size)
{
    const QList<QByteArray> listings = QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\0');
    int asked = 0;
    cTouchScreenCalibration calibration(nullptr);
    calibration.SetCommandRunner([&](const QString&, int* exitCode, QString* output, QString*) {
        const int index = asked++;
        // The last part has no zero byte after it: that listing never completed.
        const bool ran = index < listings.size() - 1;
        *exitCode = ran ? 0 : 1;
        *output = ran ? QString::fromLocal8Bit(listings.at(index)) : QString();
        return ran;
    });
    calibration.DetectHidraw();

    sDeviceListingsFuzzOutcome outcome;
    outcome.mTokens = calibration.GetDeviceTokens().size();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    const QString folder = cTouchScreenCalibration::GetWorkingDirectory(0);
    for (const QString& token : calibration.GetDeviceTokens()) {
        const QString command = cTouchScreenCalibrationWorkerThread::SensorTestCommand(token, folder);
        if (!plain.match(token).hasMatch() || command.count(QLatin1Char(';')) != 1)
            outcome.mSafe = false;
    }
    if (calibration.IsDetectionComplete() != (asked == 3 && listings.size() > 3))
        outcome.mSafe = false;
    return outcome;
}
