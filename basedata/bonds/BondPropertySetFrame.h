#pragma once

#include <QHash>

#include "framework/templates/BaseMgntTemplateFrame.h"

class QToolButton;
class TBondSplitButton;
class TClsBase;

/// The bond property list (frame kind 4): every bond property with a security row, modified by every
/// operator (the edit dialog refuses the save without extra right '1'), added with '1' and deleted with '3',
/// under double-entry review when system parameter 30116 is on; a direct delete pushes the bond's valuation
/// row (system parameter 60208). Two split buttons open the bond's attached windows and run the imports.
class TBondPropertySetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TBondPropertySetFrameForm(QWidget* owner = nullptr);

    /// Add and delete run only with their extra right, whichever way they are reached.
    void btnAddClick();
    void btnDeleteClick();
    /// After the template's page change: the frame's buttons by page and rights.
    void pgClientChange();
    /// Runs one of the imports of the import button (its parser made on first use and kept).
    void RunImport(const QString& className, const QString& errorPrefix, bool stocksChanged);

    QToolButton* btnCalcInterest;
    TBondSplitButton* btnProperty;
    TBondSplitButton* btnImport;
    /// The menu's extra-right digits and the menu code of the host parameter string.
    QString ExtraRights;
    QString MenuCode;

protected:
    void DoInit(const QString& params) override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    bool hasRight(char digit) const { return ExtraRights.contains(QLatin1Char(digit)); }
    /// The bond of the review list's current row under review, else of the list's.
    QString currentInterCode() const;
    void setColumnTitles();
    /// The container's shared bar follows this frame's buttons.
    void syncBar();
    void requeryOpenList();

    QHash<QString, TClsBase*> m_parsers;
    bool m_rowDeleted = false;
};
