/*
 * Builds the SQL that replaces a temporary report code by the ISIN in three security tables. The
 * dialog only shows the row; the work hangs on its hidden date and the shown ISIN, from which the
 * extra SQL is made at saving. Counting queries run immediately while that text is built, and
 * their results decide which statements go into it.
 */
#include "basedata/securities/history/MAVUModReportCodeEdit.h"

#include <algorithm>
#include <utility>

#include <QFormLayout>

#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmEdit.h"

namespace {

/// Fills a pattern's "%s" comparison, "%d" date and quoted "'%s'" ISIN in one pass over the pattern, so that
/// nothing filled in is read as a placeholder again; the ISIN goes in through the quoting routine.
QString filled(const QString& pattern, const QString& comparison, int date, const QString& isin) {
    // The quoted placeholder includes its quotation marks because QuotedStr supplies its own.
    // Scanning from the left meets the opening mark first, so the "%s" inside is not mistaken for
    // the comparison.
    const QList<std::pair<QString, QString>> placeholders = {{QStringLiteral("'%s'"), QuotedStr(isin)},
                                                             {QStringLiteral("%s"), comparison},
                                                             {QStringLiteral("%d"), QString::number(date)}};
    QString text;
    for (qsizetype at = 0; at < pattern.size();) {
        const auto found = std::find_if(placeholders.begin(), placeholders.end(), [&](const auto& placeholder) {
            return QStringView(pattern).sliced(at).startsWith(placeholder.first);
        });
        if (found == placeholders.end()) {
            text += pattern[at++];
        } else {
            text += found->second;
            // The scan moves past the placeholder in the pattern and never looks at the inserted
            // text, so an ISIN containing "%d" stays as it is.
            at += found->first.size();
        }
    }
    return text;
}

TQmEdit* readOnlyEdit(QWidget* parent, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(parent, name, keyword);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

QString BuildCodeSwitchSQL(const QString& table, int dealDate, const QString& isin) {
    const QString count = QStringLiteral("select count(*) from ") + table + QStringLiteral(" a ") +
                          QStringLiteral("where a.c_market_no = '8' and a.vc_report_code %s a.vc_international_code ") +
                          QStringLiteral("and a.l_date = %d and a.vc_international_code = '%s'");
    const QString remove = QStringLiteral("delete from ") + table + QStringLiteral(" a ") +
                           QStringLiteral("where a.c_market_no = '8' and a.vc_report_code = a.vc_international_code ") +
                           QStringLiteral("and a.l_date = %d and vc_international_code = '%s';");
    const QString update =
        QStringLiteral("update ") + table + QStringLiteral(" a set vc_report_code = a.vc_international_code ") +
        QStringLiteral("where a.c_market_no = '8' and a.vc_report_code <> a.vc_international_code ") +
        QStringLiteral("and a.l_date = %d and vc_international_code = '%s';");
    const QString market = QStringLiteral("8");
    QString sql;
    // The deal date and three earlier trading days are handled separately, since each date may
    // hold a different mix of rows.
    for (const int date : {dealDate, GetTradeDate(dealDate, -1, market, 2, 0), GetTradeDate(dealDate, -2, market, 2, 0),
                           GetTradeDate(dealDate, -3, market, 2, 0)}) {
        // With one row under a temporary code and one under the ISIN, both counts are 1 and a
        // delete followed by an update is written. With the temporary row alone only the update is
        // written, and with the ISIN row alone nothing is.
        const bool otherCode = ExecuteSQL(filled(count, QStringLiteral("<>"), date, isin)).toInt() > 0;
        if (otherCode && ExecuteSQL(filled(count, QStringLiteral("="), date, isin)).toInt() > 0) {
            // The delete must precede the update: afterwards the switched rows would match its
            // condition too and be removed with the old ones.
            sql += filled(remove, QString(), date, isin);
        }
        if (otherCode) {
            sql += filled(update, QString(), date, isin);
        }
    }
    return sql;
}

TfrmMAVUModReportCodeEdit::TfrmMAVUModReportCodeEdit(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtInternationalCode(readOnlyEdit(pnlCtl, "edtInternationalCode", "VC_INTERNATIONAL_CODE")),
      edtReportCode(readOnlyEdit(pnlCtl, "edtReportCode", "VC_REPORT_CODE")),
      edtStockName(readOnlyEdit(pnlCtl, "edtStockName", "VC_STOCK_NAME")),
      edtDate(readOnlyEdit(pnlCtl, "edtDate", "L_DATE")),
      edtInterCode(readOnlyEdit(pnlCtl, "edtInterCode", "VC_INTER_CODE")) {
    setObjectName(QStringLiteral("frmMAVUModReportCodeEdit"));
    // The date and internal code stay bound although hidden, and the date is read back when the
    // SQL is built.
    edtDate->hide();
    edtInterCode->hide();
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("ISIN代码:"), edtInternationalCode);
    layout->addRow(QStringLiteral("临时代码:"), edtReportCode);
    layout->addRow(QStringLiteral("证券名称:"), edtStockName);
}

QString TfrmMAVUModReportCodeEdit::GetModifyExtraSQL() {
    const int date = edtDate->GetAsString().toInt();
    const QString isin = edtInternationalCode->GetAsString();
    QString sql;
    // Each table is examined on its own, so a date may need a delete in one and nothing in
    // another. If no row differs anywhere, the result is empty.
    for (const char* table : {"tstockmarketinfo", "tstockinfo", "thisstockinfo"}) {
        sql += BuildCodeSwitchSQL(QString::fromLatin1(table), date, isin);
    }
    return sql;
}
