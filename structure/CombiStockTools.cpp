// The constituent page's commands that open the combi tools: the batch add by dimension class.
#include <QStringList>

#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/CombiMgnt.h"
#include "structure/combi/CombiStockConfig.h"

namespace {

QString cell(const TQMQuery* query, int row, const char* name) {
    return query->RecordText(row, query->FieldByName(QString::fromLatin1(name))->Index());
}

} // namespace

void TfrmCombiMgnt::appendStockRow(const RStockInfo& stock, const QString& reportCode, const QString& name,
                                   const QString& weight, const QString& flag) {
    qryStock->Append();
    const std::pair<const char*, QVariant> values[] = {{"InCombi", 1},
                                                       {"VC_INTER_CODE", stock.vc_inter_code},
                                                       {"c_market_no", stock.c_market_no},
                                                       {"VC_REPORT_CODE", reportCode},
                                                       {"VC_STOCK_NAME", name},
                                                       {"TargetCurrency", stock.vc_currency_no},
                                                       {"EN_ADJUST_RATIO", weight},
                                                       {"EN_RATIO", QStringLiteral("0.00")},
                                                       {"CURRENTSZ", QStringLiteral("0.00")},
                                                       {"COST", QStringLiteral("0.00")},
                                                       {"CCL", QStringLiteral("0.00")},
                                                       {"EN_FACT_RATIO", QStringLiteral("0.00")},
                                                       {"c_position_flag", flag}};
    for (const auto& [field, value] : values) {
        qryStock->FieldByName(QString::fromLatin1(field))->setValue(value);
    }
    qryStock->Post();
}

void TfrmCombiMgnt::btnMultiAddClick() {
    if (!qryStock->Active()) {
        return;
    }
    const int current = qryStock->RecNo();
    QStringList lines;
    QStringList present;
    for (int row = 1; row <= qryStock->RecordCount(); ++row) {
        present.append(cell(qryStock, row, "VC_INTER_CODE"));
        lines.append(cell(qryStock, row, "VC_INTER_CODE") + u'|' + cell(qryStock, row, "VC_REPORT_CODE") + u'|' +
                     cell(qryStock, row, "VC_STOCK_NAME") + u'|' + cell(qryStock, row, "EN_ADJUST_RATIO") + u'|' +
                     cell(qryStock, row, "c_position_flag") + u'|');
    }
    if (ConfigCombiStocks(CurFundId, CurCombiId, lines) != 1) {
        return;
    }
    bool added = false;
    for (const QString& line : lines) {
        const QString code = line.section(u'|', 0, 0);
        if (present.contains(code)) {
            continue;
        }
        appendStockRow(StockInfoA(code), line.section(u'|', 1, 1), line.section(u'|', 2, 2), line.section(u'|', 3, 3),
                       line.section(u'|', 4, 4));
        present.append(code);
        added = true;
    }
    if (added) {
        stockMarkChanged();
    }
    if (current > 0 && current <= qryStock->RecordCount()) {
        qryStock->setRecNo(current);
    }
}
