// Conditions, statement blocks with their operation log, print settings and lists.

#include "framework/templates/TemplatePublic.h"

#include <algorithm>
#include <exception>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/core/CheckStatements.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/Database.h"
#include "platform/sql/TransactionGuard.h"

namespace {

/// Runs `work` in a transaction, committed when it returns true, rolled back when it returns false
/// or raises; its result.
bool inTransaction(const std::function<bool()>& work) {
    // The guard is taken before `work` runs, so the claim and the later statements sent to the
    // main database belong to one transaction. No path other than a true result reaches the
    // commit.
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    const bool done = work();
    if (done) {
        transaction.commit();
    }
    return done;
}

/// Whether the claim changed exactly one row; an error is logged and raised with the statement.
bool claimTaken(const QString& claim) {
    try {
        // The changed-row count decides who wins. For an update such as CheckUpdateSQL, whose
        // where-text demands a pending entry, the first decision changes 1 row and a later one
        // changes 0. Any count other than 1 means the claim is not taken.
        return GetMainDatabase().execute(claim.toStdString()) == 1;
    } catch (const MavuError& error) {
        const QString text =
            QStringLiteral("函数ExecuteSQL出错!") + error.message() + QStringLiteral("\r\n出错SQL: ") + claim;
        WriteLogLine(text);
        throw MavuError(text);
    }
}

} // namespace

QString ConditionToSQL(const QString& condition, const QStringList& fields) {
    const TConditionWhere result = ConditionToWhere(condition, fields);
    // A refused item is logged and dropped while the others still filter. Of three items with one
    // unknown field, two tests remain. The marker "TooLarge" passes through unchanged, so a caller
    // has to compare for it before using the text as SQL.
    for (const QString& item : result.Rejected) {
        WriteLogLine(QStringLiteral("[ConditionToSQL]忽略无效的查询条件:") + item);
    }
    return result.Where;
}

void ExecInOneTransaction(const std::function<void()>& work) {
    // The constant true means that an exception from `work` is what rolls the transaction back.
    inTransaction([&] {
        work();
        return true;
    });
}

TClaimResult ExecClaimed(const QString& claim, const std::function<bool()>& work) {
    // The outcome is kept outside the lambda because the bool of inTransaction cannot tell a claim
    // that was not taken from work that was abandoned.
    TClaimResult result = TClaimResult::NotClaimed;
    inTransaction([&] {
        if (!claimTaken(claim)) {
            return false;
        }
        // Work runs after the claim has succeeded. When it returns false the claim is rolled back
        // with it, so the entry can be claimed again.
        result = work() ? TClaimResult::Done : TClaimResult::Abandoned;
        return result == TClaimResult::Done;
    });
    return result;
}

int ExecAllClaimed(const QStringList& claims, const std::function<void()>& work) {
    // -1 stands for success. If the second of three claims is not taken, the result is its index
    // 1, the first claim is rolled back and `work` does not run.
    int notTaken = -1;
    inTransaction([&] {
        for (int i = 0; i < claims.size(); ++i) {
            if (!claimTaken(claims.at(i))) {
                notTaken = i;
                return false;
            }
        }
        work();
        return true;
    });
    return notTaken;
}

QString CheckDecisionConditionSQL() {
    // CheckDecisionRefusal reads the same operator and the same parameter, so the condition that
    // blocks a decision and the text that explains it follow one rule.
    return DecisionConditionSQL(GetLoginOperNo(), GetSysParameter(30301, false));
}

QString CheckDecisionRefusal(const QString& inputNo, const QString& entityWord) {
    const std::unique_ptr<TQMQuery> entry = ExecuteSQLQuery(EntryStateSQL(inputNo));
    // An entry without a row passes an empty flag, which DecisionRefusalText treats like one that
    // is no longer pending.
    const bool found = !entry->IsEmpty();
    return DecisionRefusalText(found ? entry->Fields(0)->AsString() : QString(),
                               found ? entry->Fields(1)->AsString() : QString(), GetLoginOperNo(),
                               GetSysParameter(30301, false), entityWord);
}

QString ClaimRefusal(const QString& inputNo, const QString& decidedText) {
    // The entity word can stay empty because the result is compared with a fixed text that does
    // not contain it. Any other result, even an empty one, gives `decidedText`.
    const QString refusal = CheckDecisionRefusal(inputNo, QString());
    return refusal == kOwnEntryRefusal ? refusal : decidedText;
}

int ExecSQLWithLog(const QString& sql, const QString& entityWord, const QString& operationWord, const QString& detail,
                   std::uint8_t logKind, int inputOperator) {
    const QString what = operationWord + entityWord;
    try {
        // The statement and its log entry share one transaction, so a failure to write the log
        // also undoes the statement.
        ExecInOneTransaction([&] {
            ExecuteSQLCmd(sql, 20);
            // This return leaves the lambda and not the method: the transaction still commits,
            // without a log entry.
            if (entityWord.isEmpty() || logKind == 0) {
                return;
            }
            try {
                const QString log = WriteOperateLogSQL(logKind, what, what + QLatin1Char(':') + detail,
                                                       QStringLiteral("1"), inputOperator, 0, true);
                ExecuteSQLCmd(QStringLiteral(" begin ") + log + kBlockEnd, 20);
            } catch (const MavuError& error) {
                // The extra text marks a failure of the log. The outer handler catches this error
                // too and puts its own prefix in front.
                throw MavuError(what + QStringLiteral("时,记录系统日志出错:") + error.message());
            }
        });
    } catch (const std::exception& error) {
        const QString message = what + QStringLiteral("出错:") + errorMessage(error);
        // The statement is appended to the log line, not to the raised message.
        WriteLogLine(message + QStringLiteral("\r\n") + sql);
        throw MavuError(message);
    }
    // The result does not depend on the number of rows changed; failures leave by exception.
    return 1;
}

void LoadPreviewConfig(const QString& key1, const QString& key2, const QString& configType, const QString& operatorNo,
                       TPrevewConfig& config) {
    ExecuteSQL(LoadPreviewConfigSQL(key1, key2, configType, operatorNo));
    TQMQuery* query = SysPublicQuery();
    // Without a saved row `config` keeps the values the caller put in.
    if (query->IsEmpty()) {
        return;
    }
    // The order must match the select list of LoadPreviewConfigSQL, since the columns are read by
    // position.
    QString* const fields[] = {&config.Orientation,  &config.TitleAllPage,   &config.AdjustSize,
                               &config.PrintCenter,  &config.Title,          &config.TitleFont,
                               &config.LeftSubtitle, &config.CenterSubtitle, &config.RightSubtitle};
    for (int i = 0; i < 9; ++i) {
        *fields[i] = query->Fields(i)->AsString();
    }
}

int FillStringsFromSQL(const QString& sql, QStringList& rows, QChar separator, int fieldCount) {
    ExecuteSQL(sql, 20);
    TQMQuery* query = SysPublicQuery();
    // The list is cleared after the query has run, so an exception from the query leaves the old
    // rows in place.
    rows.clear();
    // Zero or less takes every column, and a larger number is cut to what the query has: 5 on a
    // query of 3 columns gives 3.
    const int count = fieldCount > 0 ? std::min(fieldCount, query->FieldCount()) : query->FieldCount();
    for (query->First(); !query->Eof(); query->Next()) {
        QStringList fields;
        for (int i = 0; i < count; ++i) {
            fields.append(query->Fields(i)->AsString());
        }
        rows.append(fields.join(separator));
    }
    return int(rows.size());
}

int FillStringsFromSQLDefault(const QString& sql, QStringList& rows, QChar separator) {
    return FillStringsFromSQL(sql, rows, separator, 0);
}
