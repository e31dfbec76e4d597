#pragma once

#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QImage>
#include <QString>

// A fader's skin by name: the drawn touch-screen and on-screen surface looks, or one of the
// fifteen knob-image skins of the graphic EQ and overview faders. The knob and slot are rebuilt
// from the name and the fader's state whenever the fader asks.
class cFaderStyles : public cFaderImageData
{
public:
    // Installs itself as the fader's image data (the fader owns it) and applies the style.
    cFaderStyles(cFaderWidget* fader, const QString& style);

    void SetStyle(const QString& style);
    // Nothing happens when the style is the current one.
    void ChangeStyle(const QString& style);
    const QString& Style() const { return mStyle; }

    // The knob image of a skin at the screen's scale; a null image for a name that is no skin.
    static QImage GetFaderImage(const QString& style);
    // Changes the style of the fader's own skin, or gives the fader a new skin.
    static void SetFaderStyle(cFaderWidget* fader, const QString& style);

    void CreateFader() override;
    void CreateBackground() override;

private:
    cFaderWidget* Fader() const { return mOwner; }

    QString mStyle;
};
