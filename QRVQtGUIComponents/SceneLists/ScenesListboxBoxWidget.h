#pragma once

#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <array>

class cScenesListboxWidget;

// The body of a scene list: its rows' backgrounds tell the current scene, the go scene, the
// touched row, the list's hold of the screen's encoder, the go-on-touch look and, in a
// selector, the last choice.
class cScenesListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT

public:
    // In the order of the backgrounds this body adds to the base's.
    enum eRowBackground {
        BACKGROUND_SELECTED,
        BACKGROUND_SELECTED_NEXT,
        BACKGROUND_SELECTED_STORE,
        BACKGROUND_TFTACTIVE_NEXT,
        BACKGROUND_NEXT,
        BACKGROUND_SELECTED_SPECIAL,
        BACKGROUND_TFTACTIVE,
        BACKGROUND_TFTACTIVE_SPECIAL,
        BACKGROUND_SELECTED_NEXT_SPECIAL,
        BACKGROUND_NEXT_SPECIAL_TFTACTIVE,
        BACKGROUND_LAST_SELECTED,
        BACKGROUND_COUNT,
    };
    // The graphics factory's style of each.
    static const char* const kBackgroundStyles[BACKGROUND_COUNT];

    explicit cScenesListboxBoxWidget(cScenesListboxWidget* list);

    void CreatePixmaps() override;
    const QPixmap& GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected, bool& touched,
                                    bool& inactive) override;

    bool GetHighlightSelection() const { return mHighlightSelection; }
    void SetHighlightSelection(bool on) { mHighlightSelection = on; }
    bool GetDisplayLastSelection() const { return mDisplayLastSelection; }
    void SetDisplayLastSelection(bool on) { mDisplayLastSelection = on; }
    bool GetDisplaySpecial() const { return mDisplaySpecial; }
    void SetDisplaySpecial(bool on) { mDisplaySpecial = on; }

private:
    // The go-on-touch look: the preference is on and no side updates its scenes automatically.
    static bool GoOnTouchLook();
    const QPixmap& CurrentRowBackground(bool isGo, bool connected) const;

    bool mHighlightSelection = true;
    bool mDisplayLastSelection = false;
    bool mDisplaySpecial = false;
    cScenesListboxWidget* mList;
    std::array<QPixmap, BACKGROUND_COUNT> mBackgrounds;
};
