#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "admin/operators/common/MenuRightTree.h"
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
    QPushButton* btnuserinfoview;
    QPushButton* btnuserinfoprint;
    QPushButton* btnuserinfoout;
    QPushButton* btnFundOutMenu;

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
    /// "其它信息查看", "其它信息打印" (after the printer check) and "其它信息导出".
    void btnuserinfoviewClick();
    void btnuserinfoprintClick();
    void btnuserinfooutClick();
    /// "菜单权限列表导出": the menus and extra rights offered, not the operator's.
    void btnFundOutMenuClick();
    /// The report of the operator's other rights, twelve sections.
    std::unique_ptr<TFrmRolePrint> OtherInfoReport() const;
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
