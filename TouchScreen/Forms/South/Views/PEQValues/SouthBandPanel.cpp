#include "TouchScreen/Forms/South/Views/PEQValues/SouthBandPanel.h"

#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

cSouthBandPanel::cSouthBandPanel(const cControlData& controlData, QWidget* parent)
    : cStyledPanel(parent)
    , cControlData(controlData)
{
    resize(308, 276);
    mLayout = new QVBoxLayout(this);
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mTitle = new QHBoxLayout();
    mTitle->setObjectName(QStringLiteral("mTitleLayout"));
    mTitle->setSpacing(0);
    mTitle->setContentsMargins(4, 2, 4, 2);
    mBandTypeSwitch = new cSwitchWidget(this);
    mBandTypeSwitch->setObjectName(QStringLiteral("mBandTypeSwitch"));
    mBandTypeSwitch->setFixedSize(28, 28);
    mTitle->addWidget(mBandTypeSwitch);
    mTitle->addStretch(1);
    mLayout->addLayout(mTitle);
}

cSouthBandPanel::~cSouthBandPanel()
{
    cMessagesPollLocker lock;
    delete mTypeSwitch.mTypeDriver;
    mTypeSwitch.mTypeDriver = nullptr;
}

void cSouthBandPanel::AddBody(QWidget* content)
{
    auto* body = new QVBoxLayout();
    body->setObjectName(QStringLiteral("mBodyLayout"));
    body->setContentsMargins(4, body->contentsMargins().top(), 4, 4);
    body->addWidget(content, 1);
    mLayout->addLayout(body, 1);
}

void cSouthBandPanel::InitBand(int viewNumber, int mode, const QString& title)
{
    mMode = mode;
    mBand = SouthPEQBands::BandOfMode(mode);
    mName = SouthPEQBands::PanelName(viewNumber, title);
    SetStyle(SouthPEQBands::BandStyleOfMode(mode));
    SetFont(cFontManager::Instance()->mWhite12Bold);
    SetTitle(title, UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal);
}

void cSouthBandPanel::LinkBandTypeSwitch(int band, const QByteArray& source)
{
    mTypeSwitch = SouthPEQBands::CreateBandTypeSwitch(mBandTypeSwitch, band, mName, source);
    if (mTypeSwitch.mTypeDriver != nullptr)
        connect(mTypeSwitch.mTypeDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthBandPanel::UpdateEQType);
}

void cSouthBandPanel::UpdateEQType(int Type)
{
    mBandType = Type;
    ShowBandType(Type);
}

#include "moc_SouthBandPanel.cpp"
