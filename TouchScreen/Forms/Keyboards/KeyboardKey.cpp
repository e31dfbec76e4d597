#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QResizeEvent>

namespace {

QString CharString(char character)
{
    return QString(QChar(static_cast<unsigned char>(character)));
}

cTextDisplay* MakeLegend(char character, const sFontStyle& style, QWidget* key)
{
    auto* legend = new cTextDisplay(CharString(character), style, key);
    legend->SetAlignment(Qt::AlignCenter);
    // Presses land on the key, not on its legend.
    legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    return legend;
}

} // namespace

cKeyboardKey::cKeyboardKey(QWidget* parent)
    : cSwitchWidget(parent)
{
}

cKeyboardKey::~cKeyboardKey() = default;

void cKeyboardKey::Init(eCharSet charSet, UBYTE row, UBYTE button, bool twoLegends, UBYTE legendMargin,
                        const sFontStyle& singleLegendStyle, const sFontStyle& legendPairStyle,
                        const QString& switchStyle)
{
    SetStyle(switchStyle, false);
    SetNumberOfStates(1);
    mCharSet = &cKeyCharSets::GetCharSet(charSet);
    mRow = row;
    mButton = button;
    mLegendMargin = legendMargin;

    delete mSingleLegend;
    delete mUpperLegend;
    delete mLowerLegend;
    mSingleLegend = mUpperLegend = mLowerLegend = nullptr;

    const char upper = GetChar(POSITION_UPPER_LEGEND);
    const char normal = GetChar(POSITION_NORMAL);
    if (twoLegends || upper != 0) {
        if (upper != 0)
            mUpperLegend = MakeLegend(upper, legendPairStyle, this);
        if (normal != 0)
            mLowerLegend = MakeLegend(normal, legendPairStyle, this);
    } else {
        mSingleLegend = MakeLegend(normal, singleLegendStyle, this);
    }
    PlaceLegends();
}

char cKeyboardKey::GetChar(UBYTE position) const
{
    if (mCharSet == nullptr)
        return 0;
    return mCharSet->GetChar(mRow, mButton, position);
}

QString cKeyboardKey::GetString(UBYTE position) const
{
    return CharString(GetChar(position));
}

char cKeyboardKey::GetChar(bool caps, bool shift) const
{
    const char upper = GetChar(POSITION_UPPER_LEGEND);
    const char normal = GetChar(POSITION_NORMAL);
    const char capital = GetChar(POSITION_CAPS);
    const char shifted = GetChar(POSITION_SHIFT);
    if (caps && shift) {
        // A key Caps Lock leaves alone (a digit or a symbol) types its shifted character; a
        // letter, shifted back by Shift, its lower case one.
        if (normal == capital && shifted != 0)
            return shifted;
    } else if (shift && shifted != 0) {
        return shifted;
    } else if (caps && capital != 0) {
        return capital;
    }
    if (normal != 0)
        return normal;
    return upper;
}

QString cKeyboardKey::GetString(bool caps, bool shift) const
{
    return CharString(GetChar(caps, shift));
}

void cKeyboardKey::AssignVisibleChar(bool caps, bool shift)
{
    if (mSingleLegend != nullptr)
        mSingleLegend->SetText(GetString(caps, shift));
}

void cKeyboardKey::resizeEvent(QResizeEvent* event)
{
    PlaceLegends();
    cSwitchWidget::resizeEvent(event);
}

void cKeyboardKey::PlaceLegends()
{
    if (mSingleLegend != nullptr) {
        mSingleLegend->setGeometry(0, 1, width(), height() - 2);
        return;
    }
    const int half = (height() - 2 * mLegendMargin) / 2;
    if (mUpperLegend != nullptr)
        mUpperLegend->setGeometry(0, mLegendMargin, width(), half);
    if (mLowerLegend != nullptr)
        mLowerLegend->setGeometry(0, mLegendMargin + half, width(), half);
}

#include "moc_KeyboardKey.cpp"
