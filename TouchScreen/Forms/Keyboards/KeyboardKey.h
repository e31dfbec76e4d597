#pragma once

#include "QRVQtGUIComponents/Keyboard/KeyCharSets.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QString>

class cTextDisplay;
struct sFontStyle;

// One key of an on-screen keyboard, bound to one position (row, button) of a character set. It
// shows the position's characters as legends and answers which character it types for a Caps and
// Shift state; it types nothing itself, its keyboard connects Pressed and asks it.
class cKeyboardKey : public cSwitchWidget
{
    Q_OBJECT

public:
    // Positions of a key's four characters.
    enum ePosition : UBYTE
    {
        POSITION_UPPER_LEGEND = 0,
        POSITION_NORMAL = 1,
        POSITION_CAPS = 2,
        POSITION_SHIFT = 3,
    };

    explicit cKeyboardKey(QWidget* parent = nullptr);
    ~cKeyboardKey() override;

    // Binds the key to its position and builds its legends: two when twoLegends is set or the
    // position has an upper legend, otherwise one that follows AssignVisibleChar.
    void Init(eCharSet charSet, UBYTE row, UBYTE button, bool twoLegends, UBYTE legendMargin,
              const sFontStyle& singleLegendStyle, const sFontStyle& legendPairStyle, const QString& switchStyle);

    // 0 for none, and for a key not yet bound.
    char GetChar(UBYTE position) const;
    QString GetString(UBYTE position) const;
    char GetChar(bool caps, bool shift) const;
    // A key without any character gives the single character U+0000.
    QString GetString(bool caps, bool shift) const;
    // A key with two legends keeps them.
    void AssignVisibleChar(bool caps, bool shift);

    UBYTE Row() const { return mRow; }
    UBYTE Button() const { return mButton; }
    cTextDisplay* SingleLegend() const { return mSingleLegend; }
    cTextDisplay* UpperLegend() const { return mUpperLegend; }
    cTextDisplay* LowerLegend() const { return mLowerLegend; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceLegends();

    const sCharSet* mCharSet = nullptr;
    UBYTE mRow = 0;
    UBYTE mButton = 0;
    UBYTE mLegendMargin = 0;
    cTextDisplay* mSingleLegend = nullptr;
    cTextDisplay* mUpperLegend = nullptr;
    cTextDisplay* mLowerLegend = nullptr;
};
