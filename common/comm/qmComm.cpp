#include "common/comm/qmComm.h"

#include "common/comm/MainDatabase.h"

#include <functional>

#include <memory>

#include <QRandomGenerator>
#include <QRegularExpression>

#include "common/comm/FormatSettings.h"
#include "common/comm/RunSQLOnQuery.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiBackend.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/Cipher.h"

namespace MbFlag = mavu::host::MbFlag;
namespace MbResult = mavu::host::MbResult;

namespace {

struct UnitState {
    int useCount = 0;
    std::unique_ptr<TQMDataBase> mainDatabase;
    std::unique_ptr<TQMQuery> clockQuery;
};

UnitState& unit() {
    // Allocated once and never freed: the unload hook finalizes the unit after the exit handlers have
    // destroyed every static object.
    static auto* state = new UnitState();
    return *state;
}

int showBox(const QString& text, const QString& caption, int flags) {
    return mavu::host::UiDriver::instance().messageBox(text, caption, flags);
}

const QString& warningCaption() {
    static const QString caption = QStringLiteral("警告");
    return caption;
}

QDateTime serverClock(const QString& sql) {
    return mavu::dataset::dateTimeOf(ExecuteSQLNoLock(sql, 20, 0, 0));
}

} // namespace

void qmCommInitialize() {
    if (unit().useCount++ == 0) {
        GetMainDatabaseName();
    }
}

void qmCommFinalize() {
    if (unit().useCount > 0 && --unit().useCount == 0) {
        unit().clockQuery.reset();
        unit().mainDatabase.reset();
    }
}

QString GetMainDatabaseName() {
    UnitState& state = unit();
    if (!state.mainDatabase) {
        state.mainDatabase = std::make_unique<TQMDataBase>();
        state.mainDatabase->SetDataBaseName(kMainDatabaseName);
        state.mainDatabase->setConnected(true);
    }
    return kMainDatabaseName;
}

mavu::sql::Database& GetMainDatabase() {
    TQMDataBase* component = TQMDataBase::find(GetMainDatabaseName());
    if (!component)
        throw MavuError(QStringLiteral("Database '%1' not found").arg(kMainDatabaseName));
    return component->database();
}

QVariant ExecuteSQLNoLock(const QString& sql, int retry, int beginDate, int endDate) {
    UnitState& state = unit();
    if (!state.clockQuery) {
        state.clockQuery = std::make_unique<TQMQuery>();
        state.clockQuery->setDatabaseName(GetMainDatabaseName());
    }
    return RunSQLOnQuery(*state.clockQuery, sql, retry, beginDate, endDate, TSQLAction::Open);
}

void ShowInfoBox(const QString& text) {
    showBox(text, QStringLiteral("提示"), MbFlag::TopMost | MbFlag::IconInformation);
}

void ShowWarningBox(const QString& text) {
    showBox(text, warningCaption(), MbFlag::TopMost | MbFlag::IconWarning);
}

void ShowErrorBox(const QString& text) {
    showBox(text, QStringLiteral("错误"), MbFlag::TopMost | MbFlag::IconError);
}

bool AskYesNo(int defaultButton, const QString& text) {
    int flags = MbFlag::TopMost | MbFlag::IconWarning | MbFlag::YesNo;
    if (defaultButton == 2) {
        flags |= MbFlag::DefaultButton2;
    }
    return showBox(text, warningCaption(), flags) == MbResult::Yes;
}

int AskYesNoCancel(const QString& text) {
    switch (showBox(text, warningCaption(), MbFlag::TopMost | MbFlag::IconWarning | MbFlag::YesNoCancel)) {
    case MbResult::Yes:
        return 1;
    case MbResult::No:
        return 2;
    default:
        return 3;
    }
}

QString GetLoginOperNo() {
    return SystemInfo().GetLoginOper();
}

int GetInitDate() {
    return SystemInfo().GetSystemInfo().l_init_date;
}

int GetBusinessDate() {
    return GetInitDate();
}

QString GetInitDateStr() {
    return QString::number(GetInitDate());
}

int GetCachedLastInitDate() {
    return SystemInfo().GetSystemInfo().l_lastinit_date;
}

QDateTime GetServerDateTime() {
    const TFormatSettings& current = FormatSettings();
    WriteHostLog(0, QStringLiteral("DateSeparator=") + current.DateSeparator);
    WriteHostLog(0, QStringLiteral("ShortDateFormat=") + current.ShortDateFormat);
    WriteHostLog(0, QStringLiteral("LongDateFormat=") + current.LongDateFormat);
    WriteHostLog(0, QStringLiteral("LongTimeFormat=") + current.LongTimeFormat);
    SetModuleFormatSettings();
    return serverClock(QStringLiteral("select to_date(to_char(sf_init_date)||to_char(to_number(to_char(sysdate,"
                                      "'hh24miss')),'fm000000'),'yyyymmddhh24miss') dt from dual"));
}

QDateTime GetServerSysDate() {
    return serverClock(QStringLiteral("select sysdate from dual"));
}

QString GetServerTimeStr() {
    return GetServerDateTime().time().toString(QStringLiteral("HHmmss"));
}

int GetServerTimeInt() {
    return GetServerTimeStr().toInt();
}

QString GetCounterCipherKey() {
    return mavu::Settings::read(mavu::Settings::hostIniPath(), QStringLiteral("Counter"), QStringLiteral("CipherKey"))
        .toString();
}

namespace {

/// A password setting of `digits` decimal digits under [Operator] `key` of the host's ini, kept enciphered: an
/// administrator may write the plain digits, which are enciphered on the next read; an unset one takes `initial`.
QString digitsPasswordSetting(const QString& key, int digits, const std::function<QString()>& initial) {
    static const QString section = QStringLiteral("Operator");
    const QRegularExpression plain(QStringLiteral("^[0-9]{%1}$").arg(digits));
    const QString ini = mavu::Settings::hostIniPath();
    const QString stored = mavu::Settings::read(ini, section, key).toString();
    QString password;
    if (plain.match(stored).hasMatch()) {
        password = stored;
    } else if (stored.isEmpty()) {
        password = initial();
    } else {
        bool ok = false;
        password = qmDecryptEx(3, key, stored, 2, ok);
        if (!ok || !plain.match(password).hasMatch()) {
            throw MavuError(QStringLiteral("默认密码设置无效: [%1] %2 须为%3位数字")
                                .arg(section, key, digits == 6 ? QStringLiteral("六") : QStringLiteral("八")));
        }
        return password;
    }
    mavu::Settings::write(ini, section, key, qmEncryptEx(3, key, password, 2));
    return password;
}

} // namespace

QString GetDefaultPassword() {
    return digitsPasswordSetting(QStringLiteral("DefaultPassword"), 6, [] {
        return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    });
}

QString GetDefaultOperatorPassword() {
    return digitsPasswordSetting(QStringLiteral("NewOperatorPassword"), 8, [] { return QStringLiteral("40517293"); });
}
