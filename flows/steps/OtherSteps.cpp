/*
 * Runs flow steps whose real work is done elsewhere, by a stored procedure or by middleware
 * services, and turns the outcome into 0 or -1. The two settlement steps share one routine and
 * differ only in their texts and in how they fill the packet. The ETF transfer step reads its work
 * from the database, moves cash first and securities second, and sends one service call per row. A
 * refused call is thrown as a TransferFailure, which ends the remaining transfers and is reported
 * once at the top.
 */
#include "flows/steps/OtherSteps.h"

#include <functional>
#include <memory>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "flows/steps/EtfTransferFile.h"
#include "flows/steps/FlowStepCall.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

/// The texts of a settlement step.
struct SettlementTexts {
    // Names the step in the log lines of the call.
    QString step;
    QString service;
    QString failed;   ///< + the reply when the service fails
    QString finished; ///< the message of a success
    QString failedLog;
};

// The packet is filled inside the try block, so a fill that raises ends the step with -1 before
// the service is called.
int callSettlement(const SettlementTexts& texts, const std::function<void(TqmPackage&)>& fill, QString& errMsg) {
    // Declared outside the try block so that the handler can add whatever reply has arrived to the
    // log.
    QString reply;
    try {
        TqmPackage packet;
        fill(packet);
        WriteHostLog(5, texts.step + u' ' + packet.GetText());
        // Only a negative result counts as failure here, whereas the ETF transfers below treat
        // every non-zero result as one.
        if (Tuxedo::CallService(texts.service, packet.GetText(), reply) < 0) {
            errMsg = texts.failed + reply;
            return -1;
        }
        // errMsg carries a text on success too, so callers must judge by the return value and not
        // by an empty errMsg.
        errMsg = texts.finished;
        WriteHostLog(5, texts.step + u' ' + texts.finished);
        return 0;
    } catch (const std::exception& e) {
        WriteHostLog(0, texts.failedLog + errorMessage(e) + reply);
        return -1;
    }
}

const QString kRtgsStep = QStringLiteral("ex_DealRTGSEtfData");

/// A transfer the back office refused: the text of the step's end.
struct TransferFailure {
    // The type does not derive from std::exception, so it needs a catch clause of its own.
    QString text;
};

int integerOf(const QString& sql) {
    return ExecuteSQL(sql).toInt();
}

// Follows the ETF to its base and fill combis, and from there to the fund, both assets and the
// currency. The cash stays in one fund: it goes from the fill combi's asset to the base combi's
// asset.
void transferCash(const TQMQuery& row) {
    // The query in transferAll selects vc_inter_code2 under this name, so the value already has
    // its 'SZ' suffix and fits the lookup below.
    const QString etf = row.FieldByName(QStringLiteral("jjdm"))->AsString();
    ExecuteSQL(QStringLiteral("select l_basecombi_id, l_fillstock_combi_id from tetfbasicinfoserver where "
                              "vc_inter_code2 = %1 and c_exec_type = '1'")
                   .arg(QuotedStr(etf)));
    // ExecuteSQL leaves its row in the shared SysPublicQuery(), so both fields are copied out
    // before the next statement replaces them.
    const int baseCombi = int(SysPublicQuery()->Fields(0)->AsInteger());
    const int fillCombi = int(SysPublicQuery()->Fields(1)->AsInteger());
    ExecuteSQL(QStringLiteral("select l_fund_id, l_asset_id from tcombi where l_combi_id = %1").arg(baseCombi));
    const int fund = int(SysPublicQuery()->Fields(0)->AsInteger());
    const int baseAsset = int(SysPublicQuery()->Fields(1)->AsInteger());
    const QString currency =
        ExecuteSQL(QStringLiteral("select vc_currency_no from tfundinfo where l_fund_id = %1").arg(fund)).toString();
    const int fillAsset =
        integerOf(QStringLiteral("select l_asset_id from tcombi where l_combi_id = %1").arg(fillCombi));
    TqmPackage packet;
    packet.Add(QStringLiteral("l_date"), GetBusinessDate());
    packet.Add(QStringLiteral("l_fund_id"), fund);
    packet.Add(QStringLiteral("l_asset_id"), fillAsset);
    packet.Add(QStringLiteral("l_target_fund"), fund);
    packet.Add(QStringLiteral("l_target_asset"), baseAsset);
    packet.Add(QStringLiteral("l_operator_no"), mavu::common::loginOperator());
    packet.Add(QStringLiteral("en_occur_balance"), row.FieldByName(QStringLiteral("jsje"))->AsFloat(), 2);
    packet.Add(QStringLiteral("l_basecombi_id"), baseCombi);
    packet.Add(QStringLiteral("l_fillstockcombi_id"), fillCombi);
    packet.Add(QStringLiteral("vc_currency_no"), currency);
    packet.Add(QStringLiteral("vc_memo"), QStringLiteral("深圳跨上海股票ETF发行端现金申赎资金划转"));
    QString reply;
    if (Tuxedo::CallService(QStringLiteral("svc_RTGSCash"), packet.GetText(), reply) != 0)
        throw TransferFailure{QStringLiteral("KalvorETF补券资金划转处理错误：") + reply};
}

QString shortest(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Moves every holding of the fill combi to the base combi, one service call per row. A combi
// without holdings makes no call.
void transferStocks(int baseCombi, int fillCombi) {
    const auto holdings = NewMainQuery(
        QStringLiteral("select l_fund_id, c_invest_type, vc_inter_code, vc_bind_seat, vc_stockholder_id, "
                       "l_current_amount, en_untransfered_invest from tunitstock where l_basecombi_id = %1")
            .arg(fillCombi));
    for (holdings->Open(); !holdings->Eof(); holdings->Next()) {
        const auto text = [&holdings](const char* name) {
            return holdings->FieldByName(QLatin1String(name))->AsString();
        };
        const int fund = int(holdings->FieldByName(QStringLiteral("l_fund_id"))->AsInteger());
        TqmPackage packet;
        // Amount, untransferred invest and security code share one '|'-separated field: 1200, 35.5
        // and code X give "1200|35.5|X". The l_count of 1 below matches this single record.
        packet.Add(QStringLiteral("record0"),
                   shortest(holdings->FieldByName(QStringLiteral("l_current_amount"))->AsFloat()) + u'|' +
                       shortest(holdings->FieldByName(QStringLiteral("en_untransfered_invest"))->AsFloat()) + u'|' +
                       text("vc_inter_code"));
        packet.Add(QStringLiteral("l_date"), GetBusinessDate());
        packet.Add(QStringLiteral("l_fund_id"), fund);
        packet.Add(QStringLiteral("l_target_fund"), fund);
        // In this packet l_basecombi_id holds the source, which is the fill combi; the base combi
        // goes into l_target_combi. Fund and invest type are the same on both sides.
        packet.Add(QStringLiteral("l_basecombi_id"), fillCombi);
        packet.Add(QStringLiteral("l_target_combi"), baseCombi);
        packet.Add(QStringLiteral("c_invest_type"), text("c_invest_type"));
        packet.Add(QStringLiteral("c_target_invest_type"), text("c_invest_type"));
        packet.Add(QStringLiteral("vc_stockholder_id"), text("vc_stockholder_id"));
        packet.Add(QStringLiteral("vc_bind_seat"), text("vc_bind_seat"));
        packet.Add(QStringLiteral("l_count"), 1);
        packet.Add(QStringLiteral("vc_memo"), QStringLiteral("深圳跨上海股票ETF发行端现金申赎证券划转"));
        packet.Add(QStringLiteral("l_operator_no"), mavu::common::loginOperator());
        QString reply;
        if (Tuxedo::CallService(QStringLiteral("svc_RTGSStock"), packet.GetText(), reply) != 0)
            throw TransferFailure{QStringLiteral("ETF补券证券划转处理错误：") + reply};
    }
}

void transferAll() {
    // One row per ETF with the sum of zjje over the types 01, 02 and 03. The join appends 'SZ' to
    // jjdm, so 159000 meets 159000SZ. The loop needs a query of its own because transferCash runs
    // ExecuteSQL, which works on the shared one.
    const auto cash = NewMainQuery(QStringLiteral(
        "select b.vc_inter_code2 jjdm ,sum(a.zjje) jsje from tgzbdzjjsmx a, tetfbasicinfoserver b where (a.ywlx = "
        "'01' or a.ywlx = '02' or a.ywlx = '03')  and a.jjdm||'SZ' = b.vc_inter_code2 and b.c_market_no = '2' and "
        "b.c_etf_type = '5' and b.c_exec_type = '1'   group by b.vc_inter_code2 "));
    for (cash->Open(); !cash->Eof(); cash->Next())
        transferCash(*cash);
    // This list does not depend on the cash rows: an ETF without cash to move still has its
    // securities transferred. nvl leaves out rows whose fill combi is null or 0.
    const auto combis = NewMainQuery(QStringLiteral(
        "select a.l_basecombi_id com1, a.l_fillstock_combi_id com2 from tetfbasicinfoserver a where "
        "nvl(a.l_fillstock_combi_id, 0) > 0   and a.c_market_no = '2' and a.c_etf_type = '5' and a.c_exec_type = "
        "'1' "));
    for (combis->Open(); !combis->Eof(); combis->Next())
        transferStocks(int(combis->Fields(0)->AsInteger()), int(combis->Fields(1)->AsInteger()));
}

} // namespace

// The parameter text is only logged; the procedure gets the operator and the details of this
// computer instead. Both kinds of failure, a reported error and an exception, fill errMsg and meet
// at the closing log line.
int Ex_sp_fundhb_CshSbFrzn_ETFServer(const QString& params, QString& errMsg) {
    const QString step = QStringLiteral("Ex_sp_fundhb_CshSbFrzn_ETFServer");
    WriteHostLog(5, step + QStringLiteral(" 开始处理 InputString=") + params);
    try {
        TqmComputerInfo info;
        qmGetComputerInfo(info);
        const auto query = NewMainQuery(QStringLiteral(" begin "));
        query->SQL().Add(QStringLiteral("   sp_fundhb_CshSbFrzn_ETFServer( :l_operator_no_p, :vc_password_p, "
                                        ":vc_connection_id_p, :vc_computer_name_p, "));
        query->SQL().Add(
            QStringLiteral("                                 :vc_mac_p, :vc_volserial_no_p, :l_error_code, "
                           ":success ); "));
        query->SQL().Add(QStringLiteral(" end;"));
        query->ParamByName(QStringLiteral("l_operator_no_p"))->setAsInteger(mavu::common::loginOperator());
        query->ParamByName(QStringLiteral("vc_password_p"))->setAsString(QStringLiteral("0"));
        query->ParamByName(QStringLiteral("vc_connection_id_p"))->setAsString(QStringLiteral("0"));
        query->ParamByName(QStringLiteral("vc_computer_name_p"))->setAsString(info.ComputerName);
        query->ParamByName(QStringLiteral("vc_mac_p"))->setAsString(info.MacAddress);
        query->ParamByName(QStringLiteral("vc_volserial_no_p"))->setAsString(info.VolumeSerial);
        query->ParamByName(QStringLiteral("l_error_code"));
        query->ParamByName(QStringLiteral("success"));
        query->ExecSQL();
        // The output named success is 0 when the procedure succeeded; errMsg is then left as it
        // was.
        if (query->ParamByName(QStringLiteral("success"))->Value().toInt() == 0)
            return 0;
        const int code = query->ParamByName(QStringLiteral("l_error_code"))->Value().toInt();
        // The message is looked up under sp_end_fundhb_ETFSvrCashSub, not under the name of the
        // procedure just called. For code 7 the result is the stored text followed by "(7)", or
        // the general text with "(7)" when none is stored.
        GetErrorMessage(QStringLiteral("sp_end_fundhb_ETFSvrCashSub"), code, errMsg);
        errMsg = errMsg.isEmpty() ? QStringLiteral("调用存储过程sp_fundhb_CshSbFrzn_ETFServer出现异常(%1)").arg(code)
                                  : errMsg + QStringLiteral("(%1)").arg(code);
    } catch (const std::exception& e) {
        errMsg = QStringLiteral("调用存储过程sp_fundhb_CshSbFrzn_ETFServer出现异常\r\n") + errorMessage(e);
    }
    WriteHostLog(5, QStringLiteral("OutputString=(") + errMsg + u')');
    return -1;
}

int ex_DealHLSData(const QString& params, QString& errMsg) {
    return callSettlement(
        {QStringLiteral("ex_DealHLSData"), QStringLiteral("svc_GetHls"), QStringLiteral("红利税补缴结算处理失败!"),
         QStringLiteral("红利税补缴结算处理成功!"), QStringLiteral("红利税补缴结算处理失败")},
        [&params](TqmPackage& packet) { packet.Add(QStringLiteral("FundIDs"), SplitField(params, 1, u'|')); }, errMsg);
}

int ex_DealZRTCJR(const QString& params, QString& errMsg) {
    return callSettlement(
        {QStringLiteral("ex_DealZRTCJR"), QStringLiteral("svc_ZrtCjr"), QStringLiteral("转融通出借人端处理失败!"),
         QStringLiteral("转融通出借人端处理成功!"), QStringLiteral("转融通出借人端处理失败")},
        [&params](TqmPackage& packet) {
            // Field 11 has to be a number. An empty or malformed one raises here, and
            // callSettlement catches it before anything is sent.
            const QString field = SplitField(params, 11, u'|');
            bool ok = false;
            const double session = field.toDouble(&ok);
            if (!ok)
                throw MavuError(QStringLiteral("'%1' is not a valid floating point value").arg(field));
            packet.Add(QStringLiteral("l_session_no"), session, 4);
            packet.Add(QStringLiteral("l_operator_no"), mavu::common::loginOperator());
        },
        errMsg);
}

// Takes nothing from the parameters: the work list comes entirely from the database, and with no
// matching rows the step succeeds without a call.
int ex_DealRTGSEtfData(const QString&, QString& errMsg) {
    QString failure;
    try {
        transferAll();
        return 0;
    } catch (const TransferFailure& f) {
        // A refusal by the service and an unexpected exception end the same way: the text is
        // shown, sent as a level-2 progress line and returned in errMsg.
        failure = f.text;
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    ShowInfoBox(failure);
    SendFlowInfo(2, kRtgsStep, failure);
    errMsg = failure;
    return -1;
}
