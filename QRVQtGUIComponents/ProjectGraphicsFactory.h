#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QColor>
#include <QImage>

// The touch screen's painter of every widget look, behind the caching front. Buttons, keys,
// panels, progress bars, faders and icons are painted here; meters, values, lists, tabs, pages,
// rotaries, cells and custom widgets are still drawn flat: a pixmap of exactly the requested size
// filled with the look's colour, tinted by the state words of its style, framed, with the style
// written across it.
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
    QPixmap CreateBlankPixmap(QSize size);
    QPixmap CreateTableHeaderButtonPixmap(QSize size);

    // Panels and the progress bar's three pieces.
    QPixmap CreatePanelBackground(QSize size, QString style);
    QPixmap CreatePanelTitleBar(QSize size, QString style);
    QPixmap CreateProgressBarBackground(QSize size, QString style);
    QPixmap CreateProgressBar(QSize size, QString style);
    QPixmap CreateProgressBarEnd(QSize size, QString style);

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

private:
    // The up image a pressed or disabled look is derived from, through the caching front.
    static QPixmap CachedButton(QSize size, const QString& style);
    static QPixmap CachedIcon(QSize size, const QString& style);
};
