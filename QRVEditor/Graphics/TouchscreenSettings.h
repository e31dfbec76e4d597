#pragma once

#include <functional>

class QSettings;

// The windowed touch screen's two settings: whether it is shown ("Windowed Touchscreen", which
// gates every widget repaint) and its size ("Windowed Touchscreen Size"). A new size clears the
// pixmap cache, re-initialises scaling and fonts and rebuilds the touch-screen window.
class cTouchscreenSettings
{
public:
    // The touch-screen window: deleted before the fonts it points into, built after them.
    struct sTouchScreenWindow
    {
        std::function<void()> mDelete;
        std::function<void()> mBuild;
    };

    // Reads "Windowed Touchscreen" (default false) into the repaint gate.
    cTouchscreenSettings(QSettings& settings, sTouchScreenWindow window);

    void setTouchscreenSettings(bool windowed, float size);

private:
    void RecreateTouchScreen();

    QSettings& mSettings;
    sTouchScreenWindow mWindow;
};
