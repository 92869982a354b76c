#include "holdings/common/OperationMessageRight.h"

#include <optional>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// A whole number, or nothing.
std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool reviewsFundAndObject(const QStringList& items, int secondLayer) {
    return CheckObjectRight(items.value(2), 1, QStringLiteral("3")) &&
           CheckObjectRight(items.value(3), secondLayer, QStringLiteral("3"));
}

bool reviewsSomeRowOfBatch(qint64 batchNo, const TOperationMessageRule& rule) {
    QString statement;
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(rule.CountSql + rule.RightLimit(rule.RightColumn, QStringLiteral("3")));
        statement = query.SqlText();
        query.ParamByName(QStringLiteral("l_batch_no"))->setAsInteger(batchNo);
        query.Open();
        return query.Fields(0)->AsInteger() > 0;
    } catch (const std::exception& error) {
        ShowInfoBox(rule.FailureBox + errorMessage(error));
        WriteHostLog(0, rule.FailureLog + errorMessage(error) + QStringLiteral(" The Sql is:") + statement);
        return false;
    }
}

} // namespace

bool JudgeOperationMessage(const QString& keyText, const TOperationMessageRule& rule) {
    if (!HaveExtraRight(rule.MenuNo, QStringLiteral("2")))
        return false;
    const QStringList items = keyText.split(u'|');
    if (!rule.BatchCodes.contains(items.value(0)))
        return reviewsFundAndObject(items, rule.SecondLayer);
    const std::optional<qint64> count = wholeNumber(items.value(4));
    if (!count && !rule.BadCountIsOneRow)
        return false;
    if (count.value_or(1) < 2)
        return reviewsFundAndObject(items, rule.SecondLayer);
    const std::optional<qint64> batchNo = wholeNumber(items.value(1));
    return batchNo && reviewsSomeRowOfBatch(*batchNo, rule);
}
