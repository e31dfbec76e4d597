#include "TouchScreen/Forms/Processing/FXGenericControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPainter>
#include <QRect>

namespace {

QFont PanelFont(int pixelSize, bool bold)
{
    QFont font;
    const cFontManager* fonts = cFontManager::Instance();
    if (fonts != nullptr && fonts->mWhite12.mFont != nullptr)
        font = fonts->mWhite12.mFont->mFont;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

cFXGenericControlUnit::cFXGenericControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit,
                                             eFXUnitType fxUnitType)
    : cFXControlUnitBase(name, parentForm, fxUnit, fxUnitType)
{
    mTypeName = cFXGUIIdentity::GetSFXUnitType(fxUnitType).mName;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXImages* images = holder != nullptr ? holder->GetFXImages() : nullptr;
    if (images != nullptr)
        mLogo = images->GetFXUnitLogo(fxUnitType);
    ReadUnit();
}

cFXGenericControlUnit::~cFXGenericControlUnit() = default;

void cFXGenericControlUnit::ResetControlUnit()
{
    ++mResetCount;
    ReadUnit();
    update();
}

void cFXGenericControlUnit::ReadUnit()
{
    mProgramName = mFXUnit != nullptr ? mFXUnit->GetProgramName() : QString();
}

void cFXGenericControlUnit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, QColor(38, 42, 50));
    painter.setPen(QColor(120, 128, 140));
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    const int unit = mFXUnit != nullptr ? mFXUnit->GetFXUnitNumber() + 1 : 0;
    const int margin = area.height() / 16;
    painter.setPen(Qt::white);
    painter.setFont(PanelFont(qMax(8, area.height() / 10), true));
    painter.drawText(area.adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("FX %1").arg(unit));

    int textTop = area.height() / 3;
    if (!mLogo.isNull()) {
        const QSize logoSize = mLogo.size().scaled(area.width() / 3, area.height() / 3, Qt::KeepAspectRatio);
        const QRect logoRect(QPoint((area.width() - logoSize.width()) / 2, margin), logoSize);
        painter.drawImage(logoRect, mLogo);
        textTop = logoRect.bottom() + margin;
    }
    painter.setFont(PanelFont(qMax(8, area.height() / 12), true));
    const QRect typeArea(0, textTop, area.width(), area.height() / 6);
    painter.drawText(typeArea, Qt::AlignCenter, mTypeName);
    painter.setFont(PanelFont(qMax(8, area.height() / 14), false));
    painter.setPen(QColor(200, 206, 214));
    painter.drawText(typeArea.translated(0, typeArea.height()), Qt::AlignCenter, mProgramName);
}

#include "moc_FXGenericControlUnit.cpp"
