#pragma once

#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"

#include <QCoreApplication>
#include <QString>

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
    return Texts().GetChannelTypeFullName(type, false);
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

} // namespace PointTextPieces
