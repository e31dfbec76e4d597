#pragma once

#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"

#include <QCoreApplication>
#include <QString>

#include <mutex>

// The words the patch points' texts are put together from, as the installed text source gives
// them. Only the points' text files include this.
namespace PointTextPieces {

inline cPointTextSource& Texts()
{
    return cPointTextSource::Installed();
}
// A strip type's full name without its stereo word ("Group" for both kinds of group).
inline QString Type(eChannelStripType type)
{
    return Texts().GetChannelTypeFullName(type);
}
inline QString Short(eChannelStripType type)
{
    return Texts().GetChannelTypeShortName(type, false);
}
// The short name with "St" in front for the stereo kinds.
inline QString ShortSt(eChannelStripType type)
{
    return Texts().GetChannelTypeShortName(type, true);
}
inline QString St()
{
    return Texts().GetChannelTypeShortStereoPrefix();
}
inline QString Side(bool isStereo, bool isLeft)
{
    return Texts().GetStereoSideSuffix(isStereo, isLeft);
}
inline QString ShortSide(bool isStereo, bool isLeft)
{
    return Texts().GetStereoSideShortSuffix(isStereo, isLeft);
}
inline QString Main(UWORD main)
{
    return Texts().GetMainChannelAudioDescription(UBYTE(main > 0xFF ? 0xFF : main));
}
inline QString MainType(UWORD main)
{
    return Texts().GetMainChannelTypeDescription(UBYTE(main > 0xFF ? 0xFF : main));
}
inline QString Number(int number)
{
    return QString::number(number);
}
inline QString Unassigned()
{
    return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
}

// Stores a text made afresh under the point's text mutex; true when it differs from the one
// stored, so that the caller signals it after the lock is released.
inline bool StoreChangedText(std::mutex& mutex, QString& stored, const QString& text)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (stored == text)
        return false;
    stored = text;
    return true;
}
inline QString ReadText(std::mutex& mutex, const QString& stored)
{
    std::lock_guard<std::mutex> lock(mutex);
    return stored;
}

} // namespace PointTextPieces
