#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQBands.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SouthPEQBands {

namespace {

const char* const kBandTitles[kBands] = {QT_TRANSLATE_NOOP("cUICommonTr", "LF"), QT_TRANSLATE_NOOP("cUICommonTr", "LM"),
                                         QT_TRANSLATE_NOOP("cUICommonTr", "HM"), QT_TRANSLATE_NOOP("cUICommonTr", "HF")};

} // namespace

QString BandTitle(int band)
{
    return band >= 0 && band < kBands ? QCoreApplication::translate("cUICommonTr", kBandTitles[band]) : QString();
}

int BandOfMode(int mode)
{
    return mode >= kFirstBandMode && mode < kFirstBandMode + kBands ? mode - kFirstBandMode : 0;
}

QString BandStyleOfMode(int mode)
{
    if (mode < kFirstBandMode || mode >= kFirstBandMode + kBands)
        return QString();
    return QStringLiteral("PEQ_BAND_%1").arg(mode - kFirstBandMode + 1);
}

QByteArray SelectorPath()
{
    return (cUIManagerHolder::GetSurfaceHostName() + QLatin1String(kSelector)).toLocal8Bit();
}

QByteArray PanelName(int viewNumber, const QString& title)
{
    return QByteArray("South View ") + QByteArray::number(viewNumber) + ' ' + title.toLocal8Bit();
}

bool TypeShowsWidth(int type)
{
    return type == 0 || type == 5 || type > 7;
}

bool TypeShowsGain(int type)
{
    return !(type == 3 || type == 4 || type == 6 || type == 7);
}

bool ChannelShowsPEQ(const cChannel* channel)
{
    return channel != nullptr && (channel->HasPEQ() || channel->HasFXUnitPEQ());
}

QHBoxLayout* CreateBandRow(QWidget* view, cStyledPanel*& panel)
{
    view->resize(1024, 163);
    auto* border = new QVBoxLayout(view);
    border->setObjectName(QStringLiteral("mSouthBorderFormLayout"));
    border->setSpacing(0);
    border->setContentsMargins(0, 0, 0, 0);
    panel = new cStyledPanel(view);
    panel->setObjectName(QStringLiteral("mSouthPanel"));
    border->addWidget(panel);
    auto* bands = new QHBoxLayout(panel);
    bands->setSpacing(5);
    bands->setContentsMargins(4, 4, 4, 0);
    return bands;
}

sBandTypeSwitch CreateBandTypeSwitch(cSwitchWidget* widget, int band, const QByteArray& panelName,
                                     const QByteArray& source, bool reportType)
{
    sBandTypeSwitch made;
    // The switch only shows the type; a touch goes to the view underneath.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (band != 0 && band != kBands - 1) {
        widget->SetStyle(QStringLiteral("LF_EQ_TYPE_SMALL_SWITCH"));
        widget->SetState(1);
        return made;
    }
    const bool lf = band == 0;
    widget->SetStyle(lf ? QStringLiteral("LF_EQ_TYPE_SMALL_SWITCH") : QStringLiteral("HF_EQ_TYPE_SMALL_SWITCH"));
    const UWORD type = lf ? kLFType : kHFType;
    const QByteArray switchName = "Small " + panelName + " Band Type Switch Driver";
    made.mWrapper = new cEQTypeSwitchDriverWrapper(
        widget, switchName.constData(), lf ? cEQTypeSwitchDriver::EQ_FREQUENCY_LF : cEQTypeSwitchDriver::EQ_FREQUENCY_HF);
    made.mWrapper->Link(source.constData(), type, 0, 1);
    if (!reportType)
        return made;
    const QByteArray typeName = "Small " + panelName + " Band Type Driver";
    {
        cMessagesPollLocker lock;
        made.mTypeDriver = new cQtSignalSlotSwitchDriver(typeName.constData(), cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
    }
    made.mTypeDriver->Link(source.constData(), type, 0, 1, true);
    return made;
}

} // namespace SouthPEQBands
