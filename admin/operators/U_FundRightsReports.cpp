// The prints and exports of the operate-fund rights window and its fund setting tab.
#include <exception>
#include <memory>
#include <stdexcept>

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/FundRightsReportSQL.h"
#include "admin/operators/RightExports.h"
#include "admin/operators/U_FundPrint.h"
#include "admin/operators/U_FundRights.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/WaitTipBox.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/Gbk.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

const QString kXlsFilter = QStringLiteral("Excel 工作簿 (*.xls)");

/// The rows of the CSV file: the header and one line per report row, none without rows.
QStringList csvLines(const QString& sql, int level, bool byFund, QWidget* owner) {
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
    QStringList lines;
    if (rows->Eof())
        return lines;
    TfrmWaitTipBox box(owner);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.ShowTip(QStringLiteral(" 正在准备数据...."), true);
    lines.append(CsvLine(CsvHeader(level).split(u',')));
    const int count = rows->RecordCount();
    for (int row = 1; !rows->Eof(); rows->Next(), ++row) {
        const auto value = [&rows](const char* name) {
            return rows->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
        };
        QStringList values{value("rownum").section(u'.', 0, 0),
                           value(byFund ? "vc_operator_name1" : "vc_operator_name")};
        values.append(value("vc_fund_name"));
        if (level >= 2)
            values.append(value("vc_asset_name"));
        if (level >= 3)
            values.append(value("vc_combi_name"));
        values.append(value("vc_rights"));
        lines.append(CsvLine(values));
        box.SetProgress(row, 0, count);
    }
    return lines;
}

/// The asset-unit column from level 2 and the combi column at level 3.
void addLayerColumns(int level, QStringList& fields, QStringList& heads) {
    if (level >= 2) {
        fields.append(QStringLiteral("vc_asset_name"));
        heads.append(QStringLiteral("资产单元名称"));
    }
    if (level >= 3) {
        fields.append(QStringLiteral("vc_combi_name"));
        heads.append(GetSysParameter(61057, "组合") + QStringLiteral("名称"));
    }
}

void writeCsv(const QStringList& lines, const QString& file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the file");
    const QString text = lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (out.write(toGbk(text)) < 0)
        throw std::runtime_error("cannot write the file");
}

} // namespace

QString TFundRights::reportRows(bool withCancel) {
    const TFundRightsFilter filter = QueryFilter();
    if (!confirmWholeCompany(withCancel))
        return {};
    return FundRightsReportSelect(filter, cbbShowType->GetValue() == u"1");
}

void TFundRights::btnprintClick() {
    if (!PrinterInstalled())
        return;
    const QString rows = reportRows(true);
    if (rows.isEmpty())
        return;
    const int level = QueryFilter().Level;
    const QString fund = GetSysParameter(60077, "基金");
    std::unique_ptr<TReportForm> report;
    if (cbbShowType->GetValue() == u"1")
        report = std::make_unique<TFrmFundPrint>(level, fund);
    else
        report = std::make_unique<TFrmOperFundPrint>(level, fund);
    report->SQL = rows;
    report->Open();
    report->Preview(this);
}

void TFundRights::btnoutClick(bool csv) {
    const QString rows = reportRows(false);
    if (rows.isEmpty())
        return;
    const bool byFund = cbbShowType->GetValue() == u"1";
    const int level = QueryFilter().Level;
    const QString sql = NumberedRows(rows);
    if (csv) {
        try {
            const QStringList lines = csvLines(sql, level, byFund, this);
            const QString file = mavu::host::UiDriver::instance().saveFileName(
                this, QString(), QString(), QStringLiteral("Comma-Separated Values (*.csv)"));
            if (file.isEmpty())
                return;
            writeCsv(lines, file);
        } catch (const std::exception&) {
            ShowWarningBox(QStringLiteral("文件导出出错，请联系管理员！"));
            return;
        }
        ShowInfoBox(QStringLiteral("文件导出成功！"));
        return;
    }
    QStringList fields{byFund ? QStringLiteral("vc_operator_name1") : QStringLiteral("vc_operator_name"),
                       QStringLiteral("vc_fund_name")};
    QStringList heads{QStringLiteral("操作员名称"), GetSysParameter(60077, "基金") + QStringLiteral("名称")};
    addLayerColumns(level, fields, heads);
    fields.append(QStringLiteral("vc_rights"));
    heads.append(QStringLiteral("权限"));
    const QString file = ChooseExportFile(this, kXlsFilter);
    if (!file.isEmpty())
        WriteRightExport(SelectTable(sql, fields, heads), file);
}

void TFundRights::buildSettingTab() {
    const QString fund = GetSysParameter(60077, "基金");
    cbbShowLevel1 = new TfmListFrame(ts4);
    cbbShowLevel1->setObjectName(QStringLiteral("cbbShowLevel1"));
    cbbShowLevel1->SetCaption(QStringLiteral("显示层次:"));
    fmdctnryFundType1 = new TfmListFrame(ts4);
    fmdctnryFundType1->setObjectName(QStringLiteral("fmdctnryFundType1"));
    fmdctnryFundType1->SetCaption(fund + QStringLiteral("类型:"));
    fmdctnryFundType1->SetItems(QStringList{QStringLiteral("0|全部")} + PairItems(DictionaryPairs(40001)));
    fmdctnryFundType1->SetValue(QStringLiteral("0"));
    chkExpireFund = new QCheckBox(QStringLiteral("显示已注销") + fund, ts4);
    chkExpireFund->setObjectName(QStringLiteral("chkExpireFund"));
    chkExpireFund->setChecked(true);
    chkExpireCombi = new QCheckBox(QStringLiteral("显示已过期") + GetSysParameter(61057, "组合"), ts4);
    chkExpireCombi->setObjectName(QStringLiteral("chkExpireCombi"));
    btnFundRightOut = new QPushButton(QStringLiteral("导出(&O)"), ts4);
    btnFundRightOut->setObjectName(QStringLiteral("btnFundRightOut"));
    btnFundRightPrint = new QPushButton(QStringLiteral("打印(&P)"), ts4);
    btnFundRightPrint->setObjectName(QStringLiteral("btnFundRightPrint"));
    auto* grid = new QGridLayout;
    grid->addWidget(cbbShowLevel1, 0, 0);
    grid->addWidget(fmdctnryFundType1, 0, 1);
    grid->addWidget(chkExpireFund, 1, 0);
    grid->addWidget(chkExpireCombi, 1, 1);
    grid->addWidget(btnFundRightOut, 2, 0);
    grid->addWidget(btnFundRightPrint, 2, 1);
    auto* layout = new QVBoxLayout(ts4);
    layout->addLayout(grid);
    layout->addStretch(1);
    cbbShowLevel1->setOnChange(reported([this] { cbbShowLevel1Change(); }));
    connect(btnFundRightOut, &QPushButton::clicked, this, reported([this] { btnFundRightOutClick(); }));
    connect(btnFundRightPrint, &QPushButton::clicked, this, reported([this] { btnFundRightPrintClick(); }));
}

void TFundRights::cbbShowLevel1Change() {
    const bool combis = cbbShowLevel1->GetValue() == u"3";
    chkExpireCombi->setVisible(combis);
    chkExpireCombi->setChecked(combis);
}

QString TFundRights::FundSettingRows(bool forPrint) const {
    TFundSettingChoice choice;
    choice.FundSource = FFundSource;
    choice.Level = qBound(1, cbbShowLevel1->GetValue().toInt(), layerCount());
    choice.FundType =
        CheckedCodes(fmdctnryFundType1->GetValue(), GetSysParameter(60077, "基金") + QStringLiteral("类型"))
            .value(0, QStringLiteral("0"));
    choice.ShowCancelledFunds = chkExpireFund->isChecked();
    choice.ShowExpiredCombis = chkExpireCombi->isChecked();
    choice.ForPrint = forPrint;
    return FundSettingSelect(choice);
}

void TFundRights::btnFundRightOutClick() {
    const TWaitCursor wait;
    const int level = qBound(1, cbbShowLevel1->GetValue().toInt(), layerCount());
    const QString fund = GetSysParameter(60077, "基金");
    QStringList fields{QStringLiteral("vc_fund_name")};
    QStringList heads{fund + QStringLiteral("名称")};
    addLayerColumns(level, fields, heads);
    fields << QStringLiteral("v_right_query") << QStringLiteral("v_right_oper") << QStringLiteral("v_right_check")
           << QStringLiteral("v_right_audit");
    heads << QStringLiteral("查询权限") << QStringLiteral("操作权限") << QStringLiteral("复核权限")
          << QStringLiteral("审批权限");
    if (GetSysParameter(60388, false)) {
        fields.append(QStringLiteral("v_right_maintain"));
        heads.append(QStringLiteral("维护权限"));
    }
    const mavu::office::GridTable grid = SelectTable(NumberedRows(FundSettingRows(false)), fields, heads);
    const QString file = ChooseExportFile(this, kXlsFilter);
    if (!file.isEmpty())
        WriteRightExport(grid, file);
}

void TFundRights::btnFundRightPrintClick() {
    if (!PrinterInstalled())
        return;
    const TWaitCursor wait;
    TfrmFundRightPrint report(qBound(1, cbbShowLevel1->GetValue().toInt(), layerCount()),
                              GetSysParameter(60077, "基金"));
    report.SQL = FundSettingRows(true);
    report.Open();
    report.Preview(this);
}
