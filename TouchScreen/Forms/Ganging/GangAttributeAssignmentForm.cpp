#include "TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

enum eShownWhen { SHOWN_WITH_ANY_TYPE, SHOWN_FOR_INPUTS, SHOWN_FOR_MIXES, SHOWN_WITH_PANS };

struct sAttributeSwitch
{
    const char* mName;
    const char* mLabel;
    const char* mDisambiguation;
    int mFlag;
    eShownWhen mShownWhen;
    int mRow;
    int mColumn;
    const char* mLayoutName;
};

// The switches in the order the form loads and lays them out.
const sAttributeSwitch kSwitches[cGangAttributeAssignmentForm::kNumberOfSwitches] = {
    {"Trim", "Trim", "Processing control", 0, SHOWN_WITH_ANY_TYPE, 0, 0, "verticalLayout_11"},
    {"Filter", "Filter", nullptr, 2, SHOWN_FOR_INPUTS, 0, 1, "verticalLayout_6"},
    {"Gate", "Gate", nullptr, 3, SHOWN_FOR_INPUTS, 0, 2, "verticalLayout_5"},
    {"PEQ", "PEQ", nullptr, 4, SHOWN_WITH_ANY_TYPE, 0, 3, "verticalLayout_8"},
    {"GEQ", "GEQ", nullptr, 6, SHOWN_FOR_MIXES, 0, 4, "verticalLayout_4"},
    {"Comp", "Compressor", nullptr, 5, SHOWN_WITH_ANY_TYPE, 0, 5, "verticalLayout"},
    {"Delay", "Delay", nullptr, 8, SHOWN_WITH_ANY_TYPE, 1, 0, "verticalLayout_2"},
    {"Fader", "Fader", nullptr, 9, SHOWN_WITH_ANY_TYPE, 1, 1, "verticalLayout_3"},
    {"Mute", "Mute", nullptr, 10, SHOWN_WITH_ANY_TYPE, 1, 2, "verticalLayout_7"},
    {"Pan", "Pans", nullptr, 11, SHOWN_WITH_PANS, 1, 3, "verticalLayout_9"},
    {"Routing", "Routing", nullptr, 12, SHOWN_WITH_ANY_TYPE, 1, 4, "verticalLayout_10"},
};

bool IsShown(eShownWhen when, eChannelStripType type)
{
    if (type == CST_NONE)
        return false;
    switch (when) {
    case SHOWN_FOR_INPUTS:
        return type == CST_INPUT;
    case SHOWN_FOR_MIXES:
        return type > CST_INPUT;
    case SHOWN_WITH_PANS:
        // Matrices have no pans.
        return type <= CST_UNUSED || type > CST_STEREO_MATRIX;
    case SHOWN_WITH_ANY_TYPE:
        break;
    }
    return true;
}

} // namespace

struct Ui_cGangAttributeAssignmentForm
{
    QGridLayout* gridLayout = nullptr;
    cStyledPanel* mPanels[cGangAttributeAssignmentForm::kNumberOfSwitches] = {};
    cTextDisplay* mLabels[cGangAttributeAssignmentForm::kNumberOfSwitches] = {};
    cSwitchWidget* mSwitches[cGangAttributeAssignmentForm::kNumberOfSwitches] = {};

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cGangAttributeAssignmentForm"));
        form->resize(619, 157);
        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        for (int i = 0; i < cGangAttributeAssignmentForm::kNumberOfSwitches; ++i) {
            const sAttributeSwitch& entry = kSwitches[i];
            const QString name = QLatin1String(entry.mName);
            auto* panel = new cStyledPanel(form);
            panel->setObjectName(QStringLiteral("m%1Panel").arg(name));
            auto* layout = new QVBoxLayout(panel);
            layout->setObjectName(QLatin1String(entry.mLayoutName));
            layout->setSpacing(2);
            const QMargins margins = layout->contentsMargins();
            // The compressor's longer label takes the whole cell width.
            const bool wide = entry.mFlag == 5;
            layout->setContentsMargins(wide ? 0 : margins.left(), 5, wide ? 0 : margins.right(), margins.bottom());
            auto* label = new cTextDisplay(panel);
            label->setObjectName(QStringLiteral("m%1Label").arg(name));
            layout->addWidget(label, 0, Qt::AlignHCenter);
            auto* button = new cSwitchWidget(panel);
            button->setObjectName(QStringLiteral("m%1InOutButton").arg(name));
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            button->setMinimumSize(60, 30);
            layout->addWidget(button, 0, Qt::AlignHCenter);
            gridLayout->addWidget(panel, entry.mRow, entry.mColumn, 1, 1);
            mPanels[i] = panel;
            mLabels[i] = label;
            mSwitches[i] = button;
        }
    }
};

cGangAttributeAssignmentForm::cGangAttributeAssignmentForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cGangAttributeAssignmentForm>())
{
    mUi->setupUi(this);
    CreateUI();
    for (cSwitchWidget* button : mUi->mSwitches)
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cGangAttributeAssignmentForm::AttributeChanged);
}

cGangAttributeAssignmentForm::~cGangAttributeAssignmentForm() = default;

void cGangAttributeAssignmentForm::CreateUI()
{
    const sFontStyle& font = cTouchScreenFontManager::Instance()->White10();
    for (int i = 0; i < kNumberOfSwitches; ++i) {
        const sAttributeSwitch& entry = kSwitches[i];
        mUi->mPanels[i]->SetStyle(QStringLiteral("TRANSPARENT"));
        mUi->mLabels[i]->SetFontStyle(font);
        mUi->mLabels[i]->SetAlignment(Qt::AlignCenter);
        mUi->mLabels[i]->SetText(QCoreApplication::translate("cUICommonTr", entry.mLabel, entry.mDisambiguation));
        mUi->mSwitches[i]->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    }
}

cSwitchWidget* cGangAttributeAssignmentForm::Switch(int index) const
{
    return index >= 0 && index < kNumberOfSwitches ? mUi->mSwitches[index] : nullptr;
}

cStyledPanel* cGangAttributeAssignmentForm::Panel(int index) const
{
    return index >= 0 && index < kNumberOfSwitches ? mUi->mPanels[index] : nullptr;
}

bool cGangAttributeAssignmentForm::AttributesChanged() const
{
    return cGangDriverQObject::AttributesDiffer(mCurrentAttributes, mLastAppliedAttributes);
}

void cGangAttributeAssignmentForm::SetGangAttributes(const sChannelGang::sAttributes& attributes)
{
    for (int i = 0; i < kNumberOfSwitches; ++i)
        mUi->mSwitches[i]->SetState(BoolToUBYTE(cGangDriverQObject::AttributeAt(attributes, kSwitches[i].mFlag)));
    mLastAppliedAttributes = attributes;
    mCurrentAttributes = attributes;
}

void cGangAttributeAssignmentForm::AttributeChanged(UBYTE State)
{
    auto* button = qobject_cast<cSwitchWidget*>(sender());
    if (button == nullptr) {
        DebugErrTrace(TRACE_HERE, "AttributeChanged() hit by non-cSwitchWidget. This should not happen.");
        return;
    }
    for (int i = 0; i < kNumberOfSwitches; ++i) {
        if (mUi->mSwitches[i] == button)
            cGangDriverQObject::AttributeAt(mCurrentAttributes, kSwitches[i].mFlag) = UBYTEToBool(State);
    }
    Q_EMIT StateChanged();
}

void cGangAttributeAssignmentForm::SetGangChannelStripType(eChannelStripType ChannelStripType)
{
    for (int i = 0; i < kNumberOfSwitches; ++i)
        mUi->mPanels[i]->setVisible(IsShown(kSwitches[i].mShownWhen, ChannelStripType));
}

#include "moc_GangAttributeAssignmentForm.cpp"
