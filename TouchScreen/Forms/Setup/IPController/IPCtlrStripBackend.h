#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

// What one control of a remote controller picture shows: its fill colour and two short lines.
// The picture's widget writes the values and the QML draws them.
class cColourAndTextObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ GetColour NOTIFY ColourChanged)
    Q_PROPERTY(QString text1 READ GetText1 NOTIFY Text1Changed)
    Q_PROPERTY(QString text2 READ GetText2 NOTIFY Text2Changed)

public:
    explicit cColourAndTextObject(QObject* parent);

    QColor GetColour() const { return mColour; }
    QString GetText1() const { return mText1; }
    QString GetText2() const { return mText2; }
    // Both lines, each announced.
    void SetTexts(const QString& text1, const QString& text2);

public Q_SLOTS:
    // Announced also when the colour is the one held: a channel's colour change is always drawn.
    void SetColour(QColor Colour);

Q_SIGNALS:
    void ColourChanged();
    void Text1Changed();
    void Text2Changed();

private:
    QColor mColour{0, 0, 0, 0};
    QString mText1;
    QString mText2;
};

// One strip of a remote controller picture: a fixed list of its controls' colour-and-text
// objects (keys, rotaries, a fader), which it owns.
class cIPCtlrStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> colourAndTextObjects READ GetColourAndTextObjects CONSTANT)

public:
    explicit cIPCtlrStripBackend(UBYTE count);
    ~cIPCtlrStripBackend() override;

    QList<QObject*> GetColourAndTextObjects() const { return mColourAndTextObjects; }
    // Null outside the list.
    cColourAndTextObject* GetObject(int index) const;
    int GetCount() const { return mColourAndTextObjects.size(); }

private:
    QList<QObject*> mColourAndTextObjects;
};

// Makes the back end known to QML as the uncreatable type IPCtlrStripBackend of "KVDrivers" 1.0
// (QML refuses a type name that begins in lower case): the pictures read strips their widget
// owns and never make one. Safe to call again.
void RegisterIPCtlrStripBackendQmlType();
