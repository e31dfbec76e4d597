#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QLinearGradient>
#include <QPixmap>
#include <QString>

class QWidget;
class cSwitchImages;

// The touch screen's utilities over the system's records.
class cProjectUIUtility
{
public:
    static constexpr int kMaximumPasswordLength = 16;

    // The password value a profile stores for the typed text: refused (0, "Password is too
    // long!") past 16 characters, else padded with blanks to 16 and transformed in the local
    // 8-bit encoding. The text itself goes nowhere.
    static ULONG EncryptPassword(const QString& password);
    // The same, for a login that must tell a refused text from a stored value of 0: false (and
    // value 0) when the text is too long.
    static bool EncryptPassword(const QString& password, ULONG& value);

    // The named fills of the touch-screen look: each adds its stops to a gradient whose start and
    // final points the caller has already set.
    static void SetButtonGradient(QLinearGradient& gradient);
    static void SetGreenButtonGradient(QLinearGradient& gradient);
    static void SetRedButtonGradient(QLinearGradient& gradient);
    static void SetBlueButtonGradient(QLinearGradient& gradient);
    static void SetGreyButtonGradientUp(QLinearGradient& gradient);
    static void SetGrayButtonGradientDown(QLinearGradient& gradient);
    static void SetListSliderGradient(QLinearGradient& gradient);
    static void SetListItemGradientActive(QLinearGradient& gradient);
    static void SetListItemGradientTouched(QLinearGradient& gradient);
    static void SetBackgroundGradient(QLinearGradient& gradient);
    static void SetPanelSteelGradient(QLinearGradient& gradient);
    static void SetButtonOuterBorderGradient(QLinearGradient& gradient);
    static void SetGreyButtonInnerBorderGradient(QLinearGradient& gradient);
    static void SetBlueButtonInnerBorderGradient(QLinearGradient& gradient);

    // Pressed and disabled looks made from an up image, always of the up image's size: the up
    // image shrunk about its centre by the factor, or under a grey veil that follows its shape.
    static QPixmap CreateDownFromUp(QPixmap up, float factor);
    static QPixmap CreateDisabledFromUp(QPixmap up);
    static void SetDownPixmapsFromUpPixmaps(cSwitchImages* images, float factor);
    static void SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images);

    // The sonogram's colour ramp, black through purple, blue, cyan, green and yellow to red for
    // levels 0 to 1. Any thread.
    static QColor GetSonogramColour(double level);

    static void SetDropShadow(QWidget* widget);

    // Relative luminance and contrast ratio as accessibility guidelines define them; the ratio
    // is at least 1 when the lighter colour comes first. Any thread.
    static double GetLuminance(const QColor& colour);
    static double GetLuminancePartial(double channel);
    static double GetContrastRatio(const QColor& first, const QColor& second);
};
