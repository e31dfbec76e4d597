#include "QRVQtGUIComponents/PopupMessage.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>

namespace {

const sButtonDetail kEndMarker = {QString(), POPUP_RESULT_NO_ACTION, 0, QString("MOMENTARY_DEFAULT")};

const int kLocalWidth = 790;
const int kLocalHeight = 600;
const int kGlobalWidth = 1024;
const int kGlobalHeight = 768;
const int kPopupWidth = 400;
const int kPopupHeight = 200;
const int kMargin = 15;
const int kTitleHeight = 30;
const int kButtonHeight = 40;
const int kButtonGap = 10;
const int kMaxButtons = 4;

int Scaled(double length)
{
    return static_cast<int>(length * cScreenScaling::GetScalingFactor());
}

} // namespace

const sButtonDetail BUTTON_OK = {QString("OK"), POPUP_RESULT_POSITIVE, 80, QString("MOMENTARY_GREEN")};
const sButtonDetail POPUP_BUTTONS_NONE[4] = {kEndMarker, kEndMarker, kEndMarker, kEndMarker};
const sButtonDetail POPUP_BUTTONS_OK[4] = {BUTTON_OK, kEndMarker, kEndMarker, kEndMarker};

cPopupMessage::cPopupMessage(cLayeredParent* layeredParent, QString title, QString text,
                             const sButtonDetail* buttons, eMessageIcon, bool onLocalLayer, bool blocking,
                             QWidget* receiver, bool)
    : cSquishableWidget(true, false, false, dynamic_cast<QWidget*>(layeredParent))
    , mLayeredParent(layeredParent)
    , mTitle(title)
    , mText(text)
    , mOnLocalLayer(onLocalLayer)
    , mBlocking(blocking)
    , mSelfClosing(buttons != POPUP_BUTTONS_NONE)
{
    setObjectName(title.endsWith("Popup") ? title : title + "Popup");
    hide();
    if (layeredParent == nullptr)
        DebugErrTrace(TRACE_HERE, "Popup %s has no layered parent", qPrintable(title));
    mScreenSize = onLocalLayer ? QSize(Scaled(kLocalWidth), Scaled(kLocalHeight))
                               : QSize(Scaled(kGlobalWidth), Scaled(kGlobalHeight));

    mTitleDisplay = new cTextDisplay(title, cFontManager::Instance()->mWhite14Bold, this);
    mTitleDisplay->setObjectName("TitleDisplay");
    mTextDisplay = new cTextDisplay(text, cFontManager::Instance()->mWhite12, this);
    mTextDisplay->setObjectName("TextDisplay");
    mTextDisplay->SetTextWrapMode(Qt::TextWordWrap);

    for (int index = 0; buttons != nullptr && index < kMaxButtons && !buttons[index].Label.isEmpty(); ++index) {
        const sButtonDetail& detail = buttons[index];
        cSwitchWidget* button = new cSwitchWidget(this);
        button->setObjectName(detail.Label + "Button");
        button->SetMomentary(true);
        button->SetFonts(cFontManager::Instance()->mWhite12, cFontManager::Instance()->mBlack12);
        button->SetStyle(detail.Style);
        button->SetLabelText(detail.Label);
        button->resize(Scaled(detail.Width), Scaled(kButtonHeight));
        switch (detail.Result) {
        case POPUP_RESULT_POSITIVE:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportPositiveAction);
            break;
        case POPUP_RESULT_NEGATIVE:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNegativeAction);
            break;
        case POPUP_RESULT_NO_ACTION:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNoAction);
            break;
        case POPUP_RESULT_CUSTOM:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportCustomAction);
            break;
        }
        mButtons.append(button);
    }
    LayOut();

    if (buttons != POPUP_BUTTONS_NONE) {
        QObject* target = receiver != nullptr ? static_cast<QObject*>(receiver) : parentWidget();
        if (target == nullptr)
            return;
        if (target->metaObject()->indexOfSlot("PopupResult(cPopupMessage*,eMessageResult)") < 0) {
            DebugErrTrace(TRACE_HERE, "%s has no slot PopupResult for %s", qPrintable(target->objectName()),
                          qPrintable(objectName()));
            return;
        }
        connect(this, SIGNAL(PopupResult(cPopupMessage*, eMessageResult)), target,
                SLOT(PopupResult(cPopupMessage*, eMessageResult)));
    }
}

void cPopupMessage::LayOut()
{
    int buttonsWidth = 0;
    for (QWidget* button : mButtons)
        buttonsWidth += button->width() + Scaled(kButtonGap);
    const int width = qMax(Scaled(kPopupWidth), buttonsWidth + Scaled(2 * kMargin));
    mPopupSize = QSize(width, Scaled(kPopupHeight));
    resize(mPopupSize);
    mLocation = QRect(QPoint((mScreenSize.width() - width) / 2, (mScreenSize.height() - mPopupSize.height()) / 2),
                      mPopupSize);

    const int margin = Scaled(kMargin);
    mTitleDisplay->setGeometry(margin, margin, width - 2 * margin, Scaled(kTitleHeight));
    const int buttonTop = mPopupSize.height() - margin - Scaled(kButtonHeight);
    const int textTop = margin + Scaled(kTitleHeight);
    mTextDisplay->setGeometry(margin, textTop, width - 2 * margin, buttonTop - textTop - margin);
    int x = (width - buttonsWidth + Scaled(kButtonGap)) / 2;
    for (QWidget* button : mButtons) {
        button->move(x, buttonTop);
        x += button->width() + Scaled(kButtonGap);
    }
    mBackground = QPixmap();
}

void cPopupMessage::SetScreenDimensions(int width, int height)
{
    mScreenSize = QSize(width, height);
    LayOut();
}

void cPopupMessage::Display(eUILayer UILayer)
{
    if (mLayeredParent == nullptr) {
        DebugErrTrace(TRACE_HERE, "Popup %s has no layered parent to show it", qPrintable(objectName()));
        return;
    }
    if (mOnLocalLayer)
        mLayeredParent->AddToLocalLayer(this, mLocation, UILayer, mBlocking);
    else
        mLayeredParent->AddToGlobalLayer(this, mLocation, UILayer, mBlocking);
    mDisplaying = true;
}

void cPopupMessage::Display()
{
    Display(UI_LAYER_13);
}

void cPopupMessage::Close()
{
    if (mLayeredParent == nullptr)
        return;
    if (mOnLocalLayer)
        mLayeredParent->RemoveFromLocalLayer(this);
    else
        mLayeredParent->RemoveFromGlobalLayer(this);
    mDisplaying = false;
}

void cPopupMessage::Report(eMessageResult result)
{
    Q_EMIT PopupResult(this, result);
    if (mSelfClosing)
        Close();
}

void cPopupMessage::ReportPositiveAction()
{
    Report(POPUP_RESULT_POSITIVE);
}

void cPopupMessage::ReportNegativeAction()
{
    Report(POPUP_RESULT_NEGATIVE);
}

void cPopupMessage::ReportNoAction()
{
    Report(POPUP_RESULT_NO_ACTION);
}

void cPopupMessage::ReportCustomAction()
{
    Report(POPUP_RESULT_CUSTOM);
}

void cPopupMessage::ExternalCloseRequest(QPoint Pos)
{
    if (mExternalCloseAllowed && !mLocation.contains(Pos))
        Report(POPUP_RESULT_NO_ACTION);
}

void cPopupMessage::paintEvent(QPaintEvent*)
{
    if (mBackground.size() != size())
        mBackground = cGraphicsFactory::Instance()->GetPanel(size(), "POPUP");
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mBackground);
}
