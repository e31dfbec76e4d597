#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>

namespace {

// Further changes within this time of the last one are shown together.
constexpr int kCoalesceMilliseconds = 2000;
// The project font table's label style: 10 point regular, white.
constexpr int kLabelStyle = 19;

double AreaScale()
{
    return cScreenScaling::GetScalingFactor();
}

} // namespace

cAMMDropWidget::cAMMDropWidget(cFormBase* form, cDragAndDropFramework* framework, cUIAutoMicMixerManager* manager,
                               cUIAutoMicMixerManager::eAMMNumber amm, QWidget* parent)
    : cLayerWidgetBase(nullptr, parent)
    , mForm(form)
    , mFramework(framework)
    , mManager(manager)
    , mAMM(amm)
{
    setObjectName(QStringLiteral("AMM%1DropWidget").arg(int(amm)));
    for (int i = 0; i < MaxInputs(); ++i) {
        const sChannelStripKey key =
            manager != nullptr ? manager->GetChannelStripKeyFromAMMChannel(amm, UBYTE(i)) : sChannelStripKey();
        auto* slot =
            new cAMMChannelStripDropReceiver(manager, amm, UBYTE(i), key, cQRVScreenScaling::Truncated(34), this);
        AddStrip(UBYTE(i), slot);
        slot->SetDynamicName(QStringLiteral("AMMDropReceiver"), UBYTE(i));
        mSlots.append(slot);
        if (framework != nullptr) {
            framework->RegisterSource(slot);
            framework->RegisterReceiver(slot);
        }
    }

    mClearSwitch = new cSwitchWidget(this);
    mClearSwitch->setObjectName(QStringLiteral("ClearSwitch"));
    mClearSwitch->setFixedSize(cQRVScreenScaling::Truncated(60), cQRVScreenScaling::Truncated(25));
    SetSwitchStyleAndFonts(mClearSwitch, QStringLiteral("MOMENTARY_DEFAULT"));
    mClearSwitch->SetMomentary(true);
    // The AMM picture carries its word; the plain look needs a label.
    cAMMImages* images = cAMMImages::Instance();
    if (images != nullptr)
        mClearSwitch->SetSwitchImages(images->GetClearSwitch());
    else
        mClearSwitch->SetLabelText(tr("Clear"), tr("Clear"));
    connect(mClearSwitch, &cSwitchWidget::Released, this, &cAMMDropWidget::ClearSwitchPressed);

    mClearPopup = new cPopupMessage(form, tr("Clear AMM?"),
                                    QStringLiteral("This will remove all inputs from AMM %1.\n\nContinue?")
                                        .arg(int(amm) + 1),
                                    POPUP_BUTTONS_YES_NO, POPUP_ICON_WARNING, true, true, this);
    mClearPopup->setObjectName(QStringLiteral("ClearAMMPopup"));
    if (form != nullptr)
        mClearPopup->SetScreenDimensions(form->width(), form->height());

    mNumberOfAMMs = manager != nullptr ? manager->GetNumberOfAMMs() : 1;
    UpdateLayout();

    if (manager != nullptr)
        connect(manager, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cAMMDropWidget::AMMInputsChanged);
    connect(this, &cAMMDropWidget::UpdateKeysSignal, this, &cAMMDropWidget::UpdateKeysSlot, Qt::QueuedConnection);
}

cAMMDropWidget::~cAMMDropWidget()
{
    if (!mFramework.isNull()) {
        for (cAMMChannelStripDropReceiver* slot : mSlots) {
            mFramework->UnRegisterReceiver(slot);
            mFramework->UnRegisterSource(slot);
        }
    }
}

int cAMMDropWidget::MaxInputs() const
{
    switch (mAMM) {
    case cUIAutoMicMixerManager::AMM_1:
        return 64;
    case cUIAutoMicMixerManager::AMM_2:
        return 32;
    case cUIAutoMicMixerManager::AMM_3:
    case cUIAutoMicMixerManager::AMM_4:
        return 16;
    default:
        return 0;
    }
}

int cAMMDropWidget::StripsPerRow() const
{
    return mNumberOfAMMs == 1 || mNumberOfAMMs == 2 ? 16 : 8;
}

int cAMMDropWidget::VisibleInputs() const
{
    return mNumberOfAMMs == 0 ? 0 : cUIAutoMicMixerManager::kNumberOfSlots / mNumberOfAMMs;
}

QColor cAMMDropWidget::AMMColour(cUIAutoMicMixerManager::eAMMNumber amm)
{
    switch (amm) {
    case cUIAutoMicMixerManager::AMM_2:
        return QColor(197, 255, 139);
    case cUIAutoMicMixerManager::AMM_3:
        return QColor(206, 0, 174);
    case cUIAutoMicMixerManager::AMM_4:
        return QColor(227, 199, 0);
    default:
        return QColor(255, 74, 0);
    }
}

cAMMChannelStripDropReceiver* cAMMDropWidget::Slot(int index) const
{
    return index >= 0 && index < mSlots.size() ? mSlots.at(index) : nullptr;
}

void cAMMDropWidget::NumberOfAMMsChanged(UBYTE number)
{
    if (number == mNumberOfAMMs)
        return;
    mNumberOfAMMs = number;
    UpdateLayout();
}

void cAMMDropWidget::UpdateLayout()
{
    const double s = AreaScale();
    const int x0 = int(6 * s);
    int x = x0;
    int y = int(10 * s);
    const int visible = VisibleInputs();
    const int per = StripsPerRow();
    QRect bounds;
    for (int i = 0; i < mSlots.size(); ++i) {
        cAMMChannelStripDropReceiver* slot = mSlots.at(i);
        if (i >= visible) {
            slot->hide();
            continue;
        }
        slot->show();
        slot->move(x, y);
        bounds = bounds.united(slot->geometry());
        if (i % per == per - 1) {
            y += mSlots.at(0)->height() + int(2 * s);
            x = x0;
        } else {
            x = mSlots.at(0)->width() * ((i % per) + 1) + x0;
        }
    }
    const int w = int(12 * s) + bounds.width();
    const int h = int(8 * s + mClearSwitch->height()) + bounds.height();
    setFixedSize(w, h);
    mClearSwitch->move(int(5 * s + w / 2.0), h - mClearSwitch->height());
    if (!mFramework.isNull())
        mFramework->RequestReceiverGeometryUpdate();
    update();
}

eLayersHaveSpace cAMMDropWidget::DoLayersHaveSpace(int start, int count) const
{
    for (cAMMChannelStripDropReceiver* slot : mSlots)
        slot->HoverLeave();
    for (int i = start; count > 0 && i >= 0 && i < VisibleInputs() && i < mSlots.size(); ++i, --count)
        mSlots.at(i)->HoverEnterSecondary(nullptr);
    return count > 0 ? LAYERS_NOT_ENOUGH_SPACE : LAYERS_HAVE_SPACE;
}

void cAMMDropWidget::AssignMultiple(int start, const QList<cChannelStripDragSource*>& sources) const
{
    if (mManager.isNull())
        return;
    QList<cUIAutoMicMixerManager::sInputToAMMAssignTask> tasks;
    int next = 0;
    for (int i = start; i >= 0 && i < VisibleInputs() && i < mSlots.size() && next < sources.size(); ++i, ++next)
        tasks.append({mAMM, UBYTE(i), sources.at(next)->GetStripKey()});
    mManager->PerformInputToAMMAssignTasks(tasks);
}

void cAMMDropWidget::AMMInputsChanged()
{
    hide();
    if (mPendingRefreshes == 0) {
        Q_EMIT UpdateKeysSignal();
        mPendingRefreshes = 1;
        return;
    }
    if (mTimerId == -1)
        ++mPendingRefreshes;
    else
        killTimer(mTimerId);
    mTimerId = startTimer(kCoalesceMilliseconds, Qt::CoarseTimer);
}

void cAMMDropWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId) {
        cLayerWidgetBase::timerEvent(event);
        return;
    }
    killTimer(mTimerId);
    mTimerId = -1;
    Q_EMIT UpdateKeysSignal();
}

void cAMMDropWidget::UpdateKeysSlot()
{
    if (mPendingRefreshes > 0)
        --mPendingRefreshes;
    if (mPendingRefreshes != 0)
        return;
    if (mManager.isNull() || int(mAMM) >= int(mNumberOfAMMs))
        return;
    for (int i = 0; i < mSlots.size(); ++i) {
        const sChannelStripKey key = mManager->GetChannelStripKeyFromAMMChannel(mAMM, UBYTE(i));
        if (key != mSlots.at(i)->GetStripKey())
            mSlots.at(i)->RecreateStripWidget(key);
    }
    show();
}

void cAMMDropWidget::ClearSwitchPressed()
{
    for (cAMMChannelStripDropReceiver* slot : mSlots) {
        if (slot->GetStripKey().mChannelStripType == CST_INPUT) {
            mClearPopup->Display(UI_LAYER_13);
            return;
        }
    }
}

void cAMMDropWidget::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mClearPopup || Result != POPUP_RESULT_POSITIVE || mManager.isNull())
        return;
    QList<cUIAutoMicMixerManager::sInputToAMMAssignTask> tasks;
    for (int i = 0; i < MaxInputs(); ++i)
        tasks.append({mAMM, UBYTE(i), sChannelStripKey()});
    mManager->PerformInputToAMMAssignTasks(tasks);
}

QString cAMMDropWidget::GetLabelText() const
{
    return QStringLiteral("AMM %1").arg(int(mAMM) + 1);
}

QFont cAMMDropWidget::GetLabelFont() const
{
    QFont font = cProjectFontManager::Instance()->Style(kLabelStyle).mFont->mFont;
    const QString label = GetLabelText();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(label) <= mClearSwitch->width() && metrics.height() <= mClearSwitch->height();
    };
    while (!fits()) {
        if (font.pixelSize() > 0) {
            if (font.pixelSize() <= 1)
                break;
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            if (font.pointSizeF() <= 1)
                break;
            font.setPointSizeF(font.pointSizeF() - 1);
        }
    }
    return font;
}

void cAMMDropWidget::paintEvent(QPaintEvent*)
{
    const double s = AreaScale();
    const int w = width();
    const int h = height();
    const int sw = mClearSwitch->width();
    const int sh = mClearSwitch->height();
    const QColor colour = GetAMMColour();

    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.setFont(GetLabelFont());
    painter.setPen(colour);
    const int left = int(w / 2.0 - sw - 10 * s);
    painter.drawText(QRect(int(left + 5 * s), int(h - sh - 2 * s), sw, sh), Qt::AlignCenter, GetLabelText());

    painter.setPen(QPen(colour, 3));
    const int right = left + int(2 * sw + 20 * s) - 1;
    QPainterPath clip;
    clip.moveTo(0, 0);
    clip.lineTo(w, 0);
    clip.lineTo(w, h);
    clip.lineTo(right, h - 1);
    clip.lineTo(right, h - sh);
    clip.lineTo(left, h - sh);
    clip.lineTo(left, h - 1);
    clip.lineTo(0, h);
    clip.lineTo(0, 0);
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5 * s, 1.5 * s, w - 3 * s, h - sh / 2.0 - 1.5 * s), 8 * s, 8 * s,
                            Qt::AbsoluteSize);
}

#include "moc_AMMDropWidget.cpp"
