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

int RequestInteger(const ServiceContext& context, const QString& name, const QString& what) {
    bool ok = false;
    const QString text = RequestText(context, name);
    const int value = text.toInt(&ok);
    if (!ok) {
        throw MavuError(context.service + QStringLiteral("：") + what + QStringLiteral("[") + text +
                        QStringLiteral("]有误"));
    }
    return value;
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
