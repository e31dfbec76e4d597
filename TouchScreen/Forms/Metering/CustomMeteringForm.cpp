#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"
#include "TouchScreen/Forms/Metering/MeterStripStyle.h"

#include <QHBoxLayout>

#include <algorithm>
#include <QTimer>

namespace {

constexpr int kStripsPerRow = 24;
constexpr int kGapWidth = 27;
constexpr int kMeterWidth = 11;
constexpr int kNoticeIconSize = 50;
// Strip types run to 16, FX units to 15: a layout from elsewhere may name more.
constexpr int kHighestShownStripType = CST_MIDI_STRIP;
constexpr eUserPermissions kControlSetupPermission = eUserPermissions(1);

const sMixerConfigurationSettings* MixerConfiguration()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? &rack->GetMixerConfiguration() : nullptr;
}

// Tearing strips down deletes their meter objects, which must not happen while the system
// builder is at work; after this long the page rebuilds anyway, so that it never stays stale.
constexpr int kBuilderWaitSteps = 5000;

bool SystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

cChannelStripWidget* MakeGap()
{
    auto* gap = new cChannelStripWidget(static_cast<cChannel*>(nullptr), sChannelStripWidgetStyle(), nullptr, false);
    gap->SetIsFixedWidthSpacer(UWORD(kGapWidth * cScreenScaling::GetScalingFactor()));
    return gap;
}

// The FX unit whose send or return the key shows, or null for other keys; fxNumber is set for an
// FX key that names an existing unit, else the key is a gap.
struct sFXStrip
{
    bool mIsFX = false;
    bool mIsReturn = false;
    int mUnit = -1;
};

sFXStrip FXStripOf(const sChannelStripKey& key, const sMixerConfigurationSettings* mixer)
{
    sFXStrip fx;
    const int number = key.mChannelStripTypeNumber;
    const int monoSends = mixer != nullptr ? mixer->mNumberOfMonoFXSends : 0;
    const int stereoSends = mixer != nullptr ? mixer->mNumberOfStereoFXSends : 0;
    switch (key.mChannelStripType) {
    case CST_MONO_FX_SEND:
        fx.mIsFX = true;
        fx.mUnit = number < monoSends ? number : -1;
        break;
    case CST_STEREO_FX_SEND:
        fx.mIsFX = true;
        fx.mUnit = number < stereoSends ? number + monoSends : -1;
        break;
    case CST_FX_RETURN:
        fx.mIsFX = true;
        fx.mIsReturn = true;
        fx.mUnit = number;
        break;
    default:
        break;
    }
    if (fx.mUnit >= cFXRack::kNumberOfFXUnits)
        fx.mUnit = -1;
    return fx;
}

QString DynamicNameOf(eChannelStripType type, int row)
{
    switch (type) {
    case CST_MONO_FX_SEND:
        return QStringLiteral("MonoFXChannelStripRow%1Column").arg(row);
    case CST_STEREO_FX_SEND:
        return QStringLiteral("StereoFXChannelStripRow%1Column").arg(row);
    case CST_FX_RETURN:
        return QStringLiteral("FXReturnChannelStripRow%1Column").arg(row);
    default:
        return QStringLiteral("ChannelStripRow%1Column").arg(row);
    }
}

} // namespace

cCustomMeteringForm::cCustomMeteringForm(const QString& name, UBYTE index, const cControlData& controlData,
                                         bool singleRow, bool keepMargins, QWidget* parent)
    : cFormBase(controlData, parent)
    , mIndex(index)
    , mName(name)
    , mSingleRow(singleRow)
    , mKeepMargins(keepMargins)
{
    mHelpTag = QStringLiteral("CustomMeters");
    setObjectName(QStringLiteral("CustomMeteringForm %1").arg(index));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    outer->addWidget(mPanel);
    mPanelLayout = new QHBoxLayout(mPanel);
    mPanelLayout->setContentsMargins(3, 27, 3, 3);
    mPanelLayout->setAlignment(Qt::AlignVCenter);

    mStrips = new cStripLayoutManager(false, kStripsPerRow, 0, true, false, false, false, mPanel);
    mPanelLayout->addWidget(mStrips);
    auto* icon = new cImageWidget();
    const int iconSize = qRound(kNoticeIconSize * cScreenScaling::GetScalingFactor());
    icon->setFixedSize(iconSize, iconSize);
    icon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"));
    mEmptyNotice = new cLabeledComponent(mPanel);
    mEmptyNotice->setObjectName(QStringLiteral("CustomMeteringEmptyNotice"));
    mEmptyNotice->Init(tr("Enter Setup to add meters"), cTouchScreenFontManager::Instance()->White10(), icon, 10,
                       LABEL_ABOVE);
    mPanelLayout->addWidget(mEmptyNotice);
    mEmptyNotice->hide();

    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cCustomMeteringForm::TryRebuild);
    CustomMeteringChanged(StoredLayout(), mIndex);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        if (cCustomMeteringManagerClient* client = holder->GetCustomMeteringManagerClient())
            connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cCustomMeteringForm::CustomMeteringChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCustomMeteringForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cCustomMeteringForm::InputConfigurationChanged);
    }
    setGeometry(0, 0, 790, 557);
    CreateSetupMenuPopup();
}

// The strips, the menu and the editor are Qt children.
cCustomMeteringForm::~cCustomMeteringForm() = default;

QString cCustomMeteringForm::GetName(int index)
{
    return tr("User%1%2", "%2:Custom meter screen number").arg(QChar(0x00A0)).arg(index + 1);
}

QString cCustomMeteringForm::GetName() const
{
    return GetName(mIndex);
}

QString cCustomMeteringForm::GetFullParentName(UBYTE column, UBYTE row) const
{
    return mName + QStringLiteral(", ") + GetName() + QStringLiteral(" x") + QString::number(column) +
           QStringLiteral("y") + QString::number(row);
}

QList<QList<sChannelStripKey>> cCustomMeteringForm::StoredLayout() const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cCustomMeteringManagerClient* client = holder != nullptr ? holder->GetCustomMeteringManagerClient() : nullptr;
    if (client == nullptr) {
        DebugErrTrace(TRACE_HERE, "No custom metering client: custom page %d shows nothing", int(mIndex));
        return {};
    }
    return client->GetCustomMeteringSet(mIndex);
}

void cCustomMeteringForm::CustomMeteringChanged(QList<QList<sChannelStripKey>> Rows, UBYTE CustomViewIndex)
{
    if (CustomViewIndex != mIndex)
        return;
    mPendingLayout = Rows;
    mWaitSteps = 0;
    TryRebuild();
}

void cCustomMeteringForm::TryRebuild()
{
    if (SystemBuilderBusy()) {
        if (++mWaitSteps < kBuilderWaitSteps) {
            if (!mBuilderWait->isActive())
                mBuilderWait->start();
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: custom page %d rebuilt", mWaitSteps,
                      int(mIndex));
    }
    mBuilderWait->stop();
    mWaitSteps = 0;
    Rebuild(mPendingLayout);
}

void cCustomMeteringForm::Rebuild(const QList<QList<sChannelStripKey>>& Rows)
{
    mPanelLayout->setContentsMargins(3, 10, 3, 10);
    mStrips->Clear();

    const bool empty = std::all_of(Rows.cbegin(), Rows.cend(), [](const QList<sChannelStripKey>& row) {
        return row.isEmpty();
    });
    mStrips->setVisible(!empty);
    mEmptyNotice->setVisible(empty);

    int rowsShown = Rows.size();
    if (mSingleRow && rowsShown > 1)
        rowsShown = 1;

    const sMixerConfigurationSettings* mixer = MixerConfiguration();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    const sChannelStripWidgetStyle& style = MeterStripStyle();
    const int meterWidth = int(kMeterWidth * cScreenScaling::GetScalingFactor());

    for (int row = 0; row < rowsShown; ++row) {
        const QList<sChannelStripKey>& keys = Rows.at(row);
        // A row holds 24 strips; more would push the surplus into the row below, so a longer
        // row from elsewhere is shown up to its 24th key.
        const int columns = std::min<int>(keys.size(), kStripsPerRow);
        for (int column = 0; column < columns; ++column) {
            const sChannelStripKey key = keys.at(column);
            const sFXStrip fx = FXStripOf(key, mixer);
            const bool shownType =
                int(key.mChannelStripType) > int(CST_NONE) && int(key.mChannelStripType) <= kHighestShownStripType;
            if (!shownType || (fx.mIsFX && fx.mUnit < 0)) {
                // No strip type, one this page cannot show, or an FX send or return the rack
                // does not have: a gap.
                mStrips->InsertStrip(MakeGap(), UBYTE(row), UBYTE(column));
                continue;
            }
            // A channel the configuration lacks still gets its strip, shown as such a channel
            // is shown; the layout stays the user's.
            cChannel* channel = channels != nullptr ? channels->GetChannel(key) : nullptr;
            const QString parentName = GetFullParentName(UBYTE(column), UBYTE(row));
            auto* strip = channel != nullptr
                              ? new cChannelStripWithMeters(channel, parentName, *this, nullptr, style, meterWidth, nullptr)
                              : new cChannelStripWithMeters(key, parentName, *this, nullptr, style, meterWidth, nullptr);
            strip->SetDynamicName(DynamicNameOf(key.mChannelStripType, row), UBYTE(column));
            mStrips->InsertStrip(strip, UBYTE(row), UBYTE(column));
            cFXUnit* unit = fx.mIsFX && rack != nullptr ? rack->GetFXUnit(UBYTE(fx.mUnit)) : nullptr;
            if (unit != nullptr) {
                strip->setVisible(fx.mIsReturn ? unit->IsFXReturnShort() : unit->IsFXSendShort());
                if (fx.mIsReturn)
                    connect(unit, &cFXUnit::FXReturnIsShort, strip, &cChannelStripWithMeters::setVisible);
                else
                    connect(unit, &cFXUnit::FXSendIsShort, strip, &cChannelStripWithMeters::setVisible);
            }
        }
        if (row + 1 < rowsShown)
            mStrips->AddNextRow();
    }
    if (rowsShown <= 1 && !mKeepMargins)
        mPanelLayout->setContentsMargins(3, 70, 3, 70);
}

void cCustomMeteringForm::MixerConfigurationChanged()
{
    CustomMeteringChanged(StoredLayout(), mIndex);
}

void cCustomMeteringForm::InputConfigurationChanged()
{
    CustomMeteringChanged(StoredLayout(), mIndex);
}

void cCustomMeteringForm::CreateSetupMenuPopup()
{
    const QColor blue = QColor(0, 0, 255, 190).darker(200);
    const QRect scaled = cQRVScreenScaling::GetScaledGeometry(0, 0, 920, 595);
    auto* menu = new cFormContextMenu(scaled.size(), this, tr("Custom Meter Setup"), Qt::Vertical, blue, true);
    menu->SetPermission(kControlSetupPermission);
    menu->SetMenuPanelTitle(tr("Setup"));
    menu->mMenuPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    menu->mHelpTag = QStringLiteral("CustomMeteringSetup");
    SetContextMenu(menu);

    mEditMenu = new cCustomMeteringEditMenu(mIndex, *this, menu->mMenuPanel);
    mEditMenu->setGeometry(scaled);
    mEditMenu->show();
    menu->mCloseInterface = mEditMenu;
    connect(mEditMenu, &cCustomMeteringEditMenu::RequestClose, menu,
            static_cast<void (cFormContextMenu::*)()>(&cFormContextMenu::ExternalCloseRequest));
    connect(menu, &cFormContextMenu::Closed, mEditMenu, &cCustomMeteringEditMenu::HasBeenClosed);
}

#include "moc_CustomMeteringForm.cpp"
