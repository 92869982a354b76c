#pragma once

#include <QList>
#include <QString>

#include "framework/form/QMForm.h"
#include "framework/templates/TemplateBar.h"

class QAction;
class QTabWidget;
class QToolButton;
class TfmBaseMgntTemplateFrame;

/// The list frames of a container's active page.
using TTemplateFrames = QList<TfmBaseMgntTemplateFrame*>;

/// The page container of multi-page management windows: a page control whose pages hold list
/// frames, a shared button bar that mirrors the buttons of the active page's frame, and the
/// refresh (F5) and show-SQL (Ctrl+Alt+P) keys. A derived form builds its pages in its constructor
/// and then calls InitFrames.
class TfrmBaseMgntTemplate : public TQMForm, public TTemplateBarPanels {
    Q_OBJECT
public:
    explicit TfrmBaseMgntTemplate(QWidget* owner = nullptr, const QString& params = QString());

    /// Initialises every list frame of the form with the parameter string and activates page 0.
    void InitFrames(const QString& params);
    TTemplateFrames GetActiveFrames() const;
    QWidget* GetActivePage() const;
    /// Makes the shared bar mirror the frame's buttons.
    void SyncToolbars(TfmBaseMgntTemplateFrame* frame);
    void DeactivateFrames();
    void ActivateFrames();
    void DeactivateActiveFrames();
    void actRefreshExecute();
    void actShowSQLExecute();

    bool SavedBarVisible = false;
    QString InitParams;

    QTabWidget* pgBase;
    QWidget* tbsBase;
    QWidget* pnlBar;
    QToolButton* btnMode;
    QAction* actRefresh;
    QAction* actShowSQL;

protected:
    void FormShow() override;
    void hideEvent(QHideEvent* event) override;
    void pgBaseChange();

private:
    /// Every list frame the form holds, in creation order.
    TTemplateFrames allFrames() const;
};

/// Copies the click handler, visibility, enabled state, caption, down state and menu of the
/// frame bar's namesake of each button of the container bar.
void CopyToolButtons(QWidget* containerBar, QWidget* frameBar);
