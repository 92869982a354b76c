/*
 * Shows the bonds of tstockinfo that have no row in tbondproperty, matched by inter code. The
 * query runs once, inside the constructor, so the list is complete before the window appears and
 * is not refreshed while it is open. Closing the form closes the query.
 */
#include "basedata/securities/U_CheckBond.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

TfrmCheckBond::TfrmCheckBond(QWidget* owner)
    : TQMForm(owner), qryBond(new TQMQuery(this)), dbgBond(new TDBGridEh(this)),
      lblHint(new QLabel(QStringLiteral("提示："), this)), lblCount(new QLabel(this)) {
    setObjectName(QStringLiteral("frmCheckBond"));
    setWindowTitle(QStringLiteral("检查债券属性"));
    dbgBond->setObjectName(QStringLiteral("dbgBond"));
    dbgBond->AutoSortMarking = true;
    dbgBond->SortLocal = true;
    QList<TColumnEh> columns;
    for (const auto& [field, caption] :
         {std::pair{"vc_report_code", "证券代码"}, std::pair{"vc_stock_name", "证券名称"},
          std::pair{"c_stock_type", "证券类别"}}) {
        columns.append(GridColumn(caption, field, 120));
    }
    dbgBond->setColumns(columns);
    // A stock type code is only turned into a name together with its market, so the query also
    // selects c_market_no, although no grid column shows it.
    dbgBond->model().setFieldTexts({{QStringLiteral("c_stock_type"), [](const QString& text, const TRowField& row) {
                                         return StockTypeA(row(QStringLiteral("c_market_no")), text).vc_stocktype_name;
                                     }}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgBond, 1);
    layout->addWidget(lblHint);
    layout->addWidget(lblCount);
    resize(520, 420);
    qryBond->setDatabaseName(GetMainDatabaseName());
    qryBond->SQL().Add(QStringLiteral(" select a.vc_report_code,a.vc_stock_name,a.c_stock_type,a.c_market_no from "
                                      "tstockinfo a  where a.c_asset_class = '3' and not exists (select * from "
                                      "tbondproperty b where b.vc_inter_code = a.vc_inter_code)  order by "
                                      "a.vc_report_code,a.c_stock_type "));
    try {
        qryBond->Open();
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("取数据出错！"));
        // Leaves the grid without a data set and the count label blank; the window can still be
        // shown after the message.
        return;
    }
    // Attached only after a successful Open, when the record count below can be read too.
    dbgBond->setDataSet(qryBond);
    lblCount->setText(QStringLiteral("共有 ") + QString::number(qryBond->RecordCount()) +
                      QStringLiteral(" 条记录不在债券属性表中！"));
}

void TfrmCheckBond::FormClose(TCloseAction&) {
    qryBond->Close();
}

bool ShowCheckBondForm() {
    TfrmCheckBond form;
    return form.ShowModal() == QDialog::Accepted;
}
