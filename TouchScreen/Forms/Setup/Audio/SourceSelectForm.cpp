#include "TouchScreen/Forms/Setup/Audio/SourceSelectForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectNameLevelPopup.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectPopup.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectStripDragSource.h"

#include <QBoxLayout>
#include <QCoreApplication>

#include <algorithm>

namespace {

// Who may set source selectors up.
constexpr eUserPermissions kSourceSelectPermission = eUserPermissions(44);
// Fade times in 1/256 s, up to ten seconds.
constexpr UWORD kFadeLowest = 0;
constexpr UWORD kFadeHighest = 2560;
constexpr const char* kPanelStyle = "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER";

QString TabLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

cLabeledComponent* MakeHolder(QWidget* parent, const char* name, const QRect& rect)
{
    auto* holder = new cLabeledComponent(parent);
    holder->setObjectName(QString::fromLatin1(name));
    holder->setGeometry(rect);
    return holder;
}

cStyledPanel* MakePanel(QWidget* parent, const char* name, const QRect& rect)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(kPanelStyle));
    panel->setGeometry(rect);
    return panel;
}

} // namespace

cSourceSelectListWidgetPainter::cSourceSelectListWidgetPainter(cSourceSelectorClient* client, QObject* parent)
    : cAbstractListItem(parent)
    , mClient(client)
{
    if (mClient != nullptr)
        connect(mClient, &cSourceSelectorClient::OutputDescriptionChanged, this,
                &cSourceSelectListWidgetPainter::SetDescription);
    SetDescription();
}

void cSourceSelectListWidgetPainter::SetDescription()
{
    mText = mClient != nullptr
                ? QStringLiteral("%1) %2").arg(int(mClient->GetIndex()) + 1).arg(mClient->GetOutputDescription())
                : QString();
    Q_EMIT DescriptionChanged();
    Q_EMIT NeedsRepaint();
}

cSourceSelectForm::cSourceSelectForm(const cControlData& controlData, cFormBase* parent)
    : cFormBase(controlData, parent)
{
    resize(770, 502);
    setObjectName(QStringLiteral("SourceSelectForm"));
    mHelpTag = QStringLiteral("SourceSelect");
    setFocusPolicy(Qt::ClickFocus);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mManager = holder != nullptr ? holder->GetSourceSelectorManager() : nullptr;
    CreateUI();
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSourceSelectForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSourceSelectForm::InputConfigurationChanged);
    }
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();

    for (QWidget* covered : std::initializer_list<QWidget*>{mSourceTabs, mSourcesPanel, mOutputHolder, mFadeInHolder,
                                                              mFadeOutHolder})
        new cPermissionBlockingWidget(covered, this, kSourceSelectPermission, true);
    CreateBindings();
    mSelectorList->SetCurrentIndex(0);
}

// The drivers go first, under the messages-poll lock, while their widgets still stand.
cSourceSelectForm::~cSourceSelectForm()
{
    mBindings.reset();
    // The list lets go of its rows before they go.
    mSelectorList->GetListbox()->RemoveAllItems();
    qDeleteAll(mSelectorItems);
}

void cSourceSelectForm::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    if (holder != nullptr)
        holder->InstallDragAndDropFramework(mFramework);
}

void cSourceSelectForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mSourceTabs = new cTabWidget(this);
    mSourceTabs->setGeometry(7, 7, 756, 280);
    mSourceTabs->Init(32, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceTabs->SetObjectName(QStringLiteral("Source"));
    mSourceTabs->QObject::setObjectName(QStringLiteral("SourceTabs"));
    mSourcesPanel = MakePanel(this, "SourcesPanel", QRect(7, 293, 550, 202));
    mOutputPanel = MakePanel(this, "OutputPanel", QRect(563, 293, 200, 202));

    mFramework = new cDragAndDropFramework(this);
    // The target is the slot the dragged image overlaps most, not the one under the finger.
    mFramework->mHoverUsesPointer = false;
    // A release without a drag is a tap: on a filled slot it opens the slot's name and level.
    mFramework->mEmitSourceSignals = true;
    connect(mFramework, &cDragAndDropFramework::DragSourceMouseReleased, this,
            &cSourceSelectForm::DragSourceMouseReleased);

    mInputsWidget = new cTabLinkedSquishableWidget(false, false, false, this);
    mInputsWidget->setObjectName(QStringLiteral("InputsWidget"));
    mInputsWidget->setLayout(new QHBoxLayout());
    mInputsWidget->layout()->setContentsMargins(0, 0, 0, 0);
    mInputsWidget->hide();
    mMixesWidget = new cTabLinkedSquishableWidget(false, false, false, this);
    mMixesWidget->setObjectName(QStringLiteral("MixesWidget"));
    mMixesWidget->setLayout(new QVBoxLayout());
    mMixesWidget->layout()->setContentsMargins(0, 0, 0, 0);
    mMixesWidget->hide();
    CreateInputsFrames();
    CreateMixFrames();
    mSourceGroup = new cTabGroup();
    mSourceGroup->AddTab(TabLabel("Ip"), mInputsWidget);
    mSourceGroup->AddTab(TabLabel("Mix"), mMixesWidget);
    mSourceTabs->AddTabGroup(mSourceGroup);
    mSourceTabs->ShowTabGroup(mSourceGroup);

    mSelectorHolder = MakeHolder(mOutputPanel, "SourceSelectorLabeledComponent", QRect(10, 10, 180, 56));
    mSelectorList = new cListSelectionWidget(*this, mSelectorHolder);
    mSelectorList->setObjectName(QStringLiteral("SourceSelectorList"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSelectorList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mSelectorList->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                        styles->Inactive);
    for (UBYTE i = 0; i < cSourceSelectorManager::kNumberOfSourceSelectors; ++i) {
        auto* item =
            new cSourceSelectListWidgetPainter(mManager != nullptr ? mManager->GetSourceSelectorClient(i) : nullptr);
        mSelectorItems.append(item);
        mSelectorList->AddItem(item, true);
    }
    mSelectorList->UpdateList();
    mSelectorList->setFixedSize(180, 31);
    mSelectorHolder->Init(tr("Choose Source Selector"), fonts->White9(), mSelectorList, 2, LABEL_ABOVE);
    connect(mSelectorList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSourceSelectForm::SourceSelectorChanged);
    if (mManager != nullptr)
        connect(mManager, &cSourceSelectorManager::OutputChanged, this, &cSourceSelectForm::OutputChanged);

    mOutputHolder = MakeHolder(mOutputPanel, "OutputLabeledComponent", QRect(10, 74, 180, 55));
    mOutputSwitch = new cSwitchWidget(mOutputHolder);
    mOutputSwitch->setObjectName(QStringLiteral("OutputSwitch"));
    mOutputSwitch->setFixedSize(180, 30);
    mOutputSwitch->SetMomentary(true);
    SetSwitchStyleAndFonts(mOutputSwitch, QStringLiteral("MOMENTARY_DEFAULT"));
    mOutputHolder->Init(tr("Set Output"), fonts->White10(), mOutputSwitch, 2, LABEL_ABOVE);
    mOutputPopup = new cSourceSelectPopup(mCurrentSelector, this, *this);
    mOutputPopup->setParent(this);
    mOutputPopup->setObjectName(QStringLiteral("Source Select Popup"));
    mOutputPopup->hide();
    mOutputPopup->SetCurrentSourceSelector(mCurrentSelector);
    connect(mOutputPopup, &cSourceSelectPopup::SelectedSourceText, mOutputSwitch,
            QOverload<QString>::of(&cSwitchWidget::SetLabelText));
    mOutputPopup->NotifySourceText();
    connect(mOutputSwitch, &cSwitchWidget::Released, mOutputPopup, &cSourceSelectPopup::Display);

    mFadeInHolder = MakeHolder(mOutputPanel, "FadeInLabeledComponent", QRect(10, 135, 80, 65));
    mFadeIn = MakeFadeControl(mFadeInHolder, tr("Fade In"));
    mFadeIn->setObjectName(QStringLiteral("FadeInValue"));
    mFadeOutHolder = MakeHolder(mOutputPanel, "FadeOutLabeledComponent", QRect(110, 135, 80, 65));
    mFadeOut = MakeFadeControl(mFadeOutHolder, tr("Fade Out"));
    mFadeOut->setObjectName(QStringLiteral("FadeOutValue"));

    mDropWidget = new cSourceSelectDropWidget(mFramework, mManager, mCurrentSelector, *this, mSourcesPanel);
    mDropWidget->setFixedSize(550, 202);
}

cValueWidget* cSourceSelectForm::MakeFadeControl(cLabeledComponent* holder, const QString& label)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* field = new cValueWidget(GetControlFlags(), holder);
    field->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    field->setFixedSize(80, 40);
    holder->Init(label, fonts->White10(), field, 2, LABEL_ABOVE);
    return field;
}

// Both fade controls follow the current selector's client: one table, relinked per selector.
void cSourceSelectForm::CreateBindings()
{
    if (mManager == nullptr)
        return;
    struct sFade
    {
        cValueWidget* mControl;
        const char* mName;
        const char* mObject;
        UWORD mParameter;
    };
    const sFade fades[] = {{mFadeIn, "Fade In", "Source Selector Fade In", kFadeInParameter},
                           {mFadeOut, "Fade Out", "Source Selector Fade Out", kFadeOutParameter}};
    mBindings = std::make_unique<cBindingTable>("Source Selector", GetTouchScreenType(),
                                                GetExternalControllerManager());
    for (const sFade& fade : fades)
        mBindings->AddRow(sBindingRow::Value(fade.mControl, fade.mObject, fade.mParameter)
                              .ControlNamed(fade.mName)
                              .At(cSourceSelectorManager::kClientNameFormat)
                              .Format(&FORMAT_TIME_8_DOT_8_SECONDS_1DP)
                              .Range(kFadeLowest, kFadeHighest));
    // The selector list links nothing, but the screen's external controller works it.
    mBindings->AddRow(sBindingRow::List(mSelectorList->GetListbox(), "Source Selector List", PARAMETER_BASE)
                          .ControlNamed("Source Selector List")
                          .Fixed());
    mBindings->Bind(this, mCurrentSelector);
}

QList<cChannel*> cSourceSelectForm::GetMixOutputChannels()
{
    cChannelManager* channels = Channels();
    QList<cChannel*> mixes = channels != nullptr ? channels->GetVisibleMixOutputChannels() : QList<cChannel*>();
    for (eChannelStripType type : {CST_MONO_FX_SEND, CST_STEREO_FX_SEND, CST_MONO_MATRIX, CST_STEREO_MATRIX})
        cChannelManager::FilterChannelsByType(mixes, type);
    return mixes;
}

cTabWidget* cSourceSelectForm::CreatePagedFrames(QWidget* contents, cTabWidget* old, const QList<cChannel*>& channels,
                                                 const char* tabsName, const char* frameName, const char* tabName,
                                                 bool channelNumbers,
                                                 QList<cSourceSelectStripDragSourcesFrame*>& frames)
{
    if (old != nullptr) {
        old->hide();
        old->deleteLater();
    }
    // The frames are the old tab widget's children and go with it.
    frames.clear();
    auto* tabs = new cTabWidget(this);
    tabs->Init(40, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(QString::fromLatin1(tabsName));
    auto* group = new cTabGroup();
    const int count = channels.size();
    const int pages = (count + kStripsPerPage - 1) / kStripsPerPage;
    for (int p = 0; p < pages; ++p) {
        auto* frame = new cSourceSelectStripDragSourcesFrame(mFramework, 0, 0);
        frame->setParent(tabs);
        frame->setObjectName(QString::fromLatin1(frameName).arg(p));
        frames.append(frame);
        connect(mSourceTabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        const int first = p * kStripsPerPage;
        const int last = std::min(first + kStripsPerPage, count) - 1;
        RePopulateFrameWithStrips(channels.mid(first, last - first + 1), frame);
        frame->adjustSize();
        int from = first + 1;
        int to = last + 1;
        if (channelNumbers) {
            from = channels.at(first)->GetChannelNumber() + 1;
            to = channels.at(last)->GetChannelNumber() + 1 + (channels.at(last)->IsStereo() ? 1 : 0);
        }
        cTab* tab = group->AddTab(TabLabel("%1-%2").arg(from).arg(to), frame);
        tab->setObjectName(QString::fromLatin1(tabName).arg(p));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    if (count > 0)
        tabs->ShowTabGroup(group);
    contents->layout()->addWidget(tabs);
    tabs->show();
    return tabs;
}

void cSourceSelectForm::CreateInputsFrames()
{
    cChannelManager* channels = Channels();
    const QList<cChannel*> inputs = channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel*>();
    mInputTabs = CreatePagedFrames(mInputsWidget, mInputTabs, inputs, "Input", "Inputs Frame %1",
                                   "Input Channel Range Tab %1", true, mInputFrames);
}

void cSourceSelectForm::CreateMixFrames()
{
    mMixTabs = CreatePagedFrames(mMixesWidget, mMixTabs, GetMixOutputChannels(), "Mix", "Mixes Frame: %1",
                                 "Mix Channel Range Tab %1", false, mMixFrames);
}

void cSourceSelectForm::RePopulateFrameWithStrips(const QList<cChannel*>& channels,
                                                  cSourceSelectStripDragSourcesFrame* frame)
{
    frame->Clear();
    const int width = int(34 * cScreenScaling::GetScalingFactor());
    const int count = std::min(int(channels.size()), kStripsPerPage);
    for (int k = 0; k < count; ++k) {
        cChannel* channel = channels.at(k);
        if (channel == nullptr)
            continue;
        auto* strip = new cSourceSelectChannelStripDragSource(mManager, mCurrentSelector,
                                                              channel->GetChannelStripKey(), width, this);
        strip->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(k));
        mFramework->RegisterSource(strip);
        frame->AddStrip(k, strip, k / 16, k % 16);
    }
    frame->FillRemainingSpace(2, 16);
}

void cSourceSelectForm::UpdateFramesToSourceSelector()
{
    for (cSourceSelectStripDragSourcesFrame* frame : mInputFrames)
        frame->SetCurrentSourceSelector(mCurrentSelector);
    for (cSourceSelectStripDragSourcesFrame* frame : mMixFrames)
        frame->SetCurrentSourceSelector(mCurrentSelector);
}

void cSourceSelectForm::SourceSelectorChanged(int SourceSelector)
{
    if (SourceSelector == mCurrentSelector)
        return;
    if (SourceSelector < 0 || SourceSelector >= cSourceSelectorManager::kNumberOfSourceSelectors) {
        DebugErrTrace(TRACE_HERE, "Invalid source selector %d", SourceSelector);
        return;
    }
    // The fade controls leave the old selector before anything shows the new one.
    mCurrentSelector = UBYTE(SourceSelector);
    if (mBindings != nullptr)
        mBindings->Relink(mCurrentSelector);
    mOutputPopup->SetCurrentSourceSelector(mCurrentSelector);
    mDropWidget->SetCurrentSourceSelector(mCurrentSelector);
    mNameLevelPopup->SetCurrentSourceSelector(mCurrentSelector);
    UpdateFramesToSourceSelector();
}

void cSourceSelectForm::OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey)
{
    if (SourceSelectorNumber != mCurrentSelector)
        return;
    UpdateFramesToSourceSelector();
}

void cSourceSelectForm::MixerConfigurationChanged()
{
    CreateMixFrames();
    mDropWidget->ConfigChanged();
    mNameLevelPopup->ConfigChanged(true);
}

void cSourceSelectForm::InputConfigurationChanged()
{
    CreateInputsFrames();
    mDropWidget->ConfigChanged();
    mNameLevelPopup->ConfigChanged(true);
}

void cSourceSelectForm::DragSourceMouseReleased(cDragSource* DragSource)
{
    auto* slot = qobject_cast<cSourceSelectDropReceiver*>(DragSource);
    if (slot == nullptr || !slot->IsDraggable())
        return;
    mFadeIn->PublicRequestDisconnection();
    mFadeOut->PublicRequestDisconnection();
    mNameLevelPopup->SetSourceToName(slot->GetSourceIndex());
    mNameLevelPopup->Display();
}

void cSourceSelectForm::CreatePopups()
{
    mNameLevelPopup = new cSourceSelectNameLevelPopup(mManager, mCurrentSelector, *this, this);
    mNameLevelPopup->hide();
    mNameLevelPopup->SetFormBase(this);
}

#include "moc_SourceSelectForm.cpp"
