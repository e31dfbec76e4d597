#include "QtGUIComponents/Widgets/FontUtility.h"

namespace {
bool ReachesAscender(QChar character)
{
    static const QString kTallLowerCase = QStringLiteral("bdfhijklt");
    return character == character.toUpper() || kTallLowerCase.contains(character);
}

bool HasDescender(QChar character)
{
    static const QString kDescenders = QStringLiteral("gjpqy");
    return character != character.toUpper() && kDescenders.contains(character);
}
} // namespace

// Every character of the text is looked at, however long it is.
unsigned char cFontUtility::ArialQStringHeight(QString text, unsigned char pointSize)
{
    const unsigned char third = pointSize / 3;
    unsigned char height = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        const unsigned char characterHeight = static_cast<unsigned char>(
            pointSize - (ReachesAscender(character) ? 0 : third) + (HasDescender(character) ? third : 0));
        if (characterHeight > height)
            height = characterHeight;
    }
    return height;
}

unsigned char cFontUtility::ArialQStringVerticalDisplacement(QString text, unsigned char pointSize)
{
    const unsigned char third = pointSize / 3;
    unsigned char displacement = pointSize;
    for (int i = 0; i < text.size(); ++i) {
        const unsigned char characterDisplacement = ReachesAscender(text.at(i)) ? 0 : third;
        if (characterDisplacement < displacement)
            displacement = characterDisplacement;
    }
    return displacement;
}
