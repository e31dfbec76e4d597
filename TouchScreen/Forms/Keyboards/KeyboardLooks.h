#pragma once

#include <QFont>

struct sFontStyle;

// The text looks every on-screen keyboard shares, from the project's font tables (which must be
// set up first): the single legend of a key, the smaller pair of legends, the title line and the
// font of the text edits.
struct sKeyboardLooks
{
    const sFontStyle* mKeyStyle;
    const sFontStyle* mLegendStyle;
    const sFontStyle* mTitleStyle;
    QFont mTextEntryFont;
};

sKeyboardLooks KeyboardLooks();
