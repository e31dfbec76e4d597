#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>

// A named model of send rows, plain or filtered, and its current row count: the destinations of
// an input are one such group per destination strip type. The QML leaves out a group's header
// while its number is 0.
class cRoutingGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* unwrap READ unwrap CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int number READ number NOTIFY numberChanged)

public:
    // The model is not owned.
    cRoutingGroup(const QString& name, QAbstractItemModel* model, QObject* parent);
    ~cRoutingGroup() override;

    QAbstractItemModel* unwrap() const { return mModel; }
    QString name() const { return mName; }
    int number() const;

Q_SIGNALS:
    void numberChanged();

private:
    QString mName;
    QPointer<QAbstractItemModel> mModel;
};
