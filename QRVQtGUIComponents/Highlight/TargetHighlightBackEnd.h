#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

class cChannel;

// The copy/paste/reset frame of the QML screens ("TargetHighlight.qml"): the same look and rules
// as the widget frames, as properties for the QML item that draws it. Made by QML, without a
// parent; the component registers it with the copy/paste/reset client when complete.
class cTargetHighlightBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cChannel* channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(eCopyPasteResetTargetCopy target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QColor borderColour READ borderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ borderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QString iconStyle READ iconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(eCopyPasteResetTaskCopy pendingTask READ pendingTask NOTIFY pendingTaskChanged)

public:
    // The targets and tasks again, for QML ("TargetHighlightBackEnd.GATE_TARGET").
    enum eCopyPasteResetTargetCopy
    {
        NO_TARGET = ::NO_TARGET,
        CHANNEL_TARGET = ::CHANNEL_TARGET,
        MIX_ASSIGNMENTS_TARGET = ::MIX_ASSIGNMENTS_TARGET,
        INPUT_DIRECT_OUT_TARGET = ::INPUT_DIRECT_OUT_TARGET,
        PREAMP_AND_DIGITAL_ATTENUATOR_TARGET = ::PREAMP_AND_DIGITAL_ATTENUATOR_TARGET,
        PREAMP_TARGET = ::PREAMP_TARGET,
        DIGITAL_ATTENUATOR_TARGET = ::DIGITAL_ATTENUATOR_TARGET,
        STEREO_IMAGE_TARGET = ::STEREO_IMAGE_TARGET,
        PREAMP_MODEL_TARGET = ::PREAMP_MODEL_TARGET,
        HPF_LPF_TARGET = ::HPF_LPF_TARGET,
        HPF_TARGET = ::HPF_TARGET,
        LPF_TARGET = ::LPF_TARGET,
        GATE_TARGET = ::GATE_TARGET,
        GATE_SC_TARGET = ::GATE_SC_TARGET,
        CHANNEL_PEQ_TARGET = ::CHANNEL_PEQ_TARGET,
        CHANNEL_PEQ_LF_GAIN_TARGET = ::CHANNEL_PEQ_LF_GAIN_TARGET,
        CHANNEL_PEQ_LM_GAIN_TARGET = ::CHANNEL_PEQ_LM_GAIN_TARGET,
        CHANNEL_PEQ_HM_GAIN_TARGET = ::CHANNEL_PEQ_HM_GAIN_TARGET,
        CHANNEL_PEQ_HF_GAIN_TARGET = ::CHANNEL_PEQ_HF_GAIN_TARGET,
        GEQ_TARGET = ::GEQ_TARGET,
        COMPRESSOR_TARGET = ::COMPRESSOR_TARGET,
        FX_UNIT_PEQ_TARGET = ::FX_UNIT_PEQ_TARGET,
        FX_UNIT_PEQ_LF_GAIN_TARGET = ::FX_UNIT_PEQ_LF_GAIN_TARGET,
        FX_UNIT_PEQ_LM_GAIN_TARGET = ::FX_UNIT_PEQ_LM_GAIN_TARGET,
        FX_UNIT_PEQ_HM_GAIN_TARGET = ::FX_UNIT_PEQ_HM_GAIN_TARGET,
        FX_UNIT_PEQ_HF_GAIN_TARGET = ::FX_UNIT_PEQ_HF_GAIN_TARGET,
        METERING_BALLISTICS_TARGET = ::METERING_BALLISTICS_TARGET,
        DYNAMICS_INSERT_A_TARGET = ::DYNAMICS_INSERT_A_TARGET,
        DYNAMICS_INSERT_B_TARGET = ::DYNAMICS_INSERT_B_TARGET,
        AMM_PRIORITY_TARGET = ::AMM_PRIORITY_TARGET,
        LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS = ::LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS
    };
    Q_ENUM(eCopyPasteResetTargetCopy)
    enum eCopyPasteResetTaskCopy
    {
        NO_TASK = ::NO_TASK,
        COPY_TASK = ::COPY_TASK,
        PASTE_TASK = ::PASTE_TASK,
        RESET_TASK = ::RESET_TASK,
        LOCAL_NUMBER_OF_TASKS = ::LOCAL_NUMBER_OF_TASKS
    };
    Q_ENUM(eCopyPasteResetTaskCopy)

    cTargetHighlightBackEnd();

    cChannel* channel() const { return mChannel; }
    bool visible() const { return mVisible; }
    eCopyPasteResetTargetCopy target() const { return mTarget; }
    QColor colour() const { return mColour; }
    QString text() const { return mText; }
    QColor borderColour() const { return mBorderColour; }
    double borderWidth() const { return mBorderWidth; }
    int cornerRadius() const { return mCornerRadius; }
    QString iconStyle() const { return mIconStyle; }
    eCopyPasteResetTaskCopy pendingTask() const { return mPendingTask; }

    void setChannel(cChannel* channel);
    void setTarget(eCopyPasteResetTargetCopy target);
    void SetBorderColour(QColor colour);
    void SetBorderWidth(double width);
    void SetCornerRadius(int radius);
    void SetHighlightColour(QColor colour) { mHighlightColour = colour; }
    void Highlight(bool highlight);

    Q_INVOKABLE void connectToUICopyPasteResetManager();
    Q_INVOKABLE void mousePressed();

Q_SIGNALS:
    void channelChanged();
    void visibleChanged();
    void targetChanged();
    void colourChanged();
    void textChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void iconStyleChanged();
    void pendingTaskChanged();
    void MousePressed(eCopyPasteResetTarget Target, sChannelStripKey Channel);

public Q_SLOTS:
    void SetVisible(bool Visible);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);
    void SetColour(QColor Colour);
    void SetIconStyle(QString GraphicsFactoryIconString);
    void SetText(QString Text);

private:
    bool Permitted() const;
    eCopyPasteResetTarget Target() const { return static_cast<eCopyPasteResetTarget>(mTarget); }

    cChannel* mChannel = nullptr;
    bool mVisible = false;
    eCopyPasteResetTargetCopy mTarget = NO_TARGET;
    QColor mColour;
    QColor mHighlightColour;
    QColor mBaseColour;
    QString mText;
    QColor mBorderColour;
    double mBorderWidth;
    int mCornerRadius;
    QString mIconStyle;
    eCopyPasteResetTaskCopy mPendingTask = NO_TASK;
    bool mPressed = false;
};
