#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"

#include <QImage>

// The parameters of the UI AMM manager the AMM widgets link to, n the input's number and a the
// AMM's.
namespace AMMManagerParameters {
constexpr UWORD kGain = 0x1001;        // + n, the gain the AMM applies
constexpr UWORD kOn = 0x1081;          // + n
constexpr UWORD kPriority = 0x1106;    // + n
constexpr UWORD kNOMMode = 0x1186;
constexpr UWORD kSolo = 0x1189;        // + n
constexpr UWORD kChair = 0x1209;       // + n
constexpr UWORD kBypass = 0x128F;      // + a
constexpr UWORD kMute = 0x1294;        // + n
} // namespace AMMManagerParameters

inline cUIAutoMicMixerManager* AMMManager()
{
    return qobject_cast<cUIAutoMicMixerManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
}

// An image of the holder's cache; null before the holder made one.
inline QImage AMMImage(QImage (cAMMImages::*getter)())
{
    cAMMImages* images = cAMMImages::Instance();
    return images != nullptr ? (images->*getter)() : QImage();
}
