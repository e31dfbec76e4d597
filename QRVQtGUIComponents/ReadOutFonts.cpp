#include "QRVQtGUIComponents/ReadOutFonts.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QColor>

#include <iterator>

int ReadOutTextWidth(const QString& text, const sFont* font)
{
    if (font == nullptr)
        return 0;
    static const QColor colour(Qt::white);
    return cTextDisplay(text, sFontStyle(font, &colour)).sizeHint().width();
}

std::pair<const sFont*, const sFont*> ReadOutFonts(const QString& widestValue, const QString& widestUnits, int width)
{
    const cFontManager* fonts = cFontManager::Instance();
    if (fonts == nullptr)
        return {nullptr, nullptr};
    using tMember = const sFont cFontManager::*;
    static const std::pair<tMember, tMember> pairs[] = {{&cFontManager::mArial12, &cFontManager::mArial11},
                                                       {&cFontManager::mArial11, &cFontManager::mArial10},
                                                       {&cFontManager::mArial10, &cFontManager::mArial9},
                                                       {&cFontManager::mArial9, &cFontManager::mArial8},
                                                       {&cFontManager::mArial8, &cFontManager::mArial7}};
    for (const auto& pair : pairs) {
        const sFont* value = &(fonts->*pair.first);
        const sFont* units = &(fonts->*pair.second);
        if (ReadOutTextWidth(widestValue, value) + ReadOutTextWidth(widestUnits, units) + 2 <= width)
            return {value, units};
    }
    const auto& smallest = pairs[std::size(pairs) - 1];
    return {&(fonts->*smallest.first), &(fonts->*smallest.second)};
}
