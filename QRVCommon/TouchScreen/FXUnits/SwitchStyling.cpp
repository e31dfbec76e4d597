#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QStringList>

void SetSwitchStyleAndFonts(cSwitchWidget* switchWidget, QString style)
{
    if (switchWidget == nullptr)
        return;
    static const QStringList kMomentaryStyles = {
        QStringLiteral("MOMENTARY_GREEN"), QStringLiteral("MOMENTARY_RED"), QStringLiteral("MOMENTARY_YELLOW"),
        QStringLiteral("MOMENTARY_BLUE"), QStringLiteral("MOMENTARY_DEFAULT")};
    bool momentary = false;
    for (const QString& prefix : kMomentaryStyles)
        momentary = momentary || style.startsWith(prefix);
    switchWidget->SetMomentary(momentary);
    switchWidget->SetStyle(style);
    cFontManager* fonts = cFontManager::Instance();
    // Bright faces (green and yellow) take dark text when lit; the others keep white text.
    const bool brightFace = style.contains(QStringLiteral("GREEN")) || style.contains(QStringLiteral("YELLOW"));
    switchWidget->SetFonts(fonts->mWhite12, brightFace ? fonts->mBlack12 : fonts->mWhite12, fonts->mGrey12);
}
