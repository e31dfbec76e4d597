#include "TouchScreen/Forms/Setup/Audio/AMM/AMMInputAssignForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/internal/AMMManagerAccess.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

constexpr eUserPermissions kInputAssignPermission = eUserPermissions(46);
constexpr int kStripsPerRow = 16;
constexpr int kRowsPerFrame = 2;
const QString kHelpTag = QStringLiteral("AMMInputAssignForm");

// The input meter point names, the points either side of the mixer marked as such.
struct sMeterEntry
{
    eMeterType mPoint;
    const char* mSuffix;
};
const sMeterEntry kMeterEntries[] = {
    {eMeterType(2), nullptr},
    {eMeterType(3), nullptr},
    {eMeterType(4), QT_TRANSLATE_NOOP("cAMMInputAssignForm", " (Pre AMM)")},
    {eMeterType(5), QT_TRANSLATE_NOOP("cAMMInputAssignForm", " (Post AMM)")},
};
constexpr int kMeterEntryCount = int(sizeof(kMeterEntries) / sizeof(kMeterEntries[0]));

struct sPAFLEntry
{
    UBYTE mPoint;
    const char* mText;
};
const sPAFLEntry kPAFLEntries[] = {
    {0, "Post Preamp"},
    {3, "Post Ins A Ret"},
    {4, "Post PEQ (Pre AMM)"},
    {7, "Post Delay (Post AMM)"},
};
constexpr int kPAFLEntryCount = int(sizeof(kPAFLEntries) / sizeof(kPAFLEntries[0]));

// List index 0, 1, 2 stand for 1, 2, 4 mixers.
const UBYTE kNumbersOfAMMs[] = {1, 2, 4};

int IndexOfNumberOfAMMs(UBYTE number)
{
    return number == 4 ? 2 : number == 2 ? 1 : 0;
}

double FormScale()
{
    return cScreenScaling::GetScalingFactor();
}

QList<cChannel*> VisibleInputs()
{
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (managers == nullptr || managers->GetChannelManager() == nullptr)
        return {};
    return managers->GetChannelManager()->GetVisibleInputChannels();
}

cTextDisplay* MakeLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->White10(), parent);
    label->setGeometry(geometry);
    label->setObjectName(text);
    return label;
}

} // namespace

cAMMInputAssignForm::cAMMInputAssignForm(cFormBase* parentForm)
    : cFormBase(parentForm)
    , mParentForm(parentForm)
    , mManager(AMMManager())
{
    setObjectName(QStringLiteral("AMMInputAssignForm"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    hide();
}

// Made with the screen, the popup's palette strips and drop areas more than doubled its widgets
// and its opening time, while they stay hidden until the popup first shows; they are made then,
// with the values they show and the links that keep them current.
void cAMMInputAssignForm::MakeContents()
{
    if (mMainPanel != nullptr)
        return;
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    cQRVScreenScaling::ScaleWidget(this);
    CreateInputsFrames();
    mDropPanel->setGeometry(QRect(QPoint(0, mTabs->geometry().bottom() + 1), QPoint(width() - 1, height() - 1)));
    CreateDropWidgets();
    CreatePopups();

    if (!mManager.isNull()) {
        NumberOfAMMsChanged(mManager->GetNumberOfAMMs());
        AMMMeterSourceChanged(UBYTE(mManager->GetAMMMeterSourcePoint()));
        AMMInputPAFLSourceChanged(mManager->GetAMMInputPAFLSourcePoint());
        connect(mManager, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this,
                &cAMMInputAssignForm::NumberOfAMMsChanged, Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMMeterSourceChanged, this,
                &cAMMInputAssignForm::AMMMeterSourceChanged, Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMInputPAFLSourceChanged, this,
                &cAMMInputAssignForm::AMMInputPAFLSourceChanged, Qt::QueuedConnection);
    }
    connect(mNumberList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cAMMInputAssignForm::NumberOfAMMsListboxDisplayStateChanged);
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cAMMInputAssignForm::CloseSwitchPressed);
    connect(mCloseOverlay, &cColouredWidget::Released, this, &cAMMInputAssignForm::CloseSwitchPressed);
    if (cUIManagerHolder* managers = cUIManagerHolder::Instance())
        connect(managers, &cUIManagerHolder::InputConfigurationChanged, this,
                &cAMMInputAssignForm::InputConfigurationChanged);
    connect(mMeterList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cAMMInputAssignForm::AMMMeterSourceListboxDisplayStateChanged, Qt::QueuedConnection);
    connect(mPAFLList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cAMMInputAssignForm::AMMInputPAFLSourceListboxDisplayStateChanged, Qt::QueuedConnection);
}

cAMMInputAssignForm::~cAMMInputAssignForm()
{
    // The strips go with the Qt tree; the framework must not hover over them on the way.
    if (mFramework != nullptr)
        mFramework->ClearReceivers();
}

eMeterType cAMMInputAssignForm::MeterPointOfIndex(int index)
{
    return index >= 0 && index < kMeterEntryCount ? kMeterEntries[index].mPoint : kMeterEntries[0].mPoint;
}

UBYTE cAMMInputAssignForm::PAFLPointOfIndex(int index)
{
    if (index < 0 || index >= kPAFLEntryCount) {
        DebugErrTrace(TRACE_HERE, "Unhandled PAFL Source Point Index - Source: %d", index);
        return 0;
    }
    return kPAFLEntries[index].mPoint;
}

cAMMDropWidget* cAMMInputAssignForm::DropWidget(int amm) const
{
    return amm >= 0 && amm < int(mDropWidgets.size()) ? mDropWidgets[size_t(amm)] : nullptr;
}

cAMMListSelectionWidget* cAMMInputAssignForm::MakeList(QWidget* parent, QRect geometry, const QStringList& items,
                                                    const char* driverName, cListboxControlDriverWrapper*& driver)
{
    auto* list = new cAMMListSelectionWidget(*this, parent);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    static const QColor kRed(255, 0, 0);
    // The AMM field is white: its text is the dark list font of the AMM set-up's list.
    list->Init(this, this, cFontManager::StyleOrNone(&cFontManager::mBlack9), styles->Selected, styles->Normal,
               styles->Touched, sFontStyle(nullptr, &kRed));
    for (const QString& item : items)
        list->AddItem(item);
    list->setGeometry(geometry);
    list->setObjectName(QString::fromLatin1(driverName));
    driver = new cListboxControlDriverWrapper(list->GetListbox(),
                                              ApplyPrefix(GetTouchScreenType(), driverName).mName,
                                              GetExternalControllerManager(),
                                              cListboxControlDriverWrapper::SWITCH_BACKED);
    new cPermissionBlockingWidget(list, this, kInputAssignPermission, false);
    return list;
}

void cAMMInputAssignForm::CreateUI()
{
    setFixedSize(1024, 768);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("AMMMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("AMM_INPUT_ASSIGN_MAIN_PANEL"));
    mMainPanel->setGeometry(0, 0, 1024, 768);
    mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), this);
    mLayout->SetBaseWidget(mMainPanel);
    mFramework = new cDragAndDropFramework(mMainPanel);
    mFramework->SetLayeredWidgetLayout(mLayout);
    mFramework->mHoverUsesPointer = false;

    mBlockSelectSwitch = new cSwitchWidget(mMainPanel);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectModeSwitch"));
    mBlockSelectSwitch->setGeometry(840, 92, 100, 30);
    SetSwitchStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    // The AMM pictures carry their words; the plain look needs a label.
    cAMMImages* images = cAMMImages::Instance();
    if (images != nullptr)
        mBlockSelectSwitch->SetSwitchImages(images->GetBlockSelectSwitch());
    else
        mBlockSelectSwitch->SetLabelText(tr("Block"), tr("Block"));
    new cPermissionBlockingWidget(mBlockSelectSwitch, this, kInputAssignPermission, false);

    mCloseOverlay = new cColouredWidget(mMainPanel, QColor(0, 0, 0, 0));
    mCloseOverlay->setObjectName(QStringLiteral("CloseOverlay"));
    mCloseOverlay->setGeometry(1024 - 125, 0, 125, 55);
    mCloseOverlay->SetMouseReportingEnabled(true);

    mCloseSwitch = new cSwitchWidget(mMainPanel);
    mCloseSwitch->setObjectName(QStringLiteral("CloseSwitch"));
    mCloseSwitch->setGeometry(1024 - 112, 6, 100, 30);
    SetSwitchStyleAndFonts(mCloseSwitch, QStringLiteral("MOMENTARY_RED"));
    mCloseSwitch->SetMomentary(true);
    if (images != nullptr)
        mCloseSwitch->SetSwitchImages(images->GetCloseSwitch());
    else
        mCloseSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"),
                                   QCoreApplication::translate("cUICommonTr", "Close", "Button label"));

    // 132 x 20 about the layout's centre, not 100 x 10: the words take one line of that in our label
    // font, which ends where the list begins.
    mNumberText = MakeLabel(mMainPanel, tr("Number of AMMs"), QRect(824, 165, 132, 20));
    QStringList numbers;
    for (UBYTE number : kNumbersOfAMMs)
        numbers << QStringLiteral("%1").arg(number);
    mNumberList = MakeList(mMainPanel, QRect(840, 185, 100, 22), numbers,
                           "AMM Input Assign Form Number of AMMs Value", mNumberDriver);

    mDropPanel = new cStyledPanel(mMainPanel);
    mDropPanel->setObjectName(QStringLiteral("DropWidgetPanel"));
    mDropPanel->SetStyle(QStringLiteral("AMM_INPUT_ASSIGN_DROP_WIDGET_PANEL"));
    mDropPanel->setGeometry(0, 254, 1024, 514);
    // The two list labels take two lines in our label font: 40 high, not 25, ending where their
    // lists begin.
    MakeLabel(mDropPanel, tr("AMM Input metering point select"), QRect(790, 40, 200, 40));
    QStringList meterTexts;
    for (const sMeterEntry& entry : kMeterEntries)
        meterTexts << cGUIMeteringUtility::GetMeterSourceDescription(entry.mPoint) +
                          (entry.mSuffix != nullptr ? tr(entry.mSuffix) : QString());
    mMeterList = MakeList(mDropPanel, QRect(790, 80, 200, 25), meterTexts,
                          "AMM Input metering source point list name base", mMeterDriver);
    MakeLabel(mDropPanel, tr("AMM Input to PAFL source select"), QRect(790, 120, 200, 40));
    QStringList paflTexts;
    for (const sPAFLEntry& entry : kPAFLEntries)
        paflTexts << tr(entry.mText);
    mPAFLList = MakeList(mDropPanel, QRect(790, 160, 200, 25), paflTexts, "AMM Input PAFL source point list name base",
                         mPAFLDriver);
}

void cAMMInputAssignForm::CreateInputsFrames()
{
    if (!mTabs.isNull()) {
        mTabs->hide();
        mTabs->deleteLater();
    }
    // The old frames are the old tab widget's and go with it; their strips must not stay
    // registered with the framework until then.
    for (cStripDragSourcesFrame* frame : mFrames)
        for (cChannelStripDragSource* source : frame->GetSources())
            mFramework->UnRegisterSource(source);
    mFrames.clear();
    mTabLabels.clear();

    const double s = FormScale();
    auto* tabs = new cTabWidget(mMainPanel);
    mTabs = tabs;
    tabs->setGeometry(0, int(2 * s), width(), int(252 * s));
    tabs->Init(40, 0, cTabWidgetStyles::GetAMMTabWidgetStyle());
    tabs->SetObjectName(QStringLiteral("Input"));

    const QList<cChannel*> inputs = VisibleInputs();
    const int frames = (inputs.size() + kStripsPerFrame - 1) / kStripsPerFrame;
    auto* group = new cTabGroup();
    for (int i = 0; i < frames; ++i) {
        const int first = kStripsPerFrame * i;
        const QList<cChannel*> channels = inputs.mid(first, kStripsPerFrame);
        auto* frame = new cStripDragSourcesFrame(mFramework, 0, 0, tabs);
        frame->setObjectName(QStringLiteral("Inputs Frame %1").arg(i));
        frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        RePopulateFrameWithStrips(channels, frame);
        frame->adjustSize();
        mFrames.append(frame);

        cChannel* last = channels.last();
        const int from = channels.first()->GetChannelStripKey().mChannelStripTypeNumber + 1;
        const int to = last->GetChannelStripKey().mChannelStripTypeNumber + 1 + (last->IsStereo() ? 1 : 0);
        const QString label =
            QCoreApplication::translate("cUICommonTr", "%1-%2", "Tab label").arg(from).arg(to);
        mTabLabels << label;
        cTab* tab = group->AddTab(label, frame);
        tab->setObjectName(QStringLiteral("Input Channel Range Tab %1").arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->ShowTabGroup(group);
    tabs->SetPaneMargins(int(96 * s), int(13 * s), 0, 0);
    tabs->show();
    tabs->raise();
    new cPermissionBlockingWidget(tabs, this, kInputAssignPermission, false);

    mBlockSelectSwitch->raise();
    mNumberText->raise();
    mNumberList->raise();
    mCloseOverlay->raise();
    mCloseSwitch->raise();
}

void cAMMInputAssignForm::RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    frame->Clear();
    for (int i = 0; i < channels.size(); ++i) {
        auto* source = new cAMMChannelStripDragSource(mManager, channels.at(i)->GetChannelStripKey(), mMainPanel);
        source->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(i));
        mFramework->RegisterSource(source);
        frame->AddStrip(i, source, i / kStripsPerRow, i % kStripsPerRow);
    }
    frame->FillRemainingSpace(kRowsPerFrame, kStripsPerRow);
}

void cAMMInputAssignForm::CreateDropWidgets()
{
    for (int amm = 0; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm) {
        auto* area = new cAMMDropWidget(this, mFramework, mManager, cUIAutoMicMixerManager::eAMMNumber(amm), mDropPanel);
        new cPermissionBlockingWidget(area, this, kInputAssignPermission, false);
        mDropWidgets[size_t(amm)] = area;
    }
}

void cAMMInputAssignForm::CreatePopups()
{
    mNumberPopup = new cPopupMessage(
        this, tr("Change Number of AMMs?"),
        tr("Changing the number of AMMs will unassign any\ninputs that do not fit in the new configuration.\n\n"
           "Continue?"),
        POPUP_BUTTONS_YES_NO, POPUP_ICON_WARNING, true, true, this);
    mNumberPopup->SetScreenDimensions(width(), height());
    mNumberPopup->setObjectName(QStringLiteral("NumberOfAMMsPopup"));
}

void cAMMInputAssignForm::NumberOfAMMsChanged(UBYTE NumberOfAMMs)
{
    if (mMainPanel == nullptr)
        return;
    for (cAMMDropWidget* area : mDropWidgets)
        area->NumberOfAMMsChanged(NumberOfAMMs);
    const double s = FormScale();
    const int panelHeight = mDropPanel->height();
    const int h = mDropWidgets[0]->height();
    const int upper = int(panelHeight / 2.0 - h - 6 * s);
    const int lower = int(panelHeight / 2.0 + 6 * s);
    const int centre = (width() - 150) / 2;
    switch (NumberOfAMMs) {
    case 4:
        mNumberList->SetCurrentIndex(2);
        for (cAMMDropWidget* area : mDropWidgets)
            area->show();
        mDropWidgets[0]->move(centre - 20 - mDropWidgets[0]->width(), upper);
        mDropWidgets[1]->move(centre + 20, upper);
        mDropWidgets[2]->move(centre - 20 - mDropWidgets[2]->width(), lower);
        mDropWidgets[3]->move(centre + 20, lower);
        break;
    case 2:
        mNumberList->SetCurrentIndex(1);
        mDropWidgets[0]->move(int(centre - mDropWidgets[0]->width() / 2.0), upper);
        mDropWidgets[1]->move(int(centre - mDropWidgets[1]->width() / 2.0), lower);
        mDropWidgets[0]->show();
        mDropWidgets[1]->show();
        mDropWidgets[2]->hide();
        mDropWidgets[3]->hide();
        break;
    case 1:
        mNumberList->SetCurrentIndex(0);
        mDropWidgets[0]->move(int(centre - mDropWidgets[0]->width() / 2.0), int(panelHeight / 2.0 - h / 2.0));
        mDropWidgets[0]->show();
        for (int amm = 1; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm)
            mDropWidgets[size_t(amm)]->hide();
        break;
    default:
        break;
    }
    mFramework->RequestReceiverGeometryUpdate();
}

void cAMMInputAssignForm::NumberOfAMMsListboxDisplayStateChanged(bool Visible)
{
    if (Visible)
        DisableScreenTransition(true);
    else
        NewNumberOfAMMsSelected();
}

void cAMMInputAssignForm::NewNumberOfAMMsSelected()
{
    const int index = mNumberList->CurrentIndex();
    const UBYTE number = kNumbersOfAMMs[index >= 0 && index < 3 ? index : 0];
    if (!mManager.isNull() && number != mManager->GetNumberOfAMMs()) {
        if (mManager->NumberOfAMMsWillUnassignInputs(number)) {
            mNumberPopup->Display(UI_LAYER_13);
            return;
        }
        mManager->SetNumberOfAMMs(number);
    }
    DisableScreenTransition(false);
}

void cAMMInputAssignForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mNumberPopup)
        return;
    if (!mManager.isNull()) {
        if (Result == POPUP_RESULT_POSITIVE) {
            const int index = mNumberList->CurrentIndex();
            mManager->SetNumberOfAMMs(kNumbersOfAMMs[index >= 0 && index < 3 ? index : 0]);
        } else {
            mNumberList->SetCurrentIndex(IndexOfNumberOfAMMs(mManager->GetNumberOfAMMs()));
        }
    }
    DisableScreenTransition(false);
}

void cAMMInputAssignForm::NewAMMMeterSourceSelected()
{
    const eMeterType point = MeterPointOfIndex(mMeterList->CurrentIndex());
    if (!mManager.isNull() && point != mManager->GetAMMMeterSourcePoint())
        mManager->SetAMMMeterSourcePoint(point);
    DisableScreenTransition(false);
}

void cAMMInputAssignForm::AMMMeterSourceChanged(UBYTE AMMInputMeterPoint)
{
    if (mMainPanel == nullptr)
        return;
    for (int i = 0; i < kMeterEntryCount; ++i) {
        if (UBYTE(kMeterEntries[i].mPoint) == AMMInputMeterPoint) {
            mMeterList->SetCurrentIndex(i);
            return;
        }
    }
}

void cAMMInputAssignForm::AMMMeterSourceListboxDisplayStateChanged(bool Visible)
{
    if (Visible)
        DisableScreenTransition(true);
    else
        NewAMMMeterSourceSelected();
}

void cAMMInputAssignForm::NewAMMInputPAFLSourceSelected()
{
    const UBYTE point = PAFLPointOfIndex(mPAFLList->CurrentIndex());
    if (!mManager.isNull() && point != mManager->GetAMMInputPAFLSourcePoint())
        mManager->SetAMMInputPAFLSourcePoint(point);
    DisableScreenTransition(false);
}

void cAMMInputAssignForm::AMMInputPAFLSourceChanged(UBYTE AMMInputPAFLSourcePoint)
{
    if (mMainPanel == nullptr)
        return;
    switch (AMMInputPAFLSourcePoint) {
    case 0:
        mPAFLList->SetCurrentIndex(0);
        break;
    case 3:
        mPAFLList->SetCurrentIndex(1);
        break;
    case 4:
        mPAFLList->SetCurrentIndex(2);
        break;
    case 7:
        mPAFLList->SetCurrentIndex(3);
        break;
    case 1:
    case 2:
        DebugErrTrace(TRACE_HERE, "Invalid PAFL Source Point - Source: %d. Setting to PostPreamp",
                      int(AMMInputPAFLSourcePoint));
        mPAFLList->SetCurrentIndex(0);
        break;
    case 5:
    case 6:
        DebugErrTrace(TRACE_HERE, "Invalid PAFL Source Point - Source: %d. Setting to Post PEQ",
                      int(AMMInputPAFLSourcePoint));
        mPAFLList->SetCurrentIndex(2);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled PAFL Source - Source: %d", int(AMMInputPAFLSourcePoint));
        break;
    }
}

void cAMMInputAssignForm::AMMInputPAFLSourceListboxDisplayStateChanged(bool Visible)
{
    if (Visible)
        DisableScreenTransition(true);
    else
        NewAMMInputPAFLSourceSelected();
}

void cAMMInputAssignForm::DisableScreenTransition(bool disable)
{
    const eTouchScreenType screen = GetTouchScreenType();
    if (screen != TOUCH_SCREEN_SETTINGS && screen != TOUCH_SCREEN_UNIFIED)
        return;
    if (cUserInterfaceDialogBase* window = GetUserInterfaceDialog())
        window->DisableScreenTransition(disable, false);
}

void cAMMInputAssignForm::PushHelpTag()
{
    const eTouchScreenType screen = GetTouchScreenType();
    if (screen != TOUCH_SCREEN_SETTINGS && screen != TOUCH_SCREEN_UNIFIED)
        return;
    if (cUserInterfaceDialogBase* window = GetUserInterfaceDialog())
        window->PushOverrideHelpTag(kHelpTag);
}

void cAMMInputAssignForm::PopHelpTag()
{
    const eTouchScreenType screen = GetTouchScreenType();
    if (screen != TOUCH_SCREEN_SETTINGS && screen != TOUCH_SCREEN_UNIFIED)
        return;
    if (cUserInterfaceDialogBase* window = GetUserInterfaceDialog())
        window->PopOverrideHelpTag();
}

void cAMMInputAssignForm::Display()
{
    MakeContents();
    mDisplayed = true;
    PushHelpTag();
    const double s = FormScale();
    mDisplayedRect = QRect(int(s * 1024 / 2 - width() / 2), int(s * 768 / 2 - height() / 2), width(), height());
    AddToGlobalLayer(this, mDisplayedRect, UI_LAYER_2, false);
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    if (cUserInterfaceDialogBase* window = GetUserInterfaceDialog())
        window->FullScreenPopupDisplayed(true);
}

void cAMMInputAssignForm::Close()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    mDisplayed = false;
    PopHelpTag();
    if (!mParentForm.isNull())
        mParentForm->RemoveFromGlobalLayer(this);
    else
        RemoveFromGlobalLayer(this);
    if (cUserInterfaceDialogBase* window = GetUserInterfaceDialog())
        window->FullScreenPopupDisplayed(false);
}

void cAMMInputAssignForm::CloseSwitchPressed()
{
    Q_EMIT AboutToClose();
    Close();
}

void cAMMInputAssignForm::ExternalCloseRequest(QPoint Point)
{
    if (mDisplayedRect.contains(Point))
        return;
    Q_EMIT AboutToClose();
    Close();
}

void cAMMInputAssignForm::AboutToShowForm()
{
    if (mDisplayed)
        PushHelpTag();
    cFormBase::AboutToShowForm();
}

void cAMMInputAssignForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mDisplayed)
        PopHelpTag();
}

void cAMMInputAssignForm::InputConfigurationChanged()
{
    if (mMainPanel == nullptr)
        return;
    mBlockSelectSwitch->SetState(0);
    CreateInputsFrames();
}

void cAMMInputAssignForm::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    for (int i = 0; i < mLocalLayer.size(); ++i) {
        if (mLocalLayer.at(i).mWidget == widget) {
            mLayout->RemoveFromLayer(widget);
            mLocalLayer.removeAt(i);
            break;
        }
    }
    mLocalLayer.append({widget, geometry, layer, blocking});
    sLayeredWidgetDetail detail;
    detail.Widget = widget;
    detail.Geometry = geometry;
    detail.Layer = layer;
    detail.Blocking = blocking;
    mLayout->AddToLayer(detail);
    widget->show();
    widget->raise();
}

void cAMMInputAssignForm::RemoveFromLocalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    for (int i = 0; i < mLocalLayer.size(); ++i) {
        if (mLocalLayer.at(i).mWidget == widget) {
            mLocalLayer.removeAt(i);
            break;
        }
    }
    mLayout->RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}

// Shown however it is shown, it is whole before its first frame.
void cAMMInputAssignForm::setVisible(bool visible)
{
    if (visible)
        MakeContents();
    cFormBase::setVisible(visible);
}

bool cAMMInputAssignForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        event->accept();
        return true;
    default:
        return cFormBase::event(event);
    }
}

#include "moc_AMMInputAssignForm.cpp"
