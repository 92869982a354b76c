// The security frame's batch review: ticking pending review rows and approving or refusing them in one go.
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "basedata/securities/CatalogueColumns.h"
#include "basedata/securities/SecurityNotices.h"
#include "basedata/securities/stockinfo/StockInfoSetFrame.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/CheckConfirm.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ReviewTicks.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

/// The copied columns: every column of TSTOCKINFO but the order book, the quotes, the two dates and the key.
const QString kCopiedColumnsSQL = QStringLiteral(
    "select column_name from user_tab_columns  where table_name = 'TSTOCKINFO'  and column_name not in "
    "('EN_BUY_PRICE1', 'L_BUY_AMOUNT1','EN_BUY_PRICE2','L_BUY_AMOUNT2','EN_BUY_PRICE3','L_BUY_AMOUNT3'  "
    ",'EN_BUY_PRICE4','L_BUY_AMOUNT4','EN_BUY_PRICE5','L_BUY_AMOUNT5','EN_SALE_PRICE1', "
    "'L_SALE_AMOUNT1','EN_SALE_PRICE2'  ,'L_SALE_AMOUNT2','EN_SALE_PRICE3','L_SALE_AMOUNT3','EN_SALE_PRICE4',"
    "'L_SALE_AMOUNT4','EN_SALE_PRICE5','L_SALE_AMOUNT5'  ,'EN_LAST_PRICE','EN_MAX_PRICE','EN_MIN_PRICE',"
    "'EN_AVG_PRICE','EN_REFERENCE_PRICE','EN_UPLIMITED_PRICE'  ,'EN_DOWNLIMITED_PRICE','C_STOP_FLAG',"
    "'EN_YIELD_RATIO','EN_YESTERDAY_CLOSE_PRICE','EN_OPEN_PRICE'  ,'L_DATE','L_ADD_DATE','L_VIRTUAL_KEY')  "
    "order by column_name ");

// The text begins with a comma so it can be appended directly to the copied columns. Those leave
// out each of these names; a name present in both lists would occur twice in the insert, which
// Oracle rejects.
const QString kQuoteColumns =
    QStringLiteral(",EN_LAST_PRICE,EN_MAX_PRICE,EN_MIN_PRICE,EN_AVG_PRICE,EN_REFERENCE_PRICE,EN_UPLIMITED_PRICE,"
                   "EN_DOWNLIMITED_PRICE,C_STOP_FLAG,EN_YIELD_RATIO,EN_YESTERDAY_CLOSE_PRICE,EN_OPEN_PRICE");

QString textOf(const TQmDataSet* row, const char* name) {
    return row->FieldByName(QString::fromLatin1(name))->AsString();
}

QString notPending(const TQmDataSet* row) {
    return QStringLiteral("复核记录[") + textOf(row, "L_INPUT_NO") + QStringLiteral("]已不是待复核状态");
}

} // namespace

void TStockInfoSetFrameForm::connectBatchCheck() {
    dbgridEhChkInfo->setPopupMenu(pmselect);
    // The existing connections to this frame are dropped first, otherwise one click would run both
    // the earlier handler and the batch-aware one. The double click below is treated alike.
    disconnect(btnCheck, &QToolButton::clicked, this, nullptr);
    connect(btnCheck, &QToolButton::clicked, this, reported([this] { btnCheckClick(); }));
    disconnect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, reported([this] { dbgridEhChkInfoDblClick(); }));
    dbgridEhChkInfo->OnCellClick = [this](int column) { dbgridEhChkInfoCellClick(column); };
    dbgridEhChkInfo->OnKeyPress = [this](QChar& key) {
        const int column = dbgridEhChkInfo->currentIndex().column();
        if ((key == u'0' || key == u'1') &&
            dbgridEhChkInfo->Columns().value(column).FieldName.compare(kReviewTick, Qt::CaseInsensitive) == 0) {
            fltfldChkInfoISCHECKSetText(QString(key));
            // Clearing the key marks it as consumed, so the grid does not also treat the digit as
            // input.
            key = QChar();
        }
    };
    ConnectTickMenu(this, mniSelectAll, mniNoneSelect, mniNotSelect,
                    [this](int (*change)(int)) { changeTicks(change); });
}

bool TStockInfoSetFrameForm::tickingAllowed() const {
    // Ticks belong to the review list on the second tab; on another tab, or with a closed or empty
    // list, tick changes are ignored.
    return pgClient->currentIndex() == 1 && queryChkInfo->Active() && queryChkInfo->RecordCount() > 0;
}

void TStockInfoSetFrameForm::changeTicks(int (*change)(int tick)) {
    if (!tickingAllowed()) {
        return;
    }
    // ChangeReviewTicks returns the change in the number of ticked rows, which keeps CheckedCount
    // in step without counting again. Each path that alters a tick has to do the same, as
    // btnCheckClick relies on the counter.
    CheckedCount += ChangeReviewTicks(*queryChkInfo, change);
}

void TStockInfoSetFrameForm::dbgridEhChkInfoCellClick(int column) {
    if (tickingAllowed()) {
        CheckedCount += ClickReviewTick(*dbgridEhChkInfo, *queryChkInfo, column);
    }
}

void TStockInfoSetFrameForm::fltfldChkInfoISCHECKSetText(const QString& text) {
    if (!tickingAllowed()) {
        return;
    }
    const int old = int(queryChkInfo->FieldByName(kReviewTick)->AsInteger());
    // Only a row whose check flag is "1" can be ticked; for another row typing "1" clears the
    // tick.
    const int tick = textOf(queryChkInfo, "C_CHECK_FLAG") == u"1" && text == u"1" ? 1 : 0;
    SetReviewTick(*queryChkInfo, tick);
    // The counter moves by the difference between new and old tick: 0 to 1 adds one, 1 to 1 adds
    // nothing, and 1 to 0 takes one away.
    CheckedCount += (tick == 1 ? 1 : 0) - (old == 1 ? 1 : 0);
}

void TStockInfoSetFrameForm::dbgridEhChkInfoDblClick() {
    changeTicks(TickNone);
    // The double click obeys the same limits as the review button, so it does nothing for a user
    // whose button is hidden or disabled. It calls the base method directly and thereby stays a
    // single review.
    if (queryChkInfo->Active() && !queryChkInfo->Eof() && btnCheck->isVisible() && btnCheck->isEnabled()) {
        TfmBaseMgntTemplateFrame::btnCheckClick();
    }
}

void TStockInfoSetFrameForm::btnCheckClick() {
    // A batch needs at least two ticks. With one or none the ticks are cleared and the base class
    // reviews in its usual way.
    if (CheckedCount > 1) {
        batchCheck();
        return;
    }
    changeTicks(TickNone);
    TfmBaseMgntTemplateFrame::btnCheckClick();
}

void TStockInfoSetFrameForm::batchCheck() {
    // Unless parameter 30301 is on, nobody may review their own entry. A single such row among the
    // ticked ones stops the whole batch before anything is written. The numbers are compared as
    // integers, so "0012" and "12" are the same operator.
    if (!GetSysParameter(30301, false)) {
        const QString login = GetLoginOperNo();
        for (queryChkInfo->First(); !queryChkInfo->Eof(); queryChkInfo->Next()) {
            if (queryChkInfo->FieldByName(kReviewTick)->AsInteger() == 1 &&
                textOf(queryChkInfo, "L_INPUT_OPERATOR").toInt() == login.toInt()) {
                ShowErrorBox(QStringLiteral("不能复核自己录入的记录"));
                return;
            }
        }
    }
    TfrmCheckConfirm confirm(this);
    confirm.setWindowTitle(QStringLiteral("证券资料批量复核"));
    confirm.lblDescrible->setText(QStringLiteral("当前正在进行证券资料批量复核操作"));
    confirm.resize(confirm.width() + 20, confirm.height());
    const int answer = confirm.ShowModal();
    // Yes approves with flag "2" and No refuses with "3"; closing the dialog in another way
    // changes nothing.
    if (answer == mavu::host::MbResult::Yes) {
        applyChecks(QStringLiteral("2"));
    } else if (answer == mavu::host::MbResult::No) {
        applyChecks(QStringLiteral("3"));
    }
}

void TStockInfoSetFrameForm::applyChecks(const QString& flag) {
    bool ticked = false;
    // The rows themselves are searched, not the counter, and the search ends at the first ticked
    // one.
    for (queryChkInfo->First(); !queryChkInfo->Eof() && !ticked; queryChkInfo->Next()) {
        ticked = queryChkInfo->FieldByName(kReviewTick)->AsInteger() == 1;
    }
    if (!ticked) {
        ShowInfoBox(QStringLiteral("请选择您要%1的记录!").arg(QStringLiteral("复核")));
        return;
    }
    // The question is asked once for the whole batch and only for an approval. Cancel leaves
    // before any row is touched, and No is the preselected button. The answer matters only for
    // modified securities, since an added one takes its quotes from the review row regardless.
    bool overwriteQuotes = false;
    if (flag == u"2") {
        using namespace mavu::host;
        const int answer = UiDriver::instance().messageBox(
            QStringLiteral("行情数据（最新价、最高价、最低价、平均价、参考价、涨停板价、跌停板价、停牌标志、收益率、"
                           "昨收盘价、今开盘价）是否确定用复核表值覆盖正式表值?\r\n点击'是'则以上行情字段以复核表值进行"
                           "更新,'否'则行情字段值不会被更新到正式表"),
            QStringLiteral("证券行情修改复核提示"),
            MbFlag::YesNoCancel | MbFlag::IconQuestion | MbFlag::DefaultButton2);
        if (answer != MbResult::Yes && answer != MbResult::No) {
            return;
        }
        overwriteQuotes = answer == MbResult::Yes;
    }
    try {
        // The column list is read once and reused for each row. If this fails, the outer handler
        // reports it and no row is processed.
        const QString columns = CatalogueColumns(kCopiedColumnsSQL, QStringLiteral("TSTOCKINFO"));
        for (queryChkInfo->First(); !queryChkInfo->Eof(); queryChkInfo->Next()) {
            // Pending events are handled between rows so that the window keeps responding during a
            // long batch.
            QCoreApplication::processEvents();
            if (queryChkInfo->FieldByName(kReviewTick)->AsInteger() != 1) {
                continue;
            }
            // An error is caught per row: if the second of three ticked rows fails, it is reported
            // and the third is still processed.
            try {
                applyCheckRow(flag, overwriteQuotes, columns);
            } catch (const MavuError& error) {
                ShowInfoBox(QStringLiteral("复核出错！") + error.message());
            }
        }
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("复核出错！") + error.message());
    }
    // RefreshQuery works on the list that ListMode names, so the mode is switched to reload both
    // lists and then put back. This also happens after errors, because earlier rows may already
    // have been decided.
    const QString mode = ListMode;
    for (const QString& list : {QStringLiteral("1"), QStringLiteral("2")}) {
        ListMode = list;
        RefreshQuery();
    }
    ListMode = mode;
    CheckedCount = 0;
}

// Decides the review row the cursor stands on. The SQL is prepared first, then the entry is
// claimed, and only a successful claim lets the change run; log, messages and valuation follow. A
// refusal prepares no change to the security and ends after its log entry.
void TStockInfoSetFrameForm::applyCheckRow(const QString& flag, bool overwriteQuotes, const QString& columns) {
    const QString inputNo = ColumnLiteral(false, textOf(queryChkInfo, "L_INPUT_NO"));
    const QString kind = textOf(queryChkInfo, "C_INPUT_FLAG");
    const QString assetClass = textOf(queryChkInfo, "C_ASSET_CLASS");
    const QString stockType = textOf(queryChkInfo, "C_STOCK_TYPE");
    const QString interCode = textOf(queryChkInfo, "VC_INTER_CODE");
    const QString market = textOf(queryChkInfo, "C_MARKET_NO");
    const QString report = textOf(queryChkInfo, "VC_REPORT_CODE");
    const QString described = QStringLiteral("证券资料:[证券内码:") + interCode + QStringLiteral(",证券名称:") +
                              textOf(queryChkInfo, "VC_STOCK_NAME") + QStringLiteral(",交易市场:") + market + u']';
    const QString x = QuotedStr(interCode);
    const QString date = ColumnLiteral(false, GetInitDateStr());
    const bool approve = flag == u"2";
    const bool valuation = approve && ValuationWanted(assetClass, stockType);
    QString statements;
    QString logText;
    QStringList dependentNotices;
    QString block;
    QString serial;
    if (approve && kind == u"1") {
        // The two dates are missing from the copied columns and are set to the initialisation
        // date. The same column text serves the insert and the select, so the positions agree.
        statements = QStringLiteral(" insert into tstockinfo (L_DATE,L_ADD_DATE,") + columns + kQuoteColumns +
                     QStringLiteral(") select ") + date + u',' + date + u',' + columns + kQuoteColumns +
                     QStringLiteral(" from  TCHECKSTOCKINFO where L_INPUT_NO=") + inputNo + u';' +
                     GetStockMarketInfoSQL(interCode);
        logText = QStringLiteral("增加") + described;
    } else if (approve && kind == u"3") {
        // Without the quote columns the update leaves the security's present prices and stop flag
        // untouched.
        const QString copied = columns + (overwriteQuotes ? kQuoteColumns : QString());
        // The market row of the entry's date is deleted after the security is updated, and the SQL
        // from GetTableMarketInfoSQL comes last, when tstockinfo already has the new values.
        statements = QStringLiteral(" update tstockinfo set (") + copied + QStringLiteral(")=(select ") + copied +
                     QStringLiteral(" from TCHECKSTOCKINFO where L_INPUT_NO=") + inputNo +
                     QStringLiteral(") where VC_INTER_CODE=") + x + u';' +
                     QStringLiteral(" delete from tstockmarketinfo where vc_inter_code = ") + x +
                     QStringLiteral(" and l_date = ") + ColumnLiteral(false, textOf(queryChkInfo, "L_DATE")) + u';' +
                     GetTableMarketInfoSQL(interCode, QStringLiteral("tstockinfo"), QStringLiteral("1=1"));
        logText = QStringLiteral("修改") + described;
    } else if (approve && kind == u"2") {
        // Read while the security and its rows exist; sent and run only once the clean-up removed them.
        dependentNotices = DependentRowNotices(interCode, market, report);
        // For a deletion the valuation is prepared here, while the security still exists; for the
        // other kinds it has to wait until the change is made.
        if (valuation) {
            BuildStockValuation(interCode, assetClass, stockType, QStringLiteral("3"), block, serial);
        }
        logText = QStringLiteral("删除") + described;
    }
    // The added condition makes the update take effect only while the entry can still be decided,
    // so of two reviewers deciding the same entry only one obtains it.
    const QString claim = QStringLiteral(" update tcheck set l_check_date = ") + date + u',' +
                          QStringLiteral(" l_check_time = ") + ColumnLiteral(false, GetServerTimeStr()) + u',' +
                          QStringLiteral(" l_check_operator = ") + ColumnLiteral(false, GetLoginOperNo()) + u',' +
                          QStringLiteral(" c_check_flag = ") + QuotedStr(flag) +
                          QStringLiteral(" where l_input_no = ") + inputNo + CheckDecisionConditionSQL();
    QString failure;
    // The clean-up cannot be undone: it runs only once the decision holds the entry.
    const TClaimResult result = ExecClaimed(claim, [&] {
        if (approve && kind == u"2") {
            // A clean-up failure returns false, which abandons the decision, and its text is kept
            // for the message shown below.
            failure = SecurityRightsCleanUpFailure(interCode, interCode);
            if (!failure.isEmpty()) {
                return false;
            }
        }
        if (!statements.isEmpty()) {
            // The block commits the statements together or rolls all of them back. Raising the
            // error again lets it reach the caller, so no success is logged for a failed change.
            ExecuteSQLCmd(QStringLiteral("begin ") + statements +
                          QStringLiteral(" commit; exception when others then rollback; raise; end;"));
        }
        return true;
    });
    if (result == TClaimResult::NotClaimed) {
        // The reason is looked up after the failed claim; when none is found, the text names the
        // entry as no longer pending. The exception ends this row only.
        const QString refusal = CheckDecisionRefusal(textOf(queryChkInfo, "L_INPUT_NO"), EntityCaption);
        throw MavuError(refusal.isEmpty() ? notPending(queryChkInfo) : refusal);
    }
    if (result == TClaimResult::Abandoned) {
        // An abandoned deletion is reported without an exception, and neither a log entry nor a
        // message to other clients follows.
        ShowInfoBox(failure);
        return;
    }
    if (!approve) {
        WriteOperateLog(5, QStringLiteral("证券资料,[复核拒绝]"), QString());
        return;
    }
    WriteOperateLog(5, QStringLiteral("证券资料,[复核通过]"), logText);
    // Clients are notified only now that the change is in the database. For a deletion the notices
    // of dependent rows go out before that of the security itself, whose report code and market
    // are sent along from the values read at the start.
    if (kind == u"3") {
        sendModifiedNotices(interCode);
        AdjustInstructions(interCode);
    } else if (kind == u"1") {
        SysSendMsg(QStringLiteral("tstockinfo|") + interCode, 1);
    } else if (kind == u"2") {
        SendDeletedNotices(dependentNotices);
        SysSendMsg(QStringLiteral("TStockInfo|") + interCode + u'|' + report + u'|' + market, 2);
    }
    if (valuation && kind != u"2") {
        // An added security is valued with "1" and a modified one with "2", matching the "3" used
        // for a deletion above. Building it at this point lets it work on the stored new data.
        BuildStockValuation(interCode, assetClass, stockType, kind == u"1" ? QStringLiteral("1") : QStringLiteral("2"),
                            block, serial);
    }
    // Each approval arrives here; when no valuation is wanted, both texts are still empty.
    RunStockValuation(block, serial);
}
