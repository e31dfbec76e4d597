#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>

class QPainter;
class QRect;

// A row's text laid out once and drawn again from that layout, left-aligned and centred
// vertically in a rectangle, in the painter's font and pen. A long list scrolled a row per frame
// then lays out and allocates nothing for the rows it has drawn before; a new text or font lays
// it out again.
class cCachedRowText
{
public:
    void Draw(QPainter& painter, const QRect& rect, const QString& text);

private:
    QStaticText mLayout;
    QString mText;
    QFont mFont;
    bool mLaidOut = false;
};
