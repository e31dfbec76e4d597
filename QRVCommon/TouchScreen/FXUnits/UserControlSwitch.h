#pragma once

#include "QRVCommon/TouchScreen/FXUnits/StateMapable.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPointer>
#include <QString>

class cSwitchImages;


// The multi-state switch of the FX panels and the dynamics forms: a user control whose position
// picks one of its states through its state table, drawn from a switch image set (or, without
// one, as its label alone), changing state on press or release as a toggle, a cycle, a momentary
// button or a radio button. GUI thread only, but for UpdateToPos, which a driver may call from the
// syscall thread: the state change it makes is then shown and signalled on the GUI thread.
class cUserControlSwitch : public cUserControl, public cStateMapable
{
    Q_OBJECT

public:
    // As many states as the image set has; the set is not owned and must outlive the switch.
    cUserControlSwitch(cSwitchImages* images, QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    // A switch without images: it draws only its label, or nothing while hidden behind buttons.
    cUserControlSwitch(UBYTE numberOfStates, QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cUserControlSwitch() override;

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void EndGesture(QPoint position) override;
    void UpdateToPos(float position) override;
    void SetCurrentPos(float position) override;

    void SetSwitchImages(cSwitchImages* images);
    cSwitchImages* SwitchImages() const { return mSwitchImages; }
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    void SetRadioSwitch(bool radio) { mRadioSwitch = radio; }
    void SetInverted(bool inverted);
    bool IsMomentary() const { return mMomentary; }
    bool IsPressActivated() const { return mPressActivated; }
    bool IsRadioSwitch() const { return mRadioSwitch; }
    bool IsInverted() const { return mInverted; }
    bool IsPressed() const { return mPressed; }

    // The label's styles for state 0, the other states and the disabled switch; makes the label.
    void SetFonts(const sFontStyle& state0, const sFontStyle& otherStates, const sFontStyle& disabled);
    void SetFonts(const sFontStyle& state0, const sFontStyle& otherStates);
    void SetLabelText(QString text);
    void SetLabelText(QString state0Text, QString otherStatesText);
    cTextDisplay* Label() const { return mLabel; }

    void SetOffsets(int horizontal, int vertical);
    void SetOffsets(int top, int right, int bottom, int left);
    void SetLabelLocation();

    UBYTE GetCurrentState() const;
    UBYTE NextState() const;
    // The state the images show: the current one, or the next one while inverted.
    UBYTE ShownState() const;
    // The image set's display state: 2 disabled, 1 pressed, 0 up.
    int DisplayState() const;
    int TopOffset() const { return mTopOffset; }
    int RightOffset() const { return mRightOffset; }
    int BottomOffset() const { return mBottomOffset; }
    int LeftOffset() const { return mLeftOffset; }

Q_SIGNALS:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public Q_SLOTS:
    void SetState(UBYTE State);
    void AdvanceState();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // A hook for switches that draw more than their images; this one draws nothing more.
    virtual void PaintExtras() {}
    virtual void StateChanged();
    virtual void PaintSwitch(UBYTE state);

private:
    void Init(cSwitchImages* images);
    bool MouseControlAllowed() const;
    void ChangeState(UWORD state);
    void RefreshLabel();

    cSwitchImages* mSwitchImages = nullptr;
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mInverted = false;
    int mTopOffset = 0;
    int mRightOffset = 0;
    int mBottomOffset = 0;
    int mLeftOffset = 0;
    QPointer<cTextDisplay> mLabel;
    QString mState0Text;
    QString mOtherStatesText;
    sFontStyle mState0Style;
    sFontStyle mOtherStatesStyle;
    sFontStyle mDisabledStyle;
};
