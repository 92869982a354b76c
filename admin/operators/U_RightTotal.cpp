#include "admin/operators/U_RightTotal.h"

#include <exception>

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/OperatorExportSQL.h"
#include "admin/operators/RightExports.h"
#include "admin/operators/U_RolePrint.h"
#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/MenuRightsSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

QPushButton* button(QWidget* owner, const char* name, const char* caption) {
    auto* created = new QPushButton(QString::fromUtf8(caption), owner);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

bool approveHead(const QString& org) {
    return org == u"0" && ExecuteSQL(QStringLiteral("select c_approve_type from torganizationinfo where l_org_id = 0"))
                                  .toString()
                                  .trimmed() == u"1";
}

} // namespace

TFrmRightTotal::TFrmRightTotal(QWidget* owner)
    : TQMForm(owner), lbSubSystem(new QListWidget(this)), TreePanel(new QWidget(this)),
      QmBitBtn6(button(this, "QmBitBtn6", "取消(&C)")), QmBitBtn1(button(this, "QmBitBtn1", "打印预览(&V)")),
      btnPrintAll(button(this, "btnPrintAll", "打印全部(&A)")), QmBitBtn2(button(this, "QmBitBtn2", "打印当前(&P)")),
      btnrightout(button(this, "btnrightout", "权限导出")),
      btnuserinfoview(button(this, "btnuserinfoview", "其它信息查看")),
      btnuserinfoprint(button(this, "btnuserinfoprint", "其它信息打印")),
      btnuserinfoout(button(this, "btnuserinfoout", "其它信息导出")),
      btnFundOutMenu(button(this, "btnFundOutMenu", "菜单权限列表导出")) {
    setObjectName(QStringLiteral("FrmRightTotal"));
    setWindowTitle(QStringLiteral("权限总览"));
    lbSubSystem->setObjectName(QStringLiteral("lbSubSystem"));
    lbSubSystem->setFixedWidth(160);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    new QVBoxLayout(TreePanel);
    auto* trees = new QHBoxLayout;
    trees->addWidget(lbSubSystem);
    trees->addWidget(TreePanel, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* command : {btnuserinfoview, btnuserinfoprint, btnuserinfoout, btnFundOutMenu})
        buttons->addWidget(command);
    buttons->addStretch(1);
    for (QPushButton* command : {QmBitBtn1, btnPrintAll, QmBitBtn2, btnrightout, QmBitBtn6})
        buttons->addWidget(command);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(trees, 1);
    layout->addLayout(buttons);
    resize(900, 560);
    connect(lbSubSystem, &QListWidget::currentRowChanged, this, reported([this] { lbSubSystemClick(); }));
    connect(QmBitBtn6, &QPushButton::clicked, this, &QDialog::reject);
    connect(QmBitBtn1, &QPushButton::clicked, this, reported([this] { QmBitBtn1Click(); }));
    connect(btnPrintAll, &QPushButton::clicked, this, reported([this] { btnPrintAllClick(); }));
    connect(QmBitBtn2, &QPushButton::clicked, this, reported([this] { QmBitBtn2Click(); }));
    connect(btnrightout, &QPushButton::clicked, this, reported([this] { btnrightoutClick(); }));
    connect(btnuserinfoview, &QPushButton::clicked, this, reported([this] { btnuserinfoviewClick(); }));
    connect(btnuserinfoprint, &QPushButton::clicked, this, reported([this] { btnuserinfoprintClick(); }));
    connect(btnuserinfoout, &QPushButton::clicked, this, reported([this] { btnuserinfooutClick(); }));
    connect(btnFundOutMenu, &QPushButton::clicked, this, reported([this] { btnFundOutMenuClick(); }));
}

TFrmRightTotal::~TFrmRightTotal() = default;

void TFrmRightTotal::FormShow() {
    TQMForm::FormShow();
    if (m_shown)
        return;
    m_shown = true;
    setMenuSources();
    loadTrees();
}

void TFrmRightTotal::setMenuSources() {
    FMenuTable = QStringLiteral(" (select * from TMENUITEM t where 1=1 ");
    FRightTable = QStringLiteral("tmenurights");
    if (GetSysParameter(61021, false)) {
        const QString org = QString::number(FOrgId.toInt());
        if (org != u"0") {
            FMenuTable = QStringLiteral(" (select t.* from TMENUITEM t, torgmenurights k where k.l_org_id=") + org +
                         QStringLiteral(" and k.VC_MENU_NO=t.VC_MENU_NO and t.c_menuBeLong in ('0','2')");
            FRightTable = QStringLiteral("(select t.* from tmenurights t , torgmenurights k where k.vc_menu_no="
                                         "t.vc_menu_no and instr(k.vc_menu_rights, t.c_rights_id)>0 and k.l_org_id= ") +
                          org + QStringLiteral(" and t.c_menuBeLong in ('0','2') )");
        } else {
            FMenuTable = QStringLiteral(" (select * from TMENUITEM t where t.c_menuBeLong in ('1','2') ");
            FRightTable = QStringLiteral(" (select * from tmenurights where c_menuBeLong in ('1','2')) ");
        }
    }
    FMenuTable += u')';
}

void TFrmRightTotal::loadTrees() {
    const int code = FOperatorNo.toInt();
    const QString roles = MenuRolesText(code, false, {});
    const TMenuFilter filter =
        MenuFilter(approveHead(FOrgId), GetSysParameter(61234, "2") == u"2", GetSysParameter(61228, false), FUserType);
    const auto subsystems =
        ExecuteSQLQuery(QStringLiteral("select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = "
                                       "10002 and c_lemma_item <> '!' order by c_lemma_item"));
    for (; !subsystems->Eof(); subsystems->Next()) {
        const QString name = subsystems->FieldByName(QStringLiteral("vc_item_name"))->AsString().trimmed();
        const QString item = subsystems->FieldByName(QStringLiteral("c_lemma_item"))->AsString().trimmed();
        m_trees.push_back(std::make_unique<TMenuTree>(name));
        TRightTreeView* view = TRightTreeView::menuTree(*m_trees.back(), TreePanel);
        view->setObjectName(QStringLiteral("tv_") + QString::number(m_views.size()));
        view->hide();
        BindMenuTree(*m_trees.back(), view);
        TreePanel->layout()->addWidget(view);
        m_views.push_back(view);
        LoadMenuTree(*m_trees.back(), MenuTreeSelect(code, FMenuTable, item, roles, filter),
                     MenuExtraRightSelect(code, FRightTable, roles));
        const QSignalBlocker quiet(lbSubSystem);
        lbSubSystem->addItem(name);
    }
    if (lbSubSystem->count() > 0)
        lbSubSystem->setCurrentRow(0);
    lbSubSystemClick();
}

TMenuTree* TFrmRightTotal::MenuTree(int index) const {
    return index >= 0 && std::size_t(index) < m_trees.size() ? m_trees[std::size_t(index)].get() : nullptr;
}

void TFrmRightTotal::lbSubSystemClick() {
    for (std::size_t i = 0; i < m_views.size(); ++i)
        m_views[i]->setVisible(int(i) == lbSubSystem->currentRow());
}

std::unique_ptr<TFrmRolePrint> TFrmRightTotal::RightsReport(const QString& operatorNo, const QString& name) const {
    auto report = std::make_unique<TFrmRolePrint>();
    report->Title = name + QStringLiteral("人员权限清单");
    report->GroupLabel = QStringLiteral("用户名称：");
    report->GroupKey.clear();
    TMenuListRules rules;
    rules.ApproveHead = approveHead(FOrgId);
    report->SQL = OperatorMenuRightsSelect(
        QStringLiteral(" and a.l_operator_no = ") + QString::number(operatorNo.toInt()), FMenuTable, rules);
    report->Open();
    return report;
}

void TFrmRightTotal::QmBitBtn1Click() {
    RightsReport(FOperatorNo, FOperatorName)->Preview(this);
}

void TFrmRightTotal::QmBitBtn2Click() {
    if (PrinterInstalled())
        RightsReport(FOperatorNo, FOperatorName)->Print(this);
}

void TFrmRightTotal::btnPrintAllClick() {
    if (!PrinterInstalled())
        return;
    const auto operators =
        ExecuteSQLQuery(QStringLiteral("select l_operator_no,vc_operator_name from toperator order by l_operator_no"));
    for (; !operators->Eof(); operators->Next())
        RightsReport(operators->Fields(0)->AsString().trimmed(), operators->Fields(1)->AsString().trimmed())
            ->Print(this);
}

void TFrmRightTotal::btnrightoutClick() {
    const QString file = ChooseExportFile(this, QStringLiteral("Excel 工作簿 (*.xls)"));
    if (file.isEmpty())
        return;
    WriteRightExport(SelectTable(OperatorMenuRightsExportSelect(QStringLiteral(" and a.c_operator_status<>'3' and "
                                                                               "a.l_operator_no = ") +
                                                                    QString::number(FOperatorNo.toInt()),
                                                                FMenuTable),
                                 MenuRightFields(), MenuRightHeads()),
                     file);
}

std::unique_ptr<TFrmRolePrint> TFrmRightTotal::OtherInfoReport() const {
    auto report = std::make_unique<TFrmRolePrint>();
    report->Title = FOperatorName + QStringLiteral("其它信息查看");
    report->GroupLabel.clear();
    report->HideHeads = true;
    report->Columns = {{QString(), QStringLiteral("VC_ITEM_NAME"), 3},
                       {QString(), QStringLiteral("VC_MENU_NO"), 3},
                       {QString(), QStringLiteral("VC_MENU_NAME"), 3},
                       {QString(), QStringLiteral("VC_REMARKS"), 3}};
    report->SQL = OperatorOtherInfoSelect(FOperatorNo.toInt(), GetSysParameter(60077, "基金"));
    report->Open();
    return report;
}

void TFrmRightTotal::btnuserinfoviewClick() {
    OtherInfoReport()->Preview(this);
}

void TFrmRightTotal::btnuserinfoprintClick() {
    if (PrinterInstalled())
        OtherInfoReport()->Print(this);
}

void TFrmRightTotal::btnuserinfooutClick() {
    const QString file = ChooseExportFile(this, QStringLiteral("Excel 工作簿 (*.xls)"));
    if (file.isEmpty())
        return;
    WriteRightExport(
        SelectTable(OperatorOtherInfoSelect(FOperatorNo.toInt(), GetSysParameter(60077, "基金")),
                    {QStringLiteral("vc_role_name"), QStringLiteral("vc_item_name"), QStringLiteral("vc_menu_no"),
                     QStringLiteral("vc_menu_name"), QStringLiteral("vc_remarks")},
                    {QStringLiteral("第一列"), QStringLiteral("第二列"), QStringLiteral("第三列"),
                     QStringLiteral("第四列"), QStringLiteral("第五列")}),
        file);
}

void TFrmRightTotal::btnFundOutMenuClick() {
    const QString file = ChooseExportFile(this, QStringLiteral("Excel 工作簿 (*.xls)"));
    if (file.isEmpty())
        return;
    const QStringList fields = MenuRightFields().mid(2);
    const QStringList heads = MenuRightHeads().mid(2);
    mavu::office::GridTable grid;
    try {
        grid = SelectTable(MenuCatalogueSelect(FMenuTable, FRightTable), fields, heads);
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("文件导出出错，请联系管理员！"));
        return;
    }
    try {
        mavu::office::ExportGridToExcel(grid, file);
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("文件导出出错，请联系管理员！"));
        return;
    }
    ShowInfoBox(QStringLiteral("文件导出成功！"));
}
