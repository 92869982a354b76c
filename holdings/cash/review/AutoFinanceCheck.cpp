/*
 * Runs one unattended-style check of fund cash against the valuation table, with a single question
 * to the operator in the middle. AutoFinanceCheck splits and validates the parameters, calls the
 * middleware service, refreshes the fund assets, then hands over to adjustNetValues and
 * backfillCurrents. The order matters: the difference query reads the asset figures, so the
 * refresh comes before it. The validated id list feeds both later steps, as bound numbers in the
 * query and as joined text for the procedure. The service's reply is kept throughout and added to
 * the adjustment and failure texts.
 */
#include "holdings/cash/review/AutoFinanceCheck.h"

#include <optional>

#include <QDate>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/cash/review/ChoseDifferFund.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiBackend.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

using namespace mavu::host;

/// The fund list as canonical ids ("1,2"), or nothing when an item is not a whole number.
std::optional<QStringList> fundIdsOf(const QString& list) {
    // Each item is parsed and written back as a number, so " 01,2" becomes "1" and "2". An empty
    // item, as in "1,,2", fails the conversion and rejects the whole list; duplicates are kept.
    QStringList ids;
    for (const QString& item : list.split(u',')) {
        bool ok = false;
        const qint64 id = item.trimmed().toLongLong(&ok);
        if (!ok) {
            return std::nullopt;
        }
        ids.append(QString::number(id));
    }
    return ids;
}

// Returns the service's own code, which the caller reads as failure when it is below 0; `reply`
// receives the service's text in either case.
int callAutoCheck(const QString& date, QString& reply) {
    TqmPackage packet;
    packet.Add(QStringLiteral("l_date"), date);
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    AddPacketIdentity(packet);
    return Tuxedo::CallService(QStringLiteral("svc_AutoCheck"), packet.GetText(), reply);
}

/// The funds of the list whose own net value differs from the valuation table's on the business date, with
/// their differences as text.
void collectDifferences(const QStringList& ids, QStringList& funds, QStringList& differences) {
    // The comparison statement is wrapped as a subquery, so it must keep returning columns named
    // l_fund_id and diff_net_value.
    const QString comparison = GetDiffNetValueSQL(QString::number(GetBusinessDate()));
    const auto queryText = [&comparison](const QString& inList) {
        return QStringLiteral("select un.l_fund_id, un.diff_net_value from ( ") + comparison +
               QStringLiteral(" ) un  where un.diff_net_value <> 0 and un.l_fund_id in (") + inList + u')';
    };
    // Two ids give ":f0,:f1". The names come from the position, so the binding loop below must
    // count the same way.
    QStringList placeholders;
    for (int i = 0; i < ids.size(); ++i) {
        placeholders.append(QStringLiteral(":f%1").arg(i));
    }
    const QString sql = queryText(placeholders.join(u','));
    // The log shows the statement with the fund ids it was given.
    WriteHostLog(0, QStringLiteral("sSqltmp:") + queryText(ids.join(u',')));
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(sql);
    for (int i = 0; i < ids.size(); ++i) {
        query.ParamByName(QStringLiteral("f%1").arg(i))->setAsInteger(ids[i].toLongLong());
    }
    query.Open();
    // Both lists grow together, so funds[i] belongs to differences[i]; IAdjustSubject receives
    // them as such a pair with one common count.
    for (; !query.Eof(); query.Next()) {
        funds.append(query.FieldByName(QStringLiteral("L_FUND_ID"))->AsString());
        differences.append(query.FieldByName(QStringLiteral("DIFF_NET_VALUE"))->AsString());
    }
}

/// Step 6: the operator's question and, on OK, the adjustments. False when an adjustment failed (`msg` names
/// the funds then).
bool adjustNetValues(const QStringList& ids, const QString& reply, QString& msg) {
    if (UiDriver::instance().messageBox(QStringLiteral("确认需要自动调整基金净值！"), QStringLiteral("提示"),
                                        MbFlag::TopMost | MbFlag::IconQuestion | MbFlag::OkCancel) != MbResult::Ok) {
        // Declining is no failure: `msg` keeps the success text of the check, and the caller goes
        // on to the back-fill.
        return true;
    }
    QStringList funds;
    QStringList differences;
    collectDifferences(ids, funds, differences);
    QStringList failed;
    const bool adjusted = IAdjustSubject(funds, differences, int(funds.size()), failed);
    if (adjusted) {
        msg = QStringLiteral("与调整基金净值成功!") + reply;
    } else {
        msg = QStringLiteral("调整净值失败的") + GetFundCaption() + QStringLiteral(":") + failed.join(u',') +
              QStringLiteral(";") + reply;
        WriteHostLog(0, msg);
    }
    WriteHostLog(0, QStringLiteral("IAdjustSubject in: ") + msg);
    return adjusted;
}

/// Step 7: true when the procedure reported success.
bool backfillCurrents(const QString& fundIds) {
    // The procedure runs in an anonymous block so that its two result parameters can be bound and
    // read back after ExecSQL; a value of 0 in iSuccess means success.
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral("begin"));
    query.SQL().Add(QStringLiteral(" sp_backfill_currents(:vc_fund_ids,:iSuccess,:iErrCode); "));
    query.SQL().Add(QStringLiteral("end;"));
    query.ParamByName(QStringLiteral("vc_fund_ids"))->setAsString(fundIds);
    query.ParamByName(QStringLiteral("iSuccess"))->setAsInteger(0);
    query.ParamByName(QStringLiteral("iErrCode"))->setAsInteger(0);
    query.ExecSQL();
    return query.ParamByName(QStringLiteral("iSuccess"))->Value().toInt() == 0;
}

/// The refusal of parameters that are no date or no fund list, before anything runs.
QString parameterRefusal(const QString& date, const QString& list, std::optional<QStringList>& ids) {
    // The length test and the calendar test work together: "20240230" has eight digits but is
    // refused because there is no such day.
    if (date.size() != 8 || !QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid()) {
        return QStringLiteral("核对日期[") + date + QStringLiteral("]无效，核对失败！");
    }
    // An empty return value guarantees that `ids` holds a list, which is what lets the caller
    // dereference it without another test.
    ids = fundIdsOf(list);
    if (!ids) {
        return QStringLiteral("需要核对的") + GetFundCaption() + QStringLiteral("列表[") + list +
               QStringLiteral("]无效，核对失败！");
    }
    return QString();
}

} // namespace

int AutoFinanceCheck(const QString& params, QString& msg) {
    // For example "20240105|1,2" gives the date "20240105" and the list "1,2".
    const QString date = SplitField(params, 0, u'|').trimmed();
    const QString list = SplitField(params, 1, u'|');
    // A blank list is caught here to get its own message; further on it would be reported as an
    // invalid list, since an empty item is no number.
    if (list.trimmed().isEmpty()) {
        msg = QStringLiteral("没有传入需要核对的") + GetFundCaption() + QStringLiteral("，核对失败！");
        return -1;
    }
    std::optional<QStringList> ids;
    if (const QString refusal = parameterRefusal(date, list, ids); !refusal.isEmpty()) {
        msg = refusal;
        return -1;
    }
    const QString fundIds = ids->join(u',');
    int result = -1;
    QString reply;
    try {
        // `reply` is declared outside the try block so that the handler can still add it to its
        // text.
        if (callAutoCheck(date, reply) < 0) {
            msg = QStringLiteral("与估值表核对核对失败!") + reply;
            WriteHostLog(0, QStringLiteral("sOutputString : ") + msg);
            return -1;
        }
        msg = QStringLiteral("与估值表核对核对成功!");
        // From here the check itself has passed; each later step can only turn the result back to
        // -1.
        result = 0;
        ExecuteSQLCmd(QStringLiteral(" begin \r\n  sp_mavu_refresh_fundasset('0', '1');\r\nEND;"), 20);
        if (!adjustNetValues(*ids, reply, msg)) {
            result = -1;
        }
        // The back-fill runs whether or not the adjustment succeeded, and its failure text
        // replaces the earlier outcome in `msg`.
        if (!backfillCurrents(fundIds)) {
            result = -1;
            msg = QStringLiteral("回填流水的发生后证券余额失败！");
        }
    } catch (const std::exception& error) {
        const QString text = QStringLiteral("与估值表核对失败") + errorMessage(error) + reply;
        // Appended, not assigned: when a later step throws, `msg` still shows that the check had
        // succeeded before it.
        msg += text;
        WriteLogLine(text);
        result = -1;
    }
    return result;
}
