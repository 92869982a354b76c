/*
 * Adds a tsystemlog row for a service call, either directly or through a wrapper around a cash
 * handler. The wrapper lets the handler run first, because the record number it logs is read from
 * the reply the handler fills. The row goes through the same database object as the booking, so
 * under a service's transaction an error while logging also undoes the booking.
 */
#include "platform/middleware/ServiceLog.h"

#include <string>
#include <utility>

#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Database.h"

using mavu::sql::Binds;
using mavu::sql::Value;

namespace {

QString operationName(mavu::sql::Database& db, const QString& code) {
    Binds binds;
    binds.set("code", Value::text(code.toStdString()));
    const mavu::sql::ResultSet found =
        db.query("select vc_busin_name from tbusinopflag where vc_busin_opflag = :code", binds);
    return found.rowCount() == 0 || found.isNull(0, 0) ? code : QString::fromStdString(std::string(found.text(0, 0)));
}

/// What a cash call did with its record, by the request's review flag `flag` and the reply's.
QString outcomeOf(const ServiceContext& context, const QString& flag) {
    if (flag == u"3") {
        return QStringLiteral("复核通过");
    }
    if (flag == u"4") {
        return QStringLiteral("复核拒绝");
    }
    if (flag == u"5") {
        return QStringLiteral("本人取消");
    }
    // A reply without c_check leaves this empty, which counts as done, not as queued for review.
    QString waits;
    context.reply.GetItem(QStringLiteral("c_check"), waits);
    return waits == u"1" ? QStringLiteral("进入复核队列") : QStringLiteral("已处理");
}

} // namespace

void WriteServiceLog(ServiceContext& context, const QString& code, const QString& remarks, int checkOperator) {
    Binds binds;
    binds.set("op", Value::integer(context.operatorNo));
    binds.set("computer", RequestTextValue(context, "vc_computer_name"));
    binds.set("mac", RequestTextValue(context, "vc_mac"));
    binds.set("volume", RequestTextValue(context, "vc_volserial_no"));
    binds.set("remarks", Value::text(remarks.toStdString()));
    // An empty code skips the name lookup, so the row still has a content: the service's name.
    const QString content = code.isEmpty() ? context.service : operationName(context.database, code);
    binds.set("content", Value::text(content.toStdString()));
    binds.set("checker", Value::integer(checkOperator));
    context.database.execute(
        "insert into tsystemlog (l_serial_no, l_date, l_operator_no, vc_computer_name, vc_mac, vc_volserial_no, "
        "l_time, vc_remarks, vc_opclass, vc_opcontent, vc_sysname, l_cancel_flag, c_client_type, l_check_operator) "
        "values (seqsystemlogno.nextval, sf_init_date, :op, :computer, :mac, :volume, sf_get_inttime, :remarks, "
        "'财务操作', :content, 'Z92', 0, '1', :checker)",
        &binds);
}

ServiceRegistry::Handler LoggedCashService(ServiceRegistry::Handler handler, const char* recordTable) {
    // The table name is joined into the text because a bind can't name a table; the lambda keeps
    // the finished string, so `recordTable` need not outlive this call.
    const std::string select = std::string("select vc_busin_opflag from ") + recordTable + " where l_busin_no = :busin";
    return [handler = std::move(handler), select](ServiceContext& context) {
        const int result = handler(context);
        if (result < 0) {
            return result;
        }
        // Without l_busin_no in the reply the number stays empty and is looked up as 0; if no
        // record is found, the code is empty and the service's name is logged.
        QString businNo;
        context.reply.GetItem(QStringLiteral("l_busin_no"), businNo);
        Binds binds;
        binds.set("busin", Value::integer(businNo.toLongLong()));
        const mavu::sql::ResultSet record = context.database.query(select, binds);
        const QString code =
            record.rowCount() == 0 ? QString() : QString::fromStdString(std::string(record.text(0, 0)));
        const QString flag = RequestText(context, QStringLiteral("c_check_flag"));
        // Only flags "3" and "4" name the session's operator as reviewer; a cancellation ("5") or
        // a new entry stores 0.
        WriteServiceLog(context, code,
                        QStringLiteral("资金业务[") + code + QStringLiteral("]操作[") + businNo + QStringLiteral("]") +
                            outcomeOf(context, flag),
                        flag == u"3" || flag == u"4" ? context.operatorNo : 0);
        return result;
    };
}
