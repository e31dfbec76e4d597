#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Forms/Ganging/GangingForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const eChannelStripType kStripTypes[] = {CST_INPUT,    CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX,
                                         CST_STEREO_AUX, CST_MAIN,     CST_MONO_MATRIX,  CST_STEREO_MATRIX};
const eChannelStripType kMixStripTypes[] = {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX,     CST_STEREO_AUX,
                                            CST_MAIN,       CST_MONO_MATRIX,  CST_STEREO_MATRIX};

QString TabText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

// The left edge column of the "Ip" and "Mix" tabs, a fixed 46 pixels a tab whatever the scaling.
const sTabWidgetStyle* GangingLeftEdgeTabWidgetStyle()
{
    std::unique_ptr<sTabWidgetStyle>& style = cTabWidgetStyles::mGangingLeftEdgeTabWidgetStyle;
    if (!style) {
        style = std::make_unique<sTabWidgetStyle>(*cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
        style->TabLength = 46;
        style->FreeSize = 0;
    }
    return style.get();
}

} // namespace

sChannelStripWidgetStyle cGangMemberAssignmentForm::GangMemberStripStyle()
{
    return cChannelStripWidgetStyles::Get(cChannelStripWidgetStyles::mGangMemberChannelStripWidgetStyle, [] {
        sChannelStripWidgetStyle gangMember;
        gangMember.mOutlined = true;
        gangMember.mTwoLineLabel = true;
        gangMember.mNameOrientation = Qt::Vertical;
        gangMember.mMinimumWidth = int(34 * cScreenScaling::GetScalingFactor());
        return gangMember;
    });
}

cGangMemberAssignmentForm::cGangMemberAssignmentForm(QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
{
    setObjectName(QStringLiteral("GangMemberAssignmentForm"));
    for (eChannelStripType type : kStripTypes)
        mMaximumCounts[type] = cProjectUIUtility::GetMaximumNumberOfChannelStripType(type);
    CreateUI();
    mOuterTabWidget->ShowTabGroup(mAllGroup);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cGangMemberAssignmentForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cGangMemberAssignmentForm::InputConfigurationChanged);
    }
}

cGangMemberAssignmentForm::~cGangMemberAssignmentForm() = default;

void cGangMemberAssignmentForm::CreateUI()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(7, 37, 0, 5);
    mOuterTabWidget = new cTabWidget(this);
    mOuterTabWidget->Init(QRect(0, 0, 32, 100), QRect(32, 0, 724, 299), GangingLeftEdgeTabWidgetStyle());
    layout->addWidget(mOuterTabWidget);

    mInputPage = new cTabLinkedWidget(this);
    mInputPage->setObjectName(QStringLiteral("InputPage"));
    auto* inputLayout = new QHBoxLayout(mInputPage);
    inputLayout->setContentsMargins(10, 9, 0, 0);
    mMixPage = new cTabLinkedWidget(this);
    mMixPage->setObjectName(QStringLiteral("MixPage"));
    auto* mixLayout = new QHBoxLayout(mMixPage);
    mixLayout->setContentsMargins(10, 9, 0, 0);

    mInputTab = new cTab(TabText("Ip"), mInputPage);
    mMixTab = new cTab(TabText("Mix"), mMixPage);
    mAllGroup = new cTabGroup();
    mAllGroup->AddTab(mInputTab);
    mAllGroup->AddTab(mMixTab);
    mInputGroup = new cTabGroup();
    mInputGroup->AddTab(mInputTab);
    mMixGroup = new cTabGroup();
    mMixGroup->AddTab(mMixTab);
    mOuterTabWidget->AddTabGroup(mAllGroup);
    mOuterTabWidget->AddTabGroup(mInputGroup);
    mOuterTabWidget->AddTabGroup(mMixGroup);
    mOuterTabWidget->SetObjectName(QStringLiteral("ChannelTypes"));
    // The strips are made in the pages where they stay: moving a built page into the tab pane,
    // under the form's style sheet, would polish every strip in it again.
    CreateInputFrames();
    CreateMixMonitorFrames();
}

cTabWidget* cGangMemberAssignmentForm::CreateFrames(cTabLinkedWidget* page, cTabWidget* old,
                                                     const QList<cChannel*>& channels, eFrameKind kind,
                                                     QList<cTabLinkedWidget*>& frames)
{
    if (old != nullptr) {
        old->hide();
        old->deleteLater();
    }
    // The selections may point into the old frames' strips, which go now.
    mSelectedStrips.clear();
    mLastAppliedStrips.clear();
    for (cTabLinkedWidget* frame : std::as_const(frames))
        mFramesToFill.remove(frame);
    qDeleteAll(frames);
    frames.clear();

    auto* tabs = new cTabWidget(page);
    tabs->Init(40, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    auto* group = new cTabGroup();
    const int count = channels.size();
    const int frameCount = (count + kStripsPerFrame - 1) / kStripsPerFrame;
    for (int k = 0; k < frameCount; ++k) {
        auto* frame = new cTabLinkedWidget(this);
        frame->setObjectName(QString::fromLatin1(kind == INPUT_FRAMES ? "Inputs Frame %1" : "Mix Monitor Frame %1")
                                 .arg(k));
        frames.append(frame);
        const int first = k * kStripsPerFrame;
        const int last = std::min(first + kStripsPerFrame, count);
        const QList<cChannel*> frameChannels = channels.mid(first, last - first);
        QString label;
        if (kind == INPUT_FRAMES) {
            label = TabText("%1-%2")
                        .arg(frameChannels.first()->GetChannelStripKey().mChannelStripTypeNumber + 1)
                        .arg(frameChannels.last()->GetChannelStripKey().mChannelStripTypeNumber + 1);
        } else {
            label = TabText("%1-%2").arg(first + 1).arg(last);
        }
        cTab* tab = group->AddTab(label, frame);
        if (kind == INPUT_FRAMES)
            tab->setObjectName(QStringLiteral("Channel Range Tab %1").arg(k));
        // Most of the screen's strips sit on tabs nobody has opened yet: each frame is filled on
        // its first show, in the tab pane, for the same reason as the pages are made there.
        QList<QPointer<cChannel>>& waiting = mFramesToFill[frame];
        for (cChannel* channel : frameChannels)
            waiting.append(channel);
        frame->installEventFilter(this);
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    page->layout()->addWidget(tabs);
    // An empty input group is shown; an empty mix group is not.
    if (kind == INPUT_FRAMES || frameCount > 0)
        tabs->ShowTabGroup(group);
    tabs->SetObjectName(QLatin1String(kind == INPUT_FRAMES ? "Input" : "MixMonitor"));
    tabs->show();
    return tabs;
}

void cGangMemberAssignmentForm::CreateInputFrames()
{
    InitStripArray(CST_INPUT);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* manager = holder != nullptr ? holder->GetChannelManager() : nullptr;
    const QList<cChannel*> inputs = manager != nullptr ? manager->GetVisibleInputChannels() : QList<cChannel*>();
    mInputTabWidget = CreateFrames(mInputPage, mInputTabWidget, inputs, INPUT_FRAMES, mInputFrames);
}

void cGangMemberAssignmentForm::CreateMixMonitorFrames()
{
    InitMixStrips();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* manager = holder != nullptr ? holder->GetChannelManager() : nullptr;
    QList<cChannel*> mixes = manager != nullptr ? manager->GetVisibleMixOutputChannels() : QList<cChannel*>();
    mixes.erase(std::remove_if(mixes.begin(), mixes.end(),
                               [](cChannel* channel) {
                                   const eChannelStripType type = channel->GetChannelStripKey().mChannelStripType;
                                   return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
                               }),
                mixes.end());
    mMixTabWidget = CreateFrames(mMixPage, mMixTabWidget, mixes, MIX_FRAMES, mMixFrames);
}

void cGangMemberAssignmentForm::InitStripArray(eChannelStripType type)
{
    mStripTables[type] = QList<cChannelStripWidget*>();
    mStripTables[type].reserve(mMaximumCounts[type]);
    for (int i = 0; i < mMaximumCounts[type]; ++i)
        mStripTables[type].append(nullptr);
}

void cGangMemberAssignmentForm::InitMixStrips()
{
    for (eChannelStripType type : kMixStripTypes)
        InitStripArray(type);
}

void cGangMemberAssignmentForm::InitiatePotentialGangMembers(const QList<cChannel*>& channels, int columns,
                                                              int spacing, cTabLinkedWidget* frame)
{
    const sChannelStripWidgetStyle style = GangMemberStripStyle();
    for (int i = 0; i < channels.size(); ++i) {
        auto* strip = new cChannelStripWidget(channels.at(i), style, frame, false);
        strip->resize(strip->sizeHint());
        strip->move((strip->width() + spacing) * (i % columns), (strip->height() + spacing) * (i / columns));
        strip->installEventFilter(this);
        strip->show();
        const sChannelStripKey key = strip->GetRequestedKey();
        // A key beyond its type's table has no place on this form.
        if (key.mChannelStripType < NUMBER_OF_CHANNEL_STRIP_TYPES
            && key.mChannelStripTypeNumber < mStripTables[key.mChannelStripType].size())
            mStripTables[key.mChannelStripType][key.mChannelStripTypeNumber] = strip;
        CreateChannelStripPermissionBlock(strip);
    }
}

void cGangMemberAssignmentForm::CreateChannelStripPermissionBlock(cChannelStripWidget* strip)
{
    const eChannelStripType type = strip->GetRequestedKey().mChannelStripType;
    const bool inputLike = type == CST_INPUT || type == CST_MONO_GROUP || type == CST_STEREO_GROUP;
    auto* block = new cPermissionBlockingWidget(strip, mGangingForm.data(), inputLike ? cGangingForm::kInputGanging : cGangingForm::kMixGanging,
                                                true);
    if (mGangingForm.isNull())
        mPendingPermissionBlocks.append(block);
}

void cGangMemberAssignmentForm::FillFrame(cTabLinkedWidget* frame)
{
    const auto waiting = mFramesToFill.find(frame);
    if (waiting == mFramesToFill.end())
        return;
    QList<cChannel*> channels;
    for (const QPointer<cChannel>& channel : std::as_const(waiting.value()))
        if (!channel.isNull())
            channels.append(channel.data());
    mFramesToFill.erase(waiting);
    InitiatePotentialGangMembers(channels, kColumns, int(8 * cScreenScaling::GetScalingFactor()), frame);
    // Strips of another type than the gang's are hidden, as those made before them are.
    if (mGangChannelStripType == CST_NONE)
        return;
    for (cChannelStripWidget* strip : frame->findChildren<cChannelStripWidget*>(QString(), Qt::FindDirectChildrenOnly))
        strip->setVisible(strip->GetRequestedKey().mChannelStripType == mGangChannelStripType);
}

void cGangMemberAssignmentForm::FillFrameOf(sChannelStripKey key)
{
    for (auto frame = mFramesToFill.cbegin(); frame != mFramesToFill.cend(); ++frame) {
        for (const QPointer<cChannel>& channel : frame.value()) {
            if (!channel.isNull() && channel->GetChannelStripKey() == key) {
                FillFrame(frame.key());
                return;
            }
        }
    }
}

void cGangMemberAssignmentForm::Init(cGangingForm* gangingForm)
{
    mGangingForm = gangingForm;
    if (gangingForm == nullptr)
        return;
    for (const QPointer<cPermissionBlockingWidget>& block : std::as_const(mPendingPermissionBlocks)) {
        if (!block.isNull())
            block->SetParentForm(gangingForm);
    }
    mPendingPermissionBlocks.clear();
}

bool cGangMemberAssignmentForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* frame = qobject_cast<cTabLinkedWidget*>(watched))
            FillFrame(frame);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* strip = qobject_cast<cChannelStripWidget*>(watched)) {
            SourceObjectTouched(strip);
            return true;
        }
    }
    return cSquishableWidget::eventFilter(watched, event);
}

void cGangMemberAssignmentForm::SourceObjectTouched(cChannelStripWidget* Strip)
{
    if (mClicksDisabled || Strip == nullptr)
        return;
    if (Strip->IsSelected()) {
        mSelectedStrips.removeAll(Strip);
        Q_EMIT InformGangIsFull(false);
        if (mSelectedStrips.isEmpty())
            SetGangChannelStripType(CST_NONE);
    } else {
        if (!mGangingForm.isNull() && mGangingForm->PotentialMemberIsPartOfRivalGang(Strip->GetRequestedKey()))
            return;
        if (mSelectedStrips.isEmpty())
            SetGangChannelStripType(Strip->GetRequestedKey().mChannelStripType);
        if (mSelectedStrips.size() >= kColumns) {
            Q_EMIT InformGangIsFull(true);
            return;
        }
        mSelectedStrips.append(Strip);
        Q_EMIT InformGangIsFull(mSelectedStrips.size() == kColumns);
    }
    Strip->SetSelected(!Strip->IsSelected());
    UpdateTabHighlightForStrip(Strip);
    Q_EMIT StateChanged();
}

void cGangMemberAssignmentForm::SetGangChannelStripType(eChannelStripType type)
{
    mGangChannelStripType = type;
    if (type == CST_NONE) {
        mOuterTabWidget->ShowTabGroup(mAllGroup);
    } else if (type == CST_INPUT) {
        mOuterTabWidget->ShowTabGroup(mInputGroup);
        mAllGroup->SetActiveTab(mInputTab);
    } else {
        mOuterTabWidget->ShowTabGroup(mMixGroup);
        mAllGroup->SetActiveTab(mMixTab);
    }
    for (const QList<cChannelStripWidget*>& table : mStripTables) {
        for (cChannelStripWidget* strip : table) {
            if (strip != nullptr)
                strip->setVisible(type == CST_NONE || strip->GetRequestedKey().mChannelStripType == type);
        }
    }
    Q_EMIT GangChannelStripTypeChanged(type);
}

bool cGangMemberAssignmentForm::IsMixType(eChannelStripType type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

void cGangMemberAssignmentForm::SetGangMembers(const QList<sChannelStripKey>& members)
{
    for (cChannelStripWidget* strip : std::as_const(mSelectedStrips))
        strip->SetSelected(false);
    mSelectedStrips.clear();
    mHasHiddenMembers = false;
    if (members.isEmpty()) {
        SetGangChannelStripType(CST_NONE);
    } else {
        const eChannelStripType type = members.first().mChannelStripType;
        SetGangChannelStripType(type);
        cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        for (const sChannelStripKey& key : members) {
            if (IsMixType(key.mChannelStripType) && rack != nullptr
                && !rack->GetMixerConfiguration().DoesMixChannelExist(key)) {
                mHasHiddenMembers = true;
                continue;
            }
            // Settings from a live unit may name a type or number this form has no strip for.
            if (type >= NUMBER_OF_CHANNEL_STRIP_TYPES || key.mChannelStripTypeNumber >= mStripTables[type].size())
                continue;
            cChannelStripWidget* strip = Strip(sChannelStripKey{type, key.mChannelStripTypeNumber});
            if (strip == nullptr || mSelectedStrips.contains(strip) || mSelectedStrips.size() >= kColumns)
                continue;
            strip->SetSelected(true);
            mSelectedStrips.append(strip);
        }
    }
    if (members.isEmpty()) {
        UpdateAllTabHighlights(INPUT_FRAMES);
        UpdateAllTabHighlights(MIX_FRAMES);
    } else {
        UpdateAllTabHighlights(mGangChannelStripType == CST_INPUT ? INPUT_FRAMES : MIX_FRAMES);
    }
    Q_EMIT InformGangIsFull(mSelectedStrips.size() == kColumns);
    Q_EMIT InformGangHasHiddenMembers(mHasHiddenMembers);
    mLastAppliedStrips = mSelectedStrips;
}

QList<sChannelStripKey> cGangMemberAssignmentForm::GetGangMembers() const
{
    QList<sChannelStripKey> keys;
    for (cChannelStripWidget* strip : mSelectedStrips)
        keys.append(strip->GetRequestedKey());
    return keys;
}

void cGangMemberAssignmentForm::SetLastAppliedState(const QList<sChannelStripKey>& members)
{
    mLastAppliedStrips.clear();
    mHasHiddenMembers = false;
    if (members.isEmpty()) {
        SetGangChannelStripType(CST_NONE);
        return;
    }
    for (const sChannelStripKey& key : members) {
        cChannelStripWidget* strip = Strip(key);
        if (strip == nullptr)
            continue;
        strip->SetSelected(true);
        mLastAppliedStrips.append(strip);
    }
}

bool cGangMemberAssignmentForm::MembersChanged() const
{
    return mSelectedStrips != mLastAppliedStrips;
}

cChannelStripWidget* cGangMemberAssignmentForm::Strip(sChannelStripKey key)
{
    if (key.mChannelStripType >= NUMBER_OF_CHANNEL_STRIP_TYPES)
        return nullptr;
    const QList<cChannelStripWidget*>& table = mStripTables[key.mChannelStripType];
    if (key.mChannelStripTypeNumber >= table.size())
        return nullptr;
    if (table.at(key.mChannelStripTypeNumber) == nullptr)
        FillFrameOf(key);
    return table.at(key.mChannelStripTypeNumber);
}

void cGangMemberAssignmentForm::UpdateTabHighlightForFrame(eFrameKind kind, int frame)
{
    const QList<cTabLinkedWidget*>& frames = kind == INPUT_FRAMES ? mInputFrames : mMixFrames;
    cTabWidget* tabs = kind == INPUT_FRAMES ? mInputTabWidget.data() : mMixTabWidget.data();
    if (tabs == nullptr || frame < 0 || frame >= frames.size())
        return;
    bool anySelected = false;
    for (cChannelStripWidget* strip : frames.at(frame)->findChildren<cChannelStripWidget*>(QString(),
                                                                                       Qt::FindDirectChildrenOnly)) {
        if (strip->IsSelected()) {
            anySelected = true;
            break;
        }
    }
    tabs->HighlightTab(UBYTE(frame), anySelected);
}

void cGangMemberAssignmentForm::UpdateTabHighlightForStrip(cChannelStripWidget* strip)
{
    const eFrameKind kind = strip->GetRequestedKey().mChannelStripType == CST_INPUT ? INPUT_FRAMES : MIX_FRAMES;
    const QList<cTabLinkedWidget*>& frames = kind == INPUT_FRAMES ? mInputFrames : mMixFrames;
    const int frame = frames.indexOf(qobject_cast<cTabLinkedWidget*>(strip->parentWidget()));
    if (frame >= 0)
        UpdateTabHighlightForFrame(kind, frame);
}

void cGangMemberAssignmentForm::UpdateAllTabHighlights(eFrameKind kind)
{
    const int count = kind == INPUT_FRAMES ? mInputFrames.size() : mMixFrames.size();
    for (int frame = 0; frame < count; ++frame)
        UpdateTabHighlightForFrame(kind, frame);
}

void cGangMemberAssignmentForm::ReloadEditedGang()
{
    if (mGangingForm.isNull())
        return;
    SetGangMembers(mGangingForm->GetGangMembers(mGangingForm->GetCurrentGang()));
    mGangingForm->ValidateState();
}

void cGangMemberAssignmentForm::DropSelection()
{
    // Strips of the kind that stays would otherwise keep showing an edit the reload drops.
    for (cChannelStripWidget* strip : std::as_const(mSelectedStrips))
        strip->SetSelected(false);
    mSelectedStrips.clear();
    mLastAppliedStrips.clear();
}

void cGangMemberAssignmentForm::MixerConfigurationChanged()
{
    DropSelection();
    CreateMixMonitorFrames();
    ReloadEditedGang();
}

void cGangMemberAssignmentForm::InputConfigurationChanged()
{
    DropSelection();
    CreateInputFrames();
    ReloadEditedGang();
}

#include "moc_GangMemberAssignmentForm.cpp"
