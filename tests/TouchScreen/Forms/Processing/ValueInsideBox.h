#pragma once

#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

// The value and its units lie whole inside their box, clear of its frame at each side.
inline testing::AssertionResult ValueShowsInsideItsBox(cValueWidget* box)
{
    if (box == nullptr)
        return testing::AssertionFailure() << "no box";
    const QRect inside = box->rect().adjusted(2, 0, -2, 0);
    for (cTextDisplay* text : {box->GetTextDisplay(), box->GetUnitsTextDisplay()}) {
        if (text == nullptr || text->FontStyle().mFont == nullptr)
            return testing::AssertionFailure() << "a text without its font";
        const int advance = QFontMetrics(text->FontStyle().mFont->mFont).horizontalAdvance(text->GetText());
        if (!inside.contains(text->geometry()) || advance > text->width())
            return testing::AssertionFailure() << '"' << box->GetText().toStdString() << "\" runs over the box: "
                                               << text->geometry().left() << " to " << text->geometry().right()
                                               << " of " << box->width();
    }
    return testing::AssertionSuccess();
}
