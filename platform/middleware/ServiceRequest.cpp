#include "platform/middleware/ServiceRequest.h"

#include <string>

#include "platform/base/MavuError.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

QString RequestText(const ServiceContext& context, const QString& name) {
    QString value;
    context.request.GetItem(name, value);
    return value.trimmed();
}

mavu::sql::Value RequestTextValue(const ServiceContext& context, const char* name) {
    return mavu::sql::Value::text(RequestText(context, QString::fromLatin1(name)).toStdString());
}

mavu::sql::Value RequestIntegerValue(const ServiceContext& context, const char* name) {
    return mavu::sql::Value::integer(RequestText(context, QString::fromLatin1(name)).toLongLong());
}

namespace {

[[noreturn]] void refuseValue(const ServiceContext& context, const QString& text, const QString& what) {
    throw MavuError(context.service + QStringLiteral("：") + what + QStringLiteral("[") + text +
                    QStringLiteral("]有误"));
}

} // namespace

int RequestInteger(const ServiceContext& context, const QString& name, const QString& what) {
    return RequestWhole(context, RequestText(context, name), what);
}

int RequestWhole(const ServiceContext& context, const QString& text, const QString& what) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        refuseValue(context, text, what);
    }
    return value;
}

double RequestAmount(const ServiceContext& context, const QString& text, const QString& what) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value < 0) {
        refuseValue(context, text, what);
    }
    return value;
}

int UnitFund(mavu::sql::Database& db, int asset) {
    mavu::sql::Binds binds;
    binds.set("asset", mavu::sql::Value::integer(asset));
    const mavu::sql::ResultSet unit = db.query("select l_fund_id from tasset where l_asset_id = :asset", binds);
    if (unit.rowCount() == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]不存在").arg(asset));
    }
    return static_cast<int>(unit.integer(0, 0));
}

int FundBusinessDate(mavu::sql::Database& db, int fund) {
    mavu::sql::Binds binds;
    binds.set("fund", mavu::sql::Value::integer(fund));
    const mavu::sql::ResultSet row = db.query("select l_business_date from tfundinfo where l_fund_id = :fund", binds);
    return row.rowCount() > 0 ? static_cast<int>(row.integer(0, 0)) : 0;
}

QString ServiceParameter(mavu::sql::Database& db, int number) {
    mavu::sql::Binds binds;
    binds.set("no", mavu::sql::Value::integer(number));
    const mavu::sql::ResultSet found = db.query("select vc_value from tsysparameter where l_serial_no = :no", binds);
    return found.rowCount() == 0 || found.isNull(0, 0) ? QString()
                                                       : QString::fromStdString(std::string(found.text(0, 0)));
}

bool OperatorOperates(ServiceContext& context, const char* layer, int id) {
    return OperatorHoldsRight(context, layer, id, '2');
}

bool OperatorHoldsRight(ServiceContext& context, const char* layer, int id, char right) {
    const char* column = *layer == '1' ? "l_fund_id" : *layer == '2' ? "l_asset_id" : "l_basecombi_id";
    mavu::sql::Binds binds;
    binds.set("layer", mavu::sql::Value::text(layer));
    binds.set("id", mavu::sql::Value::integer(id));
    binds.set("op", mavu::sql::Value::integer(context.operatorNo));
    binds.set("right", mavu::sql::Value::text(std::string(1, right)));
    return context.database
               .query(QStringLiteral("select count(*) from topfundright where c_layer = :layer and %1 = :id and "
                                     "instr(vc_rights, :right) > 0 and ((l_role_id = -1 and l_operator_no = :op) or "
                                     "(l_operator_no = -1 and l_role_id in (select l_role_id from toprolerights "
                                     "where l_operator_no = :op)))")
                          .arg(QString::fromLatin1(column))
                          .toStdString(),
                      binds)
               .integer(0, 0) > 0;
}

void RequireAssetRight(ServiceContext& context, int asset, char right) {
    if (!OperatorHoldsRight(context, "2", asset, right)) {
        throw MavuError(QStringLiteral("操作员[%1]没有资产单元[%2]的%3权限")
                            .arg(context.operatorNo)
                            .arg(asset)
                            .arg(right == '3' ? QStringLiteral("复核") : QStringLiteral("操作")));
    }
}

void RequireOtherReviewer(ServiceContext& context, int maker) {
    if (maker == context.operatorNo && ServiceParameter(context.database, 30301) == u"0") {
        throw MavuError(QStringLiteral("不允许复核自己的操作记录!"));
    }
}
