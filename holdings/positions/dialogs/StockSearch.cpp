/*
 * Collects search conditions for several kinds of stock lists in one dialog that holds five panels
 * and shows the one its mode selects. The constructor builds the panels, connects the handlers and
 * then fills the lists and defaults; FormShow later picks the panel and sizes the window. In the
 * cascades, a change of fund, combi, market or stockholder rebuilds the lists that depend on it,
 * in the order combi, stockholder, seat. OK closes the dialog only after the date ranges of the
 * current mode, and for frozen stock the security code, have been accepted.
 */
#include "holdings/positions/dialogs/StockSearch.h"

#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/reference/FlowFundList.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "platform/base/MavuError.h"
#include "platform/controls/MarketPicker.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"

namespace {

/// What the dialog adds to its panel's height: the title band above and the buttons below.
constexpr int kFrameHeight = 139;

// The statement selects the code first and the name second, so the joined items have the same
// "code|name" form as the fixed status lists in FormCreate.
const QString kOpTypesSQL = QStringLiteral(
    "select vc_busin_opflag, vc_busin_name from tbusinopflag where c_busin_type = '2' and vc_busin_opflag in "
    "('201','202','207','209','252') order by vc_busin_opflag");
const QString kCustodiansSQL =
    QStringLiteral("select l_bank_no, vc_bank_name from tbankinfo where c_custodian = '1' order by l_bank_no");

/// The rows of a select as '|'-joined items; a failing select leaves the list empty and logs why.
QStringList Rows(const QString& sql) {
    QStringList rows;
    try {
        FillStringsFromSQLDefault(sql, rows, u'|');
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, errorMessage(error) + QStringLiteral(" The Sql is:") + sql);
    }
    return rows;
}

} // namespace

// All five panels are created whatever the mode is, because the handlers and FormCreate address
// controls across them. The panels therefore have to be built before BindHandlers and FormCreate
// run.
TfrStockSearch::TfrStockSearch(QWidget* owner, TFinderMode mode, const QString& detailText)
    : TQMForm(owner), lblTitle(Named(new QLabel(QStringLiteral("设置查询条件"), this), "lblTitle")),
      lblTitleDetail(Named(new QLabel(this), "lblTitleDetail")),
      btnOk(Named(new QPushButton(QStringLiteral("确定"), this), "btnOk")),
      btnCancel(Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel")), m_mode(mode) {
    setObjectName(QStringLiteral("frStockSearch"));
    setWindowTitle(QStringLiteral("查询"));
    QFont title = lblTitle->font();
    title.setBold(true);
    lblTitle->setFont(title);
    BuildPanel1(detailText);
    BuildPanel2();
    BuildPanel3();
    BuildPanel4();
    BuildPanel5();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblTitleDetail);
    for (QWidget* panel : {pnl1, pnl2, pnl3, pnl4, pnl5})
        layout->addWidget(panel);
    layout->addStretch(1);
    layout->addLayout(buttons);
    BindHandlers();
    FormCreate();
}

void TfrStockSearch::BindHandlers() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Wraps a handler as a validation that returns true, so rebuilding dependent lists never
    // rejects the operator's input.
    const auto validate = [](TQmControl* control, auto handler) {
        control->setOnValidate([handler] {
            handler();
            return true;
        });
    };
    for (int i = 0; i < m_cascades.size(); ++i) {
        const TCascade& cascade = m_cascades.at(i);
        // Handlers take the panel number counted from 1 and subtract 1 to index m_cascades. The
        // number is captured by value, since the loop variables are gone when a handler runs.
        const int panel = i + 1;
        validate(cascade.fund, [this, panel] { fmFundValidate(panel); });
        validate(cascade.combi, [this, panel] { fmCombiValidate(panel); });
        // The market shares the combi's handler because stockholders and seats both depend on it,
        // exactly as they do on the combi.
        validate(cascade.market, [this, panel] { fmCombiValidate(panel); });
        validate(cascade.stockholder, [this, panel] { fmstckhldrValidate(panel); });
        cascade.market->setOnChange([this, panel] { fmMarketChange(panel); });
    }
    fmrkt1->setOnChange([this] { fmrkt1Change(); });
    fmstckhldr5->setOnChange([this] { fmstckhldr5Change(); });
}

void TfrStockSearch::FormCreate() {
    LoadLists();
    fmInvest2->SetExcludeItems(GetStockTypeInvestTypes(QStringLiteral("7"), QStringLiteral("R")));
    fmInvest2->Refresh();
    GetForeignMarkets(m_foreignMarkets);
    SetServerDates(RangePickers());
    // Pickers with a check box are unticked after the server dates are set, so they open with
    // their condition switched off.
    for (TQmDateTimePicker* picker : RangePickers()) {
        if (picker->ShowCheckbox())
            picker->SetChecked(false);
    }
    const QStringList opTypes = Rows(kOpTypesSQL);
    chkOpType3->SetItems(opTypes);
    chkOpType4->SetItems(opTypes);
    ChkStatus3->SetItems({QStringLiteral("1|未复核"), QStringLiteral("3|复核通过"), QStringLiteral("4|复核拒绝"),
                          QStringLiteral("5|无效")});
    chkStatus4->SetItems({QStringLiteral("2|无需复核"), QStringLiteral("3|复核通过")});
    for (Tqmcheckcombo* combo : {chkOpType3, chkOpType4, ChkStatus3, chkStatus4, DelStatus1, DelStatus2}) {
        combo->SetSeparatorMode(1);
        combo->SetTextColumn(1);
    }
    for (Tqmcheckcombo* deleted : {DelStatus1, DelStatus2})
        deleted->SetItems({QStringLiteral("0|未删除"), QStringLiteral("1|已删除")});
    // The defaults start the search on unreviewed ("1") and undeleted ("0") records.
    fmFrozenStatus2->SetValue(QStringLiteral("1"));
    ChkStatus3->SetValue(QStringLiteral("1"));
    DelStatus1->SetValue(QStringLiteral("0"));
    DelStatus2->SetValue(QStringLiteral("0"));
    const QStringList custodians = Rows(kCustodiansSQL);
    for (TfmListFrame* custodian : {fmdctnry1, fmdctnry3, fmdctnry4})
        custodian->SetItems(custodians);
    // The empty first item lets the operator leave the market open.
    fmrkt1->SetItems({QString(), QStringLiteral("1|上交所"), QStringLiteral("2|深交所")});
    SetEntryDate();
}

void TfrStockSearch::LoadLists() {
    for (TfmDictionary* flags : {fmDictionary1, fmDictionary2}) {
        flags->SetDictionaryNo(40350);
        QStringList longShort;
        for (const QString& item : flags->Items()) {
            // Only the items with codes 1 and 2 are kept. Including the separator in the prefix
            // matters: an item "10|x" starts with "1" but not with "1|", so it is dropped.
            if (item.startsWith(QStringLiteral("1|")) || item.startsWith(QStringLiteral("2|")))
                longShort.append(item);
        }
        flags->SetItems(longShort);
    }
    for (TfmOperator* op : {fmOperator21, fmOperator31, fmOperator32, fmOperator41, fmOperator42})
        op->Refresh();
    // The distance from the start of the list gives the index, so the third entry yields 2 + 1 =
    // panel 3. This works only while the loop variable is a reference; a copy would have an
    // unrelated address.
    for (const TCascade& cascade : m_cascades)
        fmCombiValidate(static_cast<int>(&cascade - m_cascades.constData()) + 1);
    // The lists behind fmrkt1 are outside the cascade loop and are filled here.
    fmrkt1Change();
}

// Combines the business date with the database clock's time of day: "093015" becomes 09:30:15 on
// the business date. A MavuError is shown and logged but not passed on, so the dialog still opens,
// with the picker left as it was.
void TfrStockSearch::SetEntryDate() {
    try {
        const QVariant time = ExecuteSQL(QStringLiteral("select to_char(sysdate, 'hh24miss') from dual"));
        qmdtmpckr1->SetDateTime(
            QDateTime(DateIntToDate(GetBusinessDate()), QTime::fromString(time.toString(), QStringLiteral("HHmmss"))));
    } catch (const MavuError& error) {
        const QString text = QStringLiteral("新股申购权益查询失败!") + error.message();
        ShowInfoBox(text);
        WriteNonEmptyLog(text);
    }
}

// The pickers that FormCreate gives a server date and, where they have a check box, unticks. A new
// range picker must be added here to get the same start state; qmdtmpckr1 is set separately by
// SetEntryDate.
QList<TQmDateTimePicker*> TfrStockSearch::RangePickers() const {
    return {dtp1,  dtpFrozenMin,  dtpFrozenMax,  dtpFrozenEndMin, dtpFrozenEndMax, dtp31, dtp32,
            dtp33, dtp34,         dtp35,         dtp36,           dtp41,           dtp42, dtp43,
            dtp44, dtpMinStartSh, dtpMaxStartSh, dtpMinEndSh,     dtpMaxEndSh};
}

// Mode values 1 to 5 select the panels in this order; for any other value the result is null and
// FormShow hides every panel.
QWidget* TfrStockSearch::ShownPanel() const {
    const QList<QWidget*> panels{pnl1, pnl2, pnl3, pnl4, pnl5};
    const int panel = static_cast<int>(m_mode);
    return panel >= 1 && panel <= panels.size() ? panels.at(panel - 1) : nullptr;
}

void TfrStockSearch::FormShow() {
    TQMForm::FormShow();
    if (GetSysParameter(61054, "0") == u"1") {
        for (const TCascade& cascade : m_cascades)
            cascade.combiCaption->setText(GetCombiCaption() + QStringLiteral("编号:"));
    }
    QWidget* shown = ShownPanel();
    for (QWidget* panel : {pnl1, pnl2, pnl3, pnl4, pnl5})
        panel->setVisible(panel == shown);
    if (!shown)
        return;
    // NewIssue has a fixed text. The other modes read the cascade at mode minus 1, so m_cascades
    // must keep the order of the modes.
    lblTitleDetail->setText(m_mode == TFinderMode::NewIssue ? QStringLiteral("设置新股申购权益查询条件")
                                                            : m_cascades.at(static_cast<int>(m_mode) - 1).detail);
    // The layout's minimum still counts the panels shown before; it must learn the new one before the resize.
    layout()->activate();
    // A panel that asks for a height of 300 gives a window height of 300 + 139 = 439.
    resize(shown->sizeHint().width(), shown->sizeHint().height() + kFrameHeight);
    btnOk->setFocus();
}

// Only the ranges of the current mode are gathered, so a reversed range on a hidden panel cannot
// block the search.
void TfrStockSearch::btnOkClick() {
    std::vector<TPickerRange> ranges;
    switch (m_mode) {
    case TFinderMode::Frozen:
        ranges = {FinderRange(TFinderDate::Occur, dtpFrozenMin, dtpFrozenMax),
                  FinderRange(TFinderDate::Expiry, dtpFrozenEndMin, dtpFrozenEndMax)};
        break;
    case TFinderMode::Review:
        ranges = {FinderRange(TFinderDate::Occur, dtp31, dtp32), FinderRange(TFinderDate::Review, dtp33, dtp34),
                  FinderRange(TFinderDate::Enable, dtp35, dtp36)};
        break;
    case TFinderMode::Operations:
        ranges = {FinderRange(TFinderDate::Occur, dtp41, dtp42), FinderRange(TFinderDate::Review, dtp43, dtp44),
                  FinderRange(TFinderDate::EnableStart, dtpMinStartSh, dtpMaxStartSh),
                  FinderRange(TFinderDate::DisableEnd, dtpMinEndSh, dtpMaxEndSh)};
        break;
    default:
        break;
    }
    // The ranges are checked first; the futures test, which shows a message of its own, runs only
    // if they pass. On refusal the dialog stays open with the input kept.
    if (!CheckPickerRanges(ranges) || (m_mode == TFinderMode::Frozen && FuturesCodeRefused()))
        return;
    accept();
}

// Returns true when the code is refused, after telling the operator and moving the focus back to
// the field.
bool TfrStockSearch::FuturesCodeRefused() {
    if (fmSC2->Stock().c_asset_class != u"9")
        return false;
    ShowInfoBox(QStringLiteral("不能输入期货代码!"));
    fmSC2->setFocus();
    return true;
}

// A chosen market takes precedence. With none chosen, a foreignOnly cascade falls back to the list
// of foreign markets, while other cascades pass the empty value on.
QString TfrStockSearch::MarketsOf(const TCascade& cascade) const {
    const QString markets = cascade.market->GetValue();
    return markets.isEmpty() && cascade.foreignOnly ? m_foreignMarkets : markets;
}

// The items are replaced only when the lookup reports success; otherwise the previous list stays
// in place.
void TfrStockSearch::RebuildStockholders(const TCascade& cascade) {
    QStringList holders;
    if (GetStockHolderList(holders, MarketsOf(cascade), cascade.fund->GetValue(), cascade.combi->columnValue(2)))
        cascade.stockholder->SetItems(holders);
}

// Reads the stockholder's current value, so it has to run after RebuildStockholders when both
// lists change.
void TfrStockSearch::RebuildSeats(const TCascade& cascade) {
    QStringList seats;
    if (GetSeatList(seats, cascade.fund->GetValue(), cascade.combi->columnValue(2), cascade.stockholder->GetValue(),
                    MarketsOf(cascade)))
        cascade.seat->SetItems(seats);
}

void TfrStockSearch::fmFundValidate(int panel) {
    const TCascade& cascade = m_cascades.at(panel - 1);
    // The combi control must learn the new fund first, because the rebuild that follows reads the
    // combi's value.
    cascade.combi->SetFundID(cascade.fund->GetValue());
    fmCombiValidate(panel);
}

void TfrStockSearch::fmCombiValidate(int panel) {
    const TCascade& cascade = m_cascades.at(panel - 1);
    RebuildStockholders(cascade);
    RebuildSeats(cascade);
}

void TfrStockSearch::fmstckhldrValidate(int panel) {
    RebuildSeats(m_cascades.at(panel - 1));
}

void TfrStockSearch::fmMarketChange(int panel) {
    const TCascade& cascade = m_cascades.at(panel - 1);
    // Passes on the market exactly as chosen, without the fallback to foreign markets that
    // MarketsOf applies.
    cascade.security->SetMarkets(cascade.market->GetValue());
    cascade.security->Refresh();
}

// Looks up the holders by market alone, with fund and combi left empty. Unlike
// RebuildStockholders, it sets the items whatever the lookup returns, so a lookup that yields
// nothing empties the list. The seats follow at once, as they depend on the same market.
void TfrStockSearch::fmrkt1Change() {
    QStringList holders;
    GetStockHolderList(holders, fmrkt1->GetValue(), QString(), QString());
    fmstckhldr5->SetItems(holders);
    fmstckhldr5Change();
}

void TfrStockSearch::fmstckhldr5Change() {
    QStringList seats;
    GetSeatList(seats, QString(), QString(), QString(), fmrkt1->GetValue());
    fmst5->SetItems(seats);
}
