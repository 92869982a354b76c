#pragma once

#include <QSize>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QWidget;
class TQmBitBtn;

// The layout shared by the template dialogs: the title band, the panels, the buttons.

/// The title band at the top of the template dialogs: an icon on the right, a title and a detail
/// line over a background picture. A detail too long for the band's width wraps and the band grows.
struct TTemplateTitle {
    QFrame* pnlTopInfo = nullptr;
    QFrame* pnlTitleICON = nullptr;
    QLabel* imgTitleICON = nullptr;
    QFrame* pnlTitle = nullptr;
    QLabel* imgTitleBack = nullptr;
    QLabel* lblTitleDetail = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* imgListClient = nullptr;

    /// Builds the band in `parent` with its placeholder texts.
    explicit TTemplateTitle(QWidget* parent);
    /// Sets the title and the detail, each only while it still shows its placeholder.
    void SetTexts(const QString& title, const QString& detail);
};

/// The frame of a template dialog's panel, named `name`, in `parent`.
QFrame* TemplatePanel(QWidget* parent, const char* name);
/// A flat tool button and a typed button, named `name`, in `parent`.
QToolButton* TemplateToolButton(QWidget* parent, const char* name, const QString& text);
TQmBitBtn* TemplateBitButton(QWidget* parent, const char* name, const QString& text);
/// An edit with its unit text ("%", "‰", "元") in a label behind it.
QHBoxLayout* WithUnit(QWidget* window, QWidget* edit, const QString& unit);
/// Lays the form out: pnlBase fills it, the title band on top of the client panel.
void LayOutTemplateForm(QWidget* form, QFrame* pnlBase, const TTemplateTitle& title, QFrame* pnlClient);

/// The scroll box "sbxCtl" in `parent` holding `pnlCtl`, which it stretches to its own size: the
/// controls of a dialog taller (or wider) than the dialog scroll while the title band and the
/// button row stay in view. Its size hint is the whole of pnlCtl's.
QScrollArea* TemplateScrollBox(QWidget* parent, QFrame* pnlCtl);
/// The size a template dialog opens at, set when it is shown: `clientSize` when the dialog gives
/// one (valid), else the size its content asks for but at least its present size; never more than
/// the free area of its screen. The dialog stays centred where it was placed and on its screen.
void FitTemplateDialog(QWidget& form, const QSize& clientSize);
/// A query dialog's row of two bounds "from ~ to", with a unit text after them when one is given.
QWidget* QueryRangeRow(QWidget* parent, QWidget* from, QWidget* to, const QString& unit = QString());
