#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const sFontStyle& LabelFont()
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? fonts->mWhite12 : none;
}

} // namespace

cFXInsertControlForm::cFXInsertControlForm(cFormBase* parentForm, bool inInsertForm)
    : cFormBase(parentForm)
    , mInInsertForm(inInsertForm)
{
}

cFXInsertControlForm::~cFXInsertControlForm() = default;

void cFXInsertControlForm::CreateComponents(const QString& name)
{
    if (mPanel != nullptr) {
        DebugErrTrace(TRACE_HERE, "FX insert control form %s built twice", qPrintable(objectName()));
        return;
    }
    setObjectName(QStringLiteral("%1 FX Insert Control Form").arg(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mInsertControlPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(mPanel);
    auto* row = new QHBoxLayout(mPanel);
    row->setContentsMargins(12, 8, 12, 8);
    mDescription = new cTextDisplay(QString(), LabelFont(), mPanel);
    mDescription->setObjectName(QStringLiteral("mDescription"));
    mDescription->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(mDescription, 1);
    mPEQSwitch = new cSwitchWidget(mPanel);
    mPEQSwitch->setObjectName(QStringLiteral("mPEQSwitch"));
    mPEQSwitch->setFixedSize(80, 40);
    SetSwitchStyleAndFonts(mPEQSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mPEQSwitch->SetLabelText(QStringLiteral("PEQ"), QStringLiteral("PEQ"));
    row->addWidget(mPEQSwitch);
    connect(mPEQSwitch, &cSwitchWidget::Released, this, &cFXInsertControlForm::FXUnitPEQPressed);
    ShowUnit();
}

void cFXInsertControlForm::SetFXUnit(cFXUnit* unit, cChannel* channel)
{
    mFXUnit = unit;
    mChannel = channel;
    ShowUnit();
}

void cFXInsertControlForm::Reset(cFXUnit* unit, cChannel* channel)
{
    SetFXUnit(unit, channel);
}

UBYTE cFXInsertControlForm::GetPEQSwitchState() const
{
    return mPEQSwitch != nullptr ? UBYTE(mPEQSwitch->GetStateProperty()) : 0;
}

void cFXInsertControlForm::SetPEQSwitchState(UBYTE state)
{
    if (mPEQSwitch == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX insert control form not built");
        return;
    }
    mPEQSwitch->SetState(state != 0 ? 1 : 0);
}

void cFXInsertControlForm::ShowUnit()
{
    if (mDescription == nullptr)
        return;
    if (mFXUnit == nullptr) {
        mDescription->SetText(QString());
        return;
    }
    QString text = QStringLiteral("FX %1").arg(mFXUnit->GetFXUnitNumber() + 1);
    if (mChannel != nullptr)
        text += QStringLiteral(" - %1").arg(mChannel->ShortName());
    mDescription->SetText(text);
}

#include "moc_FXInsertControlForm.cpp"
