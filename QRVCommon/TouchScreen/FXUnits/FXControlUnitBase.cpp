#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

#include <QByteArray>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cstring>

cFXControlUnitBase::cFXControlUnitBase(const char* name, cFormBase* parentForm, cFXUnit* fxUnit,
                                       eFXUnitType fxUnitType)
    : cFormBase(parentForm)
    , mFXUnitType(fxUnitType)
    , mFXUnit(fxUnit)
{
    setFixedSize(cFXGUIIdentity::GetFXSize());

    const QByteArray text = (QString::fromLocal8Bit(name != nullptr ? name : "") + QLatin1Char(' ')
                             + cFXGUIIdentity::GetSFXUnitType(fxUnitType).mName)
                                .toLocal8Bit();
    if (text.size() > kControlUnitNameLength)
        DebugErrTrace(TRACE_HERE, "FX panel name \"%s\" cut to %d characters", text.constData(), kControlUnitNameLength);
    const int length = std::min(int(text.size()), kControlUnitNameLength);
    std::memcpy(mControlUnitName, text.constData(), size_t(length));
    mControlUnitName[length] = '\0';

    if (fxUnit == nullptr)
        DebugErrTrace(TRACE_HERE, "FX panel %s made without a unit", mControlUnitName);
    const int unitNumber = fxUnit != nullptr ? fxUnit->GetFXUnitNumber() + 1 : 0;
    setObjectName(QStringLiteral("FXControlUnitBase:%1:%2").arg(QString::fromLocal8Bit(mControlUnitName)).arg(unitNumber));

    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cFXControlUnitBase::~cFXControlUnitBase() = default;

void cFXControlUnitBase::CreateBackgroundPixmap(QImage image)
{
    mBackgroundPixmap = QPixmap::fromImage(image);
}

void cFXControlUnitBase::Resize()
{
    setFixedSize(cFXGUIIdentity::GetFXSize());
}

void cFXControlUnitBase::paintEvent(QPaintEvent*)
{
    if (mBackgroundPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRectF(0, 0, width(), height()), mBackgroundPixmap, QRectF(mBackgroundPixmap.rect()));
}

#include "moc_FXControlUnitBase.cpp"
