#include "TouchScreen/Forms/Processing/FXPEQObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QVBoxLayout>

namespace {

const sFontStyle& TitleFont()
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? fonts->mWhite14Bold : none;
}

} // namespace

cFXPEQObject::cFXPEQObject(cFormBase* parentForm, const QString& name)
    : cFormBase(parentForm)
{
    setObjectName(QStringLiteral("%1 FX PEQ").arg(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("mPEQPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    mTitle = new cTextDisplay(QString(), TitleFont(), panel);
    mTitle->setObjectName(QStringLiteral("mTitle"));
    mTitle->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    inner->addWidget(mTitle);
    inner->addStretch(1);
    hide();
    SetFXUnit(0);
}

cFXPEQObject::~cFXPEQObject() = default;

void cFXPEQObject::SetFXUnit(UBYTE number)
{
    if (number >= cFXRack::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX PEQ %s given unit %u of %d", qPrintable(objectName()), number,
                      cFXRack::kNumberOfFXUnits);
        return;
    }
    mFXUnit = number;
    mTitle->SetText(tr("FX %1 Return PEQ").arg(number + 1));
}

void cFXPEQObject::Show()
{
    show();
    raise();
}

void cFXPEQObject::Hide()
{
    hide();
}

#include "moc_FXPEQObject.cpp"
