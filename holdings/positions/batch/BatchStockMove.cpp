/*
 * Moves holdings in bulk from several source asset units into one target combi, as the
 * stock-specific part of the move form TfrmBaseMove. Choosing the target combi reloads the source
 * units; copyLeftToRight then turns a source unit into one row per transferable holding, with
 * amount, cost and profit scaled by its ratio. ApplyRatio recalculates such a row, CheckMoveRow
 * warns about zero amounts, and BuildMovePackage packs the rows whose c_check_flag is "1" for
 * svc_move_stock. The target members InFundId, InAssetId and InCombiId are copied into each row,
 * so they must be set before rows are built.
 */
#include "holdings/positions/batch/BatchStockMove.h"

#include <cmath>

#include <QLocale>

#include "common/comm/qmComm.h"
#include "common/messaging/AvailableAmount.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/DataSetFields.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// x cut to cents.
double cutCents(double value) {
    // Cuts toward zero instead of rounding, for losses too: 1.239 becomes 1.23 and -1.239 becomes
    // -1.23.
    return std::trunc(value * 100) / 100;
}

/// The holdings of an asset unit's open combis that the operator may operate, long positions only.
const QString kHoldingsSql = QStringLiteral(
    "select c.vc_report_code, a.vc_inter_code, a.l_basecombi_id l_out_combi_id, a.l_unit_id, b.l_fund_id "
    "l_out_fund_id, a.vc_stockholder_id, a.vc_bind_seat, a.c_invest_type, a.c_position_flag, "
    "a.en_untransfered_invest, a.en_accumulate_profit, c.c_market_no from tunitstock a, tcombi b, tstockinfo c "
    "where a.l_basecombi_id = b.l_combi_id and a.vc_inter_code = c.vc_inter_code and b.l_asset_id = :asset and "
    "nvl(b.c_combi_status,'-1') in ('1','3') and a.c_position_flag = '1' and ");

} // namespace

TfrmBatchStockMove::TfrmBatchStockMove(QWidget* owner) : TfrmBaseMove(owner), cbbCombiIn(new TQmComboBox(this)) {
    setObjectName(QStringLiteral("frmBatchStockMove"));
    setWindowTitle(QStringLiteral("证券批量划转"));
    cbbCombiIn->setObjectName(QStringLiteral("cbbCombiIn"));
    AddTopControl(QStringLiteral("划入组合:"), cbbCombiIn);
    // Covers a choice made in the box; RefreshAssetIn calls cbbCombiInChange itself after it fills
    // the list.
    connect(cbbCombiIn, &TQmComboBox::activated, this, reported([this] { cbbCombiInChange(); }));
}

// The field names must match those copyLeftToRight writes into the target rows. Those rows also
// hold fields without a column here, such as l_total_amount and l_current_amount, which later
// calculations need.
QList<TColumnEh> TfrmBatchStockMove::StockMoveColumns() {
    const QString fund = GetFundCaption();
    return {GridColumn(QStringLiteral("划出") + fund, "l_out_fund_id", 110),
            GridColumn(u"划出资产单元", "l_out_asset_id", 110),
            GridColumn(u"划出组合", "l_out_combi_id", 110),
            GridColumn(QStringLiteral("划入") + fund, "l_in_fund_id", 110),
            GridColumn(u"划入资产单元", "l_in_asset_id", 110),
            GridColumn(u"划入组合", "l_in_combi_id", 110),
            GridColumn(u"证券代码", "vc_inter_code", 80),
            GridColumn(u"投资类型", "c_invest_type", 70),
            GridColumn(u"多空标志", "c_position_flag", 60),
            GridColumn(u"席位代码", "vc_bind_seat", 70),
            GridColumn(u"股东代码", "vc_stockholder_id", 90),
            GridColumn(u"划出比例(%)", "en_ratio", 80).aligned(1),
            GridColumn(u"划出数量", "l_amount", 90).aligned(1),
            GridColumn(u"变动收益", "en_profit", 90).aligned(1),
            GridColumn(u"变动成本", "en_cost", 90).aligned(1),
            GridColumn(u"检查结果", "c_check_flag", 70)};
}

void TfrmBatchStockMove::InitMove() {
    TfrmBaseMove::InitMove();
    ServiceName = QStringLiteral("svc_move_stock");
    // Decides which identifier the source grid shows for an asset unit: 1 shows VC_ASSET_NO, any
    // other value L_ASSET_ID. GetAssetOutSql selects both, so the query doesn't depend on this
    // setting.
    AssetNoMode = GetSysParameter(50907, 0);
    SetOutColumns({GridColumn(u"", "C_CHECK_FLAG", 30), GridColumn(GetFundCaption(), "L_FUND_ID", 60),
                   AssetNoMode == 1 ? GridColumn(u"资产单元编号", "VC_ASSET_NO", 100)
                                    : GridColumn(u"资产单元序号", "L_ASSET_ID", 100),
                   GridColumn(u"资产单元名称", "VC_ASSET_NAME", 200),
                   GridColumn(u"划出比例(%)", "EN_RATIO", 90).aligned(1)});
    dbgTmp->setColumns(StockMoveColumns());
    PaintRowStates(dbgTmp);
}

// Lists the asset units that share the bank account, except the target itself, limited to those
// the operator has rights to. The names between # signs stand for values that are filled in later.
// Each unit starts with en_ratio 100, so a source moves its full T+0 amount unless the ratio is
// changed. A unit with no status counts as '-1' and drops out.
void TfrmBatchStockMove::GetAssetOutSql(QString& sql) {
    sql = QStringLiteral("select t.l_fund_id, t.l_asset_id, t.vc_asset_name, t.vc_asset_no, 0 c_check_flag, "
                         "100.0 en_ratio, '000' vc_currency_no from tasset t where nvl(t.vc_capital_account,' ') = "
                         "#sBankAccount# and t.l_asset_id <> #sInAssetId# and ") +
          qmAssetRightLimitSQL(QStringLiteral("t.l_asset_id"), QStringLiteral("2")) +
          QStringLiteral(" and nvl(t.c_asset_status,'-1') in ('1','3') order by t.l_asset_id");
}

// Fills the target combi box with the open combis of the chosen asset unit that the operator has
// rights to, then selects the first and reloads the source side through cbbCombiInChange.
void TfrmBatchStockMove::RefreshAssetIn(const QString& inAssetId, const QString& bankAccount) {
    // The reload in cbbCombiInChange works with the BankAccount member, so the parameter isn't
    // needed here.
    static_cast<void>(bankAccount);
    const QString sql = QStringLiteral("select a.l_combi_id, a.vc_combi_name, a.vc_combi_no, a.c_combi_status from "
                                       "tcombi a where a.l_asset_id = ") +
                        QString::number(inAssetId.toLongLong()) +
                        QStringLiteral(" and nvl(a.c_combi_status,'-1') in ('1','3') and ") +
                        qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("2")) +
                        QStringLiteral(" order by a.l_combi_id");
    QStringList combis;
    try {
        FillStringsFromSQL(sql, combis, u'|', 0);
    } catch (const std::exception& error) {
        // A failed query is reported and logged but doesn't stop the method; with an empty list it
        // goes on to the placeholder entry below.
        const QString text = QStringLiteral("查找") + GetAssetName(inAssetId) + QStringLiteral("下的组合失败!");
        AddException(text, false);
        WriteHostLog(0, text + QStringLiteral(" sSql:=") + sql + u' ' + errorMessage(error));
    }
    if (combis.isEmpty()) {
        // Keeps the box from being empty. The entry has the same id|name layout as real ones, so
        // cbbCombiInChange then reads "-1" as InCombiId.
        combis.append(QStringLiteral("-1|该资产单元下无组合"));
    }
    cbbCombiIn->SetItems(combis, 0);
    cbbCombiInChange();
}

void TfrmBatchStockMove::cbbCombiInChange() {
    // InCombiId is stored before the source list is reloaded, so whatever follows the reload
    // already sees the new target.
    InCombiId = cbbCombiIn->ColumnText(0).trimmed();
    LoadAssetOut(InAssetId, BankAccount, AssetOutSql);
}

// Works on holdings rows as well as on target rows, because kHoldingsSql gives its columns the
// l_out_ names the target rows use. A new field in this text must exist in both. If a lookup
// fails, a fixed text is returned so that the caller can still finish its own message.
QString TfrmBatchStockMove::getUnitStockDescribe(TQmDataSet* row) {
    try {
        const QString fund = GetFundCaption();
        return QStringLiteral("划出") + fund + u'[' + GetFundName(FieldText(*row, "l_out_fund_id")) +
               QStringLiteral("],划出组合[") + GetCombiName(FieldText(*row, "l_out_combi_id")) +
               QStringLiteral("],证券代码[") + FieldText(*row, "vc_report_code") + QStringLiteral("],股东代码[") +
               FieldText(*row, "vc_stockholder_id") + QStringLiteral("],席位代码[") + FieldText(*row, "vc_bind_seat") +
               QStringLiteral("],投资类型[") + FieldText(*row, "c_invest_type") + u']';
    } catch (const std::exception& error) {
        WriteHostLog(5, QStringLiteral("TfrmBatchStockMove.getUnitStockDescribe 取证券描述信息出现异常\r\n") +
                            errorMessage(error));
        return QStringLiteral("[***********取证券描述信息失败**********]");
    }
}

// Decides whether the holding's stockholder account may be used by the target fund. Each refusal
// is both reported through AddError or AddException and returned in msg, so callers only need to
// collect the text. A failed lookup counts as a refusal.
bool TfrmBatchStockMove::checkStockholder(TQmDataSet* row, const QString& marketNo, QString& msg) {
    try {
        const RStockHolder holder = StockHolderA(FieldText(*row, "vc_stockholder_id"), marketNo);
        // The stockholder's own market takes precedence; the holding's market is used only when
        // the stockholder record has none.
        const QString market = holder.c_market_no.isEmpty() ? marketNo : holder.c_market_no;
        const QString describe = getUnitStockDescribe(row);
        // These two markets are refused before the fund list is looked at, so even a stockholder
        // listed for the target fund doesn't get past this point.
        if (market == u"5" || market == u"6") {
            msg = describe + QStringLiteral("证券市场为") + GetMarketName(market) +
                  QStringLiteral(",暂不支持该市场间划转");
            AddError(msg, false);
            return false;
        }
        const QString target = QString::number(InFundId);
        // The commas around both sides make whole ids match: fund 12 is found in "12,34", but not
        // in "112,34", where a plain search would find it.
        if ((u',' + holder.vc_fund_ids + u',').contains(u',' + target + u',')) {
            return true;
        }
        const QString fund = GetFundCaption();
        const QString targetName = GetFundName(target);
        // For these markets the stockholder's fund list is final. Other markets go on to the
        // permitted markets below and may still pass there.
        if (market == u"1" || market == u"2" || market == u"7") {
            msg = describe + QStringLiteral("股东") + holder.vc_stockholder_name + QStringLiteral("能操作的") + fund +
                  QStringLiteral("只包含(") + holder.vc_fund_ids + QStringLiteral("),故该持仓不能划入") + fund +
                  targetName + QStringLiteral("下的目标资产单元");
            AddError(msg, false);
            return false;
        }
        // The target combi's own list of permitted markets decides; the fund's list is consulted
        // only when the combi has none.
        QString permitted = CombiA(InCombiId.toInt()).vc_permit_market;
        if (permitted.isEmpty()) {
            permitted = FundInfoA(InFundId).vc_permit_market;
        }
        if (permitted.contains(market)) {
            return true;
        }
        msg = describe + QStringLiteral("股东") + holder.vc_stockholder_name + QStringLiteral("投资市场为") +
              GetMarketName(market) + QStringLiteral("不包含在目标") + fund + targetName +
              QStringLiteral("允许投资范围内");
        AddError(msg, false);
        return false;
    } catch (const std::exception& error) {
        msg = errorMessage(error);
        AddException(msg, false);
        return false;
    }
}

// Appends the transferable holdings of one source unit to the target rows. It returns 0 when all
// were taken, 1 when some were refused and -1 when none was appended or an error occurred; for 1
// and -1, msg holds the reasons. An exception in the middle of the loop doesn't remove rows
// already posted.
int TfrmBatchStockMove::copyLeftToRight(TQmDataSet* source, TQmDataSet* target, QString& msg) {
    const QString assetId = FieldText(*source, "L_ASSET_ID");
    const QString name = FieldText(*source, "VC_ASSET_NAME");
    try {
        TQMQuery holdings;
        holdings.setDatabaseName(GetMainDatabaseName());
        // kHoldingsSql ends in "and", so the rights condition has to follow directly before
        // anything else is added.
        const QString sql = kHoldingsSql + qmCombiRightLimitSQL(QStringLiteral("b.l_combi_id"), QStringLiteral("2")) +
                            QStringLiteral(" order by a.l_basecombi_id");
        holdings.SQL().Add(sql);
        holdings.ParamByName(QStringLiteral("asset"))->setAsInteger(assetId.toLongLong());
        WriteHostLog(5, QStringLiteral("取划出证券持仓 Sql：\r\n") + sql);
        holdings.Open();
        if (holdings.IsEmpty()) {
            msg = QStringLiteral("*********") + name + QStringLiteral("下没有可划转的证券持仓！*********");
            AddError(msg, false);
            return -1;
        }
        const int count = holdings.RecordCount();
        AddHint(QStringLiteral("=============资产单元[") + name + QStringLiteral("]下共有") + QString::number(count) +
                    QStringLiteral("个证券持仓============"),
                false);
        // Sized in full beforehand because asked keeps pointers to these elements. Growing the
        // vector while the loop runs could move them and leave those pointers dangling.
        std::vector<QIN_AMOUNT_NEW> requests(static_cast<size_t>(count));
        TInAmountArray asked;
        for (int recNo = 1; recNo <= count; ++recNo) {
            holdings.setRecNo(recNo);
            QIN_AMOUNT_NEW& request = requests[size_t(recNo - 1)];
            request.c_entrust_direction = QStringLiteral("1");
            request.l_basecombi_id = int(FieldFloat(holdings, "l_out_combi_id"));
            request.vc_inter_code = FieldText(holdings, "vc_inter_code");
            request.vc_stockholder_id = FieldText(holdings, "vc_stockholder_id");
            request.vc_seat_no = FieldText(holdings, "vc_bind_seat");
            request.c_invest_type = FieldText(holdings, "c_invest_type");
            asked.push_back(&request);
        }
        TOutAmountArray replies;
        try {
            // All holdings are asked for in one call, and the answers are matched to them by
            // position. Requests must therefore stay in record order, without skipping a holding.
            GetEntrustEnableAmounts(asked, replies, QStringLiteral("0"), -1, -1);
        } catch (const std::exception& error) {
            msg = QStringLiteral("取证券T+0可用失败!\r\n[") + errorMessage(error) + u']';
            AddException(msg, false);
            WriteHostLog(0, QStringLiteral("取证券T+0可用失败![") + errorMessage(error) + u']');
            return -1;
        }
        int appended = 0;
        for (int recNo = 1; recNo <= count; ++recNo) {
            holdings.setRecNo(recNo);
            // If there is no answer for a holding, both amounts stay 0 and the holding is refused
            // by the T+0 test below.
            const QOUT_AMOUNT_NEW* reply =
                size_t(recNo - 1) < replies.size() ? replies[size_t(recNo - 1)].get() : nullptr;
            const double t0 = reply ? reply->l_t0_amount : 0;
            const double hold = reply ? reply->l_hold_amount : 0;
            QString rowMsg;
            // checkStockholder has already reported the refusal, so here its text is only added to
            // msg. One refused holding doesn't stop the rest.
            if (!checkStockholder(&holdings, FieldText(holdings, "c_market_no"), rowMsg)) {
                msg += rowMsg + QStringLiteral("\r\n");
                continue;
            }
            // Needs a positive T+0 amount and a holding other than 0. The second condition also
            // protects the divisions by hold further down.
            if (!FloatGreater(t0, 0) || FloatEqual(hold, 0)) {
                const QString line =
                    getUnitStockDescribe(&holdings) +
                    (FloatGreater(t0, 0)
                         ? QStringLiteral("当前持仓为0不能划转")
                         : QStringLiteral("T+0日可用为") + mavu::dataset::floatToStr(t0) + QStringLiteral(",不能划转"));
                AddError(line, false);
                msg += line + QStringLiteral("\r\n");
                continue;
            }
            const double ratio = FieldFloat(*source, "EN_RATIO");
            // The ratio applies to the T+0 amount, cut to whole units, while cost and profit
            // follow the moved share of the whole holding. With ratio 33.3, T+0 1001 and a holding
            // of 2000, 333 units move; of a cost of 5000.55 they take 5000.55 * 333 / 2000, cut to
            // 832.59.
            const double amount = std::trunc(ratio * t0 / 100);
            const double cost = FieldFloat(holdings, "en_untransfered_invest");
            const double profit = FieldFloat(holdings, "en_accumulate_profit");
            // l_total_amount keeps the T+0 amount and l_current_amount the holding, so ApplyRatio
            // can recalculate the row without asking again. The check flag starts at "0", which
            // BuildMovePackage leaves out.
            const std::pair<const char*, QVariant> values[] = {
                {"l_out_fund_id", FieldText(*source, "L_FUND_ID")},
                {"l_out_asset_id", assetId},
                {"l_out_combi_id", FieldText(holdings, "l_out_combi_id")},
                {"l_in_fund_id", InFundId},
                {"l_in_asset_id", InAssetId},
                {"l_in_combi_id", InCombiId},
                {"en_ratio", ratio},
                {"l_amount", amount},
                {"l_total_amount", t0},
                {"l_current_amount", hold},
                {"vc_inter_code", FieldText(holdings, "vc_inter_code")},
                {"vc_report_code", FieldText(holdings, "vc_report_code")},
                {"c_invest_type", FieldText(holdings, "c_invest_type")},
                {"c_position_flag", FieldText(holdings, "c_position_flag")},
                {"vc_bind_seat", FieldText(holdings, "vc_bind_seat")},
                {"vc_stockholder_id", FieldText(holdings, "vc_stockholder_id")},
                {"l_unit_id", FieldText(holdings, "l_unit_id")},
                {"en_untransfered_invest", cutCents(cost)},
                {"en_accumulate_profit", cutCents(profit)},
                {"en_cost", cutCents(cost * amount / hold)},
                {"en_profit", cutCents(profit * amount / hold)},
                {"c_check_flag", QStringLiteral("0")},
                {"vc_remarks", QString()},
                {"c_market_no", FieldText(holdings, "c_market_no")}};
            target->Append();
            for (const auto& [field, value] : values) {
                target->FieldByName(QString::fromLatin1(field))->setValue(value);
            }
            target->Post();
            ++appended;
        }
        if (appended == 0) {
            const QString none =
                QStringLiteral("*********") + name + QStringLiteral("下没有符合条件的划出证券持仓*********");
            AddError(none, false);
            // The summary goes in front of the reasons gathered for the single holdings, so the
            // message opens with the result.
            msg = none + QStringLiteral("\r\n") + msg;
            return -1;
        }
        if (count - appended > 0) {
            AddHint(QStringLiteral("*********资产单元[") + name + QStringLiteral("]下有") +
                        QString::number(count - appended) + QStringLiteral("个证券持仓不能划转*********"),
                    false);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("TfrmBatchStockMove.copyLeftToRight ") + errorMessage(error));
        msg = QStringLiteral("构造划出数据出错\r\n[") + errorMessage(error) + u']';
        AddException(msg, false);
        return -1;
    }
}

// Recalculates a row from the base values copyLeftToRight stored, not from its current amount, so
// repeated changes don't add up: 50 and then 100 gives the full T+0 amount again. The row must
// have a nonzero l_current_amount, which copyLeftToRight ensures by refusing empty holdings.
void TfrmBatchStockMove::ApplyRatio(TQmDataSet* dataSet, double ratio) {
    const double amount = std::trunc(FieldFloat(*dataSet, "l_total_amount") * ratio / 100);
    const double hold = FieldFloat(*dataSet, "l_current_amount");
    dataSet->Edit();
    dataSet->FieldByName(QStringLiteral("l_amount"))->setAsFloat(amount);
    dataSet->FieldByName(QStringLiteral("en_cost"))
        ->setAsFloat(cutCents(FieldFloat(*dataSet, "en_untransfered_invest") * amount / hold));
    dataSet->FieldByName(QStringLiteral("en_profit"))
        ->setAsFloat(cutCents(FieldFloat(*dataSet, "en_accumulate_profit") * amount / hold));
    dataSet->FieldByName(QStringLiteral("en_ratio"))->setAsFloat(ratio);
    // The earlier check result belonged to the old amount. With "0" the row stays out of
    // BuildMovePackage until its flag is "1" again, and the old remark goes with it.
    dataSet->FieldByName(QStringLiteral("c_check_flag"))->setAsString(QStringLiteral("0"));
    dataSet->FieldByName(QStringLiteral("vc_remarks"))->setAsString(QString());
    dataSet->Post();
}

// Raises a warning, not an error, for a row whose amount is 0, and leaves errorCount and other
// rows untouched. Such rows arise from small ratios: 0.05 percent of 1000 is 0.5, which is cut to
// 0.
void TfrmBatchStockMove::CheckMoveRow(TQmDataSet* dataSet, QString& msg, int& errorCount, int& warningCount) {
    static_cast<void>(errorCount);
    if (!FloatEqual(FieldFloat(*dataSet, "l_amount"), 0)) {
        return;
    }
    msg = getUnitStockDescribe(dataSet) + QStringLiteral("的划出数量为0,该记录不会划转,是否继续？");
    dataSet->Edit();
    dataSet->FieldByName(QStringLiteral("vc_remarks"))->setAsString(msg);
    dataSet->Post();
    AddWarning(msg, true);
    ++warningCount;
}

// Returns the number of records packed, or -1 when there is nothing to send. Records are gathered
// before the package is touched, so on -1 it has no head and no items from here.
int TfrmBatchStockMove::BuildMovePackage(TQmDataSet* dataSet, TqmPackage& package) {
    if (!dataSet->Active() || dataSet->IsEmpty()) {
        return -1;
    }
    QStringList records;
    const int current = dataSet->RecNo();
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        dataSet->setRecNo(recNo);
        if (FieldText(*dataSet, "c_check_flag") != u"1") {
            continue;
        }
        // Overwritten by each packed row, so after the loop they name the source of the last one.
        // AfterMoveSent uses them for the review notice of the whole batch.
        LastFundId = FieldText(*dataSet, "l_out_fund_id");
        LastCombiId = FieldText(*dataSet, "l_out_combi_id");
        QStringList fields;
        // As the values are joined without names, their order is part of the format. Each record
        // has its own source and target fund, so the head is filled without a target fund.
        for (const char* field :
             {"l_out_fund_id", "l_out_combi_id", "c_invest_type", "vc_bind_seat", "vc_stockholder_id", "l_in_fund_id",
              "l_in_combi_id", "vc_inter_code", "l_amount", "en_cost", "en_profit", "c_position_flag"}) {
            fields.append(FieldText(*dataSet, field));
        }
        records.append(fields.join(u'|'));
    }
    dataSet->setRecNo(current);
    if (records.isEmpty()) {
        return -1;
    }
    const QString date = QString::number(GetBusinessDate());
    AddStockEntryHead(
        package,
        {.Code = QStringLiteral("224"), .Date = date, .EnableDate = date, .Memo = QStringLiteral("证券批量划转")},
        CurrentStockWorkstation());
    // Numbers come from the gathered records, not from the dataset, so skipped rows leave no gap:
    // if only rows 1 and 3 are flagged, they become new_vc_record_0 and new_vc_record_1.
    for (int i = 0; i < records.size(); ++i) {
        package.Add(QStringLiteral("new_vc_record_") + QString::number(i), records[i]);
    }
    package.Add(QStringLiteral("vc_batch_count"), static_cast<int>(records.size()));
    WriteHostLog(0, QStringLiteral("证券批量划转数据：") + package.GetText());
    return static_cast<int>(records.size());
}

void TfrmBatchStockMove::MoveFailed(TQmDataSet* dataSet, QString& msg) {
    static_cast<void>(dataSet);
    msg = QStringLiteral("批量证券划转失败！");
    AddError(msg, false);
}

// Only the wording depends on cCheck: "1" tells the operator that the move still awaits review.
// The notice itself is sent by AfterMoveSent.
void TfrmBatchStockMove::MoveSucceeded(TQmDataSet* dataSet, const QString& cCheck, QString& msg) {
    static_cast<void>(dataSet);
    msg = cCheck.trimmed() == u"1" ? QStringLiteral("证券批量划转成功，但需要复核！")
                                   : QStringLiteral("证券批量划转成功！");
    AddHint(msg, false);
}

void TfrmBatchStockMove::showMsgWhenMoveException(TQmDataSet* dataSet, QString& msg, const std::exception& error) {
    static_cast<void>(dataSet);
    msg = QStringLiteral("证券划转出现异常\r\n[") + errorMessage(error) + u']';
    AddException(msg, false);
    WriteHostLog(0, msg);
}

// Sends the review notice when the reply's c_check is "1". It relies on LastFundId and LastCombiId
// from BuildMovePackage, so it has to follow the build of the same batch. The result is true with
// or without a review.
bool TfrmBatchStockMove::AfterMoveSent(TQmDataSet* dataSet, const TqmPackage& reply, int rowCount) {
    static_cast<void>(dataSet);
    QString check;
    reply.GetItem(QStringLiteral("c_check"), check);
    if (check.trimmed() == u"1") {
        QString batchNo;
        reply.GetItem(QStringLiteral("l_batch_no"), batchNo);
        SendStockReviewNotice(QStringLiteral("224"), batchNo, LastFundId, LastCombiId,
                              rowCount > 1 ? QStringLiteral("同资金账号下证券批量划转需要复核!")
                                           : QStringLiteral("同资金账号下证券划转需要复核!"),
                              rowCount);
    }
    return true;
}
