#include "TouchScreen/Core/QuickNameWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalMapper>

#include <algorithm>

namespace {

constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 35;
// Arial 12: charcoal on the light cells; white, and grey when disabled, on the blue Store key.
constexpr int kCellTextStyle = 6;
constexpr int kStoreTextStyle = 21;
constexpr int kStoreDisabledTextStyle = 39;
constexpr UBYTE kNoCellIndex = 255;

} // namespace

cQuickNameWidget::cQuickNameWidget(eQuickNameType type, QWidget* parent)
    : QWidget(parent)
    , mPanel(new cStyledPanel(this))
    , mStoreButton(new cSwitchWidget(this))
    , mQuickNameType(type)
{
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    auto* panelLayout = new QHBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(mPanel);

    const cProjectFontManager* projectFonts = cProjectFontManager::Instance();
    mStoreButton->setObjectName(QStringLiteral("StoreButton"));
    mStoreButton->SetStyle(QStringLiteral("BLUE_RECT_BUTTON"));
    mStoreButton->SetMomentary(true);
    mStoreButton->setFixedSize(kButtonWidth, kButtonHeight);
    mStoreButton->SetFonts(projectFonts->Style(kStoreTextStyle), projectFonts->Style(kStoreTextStyle),
                           projectFonts->Style(kStoreDisabledTextStyle));
    mStoreButton->SetLabelText(tr("Store"));
    connect(mStoreButton, &cSwitchWidget::Released, this, &cQuickNameWidget::StoreButtonPressed);

    mSignalMapper = new QSignalMapper(this);
    if (cQuickNameManagerClient* client = Client())
        connect(client, &cQuickNameManagerClient::QuickNamesChanged, this, &cQuickNameWidget::QuickNamesChanged,
                Qt::QueuedConnection);

    mGridLayout = new QGridLayout(mPanel);
    mGridLayout->setContentsMargins(9, 9, 9, 9);
    mGridLayout->setSpacing(10);
    const sFontStyle& cellText = cTouchScreenFontManager::Instance()->Style(kCellTextStyle);
    for (int i = 0; i < kCellCount; ++i) {
        cSwitchWidget* cell = new cSwitchWidget(mPanel);
        cell->setObjectName(QStringLiteral("Cell%1").arg(i));
        cell->SetStyle(QStringLiteral("QUICK_NAME_BUTTON"));
        cell->setFixedSize(kButtonWidth, kButtonHeight);
        cell->SetFonts(cellText, cellText, cellText);
        cell->SetLabelText(QString());
        connect(cell, &cSwitchWidget::Pressed, mSignalMapper, qOverload<>(&QSignalMapper::map));
        mSignalMapper->setMapping(cell, cell);
        mCells.append(cell);
    }
    connect(mSignalMapper, &QSignalMapper::mappedWidget, this, &cQuickNameWidget::CellReleased);
    PopulateGridLayout();
    UpdateCellNames();
}

cQuickNameManagerClient* cQuickNameWidget::Client()
{
    cQuickNameManagerClient* client = cUIManagerHolder::Instance()->GetQuickNameManagerClient();
    if (client == nullptr)
        DebugErrTrace(TRACE_HERE, "No quick name client");
    return client;
}

void cQuickNameWidget::SetQuickNameType(eQuickNameType type)
{
    mQuickNameType = type;
    UpdateCellNames();
}

void cQuickNameWidget::PopulateGridLayout()
{
    if (mColumns == 0)
        return;
    for (int i = 0; i < mCells.size(); ++i)
        mGridLayout->addWidget(mCells.at(i), i / mColumns, i % mColumns, Qt::AlignCenter);
    mGridLayout->addWidget(mStoreButton, std::max(mRows - 1, 0), std::max(mColumns - 1, 0), Qt::AlignCenter);
}

void cQuickNameWidget::UpdateCellNames()
{
    cQuickNameManagerClient* client = Client();
    if (client == nullptr)
        return;
    const QStringList names = client->GetQuickNames(mQuickNameType);
    if (names.size() < mCells.size()) {
        DebugErrTrace(TRACE_HERE, "More buttons than quick names");
        return;
    }
    for (int i = 0; i < mCells.size(); ++i)
        mCells.at(i)->SetLabelText(names.at(i));
}

QSize cQuickNameWidget::sizeHint() const
{
    return size();
}

QSize cQuickNameWidget::minimumSizeHint() const
{
    return QSize(90, 45);
}

void cQuickNameWidget::QuickNamesChanged(eQuickNameType Type)
{
    if (Type == mQuickNameType)
        UpdateCellNames();
}

void cQuickNameWidget::QuickNameEditSetText(QString Text)
{
    if (mSelectedCell == nullptr)
        return;
    mSelectedCell->SetLabelText(Text);
    const int found = mCells.indexOf(mSelectedCell);
    const UBYTE index = found < 0 ? kNoCellIndex : static_cast<UBYTE>(found);
    if (cQuickNameManagerClient* client = Client())
        client->SetQuickNameAtIndex(mQuickNameType, Text, index);
}

void cQuickNameWidget::CellReleased(QWidget* Cell)
{
    cSwitchWidget* cell = qobject_cast<cSwitchWidget*>(Cell);
    if (!mCells.contains(cell))
        DebugErrTrace(TRACE_HERE, "A button has been linked that we have no record of!");
    if (cell == nullptr)
        return;
    Q_EMIT QuickNameSelected(cell->GetLabelText());
    if (mSelectedCell != nullptr)
        mSelectedCell->SetState(0);
    mSelectedCell = cell;
    mSelectedCell->SetState(1);
}

void cQuickNameWidget::StoreButtonPressed()
{
    Q_EMIT RequestNewQuickName();
}

#include "moc_QuickNameWidget.cpp"
