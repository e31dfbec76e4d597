#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzEntry.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupText.h"

// The surface's notification text codes, two bytes each: a code in the table has its text, any
// other none.
bool FeedNotificationTexts(cFuzzByteReader& input)
{
    while (!input.AtEnd()) {
        const UWORD code = input.Word();
        const bool known = code < cNotificationPopupText::kNumberOfTexts;
        if (cNotificationPopupText::GetText(code).isEmpty() == known)
            return false;
    }
    return true;
}
