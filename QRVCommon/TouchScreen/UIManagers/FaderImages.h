#pragma once

#include <QImage>

// The knob images of the graphic EQ fader skins, loaded once by the image manager; the fader
// skins pick one by skin and size and copy it (the copy shares the pixels).
class cFaderImages
{
public:
    cFaderImages();
    virtual ~cFaderImages() = default;

    QImage mOverview;
    QImage mFCS960Large;
    QImage mFCS960Small;
    QImage mDbx2231Large;
    QImage mDbx2231Medium;
    QImage mDbx2231Small;
    QImage mDN360Large;
    QImage mDN360Medium;
    QImage mDN360Small;
    QImage mMinorityReportLarge;
    QImage mMinorityReportMedium;
    QImage mMinorityReportSmall;
    QImage mBadScienceLarge;
    QImage mBadScienceMedium;
    QImage mBadScienceSmall;
};
