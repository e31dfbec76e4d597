#pragma once

#include <QObject>

// What a matrix reads of its screen through "_config", settable by a test: the reassign warning,
// radio mode, the assign-mode option and the virtual soundcheck back end, with the screen's
// signals the pages forward.
class cMatrixScreenConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool WarnReassign MEMBER mWarnReassign NOTIFY WarnReassignChanged)
    Q_PROPERTY(bool RadioMode MEMBER mRadioMode NOTIFY radioModeChanged)
    Q_PROPERTY(bool AssignMode MEMBER mAssignMode NOTIFY AssignModeChanged)
    Q_PROPERTY(bool tftConnectable MEMBER mTftConnectable CONSTANT)
    Q_PROPERTY(QObject* soundCheckBackend MEMBER mSoundCheckBackend CONSTANT)

public:
    bool mWarnReassign = false;
    bool mRadioMode = false;
    bool mAssignMode = false;
    bool mTftConnectable = false;
    QObject* mSoundCheckBackend = nullptr;

Q_SIGNALS:
    void WarnReassignChanged(bool arg);
    void radioModeChanged(bool arg);
    void AssignModeChanged(bool arg);
    void inputConfigurationChanged();
    void mixerConfigurationChanged();
    void usbInputStateRequested();
    void usbOutputStateRequested();
};
