#include "TouchScreen/Forms/Processing/FXLibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QVBoxLayout>

namespace {

const sFontStyle& Font(bool title)
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    if (fonts == nullptr)
        return none;
    return title ? fonts->mWhite12Bold : fonts->mWhite10;
}

cFXUnit* FindUnit(UBYTE number)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    return rack != nullptr ? rack->GetFXUnit(number) : nullptr;
}

} // namespace

cFXLibraryForm::cFXLibraryForm(const QString& name, int width, int height, const cControlData& controlData,
                               QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("%1 FX Library Form").arg(name));
    mHelpTag = QStringLiteral("FXLibrary");
    resize(width, height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mLibraryPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(mPanel);
    auto* inner = new QVBoxLayout(mPanel);
    inner->setContentsMargins(6, 8, 6, 8);
    auto* title = new cTextDisplay(tr("Library"), Font(true), mPanel);
    title->SetAlignment(Qt::AlignCenter);
    inner->addWidget(title);
    mUnitLabel = new cTextDisplay(QString(), Font(false), mPanel);
    mUnitLabel->setObjectName(QStringLiteral("mUnitLabel"));
    mUnitLabel->SetAlignment(Qt::AlignCenter);
    inner->addWidget(mUnitLabel);
    mProgramLabel = new cTextDisplay(QString(), Font(false), mPanel);
    mProgramLabel->setObjectName(QStringLiteral("mProgramLabel"));
    mProgramLabel->SetAlignment(Qt::AlignCenter);
    mProgramLabel->SetElideMode(Qt::ElideRight);
    inner->addWidget(mProgramLabel);
    inner->addStretch(1);
    SetFXUnit(0);
}

cFXLibraryForm::~cFXLibraryForm() = default;

void cFXLibraryForm::SetFXUnit(UBYTE number)
{
    if (number >= cFXRack::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX library form %s given unit %u of %d", qPrintable(objectName()), number,
                      cFXRack::kNumberOfFXUnits);
        return;
    }
    mFXUnit = number;
    mUnitLabel->SetText(QStringLiteral("FX %1").arg(number + 1));
    disconnect(mProgramNameConnection);
    if (cFXUnit* unit = FindUnit(number))
        mProgramNameConnection = connect(unit, &cFXUnit::ProgramNameChanged, this, [this] { ShowProgramName(); });
    ShowProgramName();
}

void cFXLibraryForm::SetPopupState(bool open)
{
    if (open == mPopupOpen)
        return;
    mPopupOpen = open;
    Q_EMIT LibraryPopupAreaResized();
}

void cFXLibraryForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    ShowProgramName();
}

void cFXLibraryForm::AboutToHideForm()
{
    SetPopupState(false);
    cFormBase::AboutToHideForm();
}

void cFXLibraryForm::ShowProgramName()
{
    const cFXUnit* unit = FindUnit(mFXUnit);
    mProgramLabel->SetText(unit != nullptr ? unit->GetProgramName() : QString());
}

#include "moc_FXLibraryForm.cpp"
