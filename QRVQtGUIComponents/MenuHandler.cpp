#include "QRVQtGUIComponents/MenuHandler.h"

#include <QWidget>

cMenuHandlerParent::~cMenuHandlerParent() = default;

cMenuHandlerBase::cMenuHandlerBase(cMenuHandlerParent* parent)
    : QObject(nullptr)
    , cControlData(parent != nullptr ? static_cast<const cControlData&>(*parent) : cControlData())
    , mParent(parent)
{
}

cMenuHandlerBase::~cMenuHandlerBase()
{
    const QList<QPointer<cFormHolder>> holders = mOwnedHolders;
    mOwnedHolders.clear();
    for (const QPointer<cFormHolder>& holder : holders)
        delete holder.data();
    mCurrentHolder = nullptr;
}

void cMenuHandlerBase::AdoptHolder(cFormHolder* holder)
{
    if (holder != nullptr && !mOwnedHolders.contains(holder))
        mOwnedHolders.append(holder);
}

void cMenuHandlerBase::SetCurrentForm(UBYTE form)
{
    mCurrentForm = form;
    mCurrentHolder = GetCurrentForm();
    AdoptHolder(mCurrentHolder);
    if (mParent != nullptr && mCurrentHolder != nullptr)
        mParent->ShowForm(mCurrentHolder, FORM_POSITION_CENTRE);
}

void cMenuHandlerBase::RequestFormChange(int form)
{
    if (mCurrentHolder == nullptr) {
        SetCurrentForm(static_cast<UBYTE>(form));
        return;
    }
    mCurrentHolder->FormCanClose(this, form);
}

void cMenuHandlerBase::HideCurrentFormAndNullParent()
{
    if (mCurrentHolder == nullptr)
        return;
    if (mCurrentHolder->isVisible()) {
        mCurrentHolder->AboutToHideForm();
        mCurrentHolder->hide();
    }
    mCurrentHolder->setParent(nullptr);
}

void cMenuHandlerBase::AddChangeMenuLayerWrapper(cChangeMenuLayerWrapper* wrapper)
{
    if (wrapper != nullptr)
        mChangeMenuLayerWrappers.append(wrapper);
}

void cMenuHandlerBase::ClearChangeMenuLayerWrappers()
{
    for (const QPointer<cChangeMenuLayerWrapper>& wrapper : mChangeMenuLayerWrappers)
        if (!wrapper.isNull())
            wrapper->Disconnect();
    mChangeMenuLayerWrappers.clear();
}

cChangeMenuLayerWrapper::cChangeMenuLayerWrapper(QWidget* widget, const char* signal, UBYTE form,
                                                 cMenuHandlerBase* handler)
    : QObject(widget)
    , mWidget(widget)
    , mForm(form)
    , mHandler(handler)
{
    Connect(signal);
    if (handler != nullptr)
        handler->AddChangeMenuLayerWrapper(this);
}

cChangeMenuLayerWrapper::~cChangeMenuLayerWrapper()
{
    Disconnect();
}

void cChangeMenuLayerWrapper::Connect(const char* signal)
{
    if (!mWidget.isNull() && signal != nullptr)
        connect(mWidget.data(), signal, this, SLOT(ChangeLayerNow()));
}

void cChangeMenuLayerWrapper::Disconnect()
{
    if (!mWidget.isNull())
        disconnect(mWidget.data(), nullptr, this, nullptr);
}

void cChangeMenuLayerWrapper::ChangeLayerNow()
{
    if (!mHandler.isNull())
        mHandler->RequestFormChange(mForm);
}

#include "moc_MenuHandler.cpp"
