#include "structure/combi/CombiMerge.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "holdings/common/voVadoverion.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

const QString kMergeClasses = QStringLiteral("2,3,4,5,6,7,8,9,a");
const QString kFullRatio = QStringLiteral("100.00");

enum Column { colReport, colName, colAmount, colValue, colSeat, colHolder, colInvest, colFlag, colRatio, colCount };

QTableWidget* grid(const char* name, QWidget* parent) {
    auto* created = new QTableWidget(0, colCount, parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setHorizontalHeaderLabels({QStringLiteral("证券代码"), QStringLiteral("证券名称"),
                                        QStringLiteral("持仓量"), QStringLiteral("市值"), QStringLiteral("席位"),
                                        QStringLiteral("股东"), QStringLiteral("投资类型"), QStringLiteral("持仓类型"),
                                        QStringLiteral("合并比例(%)")});
    created->setEditTriggers(QAbstractItemView::NoEditTriggers);
    created->setSelectionBehavior(QAbstractItemView::SelectRows);
    created->setSelectionMode(QAbstractItemView::SingleSelection);
    created->verticalHeader()->hide();
    return created;
}

QString dictionaryText(int dictionary, const QString& code) {
    const QString name = DictionaryA(dictionary, code).vc_item_name;
    return name.isEmpty() ? code : name;
}

void fill(QTableWidget* table, const std::vector<TMergeRow>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < table->rowCount(); ++i) {
        const TMergeRow& row = rows[static_cast<size_t>(i)];
        const QString texts[colCount] = {row.VC_REPORT_CODE,
                                         row.VC_STOCK_NAME,
                                         FormatAmount(false, row.CCL),
                                         FormatAmount(false, row.SZ),
                                         row.VC_BIND_SEAT,
                                         row.VC_STOCKHOLDER_ID,
                                         dictionaryText(40351, row.C_INVEST_TYPE),
                                         dictionaryText(40350, row.C_POSITION_FLAG),
                                         FormatAmount(false, row.en_merge_ratio.toDouble())};
        for (int column = 0; column < colCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == colAmount || column == colValue || column == colRatio) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table->setItem(i, column, item);
        }
    }
}

QString text(const TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
}

} // namespace

bool TMergeRow::samePosition(const TMergeRow& other) const {
    return VC_INTER_CODE == other.VC_INTER_CODE && C_POSITION_FLAG == other.C_POSITION_FLAG &&
           VC_STOCKHOLDER_ID == other.VC_STOCKHOLDER_ID && VC_BIND_SEAT == other.VC_BIND_SEAT;
}

QList<TSearchItem> TMergeSourceCombox::loadItems() const {
    QList<TSearchItem> items = TCombiCombox::loadItems();
    items.removeIf([this](const TSearchItem& item) {
        const RCombi combi = CombiA(item.id.toInt());
        return item.id == m_excluded || combi.c_combi_status == u"2" ||
               (combi.c_futures_invest_type != u"a" && combi.c_futures_invest_type != u"b");
    });
    return items;
}

TfrmCombiMerge::TfrmCombiMerge(const QString& fundId, const QString& combiId, QWidget* owner)
    : TQMForm(owner), edtCurFund(new QLineEdit(this)), edtCurCombi(new QLineEdit(this)),
      cboSrcFund(new TFundCombox(this)), cboSrcCombi(new TMergeSourceCombox(this)), cboMergeType(new QComboBox(this)),
      pgcMerge(new QStackedWidget(this)), cboAssetClass(new Tqmcheckcombo(this)),
      chkHideZero(new QCheckBox(QStringLiteral("隐藏零持仓证券"), this)), fmStockCode(new TfmWzStockCode(this)),
      btnAdd(NamedButton("btnAdd", QStringLiteral("添加"), this)),
      btnSelect(NamedButton("btnSelect", QStringLiteral("选定"), this)),
      btnUnselect(NamedButton("btnUnselect", QStringLiteral("撤消"), this)),
      btnSelectAll(NamedButton("btnSelectAll", QStringLiteral("全选"), this)),
      btnUnselectAll(NamedButton("btnUnselectAll", QStringLiteral("全撤"), this)), dbgSource(grid("dbgSource", this)),
      dbgTarget(grid("dbgTarget", this)), edtRatio(new TQmEdit(this)), dbgSource2(grid("dbgSource2", this)),
      btnOk(NamedButton("btnOk", QStringLiteral("确定"), this)),
      btnCancel(NamedButton("btnCancel", QStringLiteral("取消"), this)), m_fundId(fundId), m_combiId(combiId) {
    setObjectName(QStringLiteral("frmCombiMerge"));
    setWindowTitle(QStringLiteral("组合合并"));
    const std::pair<QWidget*, const char*> names[] = {{edtCurFund, "edtCurFund"},       {edtCurCombi, "edtCurCombi"},
                                                      {cboSrcFund, "cboSrcFund"},       {cboSrcCombi, "cboSrcCombi"},
                                                      {cboMergeType, "cboMergeType"},   {pgcMerge, "pgcMerge"},
                                                      {cboAssetClass, "cboAssetClass"}, {chkHideZero, "chkHideZero"},
                                                      {fmStockCode, "fmStockCode"},     {edtRatio, "edtRatio"}};
    for (const auto& [control, name] : names) {
        control->setObjectName(QString::fromLatin1(name));
    }
    edtCurFund->setReadOnly(true);
    edtCurCombi->setReadOnly(true);
    cboSrcFund->SetCaption(QStringLiteral("  源基金:"));
    cboSrcFund->SetListMode(lmOpRights);
    cboSrcCombi->SetCaption(QStringLiteral("  源组合:"));
    cboSrcCombi->SetListMode(lmOpRights);
    cboSrcCombi->SetExcludedCombi(combiId);
    cboMergeType->addItems({QStringLiteral("组合部分证券合并持仓"), QStringLiteral("整个组合按比例合并持仓")});
    cboAssetClass->SetItems(PairItems(DictionaryPairs(10036, kMergeClasses)));
    chkHideZero->setChecked(true);
    fmStockCode->SetCaption(QStringLiteral("证券代码:"));
    edtRatio->SetKind(heNumeric);
    edtRatio->SetNumericPrec(4);
    edtRatio->SetMin(0);
    edtRatio->SetMax(100);
    edtRatio->SetAsString(kFullRatio);
    const bool investShown = GetSysParameter(40301, false);
    for (QTableWidget* table : {dbgSource, dbgTarget, dbgSource2}) {
        table->setColumnHidden(colInvest, !investShown);
    }
    buildLayout();
    cboSrcFund->setOnChange(reported([this] {
        cboSrcCombi->SetFundID(cboSrcFund->GetID());
        SourceCombiChanged();
    }));
    cboSrcCombi->setOnChange(reported([this] { SourceCombiChanged(); }));
    connect(cboMergeType, &QComboBox::activated, this, reported([this] {
                pgcMerge->setCurrentIndex(cboMergeType->currentIndex());
                SourceCombiChanged();
            }));
    edtRatio->setOnValidate([this] {
        reportErrors([this] { SourceCombiChanged(); });
        return true;
    });
    cboAssetClass->setOnChange(reported([this] { ReloadCandidates(); }));
    connect(chkHideZero, &QCheckBox::clicked, this, reported([this] { ReloadCandidates(); }));
    connect(btnSelect, &QPushButton::clicked, this, reported([this] { SelectCurrent(); }));
    connect(dbgSource, &QTableWidget::cellDoubleClicked, this, reported([this] { SelectCurrent(); }));
    connect(btnSelectAll, &QPushButton::clicked, this, reported([this] { SelectAll(); }));
    connect(btnUnselect, &QPushButton::clicked, this, reported([this] { UnselectCurrent(); }));
    connect(dbgTarget, &QTableWidget::cellDoubleClicked, this, reported([this] { UnselectCurrent(); }));
    connect(btnUnselectAll, &QPushButton::clicked, this, reported([this] { UnselectAll(); }));
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmCombiMerge::buildLayout() {
    auto* current = new QHBoxLayout;
    auto* fundCaption = new QLabel(QStringLiteral("当前基金:"), this);
    current->addWidget(fundCaption);
    current->addWidget(edtCurFund, 1);
    current->addWidget(new QLabel(QStringLiteral("当前组合:"), this));
    current->addWidget(edtCurCombi, 1);
    auto* source = new QHBoxLayout;
    source->addWidget(cboSrcFund, 1);
    source->addWidget(cboSrcCombi, 1);
    source->addSpacing(30);
    source->addWidget(new QLabel(QStringLiteral("组合合并方式"), this));
    source->addWidget(cboMergeType);
    if (!GetSysParameter(60285, false)) {
        fundCaption->hide();
        edtCurFund->hide();
        cboSrcFund->hide();
    }

    auto* stockPage = new QGroupBox(QStringLiteral("以证券合并"), pgcMerge);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("资产类别:"), stockPage));
    filters->addWidget(cboAssetClass, 1);
    filters->addWidget(chkHideZero);
    filters->addWidget(fmStockCode, 1);
    filters->addWidget(btnAdd);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* command : {btnSelect, btnUnselect, btnSelectAll, btnUnselectAll}) {
        buttons->addWidget(command);
    }
    buttons->addStretch(1);
    auto* candidates = new QGroupBox(QStringLiteral("待选证券"), stockPage);
    (new QVBoxLayout(candidates))->addWidget(dbgSource);
    auto* chosen = new QGroupBox(QStringLiteral("已选证券"), stockPage);
    (new QVBoxLayout(chosen))->addWidget(dbgTarget);
    auto* lists = new QHBoxLayout;
    lists->addWidget(candidates, 1);
    lists->addLayout(buttons);
    lists->addWidget(chosen, 1);
    auto* stockLayout = new QVBoxLayout(stockPage);
    stockLayout->addLayout(filters);
    stockLayout->addLayout(lists, 1);

    auto* combiPage = new QGroupBox(QStringLiteral("以组合合并"), pgcMerge);
    auto* ratio = new QHBoxLayout;
    ratio->addWidget(new QLabel(QStringLiteral("合并比例"), combiPage));
    ratio->addWidget(edtRatio);
    ratio->addWidget(new QLabel(QStringLiteral("%"), combiPage));
    ratio->addStretch(1);
    auto* combiLayout = new QVBoxLayout(combiPage);
    combiLayout->addLayout(ratio);
    combiLayout->addWidget(
        new QLabel(QStringLiteral("以下证券持仓将被合并到当前组合(即源组合中所有的持仓证券)："), combiPage));
    combiLayout->addWidget(dbgSource2, 1);
    pgcMerge->addWidget(stockPage);
    pgcMerge->addWidget(combiPage);

    auto* note =
        new QLabel(QStringLiteral("提示：在进行持仓合并后，源组合中有持仓的记录会合并到当前组合中，而源组合中的"
                                  "原有持仓相关的数量、金额都将减去合并掉的持仓。"),
                   this);
    note->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(current);
    layout->addLayout(source);
    layout->addWidget(pgcMerge, 1);
    layout->addLayout(bottom);
    resize(900, 560);
}

void TfrmCombiMerge::FormShow() {
    TQMForm::FormShow();
    edtCurFund->setText(FundInfoA(m_fundId.toInt()).vc_fund_name);
    const RCombi combi = CombiA(m_combiId.toInt());
    edtCurCombi->setText(combi.vc_combi_no + u'-' + combi.vc_combi_name);
    m_selected = LoadHoldings(QStringLiteral("-1"), false);
    cboSrcFund->SetID(m_fundId);
    cboSrcCombi->SetFundID(m_fundId);
    fmStockCode->SetAssetClassLimit(kMergeClasses);
    pgcMerge->setCurrentIndex(cboMergeType->currentIndex());
    SourceCombiChanged();
}

bool TfrmCombiMerge::wholeCombi() const {
    return cboMergeType->currentIndex() == 1;
}

QString TfrmCombiMerge::ratioText() const {
    return wholeCombi() ? FormatAmount(false, edtRatio->GetAsString().toDouble()).remove(u',') : kFullRatio;
}

std::vector<TMergeRow> TfrmCombiMerge::LoadHoldings(const QString& combiId, bool hideZero) const {
    std::vector<TMergeRow> rows;
    if (combiId.trimmed().isEmpty()) {
        return rows;
    }
    const QString classes = cboAssetClass->GetValue().isEmpty() ? kMergeClasses : cboAssetClass->GetValue();
    const QString sql =
        QStringLiteral(" select b.vc_report_code,b.vc_stock_name,b.vc_inter_code,a.vc_bind_seat,a.c_market_no,      "
                       "   a.vc_stockholder_id,a.c_invest_type, 100.00 en_merge_ratio,a.c_position_flag "
                       "c_position_flag,       ") +
        CurrentAmountSql(QStringLiteral("a")) + QStringLiteral(" CCL,") +
        MarketValueSql(QStringLiteral("a"), QStringLiteral("0")) + QStringLiteral(" SZ ") +
        QStringLiteral("   from tunitstock a,tstockinfo b ") +
        QStringLiteral("  where a.vc_inter_code = b.vc_inter_code and a.l_basecombi_id = ") +
        QString::number(combiId.toLongLong()) + QStringLiteral(" and b.c_asset_class in (") +
        QuotedStr(classes).replace(u',', QStringLiteral("','")) + QStringLiteral(") ") +
        (hideZero ? QStringLiteral(" and a.l_current_amount > 0 ") : QString());
    std::unique_ptr<TQMQuery> query;
    try {
        query = ExecuteSQLQuery(sql);
    } catch (const std::exception&) {
        WriteNonEmptyLog(sql);
        throw;
    }
    for (; !query->Eof(); query->Next()) {
        rows.push_back({text(query.get(), "vc_inter_code"), text(query.get(), "vc_report_code"),
                        text(query.get(), "vc_stock_name"), query->FieldByName(QStringLiteral("CCL"))->AsFloat(),
                        query->FieldByName(QStringLiteral("SZ"))->AsFloat(), text(query.get(), "vc_bind_seat"),
                        text(query.get(), "vc_stockholder_id"), text(query.get(), "c_market_no"),
                        text(query.get(), "c_invest_type"), text(query.get(), "c_position_flag"), kFullRatio});
    }
    return rows;
}

TMergeCheck TfrmCombiMerge::CheckRow(const TMergeRow& row, QString& msg) const {
    if (GetSysParameter(60285, false)) {
        const RStockHolder holder = StockHolderA(row.VC_STOCKHOLDER_ID, row.C_MARKET_NO);
        if (QStringLiteral("1;2;7").split(u';').contains(holder.c_market_no) &&
            !(u',' + holder.vc_fund_ids + u',').contains(u',' + m_fundId + u',')) {
            msg =
                QStringLiteral("目标组合不允许使用股东(") + row.VC_STOCKHOLDER_ID + QStringLiteral(")，不能进行合并！");
            return mcRefusedAccount;
        }
        if (holder.c_stockholder_type == u"5" &&
            ExecuteSQL(QStringLiteral("select count(1) from tseat t where instr(','||t.vc_fund_ids||',' , ','||") +
                       QuotedStr(m_fundId) + QStringLiteral("||',') > 0 ") + QStringLiteral("  and t.vc_main_seat = ") +
                       QuotedStr(row.VC_BIND_SEAT) + QStringLiteral("  and t.c_market_no =  ") +
                       QuotedStr(row.C_MARKET_NO) + QStringLiteral("  and rownum = 1 "))
                    .toInt() <= 0) {
            msg = QStringLiteral("目标组合不允许使用席位(") + row.VC_BIND_SEAT +
                  QStringLiteral(")作为主席位，不能进行合并！");
            return mcRefusedAccount;
        }
    }
    const int result = CheckCombiStock(m_combiId.toInt(), row.VC_INTER_CODE, row.C_INVEST_TYPE, msg);
    return result == 0 || result == -5 || result == -6 ? mcPassed : mcRefusedSecurity;
}

void TfrmCombiMerge::SourceCombiChanged() {
    m_selected.clear();
    m_candidates.clear();
    const QString source = cboSrcCombi->GetID();
    if (!wholeCombi()) {
        m_candidates = LoadHoldings(source, chkHideZero->isChecked());
        showLists();
        return;
    }
    std::vector<TMergeRow> rows = LoadHoldings(source, true);
    for (TMergeRow& row : rows) {
        QString msg;
        const TMergeCheck check = CheckRow(row, msg);
        if (check != mcPassed) {
            ShowWarningBox(check == mcRefusedSecurity ? QStringLiteral("不允许整个组合合并持仓:") + msg : msg);
            showLists();
            return;
        }
        row.en_merge_ratio = ratioText();
    }
    m_selected = std::move(rows);
    showLists();
}

bool TfrmCombiMerge::selectRow(TMergeRow row, QString& msg) {
    if (CheckRow(row, msg) != mcPassed) {
        return false;
    }
    row.en_merge_ratio = ratioText();
    m_selected.push_back(std::move(row));
    return true;
}

void TfrmCombiMerge::SelectCurrent() {
    const int current = dbgSource->currentRow();
    if (current < 0 || current >= static_cast<int>(m_candidates.size())) {
        return;
    }
    QString msg;
    const auto row = m_candidates.begin() + current;
    if (!selectRow(*row, msg)) {
        ShowWarningBox(msg);
        return;
    }
    m_candidates.erase(row);
    showLists();
}

void TfrmCombiMerge::SelectAll() {
    for (const TMergeRow& row : m_candidates) {
        QString msg;
        if (CheckRow(row, msg) != mcPassed) {
            ShowWarningBox(msg);
            return;
        }
    }
    for (TMergeRow& row : m_candidates) {
        row.en_merge_ratio = ratioText();
        m_selected.push_back(std::move(row));
    }
    m_candidates.clear();
    showLists();
}

void TfrmCombiMerge::UnselectCurrent() {
    const int current = dbgTarget->currentRow();
    if (current < 0 || current >= static_cast<int>(m_selected.size())) {
        return;
    }
    const auto row = m_selected.begin() + current;
    row->en_merge_ratio = kFullRatio;
    m_candidates.push_back(std::move(*row));
    m_selected.erase(row);
    showLists();
}

void TfrmCombiMerge::UnselectAll() {
    for (TMergeRow& row : m_selected) {
        row.en_merge_ratio = kFullRatio;
        m_candidates.push_back(std::move(row));
    }
    m_selected.clear();
    showLists();
}

void TfrmCombiMerge::btnAddClick() {
    const QString code = fmStockCode->GetInterCode();
    const auto found = std::find_if(m_candidates.begin(), m_candidates.end(),
                                    [&code](const TMergeRow& row) { return row.VC_INTER_CODE == code; });
    if (found == m_candidates.end()) {
        ShowInfoBox(QStringLiteral("源组合中没有找到证券!"));
        return;
    }
    QString msg;
    if (!selectRow(*found, msg)) {
        ShowWarningBox(msg);
        return;
    }
    m_candidates.erase(found);
    fmStockCode->SetInterCode(QString());
    showLists();
}

void TfrmCombiMerge::ReloadCandidates() {
    m_candidates = LoadHoldings(cboSrcCombi->GetID(), chkHideZero->isChecked());
    std::erase_if(m_candidates, [this](const TMergeRow& row) {
        return std::any_of(m_selected.cbegin(), m_selected.cend(),
                           [&row](const TMergeRow& chosen) { return chosen.samePosition(row); });
    });
    showLists();
}

void TfrmCombiMerge::showLists() {
    fill(dbgSource, m_candidates);
    fill(dbgTarget, m_selected);
    fill(dbgSource2, m_selected);
}

QString TfrmCombiMerge::mergePacket() const {
    TqmComputerInfo computer;
    qmGetComputerInfo(computer);
    TqmPackage packet;
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    packet.Add(QStringLiteral("vc_password"), GetDefaultPassword());
    packet.Add(QStringLiteral("l_from_id"), cboSrcCombi->GetID());
    packet.Add(QStringLiteral("l_to_id"), m_combiId);
    packet.Add(QStringLiteral("en_ratio"), wholeCombi() ? edtRatio->GetAsString().toDouble() / 100 : 1.0, 4);
    packet.Add(QStringLiteral("l_merge_total"), cboMergeType->currentIndex());
    packet.Add(QStringLiteral("vc_computer_name"), computer.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), computer.MacAddress);
    packet.Add(QStringLiteral("vc_volserial_no"), computer.MachineId);
    packet.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
    int index = 0;
    for (const TMergeRow& row : m_selected) {
        packet.Add(QStringLiteral("stock%1").arg(index++),
                   row.VC_INTER_CODE + u'|' + row.C_INVEST_TYPE + u'|' + row.VC_BIND_SEAT + u'|' +
                       row.VC_STOCKHOLDER_ID + u'|' + QString::number(row.CCL, 'f', 0) + u'|' + row.C_POSITION_FLAG);
    }
    packet.Add(QStringLiteral("l_stock_count"), index);
    return packet.GetText();
}

void TfrmCombiMerge::btnOkClick() {
    if (m_selected.empty()) {
        ShowWarningBox(QStringLiteral("没有选择合并的证券!"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("确定要进行组合合并吗?"))) {
        return;
    }
    QString reply;
    if (Tuxedo::CallService(QStringLiteral("svc_merge"), mergePacket(), reply) < 0) {
        ShowWarningBox(windowTitle() + QStringLiteral("出错：") + reply);
        return;
    }
    accept();
}

int ShowCombiMerge(const QString& fundId, const QString& combiId) {
    try {
        TfrmCombiMerge dialog(fundId, combiId);
        return dialog.ShowModal() == QDialog::Accepted ? 1 : 0;
    } catch (const std::exception& e) {
        ShowInfoBox(QStringLiteral("组合合并错误:") + QString::fromUtf8(e.what()));
        return 255;
    }
}
