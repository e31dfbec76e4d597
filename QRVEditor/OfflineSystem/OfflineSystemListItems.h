#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// The rows of the offline system's choices: a rack or surface model, an I/O port card, an
// expander card.

class cUnitType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(eUnitType type READ type CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    cUnitType(eUnitType type, QObject* parent);

    eUnitType type() const { return mType; }
    // The model's name, worked out on every read.
    QString name() const;

private:
    eUnitType mType;
};

// A card on offer: its ident, as the card drivers number their types, and its name.
class cOfflineCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    cOfflineCard(UBYTE ident, const QString& name, QObject* parent);

    int ident() const { return mIdent; }
    QString name() const { return mName; }

private:
    UBYTE mIdent;
    QString mName;
};

// A card for an I/O port.
class cIOPortCardType : public cOfflineCard
{
    Q_OBJECT

public:
    using cOfflineCard::cOfflineCard;
};

// A card for an expander's slot.
class cLinxaCard : public cOfflineCard
{
    Q_OBJECT

public:
    using cOfflineCard::cOfflineCard;
};

Q_DECLARE_METATYPE(eUnitType)
