// The processing screen's "Channel Options" set-up menu: the order of parametric EQ and
// compressor of the selected input, or of every input after a question, and the input bar's
// "PEQ" and "Comp" tabs in that order.
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ProcessingOrderingNetObject.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QColor>
#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>

namespace {

std::string InputSelectPath(int input)
{
    return RackObjectPath(QString::asprintf(cProcessingOrderingNetObject::kRackSelectNameFormat, input + 1)
                              .toLatin1()
                              .constData());
}

QSize Scaled(int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(0, 0, width, height).size();
}

// A labelled order switch of the menu, 55 x 30.
cSwitchWidget* MakeOrderSwitch(const char* objectName, const QString& label, const char* style, QHBoxLayout* row,
                               QWidget* panel)
{
    auto* component = new cLabeledComponent(panel);
    auto* button = new cSwitchWidget(component);
    button->setObjectName(QString::fromLatin1(objectName));
    button->SetStyle(QString::fromLatin1(style));
    button->setFixedSize(Scaled(55, 30));
    component->Init(label, cTouchScreenFontManager::Instance()->White10(), button, 0, LABEL_ABOVE);
    row->addWidget(component);
    return button;
}

cTextDisplay* MakeHeading(const QString& text, QWidget* panel)
{
    auto* heading = new cTextDisplay(text, cTouchScreenFontManager::Instance()->TitleText(), panel);
    heading->setMinimumSize(Scaled(120, 30));
    heading->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    heading->SetAlignment(Qt::AlignCenter);
    return heading;
}

} // namespace

void cProcessingForm::CreateSetupMenuPopup()
{
    const QColor green = QColor(0, 255, 0, 190).darker(200);
    mSetupMenu = new cFormContextMenu(Scaled(300, 350), this, tr("Channel Options"), Qt::Horizontal, green);
    mSetupMenu->SetMenuPanelTitle(tr("Channel Options"));
    SetContextMenu(mSetupMenu);

    QWidget* panel = mSetupMenu->mMenuPanel;
    auto* column = new QVBoxLayout(panel);
    column->addSpacing(Scaled(0, 40).height());
    mChannelHeading = MakeHeading(QStringLiteral("Channel Processing Ordering"), panel);
    column->addWidget(mChannelHeading, 0, Qt::AlignHCenter);
    column->addSpacing(Scaled(0, 10).height());
    auto* channelRow = new QHBoxLayout();
    channelRow->setContentsMargins(0, 0, 0, 0);
    mChannelPEQComp = MakeOrderSwitch("ChannelPEQ/Comp", tr("PEQ/Comp"), "LATCHING_GREY_GREEN", channelRow, panel);
    channelRow->addSpacing(Scaled(10, 0).width());
    mChannelCompPEQ = MakeOrderSwitch("ChannelComp/PEQ", tr("Comp/PEQ"), "LATCHING_GREY_GREEN", channelRow, panel);
    column->addLayout(channelRow);
    column->addSpacing(Scaled(0, 60).height());
    mGlobalHeading = MakeHeading(QStringLiteral("Global Ip Processing Ordering"), panel);
    column->addWidget(mGlobalHeading, 0, Qt::AlignHCenter);
    column->addSpacing(Scaled(0, 10).height());
    auto* globalRow = new QHBoxLayout();
    globalRow->setContentsMargins(0, 0, 0, 0);
    mGlobalPEQComp = MakeOrderSwitch("GlobalPEQ/Comp", tr("PEQ/Comp"), "MOMENTARY_GREEN", globalRow, panel);
    globalRow->addSpacing(Scaled(10, 0).width());
    mGlobalCompPEQ = MakeOrderSwitch("GlobalComp/PEQ", tr("Comp/PEQ"), "MOMENTARY_GREEN", globalRow, panel);
    mGlobalPEQComp->SetMomentary(true);
    mGlobalCompPEQ->SetMomentary(true);
    column->addLayout(globalRow);
    column->addStretch();

    mChannelOrder = new cRadioButtonContainer(this);
    mChannelOrder->AddButton(mChannelPEQComp);
    mChannelOrder->AddButton(mChannelCompPEQ);
    // Until the first order arrives.
    mChannelOrder->SetSelectedButton(mChannelCompPEQ);

    mOrdering = new cProcessingOrderingNetObject(this);
    connect(mOrdering, &cProcessingOrderingNetObject::PEQCompOrderingChanged, this,
            &cProcessingForm::PEQCompOrderingChangedBackend);
    connect(mChannelOrder, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cProcessingForm::PEQCompOrderingChangedFrontEnd);
    connect(mGlobalPEQComp, &cSwitchWidget::Released, this, &cProcessingForm::PEQCompGlobalSwitchStateChanged);
    connect(mGlobalCompPEQ, &cSwitchWidget::Released, this, &cProcessingForm::CompPEQGlobalSwitchStateChanged);
    connect(this, &cProcessingForm::CloseContextMenuSignal, this, &cProcessingForm::CloseContextMenuSlot,
            Qt::QueuedConnection);

    CreateSetupMenuGlobalAssignments();

    mConfirmation = new cPopupMessage(this, tr("Channel Options"), tr("All Ip Channels will be affected.\nContinue?"),
                                      POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, false, true);
}

void cProcessingForm::CreateSetupMenuGlobalAssignments()
{
    for (int input = 0; input < kNumberOfInputs; ++input)
        CreateAssignmentsUtility(mOrdering->GetName(), cProcessingOrderingNetObject::kGlobalOrderParam,
                                 InputSelectPath(input).c_str(), PARAMETER_BASE, false, 0, 0);

    // Both ways and synchronised: the input's order shows as soon as it is selected.
    mSelectedInputLink = std::make_unique<cBindingTable>(kHelpTag, TOUCH_SCREEN_NONE);
    mSelectedInputLink->SetRemotePath(RackObjectPath(""), cProcessingOrderingNetObject::kRackSelectNameFormat);
    // The ordering object is the form's Qt child and goes after the table, with its links: a
    // removal queued at the table's release would reach the system builder once the object is
    // gone.
    mSelectedInputLink->SetUnlinkObjectsOnRelease(false);
    mSelectedInputLink->AddRow(
        sBindingRow::Object(mOrdering->GetName(), cProcessingOrderingNetObject::kChannelOrderParam, PARAMETER_BASE)
            .ControlNamed("Selected Input Order"));
    mSelectedInputLink->Bind(this);
}

void cProcessingForm::CreateSetupMenuChannelAssignments(unsigned char remove, cChannel* channel)
{
    if (mSelectedInputLink == nullptr || channel == nullptr || !channel->IsInput())
        return;
    const int input = channel->GetChannelStripKey().mChannelStripTypeNumber;
    if (input >= kNumberOfInputs)
        return;
    // The binding table removes the previous input's link before it makes the next one.
    if (remove != 0) {
        mSelectedInputLink->Relink(-1);
        return;
    }
    mSelectedInputLink->Relink(input);
}

void cProcessingForm::SetChannelHeading(cChannel* channel)
{
    const QString ordering = QStringLiteral("Processing Ordering");
    if (channel->IsMain()) {
        mChannelHeading->SetText(
            tr("%1 %2", "%1:Channel type")
                .arg(cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripKey().mChannelStripTypeNumber),
                     ordering));
        return;
    }
    mChannelHeading->SetText(
        tr("%1 %2 %3", "%1:Channel type, %2:Channel number")
            .arg(cProjectUIUtility::GetChannelTypeShortName(channel->GetChannelStripKey().mChannelStripType, true),
                 channel->GetChannelNumberString(), ordering));
}

void cProcessingForm::UpdateTabOrderingForPEQCompChange(bool peqFirst)
{
    cTabGroup* inputs = mGroups[GROUP_INPUT];
    const int comp = inputs->GetTabs().indexOf(mTabs[TAB_COMP]);
    const int peq = inputs->GetTabs().indexOf(mTabs[TAB_PEQ]);
    cTab* active = mTabBar->GetActiveTab();
    if ((peqFirst && peq > comp) || (!peqFirst && comp > peq)) {
        inputs->SwapTabIndexes(mTabs[TAB_PEQ], mTabs[TAB_COMP]);
        // Drawn again only while the input group is on show: an order that arrives after the
        // selection left the inputs would put the input tabs on another group's bar, where a touch
        // picks the other group's tab by its place.
        if (mTabWidget->GetActiveTabGroup() == inputs)
            mTabBar->ShowTabGroup(inputs);
    }
    mTabs[TAB_PEQ]->SetUnderlined(!peqFirst);
    mTabs[TAB_COMP]->SetUnderlined(!peqFirst);
    if (active != nullptr)
        mTabBar->SetActiveTab(active);
    mTabBar->update();
}

void cProcessingForm::PEQCompOrderingChangedBackend(bool peqComp)
{
    mChannelOrder->SetSelectedButton(peqComp ? mChannelPEQComp : mChannelCompPEQ);
    UpdateTabOrderingForPEQCompChange(peqComp);
}

void cProcessingForm::PEQCompOrderingChangedFrontEnd(cSwitchWidget* selected)
{
    // An order that came from the rack is stored before the switch follows it: not sent back.
    const bool peqComp = selected == mChannelPEQComp;
    if (peqComp != mOrdering->GetPEQComp())
        mOrdering->SetChannelPEQComp(peqComp);
    UpdateTabOrderingForPEQCompChange(mOrdering->GetPEQComp());
}

void cProcessingForm::PEQCompGlobalSwitchStateChanged()
{
    ShowConfirmation(true);
}

void cProcessingForm::CompPEQGlobalSwitchStateChanged()
{
    ShowConfirmation(false);
}

void cProcessingForm::ShowConfirmation(bool peqComp)
{
    mPendingGlobalPEQComp = peqComp;
    mConfirmation->Display(UI_LAYER_13);
}

void cProcessingForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mConfirmation || result != POPUP_RESULT_POSITIVE)
        return;
    mOrdering->SetGlobalPEQComp(mPendingGlobalPEQComp);
    // Queued: the menu closes once the popup's own handling of the answer is over.
    Q_EMIT CloseContextMenuSignal();
}

void cProcessingForm::CloseContextMenuSlot()
{
    mSetupMenu->ForceClose();
}
