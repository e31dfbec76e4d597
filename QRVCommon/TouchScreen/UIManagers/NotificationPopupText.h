#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

// The hints the surface shows on the touch screen by code.
enum eNotificationPopupTextCodes : int
{
    NOTIFICATION_TEXT_RESET_FREEZE = 0,
    NOTIFICATION_TEXT_FREEZE_STRIP = 1,
    NOTIFICATION_TEXT_SCENE_SAFE = 2,
    NOTIFICATION_TEXT_FOLLOW_MAIN_PAN = 3,
};

class cNotificationPopupText
{
public:
    static constexpr int kNumberOfTexts = 4;

    // "" with "No string for notification text code" for a code past the table.
    static QString GetText(eNotificationPopupTextCodes code);
    // A code as it comes from the surface; 5 and above are traced "TextCode too large".
    static QString GetText(UWORD code);
};
