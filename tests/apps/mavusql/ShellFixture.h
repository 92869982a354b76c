#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "tests/support/SchemaDatabase.h"

/// Runs the built mavusql in a folder of its own, where `m_file` names a database made from the schema and the base
/// seed (whose system record has the business date 20261224): a file, or a clone on the server (TestDatabase).
class ShellFixture : public testing::Test {
protected:
    struct Run {
        int exitCode = -1;
        std::string out;
        std::string err;
    };

    void SetUp() override {
        MAVU_SKIP_WITHOUT_SERVER();
        ASSERT_TRUE(m_dir.isValid());
        m_made.emplace(m_dir.filePath(QStringLiteral("mavu.db")),
                       QStringList{testsupport::schemaFile(QStringLiteral("seed/base.sql"))});
        m_file = m_made->location();
    }

    /// Makes `m_file` anew, as SetUp made it.
    void freshDatabase() { m_made->renew(); }

    /// The environment of a run: this process's, without MAVU_DB and MAVU_PASSWORD.
    static QProcessEnvironment environment() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("MAVU_DB"));
        env.remove(QStringLiteral("MAVU_PASSWORD"));
        return env;
    }

    /// Runs mavusql with `arguments` and `input` on its standard input (a pipe), in m_dir.
    Run mavusql(const QStringList& arguments, const QByteArray& input = {},
                const QProcessEnvironment& env = environment(), const std::function<void()>& inChild = {}) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_dir.path());
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(QStringLiteral(MAVUSQL_PATH), arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
    }

    /// Runs mavusql on m_file.
    Run onDatabase(QStringList arguments, const QByteArray& input = {}) {
        return mavusql(QStringList{QStringLiteral("--db"), m_file} + arguments, input);
    }

    /// The first column of a query's rows on m_file, one line each.
    std::string rows(std::string_view sql) {
        mavu::sql::Database db(m_file);
        const mavu::sql::ResultSet result = db.query(sql);
        std::string out;
        for (size_t r = 0; r < result.rowCount(); ++r)
            out += result.value(r, 0).toText() + "\n";
        return out;
    }

    QTemporaryDir m_dir;
    std::optional<testsupport::TestDatabase> m_made;
    QString m_file;
};
