#pragma once

#include <QObject>
#include <QQmlIncubationController>

// Builds the QML objects that are created asynchronously in short slices on the GUI thread: a
// timer runs on every pass of the event loop only while objects are incubating.
class cQMLIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    static constexpr int kSliceMilliseconds = 2;

    explicit cQMLIncubationController(QObject* parent = nullptr);
    ~cQMLIncubationController() override;

    // The running timer's id, 0 when none runs.
    int GetTimerId() const { return mTimerId; }

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int mTimerId = 0;
};
