#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cLayeredWidgetLayout;

// The base of every form: it shows popups on the layers of its holder's area (local) or of the
// touch-screen window (global), and receives the answers of the popups it opens.
class cFormBase : public cSquishableWidget, public cLayeredParent
{
    Q_OBJECT

public:
    explicit cFormBase(QWidget* parent = nullptr);

    // The holder the form is shown in, with the layout of its area; null while it has none.
    void SetFormHolder(QWidget* holder, cLayeredWidgetLayout* holderLayout);
    QWidget* FormHolder() const { return mHolder; }
    // The touch-screen window's layout, whose area is the whole screen.
    static void SetGlobalLayout(cLayeredWidgetLayout* layout);

    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;

public Q_SLOTS:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

protected:
    virtual void ActionPopupResult(cPopupMessage* source, eMessageResult result);

private:
    QWidget* mHolder = nullptr;
    cLayeredWidgetLayout* mHolderLayout = nullptr;
    static cLayeredWidgetLayout* sGlobalLayout;
};
