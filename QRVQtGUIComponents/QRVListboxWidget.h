#pragma once

#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

// The four font styles touch-screen list boxes draw their items in, set by the touch-screen
// font table when it is made; until then the base font table's are used.
struct sListboxFontStyles
{
    sFontStyle Selected;
    sFontStyle Normal;
    sFontStyle Touched;
    sFontStyle Inactive;
};

// The touch-screen list box: the base list box in the touch screen's fonts, which can also be the
// contents of a tab; it tells MousePressed before it handles a press.
class cQRVListboxWidget : public cListboxWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    cQRVListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent);

    // Not owned; null goes back to the base font table's styles.
    static void SetTouchScreenFontStyles(const sListboxFontStyles* styles);
    // Gives another list box the same four styles.
    static void ApplyTouchScreenFontStyles(cListboxWidget& listbox);

Q_SIGNALS:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
