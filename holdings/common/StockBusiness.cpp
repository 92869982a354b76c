#include <vector>

#include <QLocale>
#include <QVariant>

#include "common/comm/qmComm.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/sql/Database.h"
#include "platform/sql/TransactionGuard.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

/// A column of the new row with the value bound to it.
struct RowValue {
    const char* column;
    QVariant value;
};

/// The row's values taken from the record, in the order of the insert; the statement's other columns are fixed.
std::vector<RowValue> recordValues(const TStockBusiness& b) {
    return {
        {"l_date", b.Date},
        {"vc_busin_opflag", b.BusinOpFlag},
        {"l_fund_id", b.FundId},
        {"l_basecombi_id", b.CombiId},
        {"vc_stockholder_id", b.StockholderId},
        {"vc_bind_seat", b.BindSeat},
        {"c_invest_type", b.InvestType},
        {"vc_inter_code", b.InterCode},
        {"l_target_fund", b.TargetFund},
        {"l_target_combi", b.TargetCombi},
        {"c_target_invest_type", b.TargetInvestType},
        {"en_occur_amount", b.OccurAmount},
        {"en_price", b.Price},
        {"vc_adjust_invest", b.AdjustInvest},
        {"en_occur_cost", b.OccurCost},
        {"en_occur_profit", b.OccurProfit},
        {"vc_adjust_profit", b.AdjustProfit},
        {"en_occur_cost_hk", b.OccurCostHk},
        {"en_occur_profit_hk", b.OccurProfitHk},
        {"en_occur_cost_new", b.OccurCostNew},
        {"en_occur_profit_new", b.OccurProfitNew},
        {"l_operate_enable_date", b.OperateEnableDate},
        {"l_operate_disable_date", b.OperateDisableDate},
        {"l_operator_no", GetLoginOperNo().toInt()},
        {"vc_memo", b.Memo},
        {"l_frozen_no", b.FrozenNo},
        {"vc_target_stock", b.TargetStock},
        {"c_position_flag", b.PositionFlag},
        {"c_influence_std_available", b.InfluenceStdAvailable},
        {"l_detail_id", b.DetailId},
        {"l_open_date", b.OpenDate},
        {"l_open_time", b.OpenTime},
        {"l_trade_date", b.TradeDate},
        {"vc_deal_no", b.DealNo},
        {"en_occur_intinvest", b.OccurIntInvest},
        {"en_occur_intprofit", b.OccurIntProfit},
        {"vc_adjust_intinvest", b.AdjustIntInvest},
        {"vc_adjust_intprofit", b.AdjustIntProfit},
        {"l_return_date", b.ReturnDate},
        {"c_return_point", b.ReturnPoint},
        {"c_return_deal_flag", b.ReturnDealFlag},
    };
}

/// The columns every new row gets the same way: its own batch, the server time, not yet reviewed.
const char* const kFixedColumns = "l_busin_no, l_batch_no, l_time, d_datetime, l_check_date, l_check_time, "
                                  "l_check_operator, c_check_flag, vc_check_memo, c_deal_flag";
const char* const kFixedValues =
    "seqbusinno.nextval, seqbusinno.currval, sf_get_inttime, sysdate, 0, 0, 0, '1', '', '0'";

QString literal(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        return QuotedStr(value.toString());
    }
    if (value.typeId() == QMetaType::Double) {
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    return value.toString();
}

/// The insert with binds (`rendered` false) or with the values written in through the quoting routine.
QString insertText(const std::vector<RowValue>& values, bool rendered) {
    QString columns = QString::fromLatin1(kFixedColumns);
    QString items = QString::fromLatin1(kFixedValues);
    for (const RowValue& value : values) {
        columns += QStringLiteral(", ") + QString::fromLatin1(value.column);
        items += QStringLiteral(", ") + (rendered ? literal(value.value) : u':' + QString::fromLatin1(value.column));
    }
    return QStringLiteral("insert into tstockbusiness (") + columns + QStringLiteral(") values (") + items + u')';
}

/// Voids the old row only while it still waits for review, undeleted and unprocessed.
QString voidText(const QString& oldBusinNo) {
    return QStringLiteral("UPDATE tstockbusiness a SET a.c_check_flag = '5' WHERE a.l_busin_no = ") + oldBusinNo +
           QStringLiteral(" and a.c_check_flag = '1' and nvl(a.c_del_status, '0') = '0' and nvl(a.c_deal_flag, '0') = "
                          "'0'");
}

/// The whole operation as one block, for the log.
QString blockText(int oldBusinNo, const std::vector<RowValue>& values) {
    return QStringLiteral("begin ") + kCrLf + insertText(values, true) + QStringLiteral(";") +
           voidText(QString::number(oldBusinNo)) + QStringLiteral(";") + kCrLf +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

/// Inserts the new row and voids the old one; raises when the old row is no longer pending.
void writeReplacement(mavu::sql::Database& db, int oldBusinNo, const std::vector<RowValue>& values) {
    mavu::sql::Binds row;
    for (const RowValue& value : values) {
        row.set(value.column, mavu::sql::Value::fromVariant(value.value));
    }
    db.execute(insertText(values, false).toStdString(), &row);
    mavu::sql::Binds old;
    old.set("old", mavu::sql::Value::integer(oldBusinNo));
    if (db.execute(voidText(QStringLiteral(":old")).toStdString(), &old) == 0) {
        throw MavuError(QStringLiteral("该记录已经被操作,不能再次进行操作!"));
    }
}

/// The operation-log row of the modification with the workstation's identity, as every service call writes one.
void writeLog(mavu::sql::Database& db, int oldBusinNo, const TStockBusiness& business) {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    mavu::sql::Binds binds;
    binds.set("op", mavu::sql::Value::integer(GetLoginOperNo().toLongLong()));
    binds.set("computer", mavu::sql::Value::text(info.ComputerName.toStdString()));
    binds.set("mac", mavu::sql::Value::text(info.MacAddress.toStdString()));
    binds.set("volume", mavu::sql::Value::text(info.MachineId.toStdString()));
    binds.set("remarks",
              mavu::sql::Value::text(
                  QStringLiteral("证券业务[%1]操作[%2]修改").arg(business.BusinOpFlag).arg(oldBusinNo).toStdString()));
    db.execute("insert into tsystemlog (l_serial_no, l_date, l_operator_no, vc_computer_name, vc_mac, vc_volserial_no, "
               "l_time, vc_remarks, vc_opclass, vc_opcontent, vc_sysname, l_cancel_flag, c_client_type, "
               "l_check_operator) values (seqsystemlogno.nextval, sf_init_date, :op, :computer, :mac, :volume, "
               "sf_get_inttime, :remarks, '财务操作', '修改证券类操作', 'Z92', 0, '1', 0)",
               &binds);
}

} // namespace

void InitStockBusiness(TStockBusiness& business) {
    QString dealNo = business.DealNo;
    business = TStockBusiness();
    business.DealNo = std::move(dealNo);
    business.Date = GetBusinessDate();
    business.InvestType = QStringLiteral("1");
    business.TargetInvestType = QStringLiteral("1");
    business.AdjustInvest = QStringLiteral("0");
    business.AdjustIntInvest = QStringLiteral("0");
    business.AdjustIntProfit = QStringLiteral("0");
    business.PositionFlag = QStringLiteral("1");
    business.InfluenceStdAvailable = QStringLiteral("0");
}

bool ModifyStockBusiness(int oldBusinNo, const TStockBusiness& business) {
    const std::vector<RowValue> values = recordValues(business);
    TQMDataBase* component = TQMDataBase::find(GetMainDatabaseName());
    try {
        if (component == nullptr) {
            throw MavuError(QStringLiteral("Database '%1' not found").arg(GetMainDatabaseName()));
        }
        mavu::sql::Database& db = component->database();
        mavu::sql::TransactionGuard transaction(db);
        writeReplacement(db, oldBusinNo, values);
        writeLog(db, oldBusinNo, business);
        transaction.commit();
        return true;
    } catch (const std::exception& error) {
        const QString text = errorMessage(error);
        finpubfunc::LogQuietly(0, QStringLiteral("修改证券类操作失败!(FinPubFunc)") + text +
                                      QStringLiteral(" The Sql is:") + blockText(oldBusinNo, values));
        ShowInfoBox(QStringLiteral("修改证券类操作失败!") + kCrLf + text);
        return false;
    }
}
