#pragma once

#include <memory>

#include <QFile>

#include "common/QMADOQuery.h"
#include "tests/basedata/bonds/BondsFixture.h"

/// The bonds' fixture with the rows of data/bondimports.sql, and a parser's query on the main database.
class BondImportsFixture : public BondsFixture {
protected:
    void SetUp() override {
        BondsFixture::SetUp();
        QFile data(QStringLiteral(MAVU_BONDS_DATA_DIR "/bondimports.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
        m_query = std::make_unique<TQMADOQuery>(nullptr, QStringLiteral("TQMQuery"));
        m_query->SetDatabaseName(GetMainDatabaseName());
    }
    void TearDown() override {
        m_query.reset();
        BondsFixture::TearDown();
    }

    /// Runs statements of an import as the import's block does.
    void runBlock(const QString& statements) {
        execute(QStringLiteral(" begin ") + statements +
                QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    }

    std::unique_ptr<TQMADOQuery> m_query;
};
