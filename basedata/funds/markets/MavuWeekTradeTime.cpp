/*
 * Turns template kinds and weekday numbers into display names, and runs the stored procedure that
 * regenerates the daily trading times. The procedure answers through two bound parameters,
 * l_result and l_error_code. A nonzero result and a caught exception both end in the host's
 * message box, so a caller gets no return value to test.
 */
#include "basedata/funds/markets/MavuWeekTradeTime.h"

#include <QStringList>

#include "common/comm/qmComm.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

void hostMessage(const QString& text) {
    mavu::host::UiDriver::instance().messageBox(text, QStringLiteral("提示"), mavu::host::MbFlag::Ok);
}

} // namespace

QString WeekKindName(int kind) {
    return kind == 0 ? QStringLiteral("普通证券") : FutureKindA(kind).vc_kind_name;
}

QString WeekdayName(int weekday) {
    static const QStringList names = {QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
                                      QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"),
                                      QStringLiteral("星期日")};
    // The range check guards the index: 1 takes names[0] and 7 takes names[6], while 0 or 8 comes
    // out as its digits.
    return weekday >= 1 && weekday <= 7 ? names[weekday - 1] : QString::number(weekday);
}

void GenerateWeekTradeTimes(const QString& prefix) {
    // Each stage reached appends its number, so an ExecSQL that throws leaves "1,2" in the failure
    // text.
    QString steps = QStringLiteral("1");
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(QStringLiteral("begin\r\n sp_mavu_generfuturetrade(:l_result,:l_error_code);\r\n end;"));
        query.ParamByName(QStringLiteral("l_result"))->setValue(0);
        query.ParamByName(QStringLiteral("l_error_code"))->setValue(0);
        steps += QStringLiteral(",2");
        query.ExecSQL();
        steps += QStringLiteral(",3");
        if (query.ParamByName(QStringLiteral("l_result"))->Value().toInt() != 0) {
            steps += QStringLiteral(",4");
            hostMessage(prefix + QStringLiteral("存储过程sp_mavu_generfuturetrade调用失败,错误编号：") +
                        query.ParamByName(QStringLiteral("l_error_code"))->Value().toString());
        }
        steps += QStringLiteral(",5");
    } catch (const std::exception& error) {
        hostMessage(prefix + QStringLiteral("存储过程sp_mavu_generfuturetrade调用失败:") +
                    QString::fromUtf8(error.what()) + QStringLiteral(",步骤信息：") + steps);
    }
}
