#include "platform/counter/R7Counter.h"

#include <optional>

#include "platform/auth/TryThrottle.h"
#include "platform/base/Gbk.h"
#include "platform/base/PasswordHash.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/r7/J4Packet.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "platform/tuxws/R7Biz.h"

namespace mavu::counter {

namespace {

constexpr int kLogout = 700001;
constexpr int kLogin = 700003;
constexpr int kLoginStatus = 700004;
constexpr int kPasswordCheck = 700005;
constexpr int kFuturesLogin = 29680;
constexpr int kFuturesLoginStatus = 29681;
constexpr int kFunctions[] = {kLogout, kLogin, kLoginStatus, kPasswordCheck, kFuturesLogin, kFuturesLoginStatus};

constexpr int kNoAccount = -1;
constexpr int kWrongPassword = -51;
constexpr int kSecondFactor = -70;
constexpr int kTooManyTries = -71;
constexpr int kFieldWidth = 255;

struct Account {
    QString passwordHash;
    bool secondFactor = false;
    QString codeHash;
    QString loginStatus;
};

sql::Binds keyBinds(const QString& branch, const QString& account) {
    sql::Binds binds;
    binds.set("b", sql::Value::text(branch.toStdString()));
    binds.set("a", sql::Value::text(account.toStdString()));
    return binds;
}

std::optional<Account> findAccount(sql::Database& db, const QString& branch, const QString& account) {
    const sql::ResultSet rows = db.query("select vc_password_hash, c_second_factor, vc_verify_code_hash, "
                                         "c_login_status from tr7counteraccount "
                                         "where vc_sys_branch_code = :b and vc_fund_account = :a",
                                         keyBinds(branch, account));
    if (rows.rowCount() != 1)
        return std::nullopt;
    const auto text = [&rows](size_t col) { return QString::fromStdString(rows.value(0, col).toText()); };
    return Account{text(0), text(1) == u"1", text(2), text(3)};
}

void setLoginStatus(sql::Database& db, const QString& branch, const QString& account, const char* status) {
    sql::Binds binds = keyBinds(branch, account);
    binds.set("s", sql::Value::text(status));
    db.execute("update tr7counteraccount set c_login_status = :s "
               "where vc_sys_branch_code = :b and vc_fund_account = :a",
               &binds);
}

QByteArray answer(int errorNo, const QString& errorInfo, const QList<QPair<QString, QString>>& more = {}) {
    QList<QPair<QString, QString>> fields{{QStringLiteral("error_no"), QString::number(errorNo)},
                                          {QStringLiteral("error_info"), errorInfo}};
    fields.append(more);
    return r7AnswerPacket(fields);
}

QByteArray serveAccount(sql::Database& db, int functionNo, const QString& branch, const QMap<QString, QString>& in,
                        const Account& account) {
    const QString fundAccount = in.value(QStringLiteral("fund_account"));
    if (functionNo == kLoginStatus || functionNo == kFuturesLoginStatus) {
        return answer(0, QString(),
                      {{QStringLiteral("login_status"),
                        account.loginStatus == u"1" ? QStringLiteral("1") : QStringLiteral("0")}});
    }
    if (functionNo == kLogout) {
        setLoginStatus(db, branch, fundAccount, "0");
        return answer(0, QString());
    }
    // The try counts as refused until it is accepted, and after five in a row each further one waits.
    auth::TryThrottle tries(db, "tr7counterloginfail",
                            {{"vc_sys_branch_code", sql::Value::text(branch.toStdString())},
                             {"vc_fund_account", sql::Value::text(fundAccount.toStdString())}});
    if (const auto owed = tries.reserve(); owed.count() > 0)
        return answer(kTooManyTries, auth::TryThrottle::waitMessage(owed));
    if (!verifyPassword(account.passwordHash, in.value(QStringLiteral("password"))))
        return answer(kWrongPassword, QStringLiteral("资金账号或密码错误"));
    if (functionNo != kPasswordCheck && account.secondFactor &&
        !verifyPassword(account.codeHash, in.value(QStringLiteral("verify_code"))))
        return answer(kSecondFactor, QStringLiteral("该账号需要二次认证，请输入验证码"));
    tries.clear();
    if (functionNo != kPasswordCheck)
        setLoginStatus(db, branch, fundAccount, "1");
    return answer(0, QString());
}

} // namespace

QMap<QString, QString> r7RequestFields(const QByteArray& packet) {
    QMap<QString, QString> fields;
    const QList<r7::J4Dataset> datasets = r7::readJ4Packet(packet);
    if (datasets.isEmpty() || datasets.first().rowCount < 1)
        return fields;
    const r7::J4Dataset& first = datasets.first();
    for (qsizetype i = 0; i < first.fields.size() && i < first.cells.size(); ++i) {
        const r7::J4Field& field = first.fields.at(i);
        fields.insert(fromGbk(field.name), fromGbk(r7::j4Cell(packet, field.type, first.cells.at(i))));
    }
    return fields;
}

QByteArray r7AnswerPacket(const QList<QPair<QString, QString>>& fields) {
    QByteArray descriptors;
    QByteArray row;
    for (const auto& [name, value] : fields) {
        descriptors += toGbk(name) + '\0' + 'S';
        r7::appendJ4Int(descriptors, kFieldWidth);
        descriptors += char(0);
        row += toGbk(value) + '\0';
    }
    QByteArray packet("\x21\x01\x03", 3);
    packet += '\0'; // the dataset's empty name
    r7::appendJ4Int(packet, qint32(fields.size()));
    r7::appendJ4Int(packet, 1);
    r7::appendJ4Int(packet, qint32(descriptors.size() + row.size()));
    r7::appendJ4Int(packet, 0);
    return packet + descriptors + row;
}

QByteArray serveR7Counter(sql::Database& db, int functionNo, const QString& branch, const QByteArray& request) {
    const QMap<QString, QString> in = r7RequestFields(request);
    const QString fundAccount = in.value(QStringLiteral("fund_account"));
    const std::optional<Account> account = findAccount(db, branch, fundAccount);
    if (!account)
        return answer(kNoAccount, QStringLiteral("营业部[%1]无资金账号[%2]").arg(branch, fundAccount));
    return serveAccount(db, functionNo, branch, in, *account);
}

void registerR7CounterFunctions() {
    for (const int functionNo : kFunctions) {
        tuxws::registerR7Function(functionNo, [functionNo](const QString& branch, const QByteArray& request) {
            // Before the module's component exists, one of our own on the same setting.
            std::optional<TQMDataBase> own;
            TQMDataBase* component = TQMDataBase::find(kMainDatabaseName);
            sql::Database& db = component ? component->database() : own.emplace().database();
            auto packer = std::make_shared<tuxws::R7Packer>();
            packer->buffer = serveR7Counter(db, functionNo, branch, request);
            return tuxws::R7Reply{0, 0, QString(), packer};
        });
    }
}

void unregisterR7CounterFunctions() {
    for (const int functionNo : kFunctions)
        tuxws::registerR7Function(functionNo, nullptr);
}

} // namespace mavu::counter
