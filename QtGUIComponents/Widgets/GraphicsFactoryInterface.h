#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The 33 looks a graphics factory draws, in slot order. Each takes the exact pixmap size and a
// style string and returns a new pixmap of that size.
#define VANTOR_GRAPHICS_FACTORY_LOOKS(LOOK) \
    LOOK(GetMeterBorderedBackground)        \
    LOOK(GetStereoMeterBorderedBackground)  \
    LOOK(GetMeterGradient)                  \
    LOOK(GetStereoMeterGradient)            \
    LOOK(GetScaledMeter)                    \
    LOOK(GetScaledStereoMeter)              \
    LOOK(GetSeparateMeterScale)             \
    LOOK(GetThreeColourMeter)               \
    LOOK(GetValueWidgetBase)                \
    LOOK(GetListSelectionWidgetBase)        \
    LOOK(GetListSelectionWidgetHandle)      \
    LOOK(GetPanWidgetBase)                  \
    LOOK(GetFaderKnob)                      \
    LOOK(GetFaderSlot)                      \
    LOOK(GetFaderBackground)                \
    LOOK(GetTabBackground)                  \
    LOOK(GetTabPane)                        \
    LOOK(GetTabBar)                         \
    LOOK(GetListboxBackground)              \
    LOOK(GetListboxSlider)                  \
    LOOK(GetListboxSliderGroove)            \
    LOOK(GetListboxItemBackground)          \
    LOOK(GetListboxItemOverlay)             \
    LOOK(GetButtonPixmap)                   \
    LOOK(GetPageControlBackground)          \
    LOOK(GetPageControlPip)                 \
    LOOK(GetPanel)                          \
    LOOK(GetRotary)                         \
    LOOK(GetRotaryDial)                     \
    LOOK(GetIcon)                           \
    LOOK(GetCell)                           \
    LOOK(GetCustomWidget)                   \
    LOOK(GetUserControlMeter)

// What draws every widget look. The project's factory implements it; the process-wide cache in
// front of it implements it too, and is what widgets ask.
class cGraphicsFactoryInterface
{
public:
    virtual ~cGraphicsFactoryInterface() {}

#define VANTOR_DECLARE_PURE_LOOK(name) virtual QPixmap name(QSize size, QString style) = 0;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DECLARE_PURE_LOOK)
#undef VANTOR_DECLARE_PURE_LOOK
};

// The project's factory, installed at start-up before the first widget asks for a look.
extern cGraphicsFactoryInterface* gProjectGraphicsFactory;
