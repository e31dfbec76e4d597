#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QPixmap>

#include <atomic>
#include <vector>

class QWidget;

// The looks of one switch style at one size: up, down (pressed) and disabled pixmaps for each of
// its states. Switches of one style and size share one set; a set never changes once built.
class cSwitchImages
{
public:
    enum eDisplayState
    {
        DISPLAY_STATE_UP = 0,
        DISPLAY_STATE_DOWN = 1,
        DISPLAY_STATE_DISABLED = 2,
    };
    static const int kDisplayStates = 3;

    explicit cSwitchImages(UBYTE numberOfStates);
    virtual ~cSwitchImages();

    UBYTE NumberOfStates() const { return mNumberOfStates; }

    void SetPixmap(UBYTE state, eDisplayState displayState, QPixmap pixmap);
    void SetPixmapFromFile(UBYTE state, eDisplayState displayState, const char* path);
    // Copies; a state without a slot is reported and gives a null pixmap.
    QPixmap GetUpPixmap(UBYTE state) const;
    QPixmap GetDownPixmap(UBYTE state) const;
    QPixmap GetDisabledPixmap(UBYTE state) const;

    // Draws one pixmap scaled into the widget, leaving the four offsets free around it.
    void Paint(QWidget* widget, UBYTE state, eDisplayState displayState, int top, int right, int bottom, int left) const;

    // Sets alive in the process, so a test can see that dropped sets are freed.
    static int LiveCount() { return sLiveCount.load(); }

private:
    bool HasSlot(UBYTE state, int displayState, const char* operation) const;
    QPixmap Get(UBYTE state, eDisplayState displayState, const char* operation) const;

    UBYTE mNumberOfStates;
    std::vector<QPixmap> mPixmaps; // kDisplayStates per state

    static std::atomic<int> sLiveCount;
};
