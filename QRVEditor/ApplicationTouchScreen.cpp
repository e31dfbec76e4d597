// The touch screen in the editor: its size from the screen and the size fraction, and the
// touch-screen dialog embedded over the main QML view or in a window of its own between two QML
// side panels; the about box and the help manual.

#include "QRVEditor/Application.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/TouchScreenScaling.h"
#include "QRVEditor/PlainMessageBoxButtons.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/MenuHandlers/TouchScreenMenuInstaller.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QQmlContext>
#include <QScreen>
#include <QSize>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A message box sizes itself for words: a path has none, and would be cut or broken at random.
// The box is made wide enough for the line, as far as the screen allows.
void WidenToHoldLine(QMessageBox& box, const QString& line)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const int available = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : 800;
    // The icon's column and the margins come on top of the text's own width.
    const int wanted = QFontMetrics(box.font()).horizontalAdvance(line) + 120;
    grid->addItem(new QSpacerItem(std::min(wanted, available), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

namespace {

int PrimaryScreenHeight()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().height() : 0;
}

// Differs, a NaN always.
bool Differs(float a, float b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

void ApplyScreenScaling(float factor)
{
    const float quantised = TouchScreenScaling::Quantise(factor);
    cScreenScaling::SetScalingFactor(quantised);
    cIOScreenCellSize::mIOScreenCellSize = TouchScreenScaling::CellSize(quantised);
    cQuickPinchZoom::SetDefaultCellSize(cIOScreenCellSize::mIOScreenCellSize);
    const float fontScale = quantised / float(cScreenScaling::GetPlatformDpiFontScale());
    cTouchScreenFontManager::Init(fontScale);
    cFXGUIFontManager::Init(fontScale);
}

// The editor's files the touch-screen window reads and writes.
void SetTouchScreenWindowEnvironment(const cApplicationBase& application, bool windowed)
{
    cUserInterfaceDialog::sEnvironment environment;
    environment.application = &application;
    environment.windowed = windowed;
    environment.externalAppSettingPath = cFileLocations::ExternalAppTypePath();
    environment.firmwareUpdateRequestPath = cFileLocations::FirmwareUpdateRequestFilePath();
    environment.eventLogFolder = cFileLocations::EventLogDirectory();
    environment.userShowFolder = cFileLocations::UserShowDirectory();
    environment.applicationStartTime = gApplicationStartTime;
    cUserInterfaceDialog::SetEnvironment(environment);
}

// The touch screen's choice of its surface reads and stores the target through the application,
// which writes it to its file and restarts.
void InstallTargetSurfaceAccess()
{
    cSelectTargetSurfaceForm::SetTargetAccess(
        {[] {
             cApplication* application = cApplication::Get();
             return application != nullptr ? QString::fromLocal8Bit(application->GetTargetSurfaceHostName())
                                           : QString();
         },
         [](const char* hostName) {
             cApplication* application = cApplication::Get();
             return application != nullptr && application->SetTargetSurfaceHostName(hostName);
         }});
}

} // namespace

int cApplication::GetPrimaryScreenAvailableHeight()
{
    return PrimaryScreenHeight();
}

float cApplication::GetRequiredTouchScreenHeight()
{
    return TouchScreenScaling::RequiredTouchScreenHeight(PrimaryScreenHeight());
}

float cApplication::MapTouchScreenSizeFractionToScreenScaling(float fraction)
{
    return TouchScreenScaling::FractionToFactor(fraction, PrimaryScreenHeight());
}

float cApplication::MapScreenScalingToTouchScreenSizeFraction(float factor)
{
    return TouchScreenScaling::FactorToFraction(factor, PrimaryScreenHeight());
}

float cApplication::GetScreenScalingFactor()
{
    const int height = PrimaryScreenHeight();
    if (height <= 0) {
        DebugErrTrace(TRACE_HERE, "No screen to scale the touch screen for: the design size is used");
        return 1.0f;
    }
    const float fraction = EditorSettings::ReadFloat(kWindowedTouchscreenSizeKey,
                                                     TouchScreenScaling::DefaultSizeFraction(height, height));
    return TouchScreenScaling::Factor(fraction, height);
}

void cApplication::SetScreenScalingFactor()
{
    ApplyScreenScaling(GetScreenScalingFactor());
    cQMLEngineManager* engineManager = cQMLEngineManager::Instance();
    engineManager->SetScalingLookups(&cScreenScaling::GetScalingFactor, &cScreenScaling::GetQMLFontScalingFactor);
    engineManager->ReloadScreenScaling();
}

void cApplication::CreateTouchScreen()
{
    InstallTargetSurfaceAccess();
    SetTouchScreenWindowEnvironment(*this, mWindowedTouchScreen);
    InstallTouchScreenMenus();
    const float factor = float(cScreenScaling::GetScalingFactor());
    const int width = TouchScreenScaling::TouchScreenWidth(factor);
    const int height = TouchScreenScaling::TouchScreenHeight(factor);
    if (mWindowedTouchScreen) {
        QWidget* oldWindow = mTouchScreenWindow;
        mTouchScreenWindow = new QWidget(nullptr);
        mTouchScreenWindow->setObjectName(QStringLiteral("TouchScreenWindow"));
        mTouchScreenWindow->setWindowTitle(QString::fromLatin1(kProductName));
        const QByteArray geometry = QSettings().value(kWindowedTouchscreenGeometryKey).toByteArray();
        const bool restored = !geometry.isEmpty() && mTouchScreenWindow->restoreGeometry(geometry);
        if (!geometry.isEmpty() && !restored)
            DebugErrTrace(TRACE_HERE,
                          "Setting %s holds no window geometry Qt can read: the window opens at the main window",
                          kWindowedTouchscreenGeometryKey);
        if (!restored && mMainWindow)
            mTouchScreenWindow->move(mMainWindow->pos());
        const int panel = TouchScreenScaling::SidePanelWidth(width);
        mTouchScreenWindow->resize(width + 2 * panel, height);
        mTouchScreenWindow->setMinimumSize(mTouchScreenWindow->width(), mTouchScreenWindow->height());
        mTouchScreenWindow->setMaximumSize(mTouchScreenWindow->width(), mTouchScreenWindow->height() + 1);
        mTouchScreenWindow->setStyleSheet(QStringLiteral("background-color:black;"));
        mUserInterfaceDialog = new cUserInterfaceDialog(TOUCH_SCREEN_UNIFIED, 2, mTouchScreenWindow);
        Q_EMIT UserInterfaceDialogChanged();
        mUserInterfaceDialog->move(panel, 0);
        cMessagesPollLocker locker;
        for (cQQuickWidgetWithOwnContext** view : {&mLeftPanelView, &mRightPanelView}) {
            if (*view != nullptr) {
                (*view)->setParent(mTouchScreenWindow);
            } else {
                *view = new cQQuickWidgetWithOwnContext(mTouchScreenWindow);
                (*view)->setResizeMode(QQuickWidget::SizeRootObjectToView);
                (*view)->Context()->setContextProperty(QStringLiteral("_application"), this);
            }
            (*view)->setFixedSize(panel, height);
        }
        mLeftPanelView->move(0, 0);
        mRightPanelView->move(panel + width, 0);
        mLeftPanelView->show();
        mRightPanelView->show();
        delete oldWindow;
    } else {
        mUserInterfaceDialog = new cUserInterfaceDialog(TOUCH_SCREEN_UNIFIED, 2, mMainWindow);
        Q_EMIT UserInterfaceDialogChanged();
        mUserInterfaceDialog->show();
    }
    mUserInterfaceDialog->setMaximumHeight(height);
    mUserInterfaceDialog->setFixedSize(width, height);
    mUserInterfaceDialog->setAttribute(Qt::WA_OpaquePaintEvent);
}

void cApplication::RaiseEmbeddedTouchScreen(bool raise)
{
    if (mUserInterfaceDialog == nullptr || mWindowedTouchScreen)
        return;
    if (raise)
        mUserInterfaceDialog->raise();
    else
        mUserInterfaceDialog->lower();
    mEmbeddedTouchScreenRaised = raise;
    ApplyRepaintGate();
}

void cApplication::ApplyRepaintGate()
{
    const bool shown = mWindowedTouchScreen || mEmbeddedTouchScreenRaised;
    cDrawingUtility::mAllowUpdates = shown;
    cBasicMeterWidget::mAllowUpdates = shown;
}

void cApplication::setTouchscreenSettings(bool Windowed, float Size)
{
    // The size is a fraction of the screen that every scaled length is multiplied by: a NaN
    // would make each of them int(NaN), and a value beyond 0 to 1 a window larger than the
    // screen or none, stored for every later start.
    if (std::isnan(Size) || Size < 0.0f || Size > 1.0f) {
        DebugErrTrace(TRACE_HERE, "Touch screen size %f is outside 0 to 1", double(Size));
        return;
    }
    bool windowedChanged = false;
    bool sizeChanged = false;
    if (Windowed != mWindowedTouchScreen) {
        mWindowedTouchScreen = Windowed;
        Q_EMIT windowedTouchScreenChanged();
        ApplyRepaintGate();
        EditorSettings::Write(kWindowedTouchscreenKey, Windowed);
        windowedChanged = true;
    }
    if (Differs(Size, mWindowedTouchScreenSize)) {
        mWindowedTouchScreenSize = Size;
        Q_EMIT windowedTouchScreenSizeChanged();
        EditorSettings::Write(kWindowedTouchscreenSizeKey, Size);
        if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
            factory->ClearCache();
        if (cSwitchImageFactory* switches = cSwitchImageFactory::Instance())
            switches->ClearCache();
        sizeChanged = true;
    }
    if (windowedChanged || sizeChanged)
        RecreateTouchScreen(windowedChanged, sizeChanged);
}

void cApplication::RecreateTouchScreen(bool windowedChanged, bool sizeChanged)
{
    if (mTouchScreenWindow != nullptr)
        EditorSettings::Write(kWindowedTouchscreenGeometryKey, mTouchScreenWindow->saveGeometry());
    cUserInterfaceDialog* oldDialog = mUserInterfaceDialog;
    mUserInterfaceDialog = nullptr;
    Q_EMIT UserInterfaceDialogChanged();
    // The dialog's and the side panels' QML make drivers whose objects the tick thread walks.
    DeleteQmlOwner(oldDialog);
    cUIManagerHolder::Instance()->RecreateImageCaches();
    if (windowedChanged && !mWindowedTouchScreen) {
        if (mTouchScreenWindow != nullptr) {
            mTouchScreenWindow->showNormal();
            DeleteQmlOwner(mTouchScreenWindow);
        }
        mTouchScreenWindow = nullptr;
        mLeftPanelView = nullptr;
        mRightPanelView = nullptr;
    }
    if (sizeChanged) {
        cTouchScreenFontManager::Cleanup();
        cFXGUIFontManager::Cleanup();
        SetScreenScalingFactor();
    }
    CreateTouchScreen();
    ConnectTouchScreenDialog();
    DialogInitialEnquiryComplete();
    mUserInterfaceDialog->show();
    if (!mWindowedTouchScreen)
        RaiseEmbeddedTouchScreen(false);
    if (windowedChanged && mWindowedTouchScreen) {
        cMessagesPollLocker locker;
        SetPanelSources();
    }
    if (windowedChanged && !mWindowedTouchScreen)
        return;
    if (mWindowedTouchScreen && mTouchScreenWindow != nullptr)
        mTouchScreenWindow->show();
}

void cApplication::UpdateWindowedTouchScreenVisibility()
{
    if (!mRemoteConnectionManager || mTouchScreenWindow == nullptr)
        return;
    mTouchScreenWindow->setVisible(!mRemoteConnectionManager->IsConnecting());
}

void cApplication::SetTopLevelFocus()
{
    if (mMainQmlView != nullptr)
        mMainQmlView->setFocus(Qt::OtherFocusReason);
}

void cApplication::setWidthScalingFactor(float factor)
{
    if (!Differs(factor, mWidthScalingFactor))
        return;
    mWidthScalingFactor = factor;
    Q_EMIT widthScalingFactorChanged();
}

void cApplication::setHeightScalingFactor(float factor)
{
    if (!Differs(factor, mHeightScalingFactor))
        return;
    mHeightScalingFactor = factor;
    Q_EMIT heightScalingFactorChanged();
}

QString cApplication::AboutTitle()
{
    static const QString title = QStringLiteral("About ") + QString::fromLatin1(kProductName);
    return title;
}

QString cApplication::AboutText()
{
    static const QString text = QString::fromLatin1(kProductName) + QLatin1Char(' ')
                                + QString::fromLatin1(kFirmwareHistoryText)
                                + QStringLiteral("<br><br>Copyright Kelvane. All rights reserved.");
    return text;
}

void cApplication::openAboutDialog()
{
    // The box QMessageBox::about makes, with its OK plain.
    QMessageBox box(QMessageBox::NoIcon, AboutTitle(), AboutText(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("AboutBox"));
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    ShowPlainMessageBoxButtons(box);
    box.exec();
}

void cApplication::openHelpManual()
{
    const QString manual = cFileLocations::EditorHelpManual();
    // Made from the local path rather than "file:///" glued before it, which would double the
    // slash an absolute path begins with.
    const QUrl url = QUrl::fromLocalFile(manual);
    const bool exists = QFileInfo::exists(url.toLocalFile());
    if (exists && QDesktopServices::openUrl(url))
        return;
    const QString path = QDir::toNativeSeparators(manual);
    // A manual that no application opens is told too, not only a missing one: else the person's
    // click on Help ended in nothing, as if the manual had opened.
    const QString reason = exists ? QStringLiteral("No application could open the help file")
                                  : QStringLiteral("Help file does not exist");
    // What this machine lacks, told to the person: not an internal error of the program.
    DebugNotifTrace(TRACE_HERE, "%s: %s", qUtf8Printable(reason), qUtf8Printable(path));
    // The reason and, straight after it, where the program looked, on one line a person can read.
    const QString text = reason + path;
    // The box QMessageBox::critical would show, made here so that it carries a name a test can
    // find and holds the path on one line.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("HelpManualError"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    WidenToHoldLine(box, text);
    ShowPlainMessageBoxButtons(box);
    box.exec();
}
