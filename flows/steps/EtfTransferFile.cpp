/*
 * Imports the ETF transfer file and passes its funds through the server procedures. DealZDETFGH
 * asks before repeating a finished step, runs the import and marks the step done in tflow. The
 * import checks the file, rolls back the funds of the previous records, empties the table, loads
 * the file, and then fetches, processes and verifies the data of the funds found. Helpers report
 * errors either by -1 with a message or by an exception; the import turns the first kind into the
 * second, and DealZDETFGH catches them.
 */
#include "flows/steps/EtfTransferFile.h"

#include <functional>
#include <memory>

#include <QRegularExpression>
#include <QStringList>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/reference/FlowFundList.h"
#include "common/syspublic/SysPublic.h"
#include "flows/steps/FlowFilePath.h"
#include "flows/steps/FlowStepCall.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/office/QMInSertDbf.h"

namespace {

// The tflow row of this step, read before the run and updated after it.
constexpr int kEtfFlowId = 100;
// These two dictionaries only supply the names of the check modes for the message about a skipped
// import.
constexpr int kFileCheckDictionary = 13002;
constexpr int kDateCheckDictionary = 13003;

// The distinct select reduces the records to pairs of holder and seat: three records with the same
// pair join as one, so they do not repeat a fund in the list.
const char* const kFundListSql =
    "select a.l_fund_id from tetfbasicinfoserver a, (select distinct hbdfzh, hbdfxw from tzhongdengfundhb) b "
    "where a.VC_STOCKHOLDER_ID = b.hbdfzh and a.vc_liquidateseat_id = b.hbdfxw order by a.l_fund_id";

/// The ETF funds of the records in tzhongdengfundhb, with the two debug lines.
QString etfFundList(const QString& flowName, const QString& listLabel) {
    const QString sql = QString::fromLatin1(kFundListSql);
    WriteDebugLog(QStringLiteral("5"),
                  QStringLiteral("调用") + flowName + QStringLiteral("存储过程查找基金串SQL：") + sql);
    const auto query = NewMainQuery(sql);
    query->Open();
    QStringList funds;
    for (; !query->Eof(); query->Next())
        funds << query->Fields(0)->AsString();
    const QString list = funds.join(u',');
    WriteDebugLog(QStringLiteral("5"), listLabel + list);
    return list;
}

/// Binds the workstation and the operator of the server procedures (the password only as a bound value).
void bindServerArguments(TQMQuery& query, const QString& fundList) {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    query.ParamByName(QStringLiteral("vc_fund_id_p"))->setAsString(fundList);
    query.ParamByName(QStringLiteral("l_operator_no"))->setAsInteger(mavu::common::loginOperator());
    query.ParamByName(QStringLiteral("vc_password"))->setAsString(GetDefaultPassword());
    query.ParamByName(QStringLiteral("vc_connection_id_p"))->setAsString(QStringLiteral("0"));
    query.ParamByName(QStringLiteral("vc_computer_name_p"))->setAsString(info.ComputerName);
    query.ParamByName(QStringLiteral("vc_mac_p"))->setAsString(info.MacAddress);
    query.ParamByName(QStringLiteral("vc_volserial_no_p"))->setAsString(info.VolumeSerial);
}

/// Runs one procedure call and turns its success and error code into 0 or -1 with msg.
int runProcedure(const QString& procedure, const QString& call, const std::function<void(TQMQuery&)>& bind,
                 QString& msg) {
    // Output parameters are found by name, so procedures may declare them in either order, as
    // sp_verify and the rollback procedure do. A success value of 0 means the call worked;
    // otherwise the error code is translated through terrormessage under the given procedure name.
    // An exception also ends in -1 with msg filled, so callers need no handler of their own.
    try {
        const auto query = NewMainQuery(QStringLiteral(" begin ") + call + QStringLiteral(" end;"));
        bind(*query);
        // Outputs get no value here; they are read after ExecSQL.
        query->ParamByName(QStringLiteral("l_error_code"));
        query->ParamByName(QStringLiteral("success"));
        query->ExecSQL();
        if (query->ParamByName(QStringLiteral("success"))->Value().toInt() == 0)
            return 0;
        const int code = query->ParamByName(QStringLiteral("l_error_code"))->Value().toInt();
        QString text;
        GetErrorMessage(procedure, code, text);
        msg = QStringLiteral("存储过程%1调用失败,错误信息：%2(%3)").arg(procedure, text).arg(code);
    } catch (const std::exception& e) {
        msg = QStringLiteral("存储过程%1调用失败:").arg(procedure) + errorMessage(e);
    }
    return -1;
}

int runServerProcedure(const QString& procedure, const QString& fundList, QString& msg) {
    return runProcedure(
        procedure,
        procedure + QStringLiteral("(:vc_fund_id_p, :l_operator_no, :vc_password, :vc_connection_id_p, "
                                   ":vc_computer_name_p, :vc_mac_p, :vc_volserial_no_p, :l_error_code, "
                                   ":success);"),
        [&fundList](TQMQuery& query) { bindServerArguments(query, fundList); }, msg);
}

[[noreturn]] void fail(const QString& text) {
    throw MavuError(text);
}

/// The DBF file into the target table, its records dated with the business date.
void loadTransferFile(const QString& flowName, const QString& fileName, const QString& targetTable) {
    try {
        // The target table comes from data: a plain identifier naming a table of the schema.
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,29}$"));
        // The name is joined into SQL text and cannot be a bound value, hence the strict pattern:
        // a letter or underscore first, 30 characters at most.
        if (!identifier.match(targetTable).hasMatch())
            fail(QStringLiteral("目标表名不合法：") + targetTable);
        // Fetches no rows, but fails when the table does not exist, before the file is read.
        NewMainQuery(QStringLiteral("select * from ") + targetTable + QStringLiteral(" where 1 = 0"))->Open();
        TQMInSertDbf dbf;
        dbf.setDatabaseName(GetMainDatabaseName());
        dbf.setFileName(fileName);
        dbf.setTableName(targetTable);
        dbf.ClearFields();
        if (!dbf.LoadFields())
            fail(fileName + QStringLiteral(" 字段出现错误!"));
        dbf.AddConstField(QStringLiteral("L_DATE"), QString::number(GetBusinessDate()), TQMInSertDbf::kTextField,
                          TQMInSertDbf::kSameValue);
        const int count = dbf.ExecuteInsert();
        // Only -1 is a failure; a count of 0 passes and is reported like any other.
        if (count == -1)
            fail(QStringLiteral("DBF.ExecuteInsert异常") + dbf.ErrorText());
        SendFlowInfo(0, flowName, QStringLiteral("导入条数：%1").arg(count));
        WriteHostLog(0, flowName + QStringLiteral("导入条数：%1").arg(count));
    } catch (const std::exception& e) {
        // Puts the import prefix before the cause, so the user can tell a load error from a
        // procedure error.
        fail(QStringLiteral("DBF文件导入异常") + errorMessage(e));
    }
}

/// From the interface path to the verification; returns early when the file check skips the import.
void importTransferFile(const QString& flowName) {
    const auto path = ExecuteSQLQuery(
        QStringLiteral("select vc_path, c_filecheck_type, c_datecheck_type, vc_target_table from tinterfacepath "
                       "where c_interface_type = 'f' and c_interface_subtype = '2'"));
    if (path->IsEmpty())
        fail(QStringLiteral("请维护") + flowName + QStringLiteral("文件路径！"));
    QString fileCheckType = path->Fields(1)->AsString();
    QString dateCheckType = path->Fields(2)->AsString();
    // Empty settings fall back to modes 1 and 3 here, before the check, so that the check and the
    // message use the same modes.
    if (fileCheckType.isEmpty())
        fileCheckType = QStringLiteral("1");
    if (dateCheckType.isEmpty())
        dateCheckType = QStringLiteral("3");
    const QString targetTable = path->Fields(3)->AsString();
    QString fileName;
    ExpandPathTemplate(path->Fields(0)->AsString(), QString(), nullptr, false, 0, fileName);

    QString text;
    const int check = CheckImportFile(fileName, fileCheckType, dateCheckType, text);
    // Result 3 ends the step with an error, 1 and 2 skip the import with a warning, and other
    // results go on to the import.
    if (check == 3)
        fail(fileName + text);
    if (check == 1 || check == 2) {
        SendFlowInfo(1, flowName,
                     QStringLiteral("文件检查异常：文件") + text + QStringLiteral("，文件检查模式：") +
                         DictionaryA(kFileCheckDictionary, fileCheckType).vc_item_name +
                         QStringLiteral("，日期检查模式：") +
                         DictionaryA(kDateCheckDictionary, dateCheckType).vc_item_name +
                         QStringLiteral("，允许继续，跳过导入处理步骤！"));
        // A normal return, so DealZDETFGH goes on to mark the step done although nothing was
        // imported.
        return;
    }

    QString msg;
    // Must be read before the truncate, because the list is derived from the old records in
    // tzhongdengfundhb. An empty list means there is nothing to roll back.
    const QString previous =
        etfFundList(flowName, QStringLiteral("调用") + flowName + QStringLiteral("回滚存储过程基金串："));
    if (!previous.isEmpty() && RollbackETFData(previous, msg) != 0)
        fail(msg);
    // In Oracle a truncate commits and cannot be rolled back, so the old records are gone even if
    // the load below fails.
    NewMainQuery(QStringLiteral("truncate table tzhongdengfundhb"))->ExecSQL();
    loadTransferFile(flowName, fileName, targetTable);
    // Queried again because the new file may concern other funds than the previous one.
    const QString funds = etfFundList(flowName, flowName + QStringLiteral("存储过程基金串："));
    if (funds.isEmpty())
        return;
    // The order matters: data is fetched, then processed, then verified, all for the same fund
    // list. The first failure stops the chain with the message of that procedure.
    for (const auto runner : {&GetETFData, &ProcessETFData, &VerifyETFData}) {
        if (runner(funds, msg) != 0)
            fail(msg);
    }
}

} // namespace

// " true " and "1" give true, as does any other non-zero number; "0", "0.0", an empty field and
// other words give false.
bool FieldAsBoolean(const QString& field) {
    const QString text = field.trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number != 0;
}

// The procedure name must equal vc_procedure_no in terrormessage, so the names passed to
// runProcedure serve as lookup keys as well as message text.
void GetErrorMessage(const QString& procedureNo, int errorCode, QString& text) {
    text = ExecuteSQL(QStringLiteral("select vc_error_message from terrormessage where vc_procedure_no = %1 and "
                                     "l_error_code = %2")
                          .arg(QuotedStr(procedureNo))
                          .arg(errorCode))
               .toString();
}

int RollbackETFData(const QString& fundList, QString& msg) {
    return runServerProcedure(QStringLiteral("sp_ETFfundhb_rollbackserver"), fundList, msg);
}

// Takes only the fund list, so it calls runProcedure directly instead of binding operator and
// workstation through runServerProcedure.
int GetETFData(const QString& fundList, QString& msg) {
    return runProcedure(
        QStringLiteral("sp_ETFfundhb_getdataserver"),
        QStringLiteral("sp_ETFfundhb_getdataserver(:vc_fund_id_p, :success, :l_error_code);"),
        [&fundList](TQMQuery& query) { query.ParamByName(QStringLiteral("vc_fund_id_p"))->setAsString(fundList); },
        msg);
}

int ProcessETFData(const QString& fundList, QString& msg) {
    return runServerProcedure(QStringLiteral("sp_ETFfundhb_dealETFserver"), fundList, msg);
}

int VerifyETFData(const QString& fundList, QString& msg) {
    // The fund list reaches sp_verify through a flow session instead of a parameter. Creating the
    // session lies outside runProcedure and so needs its own handler.
    double session = 0;
    try {
        session = NewFlowSession(fundList);
    } catch (const std::exception& e) {
        msg = QStringLiteral("存储过程sp_verify调用失败:") + errorMessage(e);
        return -1;
    }
    const int result = runProcedure(
        QStringLiteral("sp_verify"),
        QStringLiteral("sp_verify(:l_session_no, :l_operator_no_p, :success, :l_error_code);"),
        [session](TQMQuery& query) {
            query.ParamByName(QStringLiteral("l_session_no"))->setAsFloat(session);
            query.ParamByName(QStringLiteral("l_operator_no_p"))->setAsInteger(mavu::common::loginOperator());
        },
        msg);
    // Reached after a failed verification too, because runProcedure reports errors by its result;
    // the session is therefore not left behind.
    DeleteFlowSession(session);
    return result;
}

// Returns 0 after a completed run when field 0 reads as true and -1 when it does not, and -2 when
// the user declines or an exception occurs. Errors go to the host log, the flow messages and a
// box, while errMsg is only cleared.
int DealZDETFGH(const QString& params, QString& errMsg) {
    const bool runFlag = FieldAsBoolean(SplitField(params, 0, u'|'));
    errMsg.clear();
    // Declared outside the try so that the handler can name the step; it is still empty if the
    // flag query fails.
    QString flowName;
    try {
        const QString flag =
            ExecuteSQL(QStringLiteral("select nvl(c_deal_flag,0) from tflow where l_flow_id = %1").arg(kEtfFlowId))
                .toString();
        flowName = GetFlowName(kEtfFlowId);
        // The question is asked only when the stored flag is 1; a null flag was already read as 0
        // by nvl.
        if (flag == QStringLiteral("1") &&
            !AskYesNo(2, flowName + QStringLiteral("步骤已经执行，是否回滚，并重新处理？"))) {
            SendFlowInfo(0, flowName, flowName + QStringLiteral("步骤已经执行，用户选择不重新处理！"));
            return -2;
        }
        SendFlowInfo(0, flowName, QStringLiteral("开始") + flowName + QStringLiteral("..."));
        importTransferFile(flowName);
        // Runs only after the import has returned without an exception. The block commits by
        // itself, and on an error it rolls back and raises again, which leads to the handler
        // below.
        ExecuteSQLCmd(QStringLiteral("begin  update tflow set c_deal_flag = '1' where l_flow_id =") +
                      QString::number(kEtfFlowId) +
                      QStringLiteral(" ; commit; exception when others then rollback; raise; end;"));
        return runFlag ? 0 : -1;
    } catch (const std::exception& e) {
        const QString text = flowName + QStringLiteral("异常：") + errorMessage(e);
        WriteHostLog(0, text);
        SendFlowInfo(2, flowName, text);
        ShowErrorBox(text);
        return -2;
    }
}
