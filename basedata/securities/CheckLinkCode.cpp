/*
 * Compares the linked codes stored for each security with those its matching model gives, lists
 * the differences and writes the ticked ones back. A check reopens an empty dataset, fills it in
 * memory from the security cache, the database codes and the models, and hands it to the grid.
 * Each code has a vc_ field for the stored value and a bd_ field for the new one, and the order of
 * kLinkCodes ties the select, the grid columns and the comparison together. Modify works on that
 * same dataset and then runs the check again.
 */
#include "basedata/securities/CheckLinkCode.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include "basedata/securities/SecuritiesGridText.h"
#include "basedata/securities/SecurityPickers.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The six linked codes: column and caption.
const std::pair<const char*, const char*> kLinkCodes[] = {
    {"vc_frozen_code", "委托关联代码"},         {"vc_relative_frozen_code", "关联冻结代码"},
    {"vc_assign_code", "风控关联代码"},         {"vc_asset_relative_code", "估值关联代码"},
    {"vc_match_relative1_code", "配对代码[1]"}, {"vc_match_relative2_code", "配对代码[2]"}};

// Swaps the three-character prefix: vc_frozen_code becomes bd_frozen_code. The column name must
// therefore start with "vc_".
QString derived(const char* column) {
    return QStringLiteral("bd_") + QString::fromLatin1(column).mid(3);
}

// Puts the tick box first, then six descriptive columns, then each stored code directly followed
// by its new one. The cell colouring in the constructor looks for the partner in the neighbouring
// column and depends on this order.
QList<TColumnEh> linkColumns() {
    QList<TColumnEh> columns;
    const auto add = [&columns](const QString& field, const QString& caption) {
        columns.append(GridColumn(caption, field, 80));
    };
    columns.append(GridColumn(u"选取", "NEEDUPDATE", 80).checkboxes());
    for (const auto& [field, caption] :
         {std::pair{"C_MARKET_NO", "交易市场"}, std::pair{"VC_REPORT_CODE", "证券代码"},
          std::pair{"VC_STOCK_NAME", "证券名称"}, std::pair{"C_ASSET_CLASS", "资产类别"},
          std::pair{"C_STOCK_TYPE", "证券类别"}, std::pair{"VC_INTER_CODE", "证券内码"}}) {
        add(QString::fromLatin1(field), QString::fromUtf8(caption));
    }
    for (const auto& [column, caption] : kLinkCodes) {
        add(QString::fromLatin1(column), QString::fromUtf8(caption));
        add(derived(column), QStringLiteral("--->") + QString::fromUtf8(caption));
    }
    return columns;
}

// Selects each linked code twice, the second time under its bd_ alias, so that the new code gets a
// field of the same type. The condition rownum<1 returns no rows: the statement supplies just the
// field layout, and btnCheckCodeClick appends the rows.
QString listStructureSQL() {
    QString sql = QStringLiteral("select 0 NEEDUPDATE, C_MARKET_NO, VC_REPORT_CODE, VC_STOCK_NAME, C_ASSET_CLASS, "
                                 "C_STOCK_TYPE, VC_INTER_CODE");
    for (const auto& [column, caption] : kLinkCodes) {
        sql += QStringLiteral(", ") + QString::fromLatin1(column) + QStringLiteral(", ") + QString::fromLatin1(column) +
               u' ' + derived(column);
    }
    return sql + QStringLiteral(" from tstockinfo where rownum<1");
}

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

/// The six current linked codes and the contract id of every security, by inter code.
QHash<QString, QStringList> currentCodes() {
    QHash<QString, QStringList> codes;
    QString sql = QStringLiteral("select vc_inter_code, vc_contractid_id");
    // The codes follow the contract id in kLinkCodes order, so a value list holds the contract id
    // at index 0 and the codes at 1 to 6.
    for (const auto& [column, caption] : kLinkCodes) {
        sql += QStringLiteral(", ") + QString::fromLatin1(column);
    }
    for (const auto query = ExecuteSQLQuery(sql + QStringLiteral(" from tstockinfo")); !query->Eof(); query->Next()) {
        QStringList values;
        // Starts at 1 because field 0 is the inter code, which becomes the key of the hash.
        for (int i = 1; i < query->FieldCount(); ++i) {
            values.append(query->Fields(i)->AsString());
        }
        codes.insert(query->Fields(0)->AsString(), values);
    }
    return codes;
}

} // namespace

TCheckLinkCodeForm::TCheckLinkCodeForm(QWidget* owner)
    : TQMForm(owner), fmMarket(new TfmListFrame(this)), fmAssetClass(new TfmDictionary(this)),
      fmStockType(new TfmListFrame(this)), fmStockCode(new TfmWzStockCode(this)),
      btnCheckCode(button(this, "btnCheckCode", "检查关联代码")),
      lblCount(new QLabel(QStringLiteral("提示：共有 0 条记录需要修改"), this)),
      btnSelectAll(button(this, "btnSelectAll", "全选(&A)")), btnInvert(button(this, "btnInvert", "反选(&U)")),
      btnModify(button(this, "btnModify", "修改(&O)")), btnCancel(button(this, "btnCancel", "取消(&C)")),
      dbgLinkCode(new TDBGridEh(this)), cdsLinkCode(new TQMQuery(this)) {
    setObjectName(QStringLiteral("CheckLinkCodeForm"));
    setWindowTitle(QStringLiteral("检查证券关联代码"));
    const std::pair<QWidget*, const char*> named[] = {{fmMarket, "fmMarket"},       {fmAssetClass, "fmAssetClass"},
                                                      {fmStockType, "fmStockType"}, {fmStockCode, "fmStockCode"},
                                                      {lblCount, "lblCount"},       {dbgLinkCode, "dbgLinkCode"}};
    for (const auto& [widget, name] : named) {
        widget->setObjectName(QString::fromLatin1(name));
    }
    fmMarket->SetCaption(QStringLiteral("交易市场:"));
    fmMarket->SetMultiSelect(true);
    fmMarket->SetDataSource(MarketSource([](const QString&) { return true; }));
    fmAssetClass->SetCaption(QStringLiteral("资产类别:"));
    fmAssetClass->SetDictionaryNo(10036);
    fmAssetClass->SetMultiSelect(true);
    fmStockType->SetCaption(QStringLiteral("证券类别:"));
    fmStockType->SetMultiSelect(true);
    // The lambdas read both pickers when the source runs, so a refresh sees the current choice.
    // SkipEmptyParts makes an empty choice an empty list instead of a list with one empty string.
    fmStockType->SetDataSource(
        StockTypeSource([this] { return fmMarket->GetValue().split(u',', Qt::SkipEmptyParts); },
                        [this] { return fmAssetClass->GetValue().split(u',', Qt::SkipEmptyParts); },
                        [](const QString&) { return true; }));
    // The check compares codes by prefix, so an entry such as 600 is useful although it need not
    // be a full code.
    fmStockCode->SetCheckExist(false);
    fmStockCode->SetCodeLength(20);
    fmMarket->setOnChange([this] { fmMarketChange(); });
    // The asset class narrows the stock types just as the market does, but it has no effect on the
    // code field.
    fmAssetClass->setOnChange([this] { fmStockType->Refresh(); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("提示说明:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("1: 选中要修改的记录，然后确认即可. 2: 红色表示可能需要修改的代码. 3: "
                                                "蓝色表示修改后的代码."),
                                 this),
                      0, 1, 1, 4);
    layout->addWidget(fmMarket, 1, 0);
    layout->addWidget(fmAssetClass, 1, 1);
    layout->addWidget(fmStockType, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("证券代码:"), this), 1, 3);
    layout->addWidget(fmStockCode, 1, 4);
    layout->addWidget(btnCheckCode, 1, 5);
    layout->addWidget(dbgLinkCode, 2, 0, 1, 6);
    layout->addWidget(lblCount, 3, 0, 1, 2);
    layout->addWidget(btnSelectAll, 3, 2);
    layout->addWidget(btnInvert, 3, 3);
    layout->addWidget(btnModify, 3, 4);
    layout->addWidget(btnCancel, 3, 5);
    resize(960, 560);
    // The statement is only prepared here. The dataset stays closed until the first check, and
    // tickRows and btnModifyClick do nothing while it is closed.
    cdsLinkCode->setDatabaseName(GetMainDatabaseName());
    cdsLinkCode->SQL().Add(listStructureSQL());
    dbgLinkCode->setColumns(linkColumns());
    dbgLinkCode->ReadOnly = false;
    dbgLinkCode->model().setFieldTexts(
        {{QStringLiteral("c_market_no"), securities::MarketNames()},
         {QStringLiteral("c_asset_class"), securities::DictionaryNames(10036)},
         {QStringLiteral("c_stock_type"), [](const QString& text, const TRowField& row) {
              return StockTypeA(row(QStringLiteral("C_MARKET_NO")), text).vc_stocktype_name;
          }}});
    // A current code that its model would change is red, the code it would become blue.
    dbgLinkCode->OnGetCellParams = [this](int column, int row, QFont&, QColor&, QColor& text) {
        // An index outside the columns gives a default column with an empty field name, which
        // fails the prefix tests or the twin test below. The prefix test is case-sensitive, so
        // VC_REPORT_CODE and the other upper-case fields are left alone.
        const QString field = dbgLinkCode->Columns().value(column).FieldName;
        const bool current = field.startsWith(QStringLiteral("vc_"));
        if (!current && !field.startsWith(QStringLiteral("bd_"))) {
            return;
        }
        const QString twin = current ? QStringLiteral("bd_") + field.mid(3) : QStringLiteral("vc_") + field.mid(3);
        // The partner stands one column to the right of a stored code and one to the left of a new
        // one: vc_frozen_code in column 7 pairs with bd_frozen_code in column 8. If the neighbour
        // is a different field, the cell keeps its colour.
        const int twinColumn = current ? column + 1 : column - 1;
        if (dbgLinkCode->Columns().value(twinColumn).FieldName == twin &&
            dbgLinkCode->Records()->cellText(row, column) != dbgLinkCode->Records()->cellText(row, twinColumn)) {
            text = current ? QColor(Qt::red) : QColor(Qt::blue);
        }
    };
    connect(btnCheckCode, &QPushButton::clicked, this, &TCheckLinkCodeForm::btnCheckCodeClick);
    connect(btnSelectAll, &QPushButton::clicked, this, &TCheckLinkCodeForm::btnSelectAllClick);
    connect(btnInvert, &QPushButton::clicked, this, &TCheckLinkCodeForm::btnInvertClick);
    connect(btnModify, &QPushButton::clicked, this, &TCheckLinkCodeForm::btnModifyClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The stock types on offer and the markets of the code field both depend on the chosen markets, so
// both are updated here.
void TCheckLinkCodeForm::fmMarketChange() {
    fmStockType->Refresh();
    fmStockCode->SetMarkets(fmMarket->GetValue());
}

void TCheckLinkCodeForm::btnCheckCodeClick() {
    // Reopening drops the rows of the previous check, because the select itself returns none.
    cdsLinkCode->Close();
    cdsLinkCode->Open();
    const QString markets = fmMarket->GetValue();
    const QString code = fmStockCode->valueAsString();
    const QStringList types = fmStockType->GetValue().split(u',', Qt::SkipEmptyParts);
    const QString classes = fmAssetClass->GetValue();
    // The stored codes come from the table in one query, not from the security cache, so a check
    // right after a modification sees the new values.
    const QHash<QString, QStringList> codes = currentCodes();
    // The models are read once for the whole check.
    const TStockModels models = LoadStockModels();
    // Keeps attached controls from following each appended row; EnableControls after the loop lets
    // them catch up once.
    cdsLinkCode->DisableControls();
    for (const RStockInfo& stock : StockInfo().GetList()) {
        // An empty filter excludes nothing. The code filter is a prefix, so 60 keeps 600000 and
        // drops 000001.
        if ((!markets.isEmpty() && !markets.contains(stock.c_market_no)) ||
            (!code.isEmpty() && !stock.vc_report_code.startsWith(code)) ||
            (!types.isEmpty() && !types.contains(stock.c_stock_type)) ||
            (!classes.isEmpty() && !classes.contains(stock.c_asset_class))) {
            continue;
        }
        const QStringList current = codes.value(stock.vc_inter_code);
        // A complete entry has seven values, the contract id and six codes. A cached security that
        // is missing from the table gives an empty list and is skipped.
        if (current.size() != 7) {
            continue;
        }
        const RLinkCode link = MatchStockModel(stock.vc_report_code, stock.vc_stock_name, stock.c_market_no,
                                               stock.vc_inter_code, models, current.at(0));
        // The order must be that of kLinkCodes, since both the comparison and the copying below go
        // by position.
        const QStringList made = {link.EntrustFrozenCode, link.EntrustRelaFrozenCode, link.AssignCode,
                                  link.AssetRelativeCode, link.MatchRelative1Code,    link.MatchRelative2Code};
        // Dropping the contract id leaves the six stored codes. A security whose codes all agree
        // gets no row, so the list holds differences only.
        if (made == current.mid(1)) {
            continue;
        }
        cdsLinkCode->Append();
        cdsLinkCode->FieldByName(QStringLiteral("NEEDUPDATE"))->setAsInteger(0);
        cdsLinkCode->FieldByName(QStringLiteral("C_MARKET_NO"))->setAsString(stock.c_market_no);
        cdsLinkCode->FieldByName(QStringLiteral("VC_REPORT_CODE"))->setAsString(stock.vc_report_code);
        cdsLinkCode->FieldByName(QStringLiteral("VC_STOCK_NAME"))->setAsString(stock.vc_stock_name);
        cdsLinkCode->FieldByName(QStringLiteral("C_ASSET_CLASS"))->setAsString(stock.c_asset_class);
        cdsLinkCode->FieldByName(QStringLiteral("C_STOCK_TYPE"))->setAsString(stock.c_stock_type);
        cdsLinkCode->FieldByName(QStringLiteral("VC_INTER_CODE"))->setAsString(stock.vc_inter_code);
        // The stored list is one ahead of the new one because of the contract id: for i = 0,
        // vc_frozen_code gets current[1] and bd_frozen_code gets made[0].
        for (int i = 0; i < 6; ++i) {
            const char* column = kLinkCodes[i].first;
            cdsLinkCode->FieldByName(QString::fromLatin1(column))->setAsString(current.at(i + 1));
            cdsLinkCode->FieldByName(derived(column))->setAsString(made.at(i));
        }
        cdsLinkCode->Post();
    }
    cdsLinkCode->EnableControls();
    dbgLinkCode->setDataSet(cdsLinkCode);
    cdsLinkCode->First();
    lblCount->setText(QStringLiteral("提示：共有") + QString::number(cdsLinkCode->RecordCount()) +
                      QStringLiteral("条记录!"));
}

// Passes each row's present tick to the function and stores its answer as 1 or 0, which lets
// select-all and invert share one loop. Before the first check there is no open dataset and
// nothing happens.
void TCheckLinkCodeForm::tickRows(const std::function<bool(bool)>& tick) {
    if (!cdsLinkCode->Active()) {
        return;
    }
    // The loop moves the dataset's cursor, so the row number is kept and restored to leave the
    // user on the same row.
    const int kept = cdsLinkCode->RecNo();
    for (cdsLinkCode->First(); !cdsLinkCode->Eof(); cdsLinkCode->Next()) {
        TField* field = cdsLinkCode->FieldByName(QStringLiteral("NEEDUPDATE"));
        cdsLinkCode->Edit();
        field->setAsInteger(tick(field->AsInteger() == 1) ? 1 : 0);
        cdsLinkCode->Post();
    }
    cdsLinkCode->setRecNo(kept);
}

void TCheckLinkCodeForm::btnSelectAllClick() {
    tickRows([](bool) { return true; });
}

void TCheckLinkCodeForm::btnInvertClick() {
    tickRows([](bool ticked) { return !ticked; });
}

// Collects the statements for the ticked rows and sends them in batches. Each batch commits by
// itself: if a later one fails, its own changes are rolled back and the error is raised again, but
// the batches before it stay written.
void TCheckLinkCodeForm::btnModifyClick() {
    if (!cdsLinkCode->Active()) {
        return;
    }
    QString text;
    const auto run = [&text] {
        // An empty text is skipped, so calling this with nothing ticked, or right after a flush,
        // sends no block. Clearing the text keeps a batch from being sent twice.
        if (!text.isEmpty()) {
            ExecuteSQLCmd(QStringLiteral(" begin ") + text +
                              QStringLiteral(" commit; exception when others then rollback; raise; end;"),
                          20);
            text.clear();
        }
    };
    for (cdsLinkCode->First(); !cdsLinkCode->Eof(); cdsLinkCode->Next()) {
        if (cdsLinkCode->FieldByName(QStringLiteral("NEEDUPDATE"))->AsInteger() == 1) {
            const QString interCode = cdsLinkCode->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString();
            const QString x = QuotedStr(interCode);
            QStringList sets;
            for (const auto& [column, caption] : kLinkCodes) {
                // The value comes from the bd_ field and goes into the vc_ column. All six are
                // written, including those that did not differ.
                sets.append(QStringLiteral("  ") + QString::fromLatin1(column) + QStringLiteral(" = ") +
                            QuotedStr(cdsLinkCode->FieldByName(derived(column))->AsString()));
            }
            text += QStringLiteral("update tstockinfo set ") + sets.join(u',') +
                    QStringLiteral(" where vc_inter_code = ") + x + u';';
            // This query runs at once, while the update above is still waiting in the text, so it
            // sees the row as it was before this batch.
            const QString date =
                ExecuteSQL(QStringLiteral(" select l_date from  tstockinfo where  vc_inter_code = ") + x).toString();
            // Within the block the old market row for that date is deleted after tstockinfo is
            // updated, and the text from GetTableMarketInfoSQL runs last, so it works on the new
            // codes. That text has to end its own statement, since the next update or the commit
            // is appended directly. An empty date converts to 0.
            text += QStringLiteral(" delete from tstockmarketinfo ") + QStringLiteral(" where vc_inter_code = ") + x +
                    QStringLiteral(" and l_date = ") + QString::number(date.toLongLong()) + u';' +
                    GetTableMarketInfoSQL(interCode, QStringLiteral("tstockinfo"), QStringLiteral("1=1"));
        }
        // The size is tested after a security's statements are complete, so they are not split
        // between two batches. A block can therefore exceed 10000 characters by the length of the
        // last security's text.
        if (text.size() > 10000) {
            run();
        }
    }
    // Sends what is left below the size limit; without it a small selection would never be
    // written.
    run();
    // Comes after the last batch, so the message for tstockinfo goes out once the data is
    // committed. An error in a batch leaves the method before this point.
    SysSendMsg(QStringLiteral("tstockinfo"), 0);
    // Rebuilds the list from the table with the filters as they now stand; securities whose stored
    // codes match their model again drop out.
    btnCheckCodeClick();
}

void ShowCheckLinkCodeForm(QWidget* owner) {
    // The form lives on the stack, which works because ShowModal does not return until the dialog
    // is closed.
    TCheckLinkCodeForm form(owner);
    form.ShowModal();
}
