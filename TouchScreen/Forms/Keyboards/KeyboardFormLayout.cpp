#include "TouchScreen/Forms/Keyboards/KeyboardFormLayout.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

constexpr int kKeyWidth = 48;
constexpr int kKeyHeight = 44;

cSwitchWidget* MakeSpecialKey(const char* name, int minimumWidth, QSizePolicy::Policy horizontal, QWidget* parent)
{
    auto* key = new cSwitchWidget(parent);
    key->setObjectName(QString::fromLatin1(name));
    key->setMinimumSize(minimumWidth, kKeyHeight);
    key->setSizePolicy(horizontal, QSizePolicy::Fixed);
    // The keys leave the focus in the edit, so on-screen and hardware typing mix.
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

cImageWidget* MakeIcon(const char* name, QRect geometry, QWidget* key)
{
    auto* icon = new cImageWidget(key);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setGeometry(geometry);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

QString ScaledNumber(double pixels)
{
    return QString::number(pixels * cScreenScaling::GetScalingFactor(), 'g', 6);
}

} // namespace

QString KeyboardEditStyleSheet(const char* widgetClass, const QString& extraRules)
{
    return QStringLiteral("%4 { border: %1px solid black; border-radius: %2px; padding: 0 %3px; "
                          "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde); "
                          "color: black; %5 }")
        .arg(ScaledNumber(2), ScaledNumber(10), ScaledNumber(8), QString::fromLatin1(widgetClass), extraRules);
}

void Ui_cKeyboardForm::setupUi(QWidget* keyboard)
{
    if (keyboard->objectName().isEmpty())
        keyboard->setObjectName(QStringLiteral("cKeyboardForm"));
    keyboard->resize(728, 350);
    keyboard->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    verticalLayout = new QVBoxLayout(keyboard);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(keyboard);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    verticalLayout->addWidget(mMainPanel);
    verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));

    verticalLayout_2 = new QVBoxLayout(mMainPanel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(10);
    verticalLayout_2->setContentsMargins(10, 10, 10, 10);

    mTitleLayout = new QHBoxLayout();
    mTitleLayout->setObjectName(QStringLiteral("mTitleLayout"));
    mTitleLayout->setContentsMargins(0, 0, 0, 0);
    mTitleTextDisplay = new cTextDisplay(mMainPanel);
    mTitleTextDisplay->setObjectName(QStringLiteral("mTitleTextDisplay"));
    mTitleTextDisplay->setMinimumSize(0, 20);
    mTitleLayout->addWidget(mTitleTextDisplay);
    mLeftOutNotice = new cTextDisplay(mMainPanel);
    mLeftOutNotice->setObjectName(QStringLiteral("mLeftOutNotice"));
    mLeftOutNotice->setMinimumSize(0, 20);
    mTitleLayout->addWidget(mLeftOutNotice);
    verticalLayout_2->addLayout(mTitleLayout, 0);

    mHeaderLayout = new QHBoxLayout();
    mHeaderLayout->setObjectName(QStringLiteral("mHeaderLayout"));
    mHeaderLayout->setSpacing(0);
    mHeaderLayout->setContentsMargins(0, 0, 0, 0);
    mTextEditLayout = new QHBoxLayout();
    mTextEditLayout->setObjectName(QStringLiteral("mTextEditLayout"));
    mTextEditLayout->setSpacing(0);
    mTextEdit = new QLineEdit(mMainPanel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mTextEdit->setMinimumSize(400, 40);
    mTextEditLayout->addWidget(mTextEdit);
    mHeaderLayout->addLayout(mTextEditLayout);
    mHeaderLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    mActionButtonLayout = new QHBoxLayout();
    mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    mActionButtonLayout->setSpacing(10);
    mActionButtonLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout_4->addLayout(mActionButtonLayout);
    mHeaderLayout->addLayout(verticalLayout_4);
    verticalLayout_2->addLayout(mHeaderLayout, 1);

    mKeyboardLayout = new QGridLayout();
    mKeyboardLayout->setObjectName(QStringLiteral("mKeyboardLayout"));
    mKeyboardLayout->setSpacing(3);
    mKeyboardLayout->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row <= kRows; ++row) {
        mRowLayouts[row] = new QHBoxLayout();
        mRowLayouts[row]->setObjectName(QStringLiteral("mRow%1Layout").arg(row + 1));
        mRowLayouts[row]->setSpacing(0);
        mKeyboardLayout->addLayout(mRowLayouts[row], row, 0);
    }
    verticalLayout_2->addLayout(mKeyboardLayout, 1);

    const auto expanding = QSizePolicy::MinimumExpanding;
    btnTab = MakeSpecialKey("btnTab", kKeyWidth, expanding, mMainPanel);
    btnCaps = MakeSpecialKey("btnCaps", 98, expanding, mMainPanel);
    btnShiftLeft = MakeSpecialKey("btnShiftLeft", kKeyWidth, expanding, mMainPanel);
    mRowLayouts[1]->addWidget(btnTab);
    mRowLayouts[2]->addWidget(btnCaps);
    mRowLayouts[3]->addWidget(btnShiftLeft);
    for (int row = 0; row < kRows; ++row) {
        for (int key = 0; key < kKeysInRow[row]; ++key) {
            auto* button = new cKeyboardKey(mMainPanel);
            button->setObjectName(QStringLiteral("mRow%1Button%2").arg(row + 1).arg(key + 1));
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            button->setMinimumSize(kKeyWidth, kKeyHeight);
            button->setFocusPolicy(Qt::NoFocus);
            mRowLayouts[row]->addWidget(button);
            mRowButtons[row].append(button);
        }
    }
    btnBackSpace = MakeSpecialKey("btnBackSpace", 76, expanding, mMainPanel);
    btnReturn = MakeSpecialKey("btnReturn", kKeyWidth, expanding, mMainPanel);
    btnShiftRight = MakeSpecialKey("btnShiftRight", kKeyWidth, expanding, mMainPanel);
    mRowLayouts[0]->addWidget(btnBackSpace);
    mRowLayouts[2]->addWidget(btnReturn);
    mRowLayouts[3]->addWidget(btnShiftRight);

    btnCtrlLeft = MakeSpecialKey("btnCtrlLeft", 80, QSizePolicy::Fixed, mMainPanel);
    btnAltLeft = MakeSpecialKey("btnAltLeft", 70, QSizePolicy::Fixed, mMainPanel);
    btnSpace = MakeSpecialKey("btnSpace", kKeyWidth, expanding, mMainPanel);
    btnAltRight = MakeSpecialKey("btnAltRight", 70, QSizePolicy::Fixed, mMainPanel);
    btnCtrlRight = MakeSpecialKey("btnCtrlRight", 80, QSizePolicy::Fixed, mMainPanel);
    QHBoxLayout* bottom = mRowLayouts[kRows];
    bottom->addWidget(btnCtrlLeft);
    bottom->addWidget(btnAltLeft);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    bottom->addWidget(btnSpace);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    bottom->addWidget(btnAltRight);
    bottom->addWidget(btnCtrlRight);

    mBackspaceIcon = MakeIcon("mBackspaceIcon", QRect(14, 15, 51, 15), btnBackSpace);
    mReturnIcon = MakeIcon("mReturnIcon", QRect(9, 15, 66, 20), btnReturn);
}

void Ui_cKeyboardForm::SetupMultiLineEdit()
{
    mMultiLineTextEdit = new cSelectableTextEdit(mMainPanel);
    mMultiLineTextEdit->setObjectName(QStringLiteral("MultiLineTextEdit"));
    mMultiLineTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    mMultiLineTextEdit->setMinimumSize(520, 127);
    mMultiLineTextEdit->setMaximumSize(520, 127);
    mMultiLineTextEdit->setStyleSheet(KeyboardEditStyleSheet(
        "QPlainTextEdit", QStringLiteral("selection-color: white; selection-background-color: rgb(169,169,169);")));
    mMultiLineTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the edit's width; a scroll bar would only cover the last line.
    mMultiLineTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEditLayout->addWidget(mMultiLineTextEdit);
    mMultiLineTextEdit->hide();
}

QList<cSwitchWidget*> Ui_cKeyboardForm::SpecialKeys() const
{
    return {btnReturn,   btnSpace,    btnBackSpace, btnTab,      btnCaps,     btnShiftLeft,
            btnShiftRight, btnAltLeft, btnAltRight, btnCtrlLeft, btnCtrlRight};
}
