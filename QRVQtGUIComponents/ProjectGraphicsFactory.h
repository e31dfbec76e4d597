#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

// The project's graphics factory. For now every look is drawn flat: a pixmap of exactly the
// requested size filled with the look's colour, tinted by the state words of its style, framed,
// with the style written across it. Safe on any thread (Qt's QML image loader calls it).
class cProjectGraphicsFactory : public cGraphicsFactoryInterface
{
public:
#define VANTOR_DECLARE_LOOK(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DECLARE_LOOK)
#undef VANTOR_DECLARE_LOOK

    // The fill of a look in a style, as the flat drawing uses it.
    static QColor FlatColour(int lookIndex, const QString& style);

private:
    static QPixmap DrawFlat(int lookIndex, QSize size, const QString& style);
};
