#pragma once

#include <QTemporaryDir>
#include <xlsxwriter.h>

#include "tests/basedata/derivatives/DerivativesFixture.h"

/// The derivatives fixture with data/brokerfiles.sql and a temporary folder for the broker files the cases write.
class BrokerFilesFixture : public DerivativesFixture {
protected:
    using Sheet = std::vector<std::vector<const char*>>;

    void SetUp() override {
        DerivativesFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/brokerfiles.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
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
