// The Excel import of the contract-rule details.
#include "basedata/derivatives/futures/ContractRuleDetailInfoSetFrame.h"

#include <QSet>

#include "basedata/derivatives/futures/ContractRuleDetailInfoEdit.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/Import.h"
#include "import/ImportResult.h"
#include "import/ProgressBar.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/office/SheetReader.h"

namespace {

/// The columns of a detail row of the sheet, trimmed.
struct TDetailRow {
    // The fields stand in the order of sheet columns 1 to 5; btnImportClick fills them by
    // position, so reordering them would mix up the columns.
    QString market;
    QString kindCode;
    QString month;
    QString price;
    QString warrantType;
};

/// A detail as the list and the duplicate check compare it.
QString detailKey(const QString& kind, const QString& type, const QString& month, const QString& price,
                  const QString& warrantType) {
    // The price is compared as a number, not as text: "20400" and "20400.00" both give 20400 and
    // so the same key. 17 significant digits keep different doubles apart. A price that is no
    // number counts as 0.
    return QStringList{kind, type, month, QString::number(price.toDouble(), 'g', 17), warrantType}.join(u'|');
}

QStringList importDescription() {
    // The parameter changes just the hint for the first column; its default "0" asks for the
    // internal market number.
    const QString market = GetSysParameter(60520, QStringLiteral("0"));
    return {QStringLiteral("支持文件类型:EXCEL文件(*.xls、*.xlsx)"),
            QStringLiteral("   "),
            QStringLiteral("格式要求："),
            QStringLiteral("    第一行    ：字段名(如交易市场 合约品种 合约年月 行权价 合约类别)"),
            QStringLiteral("    第二行开始：具体合约规则数据(每个字段必填) "),
            QStringLiteral("   "),
            QStringLiteral("字段格式:(按EXCEL中列的序号匹配字段,每个字段必填)"),
            market == u"1"   ? QStringLiteral("    市场代码：第一列 (如:XSHG)   ")
            : market == u"2" ? QStringLiteral(" 市场ISO代码：第一列 (如:XSHG)   ")
                             : QStringLiteral("    市场内部编号：第一列  (如: Y )   "),
            QStringLiteral("    合约品种    ：第二列  (如: HSIO) "),
            QStringLiteral("    合约年月    ：第三列  (如：201712)"),
            QStringLiteral("    行权价      ：第四列  (如：20400)"),
            QStringLiteral("    合约类别    ：第五列  (如：0-期货、1-认购、2-认沽)")};
}

/// The checks of a row in their order: the failure text of the first that fails, else "" with the row's kind
/// number and contract type. The market column is always the internal market number.
QString checkRow(const TDetailRow& row, QString& kind, QString& type) {
    // The fragment starts with " and", so it can only follow an existing where condition; both
    // kind queries below append it.
    const QString market = QStringLiteral(" and c_market_no=") + QuotedStr(row.market);
    // A market of country CN is refused with the same message as an unknown number. So is one
    // whose country is null, because the SQL comparison is then not true.
    if (ExecuteSQL(QStringLiteral("select Count(1) from TMarketInfo where vc_country_no <> 'CN' and c_market_no=") +
                   QuotedStr(row.market))
            .toInt() == 0) {
        return row.market + QStringLiteral(":市场内部编号不存在!");
    }
    const auto kinds = ExecuteSQLQuery(QStringLiteral("select l_kind_no from TFUTUREKIND where vc_kind_code =") +
                                       QuotedStr(row.kindCode) + market);
    // No row and an empty kind number are treated alike: the kind does not exist.
    kind = kinds->Eof() ? QString() : kinds->Fields(0)->AsString();
    if (kind.isEmpty()) {
        return row.market + QStringLiteral(":市场内部编号的") + row.kindCode + QStringLiteral(":合约品种不存在!");
    }
    // This test runs before the month rule so that a text such as "abc" is reported as no number,
    // while 201713 gets the message about a wrong month.
    if (!IsSqlNumber(row.month)) {
        return row.month + QStringLiteral(":合约年月应该为实数!");
    }
    // The month rule of the edit dialog: a month part of 13 is no month.
    if (!IsContractMonth(row.month)) {
        return QStringLiteral("检查到合约月份[") + row.month + QStringLiteral("]有误,请重新输入！");
    }
    if (!IsSqlNumber(row.price)) {
        return row.price + QStringLiteral(":行权价应该为实数!");
    }
    // The sheet has no contract type column, so the type is derived from the call/put code: 0
    // gives type 1, 1 and 2 give type 2. Another code, say 7, is passed on unchanged as the type,
    // and the query below decides whether the kind has it.
    type = row.warrantType == u"0"                              ? QStringLiteral("1")
           : row.warrantType == u"1" || row.warrantType == u"2" ? QStringLiteral("2")
                                                                : row.warrantType;
    if (ExecuteSQL(QStringLiteral("select Count(1) from TFUTUREKIND where vc_kind_code =") + QuotedStr(row.kindCode) +
                   market + QStringLiteral(" and c_type=") + QuotedStr(type))
            .toInt() == 0) {
        return row.market + QStringLiteral(":市场内部编号的") + row.kindCode + QStringLiteral(":合约品种的") +
               row.warrantType + QStringLiteral(":合约类别不存在!");
    }
    return QString();
}

} // namespace

// Collects the keys of the listed details, then checks and inserts the sheet row by row. A row
// that fails its check is recorded and the run goes on; an exception ends the run. Leaving the
// import dialog without accepting it writes no log row.
void TContractRuleDetailInfoSetFrameForm::btnImportClick() {
    if (!CanEdit) {
        return;
    }
    TImportForm importForm(this);
    importForm.ShowImportType(false);
    importForm.SetFilter(QStringLiteral("Excel 文件(*.xls)|*.xls|Excel 文件(*.xlsx)|*.xlsx"));
    importForm.SetDescription(importDescription());
    if (importForm.ShowModal() != QDialog::Accepted) {
        return;
    }
    // The sheet is opened before the grid is frozen, so an exception here needs no call of finish
    // and leaves no log row.
    const std::unique_ptr<mavu::office::SheetReader> sheet =
        mavu::office::openSheet(importForm.GetFileName(), QString());
    // Starts with the details in the list and grows with each insert, so a row repeated within the
    // sheet is recognised as well. With an inactive query it starts empty.
    QSet<QString> shown;
    const auto field = [this](const char* name) {
        return queryInfo->FieldByName(QString::fromLatin1(name))->AsString();
    };
    if (queryInfo->Active()) {
        for (queryInfo->First(); !queryInfo->Eof(); queryInfo->Next()) {
            shown.insert(detailKey(field("L_KIND_NO"), field("C_TYPE"), field("VC_CONTRACT_MONTHS"),
                                   field("EN_EXERCISE_PRICE"), field("C_WARRANT_TYPE")));
        }
    }
    TImportResultForm result(this);
    TfrmProgressBar progress(this);
    progress.setWindowTitle(QStringLiteral("执行进度"));
    // The position is set to the sheet row number, so the bar starts at 2 for the first data row
    // and reaches Max at the last row.
    progress.Max = sheet->lastRow();
    progress.Position = 0;
    progress.show();
    progress.UpdateProgress();
    int successes = 0;
    int failures = 0;
    // The counters are captured by reference, so the text shows their values at the moment of the
    // call and not those at the definition.
    const auto writeLog = [&] {
        WriteOperateLog(5, QStringLiteral("合约规则明细导入"),
                        QStringLiteral("合约规则明细批量导入成功") + QString::number(successes) +
                            QStringLiteral("条，失败") + QString::number(failures) + QStringLiteral("条"));
    };
    // The grid stays frozen while the rows are read; the log row is written however the run ends.
    const auto finish = [&] {
        queryInfo->EnableControls();
        progress.close();
        writeLog();
    };
    queryInfo->DisableControls();
    try {
        // Row 1 holds the titles. A sheet with no further row skips the loop, and the log row then
        // reports 0 and 0.
        for (int i = 2; i <= sheet->lastRow(); ++i) {
            const TDetailRow row{sheet->cell(i, 1).trimmed(), sheet->cell(i, 2).trimmed(), sheet->cell(i, 3).trimmed(),
                                 sheet->cell(i, 4).trimmed(), sheet->cell(i, 5).trimmed()};
            // Both are filled by checkRow and are used below only when it returns no failure text.
            QString kind;
            QString type;
            const QString failure = checkRow(row, kind, type);
            if (!failure.isEmpty()) {
                result.AddFail(failure);
                ++failures;
            } else {
                WriteHostLog(5, QStringLiteral("btnImportClick-i:") + QString::number(i));
                const QString key = detailKey(kind, type, row.month, row.price, row.warrantType);
                // A detail that is already known is not inserted again but still counts as a
                // success below, so the success count can be higher than the number of rows
                // written.
                if (!shown.contains(key)) {
                    ExecuteSQLCmd(QStringLiteral("insert into TMAVUCONTRACTRULEDETAIL (L_KIND_NO,C_TYPE,"
                                                 "VC_CONTRACT_MONTHS,EN_EXERCISE_PRICE,C_WARRANT_TYPE) values (") +
                                  ColumnLiteral(false, kind) + u',' + QuotedStr(type) + u',' + QuotedStr(row.month) +
                                  u',' + ColumnLiteral(false, row.price) + u',' + QuotedStr(row.warrantType) + u')');
                    // Added after the insert, so a key enters the set only once its statement has
                    // run without an exception.
                    shown.insert(key);
                }
                result.AddSuccess(1);
                ++successes;
            }
            progress.Position = i;
            progress.UpdateProgress();
        }
    } catch (...) {
        // The rows written so far stay, counted in the log row, and the error reaches the operator.
        finish();
        // Shows the rows inserted before the error; the result window is skipped on this path
        // because the exception is passed on.
        RefreshQuery();
        throw;
    }
    // The grid is released and the progress window closed before the modal result window opens;
    // the list is reloaded once that window is closed.
    finish();
    result.ShowModal();
    RefreshQuery();
}
