#include "TouchScreen/Forms/Setup/Utility/CalibrateForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Utility/FaderCalibrationClient.h"
#include "TouchScreen/Forms/Setup/Utility/TouchScreenCalibration.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kCalibrationTitleHeight = 32;
constexpr const char* kCalibrationPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
const char* const kInstructions[cCalibrateForm::kPoints] = {
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to +10dB and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to 0dB and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to GEQ line and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -30dB and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -Inf and press Finish to exit")};

// A row of its own in a panel: the widget centred between two spacers.
QWidget* CalibrationRow(QWidget* panel, const char* name, const char* layoutName, const QRect& rect, QWidget*& content,
                    std::function<QWidget*(QWidget*)> make)
{
    auto* row = new QWidget(panel);
    row->setObjectName(QString::fromLatin1(name));
    row->setGeometry(rect);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    content = make(row);
    layout->addWidget(content);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

cSwitchWidget* CalibrationButton(QWidget* parent, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(110, 30);
    return button;
}

} // namespace

struct Ui_cCalibrateForm
{
    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mFaderPanel = nullptr;
    cTextDisplay* mFaderLabel = nullptr;
    cSwitchWidget* mFaderNextButton = nullptr;
    cSwitchWidget* mFaderStartButton = nullptr;
    cStyledPanel* mTouchscreenPanel = nullptr;
    cSwitchWidget* mTouchscreenStartButton = nullptr;
    cTextDisplay* mTouchscreenLabel = nullptr;

    void setupUi(QWidget* form)
    {
        form->resize(790, 614);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        mFaderPanel = new cStyledPanel(form);
        mFaderPanel->setObjectName(QStringLiteral("mFaderPanel"));
        verticalLayout->addWidget(mFaderPanel, 3);
        QWidget* made = nullptr;
        CalibrationRow(mFaderPanel, "layoutWidget1", "horizontalLayout", QRect(3, 60, 751, 31), made, [](QWidget* row) {
            auto* label = new cTextDisplay(row);
            label->setObjectName(QStringLiteral("mFaderLabel"));
            label->setMinimumSize(600, 20);
            return label;
        });
        mFaderLabel = static_cast<cTextDisplay*>(made);
        CalibrationRow(mFaderPanel, "layoutWidget2", "horizontalLayout_2", QRect(0, 130, 751, 41), made,
                   [](QWidget* row) { return CalibrationButton(row, "mFaderNextButton"); });
        mFaderNextButton = static_cast<cSwitchWidget*>(made);
        CalibrationRow(mFaderPanel, "layoutWidget3", "horizontalLayout_4", QRect(0, 180, 751, 41), made,
                   [](QWidget* row) { return CalibrationButton(row, "mFaderStartButton"); });
        mFaderStartButton = static_cast<cSwitchWidget*>(made);

        mTouchscreenPanel = new cStyledPanel(form);
        mTouchscreenPanel->setObjectName(QStringLiteral("mTouchscreenPanel"));
        verticalLayout->addWidget(mTouchscreenPanel, 2);
        mTouchscreenStartButton = CalibrationButton(mTouchscreenPanel, "mTouchscreenStartButton");
        mTouchscreenStartButton->setGeometry(321, 110, 110, 30);
        mTouchscreenLabel = new cTextDisplay(mTouchscreenPanel);
        mTouchscreenLabel->setObjectName(QStringLiteral("mTouchscreenLabel"));
        mTouchscreenLabel->setGeometry(76, 60, 600, 30);
        mTouchscreenLabel->setMinimumSize(600, 20);
    }
};

cCalibrateForm::cCalibrateForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cCalibrateForm>())
{
    setObjectName(QStringLiteral("CalibrateForm"));
    mHelpTag = QStringLiteral("ScreenCalibration");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const auto titleHeight = UBYTE(kCalibrationTitleHeight * cScreenScaling::GetScalingFactor());
    for (cStyledPanel* panel : {mUi->mFaderPanel, mUi->mTouchscreenPanel}) {
        panel->SetStyle(QString::fromLatin1(kCalibrationPanelStyle));
        panel->SetFont(fonts->TitleText(), false);
    }
    mUi->mTouchscreenPanel->SetTitle(tr("TouchScreen"), titleHeight, Qt::Vertical, Qt::AlignHCenter);
    mUi->mTouchscreenLabel->SetFontStyle(fonts->White10());
    mUi->mTouchscreenLabel->SetAlignment(Qt::AlignCenter);
    mUi->mTouchscreenStartButton->hide();
    mUi->mTouchscreenLabel->SetText(tr("Calibration not available on this OS"));

    {
        const cMessagesPollLocker lock;
        mClient = std::make_unique<cFaderCalibrationClient>(
            cControlData::ApplyPrefix(GetTouchScreenType(), "Fader Calibration Client").mName);
    }
    mClient->CreateAssignments();
    connect(mClient.get(), &cFaderCalibrationClient::Calibrated, this, &cCalibrateForm::NextFaderPosition,
            Qt::QueuedConnection);

    mUi->mFaderPanel->SetTitle(tr("Motor Faders"), titleHeight, Qt::Vertical, Qt::AlignHCenter);
    SetSwitchStyleAndFonts(mUi->mFaderStartButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mFaderStartButton->SetLabelText(tr("Calibrate"));
    connect(mUi->mFaderStartButton, &cSwitchWidget::Released, this, &cCalibrateForm::FaderCalibrationPressed);
    SetSwitchStyleAndFonts(mUi->mFaderNextButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mFaderNextButton->SetLabelText(tr("Next"));
    mUi->mFaderNextButton->hide();
    connect(mUi->mFaderNextButton, &cSwitchWidget::Released, this, &cCalibrateForm::CalibrateFaderPosition);
    mUi->mFaderLabel->SetFontStyle(fonts->White10());
    mUi->mFaderLabel->SetAlignment(Qt::AlignCenter);
    mUi->mFaderLabel->hide();
}

// A form that goes half-way through a run, without being hidden first (a show recall deletes
// the menus), leaves no faders in calibration. The client leaves the registry under the
// messages-poll lock before the widgets go.
cCalibrateForm::~cCalibrateForm()
{
    if (mStep != 0) {
        mClient->CancelFaderCalibration();
        mClient->ExitFaderCalibration();
    }
    const cMessagesPollLocker lock;
    mClient.reset();
}

QString cCalibrateForm::Instruction(int point)
{
    return point >= 0 && point < kPoints ? tr(kInstructions[point]) : QString();
}

cStyledPanel* cCalibrateForm::GetFaderPanel() const
{
    return mUi->mFaderPanel;
}

cStyledPanel* cCalibrateForm::GetTouchscreenPanel() const
{
    return mUi->mTouchscreenPanel;
}

cTextDisplay* cCalibrateForm::GetFaderLabel() const
{
    return mUi->mFaderLabel;
}

cTextDisplay* cCalibrateForm::GetTouchscreenLabel() const
{
    return mUi->mTouchscreenLabel;
}

cSwitchWidget* cCalibrateForm::GetFaderStartButton() const
{
    return mUi->mFaderStartButton;
}

cSwitchWidget* cCalibrateForm::GetFaderNextButton() const
{
    return mUi->mFaderNextButton;
}

cSwitchWidget* cCalibrateForm::GetTouchscreenStartButton() const
{
    return mUi->mTouchscreenStartButton;
}

void cCalibrateForm::ShowInstruction(int point)
{
    mUi->mFaderLabel->SetText(Instruction(point));
}

void cCalibrateForm::FaderCalibrationPressed()
{
    mUi->mFaderLabel->show();
    mUi->mFaderNextButton->show();
    mUi->mFaderStartButton->hide();
    mUi->mTouchscreenStartButton->setEnabled(false);
    mUi->mFaderNextButton->SetLabelText(tr("Next"));
    mStep = 1;
    mSentPoint = -1;
    mClient->EnterFaderCalibration();
    ShowInstruction(0);
}

void cCalibrateForm::CalibrateFaderPosition()
{
    if (mStep < 1 || mStep > kPoints)
        return;
    // Pressed again before the answer: the same point again.
    mSentPoint = mStep - 1;
    mClient->Calibrate(UBYTE(mSentPoint));
}

void cCalibrateForm::NextFaderPosition(int FaderCalibrationPoint)
{
    // Only the answer to the point asked for moves the run on: a stale or foreign report would
    // skip a position the faders were never put in.
    if (FaderCalibrationPoint < 0 || FaderCalibrationPoint >= kPoints || FaderCalibrationPoint != mSentPoint) {
        DebugErrTrace(TRACE_HERE, "Fader calibration: point %d reported while %d was asked for", FaderCalibrationPoint,
                      mSentPoint);
        return;
    }
    mSentPoint = -1;
    if (FaderCalibrationPoint == kPoints - 1) {
        mStep = 0;
        ExitCalibration();
        return;
    }
    mStep = FaderCalibrationPoint + 2;
    ShowInstruction(FaderCalibrationPoint + 1);
    if (FaderCalibrationPoint + 1 == kPoints - 1)
        mUi->mFaderNextButton->SetLabelText(tr("Finish"));
}

void cCalibrateForm::ExitCalibration()
{
    if (mStep != 0) {
        mClient->CancelFaderCalibration();
        mStep = 0;
    }
    mSentPoint = -1;
    mClient->ExitFaderCalibration();
    mUi->mFaderLabel->hide();
    mUi->mFaderNextButton->hide();
    mUi->mFaderStartButton->show();
    mUi->mTouchscreenStartButton->setEnabled(true);
}

void cCalibrateForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mStep != 0)
        ExitCalibration();
}

void cCalibrateForm::TouchscreenCalibrationPressed()
{
    mUi->mTouchscreenLabel->SetText(tr("TouchScreen calibration in progress. DO NOT touch the screen!"));
    mUi->mTouchscreenLabel->show();
    mUi->mTouchscreenStartButton->setEnabled(false);
    mUi->mFaderStartButton->setEnabled(false);
    auto* calibration = new cTouchScreenCalibration(this);
    connect(calibration, &cTouchScreenCalibration::TouchscreenCalibrationFinished, this,
            &cCalibrateForm::TouchscreenCalibrationFinished);
    calibration->RunTouchScreenCalibration(cTouchScreenCalibration::TOUCHSCREEN_CALIBRATION);
}

void cCalibrateForm::TouchscreenCalibrationFinished(int ExitCode)
{
    DebugTrace(TRACE_HERE, "cCalibrateForm::TouchscreenCalibrationFinished(int ExitCode)");
    mUi->mTouchscreenLabel->SetText(ExitCode != 0 ? tr("TouchScreen calibration failed")
                                                  : tr("TouchScreen calibration complete"));
    mUi->mTouchscreenStartButton->setEnabled(true);
    mUi->mFaderStartButton->setEnabled(true);
}

#include "moc_CalibrateForm.cpp"
