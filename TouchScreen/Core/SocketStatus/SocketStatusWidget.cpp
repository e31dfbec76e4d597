#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QVBoxLayout>

namespace {

cTextDisplay* MakeLabel(const QString& text, QWidget* parent)
{
    auto* label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->White10(), parent);
    label->SetAlignment(Qt::AlignCenter);
    label->setFixedSize(30, 20);
    return label;
}

} // namespace

cSocketStatusWidget::cSocketStatusWidget(QWidget* parent)
    : QWidget(parent)
    , mAESLabel(MakeLabel(QStringLiteral("AES"), this))
    , mUSBLabel(MakeLabel(QStringLiteral("USB"), this))
    , mUnavailableMark(new cImageWidget(this))
{
    mUnavailableMark->setFixedSize(30, 30);
    mUnavailableMark->SetIcon(QStringLiteral("CROSS"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mUnavailableMark);
    layout->addWidget(mAESLabel);
    layout->addWidget(mUSBLabel);
    HideWidgets();
}

void cSocketStatusWidget::HideWidgets()
{
    mUnavailableMark->hide();
    mAESLabel->hide();
    mUSBLabel->hide();
}

void cSocketStatusWidget::SetSocket(cSocketProxy* proxy)
{
    HideWidgets();
    if (mSocketProxy != nullptr) {
        disconnect(mSocketProxy, &cSocketProxy::SocketTypeChanged, this, &cSocketStatusWidget::SocketTypeChanged);
        disconnect(mSocketProxy, &cSocketProxy::ExistsChanged, this, &cSocketStatusWidget::UpdateAvailability);
        disconnect(mSocketProxy, &cSocketProxy::virtualRecordSendActiveChanged, this,
                   &cSocketStatusWidget::UpdateAvailability);
    }
    mSocketProxy = proxy;
    if (proxy == nullptr)
        return;
    connect(proxy, &cSocketProxy::SocketTypeChanged, this, &cSocketStatusWidget::SocketTypeChanged);
    SocketTypeChanged();
    connect(proxy, &cSocketProxy::ExistsChanged, this, &cSocketStatusWidget::UpdateAvailability);
    connect(proxy, &cSocketProxy::virtualRecordSendActiveChanged, this, &cSocketStatusWidget::UpdateAvailability);
    UpdateAvailability();
}

void cSocketStatusWidget::SocketTypeChanged()
{
    if (mSocketProxy == nullptr)
        return;
    const cSocket* own = mSocketProxy->GetOwnSocket();
    if (own == nullptr || !own->Exists())
        return;
    const cSocket::eSocketType type = own->GetSocketType();
    mAESLabel->setVisible(type == cSocket::SOCKET_AES);
    mUSBLabel->setVisible(type == cSocket::SOCKET_USB);
}

void cSocketStatusWidget::UpdateAvailability()
{
    if (mSocketProxy == nullptr)
        return;
    const cSocket* own = mSocketProxy->GetOwnSocket();
    const cSocket* mapped = mSocketProxy->GetMappedSocket();
    const bool ownExists = own != nullptr && own->Exists();
    const bool takenByRecordSend = mapped != nullptr && mapped->IsVirtualRecordSendActive();
    mUnavailableMark->setVisible(!ownExists || takenByRecordSend);
}

#include "moc_SocketStatusWidget.cpp"
