// The defaults a dropped channel's strip is filled with, each kept as one decimal number in a
// small file of the data folder.
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr ULONG kHighestSoftFunction = NUMBER_OF_SOFT_FUNCTIONS - 1;
constexpr ULONG kHighestCCShiftFunction = IPCTLR_CC_SHIFT_PAN;

QString DataFilePath(const char* fileName)
{
    return cFileLocations::DataDirectory() + QString::fromLatin1(fileName);
}

} // namespace

const char* cIPCtlrUIManager::UpperKeyFunctionFileName(bool rackSide)
{
    return rackSide ? "IPControllerStageBoxUpperKeyFunction.dat" : "IPControllerSurfaceUpperKeyFunction.dat";
}

const char* cIPCtlrUIManager::LowerKeyFunctionFileName(bool rackSide)
{
    return rackSide ? "IPControllerStageBoxLowerKeyFunction.dat" : "IPControllerSurfaceLowerKeyFunction.dat";
}

const char* cIPCtlrUIManager::CCShiftFunctionFileName()
{
    return "IPControllerDefaultCCShiftFunction.dat";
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

ULONG cIPCtlrUIManager::ReadDefaultFile(const char* fileName, ULONG current, ULONG highest, ULONG fallback,
                                        const char* unopenedText, const char* rangeText)
{
    QFile file(DataFilePath(fileName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        WriteDefaultFile(fileName, current);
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
        WriteDefaultFile(fileName, value);
    }
    return value;
}

void cIPCtlrUIManager::WriteDefaultFile(const char* fileName, ULONG value)
{
    if (!QDir().mkpath(cFileLocations::DataDirectory())) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", fileName);
        return;
    }
    // Written whole or not at all, so a cut power never leaves half a number behind.
    QSaveFile file(DataFilePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", fileName);
        return;
    }
    file.write(QByteArray::number(qulonglong(value)));
    if (!file.commit())
        DebugErrTrace(TRACE_HERE, "Could not open file %s", fileName);
}

void cIPCtlrUIManager::ReadDefaultUpperKeyFunctionFromFile(bool rackSide)
{
    mDefaultUpperFunction = eSoftFunction(ReadDefaultFile(
        UpperKeyFunctionFileName(rackSide), mDefaultUpperFunction, kHighestSoftFunction, SF_MUTE,
        "Tried to write IP controller surface upper key function file. Still can't open it",
        "Unknown Soft Function Type"));
}

void cIPCtlrUIManager::ReadDefaultLowerKeyFunctionFromFile(bool rackSide)
{
    mDefaultLowerFunction = eSoftFunction(ReadDefaultFile(
        LowerKeyFunctionFileName(rackSide), mDefaultLowerFunction, kHighestSoftFunction, SF_PAFL,
        "Tried to write IP controller surface lower key function file. Still can't open it",
        "Unknown Soft Function Type"));
}

void cIPCtlrUIManager::ReadDefaultCCShiftFunctionFromFile()
{
    mDefaultCCShiftFunction = eIPControllerCCShiftFunction(ReadDefaultFile(
        CCShiftFunctionFileName(), mDefaultCCShiftFunction, kHighestCCShiftFunction, IPCTLR_CC_SHIFT_PAN,
        "Tried to write IP controller default shift function file. Still can't open it",
        "Unknown CC Shift Function Type"));
}

void cIPCtlrUIManager::WriteDefaultUpperKeyFunctionToFile(bool rackSide)
{
    if (mDefaultUpperFunction > kHighestSoftFunction) {
        DebugErrTrace(TRACE_HERE, "Unknown Soft Function Type");
        mDefaultUpperFunction = SF_MUTE;
    }
    WriteDefaultFile(UpperKeyFunctionFileName(rackSide), mDefaultUpperFunction);
}

void cIPCtlrUIManager::WriteDefaultLowerKeyFunctionToFile(bool rackSide)
{
    if (mDefaultLowerFunction > kHighestSoftFunction) {
        DebugErrTrace(TRACE_HERE, "Unknown Soft Function Type");
        mDefaultLowerFunction = SF_PAFL;
    }
    WriteDefaultFile(LowerKeyFunctionFileName(rackSide), mDefaultLowerFunction);
}

void cIPCtlrUIManager::WriteDefaultCCShiftFunctionToFile()
{
    if (mDefaultCCShiftFunction > kHighestCCShiftFunction) {
        DebugErrTrace(TRACE_HERE, "Unknown CC Shift Function Type");
        mDefaultCCShiftFunction = IPCTLR_CC_SHIFT_PAN;
    }
    WriteDefaultFile(CCShiftFunctionFileName(), mDefaultCCShiftFunction);
}
