#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"
#include "KVNet/Core/KVTypes.h"

#include <atomic>

class cFXTapNoteWidgetImages;
struct sIFXDSPParameterType;

// The note picker of the tap-tempo delay panels: shows the picture of the selected note value,
// greyed when that note is too long for the tempo the panel gives, and is changed by dragging
// (270 pixels cover the range, an eighth as far with Control; the delay panels' sets drag the
// other way). The image set is shared and not owned.
class cFXTapNoteWidget : public cUserControl
{
    Q_OBJECT

public:
    explicit cFXTapNoteWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cFXTapNoteWidget() override;

    void PrimaryInit();
    // Position 1.0, the largest tempo, not greyed; with fixSize the widget takes the overlay's size.
    void Init(cFXTapNoteWidgetImages* images, bool fixSize);
    void MakeRigid(int width, int height);
    void SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& parameter);
    // Greys the note when it is too long for the tempo; the same tempo again changes nothing.
    void SetBPM(UWORD bpm);
    // Brings the greyed look up to date without a repaint; true when it changed.
    bool CheckDisabled();
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }

    void UpdateToPos(float position) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    UWORD GetBPM() const { return mBPM; }
    bool IsGreyed() const { return mGreyed; }
    // The state the position stands for; 0 without an image set.
    UBYTE CurrentState() const;

Q_SIGNALS:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsTooLong() const;

    cFXTapNoteWidgetImages* mImages = nullptr;
    bool mMouseMoveControlEnabled = true;
    // Atomic, both: a driver moves the picker from the syscall thread, which then reads the tempo
    // the GUI thread sets, while the GUI thread paints it.
    std::atomic<UWORD> mBPM;
    std::atomic<bool> mGreyed{false};
};
