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

class cIOPortCardType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    cIOPortCardType(UBYTE ident, const QString& name, QObject* parent);

    int ident() const { return mIdent; }
    QString name() const { return mName; }

private:
    UBYTE mIdent;
    QString mName;
};

class cLinxaCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    cLinxaCard(UBYTE ident, const QString& name, QObject* parent);

    int ident() const { return mIdent; }
    QString name() const { return mName; }

private:
    UBYTE mIdent;
    QString mName;
};

Q_DECLARE_METATYPE(eUnitType)
