#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QPointer>
#include <QRect>
#include <QString>

class cFormBase;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QWidget;
struct sFontStyle;

// What the connection screens build alike: their buttons, texts, the full-screen panel and the
// power-down and restart questions, and the window their answers go to.
namespace ConnectionScreenWidgets {

// A momentary or latching switch of that style, with the label, at the rectangle.
cSwitchWidget* MakeButton(QWidget* parent, const char* style, const QString& label, const QRect& geometry);
// A line of text drawn as it is (never as rich text), as units' reports must be.
cTextDisplay* MakeText(QWidget* parent, const QString& text, const sFontStyle& style, Qt::Alignment alignment,
                       const QRect& geometry);
// The grey-blue panel over the whole 1024 x 768 screen, scaled.
cStyledPanel* MakeFullScreenPanel(QWidget* parent);
// "Power Down?" and "Restart?" with Yes and No, on the form's global layer.
cPopupMessage* MakePowerDownPopup(cFormBase* form);
cPopupMessage* MakeRestartPopup(cFormBase* form);
// A popup may lie on the window's layers, away from its form: it is taken off them and deleted
// with the form, unless something else deleted it first.
void DeletePopup(QPointer<cPopupMessage>& popup);
// Translated in the context shared by the many forms that show these texts.
QString CommonText(const char* text, const char* disambiguation = nullptr);
// The window of the form's screen asked to shut down, restart the application or the computer;
// without a window the request is traced.
void ShutDownScreen(const cFormBase& form);
void RestartApplication(const cFormBase& form);
void RestartComputer(const cFormBase& form);

} // namespace ConnectionScreenWidgets
