#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

#include <QColor>
#include <QString>

#include <atomic>

class cTextDisplay;

// An indicator that is a text: shown while the LED is on, hidden while it is off. Nothing shows
// until the first SetFontStyle makes the text display.
//
// Threads: SetLED may come from the syscall thread; it changes visibility only through the
// display's ThreadSafeSetVisible and emits StateChanged in the caller's thread. Everything else
// belongs to the GUI thread.
class cTextLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT

public:
    explicit cTextLEDWidget(QWidget* parent = nullptr);
    ~cTextLEDWidget() override;

    void SetFontStyle(const sFontStyle& style);
    void SetText(QString text);
    void SetBackground(QColor colour);
    void SetTextSize();
    void SetBitMask(UBYTE mask) { mBitMask = mask; }
    bool IsOn() const { return mOn; }
    cTextDisplay* TextDisplay() const { return mTextDisplay; }

public Q_SLOTS:
    void SetLED(UBYTE NewState) override;
    void SetLED(bool NewState);

Q_SIGNALS:
    void StateChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(bool on);

    std::atomic<cTextDisplay*> mTextDisplay{nullptr};
    std::atomic<bool> mOn{false};
    std::atomic<UBYTE> mBitMask{0};
};
