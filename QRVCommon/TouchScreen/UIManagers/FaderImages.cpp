#include "QRVCommon/TouchScreen/UIManagers/FaderImages.h"

#include "QRVCommon/TouchScreen/UIManagers/internal/ImageCacheResources.h"

namespace {
QImage Load(const char* path)
{
    RegisterImageCacheResources();
    return QImage(QString::fromLatin1(path));
}
} // namespace

cFaderImages::cFaderImages()
    : mOverview(Load(":/Faders/Fader_GEQ_Overview_9x4.png"))
    , mFCS960Large(Load(":/Faders/Fader_GEQ_FCS960_21x33.png"))
    , mFCS960Small(Load(":/Faders/Fader_GEQ_FCS960_7x12.png"))
    , mDbx2231Large(Load(":/Faders/Fader_GEQ_dbx2231_21x40.png"))
    , mDbx2231Medium(Load(":/Faders/Fader_GEQ_dbx2231_14x27.png"))
    , mDbx2231Small(Load(":/Faders/Fader_GEQ_dbx2231_9x16.png"))
    , mDN360Large(Load(":/Faders/Fader_GEQ_DN360_21x40.png"))
    , mDN360Medium(Load(":/Faders/Fader_GEQ_DN360_14x27.png"))
    , mDN360Small(Load(":/Faders/Fader_GEQ_DN360_9x16.png"))
    , mMinorityReportLarge(Load(":/Faders/Fader_GEQ_MinorityReport_21x30.png"))
    , mMinorityReportMedium(Load(":/Faders/Fader_GEQ_MinorityReport_14x20.png"))
    , mMinorityReportSmall(Load(":/Faders/Fader_GEQ_MinorityReport_9x16.png"))
    , mBadScienceLarge(Load(":/Faders/Fader_GEQ_BadScience_21x40.png"))
    , mBadScienceMedium(Load(":/Faders/Fader_GEQ_BadScience_14x27.png"))
    , mBadScienceSmall(Load(":/Faders/Fader_GEQ_BadScience_9x16.png"))
{
}
