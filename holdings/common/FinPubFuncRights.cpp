/*
 * Answers whether an operator may work with an object and whether a security is allowed for a
 * combi, a stockholder and an operator. Object rights are looked up in the lists that the qmGet
 * functions return for a layer. Type rights go through one chain: the keys are checked, three
 * stored type lists are asked in turn, and the constituents of the combi come last. Inside the
 * chain an empty text means allowed and any other text is the reason for the refusal. The public
 * routines catch standard exceptions, log them and answer with a refusal, so a check that breaks
 * down never grants a right.
 */
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/ObjectLists.h"

namespace {

const QString kStockTypeRight = QStringLiteral("[Debug](fundfinance/FinPubFunc/SkCheckStockTypeRight)");

/// The object list of the layer; empty for any layer but 1, 2 and 3.
QString objectList(int layer, const QString& right) {
    switch (layer) {
    case 1:
        return qmGetFundList(right);
    case 2:
        return qmGetFundAssetUnitList(right);
    case 3:
        return qmGetFundCombiList(right);
    default:
        return QString();
    }
}

// Items are parted by commas and their fields by "|". With the list "12|A,15|B" and field 0, the
// id "15" is found, while "1" is not, since whole fields are compared.
bool listHoldsField(const QString& list, int field, const QString& id) {
    if (list.isEmpty()) {
        return false;
    }
    for (const QString& item : list.split(u',')) {
        if (item.split(u'|').value(field) == id) {
            return true;
        }
    }
    return false;
}

// Role 0 is named as the source and role 2 as the target; any other role, 3 among them, gets the
// plain word.
QString roleWord(int combiRole) {
    return combiRole == 0   ? QStringLiteral("源组合")
           : combiRole == 2 ? QStringLiteral("目标组合")
                            : QStringLiteral("组合");
}

/// A stored type list restricts when it is not empty and does not hold the type as a whole item.
bool refuses(const QString& types, const QString& type) {
    // The commas around both texts keep a type from matching part of another: "1" is not found in
    // ",11,2,", but it is in ",1,2,".
    return !types.isEmpty() && !(u',' + types + u',').contains(u',' + type + u',');
}

// A key without a row gives an empty text, which refuses() reads as no restriction.
QString fieldText(const QString& sql) {
    QString text;
    GetSqlFieldText(sql, 0, QString(), text);
    return text;
}

/// The refusal of the operator's, the combi's or the stockholder's type list; "" when none refuses.
QString typeRefusal(const QString& combiId, const QString& stockholderId, const QString& operatorNo,
                    const QString& type, int combiRole) {
    // The first list that refuses decides the message. The operator and combi numbers go into the
    // statements unquoted, so they must have passed the integer check in typeRightRefusal; the
    // stockholder id is free text and is quoted.
    if (refuses(fieldText(QStringLiteral("select vc_manage_right from toperator where l_operator_no=") + operatorNo),
                type)) {
        return QStringLiteral("您没有该证券类别的操作权限!");
    }
    if (refuses(fieldText(QStringLiteral("select vc_stocktype_right from tcombi where l_combi_id=") + combiId), type)) {
        return QStringLiteral("当前选定的") + roleWord(combiRole) + QStringLiteral("没有该证券类别的操作权限!");
    }
    if (refuses(fieldText(QStringLiteral("select vc_permit_stock_types from tstockholder where vc_stockholder_id=") +
                          QuotedStr(stockholderId)),
                type)) {
        return QStringLiteral("当前选定的股东没有该证券类别的操作权限!");
    }
    return QString();
}

/// The refusal of the constituent check: a combi of class 1 takes any security, the others in roles 2 and 3 only
/// their constituents.
QString constituentRefusal(const QString& combiId, const QString& interCode, int combiRole) {
    // Class 1 is settled first, which saves the count below.
    if (ExecuteSQL(QStringLiteral("select c_combi_class from tcombi where l_combi_id=") + combiId).toString() == u"1") {
        return QString();
    }
    // Counts the entries of the security under the parameter set that the combi points to through
    // l_param_id.
    const int count = ExecuteSQL(QStringLiteral("select count(*) from tcombidetailparam a, tcombi b where "
                                                "a.vc_inter_code = ") +
                                 QuotedStr(interCode) + QStringLiteral(" and b.l_combi_id = ") + combiId +
                                 QStringLiteral(" and a.l_param_id = b.l_param_id"))
                          .toInt();
    // One entry is enough. Without any, roles other than 2 and 3 still pass, so a source combi
    // (role 0) is not held to its constituents.
    if (count > 0 || (combiRole != 2 && combiRole != 3)) {
        return QString();
    }
    return QStringLiteral("该证券在选定的") + roleWord(combiRole) + QStringLiteral("中不存在，") +
           QStringLiteral("\r\n") + QStringLiteral("且该组合不允许任意增加证券！");
}

// The refusal goes either to the box or to the debug log, not to both.
void report(const QString& message, bool showMessage) {
    if (showMessage) {
        ShowInfoBox(message);
    } else {
        WriteDebugLog(QStringLiteral("4"), kStockTypeRight + message);
    }
}

} // namespace

bool CheckObjectRight(const QString& id, int layer, const QString& right) {
    try {
        // Layer 3 carries the id to compare in the third field, the other layers in the first. An
        // unknown layer has an empty list and so ends in false.
        return listHoldsField(objectList(layer, right), layer == 3 ? 2 : 0, id);
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0,
                               QStringLiteral("取操作员权限失败!(FinPubFunc/CheckObjectRight)") + errorMessage(error));
        return false;
    }
}

// A fund counts when it is in the layer 1 list for right "1"; a lookup that raises also gives
// false.
bool IsOperatorFund(const QString& fundId) {
    return CheckObjectRight(fundId, 1, QStringLiteral("1"));
}

namespace {

/// The refusal of the type rights, "" when they allow the security; raises on a key that is no integer.
QString typeRightRefusal(const QString& combiId, const QString& stockholderId, const QString& operatorNo,
                         const QString& interCode, int combiRole) {
    // IsIdList accepts several numbers, so the comma is ruled out separately: "12" passes, while
    // "12,13" and an empty text raise.
    if (!finpubfunc::IsIdList(combiId) || combiId.contains(u',') || !finpubfunc::IsIdList(operatorNo) ||
        operatorNo.contains(u',')) {
        throw MavuError(QStringLiteral("组合序号[%1]或操作员序号[%2]不是整数!").arg(combiId, operatorNo));
    }
    const QString type = qmGetStockType(interCode);
    // The constituents are asked only when no type list has refused, so a type refusal takes
    // precedence in the message.
    const QString message = typeRefusal(combiId, stockholderId, operatorNo, type, combiRole);
    return message.isEmpty() ? constituentRefusal(combiId, interCode, combiRole) : message;
}

void logTypeRightFailure(const std::exception& error) {
    finpubfunc::LogQuietly(0, QStringLiteral("检查证券类别权限失败!(FinPubFunc/SkCheckStockTypeRight)") +
                                  errorMessage(error));
}

} // namespace

// True only when the chain returns no refusal. An exception gives false and a log line but no box,
// even with showMessage.
bool SkCheckStockTypeRight(const QString& combiId, const QString& stockholderId, const QString& operatorNo,
                           const QString& interCode, int combiRole, bool showMessage) {
    try {
        const QString message = typeRightRefusal(combiId, stockholderId, operatorNo, interCode, combiRole);
        if (message.isEmpty()) {
            return true;
        }
        report(message, showMessage);
        return false;
    } catch (const std::exception& error) {
        logTypeRightFailure(error);
        return false;
    }
}

// The same check for callers that present the reason themselves. A failure must return a text that
// is not empty, because "" would mean that the security is allowed.
QString StockTypeRightRefusal(const QString& combiId, const QString& stockholderId, const QString& operatorNo,
                              const QString& interCode, int combiRole) {
    try {
        return typeRightRefusal(combiId, stockholderId, operatorNo, interCode, combiRole);
    } catch (const std::exception& error) {
        logTypeRightFailure(error);
        return QStringLiteral("检查证券类别权限失败!");
    }
}
