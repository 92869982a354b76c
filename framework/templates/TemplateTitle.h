#pragma once

class QFrame;
class QLabel;
class QString;
class QWidget;

/// The title band at the top of the template dialogs: an icon on the right, a title and a detail
/// line over a background picture.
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
