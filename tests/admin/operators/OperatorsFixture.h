/*
 * Fills the database with operators for the tests in this folder and gives them passwords a login
 * check can verify, then offers helpers to set another password and to read the operation log.
 */
#pragma once

#include <QString>

#include "tests/common/CommonFixture.h"
#include "tests/support/TestFiles.h"

#include "platform/base/PasswordHash.h"
#include "platform/sql/Binds.h"
#include "platform/sql/ResultSet.h"

/// The common fixture with the operators of data/operators.sql, each with the password "pw" + his number stored
/// by the hash routine.
class OperatorsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/operators.sql")).toStdString());
        // Passwords are hashed when the fixture starts, so the script needs no hash values.
        // Numbers outside this list get none here; a test that needs one calls setPassword.
        for (const int number : {12, 15, 151, 1001, 312})
            setPassword(number, password(number));
    }

    static QString password(int number) { return QStringLiteral("pw%1").arg(number); }

    // Stores the hash, never the plain text; both values are bound by name, so neither needs
    // quoting.
    void setPassword(int number, const QString& plain) {
        mavu::sql::Binds binds;
        binds.set("hash", mavu::sql::textValue(mavu::hashPassword(plain)));
        binds.set("number", mavu::sql::Value::integer(number));
        database().execute("update toperator set vc_password = :hash where l_operator_no = :number", &binds);
    }

    /// The operation-log rows, each "operator|opcontent|remarks".
    QStringList logRows() {
        return rows(QStringLiteral("select l_operator_no, vc_opcontent, vc_remarks from tsystemlog "
                                   "order by l_serial_no"));
    }
};
