/*
 * Runs a valuation import from start to end as its caller would and keeps what a test needs to
 * judge it: the log lines and the dates passed to sp_refresh_hisasset. A test first writes a file
 * under a temporary directory and points the interface path of the import's subtype at it, then
 * hands a parser to the run method, which answers the configuration dialog and executes. The
 * runner is a template over its base fixture, so the same steps can sit on different data sets;
 * the second fixture adds a small set of bonds. The stored procedure is replaced by a recorder
 * whose result a member controls.
 */
#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "basedata/securities/valuation/ValuationImport.h"
#include "common/messaging/SysSendMsg.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/sql/Database.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/basedata/securities/ValuationFiles.h"

/// Runs the valuation imports of a fixture `Base` on files it writes: the calls of sp_refresh_hisasset are
/// recorded (the dates; `m_refreshFailure` makes it report that code).
template <typename Base> class ValuationRunner : public Base {
protected:
    // Base::SetUp comes first because the database and the interface path rows used here belong to
    // the base fixture.
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(m_files.isValid());
        this->database().registerProcedure("sp_refresh_hisasset", [this](mavu::sql::ProcedureCall& call) {
            // The date is recorded before the outcome is decided, so a refresh that reports
            // failure is listed too. m_refreshFailure is read when the call happens, so a test may
            // set it after SetUp: 0 gives the outputs 0 and 0, while 5 gives 1 and 5.
            m_refreshed.push_back(int(call.argument(0).toInt()));
            call.setOut(1, mavu::sql::Value::integer(m_refreshFailure == 0 ? 0 : 1));
            call.setOut(2, mavu::sql::Value::integer(m_refreshFailure));
        });
    }

    /// The file `name` in the interface path of the import's subtype.
    QString file(const char* name, const char* subtype) {
        // The path is only computed and stored; no file is created, so a test can also point an
        // import at a file that does not exist.
        const QString path = m_files.filePath(QString::fromUtf8(name));
        // This is an update, so the row of type '9' and the subtype has to exist already; without
        // it the statement changes nothing and reports nothing here. Both values go into one arg
        // call, so a percent sign in the path is not taken for a placeholder.
        this->execute(QStringLiteral("update tinterfacepath set vc_path = '%1' where c_interface_type = '9' and "
                                     "c_interface_subtype = '%2'")
                          .arg(path, QString::fromLatin1(subtype)));
        return path;
    }
    QString workbook(const char* name, const char* subtype, const ValuationSheet& rows) {
        const QString path = file(name, subtype);
        EXPECT_TRUE(WriteValuationWorkbook(path, rows));
        return path;
    }

    /// The caller's contract: ADO off, InitConnection, ShowConfig(1) (the dialog filled by `fill`, then OK),
    /// the progress form shown, Execute, then the notice "tstockinfo" (type 0).
    bool run(TValuationImport& parser, const std::function<void(QDialog&)>& fill = {}) {
        parser.UseADO = false;
        EXPECT_TRUE(parser.InitConnection(GetMainDatabaseName()));
        // The answer is queued before ShowConfig because that call returns only with the dialog's
        // outcome. The function is captured by value, so the handler does not depend on the
        // caller's temporary.
        this->m_ui.pushDialog([fill](QDialog& dialog) {
            // Calling an empty std::function throws, and the default argument is an empty one.
            if (fill) {
                fill(dialog);
            }
            dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        // An ASSERT macro cannot be used in a method that returns bool, so the failure is added by
        // hand. This early return leaves m_log with the lines of the previous run.
        if (!parser.ShowConfig(1)) {
            ADD_FAILURE() << "the configuration dialog was not accepted";
            return false;
        }
        parser.GetProgressForm()->show();
        const bool result = parser.Execute();
        // The notice goes out whatever Execute returned, and the log is copied afterwards, so the
        // lines outlive the parser.
        SysSendMsg(QStringLiteral("tstockinfo"), 0);
        m_log = parser.ProgressForm().LogLines();
        return result;
    }

    /// Whether a log line ends with the text.
    bool logged(const QString& text) const {
        // Comparing only the end lets a test ignore whatever precedes the message in its line.
        for (const QString& line : m_log) {
            if (line.endsWith(text)) {
                return true;
            }
        }
        return false;
    }
    std::string log() const { return m_log.join(u'\n').toStdString(); }

    QTemporaryDir m_files;
    QStringList m_log;
    std::vector<int> m_refreshed;
    int m_refreshFailure = 0;
};

/// The securities fixture with bonds to value: exchange bond 019123 (market 1), interbank bonds 190123 and 190124
/// (market 5) with their rows of the business date 20261224 and of the previous day 20261223.
class ValuationImportFixture : public ValuationRunner<SecuritiesFixture> {
protected:
    void SetUp() override {
        ValuationRunner::SetUp();
        // The rows differ on purpose-relevant points: 190123 alone has rows of 20261223, 190124
        // has no tstockmarketinfo row, and 019123 has no tbondproperty row. Prices start at 100
        // and durations at 7.7, so a different number after a run was written by the import.
        database().executeScript(R"(
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('5', 'Z', '债券', '3');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    en_yesterday_close_price, en_last_price, en_fair_price2) values (20261224, '019123SH', '1', '019123', '国债一', 'C', '3', 100, 100, 100);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    en_yesterday_close_price, en_last_price, en_fair_price2) values (20261224, '190123YH', '5', '190123', '国开一', 'Z', '3', 100, 100, 100);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    en_yesterday_close_price, en_last_price, en_fair_price2) values (20261224, '190124YH', '5', '190124', '国开二', 'Z', '3', 100, 100, 100);
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, en_yesterday_close_price, en_last_price, en_fair_price2) values (20261224, '019123SH', '1', '019123', 100, 100, 100);
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, en_yesterday_close_price, en_last_price, en_fair_price2) values (20261224, '190123YH', '5', '190123', 100, 100, 100);
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, en_yesterday_close_price, en_last_price, en_fair_price2) values (20261223, '190123YH', '5', '190123', 100, 100, 100);
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    en_yesterday_close_price, en_last_price, en_fair_price2) values (20261223, '190123YH', '5', '190123', '国开一', 'Z', '3', 100, 100, 100);
insert into tbondproperty (l_date, vc_inter_code, c_market_no, en_valuate_rate_duration) values (20261224, '190123YH', '5', 7.7);
insert into tbondproperty (l_date, vc_inter_code, c_market_no, en_valuate_rate_duration) values (20261224, '190124YH', '5', 7.7);
insert into thisbondproperty (l_date, vc_inter_code, c_market_no, en_fair_yield_ratio) values (20261223, '190123YH', '5', 0.01);
)");
        // The script writes straight to the database, so the in-memory tables are emptied to keep
        // later reads from returning contents loaded before it.
        mavu::memtable::clearAll();
    }
};
