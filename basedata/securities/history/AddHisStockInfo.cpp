/*
 * Fills gaps in a security's daily history by copying its present tstockinfo row into
 * thisstockinfo. The dialog supplies the security and a start date, and FillStockHistory walks the
 * days up to the current init date. Each day is committed by itself, so a failure on one day
 * leaves the others in place. Failures are logged and reported through the result, from which the
 * dialog decides whether to show a message.
 */
#include "basedata/securities/history/AddHisStockInfo.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "basedata/securities/CatalogueColumns.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

/// The calendar date of a yyyymmdd date.
QDate dateOf(int date) {
    // Splits by division: 20240315 gives 2024, then 202403 % 100 = 3, then 15.
    return QDate(date / 10000, date / 100 % 100, date % 100);
}

} // namespace

// Handles the days from start up to but not including end. When start is not before end no row is
// written, yet the closing log entry is still made.
THisFillResult FillStockHistory(const QString& interCode, const QString& market, int start, int end) {
    // The same column text serves the insert and the select, which keeps the values in line with
    // their columns. l_date is excluded because each day supplies its own.
    const QString columns =
        CatalogueColumns(QStringLiteral("select column_name from user_tab_columns  where table_name = "
                                        "UPPER('thisstockinfo') and column_name <> UPPER('l_date')  order by "
                                        "column_name "),
                         QStringLiteral("THISSTOCKINFO"));
    const QString x = QuotedStr(interCode);
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    THisFillResult result;
    // The step goes through DateIntAddDays because adding 1 to the number would fail at a month's
    // end: 20240131 + 1 is no date.
    for (int day = start; day < end; day = DateIntAddDays(day, 1)) {
        const QString d = QString::number(day);
        // The market calendar is asked first, so the count query runs only for trading days. Days
        // that already have a row are skipped, so existing history is not overwritten and a second
        // run fills only what is still absent.
        if (!IsMarketTradeDay(day, market) ||
            ExecuteSQL(QStringLiteral("select count(*) from thisstockinfo where vc_inter_code = ") + x +
                       QStringLiteral(" and l_date=") + d)
                    .toInt() != 0) {
            continue;
        }
        const QString sql =
            QStringLiteral("begin    insert into thisstockinfo(l_date,") + columns + QStringLiteral(") select ") + d +
            u',' + columns + QStringLiteral(" from tstockinfo where ") + QStringLiteral("      vc_inter_code=") + x +
            u';' + QStringLiteral("  commit; exception when others then rollback; raise;") + QStringLiteral("end;");
        try {
            query.SQL().Clear();
            query.SQL().Add(sql);
            query.ExecSQL();
            result.filled.append(d);
        } catch (const MavuError& error) {
            // Marks the whole run as failed but lets the loop go on to the next day.
            result.failed = true;
            const QString text =
                QStringLiteral("错误信息：") + error.message() + QStringLiteral(",出错SQL：") + sql + u';';
            WriteHostLog(1, QStringLiteral("补全历史行情出错") + text);
            WriteOperateLog(5, QStringLiteral("补全历史行情出错"), text);
        }
    }
    WriteOperateLog(5, QStringLiteral("补全历史行情"),
                    QStringLiteral("补全证券代码[") + interCode + QStringLiteral("]在[") + QString::number(start) +
                        u',' + QString::number(end) + QStringLiteral(")期间的历史行情. 需要补全的交易日有") + u'[' +
                        result.filled.join(u',') + u']');
    return result;
}

TAddStockHisInfo::TAddStockHisInfo(QWidget* owner)
    : TQMForm(owner), fmStockCode(new TfmWzStockCode(this)), dtpBeginDate(new TQmDateTimePicker(this)),
      btnOk(button(this, "btnOk", "确定(&O)")), btnCancel(button(this, "btnCancel", "取消(&C)")) {
    setObjectName(QStringLiteral("AddStockHisInfo"));
    setWindowTitle(QStringLiteral("补全历史行情"));
    fmStockCode->setObjectName(QStringLiteral("fmStockCode"));
    fmStockCode->setAllowEmpty(false);
    fmStockCode->SetCheckExist(true);
    fmStockCode->SetCodeLength(20);
    dtpBeginDate->setObjectName(QStringLiteral("dtpBeginDate"));
    const int latest = GetCachedLastInitDate();
    dtpBeginDate->SetDateInt(latest);
    // The latest selectable date is set on the inner edit, which is looked up by name; if it is
    // not found, no upper limit is set here.
    if (auto* edit = dtpBeginDate->findChild<QDateTimeEdit*>(QStringLiteral("edit"))) {
        edit->setMaximumDate(dateOf(latest));
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("证券代码:"), fmStockCode);
    form->addRow(QStringLiteral("开始日期:"), dtpBeginDate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TAddStockHisInfo::btnOkClick() {
    if (!fmStockCode->validate()) {
        return;
    }
    const RStockInfo stock = fmStockCode->Stock();
    const THisFillResult result =
        FillStockHistory(stock.vc_inter_code, stock.c_market_no, dtpBeginDate->DateInt(), GetInitDate());
    if (result.failed) {
        ShowInfoBox(QStringLiteral("补全历史行情过程中有错误，具体查看操作日志！"));
    }
    // Accepts even after failures, so that the calling frame refreshes and shows the days that
    // were filled.
    accept();
}
