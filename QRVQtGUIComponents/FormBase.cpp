#include "QRVQtGUIComponents/FormBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

cLayeredWidgetLayout* cFormBase::sGlobalLayout = nullptr;

cFormBase::cFormBase(QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
{
}

void cFormBase::SetFormHolder(QWidget* holder, cLayeredWidgetLayout* holderLayout)
{
    mHolder = holder;
    mHolderLayout = holderLayout;
}

void cFormBase::SetGlobalLayout(cLayeredWidgetLayout* layout)
{
    sGlobalLayout = layout;
}

void cFormBase::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (mHolderLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "Form %s has no holder to show a widget on layer %d", qPrintable(objectName()),
                      static_cast<int>(layer));
        return;
    }
    mHolderLayout->AddToLayer({widget, geometry, layer, blocking});
}

void cFormBase::RemoveFromLocalLayer(QWidget* widget)
{
    if (mHolderLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "Form %s has no holder to take a widget off", qPrintable(objectName()));
        return;
    }
    mHolderLayout->RemoveFromLayer(widget);
}

void cFormBase::AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (sGlobalLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "No screen layout to show a widget of %s on layer %d", qPrintable(objectName()),
                      static_cast<int>(layer));
        return;
    }
    sGlobalLayout->AddToLayer({widget, geometry, layer, blocking});
}

void cFormBase::RemoveFromGlobalLayer(QWidget* widget)
{
    if (sGlobalLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "No screen layout to take a widget of %s off", qPrintable(objectName()));
        return;
    }
    sGlobalLayout->RemoveFromLayer(widget);
}

void cFormBase::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    ActionPopupResult(Source, Result);
}

void cFormBase::ActionPopupResult(cPopupMessage*, eMessageResult) {}
