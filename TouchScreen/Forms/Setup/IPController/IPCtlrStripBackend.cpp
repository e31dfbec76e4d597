#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

#include <QtQml>

cColourAndTextObject::cColourAndTextObject(QObject* parent)
    : QObject(parent)
{
}

void cColourAndTextObject::SetTexts(const QString& text1, const QString& text2)
{
    mText1 = text1;
    Q_EMIT Text1Changed();
    mText2 = text2;
    Q_EMIT Text2Changed();
}

void cColourAndTextObject::SetColour(QColor Colour)
{
    mColour = Colour;
    Q_EMIT ColourChanged();
}

cIPCtlrStripBackend::cIPCtlrStripBackend(UBYTE count)
{
    mColourAndTextObjects.reserve(count);
    for (int i = 0; i < count; ++i)
        mColourAndTextObjects.append(new cColourAndTextObject(this));
}

// The objects go with their Qt parent.
cIPCtlrStripBackend::~cIPCtlrStripBackend() = default;

cColourAndTextObject* cIPCtlrStripBackend::GetObject(int index) const
{
    return index >= 0 && index < mColourAndTextObjects.size()
               ? static_cast<cColourAndTextObject*>(mColourAndTextObjects.at(index))
               : nullptr;
}

void RegisterIPCtlrStripBackendQmlType()
{
    static const bool registered = [] {
        // Registered without the class's lower-case prefix: QML refuses a type name that does not
        // begin with a capital, and the view could not load.
        qmlRegisterUncreatableType<cIPCtlrStripBackend>(
            "KVDrivers", 1, 0, "IPCtlrStripBackend", QStringLiteral("cIPCtlrStripBackend should not be owned by QML forms"));
        return true;
    }();
    (void)registered;
}

#include "moc_IPCtlrStripBackend.cpp"
