#include "structure/combi/CombiEditRules.h"

#include <QStringList>

#include "platform/base/QuotedStr.h"

QString CombiHiddenTags(const TCombiLayoutParams& params) {
    QStringList tags;
    if (params.InvestTypeShown != u"1") {
        tags.append(QStringLiteral("12"));
    }
    if (params.AddMode) {
        tags.append(QStringLiteral("8"));
    }
    if (params.FairTradeOff) {
        tags.append(QStringLiteral("28"));
    }
    if (!params.OptionCombis) {
        tags.append(QStringLiteral("30"));
    }
    if (!params.CollateralCombis) {
        tags.append(QStringLiteral("31"));
    }
    if (!params.RiskGroups) {
        tags.append(QStringLiteral("29"));
    }
    return tags.join(u',');
}

namespace {

QString groupTemplates(const QString& combiId) {
    return QStringLiteral("select vc_model_code,vc_model_name,nvl(a.l_fund_id, 0) l_fund_id from tcombibaseparam a, "
                          "tgroupfundcombi b, tasset c, tcombi d ") +
           QStringLiteral("  where a.l_product_id = b.l_group_id  ") +
           QStringLiteral("  and b.l_asset_id = c.l_asset_id ") + QStringLiteral("  and b.l_fund_id = c.l_fund_id ") +
           QStringLiteral("  and c.l_asset_id = d.l_asset_id ") + QStringLiteral("  and d.l_combi_id = ") + combiId +
           QStringLiteral(" ) order by l_fund_id desc, vc_model_code");
}

} // namespace

QString CombiTemplateListSQL(bool perFund, bool withGroups, const QString& fundId, const QString& combiId) {
    if (!perFund) {
        if (!withGroups) {
            return QStringLiteral(" select vc_model_code,vc_model_name from tcombibaseparam where l_fund_id = -1 order "
                                  "by vc_model_code ");
        }
        return QStringLiteral(" select vc_model_code,vc_model_name   from (select vc_model_code,vc_model_name,"
                              "l_fund_id from tcombibaseparam where l_fund_id = -1   union    ") +
               groupTemplates(combiId);
    }
    const QString open =
        QStringLiteral("(nvl(vc_fund_ids,'-1')='-1' and l_fund_id=-1) or instr(','||vc_fund_ids||',',") +
        QuotedStr(u',' + fundId + u',') + QStringLiteral(")>0 ");
    if (!withGroups) {
        return QStringLiteral(" select vc_model_code,vc_model_name from tcombibaseparam where ") + open +
               QStringLiteral(" order by vc_model_code ");
    }
    return QStringLiteral(" select vc_model_code,vc_model_name   from (select vc_model_code,vc_model_name,l_fund_id "
                          "from tcombibaseparam where ") +
           open + QStringLiteral("  union  ") + groupTemplates(combiId);
}

QString CombiRiskGroupSQL(const QString& operatorNo, const QString& combiId) {
    const QString rights = QStringLiteral("  AND (SELECT COUNT(*) ") + QStringLiteral(" FROM TOPGROUPTYPERIGHT D ") +
                           QStringLiteral("  WHERE INSTR(D.VC_RIGHTS, '2') > 0 ") +
                           QStringLiteral(" AND D.L_OPERATOR_NO =  ") + operatorNo +
                           QStringLiteral(" AND D.C_GROUP_TYPE = A.C_GROUP_TYPE) > 0 ");
    if (combiId.isEmpty()) {
        return QStringLiteral(" select a.l_group_id,a.vc_group_name  from TACCOUNTGROUP a, taccountgrouptype b  where "
                              "a.c_group_type = b.c_group_type   and b.c_group_type = 'e'   ") +
               rights;
    }
    return QStringLiteral(" select a.l_group_id,a.vc_group_name  from TACCOUNTGROUP a, taccountgrouptype "
                          "b,tgroupfundcombi c  where a.c_group_type = b.c_group_type   and a.l_group_id=c.l_group_id  "
                          "and b.c_group_type = 'e'    and c.l_basecombi_id= ") +
           combiId + u' ' + rights;
}

QString AttributeBusinessClasses(const QString& attribute) {
    if (attribute == u"1") {
        return QStringLiteral("x");
    }
    if (attribute == u"2") {
        return QStringLiteral("u");
    }
    if (attribute == u"3") {
        return QStringLiteral("r,q");
    }
    return QString();
}

QString MarketCodeList(const QString& markets) {
    QString list;
    for (const QChar code : markets) {
        list.append(code);
        list.append(u',');
    }
    return list;
}

QString CombiLogText(const QString& caption, const QString& fundId, const QString& assetId, const QString& combiId,
                     const TCombiLogFields& fields, const QString& templateName) {
    QString text = caption + QStringLiteral("序号：") + fundId + u',' + QStringLiteral("资产单元：") + assetId + u',';
    if (!combiId.isNull()) {
        text += QStringLiteral("组合序号：") + combiId + u',';
    }
    for (const auto& [label, value] : fields) {
        text += label + value + u',';
    }
    return text + QStringLiteral("公共模板：") + (templateName.isEmpty() ? QStringLiteral("空") : templateName) + u'.';
}

QString MultiPlexListSQL(const QString& assetId, const QString& rightFilter) {
    return QStringLiteral(
               " select a.l_combi_id,a.l_fund_id,a.vc_combi_no,a.vc_combi_name,a.c_combi_class,         "
               "a.l_asset_id,a.c_combi_status,a.c_invest_type,a.vc_combi_identifier,         "
               "a.vc_stocktype_right,a.vc_entrdire_right,a.l_param_id,a.l_exponent_id,b.vc_asset_name,         "
               "c.vc_fund_name,d.c_cal_type,d.c_coeficient_class,b.l_account_id,         "
               "a.vc_permit_market,a.vc_permit_busin_class,nvl(e.stockcount,0) stockcount, "
               "a.c_futures_invest_type,         a.vc_remark vc_combi_remarks, b.vc_remarks vc_asset_remarks    "
               "from tcombi a,tasset b,tfundinfo c,tcombibaseparam d,         (select l_param_id,count(*) "
               "stockcount from tcombidetailparam group by l_param_id) e,         (select "
               "f.l_basecombi_id,sum(nvl(f.l_current_amount,0)) l_amount from tunitstock f group by "
               "f.l_basecombi_id) k   where a.l_fund_id = c.l_fund_id and a.l_asset_id = b.l_asset_id     and "
               "a.l_param_id = d.l_param_id(+) and a.l_param_id = e.l_param_id(+) ") +
           QStringLiteral(" and a.c_combi_status in ('1') ") + QStringLiteral(" and a.l_asset_id = ") + assetId +
           QStringLiteral("    and a.l_combi_id = k.l_basecombi_id(+) and (k.l_amount=0 or k.l_amount is null) ") +
           QStringLiteral("    and ") + rightFilter;
}
