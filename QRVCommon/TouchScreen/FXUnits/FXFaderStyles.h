#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QColor>
#include <QPixmap>

class QPainter;

enum eFXFaderStyle : int
{
    FX_FADER_STYLE_SHORT = 0,
    FX_FADER_STYLE_LONG = 1,
};

// The look of a fader on an FX front panel: the pitch doubler's cap as the knob, and instead of
// the drawn slot a scale of tick lines in two columns either side of a gap, on a transparent
// ground so that the panel shows through. The short scale (58 x 97) has a major mark at each end,
// the long one (58 x 173) one in the middle too. The fader owns the look.
//
// GUI thread only.
class cFXFaderStyles : public cFaderImageData
{
public:
    // One filled rectangle of a scale.
    struct sColouredRect
    {
        UWORD mLeft;
        UWORD mTop;
        UWORD mWidth;
        UWORD mHeight;
        QColor mColour;

        void Paint(QPainter* painter) const;
    };

    // The constant description of one scale.
    struct sFXStyle
    {
        UWORD mWidth;
        UWORD mHeight;
        UWORD mNumberOfRects;
        const sColouredRect* mRects;
    };

    // Installs itself on the fader, which deletes the look it had, and applies the style.
    cFXFaderStyles(cFaderWidget* fader, eFXFaderStyle style);
    ~cFXFaderStyles() override;

    // The entry of the panels: a fader that has an FX look keeps it and takes the style when it
    // differs; any other fader gets a new FX look.
    static void SetFaderStyle(cFaderWidget* fader, eFXFaderStyle style);
    static const sFXStyle& GetScale(eFXFaderStyle style);

    void SetStyle(eFXFaderStyle style);
    void ChangeStyle(eFXFaderStyle style);
    eFXFaderStyle GetStyle() const { return mStyle; }

    void CreateFader() override;
    void CreateBackground() override;
    void CreateScaleLines(const sFXStyle* style);

private:
    eFXFaderStyle mStyle;
    QPixmap mCapPixmap;
    QPixmap mConnectedCapPixmap;
};
