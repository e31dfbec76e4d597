#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>

class QPainter;

// The touch screen's painter of every widget look, behind the caching front: meters, value, list
// selection and pan bases, faders, tabs, list boxes, page pips, buttons and keys, panels,
// rotaries, icons, patching cells and the small custom controls.
//
// Every painter works on a QImage and hands back its pixmap, so Qt's QML image loader may call
// the factory from its own thread; the painters share no state.
class cProjectGraphicsFactory : public cGraphicsFactoryInterface
{
public:
#define VANTOR_DECLARE_LOOK(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DECLARE_LOOK)
#undef VANTOR_DECLARE_LOOK

    // Buttons, by family; the dispatch of GetButtonPixmap picks one from the style.
    QPixmap CreateSimStyleButtonPixmap(QSize size, QString style, QColor base);
    QPixmap CreateEditorStyleButtonPixmap(QSize size, QString style, QColor on, QColor off);
    QPixmap CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor off);
    QPixmap CreateMomentaryButtonPixmap(QSize size, QString style);
    QPixmap CreateLatchingButtonPixmap(QSize size, QString style);
    QPixmap CreateKeyboardKeyPixmap(QSize size, QString style);
    QPixmap CreateTextEditBoxPixmap(QSize size, QString style);
    QPixmap CreateTextBasedButtonPixmap(QSize size, QString style, QColor bottom);
    QPixmap CreateRoundIconButtonPixmap(QSize size, QString style);
    QPixmap CreateSystemPanelButtonPixmap(QSize size, QString style);
    QPixmap CreateMainLRGangedPixmap(QSize size, QString style);
    QPixmap CreateMainLRIndividualPixmap(QSize size, QString style);
    // Nothing in the program calls these two and the dispatch does not reach them: they stay as
    // the painter's blank face and the black latching look of a table header.
    QPixmap CreateBlankPixmap(QSize size);
    QPixmap CreateTableHeaderButtonPixmap(QSize size);

    // Panels and the progress bar's three pieces.
    QPixmap CreatePanelBackground(QSize size, QString style);
    QPixmap CreatePanelTitleBar(QSize size, QString style);
    QPixmap CreateProgressBarBackground(QSize size, QString style);
    QPixmap CreateProgressBar(QSize size, QString style);
    QPixmap CreateProgressBarEnd(QSize size, QString style);

    // Meters: the three-colour ramp's stops, the scale lines and numbers over a bar (the stereo
    // form takes its half of a scale twice as wide), one number in its disc, and the three
    // stacked blocks of a square meter, red on top.
    void FillThreeColourMeterGradient(QLinearGradient* gradient, QSize size, QString style);
    QPixmap GetMeterScale(QSize size, QString style);
    QPixmap GetStereoMeterScale(QSize size, QString style);
    QPixmap GetMeterScaleNumber(QSize size, QString text);
    QPixmap GetThreeColourPixmap(QSize size, QColor first, QColor second, QColor third, int thirdHeight,
                                 int secondEnd, int secondHeight, int firstHeight);
    // Nothing in the program calls this: an image file centred on a level, kept for meters whose
    // numbers are pictures.
    void PaintMeterScaleNumberFromImage(QSize size, unsigned short level, QString path, QPainter& painter);

    // The orange halo behind a selected rotary ("ROTARY") or pan control ("PAN").
    QPixmap CreateSelectionGlow(QSize size, QString style);

    // The custom widgets and the mic mixer's value widget.
    QPixmap CreateEditorArrow(QSize size, QString style);
    QPixmap CreateLED(QSize size, QString style);
    QPixmap CreateRadioButton(QSize size, QString style);
    QPixmap CreateAMMValueWidgetPixmap(QSize size, QString style);

    // The fill of a look in a style, as the flat drawing uses it.
    static QColor FlatColour(int lookIndex, const QString& style);

    // The resource picture an icon name shows: the first key word of the icon table that the name
    // contains, or an empty text when it contains none.
    static QString IconResource(const QString& name);
    // Where a picture of its own size is drawn in a pixmap: as large as fits, aspect kept, centred.
    static QRectF IconRect(const QSizeF& pictureSize, const QSize& size);

    // No look is larger than a few screens; a larger request is refused before anything is
    // allocated.
    static constexpr int kLargestSide = 8192;

    // Whether a look can have the size; a size none can have is traced with the style.
    static bool DrawableSize(QSize size, const QString& style);
    // A transparent canvas of exactly the size, or a null image (traced with the style) for a
    // size no look can have.
    static QImage NewCanvas(QSize size, const QString& style);

    // Makes the bundled pictures (icons, buttons, switches, fader knobs) readable; the bundle
    // lives in a static library, so it is registered by hand before the first picture. Any thread.
    static void RegisterResources();

    // The flat look of a look index (its place in the interface), kept to set the painted looks
    // beside in the gallery.
    static QPixmap DrawFlat(int lookIndex, QSize size, const QString& style);
    // The look index of an operation by its name, −1 for a name that is none.
    static int LookIndex(const char* operation);

private:
    // The up image a pressed or disabled look is derived from, through the caching front.
    static QPixmap CachedButton(QSize size, const QString& style);
    static QPixmap CachedIcon(QSize size, const QString& style);
};
