#include "QRVQtGUIComponents/FormHolder.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

QPoint FormPositionCorner(eFormPosition position)
{
    switch (position) {
    case FORM_POSITION_NORTH_EAST:
        return QPoint(912, 0);
    case FORM_POSITION_EAST:
        return QPoint(912, 59);
    case FORM_POSITION_SOUTH:
        return QPoint(0, 605);
    case FORM_POSITION_WEST:
        return QPoint(0, 59);
    case FORM_POSITION_CENTRE:
        return QPoint(117, 0);
    default:
        return QPoint(0, 0);
    }
}

cFormHolder::cFormHolder(const cControlData& controlData, cFormBase* form, QSize size)
    : cFormHolder(controlData, size)
{
    mForm = form;
    mFormGuard = form;
    mLayout->SetBaseWidget(form);
    if (form != nullptr)
        form->SetFormHolder(this);
}

cFormHolder::cFormHolder(const cControlData& controlData, QSize size)
    : cSquishableWidget(false, false, false, nullptr)
    , cControlData(controlData)
    , mForm(nullptr)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(size);
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), this);
    connect(this, &cFormHolder::AddToLayer, this, &cFormHolder::AddingToLayer);
    connect(this, &cFormHolder::RemoveFromLayer, this, &cFormHolder::RemoveingFromLayer);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void cFormHolder::SetForm(cFormBase* form)
{
    if (form == nullptr || mForm != nullptr) {
        DebugErrTrace(TRACE_HERE, "Holder %s refused a form: %s", qPrintable(objectName()),
                      form == nullptr ? "none given" : "it has one");
        return;
    }
    mForm = form;
    mFormGuard = form;
    mLayout->SetBaseWidget(form);
    form->SetFormHolder(this);
}

cFormHolder::~cFormHolder()
{
    // The form goes first, while the holder's layout can still take its widgets off.
    delete GetForm();
}

void cFormHolder::FormCanClose(cMenuHandlerBase* handler, int form)
{
    if (cFormBase* held = GetForm())
        held->FormCanClose(handler, form);
}

void cFormHolder::AboutToHideForm()
{
    if (cFormBase* form = GetForm())
        form->AboutToHideForm();
}

void cFormHolder::AboutToShowForm()
{
    if (cFormBase* form = GetForm())
        form->AboutToShowForm();
}

void cFormHolder::AboutToAnimateForm()
{
    if (cFormBase* form = GetForm())
        form->AboutToAnimateForm();
}

void cFormHolder::PublicAddToLayer(sLayeredWidgetDetail detail)
{
    Q_EMIT AddToLayer(detail);
}

void cFormHolder::PublicRemoveFromLayer(QWidget* widget)
{
    Q_EMIT RemoveFromLayer(widget);
}

void cFormHolder::AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail)
{
    mLayout->AddToLayer(LayeredWidgetDetail);
}

void cFormHolder::RemoveingFromLayer(QWidget* Widget)
{
    mLayout->RemoveFromLayer(Widget);
}

cUserInterfaceDialogBase* cFormHolder::GetUserIntefraceDialog() const
{
    return cUserInterfaceDialogBase::ForScreen(GetTouchScreenType());
}

void cFormHolder::PublicAddToGlobalLayer(sLayeredWidgetDetail detail)
{
    cUserInterfaceDialogBase* dialog = GetUserIntefraceDialog();
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer(detail);
}

void cFormHolder::PublicRemoveFromGlobalLayer(QWidget* widget)
{
    cUserInterfaceDialogBase* dialog = GetUserIntefraceDialog();
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicRemoveFromGlobalLayer(widget);
}

void cFormHolder::InstallDragAndDropFramework(cDragAndDropFramework* framework) const
{
    if (framework != nullptr)
        framework->SetLayeredWidgetLayout(mLayout);
}

void cFormHolder::Resize(QSize size)
{
    setFixedSize(size);
}

#include "moc_FormHolder.cpp"
