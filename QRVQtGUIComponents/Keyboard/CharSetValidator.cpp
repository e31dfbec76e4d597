#include "QRVQtGUIComponents/Keyboard/CharSetValidator.h"

cCharSetValidator::cCharSetValidator(eCharSet set, int maximumLength, QObject* parent)
    : QValidator(parent)
    , mMaximumLength(maximumLength)
    , mAllowed(QStringLiteral(" "))
{
    const sCharSet& keys = cKeyCharSets::GetCharSet(set);
    for (unsigned char row = 0; row < keys.mRows; ++row)
        for (unsigned char key = 0; key < keys.mKeysInRow[row]; ++key)
            for (unsigned char state = 0; state < sCharSet::kShiftStates; ++state) {
                const char character = keys.GetChar(row, key, state);
                if (character != 0 && !mAllowed.contains(QLatin1Char(character)))
                    mAllowed.append(QLatin1Char(character));
            }
}

bool cCharSetValidator::IsValid(QString text) const
{
    int position = 0;
    return validate(text, position) == Acceptable;
}

QValidator::State cCharSetValidator::validate(QString& text, int&) const
{
    if (text.size() > mMaximumLength)
        return Invalid;
    if (text.isEmpty())
        return Intermediate;
    for (const QChar character : text)
        if (!mAllowed.contains(character))
            return Invalid;
    return Acceptable;
}

cCharSetValidator::sSplit cCharSetValidator::Split(const QString& text) const
{
    sSplit split;
    for (int index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        // A character outside the basic plane is two halves: kept or left out together.
        const bool pair = character.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate();
        const QString whole = pair ? text.mid(index, 2) : QString(character);
        if (pair)
            ++index;
        if (!pair && mAllowed.contains(character))
            split.mKept.append(character);
        else if (!split.mLeftOut.contains(whole))
            split.mLeftOut.append(whole);
    }
    return split;
}

#include "moc_CharSetValidator.cpp"
