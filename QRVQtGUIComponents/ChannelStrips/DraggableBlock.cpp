#include "QRVQtGUIComponents/ChannelStrips/DraggableBlock.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace {

const QColor kMessageGrey(209, 211, 212);
// The message's place and width are the same on every screen size.
constexpr int kMessageWidth = 400;
constexpr int kMessageX = 32;
constexpr int kMessageY = -10;
constexpr int kIconSide = 28;
constexpr int kBlockStripOffset = 18;

struct sHoverLook
{
    const char* mIcon;
    const char* mMessage;
};

const sHoverLook kHoverLooks[] = {
    {"TICK_LIST", ""},
    {"INFORMATION", QT_TRANSLATE_NOOP("cDraggableWidget", "Will wrap to next layer!")},
    {"WARNING", QT_TRANSLATE_NOOP("cDraggableWidget", "Will wrap to next layer! Not enough space for all strips.")},
    {"WARNING", QT_TRANSLATE_NOOP("cDraggableWidget", "Not enough space for all strips.")},
};

} // namespace

cDraggableBlock::cDraggableBlock(int stripCount, int memberWidth, QWidget* parent)
    : cDraggableWidget(parent)
    , mStripCount(stripCount)
    , mHoverIcon(new cImageWidget(this))
    , mMessage(new cOutlinedTextDisplay(this))
    , mMemberWidth(memberWidth)
    , mExtraSpacer(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed))
    , mLayout(new QHBoxLayout(this))
{
    const double scale = cScreenScaling::GetScalingFactor();
    mLayout->setContentsMargins(int(18 * scale), int(18 * scale), 0, 0);
    mLayout->setSpacing(int(6 * scale));
    mLayout->setSizeConstraint(QLayout::SetMaximumSize);

    const cFontManager* fonts = cFontManager::Instance();
    mMessage->SetFontStyle(sFontStyle(&fonts->mArial12, &kMessageGrey));
    mMessage->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    mMessage->setFixedWidth(kMessageWidth);
    mMessage->setFixedHeight(fonts->mArial12.LineHeight() * 2);
    mMessage->move(kMessageX, kMessageY);
    mMessage->setAttribute(Qt::WA_TransparentForMouseEvents);
    mMessage->hide();
    mHoverIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHoverIcon->hide();
}

cDraggableBlock::~cDraggableBlock()
{
    // The layout owns the spacer only once the message has needed it.
    if (mLayout->indexOf(mExtraSpacer) < 0)
        delete mExtraSpacer;
}

void cDraggableBlock::AddStrip(QWidget* strip)
{
    strip->setParent(this);
    mLayout->addWidget(strip);
    strip->show();
}

void cDraggableBlock::HoverEnter(cDropReceiver* receiver)
{
    QWidget* widget = receiver != nullptr ? receiver->ReceiverWidget() : nullptr;
    auto* layer = widget != nullptr ? qobject_cast<cLayerWidgetBase*>(widget->parentWidget()) : nullptr;
    if (layer != nullptr)
        mSpaceState = layer->DoLayersHaveSpace(receiver, mStripCount);
    UpdateHoverState();
}

void cDraggableBlock::UpdateHoverState()
{
    mHoverIcon->setGeometry(0, 0, kIconSide, kIconSide);
    const int state = int(mSpaceState) >= 0 && int(mSpaceState) <= LAYERS_NOT_ENOUGH_SPACE ? int(mSpaceState) : 0;
    const sHoverLook& look = kHoverLooks[state];
    const QString icon = QLatin1String(look.mIcon);
    if (icon != mIconName || mHoverIcon->Pixmap().isNull()) {
        mHoverIcon->SetIcon(icon, cImageWidget::SCALE_MODE_FIXED);
        mIconName = icon;
    }
    // States 2 and 3 share their icon, so the message follows the state, not the icon.
    mMessage->SetText(QCoreApplication::translate("cDraggableWidget", look.mMessage));
    mMessage->show();
    mHoverIcon->show();
    mHoverIcon->raise();
}

void cDraggableBlock::HoverLeave()
{
    mHoverIcon->hide();
    mMessage->hide();
}

QString cDraggableBlock::GetShownIcon() const
{
    return mHoverIcon->isHidden() ? QString() : mIconName;
}

QString cDraggableBlock::GetMessage() const
{
    return mMessage->isHidden() ? QString() : mMessage->GetText();
}

QRect cDraggableBlock::ActiveGeometry()
{
    const QRect g = geometry();
    QRect active = g;
    active.setLeft(g.left() + kBlockStripOffset - mMemberWidth / 2);
    active.setTop(g.top() + kBlockStripOffset);
    active.setRight(g.right() - mExtraWidth - mLayout->spacing());
    return active;
}

void cDraggableBlock::resizeEvent(QResizeEvent* event)
{
    cDraggableWidget::resizeEvent(event);
    const int messageRight = mMessage->geometry().right();
    if (width() - 1 >= messageRight)
        return;
    // Room for the whole message, kept out of the part matched against places.
    mExtraWidth = messageRight - (width() - 1);
    mExtraSpacer->changeSize(mExtraWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (mLayout->indexOf(mExtraSpacer) < 0)
        mLayout->addSpacerItem(mExtraSpacer);
    setFixedWidth(width() + mExtraWidth);
}

#include "moc_DraggableBlock.cpp"
