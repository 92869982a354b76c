/*
 * Tests only the length that goes with each type; an empty code, or a type other than BIC and OG,
 * passes without a box.
 */
#include "basedata/brokers/BrokerControls.h"

#include "common/comm/qmComm.h"

bool CheckOMGEOCode(const QString& type, const QString& code) {
    if (type == u"BIC" && !code.isEmpty() && code.size() != 8 && code.size() != 11) {
        ShowInfoBox(QStringLiteral("当OMGEO编码类型为BIC时，OMGEO编号长度只能为8位或11位"));
        return false;
    }
    if (type == u"OG" && code.size() > 8) {
        ShowInfoBox(QStringLiteral("当OMGEO编码类型为OG时，OMGEO编号的最大长度为8位"));
        return false;
    }
    return true;
}
