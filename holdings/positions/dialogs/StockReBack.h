#pragma once

#include "framework/form/QMForm.h"

class QMenu;
class QPushButton;
class TDBGridEh;
class TQMQuery;

/// "证券可用划转回溯": lists the usable-quantity transfers (261) still open for give-back on whose fund, combi and
/// target combi the operator holds the operate right, and gives back each checked one (262, svc_move_stock); the
/// result goes to the SQL viewer.
class TfrmReBackEnStock : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmReBackEnStock(QWidget* owner = nullptr);

    TDBGridEh* dbehReBackStock;
    TQMQuery* qryReBack;
    QPushButton* btnRefresh;
    QPushButton* btnQurey;
    QPushButton* btnReback;
    QPushButton* btnCancel;
    QMenu* pmSelect;

    /// The window never rebuilds its list after the dialog.
    bool Done() const { return false; }

    void btnRefreshClick();
    void btnRebackClick();
    /// "全选" (0), "反选" (1), "撤消选择" (2).
    void SelectRows(int how);

private:
    void buildControls();
    QString rowText(const char* field) const;
    bool rowChecked() const;
    void setChecked(bool checked);
    /// The failure text of a row the operator may not give back; "" when he may.
    QString rightsRefusal() const;
};
