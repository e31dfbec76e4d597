// The defaults a dropped channel's strip is filled with, each kept as one decimal number in a
// small file of the data folder.
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr ULONG kHighestSoftFunction = NUMBER_OF_SOFT_FUNCTIONS - 1;
constexpr ULONG kHighestCCShiftFunction = IPCTLR_CC_SHIFT_PAN;

// The file's own name, as the traces give it.
QByteArray FileName(const QString& path)
{
    return QFileInfo(path).fileName().toLocal8Bit();
}

} // namespace

QString cIPCtlrUIManager::UpperKeyFunctionFilePath(bool rackSide)
{
    return rackSide ? cFileLocations::IPControllerStageBoxUpperKeyFunctionFilePath()
                    : cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath();
}

QString cIPCtlrUIManager::LowerKeyFunctionFilePath(bool rackSide)
{
    return rackSide ? cFileLocations::IPControllerStageBoxLowerKeyFunctionFilePath()
                    : cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath();
}

QString cIPCtlrUIManager::CCShiftFunctionFilePath()
{
    return cFileLocations::IPControllerDefaultCCShiftFunctionFilePath();
}

void cIPCtlrUIManager::SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool rackSide)
{
    mDefaultUpperFunction = function;
    WriteDefaultUpperKeyFunctionToFile(rackSide);
}

void cIPCtlrUIManager::SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool rackSide)
{
    mDefaultLowerFunction = function;
    WriteDefaultLowerKeyFunctionToFile(rackSide);
}

void cIPCtlrUIManager::SetDefaultCCShiftFunction(eIPControllerCCShiftFunction function)
{
    mDefaultCCShiftFunction = function;
    WriteDefaultCCShiftFunctionToFile();
}

void cIPCtlrUIManager::SetPAFLNumber(UBYTE paflNumber)
{
    // The surface's PAFL number is the surface discovery's.
    if (!mRackSide)
        return;
    if (paflNumber > kHighestPAFLNumber) {
        DebugErrTrace(TRACE_HERE, "PAFLNumber %d out of range", int(paflNumber));
        return;
    }
    mPAFLNumber = paflNumber;
}

ULONG cIPCtlrUIManager::ReadDefaultFile(const QString& path, ULONG current, ULONG highest, ULONG fallback,
                                        const char* unopenedText, const char* rangeText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        WriteDefaultFile(path, current);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // Neither readable nor writable: the default stays what it is in memory, rather than
            // reading as 0 ("Unused") from a file that was never opened.
            DebugErrTrace(TRACE_HERE, "%s", unopenedText);
            return current;
        }
    }
    bool ok = false;
    const long long read = file.readLine().trimmed().toLongLong(&ok, 10);
    ULONG value = ok ? ULONG(read) : 0;
    if (value > highest || (ok && read < 0)) {
        DebugErrTrace(TRACE_HERE, "%s", rangeText);
        value = fallback;
        file.close();
        WriteDefaultFile(path, value);
    }
    return value;
}

void cIPCtlrUIManager::WriteDefaultFile(const QString& path, ULONG value)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", FileName(path).constData());
        return;
    }
    // Written whole or not at all, so a cut power never leaves half a number behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", FileName(path).constData());
        return;
    }
    file.write(QByteArray::number(qulonglong(value)));
    if (!file.commit())
        DebugErrTrace(TRACE_HERE, "Could not open file %s", FileName(path).constData());
}

void cIPCtlrUIManager::ReadDefaultUpperKeyFunctionFromFile(bool rackSide)
{
    mDefaultUpperFunction = eSoftFunction(ReadDefaultFile(
        UpperKeyFunctionFilePath(rackSide), mDefaultUpperFunction, kHighestSoftFunction, SF_MUTE,
        "Tried to write IP controller surface upper key function file. Still can't open it",
        "Unknown Soft Function Type"));
}

void cIPCtlrUIManager::ReadDefaultLowerKeyFunctionFromFile(bool rackSide)
{
    mDefaultLowerFunction = eSoftFunction(ReadDefaultFile(
        LowerKeyFunctionFilePath(rackSide), mDefaultLowerFunction, kHighestSoftFunction, SF_PAFL,
        "Tried to write IP controller surface lower key function file. Still can't open it",
        "Unknown Soft Function Type"));
}

void cIPCtlrUIManager::ReadDefaultCCShiftFunctionFromFile()
{
    mDefaultCCShiftFunction = eIPControllerCCShiftFunction(ReadDefaultFile(
        CCShiftFunctionFilePath(), mDefaultCCShiftFunction, kHighestCCShiftFunction, IPCTLR_CC_SHIFT_PAN,
        "Tried to write IP controller default shift function file. Still can't open it",
        "Unknown CC Shift Function Type"));
}

void cIPCtlrUIManager::WriteDefaultUpperKeyFunctionToFile(bool rackSide)
{
    if (mDefaultUpperFunction > kHighestSoftFunction) {
        DebugErrTrace(TRACE_HERE, "Unknown Soft Function Type");
        mDefaultUpperFunction = SF_MUTE;
    }
    WriteDefaultFile(UpperKeyFunctionFilePath(rackSide), mDefaultUpperFunction);
}

void cIPCtlrUIManager::WriteDefaultLowerKeyFunctionToFile(bool rackSide)
{
    if (mDefaultLowerFunction > kHighestSoftFunction) {
        DebugErrTrace(TRACE_HERE, "Unknown Soft Function Type");
        mDefaultLowerFunction = SF_PAFL;
    }
    WriteDefaultFile(LowerKeyFunctionFilePath(rackSide), mDefaultLowerFunction);
}

void cIPCtlrUIManager::WriteDefaultCCShiftFunctionToFile()
{
    if (mDefaultCCShiftFunction > kHighestCCShiftFunction) {
        DebugErrTrace(TRACE_HERE, "Unknown CC Shift Function Type");
        mDefaultCCShiftFunction = IPCTLR_CC_SHIFT_PAN;
    }
    WriteDefaultFile(CCShiftFunctionFilePath(), mDefaultCCShiftFunction);
}
