#pragma once

#include <QObject>

// Counts every signal an object emits, whatever it is and whatever its arguments' types: for a
// test that asks whether an object reacted at all. For signals emitted on the counter's thread.
class cSignalCounter : public QObject
{
    Q_OBJECT

public:
    explicit cSignalCounter(const QObject& object);

    int Count() const { return mCount; }

private Q_SLOTS:
    void Emitted() { ++mCount; }

private:
    int mCount = 0;
};
