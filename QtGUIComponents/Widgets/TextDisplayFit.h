#pragma once

#include "QtGUIComponents/Widgets/Font.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class cTextDisplay;

// Keeps a one-line text display's text whole where its font is too wide for the box: the text
// shows in the display's style where it fits, as the design has it, else in the largest smaller
// size of the same font, down to a given share of it, that lets it in, and ends in an ellipsis
// only where even that is too wide. Fits again when the text is shown and when the display is
// resized. A Qt child of the display; GUI thread only.
class cTextDisplayFit : public QObject
{
public:
    static constexpr double kDefaultSmallestFactor = 0.7;

    cTextDisplayFit(cTextDisplay* display, const sFontStyle& style, double smallestFactor = kDefaultSmallestFactor);
    ~cTextDisplayFit() override;

    // Sets the text, in the style that fits it.
    void Show(const QString& text);
    const QString& Text() const { return mText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    cTextDisplay* mDisplay;
    const sFontStyle mStyle;
    // Each a size smaller than the one before; the styles the display takes point at them.
    std::vector<std::unique_ptr<sFont>> mSmaller;
    QString mText;
};
