#include "TouchScreen/Forms/Processing/FiltersForm.h"

#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QColor>
#include <QCoreApplication>

#include <iterator>
#include <string>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
// "EQ", whose description begins with the input filter settings. Filters exist on inputs only,
// so the permission never changes.
constexpr int kFiltersPermission = 12;

constexpr UWORD kHPFFrequency = 0x1003;
constexpr UWORD kHPFBypass = 0x1004;
constexpr UWORD kHPFType = 0x1005;
constexpr UWORD kLPFFrequency = 0x1006;
constexpr UWORD kLPFBypass = 0x1007;

constexpr UWORD kFrequencyLowest = 10699;
constexpr UWORD kHPFHighest = 41314;
constexpr UWORD kLPFHighest = 56622;

QByteArray GraphName(eTouchScreenType screen, const char* format)
{
    const QByteArray name = QString::asprintf(format, "Filters Form").toLatin1();
    return QByteArray(cControlData::ApplyPrefix(screen, name.constData()).mName);
}

} // namespace

struct Ui_cFiltersForm
{
    cStyledPanel* mHPFPanel = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cLabeledComponent* mHPFTypeCombo = nullptr;
    cSwitchWidget* mHPFInSwitch = nullptr;
    cStyledPanel* mLPFPanel = nullptr;
    cValueWidget* mLPFValue = nullptr;
    cSwitchWidget* mLPFInSwitch = nullptr;

    void setupUi(QWidget* form, QFlags<cControlData::ControlFlags> flags)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cFiltersForm"));
        form->resize(790, 560);
        mHPFPanel = Panel(form, QStringLiteral("mHPFPanel"), 10);
        mHPFValue = Value(mHPFPanel, QStringLiteral("mHPFValue"), flags);
        mHPFTypeCombo = new cLabeledComponent(mHPFPanel);
        mHPFTypeCombo->setObjectName(QStringLiteral("mHPFTypeCombo"));
        mHPFTypeCombo->setGeometry(40, 125, 180, 55);
        mHPFTypeCombo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mHPFInSwitch = In(mHPFPanel, QStringLiteral("mHPFInSwitch"));
        mLPFPanel = Panel(form, QStringLiteral("mLPFPanel"), 398);
        mLPFValue = Value(mLPFPanel, QStringLiteral("mLPFValue"), flags);
        mLPFInSwitch = In(mLPFPanel, QStringLiteral("mLPFInSwitch"));
    }

    static cStyledPanel* Panel(QWidget* form, const QString& name, int x)
    {
        auto* panel = new cStyledPanel(form);
        panel->setObjectName(name);
        panel->setGeometry(x, 350, 382, 200);
        return panel;
    }
    static cValueWidget* Value(QWidget* panel, const QString& name, QFlags<cControlData::ControlFlags> flags)
    {
        auto* value = new cValueWidget(flags, panel);
        value->setObjectName(name);
        value->setGeometry(90, 45, 80, 64);
        return value;
    }
    static cSwitchWidget* In(QWidget* panel, const QString& name)
    {
        auto* in = new cSwitchWidget(panel);
        in->setObjectName(name);
        in->setGeometry(265, 72, 55, 30);
        return in;
    }
};

cFiltersForm::cFiltersForm(const cControlData& controlData, QWidget* parent)
    : cProcessingTabForm(controlData, parent)
    , mUi(std::make_unique<Ui_cFiltersForm>())
{
    setObjectName(QStringLiteral("FiltersForm"));
    mHelpTag = QStringLiteral("Filters");
    mUi->setupUi(this, GetControlFlags());
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    CreateStaticAssignments(0);
}

cFiltersForm::~cFiltersForm()
{
    ReleaseBindings();
    mUi.reset();
}

cValueWidget* cFiltersForm::GetHPFFrequency() const
{
    return mUi->mHPFValue;
}

cValueWidget* cFiltersForm::GetLPFFrequency() const
{
    return mUi->mLPFValue;
}

cSwitchWidget* cFiltersForm::GetHPFInSwitch() const
{
    return mUi->mHPFInSwitch;
}

cSwitchWidget* cFiltersForm::GetLPFInSwitch() const
{
    return mUi->mLPFInSwitch;
}

void cFiltersForm::CreateUI()
{
    const QString panelStyle = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    const UBYTE titleHeight = UBYTE(cQRVScreenScaling::Scaled(32));
    mUi->mHPFPanel->SetStyle(panelStyle);
    mUi->mHPFPanel->SetFont(cFontManager::StyleOrNone(&cFontManager::mWhite12));
    mUi->mHPFPanel->SetTitle(QCoreApplication::translate("cUICommonTr", "HPF"), titleHeight, Qt::Horizontal,
                             Qt::AlignHCenter);
    mUi->mLPFPanel->SetStyle(panelStyle);
    mUi->mLPFPanel->SetFont(cFontManager::StyleOrNone(&cFontManager::mWhite12));
    mUi->mLPFPanel->SetTitle(QCoreApplication::translate("cUICommonTr", "LPF"), titleHeight, Qt::Horizontal,
                             Qt::AlignHCenter);

    for (cSwitchWidget* in : {mUi->mHPFInSwitch, mUi->mLPFInSwitch}) {
        SetSwitchStyleAndFonts(in, QStringLiteral("LATCHING_GREY_GREEN"));
        // Lit and reading "In" while the bypass parameter is 0.
        in->SetInverted(true);
        in->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));
        in->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Processing control"),
                         QCoreApplication::translate("cUICommonTr", "In", "Processing control"));
    }
    for (cValueWidget* box : {mUi->mHPFValue, mUi->mLPFValue}) {
        // The label and the box share the box's place in the panel.
        const QRect place = box->geometry();
        cLabeledComponent* labelled =
            cUIUtility::Label(box, QCoreApplication::translate("cFiltersForm", "Freq", "Processing control"),
                              cFontManager::StyleOrNone(&cFontManager::mWhite10), QSize(cQRVScreenScaling::Scaled(80), cQRVScreenScaling::Scaled(40)));
        if (labelled != nullptr)
            labelled->setGeometry(place);
        // At the touch screen's size "10.00 kHz" in the 12-point white is wider than the 80-pixel
        // box; the 9-point white keeps the widest frequency inside it.
        box->Init(cFontManager::StyleOrNone(&cFontManager::mWhite9), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    }

    mGraph = new cParametricWidget(*this, this);
    mGraph->setObjectName(QStringLiteral("FiltersGraph"));
    mGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(10, 10, 770, 334));
    const QByteArray hpf = GraphName(GetTouchScreenType(), "%s Preamp HPF Graph");
    const QByteArray lpf = GraphName(GetTouchScreenType(), "%s Preamp LPF Graph");
    mGraph->Init(nullptr, PEQ_MODE_FILTERS, hpf.constData(), lpf.constData());
    mGraph->SetUseAltFreqValues(true);
    mGraph->SetFillSeparateCurves(true);

    connect(mGraph, &cParametricWidget::HPFBandSelected, this, &cFiltersForm::HPFGraphBandSelected);
    connect(mGraph, &cParametricWidget::LPFBandSelected, this, &cFiltersForm::LPFGraphBandSelected);
    connect(this, &cFiltersForm::RequestHPFGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectHPFBand);
    connect(this, &cFiltersForm::RequestLPFGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectLPFBand);
    for (cValueWidget* box : {mUi->mHPFValue, mUi->mLPFValue})
        connect(box, &cUserControl::ConnectionChanged, this, &cFiltersForm::GraphRepresentedTextFieldSelected);

    mSlopeList = new cListSelectionWidget(*this, mUi->mHPFTypeCombo);
    mSlopeList->setObjectName(QStringLiteral("HPFTypeSelect"));
    mSlopeList->SetPopupHelpTag(QStringLiteral("HPFTypeSelect"));
    // The shown slope takes the 9-point white so that "12dB Butterworth" keeps to one line of the
    // list's 180 pixels; the open list's rows take the touch screen's list fonts.
    if (const cFontManager* fonts = cFontManager::Instance())
        mSlopeList->Init(this, this, fonts->mWhite9, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12,
                         fonts->mGrey12);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSlopeList->GetListbox());
    mSlopeList->AddItem(QCoreApplication::translate("cFiltersForm", "12dB Butterworth", "HPF Type"));
    mSlopeList->AddItem(QCoreApplication::translate("cFiltersForm", "18dB Butterworth", "HPF Type"));
    mSlopeList->AddItem(QCoreApplication::translate("cFiltersForm", "24dB Butterworth", "HPF Type"));
    mSlopeList->AddItem(QCoreApplication::translate("cFiltersForm", "18dB Bessel", "HPF Type"));
    mSlopeList->setFixedHeight(cQRVScreenScaling::Scaled(35));
    mUi->mHPFTypeCombo->Init(tr("Slope"), cFontManager::StyleOrNone(&cFontManager::mWhite10), mSlopeList, 2, LABEL_ABOVE);
    mSlopeList->SetCurrentIndex(0);

    CreateFixedPermissionBlock(kFiltersPermission);

    const sProcessingFrame frames[] = {
        {mUi->mHPFPanel, HPF_TARGET, "HPFHighlightCPR", cUIListenManager::MONITOR_HPF, 3},
        {mUi->mLPFPanel, LPF_TARGET, "LPFHighlightCPR", cUIListenManager::MONITOR_LPF, 3},
    };
    CreateFrames(frames);
}

void cFiltersForm::CreateStaticAssignments(UBYTE remove)
{
    if (GetBindings() != nullptr) {
        // The links go with the table's drivers.
        if (remove != 0)
            ReleaseBindings();
        return;
    }
    if (remove != 0)
        return;
    const QByteArray hpfGraph = GraphName(GetTouchScreenType(), "%s Preamp HPF Graph");
    const QByteArray lpfGraph = GraphName(GetTouchScreenType(), "%s Preamp LPF Graph");
    const QByteArray hpfBox = QString::asprintf("%s Preamp HPF Freq Textfield", "Preamp Form").toLatin1();
    const QByteArray lpfBox = QString::asprintf("%s Preamp LPF Freq Textfield", "Preamp Form").toLatin1();

    // In this order: the table's rows are read by index.
    const sBindingRow rows[] = {
        sBindingRow::Switch(mUi->mHPFInSwitch, "Preamp HPF In Switch", kHPFBypass).Fixed(),
        sBindingRow::Value(mUi->mHPFValue, hpfBox.constData(), kHPFFrequency)
            .Format(&FORMAT_FREQ_HZ)
            .Range(kFrequencyLowest, kHPFHighest)
            .Fixed(),
        sBindingRow::List(mSlopeList->GetListbox(), "Preamp HPF Type Select", kHPFType).Fixed(),
        sBindingRow::Object(hpfGraph.constData(), 0x1001, kHPFBypass).Direction(eLinkDirection::FROM).Fixed(),
        sBindingRow::Object(hpfGraph.constData(), 0x1002, kHPFFrequency).Fixed(),
        sBindingRow::Object(hpfGraph.constData(), 0x1003, kHPFType).Direction(eLinkDirection::FROM).Fixed(),
        sBindingRow::Switch(mUi->mLPFInSwitch, "Preamp LPF In Switch", kLPFBypass).Fixed(),
        sBindingRow::Value(mUi->mLPFValue, lpfBox.constData(), kLPFFrequency)
            .Format(&FORMAT_FREQ_HZ)
            .Range(kFrequencyLowest, kLPFHighest)
            .Fixed(),
        sBindingRow::Object(lpfGraph.constData(), 0x1000, kLPFBypass).Direction(eLinkDirection::FROM).Fixed(),
        sBindingRow::Object(lpfGraph.constData(), 0x1001, kLPFFrequency).Fixed(),
    };
    MakeBindings("Filters", kSelector);
    BindRows(rows, int(std::size(rows)));
}

void cFiltersForm::TryToTFTConnectFilter(bool lpf)
{
    if (!isVisible() && !IsShowing())
        return;
    mLastFilter = lpf ? 1 : 0;
    cValueWidget* box = lpf ? mUi->mLPFValue : mUi->mHPFValue;
    box->PublicRequestConnection();
}

void cFiltersForm::HPFGraphBandSelected()
{
    mUi->mHPFValue->PublicRequestConnection();
}

void cFiltersForm::LPFGraphBandSelected()
{
    mUi->mLPFValue->PublicRequestConnection();
}

void cFiltersForm::GraphRepresentedTextFieldSelected(bool connectedToExternalControl)
{
    if (!connectedToExternalControl)
        return;
    if (sender() == mUi->mHPFValue)
        Q_EMIT RequestHPFGraphBandSelection();
    else if (sender() == mUi->mLPFValue)
        Q_EMIT RequestLPFGraphBandSelection();
}

#include "moc_FiltersForm.cpp"
