// The operator manager's rights same as and overview buttons, its printed rights list and its Excel exports.
#include <exception>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include "admin/operators/OperatorExportSQL.h"
#include "admin/operators/RightExports.h"
#include "admin/operators/U_RightTotal.h"
#include "admin/operators/U_Right_Same.h"
#include "admin/operators/U_RolePrint.h"
#include "admin/operators/U_UserManage.h"
#include "admin/operators/dialog/StockPoolSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/WaitTipBox.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

// Opens two rights dialogs, previews the printed rights list and writes the exports. The printed
// list and the two bulk exports do not read the grid: they build their own select from
// statusCondition and FOrgFilter, so they are not limited to the page fetched. Rows travel as a
// GridTable from SelectTable to WriteRightExport, and only btnExpClick takes that table from the
// grid itself. An empty name from ChooseExportFile ends an export with nothing written.
const QString kXlsFilter = QStringLiteral("Excel 工作簿 (*.xls)");

} // namespace

// The alias is a parameter because the same check boxes filter selects that name the operator
// table differently: "a" in the operator selects, "o" in the stock pool select.
QString TFrmUserManager::statusCondition(const QString& alias) const {
    return OperatorStatusCondition(alias, cbshow->isChecked(), cbShowFreeze->isChecked());
}

void TFrmUserManager::qmbtnsameClick() {
    if (!allowed(qmbtnsame) || !hasRows())
        return;
    TFrmRightSame form(this);
    mavu::host::UiDriver::instance().execDialog(form);
}

void TFrmUserManager::qmbtntotalClick() {
    if (!hasRows())
        return;
    TFrmRightTotal form(this);
    form.FOperatorNo = focusedField("L_OPERATOR_NO");
    form.FOperatorName = focusedField("VC_OPERATOR_NAME");
    form.FOrgId = focusedField("L_ORG_ID");
    form.FUserType = focusedField("C_ISADMIN");
    mavu::host::UiDriver::instance().execDialog(form);
}

void TFrmUserManager::btnuserrightviewClick() {
    TFrmRolePrint report;
    report.Title = QStringLiteral("人员权限清单");
    report.GroupLabel = QStringLiteral("用户名称：");
    TMenuListRules rules;
    // The flag is set only when the trimmed value of organisation 0 is exactly "1"; an empty or
    // other value leaves it false.
    rules.ApproveHead = ExecuteSQL(QStringLiteral("select c_approve_type from torganizationinfo where l_org_id = 0"))
                            .toString()
                            .trimmed() == u"1";
    rules.By61228 = GetSysParameter(61228, false);
    report.SQL = OperatorMenuRightsSelect(statusCondition(QStringLiteral("a")) + FOrgFilter, FMenuSource, rules);
    report.Open();
    report.Preview(this);
}

void TFrmUserManager::btnExpClick() {
    const QString file = ChooseExportFile(this, kXlsFilter + QStringLiteral(";;Excel 工作簿 (*.xlsx)"));
    if (!file.isEmpty())
        WriteRightExport(dg_input->GridTable(), file, {});
}

void TFrmUserManager::btnoutalluserClick() {
    // Asked before the select runs, so a dismissed file dialog costs no database work.
    const QString file = ChooseExportFile(this, kXlsFilter);
    if (file.isEmpty())
        return;
    const mavu::office::GridTable grid =
        SelectTable(OperatorMenuRightsExportSelect(statusCondition(QStringLiteral("a")) + FOrgFilter, FMenuSource),
                    MenuRightFields(), MenuRightHeads());
    WriteRightExport(grid, file, [](mavu::office::SheetFormat& sheet, int) {
        sheet.setColumnWrap(6);
        // Sheet columns count from 1 and the array from 0, so column 5 takes widths[4], which is
        // 30. The loop bound and the array length have to change together, or the loop reads past
        // the end.
        const double widths[] = {10, 15, 12, 10, 30, 5};
        for (int column = 1; column <= 6; ++column)
            sheet.setColumnWidth(column, widths[column - 1]);
    });
}

void TFrmUserManager::btnStockPoolClick() {
    // Every operator of the list query under the status and organisation filters, not only the fetched page, and
    // without the query dialog's condition: the list itself stays as it is.
    TfrmWaitTipBox wait(this);
    wait.setWindowTitle(QStringLiteral("请稍候..."));
    wait.setWindowFlag(Qt::WindowStaysOnTopHint);
    wait.ShowTip(QStringLiteral(" 正在准备数据...."), true);
    // The loop below calls processEvents, which would otherwise deliver clicks to this window and
    // could start a second command in the middle of the export.
    setEnabled(false);
    // The headings are set once here; the selects per operator pass an empty heading list because
    // only their rows are taken over.
    mavu::office::GridTable grid{{QStringLiteral("操作员代码"), QStringLiteral("证券池名称"), QStringLiteral("权限")},
                                 {}};
    try {
        // Both conditions are appended to a where clause as plain text, so each has to be empty or
        // bring its own leading "and".
        const std::unique_ptr<TQMQuery> operators = ExecuteSQLQuery(
            QStringLiteral("select a.l_operator_no, a.l_org_id from toperator a where a.l_operator_no > 0") +
            statusCondition(QStringLiteral("a")) + FOrgFilter + QStringLiteral(" order by a.l_operator_no"));
        const int count = operators->RecordCount();
        const QString status = statusCondition(QStringLiteral("o"));
        for (int row = 1; !operators->Eof(); operators->Next(), ++row) {
            wait.SetProgress(row, 0, count);
            QApplication::processEvents();
            // One select runs for each operator. His number and organisation are read by position,
            // so the column order of the select above has to stay number first, organisation
            // second.
            const mavu::office::GridTable rights = SelectTable(
                StockPoolExportSelect(operators->Fields(0)->AsString().toInt(),
                                      operators->Fields(1)->AsString().toInt(), status),
                {QStringLiteral("l_operator_no"), QStringLiteral("vc_remarks"), QStringLiteral("vc_trade_name")}, {});
            grid.rows.insert(grid.rows.end(), rights.rows.begin(), rights.rows.end());
        }
    } catch (const std::exception&) {
        // Enabled again before the warning and the return; without this the window would stay
        // unusable after a failure.
        setEnabled(true);
        ShowWarningBox(QStringLiteral("文件导出出错，请联系管理员！"));
        return;
    }
    // The box is set to stay on top, so it is closed before the file dialog opens.
    wait.close();
    setEnabled(true);
    const QString file = ChooseExportFile(this, kXlsFilter);
    if (!file.isEmpty())
        WriteRightExport(grid, file, {});
}
