/*
 * Builds the freeze list, runs its query and keeps the cancel button in step with the result. The
 * first show, the search and refresh buttons and the checkbox all lead to RefreshFrozen, which
 * turns the business date, the checkbox and the finder's choices into one SQL text and loads it
 * into qryFrozen, the query behind the grid. The finder's conditions count only once it has been
 * confirmed. The row colour and the cancellation read the loaded rows through text(), whose record
 * numbers start at 1.
 */
#include "holdings/cash/dialogs/CashFrozenList.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/display/CashWidgets.h"
#include "holdings/cash/lists/CashFrozenSQL.h"
#include "holdings/dialogs/SearchFundAsset.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The field names have to match the columns that CashFrozenSQL selects, and buildControls attaches
// display texts to some of them by the same names. "@JJ@" marks the place of the fund word, which
// WithFundWord handles before the titles reach the grid.
QList<TColumnEh> FrozenColumns() {
    return {GridColumn(u"序号", "l_serial_no", 80),
            GridColumn(u"日期", "l_date", 80),
            GridColumn(u"@JJ@代码", "vc_fund_code", 70),
            GridColumn(u"@JJ@名称", "vc_fund_name", 120),
            GridColumn(u"资产单元", "vc_asset_name", 120),
            GridColumn(u"币种", "vc_currency_name", 60),
            GridColumn(u"冻结类型", "vc_frozen_type", 60),
            GridColumn(u"金额", "en_bail_balance", 100).aligned(1),
            GridColumn(u"到期日期", "l_cash_expire_date", 80),
            GridColumn(u"到期可用标志", "c_enable_flag", 110),
            GridColumn(u"状态", "vc_status", 60),
            GridColumn(u"取消日期", "l_cash_cancel_date", 80),
            GridColumn(u"复核状态", "vc_check_flag", 60),
            GridColumn(u"业务类别", "vc_busin_caption", 100),
            GridColumn(u"操作员", "vc_operator_name", 70),
            GridColumn(u"备注", "vc_remarks", 160)};
}

// Copies the finder's controls into a plain structure, so the SQL is built without touching any
// widget. A new condition needs a line here as well as its use in CashFrozenSQL.
TCashFrozenFinder frozenFinder(const TfrSearchFundAsset& finder) {
    TCashFrozenFinder conditions;
    conditions.groupAssetSubquery = finder.GetGroupAssetSubquery();
    conditions.groupFundSubquery = finder.GetGroupFundSubquery();
    conditions.fundIds = finder.fmFundFrozen->GetValue();
    conditions.assetIds = finder.fmAssetFrozen->GetValue();
    conditions.currencies = finder.fmDictCurrencyFrozen->GetValue();
    conditions.kinds = finder.fmDictFrozenType->GetValue();
    conditions.states = finder.fmDictFrozenStatus->GetValue();
    conditions.operators = finder.fmOperFrozen->GetValue();
    conditions.dateFrom = finder.dtpFrozenMin->CheckedDateInt();
    conditions.dateTo = finder.dtpFrozenMax->CheckedDateInt();
    conditions.expireFrom = finder.dtpFrozenEndMin->CheckedDateInt();
    conditions.expireTo = finder.dtpFrozenEndMax->CheckedDateInt();
    return conditions;
}

} // namespace

TfrmCashFrozenList::TfrmCashFrozenList(QWidget* parent, const QString& menuNo) : QWidget(parent), m_menuNo(menuNo) {
    setObjectName(QStringLiteral("frmCashFrozenList"));
    setWindowTitle(QStringLiteral("资金冻结解冻查询"));
    // The controls come first, because LoadDefaultLayouts works on the layout button and on the
    // grid registered with it. The rights are read before any query runs, since enableCancel
    // depends on them after each one.
    buildControls();
    m_extraRights = MenuRight().GetExtraRight(m_menuNo);
    btnFrozenLayout->LoadDefaultLayouts();
}

// Defined here and not in the header, because destroying the unique_ptr needs the complete type
// TfrSearchFundAsset, which the header only declares.
TfrmCashFrozenList::~TfrmCashFrozenList() = default;

void TfrmCashFrozenList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // RefreshFrozen sets m_listed, so showing the widget again doesn't repeat the query, nor does
    // a first show after the owner has already refreshed the list.
    if (!m_listed) {
        RefreshFrozen(false);
    }
}

void TfrmCashFrozenList::buildControls() {
    btnFrozenSearch = NamedButton("btnFrozenSearch", QStringLiteral("查询"), this);
    btnFrozenRefresh = NamedButton("btnFrozenRefresh", QStringLiteral("刷新"), this);
    btnCancelFrozen = NamedButton("btnCancelFrozen", QStringLiteral("取消冻结解冻"), this);
    btnFrozenPrint = NamedButton("btnFrozenPrint", QStringLiteral("打印"), this);
    btnFrozenExport = NamedButton("btnFrozenExport", QStringLiteral("导出"), this);
    btnFrozenLayout = NamedLayoutButton("btnFrozenLayout", this);
    chkNonManual = new QCheckBox(QStringLiteral("显示非手工类业务"), this);
    chkNonManual->setObjectName(QStringLiteral("chkNonManual"));
    QPalette palette = chkNonManual->palette();
    // The checkbox's text colour doubles as the legend: OnGetCellParams gives rows of non-manual
    // business this same colour.
    palette.setColor(QPalette::WindowText, QColor(Qt::darkMagenta));
    chkNonManual->setPalette(palette);
    qryFrozen = NamedQuery("qryFrozen", this);
    dbehFrozen = NamedGrid("dbehFrozen", this, qryFrozen);
    dbehFrozen->setColumns(WithFundWord(FrozenColumns()));
    // Multiple selection is what makes the batch cancellation possible.
    dbehFrozen->setMultiSelect(true);
    TFieldTexts texts{{QStringLiteral("c_enable_flag"), cashtexts::FreezeExpiryText()},
                      {QStringLiteral("en_bail_balance"), cashtexts::AmountText()}};
    for (const char* date : {"l_date", "l_cash_expire_date", "l_cash_cancel_date"}) {
        texts.insert(QString::fromLatin1(date), cashtexts::DateText());
    }
    dbehFrozen->model().setFieldTexts(texts);
    dbehFrozen->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& color) {
        // Grid rows count from 0 and records from 1, so row 0 reads record 1. An empty type or "4"
        // counts as manual and keeps the normal colour; rowRefusal applies the same test before a
        // cancellation.
        const QString kind = text(row + 1, "c_busin_type");
        if (!kind.isEmpty() && kind != u"4") {
            color = chkNonManual->palette().color(QPalette::WindowText);
        }
    };
    // The grid has to be registered before the constructor loads the default layouts.
    btnFrozenLayout->AddDBGridEh(dbehFrozen, QStringLiteral("CashFrozen"), QStringLiteral("CashMg"));
    btnFrozenLayout->SetActiveDBGridEh(dbehFrozen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ToolRow({btnFrozenSearch, btnFrozenRefresh, btnCancelFrozen, btnFrozenPrint, btnFrozenExport,
                               btnFrozenLayout, chkNonManual}));
    layout->addWidget(dbehFrozen, 1);
    connect(btnFrozenSearch, &QPushButton::clicked, this, reported([this] { RefreshFrozen(true); }));
    connect(btnFrozenRefresh, &QPushButton::clicked, this, reported([this] { RefreshFrozen(false); }));
    connect(btnCancelFrozen, &QPushButton::clicked, this, reported([this] { btnCancelFrozenClick(); }));
    connect(btnFrozenPrint, &QPushButton::clicked, this,
            reported([this] { cashtexts::PrintGrid(dbehFrozen, QStringLiteral("冻结解冻明细")); }));
    connect(btnFrozenExport, &QPushButton::clicked, this,
            reported([this] { dbehFrozen->SaveGrid(QStringLiteral("资金冻结解冻查询")); }));
    // Toggling reruns the list without the finder, and conditions confirmed earlier still apply.
    connect(chkNonManual, &QCheckBox::toggled, this, reported([this] { RefreshFrozen(false); }));
}

// Returns the trimmed text, or an empty one when the field is missing, the query is closed or the
// number lies outside 1 to RecordCount. Callers that convert the result to a number therefore get
// 0 in those cases.
QString TfrmCashFrozenList::text(int recNo, const char* field) const {
    const TField* found = qryFrozen->FindField(QLatin1String(field));
    return found && qryFrozen->Active() && recNo >= 1 && recNo <= qryFrozen->RecordCount()
               ? qryFrozen->RecordText(recNo, found->Index()).trimmed()
               : QString();
}

void TfrmCashFrozenList::RefreshFrozen(bool ask) {
    // Set before the query runs, so a failed first attempt isn't repeated each time the widget is
    // shown.
    m_listed = true;
    if (ask) {
        // The finder is created on first use and then kept, so its choices are still there at the
        // next search.
        if (!m_finder) {
            m_finder = std::make_unique<TfrSearchFundAsset>(this, TFinderMode::Frozen);
        }
        m_finder->SetSearchMode(TFinderMode::Frozen);
        // Cancelling the finder leaves the loaded rows as they are, without a new query.
        if (m_finder->ShowModal() != QDialog::Accepted) {
            return;
        }
        m_asked = true;
    }
    TCashFrozenRequest request;
    request.businessDate = GetInitDate();
    request.showNonManual = chkNonManual->isChecked();
    // Until a finder has been confirmed, the request keeps its default conditions.
    if (m_asked && m_finder) {
        request.finder = frozenFinder(*m_finder);
    }
    try {
        m_lastSql = CashFrozenSQL(request);
        WriteHostLog(5, QStringLiteral("FrozenSQL: ") + m_lastSql);
        // The cursor object lives inside the try block, so it is destroyed before the catch block
        // opens its message box.
        const TWaitCursor wait;
        // The query is closed and its old text cleared before the new text goes in; otherwise Add
        // would append to the previous statement.
        qryFrozen->Close();
        qryFrozen->SQL().Clear();
        qryFrozen->SQL().Add(m_lastSql);
        qryFrozen->Open();
        qryFrozen->First();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询资金冻结解冻信息失败!") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("查询资金冻结解冻信息失败失败!(FundCashMg/RefreshFrozen)") +
                            errorMessage(error) + QStringLiteral(" The Sql is:") + m_lastSql);
    }
    // Runs after a failure too, so the button never relies on the state from before the query.
    enableCancel();
}

// Either right is enough here: '8' covers freezes and 'b' unfreezes. Whether the right fits a
// particular row is decided later by rowRefusal.
void TfrmCashFrozenList::enableCancel() {
    btnCancelFrozen->setEnabled(qryFrozen->Active() && !qryFrozen->IsEmpty() &&
                                (m_extraRights.contains(u'8') || m_extraRights.contains(u'b')));
}

QWidget* CashFrozenList(QWidget* owner, const QString& params) {
    // The menu code is the part before the first ';', so "1234;x" gives "1234"; a text without ';'
    // is taken whole.
    const QString menuNo = params.contains(u';') ? SplitField(params, 0, u';') : params;
    // The widget belongs to `owner` through Qt's parent relation; with a null owner the caller has
    // to delete it.
    return new TfrmCashFrozenList(owner, menuNo);
}
