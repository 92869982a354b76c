// SQL of the import framework: the unit's shared query under its lock, and the caller's query facade.
#include "import/QmImportPublic.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QRegularExpression>

#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportRetry.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/FieldType.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Runs the import framework's SQL, either on one query shared by the unit or on a query the caller
// owns. The statement helpers on both sides pass their work as an attempt to RunWithRetry, which
// repeats it when the middleware could not be initialised and otherwise logs the failure and
// raises it with the statement's text. The two hooks passed along say what happens to the query:
// the shared one is freed, a caller's query is closed after a command and left as it is after a
// select. The shared query is created and run under a re-entrant lock, because the routines that
// hold it call SharedQuery, which takes it again.
const QString kTuxedoInitFailure = QStringLiteral("初始化TUXEDO失败");

struct UnitState {
    std::recursive_mutex lock; ///< around the shared query's two routines; re-entrant for their retries
    // Null until the first use and again after ExecuteSQLCmd has freed it; SharedQuery creates it
    // when needed.
    std::unique_ptr<TQMQuery> query;
};

UnitState& unit() {
    // Never freed: the unload hook may run after the exit handlers destroyed every static object.
    static auto* state = new UnitState();
    return *state;
}

/// The first column of the first row, or the default of the column's type for no row or NULL.
QVariant firstValue(const QList<TField*>& fields, bool empty) {
    // A result without columns has no type to take a default from, so the value is invalid.
    if (fields.isEmpty()) {
        return QVariant();
    }
    const TField* field = fields.first();
    return empty || field->IsNull() ? mavu::dataset::emptyValueOf(field->DataType()) : field->Value();
}

} // namespace

QVariant RunWithRetry(const QString& name, const QString& sql, int retry, const std::function<QVariant()>& attempt,
                      const std::function<void()>& beforeRetry, const std::function<void()>& onFailure) {
    // Wraps the fixed text for the other overload. Capturing it by reference is enough, as the
    // call returns before the text goes away.
    return RunWithRetry(
        name, [&sql] { return sql; }, retry, attempt, beforeRetry, onFailure);
}

QVariant RunWithRetry(const QString& name, const std::function<QString()>& sql, int retry,
                      const std::function<QVariant()>& attempt, const std::function<void()>& beforeRetry,
                      const std::function<void()>& onFailure) {
    // `retry` counts repetitions, not attempts: 20 allows 21 attempts with 20 pauses of 50 ms,
    // about one second of waiting. With 0 the first failure is final.
    for (;;) {
        try {
            return attempt();
        } catch (const MavuError& error) {
            // Recognised by the start of the message, so the text has to stay the first thing in
            // it. Any other error is final at once, and exceptions that are not a MavuError pass
            // through without logging or hooks.
            if (retry > 0 && error.message().startsWith(kTuxedoInitFailure)) {
                beforeRetry();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                --retry;
                continue;
            }
            // The statement text is asked for here, on final failure, and before onFailure, so it
            // can still be read from something that hook frees or closes.
            const QString text = name + error.message() + QStringLiteral("\r\n出错SQL: ") + sql();
            QmImportPublic::WriteLogLine(text + QStringLiteral("\r\n"));
            onFailure();
            throw MavuError(text);
        }
    }
}

namespace QmImportPublic {

TQMQuery& SharedQuery() {
    UnitState& state = unit();
    const std::lock_guard lock(state.lock);
    if (!state.query) {
        state.query = std::make_unique<TQMQuery>();
        state.query->setDatabaseName(GetMainDatabaseName());
    }
    // The reference outlives the lock. ExecuteSQLCmd may destroy the object behind it on a retry
    // or a failure, so callers should fetch it again after a command and not keep it.
    return *state.query;
}

QVariant ExecuteSQL(const QString& sql, int retry) {
    // Held across the whole run, so another thread cannot replace the statement halfway.
    const std::lock_guard lock(unit().lock);
    return RunSQLOnQuery(SharedQuery(), sql, retry, 0, 0, TSQLAction::Open);
}

void ExecuteSQLCmd(const QString& sql, int retry) {
    UnitState& state = unit();
    const std::lock_guard lock(state.lock);
    // Serves as both hooks: a repetition starts with a new query object, and a failed one is not
    // left for the next caller.
    const auto freeQuery = [&state] { state.query.reset(); };
    RunWithRetry(
        QStringLiteral("函数ExecuteSQL出错!"), sql, retry,
        [&sql] {
            // Fetched inside the attempt, since the retry hook has destroyed the query of the
            // attempt before.
            TQMQuery& query = SharedQuery();
            query.Close();
            query.SQL().Clear();
            query.SQL().Add(sql);
            query.ExecSQL();
            return QVariant();
        },
        freeQuery, freeQuery);
}

QDateTime GetServerDateTime(TQMADOQuery& query) {
    return FetchSQL(query,
                    QStringLiteral("select to_date(to_char(sf_init_date)|| to_char(sysdate,'hh24miss') "
                                   ",'yyyymmddhh24miss') dt from dual"),
                    20)
        .toDateTime();
}

QString GetServerTimeStr(TQMADOQuery& query) {
    // Keeps leading zeros, so half past nine is "093000"; a time that could not be read gives an
    // empty text.
    return GetServerDateTime(query).time().toString(QStringLiteral("HHmmss"));
}

QVariant GetSysParameter(int serialNo, const QVariant& defaultValue, TQMADOQuery* query) {
    if (!query) {
        return ::GetSysParameter(serialNo, defaultValue);
    }
    const QVariant value = FetchSQL(
        *query, QStringLiteral("select vc_value  from tsysparameter where l_serial_no = ") + QString::number(serialNo),
        20);
    const QString text = value.isValid() ? value.toString() : QString();
    // A missing row and an empty value end the same way. `defaultValue` lends its type alone here,
    // so a caller that passes a query has to supply its own fallback.
    return text.isEmpty() ? QVariant() : ConvertToDefaultType(text, defaultValue);
}

} // namespace QmImportPublic

QVariant FetchSQL(TQMADOQuery& query, const QString& sql, int retry) {
    return RunWithRetry(
        QStringLiteral("函数FetchSQL出错!"), sql, retry,
        [&query, &sql] {
            // The query is left open on success, so the caller can go on to read the other columns
            // and rows.
            query.OpenSQL(sql);
            return firstValue(query.GetFields(), query.IsEmpty());
        },
        [] {}, [] {});
}

std::optional<QVariant> FetchValue(TQMADOQuery& query, const QString& sql, int retry) {
    const QVariant value = RunWithRetry(
        QStringLiteral("函数FetchSQL出错!"), sql, retry,
        [&query, &sql] {
            query.OpenSQL(sql);
            const QList<TField*> fields = query.GetFields();
            // An invalid QVariant stands for no row, no column or NULL; a stored 0 is a valid
            // value and so stays distinct from "not found". Errors carry the same prefix as those
            // of FetchSQL.
            return query.IsEmpty() || fields.isEmpty() || fields.first()->IsNull() ? QVariant()
                                                                                   : fields.first()->Value();
        },
        [] {}, [] {});
    return value.isValid() ? std::optional<QVariant>(value) : std::nullopt;
}

void ExecuteADOSQL(TQMADOQuery& query, const QString& sql, int retry) {
    // Used before a repetition and after the final failure; the attempt closes the query itself
    // when it succeeds.
    const auto close = [&query] { query.Close(); };
    RunWithRetry(
        QStringLiteral("函数ExecuteSQL出错!"), sql, retry,
        [&query, &sql] {
            query.ExecSQLText(sql);
            query.Close();
            return QVariant();
        },
        close, close);
}

bool IsTableName(TQMADOQuery& query, const QString& tableName) {
    // A letter followed by at most 29 letters, digits or _ $ #, so 30 characters in all. OpenTable
    // builds its statement from the name, so the form is tested before the database is asked.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}$"));
    if (!identifier.match(tableName).hasMatch()) {
        return false;
    }
    // Counts columns, which both tables and views have. The name is put in upper case to match the
    // dictionary, so the caller's spelling does not matter.
    return FetchSQL(query,
                    QStringLiteral("select count(*) from user_tab_columns where table_name = ") +
                        QuotedStr(tableName.toUpper()),
                    20)
               .toInt() > 0;
}

void OpenTable(TQMADOQuery* query, const QString& tableName) {
    if (!query || tableName.isEmpty()) {
        return;
    }
    try {
        if (IsTableName(*query, tableName)) {
            // Quoted as an Oracle identifier: the dictionary keeps table names in upper case.
            query->OpenSQL(QStringLiteral(" select * from \"") + tableName.toUpper() + u'"');
        } else {
            // Closing drops an earlier result, which the caller could otherwise take for the rows
            // of this table.
            query->Close();
        }
    } catch (const std::exception&) {
        // The caller sees a closed query.
    }
}

QString GetLastInitDate(TQMADOQuery& query) {
    // Opened directly, without RunWithRetry: an error is neither repeated here nor given the
    // statement's text.
    query.OpenSQL(QStringLiteral("select ts.l_lastinit_date from tsysteminfo ts"));
    return query.GetFieldValue(QStringLiteral("l_lastinit_date")).toString();
}
