/*
 * Builds a combi's constituent list from securities picked out of a classification tree or entered
 * by code, and hands it back as text lines. The chosen class and the fund box decide the tree, the
 * current tree node decides the security grid, and chosen rows pass a check before they reach the
 * constituent grid. Both grids and the tree keep their raw keys and codes as hidden item data
 * beside the displayed text, and later steps read those, not the labels. The caller's lines are
 * read once when the form shows and rewritten only on OK, so cancelling leaves them as they were.
 */
#include "structure/combi/CombiStockConfig.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/Tabmem.h"

namespace {

// One role serves all widgets: a tree node keeps its serial under it, a grid cell the inner code,
// asset class, raw weight or flag, depending on the column.
constexpr int kSerialRole = Qt::UserRole;
// Used in two forms: passed whole as the limit of the code input, and split at the commas when
// grid rows are checked in AddStocks.
const QString kAllowedClasses = QStringLiteral("2,3,4,7");

// The order must match the captions in the constructor and the cell array in ShowNodeStocks, which
// are filled by position.
enum StockColumn { scReport, scName, scPrice, scTurnover, scWeight };
// Tied in the same way to the captions of dbgCombiStock and to the cell array in addConstituent.
enum ConstituentColumn { ccReport, ccName, ccWeight, ccFlag };

QTableWidget* table(const char* name, const QStringList& captions, QWidget* parent) {
    auto* created = new QTableWidget(0, static_cast<int>(captions.size()), parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setHorizontalHeaderLabels(captions);
    created->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // AddStocks tests only the first cell of a row for selection, which is enough because whole
    // rows are selected.
    created->setSelectionBehavior(QAbstractItemView::SelectRows);
    return created;
}

// Only "1" and "2" have a label; any other flag, an empty one included, is shown unchanged. The
// label is for display, the raw flag stays in the cell's hidden data.
QString flagText(const QString& flag) {
    if (flag == u"1") {
        return QStringLiteral("多头");
    }
    return flag == u"2" ? QStringLiteral("空头") : flag;
}

QString text(const TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

} // namespace

// `lines` is kept by reference, so the caller's list must outlive the dialog. The widgets take the
// form as parent, which then deletes them.
TfrmCombiStockConfig::TfrmCombiStockConfig(const QString& fundId, const QString& combiId, QStringList& lines,
                                           QWidget* owner)
    : TQMForm(owner), cboDimensionClass(new TQmComboBox(this)), chkFund(new QCheckBox(QStringLiteral("本基金"), this)),
      trvDimension(new QTreeWidget(this)),
      dbgStock(table("dbgStock",
                     {QStringLiteral("证券代码"), QStringLiteral("证券名称"), QStringLiteral("均价"),
                      QStringLiteral("流通股本"), QStringLiteral("权重%")},
                     this)),
      btnSelect(NamedButton("btnSelect", QStringLiteral("选定"), this)),
      btnDelete(NamedButton("btnDelete", QStringLiteral("删除"), this)),
      btnSelectAll(NamedButton("btnSelectAll", QStringLiteral("全选"), this)), fmStockCode(new TfmWzStockCode(this)),
      btnAdd(NamedButton("btnAdd", QStringLiteral("添加"), this)),
      dbgCombiStock(table("dbgCombiStock",
                          {QStringLiteral("证券代码"), QStringLiteral("证券名称"), QStringLiteral("目标权重%"),
                           QStringLiteral("多空标志")},
                          this)),
      btnOk(NamedButton("btnOk", QStringLiteral("确定"), this)),
      btnCancel(NamedButton("btnCancel", QStringLiteral("取消"), this)), m_fundId(fundId), m_combiId(combiId),
      m_lines(lines) {
    setObjectName(QStringLiteral("frmCombiStockConfig"));
    setWindowTitle(QStringLiteral("批量添加"));
    cboDimensionClass->setObjectName(QStringLiteral("cboDimensionClass"));
    chkFund->setObjectName(QStringLiteral("chkFund"));
    trvDimension->setObjectName(QStringLiteral("trvDimension"));
    trvDimension->setHeaderHidden(true);
    fmStockCode->setObjectName(QStringLiteral("fmStockCode"));
    fmStockCode->SetCaption(QStringLiteral("证券代码:"));
    dbgStock->setSelectionMode(QAbstractItemView::ExtendedSelection);
    buildLayout();
    connect(cboDimensionClass, &QComboBox::currentIndexChanged, this, reported([this] { BuildTree(); }));
    // `clicked` fires on user action only, so setting the box from code would not rebuild the
    // tree.
    connect(chkFund, &QCheckBox::clicked, this, reported([this] { BuildTree(); }));
    connect(trvDimension, &QTreeWidget::currentItemChanged, this,
            reported([this] { ShowNodeStocks(trvDimension->currentItem()); }));
    connect(btnSelect, &QPushButton::clicked, this, reported([this] { AddStocks(false); }));
    // A double click runs the same path as the select button: it adds the rows selected at that
    // moment, not specifically the row of the clicked cell.
    connect(dbgStock, &QTableWidget::cellDoubleClicked, this, reported([this] { AddStocks(false); }));
    connect(btnSelectAll, &QPushButton::clicked, this, reported([this] { AddStocks(true); }));
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmCombiStockConfig::buildLayout() {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("维度选择："), this));
    top->addWidget(cboDimensionClass, 1);
    top->addWidget(chkFund);
    auto* stockButtons = new QHBoxLayout;
    // The element type is spelled out because the pointers have different classes and no common
    // list type could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{btnSelect, btnDelete, btnSelectAll, fmStockCode, btnAdd}) {
        stockButtons->addWidget(control);
    }
    auto* middle = new QHBoxLayout;
    middle->addWidget(trvDimension, 1);
    middle->addWidget(dbgStock, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 2);
    layout->addLayout(stockButtons);
    layout->addWidget(dbgCombiStock, 1);
    layout->addLayout(bottom);
    resize(760, 560);
}

// Fills the form in a fixed order: limits of the code input, classes, tree, and last the existing
// constituents. These go straight to addConstituent, without the check that newly added securities
// undergo.
void TfrmCombiStockConfig::FormShow() {
    TQMForm::FormShow();
    const RCombi combi = CombiA(m_combiId.toInt());
    fmStockCode->SetAssetClassLimit(kAllowedClasses);
    fmStockCode->SetStockTypeLimit(combi.vc_stocktype_right);
    QStringList classes;
    if (qmCheckNewRisk()) {
        FillStringsFromSQLDefault(QStringLiteral(" select c_dimension_code,vc_dimension_name from tdimensionclass "
                                                 "where c_dimension_code != '0'   order by c_dimension_code "),
                                  classes, u'|');
        if (classes.isEmpty()) {
            ShowWarningBox(QStringLiteral("从TDimensionClass表中取纬度信息出错!"));
        }
    } else {
        classes = qmGetDictList(10031);
    }
    for (QString& item : classes) {
        // Cuts each entry to "code|name": "5|Pool|x" becomes "5|Pool", and an entry without a
        // separator gets an empty name.
        item = item.section(u'|', 0, 0) + u'|' + item.section(u'|', 1, 1);
    }
    {
        // Filling the combo would otherwise fire currentIndexChanged and build the tree an extra
        // time; the explicit call below does it once.
        const QSignalBlocker quiet(cboDimensionClass);
        cboDimensionClass->SetItems(classes, classes.isEmpty() ? -1 : 0);
    }
    BuildTree();
    // A line holds the name before the weight, while addConstituent takes the weight first, hence
    // section 3 before section 2. "A1|R1|N1|2.50|1|" gives code A1, report code R1, weight 2.50,
    // name N1 and flag 1. A repeated code keeps its first line only.
    for (const QString& line : m_lines) {
        addConstituent(line.section(u'|', 0, 0), line.section(u'|', 1, 1), line.section(u'|', 3, 3),
                       line.section(u'|', 2, 2), line.section(u'|', 4, 4));
    }
}

// Fund id for the tree queries: the own fund when the box is checked, else -1. The id goes through
// a number, so a non-numeric one becomes 0.
QString TfrmCombiStockConfig::fundCondition() const {
    return chkFund->isChecked() ? QString::number(m_fundId.toLongLong()) : QStringLiteral("-1");
}

// Rebuilds the tree for the chosen class; with no class chosen the present tree stays.
void TfrmCombiStockConfig::BuildTree() {
    const QString code = cboDimensionClass->GetAsString();
    if (code.isEmpty()) {
        return;
    }
    trvDimension->clear();
    // For class "5" the items of pool type 'Y' are left out unless system parameter 20402 is on.
    // By SQL rules the comparison also drops rows whose pool type is null.
    const QString pool = !GetSysParameter(20402, false) && code == u"5"
                             ? QStringLiteral(" and c_stockpool_type<>") + QuotedStr(QStringLiteral("Y"))
                             : QStringLiteral(" ");
    const auto rows = ExecuteSQLQuery(
        QStringLiteral(" select a.l_serial_id,a.c_trade_type,a.l_parent_id,a.vc_trade_no,a.vc_trade_name    from "
                       "ttradetypes a   where a.c_trade_type = ") +
        QuotedStr(code) + QStringLiteral(" and a.l_fund_id =") + fundCondition() + QStringLiteral("      ") + pool +
        QStringLiteral("  order by a.vc_trade_no "));
    QHash<QString, QTreeWidgetItem*> nodes;
    for (; !rows->Eof(); rows->Next()) {
        const QString serial = text(rows.get(), "l_serial_id");
        // The parent is found only if its row came earlier in the vc_trade_no order; otherwise the
        // item goes to the top level. With 10 read before its child 11, 11 hangs under 10; in the
        // reverse order both stand at the top.
        QTreeWidgetItem* parent = nodes.value(text(rows.get(), "l_parent_id"));
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(trvDimension);
        node->setText(0, text(rows.get(), "vc_trade_no") + u'-' + text(rows.get(), "vc_trade_name"));
        node->setData(0, kSerialRole, serial);
        // If a serial occurs twice, later children attach to its first node.
        if (!nodes.contains(serial)) {
            nodes.insert(serial, node);
        }
    }
    trvDimension->expandAll();
    ShowNodeStocks(trvDimension->currentItem());
}

// Lists the securities assigned to the node or to an item below it, limited to the stock types the
// combi may hold.
void TfrmCombiStockConfig::ShowNodeStocks(const QTreeWidgetItem* node) {
    // There may be no current item, for instance after the tree was cleared; the grid then keeps
    // its rows.
    if (node == nullptr) {
        return;
    }
    // The serial is later joined unquoted into the IN list, so it is reduced to a plain integer, 0
    // if it is not numeric.
    const QString serial = QString::number(node->data(0, kSerialRole).toString().toLongLong());
    // The walk starts at the node's children and follows the parent links down, so the node itself
    // is not in the result. The fund condition is applied after the walk: it filters rows but does
    // not cut off their branches.
    const QString descendants = QryFieldToString(
        QStringLiteral(" select t1.l_serial_id from ttradetypes t1 where ") +
            (chkFund->isChecked() ? QStringLiteral("  t1.l_fund_id =") + fundCondition()
                                  : QStringLiteral("  t1.l_fund_id =-1 ")) +
            QStringLiteral(" connect by prior t1.l_serial_id = t1.l_parent_id ") +
            QStringLiteral(" start with (t1.l_serial_id) in ") +
            QStringLiteral(" (select l_serial_id  from ttradetypes where  l_parent_id = ") + QuotedStr(serial) + u')',
        0, QStringLiteral(","));
    // Puts the node back in front: node 7 with children 8 and 9 gives "7,8,9", a leaf 7 gives just
    // "7", so the IN list is never empty.
    const QString items = descendants.isEmpty() ? serial : serial + u',' + descendants;
    const QString types = CombiA(m_combiId.toInt()).vc_stocktype_right;
    const QString typeFilter =
        types.isEmpty() ? QStringLiteral(" ")
                        : QStringLiteral(" and instr(") + QuotedStr(types) + QStringLiteral(", b.c_stock_type)>0 ");
    // `distinct` shows a security held by several items once, as long as its weight is the same in
    // them; with different weights it takes one row for each.
    const auto rows = ExecuteSQLQuery(
        QStringLiteral(" select distinct a.vc_inter_code,b.vc_report_code,b.vc_stock_name,a.en_stock_power,"
                       "b.c_asset_class,          b.l_turnover_amount,b.en_avg_price,b.c_market_no    from "
                       "ttradestock a,tstockinfo b, ttradeTypes d   where a.vc_inter_code = b.vc_inter_code     and "
                       "a.l_serial_id = d.l_serial_id ") +
        typeFilter + QStringLiteral("    and d.l_serial_id in ( ") + items + QStringLiteral(" )") +
        QStringLiteral("  order by b.c_market_no,b.vc_report_code "));
    dbgStock->setRowCount(0);
    for (; !rows->Eof(); rows->Next()) {
        const int row = dbgStock->rowCount();
        dbgStock->insertRow(row);
        const QString cells[] = {text(rows.get(), "vc_report_code"), text(rows.get(), "vc_stock_name"),
                                 FormatAmount(false, rows->FieldByName(QStringLiteral("en_avg_price"))->AsFloat()),
                                 FormatAmount(false, rows->FieldByName(QStringLiteral("l_turnover_amount"))->AsFloat()),
                                 FormatAmount(false, rows->FieldByName(QStringLiteral("en_stock_power"))->AsFloat())};
        for (int column = 0; column < 5; ++column) {
            dbgStock->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        dbgStock->item(row, scReport)->setData(kSerialRole, text(rows.get(), "vc_inter_code"));
        dbgStock->item(row, scName)->setData(kSerialRole, text(rows.get(), "c_asset_class"));
        // The cell shows a formatted weight; the raw value is kept so that AddStocks passes on the
        // figure as stored.
        dbgStock->item(row, scWeight)->setData(kSerialRole, text(rows.get(), "en_stock_power"));
    }
}

// Appends one constituent, keyed by inner code. A code already in the grid is skipped without a
// message, so its first weight and flag stand.
void TfrmCombiStockConfig::addConstituent(const QString& code, const QString& reportCode, const QString& weight,
                                          const QString& name, const QString& flag) {
    for (int row = 0; row < dbgCombiStock->rowCount(); ++row) {
        if (dbgCombiStock->item(row, ccReport)->data(kSerialRole).toString() == code) {
            return;
        }
    }
    const int row = dbgCombiStock->rowCount();
    dbgCombiStock->insertRow(row);
    const QString cells[] = {reportCode, name, weight, flagText(flag)};
    for (int column = 0; column < 4; ++column) {
        dbgCombiStock->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    dbgCombiStock->item(row, ccReport)->setData(kSerialRole, code);
    dbgCombiStock->item(row, ccFlag)->setData(kSerialRole, flag);
}

// Refusals do not stop the loop: of three selected rows with the second refused, the first and
// third are added, and one message at the end names the second.
void TfrmCombiStockConfig::AddStocks(bool all) {
    QString refused;
    for (int row = 0; row < dbgStock->rowCount(); ++row) {
        if (!all && !dbgStock->item(row, scReport)->isSelected()) {
            continue;
        }
        const QString code = dbgStock->item(row, scReport)->data(kSerialRole).toString();
        const QString reportCode = dbgStock->item(row, scReport)->text();
        // The list is split so that a class must equal a whole entry. The class was stored on the
        // name cell by ShowNodeStocks.
        if (!kAllowedClasses.split(u',').contains(dbgStock->item(row, scName)->data(kSerialRole).toString())) {
            refused += QStringLiteral("证券[") + reportCode +
                       QStringLiteral("]非股票、债券、基金、权证资产，不允许添加!") + u'\r';
            continue;
        }
        QString message;
        // Zero means the combi may take the security; otherwise `message` is used as the reason.
        if (CheckCombiStock(m_combiId.toInt(), code, QString(), message) != 0) {
            refused += QStringLiteral("证券[") + reportCode + QStringLiteral("]") + message + u'\r';
            continue;
        }
        addConstituent(code, reportCode, dbgStock->item(row, scWeight)->data(kSerialRole).toString(),
                       dbgStock->item(row, scName)->text());
    }
    if (!refused.isEmpty()) {
        ShowWarningBox((all ? QStringLiteral("以下证券添加失败\r") : QStringLiteral("以下证券添加失败：\r")) + refused);
    }
}

// Adds the security entered by code, with weight "0.00" and the default flag "1". There is no
// class check here; the input got its class limit in FormShow.
void TfrmCombiStockConfig::btnAddClick() {
    const QString code = fmStockCode->GetInterCode();
    if (code.isEmpty()) {
        return;
    }
    QString message;
    if (CheckCombiStock(m_combiId.toInt(), code, QString(), message) != 0) {
        ShowWarningBox(message);
        return;
    }
    const RStockInfo stock = StockInfoA(code);
    addConstituent(code, stock.vc_report_code, QStringLiteral("0.00"), stock.vc_stock_name);
}

// Removes the current constituent from the grid unless the combi holds or trades it; the caller's
// lines change only on OK.
void TfrmCombiStockConfig::btnDeleteClick() {
    const int row = dbgCombiStock->currentRow();
    if (row < 0) {
        return;
    }
    const QString code = dbgCombiStock->item(row, ccReport)->data(kSerialRole).toString();
    // Adds up the current, frozen, bought, sold, pending and unsettled amounts of this security in
    // the combi. `nvl` turns the null sum of no rows into 0, so a security without unit stock can
    // be deleted.
    const double amount =
        ExecuteSQL(QStringLiteral(
                       " select nvl(sum(aa.l_current_amount+aa.l_frozen_amount+aa.l_unfrozen_amount +              "
                       "aa.l_buy_amount+aa.l_sale_amount+aa.l_prebuy_amount+aa.l_presale_amount+             "
                       "aa.l_temp_frozen_amount+aa.l_temp_unfrozen_amount+aa.l_t1_temp_frozen_amount+             "
                       "aa.l_t1_frozen_amount+aa.l_buy_unsettle_amount+aa.l_sale_unsettle_amount),0) amount    from "
                       "tunitstock aa   where aa.l_basecombi_id = ") +
                   QString::number(m_combiId.toLongLong()) + QStringLiteral(" and aa.vc_inter_code = ") +
                   QuotedStr(code) + u' ')
            .toDouble();
    // A total below 1 counts as no holding: 0 removes the row, 100 keeps it and shows the message.
    if (amount < 1) {
        dbgCombiStock->removeRow(row);
    } else {
        ShowInfoBox(QStringLiteral("该证券有持仓或当日有交易信息，不能删除"));
    }
}

// Writes the grid back in the field order FormShow reads, with the raw flag instead of its label
// and a closing separator. The old lines are dropped first, so an empty grid returns an empty
// list.
void TfrmCombiStockConfig::btnOkClick() {
    m_lines.clear();
    for (int row = 0; row < dbgCombiStock->rowCount(); ++row) {
        m_lines.append(dbgCombiStock->item(row, ccReport)->data(kSerialRole).toString() + u'|' +
                       dbgCombiStock->item(row, ccReport)->text() + u'|' + dbgCombiStock->item(row, ccName)->text() +
                       u'|' + dbgCombiStock->item(row, ccWeight)->text() + u'|' +
                       dbgCombiStock->item(row, ccFlag)->data(kSerialRole).toString() + u'|');
    }
    accept();
}

// The dialog is created inside the try, so an error while building it also ends in the message and
// -1, which callers can tell from the 0 of a cancel.
int ConfigCombiStocks(const QString& fundId, const QString& combiId, QStringList& lines) {
    try {
        TfrmCombiStockConfig dialog(fundId, combiId, lines);
        return dialog.ShowModal() == QDialog::Accepted ? 1 : 0;
    } catch (const std::exception& e) {
        ShowInfoBox(QStringLiteral("组合证券配置调整错误:") + QString::fromUtf8(e.what()));
        return -1;
    }
}
