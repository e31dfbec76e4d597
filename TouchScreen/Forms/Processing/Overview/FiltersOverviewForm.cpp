#include "TouchScreen/Forms/Processing/Overview/FiltersOverviewForm.h"

#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

using namespace OverviewBlock;

namespace {

constexpr UWORD kHPFFrequency = 0x1003;
constexpr UWORD kLPFFrequency = 0x1006;

} // namespace

cFiltersOverviewForm::cFiltersOverviewForm(const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
    setObjectName(QStringLiteral("FiltersOverviewForm"));
    setFixedSize(195, 267);
}

void cFiltersOverviewForm::Init(const QString& prefix, const QString& title)
{
    mPanel = TitledPanel(this, size(), title);

    const QByteArray hpfName = Name(prefix, "%s Preamp HPF Graph");
    const QByteArray lpfName = Name(prefix, "%s Preamp LPF Graph");
    mGraph = new cParametricWidget(cControlData(), mPanel);
    mGraph->setGeometry(14, 84, 167, 100);
    mGraph->Init(nullptr, PEQ_MODE_FILTERS, hpfName.constData(), lpfName.constData());
    mGraph->setObjectName(QStringLiteral("FiltersGraph"));
    mGraph->SetUseAltFreqValues(true);
    mGraph->DimMinorGridLines(true);
    mGraph->setEnabled(false);
    mGraph->SetFillSeparateCurves(false);

    const struct
    {
        cValueWidget*& mField;
        cUserControlDriverWrapper*& mDriver;
        const char* mName;
        const char* mDriverName;
        int mX;
        // 20 Hz .. 2 kHz, 20 Hz .. 20 kHz.
        UWORD mUpper;
        UWORD mSource;
    } fields[] = {
        {mHPFValue, mHPFDriver, "HPFValue", "%s Preamp HPF Freq Textfield", 14, 41314, kHPFFrequency},
        {mLPFValue, mLPFDriver, "LPFValue", "%s Preamp LPF Freq Textfield", 106, 56622, kLPFFrequency},
    };
    const QByteArray selector = SelectorPath();
    for (const auto& f : fields) {
        f.mField = new cValueWidget(GetControlFlags(), mPanel);
        f.mField->setGeometry(f.mX, 189, 75, 25);
        // "20.00 kHz" fits the 75-pixel field only in the label font.
        f.mField->Init(LabelFont(), cValueWidgetBase::DISPLAY_STYLE_FIXED_BACKGROUND);
        f.mField->setAttribute(Qt::WA_TransparentForMouseEvents);
        f.mDriver = new cUserControlDriverWrapper(&FORMAT_FREQ_HZ, f.mField, Name(prefix, f.mDriverName).constData(),
                                                  10699, f.mUpper, false, nullptr, cUserControl::LINEAR);
        f.mField->ConnectToValueInterpreter(f.mDriver->GetValueInterpreter());
        // The driver names its control after its object; the field keeps its own name.
        f.mField->setObjectName(QString::fromLatin1(f.mName));
        f.mDriver->Link(selector.constData(), f.mSource, 0, true);
    }

    CopyPasteResetFrame(mPanel, HPF_TARGET, QRect(14, 83, 84, 132), PaletteHighlight(this));
    CopyPasteResetFrame(mPanel, LPF_TARGET, QRect(97, 83, 84, 132), PaletteHighlight(this));
    ListenFrame(mPanel, cUIListenManager::MONITOR_HPF, QRect(14, 83, 84, 132));
    ListenFrame(mPanel, cUIListenManager::MONITOR_LPF, QRect(97, 83, 84, 132));

    const sSelectorLink links[] = {
        {0x1004, &hpfName, 0x1001, false},
        {kHPFFrequency, &hpfName, 0x1002, false},
        {0x1005, &hpfName, 0x1003, false},
        {0x1007, &lpfName, 0x1000, false},
        {kLPFFrequency, &lpfName, 0x1001, false},
    };
    LinkFromSelector(links);
}

#include "moc_FiltersOverviewForm.cpp"
