#include "TouchScreen/Forms/KorvoSigGenSettingsForm.h"

#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/SigGenSettingsForm.h"

#include <QCoreApplication>

namespace {

constexpr eUserPermissions kAudioSettingsPermission = eUserPermissions(0);
constexpr int kTitleHeight = 32;

} // namespace

cKorvoSigGenSettingsForm::cKorvoSigGenSettingsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("KorvoSigGenSettingsForm"));
    resize(800, 520);
    setWindowTitle(QCoreApplication::translate("cKorvoSigGenSettingsForm", "Form"));
    mSignalSettingsPanel = new cStyledPanel(this);
    mSignalSettingsPanel->QObject::setObjectName(QStringLiteral("mSignalSettingsPanel"));
    mSignalSettingsPanel->setGeometry(QRect(QPoint(7, 7), QPoint(762, 492)));
    mSubPanel = new cStyledPanel(mSignalSettingsPanel);
    mSubPanel->QObject::setObjectName(QStringLiteral("mSubPanel"));
    mSubPanel->setGeometry(QRect(QPoint(150, 140), QPoint(609, 344)));
    cQRVScreenScaling::ScaleWidget(this);

    mSignalSettingsPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mSignalSettingsPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    mSignalSettingsPanel->SetTitle(QCoreApplication::translate("cUICommonTr", "Signal"),
                                   UBYTE(kTitleHeight * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                   Qt::AlignHCenter);
    mSubPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    mSigGen = new cSigGenSettingsForm(*this, mSubPanel);
    mSigGen->Init(QString::fromLatin1(kPrefix), this);
    mSigGen->setGeometry(QRect(QPoint(20, 20), mSigGen->size()));
    AddChildForm(mSigGen);

    mPermissionBlock = new cPermissionBlockingWidget(this, kAudioSettingsPermission, true);
    mPreviewBlock = new cScenePreviewBlockingWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

// The generator form and the blocks are Qt children.
cKorvoSigGenSettingsForm::~cKorvoSigGenSettingsForm() = default;

#include "moc_KorvoSigGenSettingsForm.cpp"
