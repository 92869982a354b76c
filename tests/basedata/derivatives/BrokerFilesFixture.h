#pragma once

#include <QTemporaryDir>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include "tests/basedata/derivatives/DerivativesFixture.h"

/// The derivatives fixture with data/brokerfiles.sql, the margin-ratio table, and a temporary folder for the
/// broker files the cases write.
class BrokerFilesFixture : public DerivativesFixture {
protected:
    using Sheet = std::vector<std::vector<const char*>>;

    void SetUp() override {
        DerivativesFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/brokerfiles.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        // The margin-ratio table belongs to the margin-ratio window; its columns as the import writes them.
        ASSERT_EQ(sqlite3_exec(database().handle(),
                               "create table if not exists tmavufuturedepositratio (vc_inter_code text, c_code_type "
                               "text, l_date integer, l_last_change_date integer, vc_broker_no text, l_fund_id "
                               "integer, l_asset_id integer, vc_stockholder_id text, en_basic_margin numeric, "
                               "en_maintain_margin numeric, l_kind_no integer, c_market_no text, l_org_id integer, "
                               "vc_currency_no text, c_position_flag text)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_TRUE(m_dir.isValid());
    }

    /// Writes an .xlsx file of one sheet (named `sheet`) with the rows from row 1; a null cell stays empty.
    QString writeWorkbook(const QString& name, const Sheet& rows, const char* sheet = "Sheet1") {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* first = workbook_add_worksheet(book, sheet);
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c]) {
                    worksheet_write_string(first, lxw_row_t(r), lxw_col_t(c), rows[r][c], nullptr);
                }
            }
        }
        workbook_close(book);
        return path;
    }

    QTemporaryDir m_dir;
};
