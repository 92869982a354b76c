#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "admin/operators/MenuRightTree.h"
#include "framework/form/QMForm.h"

class QListWidget;
class QPushButton;
class TFrmRolePrint;
class TRightTreeView;

/// "权限总览": the menus of one operator per subsystem, held himself (1) or through a role (4), read only, with
/// the printed and exported rights list.
class TFrmRightTotal : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmRightTotal(QWidget* owner = nullptr);
    ~TFrmRightTotal() override;

    QString FOperatorNo;
    QString FOperatorName;
    QString FOrgId;
    QString FUserType;

    QListWidget* lbSubSystem;
    QWidget* TreePanel;
    QPushButton* QmBitBtn6;
    QPushButton* QmBitBtn1;
    QPushButton* btnPrintAll;
    QPushButton* QmBitBtn2;
    QPushButton* btnrightout;

    /// The tree of the subsystem at `index`, nullptr when there is none.
    TMenuTree* MenuTree(int index) const;
    void lbSubSystemClick();
    /// "打印预览(&V)".
    void QmBitBtn1Click();
    /// "打印全部(&A)": the report of every operator, in number order, after the printer check.
    void btnPrintAllClick();
    /// "打印当前(&P)".
    void QmBitBtn2Click();
    /// "权限导出".
    void btnrightoutClick();
    /// The rights report of one operator, as the print buttons print it.
    std::unique_ptr<TFrmRolePrint> RightsReport(const QString& operatorNo, const QString& name) const;

protected:
    void FormShow() override;

private:
    void setMenuSources();
    void loadTrees();

    QString FMenuTable;
    QString FRightTable;
    std::vector<std::unique_ptr<TMenuTree>> m_trees;
    std::vector<TRightTreeView*> m_views;
    bool m_shown = false;
};
