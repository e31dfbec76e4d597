#include "QRVQtGUIComponents/Help/HelpViewer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/Help/HelpBubble.h"
#include "QRVQtGUIComponents/Help/HelpFile.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFileInfo>
#include <QIcon>
#include <QToolButton>
#include <QVector>

#include <cmath>

namespace {

constexpr int kViewerWidth = 1024;
constexpr int kViewerHeight = 768;
constexpr int kToolButtonSide = 30;
constexpr int kToolButtonY = 20;
constexpr int kNewButtonX = 462;
constexpr int kToolButtonStep = 35;
const QPoint kNewBubbleBody(462, 70);
const QPoint kNewBubbleTip(562, 90);

bool EditMarkerPresent(const cUSBHotPlugFileManager* usb)
{
    if (usb == nullptr || usb->GetUSBDriveDirectory().isEmpty())
        return false;
    // Only the marker's existence counts; its content is never read.
    return QFileInfo::exists(usb->GetUSBDriveDirectory() + cFileLocations::HelpEnableEditFileUSBPath());
}

sHelpBubbleRecord RecordOf(const cHelpBubble* bubble)
{
    sHelpBubbleRecord record;
    record.mTag = bubble->GetTag();
    record.mBodyX = bubble->GetBodyX();
    record.mBodyY = bubble->GetBodyY();
    record.mTipX = bubble->GetTipX();
    record.mTipY = bubble->GetTipY();
    record.mText = bubble->GetText();
    return record;
}

} // namespace

cHelpViewer::cHelpViewer(cLayeredWidgetLayout* layout, QWidget* parent, const cUSBHotPlugFileManager* usb,
                         const QString& helpFilePath)
    : QWidget(parent)
    , mLayout(layout)
    , mHelpFilePath(helpFilePath.isEmpty() ? cHelpFile::DefaultPath() : helpFilePath)
{
    setObjectName(QStringLiteral("HelpViewer"));
    mEditMode = EditMarkerPresent(usb);
    LoadHelpFile();
    resize(kViewerWidth, kViewerHeight);
    if (!mEditMode)
        return;
    mNewButton = MakeToolButton(0, "HELP_EDIT_NEW");
    mSaveButton = MakeToolButton(kToolButtonStep, "HELP_EDIT_SAVE");
    mReloadButton = MakeToolButton(2 * kToolButtonStep, "HELP_EDIT_RELOAD");
    SetEditButtonsEnabled(false);
    connect(mNewButton, &QToolButton::clicked, this, &cHelpViewer::CreateNewHelpBubble);
    connect(mSaveButton, &QToolButton::clicked, this, &cHelpViewer::SaveToHelpFile);
    connect(mReloadButton, &QToolButton::clicked, this, &cHelpViewer::ReloadHelpFile);
}

cHelpViewer::~cHelpViewer()
{
    // The buttons may sit on the window's layer, where the window is their parent.
    delete mNewButton;
    delete mSaveButton;
    delete mReloadButton;
    ClearHelpBubbles();
}

QToolButton* cHelpViewer::MakeToolButton(int offset, const char* iconName)
{
    QToolButton* button = new QToolButton(this);
    button->setGeometry(cQRVScreenScaling::Truncated(kNewButtonX + offset), cQRVScreenScaling::Truncated(kToolButtonY),
                        cQRVScreenScaling::Truncated(kToolButtonSide), cQRVScreenScaling::Truncated(kToolButtonSide));
    const int iconSide = static_cast<int>(std::floor(kToolButtonSide * cScreenScaling::GetScalingFactor() + 0.5));
    const QSize iconSize(iconSide, iconSide);
    button->setIcon(QIcon(cGraphicsFactory::Instance()->GetIcon(iconSize, QString::fromLatin1(iconName))));
    button->setIconSize(iconSize);
    button->setVisible(false);
    return button;
}

void cHelpViewer::SetEditButtonsEnabled(bool enabled)
{
    if (mSaveButton != nullptr)
        mSaveButton->setEnabled(enabled);
    if (mReloadButton != nullptr)
        mReloadButton->setEnabled(enabled);
}

void cHelpViewer::AddToHelpLayer(QWidget* widget)
{
    if (mLayout == nullptr)
        return;
    sLayeredWidgetDetail detail;
    detail.Widget = widget;
    detail.Geometry = widget->geometry();
    detail.Layer = static_cast<eUILayer>(kHelpLayer);
    detail.Blocking = false;
    mLayout->AddToLayer(detail);
}

void cHelpViewer::ClearHelpBubbles()
{
    const QList<cHelpBubble*> bubbles = mBubbles.values();
    mBubbles.clear();
    qDeleteAll(bubbles);
    qDeleteAll(mDroppedBubbles);
    mDroppedBubbles.clear();
}

cHelpBubble* cHelpViewer::MakeBubble(const sHelpBubbleRecord& record)
{
    cHelpBubble* bubble = new cHelpBubble(record.mTag, record.mBodyX, record.mBodyY, record.mTipX, record.mTipY,
                                          record.mText, mEditMode, this);
    ConnectHelpBubbleSignals(bubble);
    return bubble;
}

void cHelpViewer::LoadHelpFile()
{
    ClearHelpBubbles();
    QVector<sHelpBubbleRecord> records;
    if (!cHelpFile::Read(mHelpFilePath, cScreenScaling::GetScalingFactor(), records))
        return;
    for (const sHelpBubbleRecord& record : records)
        mBubbles.insert(record.mTag, MakeBubble(record));
    mShownCount = 0;
    if (!mEditMode)
        Q_EMIT AllHelpTurnedOff();
}

cHelpBubble* cHelpViewer::CreateHelpBubbleFromFileLine(const QString& line)
{
    sHelpBubbleRecord record;
    if (!cHelpFile::ParseLine(line, cScreenScaling::GetScalingFactor(), record))
        return nullptr;
    return MakeBubble(record);
}

QString cHelpViewer::CreateFileLineFromHelpBubble(const cHelpBubble* bubble) const
{
    return cHelpFile::MakeLine(RecordOf(bubble), cScreenScaling::GetScalingFactor());
}

void cHelpViewer::ConnectHelpBubbleSignals(cHelpBubble* bubble)
{
    connect(bubble, &cHelpBubble::ShownChanged, this, &cHelpViewer::HelpBubbleShownChanged);
    if (!mEditMode)
        return;
    connect(bubble, &cHelpBubble::DeletePressed, this, &cHelpViewer::HelpBubbleDeleted);
    connect(bubble, &cHelpBubble::TagChanged, this, &cHelpViewer::HelpBubbleTagChanged);
    connect(bubble, &cHelpBubble::DirtyChanged, this, &cHelpViewer::HelpBubbleDirty);
}

void cHelpViewer::SetHelpPath(const QStringList& path)
{
    mHelpPath.clear();
    if (mOverrideTags.isEmpty()) {
        for (const QString& tag : path)
            if (!tag.isEmpty())
                mHelpPath.append(tag);
    } else {
        mHelpPath.append(mOverrideTags.last());
    }
    for (cHelpBubble* bubble : mBubbles) {
        // A tag twice on the path shows its bubbles once.
        const bool matched = !bubble->GetTag().isEmpty() && mHelpPath.contains(bubble->GetTag());
        bubble->setVisible(matched);
        bubble->SetShown(matched);
        if (matched && mEditMode)
            bubble->SetHelpTags(mHelpPath);
    }
    if (mShownCount == 0 && !mEditMode)
        Q_EMIT AllHelpTurnedOff();
}

void cHelpViewer::Show()
{
    if (mEditMode) {
        AddToHelpLayer(mNewButton);
        AddToHelpLayer(mSaveButton);
        AddToHelpLayer(mReloadButton);
    }
    for (cHelpBubble* bubble : mBubbles)
        ShowHelpBubble(bubble);
}

void cHelpViewer::ShowHelpBubble(cHelpBubble* bubble)
{
    if (bubble == nullptr || !bubble->IsShown())
        return;
    AddToHelpLayer(bubble->GetBodyWidget());
    AddToHelpLayer(bubble);
    if (mEditMode)
        for (QWidget* widget : bubble->GetEditWidgets())
            AddToHelpLayer(widget);
}

void cHelpViewer::Hide()
{
    if (mEditMode && mLayout != nullptr) {
        mLayout->RemoveFromLayer(mNewButton);
        mLayout->RemoveFromLayer(mSaveButton);
        mLayout->RemoveFromLayer(mReloadButton);
    }
    // Hiding a bubble may turn help off, whose listener may change the path: iterate a copy.
    const QList<cHelpBubble*> bubbles = mBubbles.values();
    for (cHelpBubble* bubble : bubbles)
        HideHelpBubble(bubble);
}

void cHelpViewer::HideHelpBubble(cHelpBubble* bubble)
{
    if (bubble == nullptr)
        return;
    // A bubble closed by a tap is no longer shown but still on the layer: it comes off too, or the
    // next Show would stack it there a second time.
    if (mLayout != nullptr) {
        mLayout->RemoveFromLayer(bubble->GetBodyWidget());
        mLayout->RemoveFromLayer(bubble);
        if (mEditMode)
            for (QWidget* widget : bubble->GetEditWidgets())
                mLayout->RemoveFromLayer(widget);
    }
    if (bubble->IsShown())
        bubble->SetShown(false);
}

void cHelpViewer::PushOverrideHelpTag(const QString& tag)
{
    mOverrideTags.append(tag);
}

void cHelpViewer::PopOverrideHelpTag()
{
    if (!mOverrideTags.isEmpty())
        mOverrideTags.removeLast();
}

QString cHelpViewer::GetHelpVersion()
{
    return cHelpFile::ReadVersion(cHelpFile::VersionPath());
}

void cHelpViewer::SetHelpBubblesShownCount(int count)
{
    mShownCount = count;
    if (mShownCount == 0 && !mEditMode)
        Q_EMIT AllHelpTurnedOff();
}

void cHelpViewer::HelpBubbleShownChanged(bool Shown)
{
    mShownCount += Shown ? 1 : -1;
    if (mShownCount == 0 && !mEditMode)
        Q_EMIT AllHelpTurnedOff();
}

void cHelpViewer::RemoveFromMap(cHelpBubble* bubble)
{
    for (auto entry = mBubbles.begin(); entry != mBubbles.end(); ++entry) {
        if (entry.value() == bubble) {
            mBubbles.erase(entry);
            return;
        }
    }
}

void cHelpViewer::HelpBubbleDeleted()
{
    cHelpBubble* bubble = qobject_cast<cHelpBubble*>(sender());
    if (bubble == nullptr)
        return;
    bubble->SetDirty(true);
    HideHelpBubble(bubble);
    RemoveFromMap(bubble);
    // The press that deleted it is still being handled by its delete box: free it on the next clear.
    mDroppedBubbles.append(bubble);
}

void cHelpViewer::HelpBubbleTagChanged()
{
    cHelpBubble* bubble = qobject_cast<cHelpBubble*>(sender());
    if (bubble == nullptr)
        return;
    RemoveFromMap(bubble);
    mBubbles.insert(bubble->GetTag(), bubble);
}

void cHelpViewer::CreateNewHelpBubble()
{
    if (mHelpPath.isEmpty())
        return;
    sHelpBubbleRecord record;
    record.mTag = mHelpPath.last();
    record.mText = QStringLiteral("Enter text");
    record.mBodyX = cQRVScreenScaling::Truncated(kNewBubbleBody.x());
    record.mBodyY = cQRVScreenScaling::Truncated(kNewBubbleBody.y());
    record.mTipX = cQRVScreenScaling::Truncated(kNewBubbleTip.x());
    record.mTipY = cQRVScreenScaling::Truncated(kNewBubbleTip.y());
    cHelpBubble* bubble = MakeBubble(record);
    mBubbles.insert(record.mTag, bubble);
    bubble->setVisible(true);
    bubble->SetShown(true);
    bubble->SetHelpTags(mHelpPath);
    bubble->SetDirty(true);
    ShowHelpBubble(bubble);
}

void cHelpViewer::SaveToHelpFile()
{
    QVector<sHelpBubbleRecord> records;
    records.reserve(mBubbles.size());
    for (const cHelpBubble* bubble : mBubbles)
        records.append(RecordOf(bubble));
    // A failed save keeps the old file, the bubbles and the enabled Save button.
    if (!cHelpFile::Write(mHelpFilePath, records, cScreenScaling::GetScalingFactor()))
        return;
    ReloadHelpFile();
    SetEditButtonsEnabled(false);
}

void cHelpViewer::ReloadHelpFile()
{
    Hide();
    LoadHelpFile();
    SetHelpPath(QStringList(mHelpPath));
    Show();
    SetEditButtonsEnabled(false);
}

void cHelpViewer::HelpBubbleDirty()
{
    SetEditButtonsEnabled(true);
}

#include "moc_HelpViewer.cpp"
