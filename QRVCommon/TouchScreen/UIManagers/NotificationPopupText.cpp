#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupText.h"

#include "KVNet/Core/DebugTrace.h"

namespace {
// The surface's codes index this table, so its order never changes.
const char* const kTexts[cNotificationPopupText::kNumberOfTexts] = {
    "Reset freeze in layers",
    "Press + MIX to freeze strip in layers",
    "Press + MIX for scene safe",
    "Pan change not allowed when Follow Main Pan is on",
};
constexpr UWORD kLargestPassedCode = 4;
} // namespace

QString cNotificationPopupText::GetText(eNotificationPopupTextCodes code)
{
    if (static_cast<unsigned>(code) >= static_cast<unsigned>(kNumberOfTexts)) {
        DebugErrTrace(TRACE_HERE, "No string for notification text code");
        return QString();
    }
    return QString::fromLatin1(kTexts[code]);
}

QString cNotificationPopupText::GetText(UWORD code)
{
    if (code > kLargestPassedCode) {
        DebugErrTrace(TRACE_HERE, "TextCode too large");
        return QString();
    }
    return GetText(static_cast<eNotificationPopupTextCodes>(code));
}
