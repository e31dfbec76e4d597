#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeteringUtility.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"

#include <QCoreApplication>

namespace {

struct sSourceDescription
{
    ULONG mType;
    const char* mText;
};

// Types 1 to 7 tap an input channel, 10 to 17 a mix.
const sSourceDescription kSourceDescriptions[] = {
    {1, QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attenuation")},
    {2, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {3, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ")},
    {4, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {5, QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay")},
    {6, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate Sidechain")},
    {7, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
    {10, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {11, QT_TRANSLATE_NOOP("Metering Source Points", "Post Mix Matrix")},
    {12, QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ")},
    {13, QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ")},
    {14, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {15, QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader")},
    {16, QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return")},
    {17, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
};

} // namespace

bool cGUIMeteringUtility::GetRightHandPoint(const sMeterPoint& point, sMeterPoint& right)
{
    const ULONG type = point.mMeterType;
    right = point;
    if ((type >= 1 && type <= 5) || (type >= 10 && type <= 16) || type == 63 || type == 64) {
        // The next meter of the same type; the last meter of a type has no neighbour to read.
        if (int(point.mTypeNumber) + 1 >= cMeteringUtility::GetMaxNumberWithinType(type)) {
            DebugErrTrace(TRACE_HERE, "Meter %d of type %d has no right-hand neighbour", int(point.mTypeNumber),
                          int(type));
            return false;
        }
        right.mTypeNumber = UBYTE(point.mTypeNumber + 1);
        return true;
    }
    switch (type) {
    case 19:
    case 24:
    case 29:
    case 31:
    case 33:
    case 44:
        right.mMeterType = type + 1;
        return true;
    case 26:
    case 28:
        right.mMeterType = 27;
        return true;
    default:
        return false;
    }
}

void cGUIMeteringUtility::LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper* wrapper, const sMeterPoint& point)
{
    if (wrapper == nullptr)
        return;
    UWORD rightParameter = 0;
    sMeterPoint right;
    if (wrapper->IsStereo() && GetRightHandPoint(point, right))
        rightParameter = cMeteringUtility::GetParamPoint(right);
    const UWORD leftParameter = cMeteringUtility::GetParamPoint(point);
    wrapper->Link(kMeteringRepeater, leftParameter, rightParameter, 0, false);
}

QString cGUIMeteringUtility::GetMeterSourceDescription(eMeterType type)
{
    for (const sSourceDescription& description : kSourceDescriptions)
        if (description.mType == ULONG(type))
            return QCoreApplication::translate("Metering Source Points",
                                               QString::fromLatin1(description.mText).toLocal8Bit().constData(),
                                               nullptr, -1);
    DebugErrTrace(TRACE_HERE, "Invalid Meter Type: %d", int(type));
    return QString();
}
