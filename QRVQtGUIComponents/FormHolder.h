#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPointer>
#include <QSize>

class cDragAndDropFramework;
class cFormBase;
class cLayeredWidgetLayout;
class cMenuHandlerBase;
class cUserInterfaceDialogBase;

// The seven places of a screen's dialog where form holders are shown.
enum eFormPosition : int
{
    FORM_POSITION_NORTH_WEST = 0,
    FORM_POSITION_NORTH_EAST = 1,
    FORM_POSITION_EAST = 2,
    FORM_POSITION_SOUTH = 3,
    FORM_POSITION_WEST = 4,
    FORM_POSITION_CENTRE = 5,
    FORM_POSITION_FULL_SCREEN = 6,
    FORM_POSITION_COUNT
};

// The top-left corner of a position in design pixels of the 1024 x 768 screen; (0, 0) for a
// value outside the seven.
QPoint FormPositionCorner(eFormPosition position);

// The fixed-size, transparent widget a dialog places at a position: its layered layout has the
// form as base layer and the form's local-layer widgets above it, and it passes the dialog's show,
// hide and close notifications on to the form.
class cFormHolder : public cSquishableWidget, private cControlData
{
    Q_OBJECT

public:
    cFormHolder(const cControlData& controlData, cFormBase* form, QSize size);
    // A holder for a form still to be made inside it (SetForm), so that the form is styled where
    // it lives rather than again when it moves in.
    cFormHolder(const cControlData& controlData, QSize size);
    ~cFormHolder() override;

    // Null once the form has gone.
    cFormBase* GetForm() const { return mFormGuard.isNull() ? nullptr : mForm; }
    cLayeredWidgetLayout* GetLayout() const { return mLayout; }
    // The form of a holder made without one; a second form is refused.
    void SetForm(cFormBase* form);
    const cControlData& GetControlData() const { return *this; }

    void FormCanClose(cMenuHandlerBase* handler, int form);
    void AboutToHideForm();
    void AboutToShowForm();
    void AboutToAnimateForm();

    void PublicAddToLayer(sLayeredWidgetDetail detail);
    void PublicRemoveFromLayer(QWidget* widget);

    // The dialog of the holder's screen, or null (the external screen has none).
    cUserInterfaceDialogBase* GetUserIntefraceDialog() const;
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail);
    void PublicRemoveFromGlobalLayer(QWidget* widget);

    // Dragged images are drawn over the whole holder.
    void InstallDragAndDropFramework(cDragAndDropFramework* framework) const;
    void Resize(QSize size);

Q_SIGNALS:
    void AddToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromLayer(QWidget* Widget);

private Q_SLOTS:
    void AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveingFromLayer(QWidget* Widget);

private:
    cFormBase* mForm;
    QPointer<QWidget> mFormGuard;
    cLayeredWidgetLayout* mLayout;
};
