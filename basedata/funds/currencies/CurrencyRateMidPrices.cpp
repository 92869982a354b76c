/*
 * Recalculates mid prices for a list of dates, joining the dates' statements into blocks so that
 * one failing block does not stop the rest. RunMidPriceBlocks is the shared loop; its callers
 * decide how a block is run and how an error is shown. RecalcRateMidPrices runs it over the
 * module's list and sends the text through ExecuteSQLCmd. TMidPriceStatements is the other way to
 * run a block: it binds the dates to a prepared statement and uses the text for the retry call.
 * Both use up the date list they are given.
 */
#include "basedata/funds/currencies/CurrencyRateMidPrices.h"

#include "basedata/funds/currencies/CurrencyLists.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/FrameRegistry.h"
#include "import/QmImportRetry.h"
#include "platform/base/MavuError.h"
#include "platform/sql/Database.h"

std::unique_ptr<QStringList> ChangedRateDates;

namespace {

constexpr int kBlockLength = 5000;

} // namespace

// The first service hands out a copy, empty when there is no list. The second ignores its argument
// and works on the module's own list, which it also frees.
MAVU_REGISTER_RATE_SERVICES({[] { return ChangedRateDates ? *ChangedRateDates : QStringList(); },
                             [](const QStringList&) { RecalcRateMidPrices(ChangedRateDates); },
                             [] { ChangedRateDates.reset(); }})

void AddChangedRateDate(std::unique_ptr<QStringList>& list, const QString& date) {
    if (!list) {
        list = std::make_unique<QStringList>();
    }
    if (!list->contains(date)) {
        list->append(date);
    }
}

TMidPriceRun RunMidPriceBlocks(QStringList& dates, const std::function<QString(const QString& date)>& statementOf,
                               const std::function<void(const QString& block, const QStringList& dates)>& run,
                               const std::function<void(const QString& error)>& failed) {
    TMidPriceRun result;
    QString block;
    QString blockDates;
    QStringList blockDateList;
    while (!dates.isEmpty()) {
        const QString date = dates.takeFirst();
        block += statementOf(date);
        blockDates += date + u',';
        blockDateList.append(date);
        // The length is tested after the append, so a block is never cut inside a date's
        // statement. The last date always falls through, which runs a short remainder.
        if (block.size() <= kBlockLength && !dates.isEmpty()) {
            continue;
        }
        try {
            run(RateBlock(block), blockDateList);
            result.AnySucceeded = true;
        } catch (const std::exception& error) {
            // All dates of the block count as failed, as the error does not tell which one caused
            // it.
            result.FailedDates += blockDates;
            failed(errorMessage(error));
        }
        block.clear();
        blockDates.clear();
        blockDateList.clear();
    }
    return result;
}

void RecalcRateMidPrices(std::unique_ptr<QStringList>& list) {
    if (!list) {
        return;
    }
    TMidPriceRun run = RunMidPriceBlocks(
        *list, GetCurrencyMidPriceSQL, [](const QString& block, const QStringList&) { ExecuteSQLCmd(block, 20); },
        [](const QString& error) { WriteHostLog(0, QStringLiteral("计算汇率中间价出错:") + error); });
    if (!run.FailedDates.isEmpty()) {
        // Drops the comma that follows the last date.
        run.FailedDates.chop(1);
        ShowInfoBox(QStringLiteral("重算日期[") + run.FailedDates + QStringLiteral("]的中间价出错!"));
    }
    if (run.AnySucceeded) {
        SysSendMsg(QStringLiteral("TCurrencyRate"), 0);
    }
    list.reset();
}

TMidPriceStatements::TMidPriceStatements(mavu::sql::Database& database) : m_database(database) {}

TMidPriceStatements::~TMidPriceStatements() = default;

TImportStatement& TMidPriceStatements::statementFor(int dates) {
    // References into a std::map stay valid when later sizes are added, so the returned statement
    // can be kept during a run.
    auto found = m_statements.find(dates);
    if (found == m_statements.end()) {
        found = m_statements.try_emplace(dates, m_database, CurrencyMidPriceStatement(dates)).first;
    }
    return found->second;
}

void TMidPriceStatements::Run(const QString& block, const QStringList& dates) {
    QVariantList values;
    for (const QString& date : dates) {
        values.append(date.toLongLong());
    }
    TImportStatement& statement = statementFor(int(dates.size()));
    RunWithRetry(
        QStringLiteral("函数ExecuteSQL出错!"), block, 20,
        [this, &values, &statement] {
            // The transaction opens inside the retried step, so each attempt starts afresh. The
            // rethrow lets RunWithRetry see the failure.
            m_database.begin();
            try {
                statement.Run(values);
                m_database.commit();
            } catch (const std::exception&) {
                // A failed commit may already have ended the transaction, hence the test before
                // rolling back.
                if (m_database.inTransaction()) {
                    m_database.rollback();
                }
                throw;
            }
            return QVariant();
        },
        [] {}, [] {});
}
