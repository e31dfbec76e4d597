#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"

#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"

cSurfaceQmlBackEnd::cSurfaceQmlBackEnd(QObject* parent)
    : QObject(parent)
{
    LoadSelectedBank();
}

cSurfaceQmlBackEnd::~cSurfaceQmlBackEnd() = default;

void cSurfaceQmlBackEnd::selectBank(int index, bool visible)
{
    if (index == mSelectedBankIndex && visible == mSelectedBankVisible)
        return;
    mSelectedBankIndex = index;
    mSelectedBankVisible = visible;
    SaveSelectedBank();
    Q_EMIT selectedBankChanged();
}

void cSurfaceQmlBackEnd::LoadSelectedBank()
{
    mSelectedBankIndex = EditorSettings::ReadInt(kSelectedBankIndexKey, -1);
    mSelectedBankVisible = EditorSettings::ReadBool(kSelectedBankVisibleKey, false);
}

void cSurfaceQmlBackEnd::SaveSelectedBank() const
{
    EditorSettings::Write({{kSelectedBankIndexKey, mSelectedBankIndex}, {kSelectedBankVisibleKey, mSelectedBankVisible}});
}

void cSurfaceQmlBackEnd::tabPressed()
{
    ++mTabs;
    Q_EMIT focusRequested(true);
}

void cSurfaceQmlBackEnd::backTabPressed()
{
    ++mBackTabs;
    Q_EMIT focusRequested(false);
}
