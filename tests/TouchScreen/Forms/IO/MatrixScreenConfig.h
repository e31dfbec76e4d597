#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>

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

// The page's reassignment question, recording what the matrix asks instead of asking.
class cRecordingConfirmPopup : public QObject
{
    Q_OBJECT

public:
    QVariantList mLastQuestion;
    int mQuestions = 0;

public Q_SLOTS:
    // The input, output and tie-line matrices pass the row and the socket; the page words it.
    void showConfirmationMessage(const QVariant& row, const QVariant& socket)
    {
        mLastQuestion = {row, socket};
        ++mQuestions;
    }
    void showConfirmationMessage(const QVariant& message, const QVariant& row, const QVariant& socket)
    {
        mLastQuestion = {message, row, socket};
        ++mQuestions;
    }
    void showMultipleConfirmationMessage(const QVariant& message)
    {
        mLastQuestion = {message};
        ++mQuestions;
    }
};
