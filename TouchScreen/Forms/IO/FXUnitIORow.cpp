#include "TouchScreen/Forms/IO/FXUnitIORow.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

cFXUnitIORow::cFXUnitIORow(cFXUnit* unit, int output, QObject* parent)
    : cIORow(parent)
    , mUnit(unit)
    , mOutput(output)
{
    if (mOutput < 0 || mOutput >= kOutputsPerUnit) {
        DebugErrTrace(TRACE_HERE, "cFXUnitIORow given output %d", mOutput);
        mOutput = 0;
    }
    if (mUnit == nullptr) {
        DebugErrTrace(TRACE_HERE, "cFXUnitIORow made without a unit");
        return;
    }
    connect(mUnit, &cFXUnit::EFXUnitTypeChanged, this, &cFXUnitIORow::FXUnitTypeChanged);
}

cFXUnitIORow::~cFXUnitIORow() = default;

int cFXUnitIORow::UnitIndex() const
{
    return mUnit != nullptr ? int(mUnit->GetFXUnitNumber()) : 0;
}

QString cFXUnitIORow::GetName() const
{
    return QStringLiteral("Unit%1 OP%2").arg(UnitIndex() + 1).arg(mOutput + 1);
}

QString cFXUnitIORow::GetShortName() const
{
    return QStringLiteral("%1:%2").arg(UnitIndex() + 1).arg(mOutput + 1);
}

QString cFXUnitIORow::GetUnitName() const
{
    const QString type = mUnit != nullptr ? mUnit->GetSFXUnitType().mName : QString();
    return QStringLiteral("%1: %2").arg(UnitIndex() + 1).arg(type);
}

QString cFXUnitIORow::GetOutputName() const
{
    return QStringLiteral("OP%2").arg(mOutput + 1);
}

bool cFXUnitIORow::IsStereo() const
{
    return false;
}

bool cFXUnitIORow::IsLeftHandSide() const
{
    return true;
}

QColor cFXUnitIORow::UnitColour(int unitIndex)
{
    return QColor::fromHsv(((unitIndex * 1785) >> 4) % 255, 180, 180, 255);
}

QColor cFXUnitIORow::GetColour() const
{
    return UnitColour(UnitIndex());
}

bool cFXUnitIORow::IsVisible() const
{
    return true;
}

eAudioSourceType cFXUnitIORow::SourceType() const
{
    return SOURCE_FX_RETURN;
}

UBYTE cFXUnitIORow::SourceNumber() const
{
    return UBYTE(kOutputsPerUnit * UnitIndex() + mOutput);
}

bool cFXUnitIORow::Assigned() const
{
    return false;
}

QObject* cFXUnitIORow::GetRaw() const
{
    return mUnit;
}

ePatchScreenGroupings cFXUnitIORow::Grouping() const
{
    return PATCH_GROUPING_RACK_FX;
}

cSocketProxy* cFXUnitIORow::lookupAssignment() const
{
    return nullptr;
}

QString cFXUnitIORow::AssignmentString() const
{
    return QString();
}

cAudioSendPoint* cFXUnitIORow::GetSendPoint() const
{
    return mUnit != nullptr ? mUnit->GetAudioSendPoint(UBYTE(mOutput)) : nullptr;
}

void cFXUnitIORow::FXUnitTypeChanged()
{
    Q_EMIT UnitNameChanged(GetUnitName());
}

#include "moc_FXUnitIORow.cpp"
