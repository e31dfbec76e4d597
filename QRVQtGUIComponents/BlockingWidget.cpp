#include "QRVQtGUIComponents/BlockingWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QEvent>

cBlockingWidget::cBlockingWidget(cFormBase* form, bool popupOnLocalLayer)
    : cBlockingWidget(form, form, popupOnLocalLayer)
{
}

cBlockingWidget::cBlockingWidget(QWidget* covered, cFormBase* form, bool popupOnLocalLayer)
    : QWidget(covered)
    , mCovered(covered)
    , mParentForm(form)
    , mPopupOnLocalLayer(popupOnLocalLayer)
{
    Init();
}

cBlockingWidget::~cBlockingWidget()
{
    // The popup is the form's child; one left behind by an overlay that goes would never be shown.
    DestroyPopup();
}

void cBlockingWidget::Init()
{
    DestroyPopup();
    mBlockingEnabled = false;
    mWillCreatePopup = true;
    if (!mCovered.isNull()) {
        mCovered->installEventFilter(this);
        setGeometry(QRect(QPoint(0, 0), mCovered->size()));
    }
    setAttribute(Qt::WA_AcceptTouchEvents);
    hide();
}

bool cBlockingWidget::ShouldShow() const
{
    return !mCovered.isNull() && mCovered->isVisible() && mBlockingEnabled;
}

void cBlockingWidget::UpdateShowing()
{
    const bool show = ShouldShow();
    if (show && !mCovered.isNull())
        setGeometry(QRect(QPoint(0, 0), mCovered->size()));
    setVisible(show);
}

void cBlockingWidget::SetBlockingEnabled(bool enabled)
{
    if (enabled == mBlockingEnabled)
        return;
    mBlockingEnabled = enabled;
    UpdateShowing();
}

void cBlockingWidget::SetParentForm(cFormBase* form)
{
    mParentForm = form;
    DestroyPopup();
}

void cBlockingWidget::SetWillCreatePopup(bool willCreatePopup)
{
    if (willCreatePopup == mWillCreatePopup)
        return;
    mWillCreatePopup = willCreatePopup;
    if (!willCreatePopup)
        DestroyPopup();
}

void cBlockingWidget::DestroyPopup()
{
    if (mPopup.isNull())
        return;
    cPopupMessage* popup = mPopup;
    mPopup = nullptr;
    if (popup->IsDisplaying())
        popup->Close();
    delete popup;
}

void cBlockingWidget::MakePopup(const QString& title, const QString& text, bool onLocalLayer)
{
    if (mParentForm.isNull())
        return;
    mPopup = new cPopupMessage(mParentForm, title, text, POPUP_BUTTONS_OK, POPUP_ICON_WARNING, onLocalLayer, true);
}

void cBlockingWidget::CreatePopup()
{
    MakePopup(tr("User Permissions"), tr("Current user does not have permission to modify these settings"),
              mPopupOnLocalLayer);
}

void cBlockingWidget::Pressed()
{
    if (!IsBlocking())
        return;
    if (mParentForm.isNull()) {
        DebugErrTrace(TRACE_HERE, "Parent form has not been set yet, cannot display popup");
        return;
    }
    if (mWillCreatePopup) {
        if (mPopup.isNull())
            CreatePopup();
        if (!mPopup.isNull())
            mPopup->Display(UI_LAYER_13);
    }
    Q_EMIT PermissionBlocked();
}

bool cBlockingWidget::ProcessEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (!IsBlocking())
            return false;
        Pressed();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return IsBlocking();
    default:
        return false;
    }
}

bool cBlockingWidget::event(QEvent* event)
{
    if (ProcessEvent(event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool cBlockingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mCovered) {
        switch (event->type()) {
        case QEvent::Resize:
            resize(mCovered->size());
            break;
        case QEvent::Show:
        case QEvent::Hide:
            UpdateShowing();
            break;
        default:
            if (ProcessEvent(event))
                return true;
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void cBlockingWidget::paintEvent(QPaintEvent*) {}

#include "moc_BlockingWidget.cpp"
