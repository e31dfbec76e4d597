#pragma once

#include <QObject>
#include <QString>

// A run of sources of one strip type inside a flat row list, for the labels under the matrix
// overview bars. Fixed once made.
class cMixGrouping : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int number READ number CONSTANT)

public:
    cMixGrouping(QObject* parent, const QString& name, int number);
    ~cMixGrouping() override;

    QString name() const { return mName; }
    int number() const { return mNumber; }

private:
    QString mName;
    int mNumber;
};
