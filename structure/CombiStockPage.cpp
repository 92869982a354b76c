// The constituent page of the fund structure window: a combi's securities with its target and actual weights,
// holdings and values, and the commands that mark, add and delete constituents.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/controls/WaitCursor.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "structure/CombiMgnt.h"
#include "structure/CombiMgntSQL.h"
#include "structure/FundStructurePublic.h"

namespace {

using mavu::memtable::RightLayer;

/// The constituent grid's name column, whose footer counts the constituents.
constexpr int kNameColumn = 4;

QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(90);
    return label;
}

QPushButton* pageButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Takes the column by value and returns it with its footer set, so it can wrap a column inside the
// initializer list.
TColumnEh footed(TColumnEh column, TFooterValueType type, const QString& text = QString()) {
    column.FooterValueType = type;
    column.FooterText = text;
    return column;
}

QString field(const TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

} // namespace

// Creates the page's widgets, lays them out, sets up the grid and connects the commands. The other
// methods here use these members without testing them, so this must have run first. Widgets, query
// and log get Qt parents, which delete them.
void TfrmCombiMgnt::buildStockPage() {
    lblCombiId = valueLabel(tabCombiStock);
    lblCombiNo = valueLabel(tabCombiStock);
    lblCombiClass = valueLabel(tabCombiStock);
    lblCombiName = valueLabel(tabCombiStock);
    lblSetupDate = valueLabel(tabCombiStock);
    lblStockCount = valueLabel(tabCombiStock);
    lblInvestType = valueLabel(tabCombiStock);
    fmDictRatioType = new TfmDictionary(tabCombiStock);
    fmDictRatioType->setObjectName(QStringLiteral("fmDictRatioType"));
    btnCalRatio = pageButton("btnCalRatio", QStringLiteral("计算权重"), tabCombiStock);
    btnSave = pageButton("btnSave", QStringLiteral("保存组合"), tabCombiStock);
    pnlBaseCombiOpt = new QWidget(tabCombiStock);
    pnlBaseCombiOpt->setObjectName(QStringLiteral("pnlBaseCombiOpt"));
    fmWzStockCode1 = new TfmWzStockCode(pnlBaseCombiOpt);
    fmWzStockCode1->setObjectName(QStringLiteral("fmWzStockCode1"));
    btnAdd = pageButton("btnAdd", QStringLiteral("添加证券"), pnlBaseCombiOpt);
    btnMultiAdd = pageButton("btnMultiAdd", QStringLiteral("批量添加"), pnlBaseCombiOpt);
    btnDel = pageButton("btnDel", QStringLiteral("删除证券"), pnlBaseCombiOpt);
    btnImport = pageButton("btnImport", QStringLiteral("导入证券"), pnlBaseCombiOpt);
    btnMerge = pageButton("btnMerge", QStringLiteral("组合合并"), pnlBaseCombiOpt);
    pnlBottom = new QWidget(tabCombiStock);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    btnInstruction = pageButton("btnInstruction", QStringLiteral("下达组合指令"), pnlBottom);
    chkShow0Amount = new QCheckBox(QStringLiteral("显示零持仓"), pnlBottom);
    chkShow0Amount->setObjectName(QStringLiteral("chkShow0Amount"));
    btnPrint = pageButton("btnPrint", QStringLiteral("打  印"), pnlBottom);
    btnExport = pageButton("btnExport", QStringLiteral("导  出"), pnlBottom);
    btnLayout = new TLayoutBtn(pnlBottom);
    btnLayout->setObjectName(QStringLiteral("btnLayout"));
    btnLayout->setText(QStringLiteral("布局设置"));
    dbgCombiStock = new TDBGridEh(tabCombiStock);
    dbgCombiStock->setObjectName(QStringLiteral("dbgCombiStock"));
    qryStock = new TQMQuery(this);
    qryStock->setObjectName(QStringLiteral("qryStock"));
    qryStock->setDatabaseName(GetMainDatabaseName());
    StockLog = new TStockLog(this);

    auto* header = new QGridLayout;
    const std::pair<const char*, QLabel*> texts[] = {{"组合序号", lblCombiId},    {"组合编号", lblCombiNo},
                                                     {"组合类型", lblCombiClass}, {"组合名称", lblCombiName},
                                                     {"创建日期", lblSetupDate},  {"成 份 股", lblStockCount},
                                                     {"投资类型", lblInvestType}};
    // Counts grid cells, two for each pair and eight to a row. The fifth pair starts at 8, so it
    // goes to row 1, column 0; the seventh starts at 12 and takes columns 4 and 5 of row 1. That
    // leaves columns 6 and 7 free for the weight type, with the two buttons below them.
    int column = 0;
    for (const auto& [caption, label] : texts) {
        header->addWidget(new QLabel(QString::fromUtf8(caption), tabCombiStock), column / 8, column % 8);
        header->addWidget(label, column / 8, column % 8 + 1);
        column += 2;
    }
    header->addWidget(new QLabel(QStringLiteral("权重计算类型:"), tabCombiStock), 1, 6);
    header->addWidget(fmDictRatioType, 1, 7);
    header->addWidget(btnCalRatio, 2, 6);
    header->addWidget(btnSave, 2, 7);
    auto* editing = new QHBoxLayout(pnlBaseCombiOpt);
    editing->setContentsMargins(0, 0, 0, 0);
    editing->addWidget(new QLabel(QStringLiteral("证券代码:"), pnlBaseCombiOpt));
    editing->addWidget(fmWzStockCode1);
    for (QPushButton* button : {btnAdd, btnMultiAdd, btnDel, btnImport, btnMerge}) {
        editing->addWidget(button);
    }
    editing->addStretch(1);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(btnInstruction);
    bottom->addWidget(chkShow0Amount);
    bottom->addStretch(1);
    bottom->addWidget(btnLayout);
    bottom->addWidget(btnPrint);
    bottom->addWidget(btnExport);
    auto* layout = new QVBoxLayout(tabCombiStock);
    layout->addLayout(header);
    layout->addWidget(pnlBaseCombiOpt);
    // The grid is the one item with a stretch factor, so it takes the spare height.
    layout->addWidget(dbgCombiStock, 1);
    layout->addWidget(pnlBottom);

    dbgCombiStock->setDataSet(qryStock);
    dbgCombiStock->setMultiSelect(true);
    dbgCombiStock->AutoSortMarking = true;
    dbgCombiStock->SortLocal = true;
    // The grid as a whole is editable for the sake of the mark column; the loop after the column
    // list makes the others read-only.
    dbgCombiStock->ReadOnly = false;
    dbgCombiStock->setFooterRowCount(1);
    const QString weight = QStringLiteral("#,##0.0000");
    // Positions matter here: the handlers below treat column 0 as the mark, and showStockCount
    // writes its footer into kNameColumn, the fifth column. A column inserted before them needs
    // those places changed too.
    QList<TColumnEh> columns = {
        footed(GridColumn(u"是否成份股", "InCombi", 70).checkboxes(), fvtStaticText, QStringLiteral("合计：")),
        footed(GridColumn(u"交易市场", "c_market_no", 80), fvtCount, QStringLiteral("共有证券#个")),
        GridColumn(u"证券内码", "VC_INTER_CODE", 80),
        GridColumn(u"证券代码", "VC_REPORT_CODE", 80),
        footed(GridColumn(u"证券名称", "VC_STOCK_NAME", 100), fvtStaticText),
        GridColumn(u"RIC", "VC_RIC_CODE", 80).hidden(),
        GridColumn(u"Bloomberg", "VC_BLOOMBERG_CODE", 80).hidden(),
        GridColumn(u"CUSIP", "VC_CUSIP_CODE", 80).hidden(),
        GridColumn(u"SEDOL", "VC_SEDOL_CODE", 80).hidden(),
        GridColumn(u"ISIN", "VC_INTERNATIONAL_CODE", 100).hidden(),
        footed(GridColumn(u"目标权重%", "EN_RATIO", 80).aligned(1), fvtSum, weight),
        footed(GridColumn(u"新目标权重%", "EN_ADJUST_RATIO", 90).aligned(1), fvtSum, weight),
        footed(GridColumn(u"实际权重%", "EN_FACT_RATIO", 80).aligned(1), fvtSum, weight),
        GridColumn(u"实际权重差额%", "en_sub_ratio", 90).aligned(1),
        GridColumn(u"净值权重%", "en_NetValue_Ratio", 80).aligned(1),
        GridColumn(u"净值权重差额%", "en_NetValue_diff", 90).aligned(1),
        GridColumn(u"含指令权重%", "real_amount", 90).aligned(1),
        footed(GridColumn(u"持仓量(股)", "CCL", 90).aligned(1), fvtSum),
        GridColumn(u"目标数量", "en_target_amount", 90).aligned(1),
        GridColumn(u"数量差额(股)", "en_sub_amount", 90).aligned(1),
        footed(GridColumn(u"市值", "CURRENTSZ", 100).aligned(1), fvtSum),
        GridColumn(u"本币市值(元)", "DomesticCurrencySZ", 100).aligned(1),
        GridColumn(u"证券币种", "TargetCurrency", 70),
        GridColumn(u"持仓类型", "c_position_flag", 70),
        footed(GridColumn(u"期初成本", "COST", 100).aligned(1), fvtSum),
        GridColumn(u"本币期初成本(元)", "DomesticCurrencyCost", 110).aligned(1),
        GridColumn(u"市价(元)", "PRICE", 70).aligned(1)};
    for (int i = 1; i < columns.size(); ++i) {
        columns[i].ReadOnly = true;
    }
    dbgCombiStock->setColumns(columns);
    // Set after setColumns, as the handler belongs to the column held by the grid.
    dbgCombiStock->Column(0).OnCheckClick = [this](int) { stockMarkChanged(); };
    dbgCombiStock->model().setFieldTexts({{QStringLiteral("c_market_no"), MarketNameText()},
                                          {QStringLiteral("c_position_flag"),
                                           [](const QString& text, const TRowField&) {
                                               const QString name = DictionaryA(40350, text).vc_item_name;
                                               // A code the dictionary has no name for is shown as
                                               // it stands, not as an empty cell.
                                               return name.isEmpty() ? text : name;
                                           }},
                                          {QStringLiteral("TargetCurrency"), [](const QString& text, const TRowField&) {
                                               return CurrencyInfoA(text).vc_currency_name;
                                           }}});
    dbgCombiStock->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        // FindField may give null, for instance when the query has no such column, and the row is
        // then painted like an unmarked one.
        const TField* mark = qryStock->FindField(QStringLiteral("InCombi"));
        // The grid counts rows from 0 and RecordText from 1. Reading by row number leaves the
        // current record where it is while cells are painted.
        text = mark && qryStock->RecordText(row + 1, mark->Index()) == u"1" ? Qt::red : Qt::darkGreen;
    };
    pmStock = new QMenu(this);
    pmStock->addAction(QStringLiteral("全选(&A)"), QKeySequence(QStringLiteral("Ctrl+A")), this,
                       reported([this] { A1Click(); }));
    pmStock->addAction(QStringLiteral("反选(&U)"), QKeySequence(QStringLiteral("Ctrl+U")), this,
                       reported([this] { U1Click(); }));
    dbgCombiStock->OnTitleClick = [this](int column) {
        if (column == 0) {
            pmStock->popup(QCursor::pos());
        }
    };
    dbgCombiStock->OnKeyPress = [this](QChar& key) {
        // The space key works just while the mark column is visible, and SetStocksEditable hides
        // that column from users who may not change constituents.
        if (key == u' ' && dbgCombiStock->Columns().value(0).Visible) {
            key = QChar();
            const QList<int> selected = dbgCombiStock->SelectedRows();
            // The new state comes from a toggle kept between presses, not from the rows. A
            // selection of marked and unmarked rows therefore becomes uniform: all on with one
            // press, all off with the next.
            m_markToggle = !m_markToggle;
            const bool on = m_markToggle;
            markRows([&](bool) { return on; }, selected);
        }
    };
    dbgCombiStock->OnEnter = [this] { btnLayout->SetActiveDBGridEh(dbgCombiStock); };
    ShowSQLOnKey(dbgCombiStock, qryStock);
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnDel, &QPushButton::clicked, this, reported([this] { btnDelClick(); }));
    connect(btnMultiAdd, &QPushButton::clicked, this, reported([this] { btnMultiAddClick(); }));
    connect(btnImport, &QPushButton::clicked, this, reported([this] { btnImportClick(); }));
    connect(btnMerge, &QPushButton::clicked, this, reported([this] { btnMergeClick(); }));
    connect(btnInstruction, &QPushButton::clicked, this, reported([this] { btnInstructionClick(); }));
    connect(chkShow0Amount, &QCheckBox::clicked, this, reported([this] { chkShow0AmountClick(); }));
    connect(btnPrint, &QPushButton::clicked, this, reported([this] { btnPrintClick(); }));
    connect(btnExport, &QPushButton::clicked, this, reported([this] { btnExportClick(); }));
    connect(btnCalRatio, &QPushButton::clicked, this, reported([this] { btnCalRatioClick(); }));
    connect(btnSave, &QPushButton::clicked, this, reported([this] { btnSaveClick(); }));
    fmDictRatioType->setOnChange(reported([this] { fmDictRatioTypeChange(); }));
}

// Fills the page for one combi. The weight type and the template flag have to be set before
// LoadCombiStocks, which builds its select from them, and the rights are applied after the rows
// are loaded.
void TfrmCombiMgnt::showCombi(const RCombi& combi) {
    pgcCombi->setCurrentWidget(tabCombiStock);
    const QString id = QString::number(combi.l_combi_id);
    const bool linkedIndex =
        ExecuteSQL(QStringLiteral("select nvl(max(a.l_exponent_id), 0) from tcombi a, tasset b where a.l_combi_id = ") +
                   id + QStringLiteral(" and b.l_asset_id = a.l_asset_id"))
            .toLongLong() != 0;
    fmDictRatioType->SetExcludeItems(linkedIndex ? QString() : QStringLiteral("8"));
    fmDictRatioType->Refresh();
    loadWeightType(id);
    {
        // The extra block ends the life of this object right after the load.
        const TWaitCursor wait;
        LoadCombiStocks(combi.c_combi_class, id);
    }
    // Class '1' combis and those with status '2' are shown without target weights and without the
    // difference columns.
    const bool basicShown = combi.c_combi_class != u"1" && combi.c_combi_status != u"2";
    // InCombi is set here for a start; SetStocksEditable, called further down, has the last word
    // on it because it also looks at the rights.
    showStockColumns({"InCombi", "EN_RATIO", "en_sub_amount", "en_target_amount", "EN_ADJUST_RATIO"}, basicShown);
    if (basicShown) {
        // Weight type "7" compares with the net value, the others with the actual weight, so one
        // pair of columns replaces the other.
        showWeightColumns(fmDictRatioType->GetValue() == u"7");
    } else {
        showStockColumns({"en_sub_ratio", "en_NetValue_Ratio", "en_NetValue_diff"}, false);
        if (fmDictRatioType->Items().isEmpty()) {
            fmDictRatioType->SetValue(QStringLiteral("0"));
        }
    }
    const bool operate = FundInfo().rights().rightsOf(RightLayer::Combi, combi.l_combi_id).contains(u'2');
    const bool special = IsFundType8(combi.l_fund_id) || IsFundType9(combi.l_fund_id);
    // Editing takes right '2' on the combi, class '2', a fund of neither special type, a status
    // other than '2' and a template that is not public. If one of them fails, the constituents are
    // read-only.
    SetStocksEditable(operate && combi.c_combi_class == u"2" && !special && combi.c_combi_status != u"2" &&
                      !m_publicTemplate);
    // Has to follow SetStocksEditable, which sets this button by the stricter editing rule. Here
    // merging is also opened for class '1' combis and for combis of class '2' that may not be
    // edited because of their fund type or public template.
    btnMerge->setEnabled(btnMerge->isEnabled() ||
                         (operate && (combi.c_combi_class == u"1" || combi.c_combi_class == u"2") &&
                          combi.c_combi_status != u"2" && m_extraRights.contains(u'6')));
    btnInstruction->setEnabled(combi.c_combi_class == u"2" && !special && combi.c_combi_status == u"1");
    // Filling the page is not an edit: this clears the modified state that a previously shown
    // combi may have left.
    SetModified(false);
    lblCombiId->setText(id);
    lblCombiNo->setText(combi.vc_combi_no);
    lblCombiClass->setText(DictionaryA(40301, combi.c_combi_class).vc_item_name);
    lblCombiName->setText(combi.vc_combi_name);
    const QString setup =
        ExecuteSQL(QStringLiteral("select l_setup_date from tcombi where l_combi_id = ") + id).toString();
    // Eight characters are split into year, month and day with dashes; a text of another length,
    // such as "0", is shown unchanged.
    lblSetupDate->setText(setup.size() == 8 ? setup.left(4) + u'-' + setup.mid(4, 2) + u'-' + setup.mid(6) : setup);
    showStockCount();
    try {
        // Fails on its own: an error here is reported and empties this one label, while the rest
        // of the page stays filled.
        lblInvestType->setText(DictionaryNames(40351, combi.c_invest_type));
    } catch (const std::exception& error) {
        ShowErrorBox(QStringLiteral("GetInverstNames 函数出错：") + QString::fromUtf8(error.what()));
        lblInvestType->clear();
    }
}

// Sets the weight type and m_publicTemplate from the combi's parameter record. A combi without one
// leaves the weight type control untouched.
void TfrmCombiMgnt::loadWeightType(const QString& combiId) {
    const QString param =
        ExecuteSQL(QStringLiteral("select nvl(max(l_param_id), -1) from tcombi where l_combi_id = ") + combiId)
            .toString();
    // Reset before the early return, or a combi without a parameter record would inherit the flag
    // of the one shown before.
    m_publicTemplate = false;
    if (param == u"-1") {
        return;
    }
    const std::unique_ptr<TQMQuery> weights = ExecuteSQLQuery(
        QStringLiteral("select c_cal_type, l_fund_id from tcombibaseparam where l_param_id = ") + param);
    if (!weights->Eof()) {
        fmDictRatioType->SetValue(field(weights.get(), "c_cal_type"));
        // A template that belongs to fund -1 counts as public, and showCombi then locks the
        // constituents.
        m_publicTemplate = field(weights.get(), "l_fund_id") == u"-1";
    }
}

// Gathers the inputs of the constituents' select, runs it and starts the log for the next save.
// The weight type and the zero holdings option are read from their controls, and m_publicTemplate
// must already be that of this combi. The class is kept in m_stockClass, from which showStockCount
// decides about the footer.
void TfrmCombiMgnt::LoadCombiStocks(const QString& combiClass, const QString& combiId) {
    m_stockClass = combiClass;
    const RCombi combi = CombiA(combiId.toInt());
    const RFundInfo fund = FundInfoA(combi.l_fund_id);
    TCombiStocksQuery query;
    query.CombiClass = combiClass;
    query.CombiId = combiId.toInt();
    query.FundId = combi.l_fund_id;
    // A fund without a currency is valued in CNY, so the value selects get a currency in either
    // case.
    query.FundCurrency = fund.vc_currency_no.isEmpty() ? QStringLiteral("CNY") : fund.vc_currency_no;
    // The outer join keeps the combi's row even if it has no parameter record, and nvl turns the
    // missing ids into 0.
    const std::unique_ptr<TQMQuery> templates = ExecuteSQLQuery(
        QStringLiteral("select nvl(p.l_public_param_id, 0) l_public_param_id, nvl(c.l_param_id, 0) l_param_id "
                       "from tcombi c, tcombibaseparam p where c.l_combi_id = ") +
        combiId + QStringLiteral(" and p.l_param_id (+) = c.l_param_id"));
    if (!templates->Eof()) {
        const int publicId = field(templates.get(), "l_public_param_id").toInt();
        // A public template goes before the combi's own one. With public id 12 and own id 30 the
        // query uses 12 and OwnTemplate is false; with public id 0 it uses 30, and OwnTemplate is
        // true unless that template is itself public.
        query.TemplateId = publicId != 0 ? publicId : field(templates.get(), "l_param_id").toInt();
        query.OwnTemplate = publicId == 0 && !m_publicTemplate;
    }
    query.MarketValue = ExecuteSQL(CombiMarketValueSQL(query.CombiId, query.FundCurrency)).toDouble();
    query.InstructionValue =
        ExecuteSQL(CombiInstructionValueSQL(query.CombiId, query.FundId, query.FundCurrency, combiClass != u"1"))
            .toDouble();
    query.NetAsset = FundNetAsset(query.FundId);
    query.WeightType = fmDictRatioType->GetValue();
    query.ShowZeroHoldings = chkShow0Amount->isChecked();
    // The code of the current row has to be read before Close() drops the rows; the loop at the
    // end looks for it again. It stays empty on the first load.
    const QString current = qryStock->Active() && !qryStock->IsEmpty() ? field(qryStock, "VC_REPORT_CODE") : QString();
    qryStock->Close();
    qryStock->SQL().Clear();
    qryStock->SQL().Add(CombiStocksSQL(query));
    qryStock->Open();
    // The baseline of the save's log: every constituent as removed.
    StockLog->Clear();
    // Rows are numbered from 1, and reading them with RecordText does not move the current record.
    for (int row = 1; row <= qryStock->RecordCount(); ++row) {
        if (qryStock->RecordText(row, qryStock->FieldByName(QStringLiteral("InCombi"))->Index()) == u"1") {
            StockLog->LogRemove(
                qryStock->RecordText(row, qryStock->FieldByName(QStringLiteral("VC_INTER_CODE"))->Index()));
        }
    }
    showStockCount();
    // Returns to the security that was current before the reload. If the new rows no longer
    // contain it, the position after Open() stands.
    for (int row = 1; row <= qryStock->RecordCount() && !current.isEmpty(); ++row) {
        if (qryStock->RecordText(row, qryStock->FieldByName(QStringLiteral("VC_REPORT_CODE"))->Index()) == current) {
            qryStock->setRecNo(row);
            break;
        }
    }
}

// Counts on the rows as they are in the grid, unsaved marks included; a closed query gives 0.
int TfrmCombiMgnt::markedCount() const {
    int marked = 0;
    if (qryStock->Active()) {
        const int mark = qryStock->FieldByName(QStringLiteral("InCombi"))->Index();
        for (int row = 1; row <= qryStock->RecordCount(); ++row) {
            marked += qryStock->RecordText(row, mark) == u"1" ? 1 : 0;
        }
    }
    return marked;
}

// Must be called after each change of marks, since nothing else updates the count.
void TfrmCombiMgnt::showStockCount() {
    const QString count = QString::number(markedCount()) + QStringLiteral("个");
    lblStockCount->setText(count);
    TColumnEh& name = dbgCombiStock->Column(kNameColumn);
    // Class '1' combis and public templates get an empty footer, though the label above still
    // shows their number.
    name.FooterText = m_stockClass == u"1" || m_publicTemplate ? QString() : QStringLiteral("成份股") + count;
    if (QWidget* footer = dbgCombiStock->Footer()) {
        // The text was changed in the column itself, so the footer has to be told to repaint.
        footer->update();
    }
}

// Shows or hides the named columns and leaves the others alone. Names are compared without regard
// to case, as the column list mixes upper and lower case; a name that matches no column is
// ignored.
void TfrmCombiMgnt::showStockColumns(std::initializer_list<const char*> fields, bool shown) {
    QList<TColumnEh> columns = dbgCombiStock->Columns();
    for (TColumnEh& column : columns) {
        for (const char* name : fields) {
            if (column.FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                column.Visible = shown;
            }
        }
    }
    // Set once after the loop, so the grid takes the changes together.
    dbgCombiStock->setColumns(columns);
}

// One of the two pairs is visible and the other hidden: true shows the net value weight and its
// difference, false the actual weight and its difference.
void TfrmCombiMgnt::showWeightColumns(bool netValue) {
    showStockColumns({"en_NetValue_Ratio", "en_NetValue_diff"}, netValue);
    showStockColumns({"EN_FACT_RATIO", "en_sub_ratio"}, !netValue);
}

// Applies the editing state together with the operator's extra rights: 'B' for changing
// constituents, 'C' for calculating weights and '6' for merging. An editable combi can therefore
// still have its add and delete buttons disabled. The panels stay visible either way, as the
// bottom one also holds printing and export.
void TfrmCombiMgnt::SetStocksEditable(bool editable) {
    m_stocksEditable = editable;
    pnlBaseCombiOpt->show();
    pnlBottom->show();
    fmDictRatioType->SetReadOnly(!editable);
    // Saving stays off until SetModified reports a change.
    btnSave->setEnabled(false);
    const bool constituents = editable && m_extraRights.contains(u'B');
    btnCalRatio->setEnabled(editable && m_extraRights.contains(u'C'));
    for (QPushButton* button : {btnAdd, btnDel, btnMultiAdd, btnImport}) {
        button->setEnabled(constituents);
    }
    fmWzStockCode1->SetReadOnly(!constituents);
    // Without the right to change constituents the mark column disappears, and the space key stops
    // working with it.
    showStockColumns({"InCombi"}, constituents);
    btnMerge->setEnabled(editable && m_extraRights.contains(u'6'));
}

void TfrmCombiMgnt::SetModified(bool modified) {
    m_stocksModified = modified;
    btnSave->setEnabled(modified);
    // A recalculation is asked for only from operators who hold right 'C', since the others could
    // not carry it out.
    m_recalcNeeded = modified && m_extraRights.contains(u'C');
}

// Runs after the mark of the current row has changed by a click or a new row. refuseMark goes
// first because it may take the mark back, and the count has to be made after that.
void TfrmCombiMgnt::stockMarkChanged() {
    refuseMark();
    SetModified(true);
    showStockCount();
}

// Takes back the mark of the current record if its security may not be a constituent, and says
// why. Unmarked records pass, so removing a mark is never refused. The caller must have made the
// row current.
void TfrmCombiMgnt::refuseMark() {
    if (m_closing || !qryStock->Active() || qryStock->IsEmpty() || field(qryStock, "InCombi") != u"1") {
        return;
    }
    const RStockInfo stock = StockInfoA(field(qryStock, "VC_INTER_CODE"));
    QString refusal;
    // Market '7' is refused by itself; for the others the security's type decides, and a type code
    // containing 'Z' is refused. The type is looked up only when the first test fails.
    if (field(qryStock, "c_market_no") == u"7") {
        refusal = QStringLiteral("期货代码不能进行证券名单维护!");
    } else if (const RStockType type = StockTypeA(stock.c_market_no, stock.c_stock_type);
               type.c_stock_type.contains(u'Z')) {
        refusal = type.vc_stocktype_name + QStringLiteral("代码不能进行证券名单维护！");
    }
    if (!refusal.isEmpty()) {
        // The mark is changed through the dataset, so the edit must be opened and posted around
        // it.
        qryStock->Edit();
        qryStock->FieldByName(QStringLiteral("InCombi"))->setValue(0);
        qryStock->Post();
        ShowInfoBox(refusal);
    }
}

// Sets the mark of the given rows, numbered from 1. The callback gets the present mark and returns
// the new one, so the same loop serves setting, clearing and inverting.
void TfrmCombiMgnt::markRows(const std::function<bool(bool)>& mark, const QList<int>& rows) {
    if (!qryStock->Active() || qryStock->IsEmpty()) {
        return;
    }
    const int current = qryStock->RecNo();
    // The loop moves the current record for each row; the controls are cut off meanwhile and must
    // be connected again at the end.
    qryStock->DisableControls();
    for (int row : rows) {
        qryStock->setRecNo(row);
        TField* flag = qryStock->FieldByName(QStringLiteral("InCombi"));
        qryStock->Edit();
        flag->setValue(mark(flag->AsString() == u"1") ? 1 : 0);
        qryStock->Post();
        // Checked row by row while the row is current, after Post so that it sees the new mark. A
        // refused row is unmarked again and brings up its own message.
        refuseMark();
    }
    // Goes back to the row that was current before, or to the first one if that number is beyond
    // the last row.
    qryStock->setRecNo(current <= qryStock->RecordCount() ? current : 1);
    qryStock->EnableControls();
    // Once for the whole batch, not for each row.
    SetModified(true);
    showStockCount();
}

QList<int> TfrmCombiMgnt::stockRows() const {
    QList<int> rows;
    for (int row = 1; row <= qryStock->RecordCount(); ++row) {
        rows.append(row);
    }
    return rows;
}

// Securities that may not be constituents do not stay marked, as markRows puts each row through
// refuseMark.
void TfrmCombiMgnt::A1Click() {
    markRows([](bool) { return true; }, stockRows());
}

void TfrmCombiMgnt::U1Click() {
    markRows([](bool marked) { return !marked; }, stockRows());
}

// Adds the entered security. One that is already in the grid, such as a holding that is not a
// constituent, is marked instead of being added a second time.
void TfrmCombiMgnt::btnAddClick() {
    const QString code = fmWzStockCode1->GetInterCode();
    if (code.isEmpty()) {
        return;
    }
    QString message;
    // A result other than 0 is a refusal, and message holds its reason; the input stays in place
    // for correction.
    if (CheckCombiStock(CurCombiId.toInt(), code, QString(), message) != 0) {
        ShowWarningBox(message);
        return;
    }
    const int codeField = qryStock->FieldByName(QStringLiteral("VC_INTER_CODE"))->Index();
    for (int row = 1; row <= qryStock->RecordCount(); ++row) {
        if (qryStock->RecordText(row, codeField) == code) {
            qryStock->setRecNo(row);
            // A row that is already marked is left alone, so the page does not count as modified.
            if (field(qryStock, "InCombi") != u"1") {
                markRows([](bool) { return true; }, {row});
            }
            fmWzStockCode1->setValueAsString(QString());
            fmWzStockCode1->setFocus();
            return;
        }
    }
    const RStockInfo stock = StockInfoA(code);
    appendStockRow(stock, stock.vc_report_code, stock.vc_stock_name, QStringLiteral("0"), QStringLiteral("1"));
    // Works on the current record, so it relies on the appended row being the current one.
    stockMarkChanged();
    fmWzStockCode1->setValueAsString(QString());
    fmWzStockCode1->setFocus();
}

// Removes the selected securities after a question. One that is stored for the combi is deleted
// through the service at once, without waiting for the save; one that is just in the grid needs no
// call.
void TfrmCombiMgnt::btnDelClick() {
    if (!qryStock->Active() || qryStock->IsEmpty()) {
        return;
    }
    QList<int> selected = dbgCombiStock->SelectedRows();
    if (selected.isEmpty()) {
        ShowWarningBox(QStringLiteral("没有被选中要删除的记录"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("您确定要删除选中的成份股吗？"))) {
        return;
    }
    const RCombi combi = CombiA(CurCombiId.toInt());
    // Row numbers shift when a record is deleted, so the work goes from the bottom up: deleting
    // row 9 leaves row 4 where it is, while the reverse order would then hit the wrong row.
    std::sort(selected.begin(), selected.end(), std::greater<>());
    for (int row : selected) {
        qryStock->setRecNo(row);
        const QString code = field(qryStock, "VC_INTER_CODE");
        // Stored means listed under the combi's parameter record in the database, whatever the
        // mark in the grid says.
        const bool saved =
            ExecuteSQL(QStringLiteral("select count(*) from tcombidetailparam d, tcombi c where c.l_combi_id = ") +
                       CurCombiId + QStringLiteral(" and d.l_param_id = c.l_param_id and d.vc_inter_code = ") +
                       QuotedStr(code))
                .toInt() > 0;
        if (saved) {
            TqmPackage request;
            TqmComputerInfo computer;
            qmGetComputerInfo(computer);
            request.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
            request.Add(QStringLiteral("vc_password"), GetDefaultPassword());
            request.Add(QStringLiteral("l_basecombi_id"), CurCombiId);
            request.Add(QStringLiteral("vc_inter_code"), code);
            request.Add(QStringLiteral("vc_computer_name"), computer.ComputerName);
            request.Add(QStringLiteral("vc_mac"), computer.MacAddress);
            request.Add(QStringLiteral("vc_volserial_no"), computer.MachineId);
            request.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
            QString reply;
            // A negative result is a failure with its text in reply. It ends the loop before the
            // row is touched, so the grid keeps showing a security that was not deleted.
            if (Tuxedo::CallService(QStringLiteral("svc_dele_stock"), request.GetText(), reply) < 0) {
                ShowWarningBox(QStringLiteral("删除组合证券出错：") + reply);
                return;
            }
            // Written after the service has succeeded, so the operation log names just deletions
            // that took place.
            WriteOperateLog(5, QStringLiteral("删除组合证券"),
                            QStringLiteral("组合[") + combi.vc_combi_name + QStringLiteral("](编号：") + CurCombiId +
                                QStringLiteral(")删除证券(") + code + u')');
        }
        // Asks whether the combi still has a holding record of this security in one of the listed
        // asset classes.
        const QString check =
            QStringLiteral("select count(*) from tunitstock s, tstockinfo i where s.l_basecombi_id = ") + CurCombiId +
            QStringLiteral(" and s.vc_inter_code = ") + QuotedStr(code) +
            QStringLiteral(" and i.vc_inter_code = s.vc_inter_code and i.c_asset_class in (") +
            QLatin1String(kCombiAssetClasses) + u')';
        try {
            if (ExecuteSQL(check).toInt() > 0) {
                // A security with such a holding stays in the grid and merely loses its mark;
                // without one, the record goes.
                markRows([](bool) { return false; }, {row});
            } else {
                qryStock->setRecNo(row);
                qryStock->Delete();
            }
        } catch (const std::exception& error) {
            // The failed select is shown with the error, and the loop goes on with the next row.
            ShowWarningBox(QString::fromUtf8(error.what()) + u'\r' + check);
        }
    }
    // The selected row numbers no longer fit after the deletions, so the selection is dropped and
    // the current row, if there is one, is marked in its place.
    dbgCombiStock->ClearSelection();
    if (qryStock->RecNo() > 0) {
        dbgCombiStock->MarkRow(qryStock->RecNo());
    }
    SetModified(true);
    showStockCount();
}

void TfrmCombiMgnt::btnInstructionClick() {
    const QString area = AssetA(CurAssetId.toInt()).c_invest_area;
    // Area "2" decides three things together: the extra right asked for, the text of the refusal
    // and the message sent to the form.
    const bool abroad = area == u"2";
    if (!HaveExtraRight(QStringLiteral("1503"), abroad ? QStringLiteral("e") : QStringLiteral("4"))) {
        ShowInfoBox(abroad ? QStringLiteral("没有开通境外组合指令的附加权限！")
                           : QStringLiteral("没有开通组合指令的附加权限！"));
        return;
    }
    QWidget* form = nullptr;
    try {
        // Opened after the right has been checked. An exception is reported here, and a null form
        // ends the command without a message.
        form = OpenHostUserForm(QStringLiteral("1503"), QString(), true);
    } catch (const std::exception& error) {
        ShowErrorBox(QStringLiteral("打开交易所指令菜单1503出错：") + QString::fromUtf8(error.what()));
        return;
    }
    if (form != nullptr) {
        // The form gets fund and combi in one text, with the fund first: fund 12 and combi 345
        // give "12|345".
        mavu::host::HostInterface::PostHostFormMessage(form, abroad ? 3225 : 3224, CurFundId + u'|' + CurCombiId);
    }
}

// Reloads the rows, because LoadCombiStocks builds the option into its select. The level is tested
// first, since std::get throws if the node's record is not an RCombi.
void TfrmCombiMgnt::chkShow0AmountClick() {
    if (const QTreeWidgetItem* node = trvCombi->currentItem(); node && NodeLevel(node) == m_levels.Combi) {
        LoadCombiStocks(std::get<RCombi>(NodeRecord(node)).c_combi_class, CurCombiId);
    }
}

void TfrmCombiMgnt::btnPrintClick() {
    dbgCombiStock->ClearSelection();
    TPrintDBGridEh print(dbgCombiStock);
    const QString name = CombiA(CurCombiId.toInt()).vc_combi_name;
    print.Title = QStringLiteral("组合证券[") + name + u']';
    print.LeftSubtitle = QStringLiteral("打印人:") + OperatorA(GetLoginOperNo().toInt()).vc_operator_name;
    // The page marks are passed on as they are; no numbers are filled in here.
    print.CenterSubtitle = QStringLiteral("第 &[Page] 页 共 &[Pages] 页");
    print.RightSubtitle = QStringLiteral("打印日期:") + GetInitDateStr();
    print.Preview();
}

void TfrmCombiMgnt::btnExportClick() {
    // The proposed name is made like the print title, with the date from GetInitDateStr added in
    // brackets.
    dbgCombiStock->SaveGrid(QStringLiteral("组合证券[") + CombiA(CurCombiId.toInt()).vc_combi_name +
                            QStringLiteral("](") + GetInitDateStr() + u')');
}
