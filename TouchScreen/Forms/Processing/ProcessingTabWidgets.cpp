#include "TouchScreen/Forms/Processing/ProcessingTabWidgets.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include <QCoreApplication>

namespace ProcessingTabWidgets {

const sFontStyle& ValueFont()
{
    return cTouchScreenFontManager::Instance()->White9();
}

const sFontStyle& LabelFont()
{
    return cTouchScreenFontManager::Instance()->White10();
}

const sFontStyle& GeneralValueFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite9);
}

const sFontStyle& GeneralLabelFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite10);
}

QString Common(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

QByteArray ProcessingRowName(const char* format)
{
    return QString::asprintf(format, "Processing").toLatin1();
}

QByteArray ProcessingName(eTouchScreenType screen, const char* format)
{
    const QByteArray name = ProcessingRowName(format);
    return QByteArray(cControlData::ApplyPrefix(screen, name.constData()).mName);
}

cStyledPanel* Panel(QWidget* parent, const char* name, int x, int y, int width, int height, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    if (name != nullptr)
        panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(x, y, width, height);
    panel->SetStyle(QString::fromLatin1(style), true);
    return panel;
}

cTextDisplay* Labelled(cLabeledComponent* component, const char* name, const QString& text, QWidget* inside,
                       const sFontStyle& font)
{
    auto* label = new cTextDisplay(text, font, component);
    component->Init(label, inside, 2, LABEL_ABOVE);
    component->setObjectName(QString::fromLatin1(name));
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    return label;
}

cSwitchWidget* InOutSwitch(QWidget* parent, const char* name, bool inverted)
{
    auto* in = new cSwitchWidget(parent);
    in->setObjectName(QString::fromLatin1(name));
    in->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(in, QStringLiteral("LATCHING_GREY_GREEN"));
    in->SetInverted(inverted);
    in->SetLabelText(Common("Out"), Common("In"));
    return in;
}

void MoveScaled(QWidget* widget, int x, int y)
{
    widget->move(cQRVScreenScaling::Scaled(x), cQRVScreenScaling::Scaled(y));
}

sSideChainPanel BuildSideChainPanel(cFormBase& form, cStyledPanel* panel, const sSideChainNames& names)
{
    sSideChainPanel p;
    p.mPanel = panel;
    const QFlags<cControlData::ControlFlags> flags = form.GetControlFlags();

    auto* sourceCombo = new cLabeledComponent(panel);
    sourceCombo->setGeometry(30, 5, 220, 55);
    p.mSourceButton = new cSwitchWidget(sourceCombo);
    p.mSourceButton->setObjectName(QStringLiteral("SideChainSourceSwitch"));
    p.mSourceButton->setFixedSize(200, 30);
    SetSwitchStyleAndFonts(p.mSourceButton, QStringLiteral("MOMENTARY_DEFAULT"));
    Labelled(sourceCombo, "SideChainSourceCombo", names.mSourceLabel, p.mSourceButton);

    p.mPopup = new cSideChainSelectPopup(&form, names.mCompressor, form);
    p.mPopup->setParent(&form);
    p.mPopup->setObjectName(QString::fromLatin1(names.mPopup));
    p.mPopup->hide();
    p.mPopup->SetChannel(nullptr);
    QObject::connect(p.mPopup, &cSideChainSelectPopup::SelectedSourceText, p.mSourceButton,
                     qOverload<QString>(&cSwitchWidget::SetLabelText));
    p.mPopup->NotifySourceText();
    QObject::connect(p.mSourceButton, &cSwitchWidget::Released, p.mPopup, &cSideChainSelectPopup::Display);

    auto* filterIn = new cLabeledComponent(panel);
    filterIn->setGeometry(105, 70, 70, 60);
    p.mFilterInSwitch = InOutSwitch(filterIn, "SCInOutSwitch", true);
    Labelled(filterIn, names.mFilterInComponent, Common("Filter"), p.mFilterInSwitch);

    const struct
    {
        cValueWidget*& mField;
        const char* mName;
        const char* mStyle;
        int mX;
    } frequencies[] = {
        {p.mHPF, "SCFHPTextField", "GREEN ", 10},
        {p.mLPF, "SCFLPTextField", "RED ", 192},
    };
    for (const auto& f : frequencies) {
        f.mField = new cValueWidget(flags, panel);
        f.mField->setObjectName(QString::fromLatin1(f.mName));
        f.mField->setGeometry(f.mX, 80, 80, 40);
        f.mField->setFixedSize(80, 40);
        f.mField->SetCustomStyle(QString::fromLatin1(f.mStyle));
        f.mField->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    }

    p.mGraph = new cParametricWidget(form, panel);
    p.mGraph->setObjectName(QStringLiteral("SCFDisplayWin"));
    p.mGraph->setGeometry(10, 130, 262, 180);

    p.mHPFType = new cSwitchWidget(panel);
    p.mHPFType->setGeometry(10, 325, 66, 46);
    SetSwitchStyleAndFonts(p.mHPFType, QStringLiteral("SC_LF_EQ_TYPE_SWITCH"));
    p.mLPFType = new cSwitchWidget(panel);
    p.mLPFType->setGeometry(206, 325, 66, 46);
    SetSwitchStyleAndFonts(p.mLPFType, QStringLiteral("SC_HF_EQ_TYPE_SWITCH"));
    const eTouchScreenType screen = form.GetTouchScreenType();
    p.mHPFTypeDriver =
        new cEQTypeSwitchDriverWrapper(p.mHPFType, cControlData::ApplyPrefix(screen, names.mHPFTypeSwitch).mName,
                                       cEQTypeSwitchDriver::EQ_FREQUENCY_SC_HPF);
    p.mLPFTypeDriver =
        new cEQTypeSwitchDriverWrapper(p.mLPFType, cControlData::ApplyPrefix(screen, names.mLPFTypeSwitch).mName,
                                       cEQTypeSwitchDriver::EQ_FREQUENCY_SC_LPF);
    // The drivers name their switches after their objects; the switches keep their own names.
    p.mHPFType->setObjectName(QStringLiteral("SCFLFBandTypeSwitch"));
    p.mLPFType->setObjectName(QStringLiteral("SCFHFBandTypeSwitch"));
    return p;
}

QByteArray SlopeSwitchObjectName(const cEQTypeSwitchDriverWrapper* driver)
{
    const cNetObject* object = driver != nullptr ? driver->GetAudioObject() : nullptr;
    return object != nullptr ? QByteArray(object->GetName()) : QByteArray();
}

void SelectSideChainBand(const sSideChainPanel& panel, SBYTE band)
{
    if (band == 0)
        panel.mHPF->PublicRequestConnection();
    else if (band == 1)
        panel.mLPF->PublicRequestConnection();
}

void AppendSideChainGraphRows(std::vector<sBindingRow>& rows, const QByteArray& graph,
                              const sSideChainParameters& selector)
{
    const struct
    {
        UWORD mParameter;
        UWORD mGraphParameter;
        bool mBoth;
    } links[] = {
        {selector.mFilterIn, 0x1005, false},          {selector.mBandPassOn, 0x1008, false},
        {selector.mBandPassFrequency, 0x1009, true},  {selector.mHPFFrequency, 0x100C, true},
        {selector.mLPFFrequency, 0x100D, true},       {selector.mHPFType, 0x1010, false},
        {selector.mLPFType, 0x1011, false},
    };
    for (const auto& l : links)
        rows.push_back(sBindingRow::Object(graph.constData(), l.mGraphParameter, l.mParameter)
                           .Direction(l.mBoth ? eLinkDirection::BOTH : eLinkDirection::FROM)
                           .Fixed());
}

void InitSideChainGraph(const sSideChainPanel& panel, eTouchScreenType screen, const char* graphFormat)
{
    cParametricWidget* graph = panel.mGraph;
    const QByteArray name = ProcessingName(screen, graphFormat);
    graph->Init(name.constData(), PEQ_MODE_SIDE_CHAIN);
    // Named after its driver by Init; the graph keeps its own name.
    graph->setObjectName(QStringLiteral("SCFDisplayWin"));
    graph->SetUseAltFreqValues(true);
    graph->SetFillSeparateCurves(true);
}

} // namespace ProcessingTabWidgets
