#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

// The project's graphics factory. Icons are rendered from the bundled vector pictures; the other
// looks are still drawn flat: a pixmap of exactly the requested size filled with the look's
// colour, tinted by the state words of its style, framed, with the style written across it. Safe
// on any thread (Qt's QML image loader calls it): painting goes through QImage.
class cProjectGraphicsFactory : public cGraphicsFactoryInterface
{
public:
#define VANTOR_DECLARE_LOOK(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DECLARE_LOOK)
#undef VANTOR_DECLARE_LOOK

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

    // The flat look of a look index (its place in the interface), kept to set the painted looks
    // beside in the gallery.
    static QPixmap DrawFlat(int lookIndex, QSize size, const QString& style);
};
