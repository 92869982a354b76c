#pragma once

#include <vector>

#include <QFile>
#include <QMap>
#include <QStringList>

#include "common/r7/CallR7Service.h"
#include "platform/base/PasswordHash.h"
#include "platform/base/Settings.h"
#include "platform/counter/R7Counter.h"
#include "platform/middleware/Cipher.h"
#include "platform/tuxws/R7Biz.h"
#include "platform/tuxws/TuxWs.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture on the base seed and data/counter.sql, operator 1001 logged in, the workstation
/// library present and the counter's functions served by the simulated counter, each request recorded.
class CounterFixture : public MessagingFixture {
protected:
    /// One request the counter received.
    struct CounterRequest {
        int functionNo;
        QString branch;
        QMap<QString, QString> fields;
    };

    void SetUp() override {
        MessagingFixture::SetUp();
        QFile data(QStringLiteral(MAVU_COUNTER_TEST_DATA "/counter.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
        mavu::tuxws::setLibrary(mavu::tuxws::Library::Present);
        LoadR7Client();
        for (const int functionNo : {700001, 700003, 700004, 700005, 29680, 29681}) {
            mavu::tuxws::registerR7Function(
                functionNo, [this, functionNo](const QString& branch, const QByteArray& request) {
                    m_requests.push_back({functionNo, branch, mavu::counter::r7RequestFields(request)});
                    auto answer = std::make_shared<mavu::tuxws::R7Packer>();
                    answer->buffer = mavu::counter::serveR7Counter(database(), functionNo, branch, request);
                    return mavu::tuxws::R7Reply{0, 0, QString(), answer};
                });
        }
    }
    void TearDown() override {
        mavu::counter::unregisterR7CounterFunctions();
        CallR7ServiceFinalize();
        MessagingFixture::TearDown();
    }

    void setRights(int operatorNo, const char* rights) {
        execute(QStringLiteral("update topmenurights set vc_menu_rights = '%1' where l_operator_no = %2")
                    .arg(QString::fromLatin1(rights))
                    .arg(operatorNo));
        mavu::memtable::clearAll();
    }
    /// The counter keeps the account with the password (and a second-factor code when one is given).
    void counterAccount(const char* branch, const char* account, const char* password, const char* code = nullptr) {
        execute(QStringLiteral("insert into tr7counteraccount (vc_sys_branch_code, vc_fund_account, vc_password_hash, "
                               "c_second_factor, vc_verify_code_hash, c_login_status) values ('%1', '%2', '%3', "
                               "'%4', '%5', '0')")
                    .arg(QString::fromLatin1(branch), QString::fromLatin1(account),
                         mavu::hashPassword(QString::fromLatin1(password)), QLatin1String(code ? "1" : "0"),
                         code ? mavu::hashPassword(QString::fromLatin1(code)) : QString()));
    }
    static QString enciphered(const char* password) {
        return qmEncryptEx(4, QString(), QString::fromLatin1(password), 2);
    }
    void writeDealdeskIni(const QString& ip, int port) {
        const QString ini = mavu::Settings::besideHost(QStringLiteral("dealdesk.ini"));
        mavu::Settings::write(ini, QStringLiteral("TUXEDO"), QStringLiteral("TuxedoIp"), ip);
        mavu::Settings::write(ini, QStringLiteral("TUXEDO"), QStringLiteral("TuxedoPort"), port);
    }
    std::vector<int> functionNumbers() const {
        std::vector<int> numbers;
        for (const CounterRequest& request : m_requests) {
            numbers.push_back(request.functionNo);
        }
        return numbers;
    }
    /// The host log's texts that contain `part`.
    QStringList logLines(const QString& part) const {
        QStringList lines;
        for (const HostLogLine& line : hostLog()) {
            if (line.text.contains(part)) {
                lines.append(line.text);
            }
        }
        return lines;
    }

    std::vector<CounterRequest> m_requests;
};
