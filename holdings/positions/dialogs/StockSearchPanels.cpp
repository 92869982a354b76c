// The five condition panels of the holdings query dialog.
#include "holdings/positions/dialogs/StockSearch.h"

#include <QLabel>

#include "holdings/dialogs/FinderWidgets.h"
#include "platform/controls/MarketPicker.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

namespace {

// MakeCommon passes this to the security picker of each of panels 1 to 4, so the four panels share
// one code length.
constexpr int kCodeLength = 20;

// Sets the object name to the base plus the panel number, so "fmFund" with 3 gives "fmFund3", the
// same name as the member that will hold the control. It returns the pointer it was given, which
// lets MakeCommon create and name a picker within one initialiser.
template <typename Control> Control* NamedAt(Control* control, const char* base, int panel) {
    control->setObjectName(QString::fromLatin1(base) + QString::number(panel));
    return control;
}

/// The pickers that panels 1 to 4 share, named by their panel's number.
struct TCommonPickers {
    TfmFund* fund;
    TfmCombi* combi;
    TfmMarket* market;
    TfmListFrame* stockholder;
    TfmListFrame* seat;
    TfmDictionary* invest;
    TfmStockType* stockType;
    TfmWzStockCode* security;
    // Null on a panel made without this picker, which is panel 2. PlaceCommon tests it before
    // adding a row, and other code that reads it has to do the same.
    TfmListFrame* custodian;
    // Still null after MakeCommon. PlaceCommon sets it when it lays out the combi row, so a panel
    // must be placed before its TCascade entry copies this pointer.
    QLabel* combiCaption = nullptr;
};

// Creates the shared pickers as children of the panel, which therefore owns them; the returned
// struct only carries pointers. The initialisers follow the field order of TCommonPickers.
// Stockholder, seat and custodian have the same type, so swapping two of them would still compile
// and put the wrong control behind a member.
TCommonPickers MakeCommon(QWidget* panel, int n, bool custodian) {
    TCommonPickers pickers{NamedAt(new TfmFund(panel), "fmFund", n),
                           NamedAt(new TfmCombi(panel), "fmCombi", n),
                           NamedAt(new TfmMarket(panel), "fmMarket", n),
                           NamedAt(new TfmListFrame(panel), "fmstckhldr", n),
                           NamedAt(new TfmListFrame(panel), "fmst", n),
                           NamedAt(new TfmDictionary(panel), "fmInvest", n),
                           NamedAt(new TfmStockType(panel), "fmStockType", n),
                           NamedAt(new TfmWzStockCode(panel), "fmSC", n),
                           custodian ? NamedAt(new TfmListFrame(panel), "fmdctnry", n) : nullptr};
    pickers.fund->SetListMode(lmQueryRights);
    pickers.combi->SetListMode(lmQueryRights);
    pickers.invest->SetDictionaryNo(40351);
    pickers.security->SetCodeLength(kCodeLength);
    return pickers;
}

/// Panels 3 and 4 list futures-class operations: their security picker keeps to business class 4 and asset class 9,
/// their type picker to asset class 9.
void LimitToFutures(const TCommonPickers& pickers) {
    pickers.security->SetBusinClassLimit(QStringLiteral("4"));
    pickers.security->SetAssetClassLimit(QStringLiteral("9"));
    pickers.stockType->SetAssetClass(QStringLiteral("9"));
}

// Adds the shared rows from top to bottom in the order of the calls, starting at the row the grid
// has reached: panel 1 places its date first, panels 2 to 4 begin with these rows. The pickers
// come by non-const reference because the caption label of the combi row is written back into
// them.
void PlaceCommon(TFinderGrid& grid, TCommonPickers& pickers) {
    grid.Picker(pickers.fund, FundPickerCaption());
    pickers.combiCaption = grid.Picker(pickers.combi, QStringLiteral("组合编号:"));
    grid.Picker(pickers.market, QStringLiteral("交易市场:"));
    grid.Picker(pickers.stockholder, QStringLiteral("股东代码:"));
    grid.Picker(pickers.seat, QStringLiteral("席位代码:"));
    grid.Picker(pickers.invest, QStringLiteral("投资类型:"));
    grid.Picker(pickers.stockType, QStringLiteral("证券类别:"));
    grid.Labelled(QStringLiteral("证券代码:"), pickers.security);
    if (pickers.custodian)
        grid.Picker(pickers.custodian, QStringLiteral("托管行:"));
}

} // namespace

// Follows the pattern of panels 1 to 4: create the pickers, copy them to the public members, lay
// them out, then append the TCascade entry. An entry's place in m_cascades is thus the order in
// which the Build methods run, not a number stored in it.
void TfrStockSearch::BuildPanel1(const QString& detailText) {
    pnl1 = Named(new QWidget(this), "pnl1");
    // One plain date picker, while the ranges of panels 2 to 4 use pairs made by TickedDatePicker.
    dtp1 = Named(new TQmDateTimePicker(pnl1), "dtp1");
    TCommonPickers p = MakeCommon(pnl1, 1, true);
    // The struct is local to this method. The public members have to take its pointers here,
    // because the dialog's owner reads the conditions through them.
    fmFund1 = p.fund, fmCombi1 = p.combi, fmMarket1 = p.market, fmstckhldr1 = p.stockholder, fmst1 = p.seat;
    fmInvest1 = p.invest, fmStockType1 = p.stockType, fmSC1 = p.security, fmdctnry1 = p.custodian;
    TFinderGrid grid(pnl1);
    grid.Labelled(QStringLiteral("日期:"), dtp1);
    PlaceCommon(grid, p);
    // The caller's text wins; an empty one, which is the constructor's default, gives the standard
    // wording. The other panels have a fixed text.
    const QString detail = detailText.isEmpty() ? QStringLiteral("设置证券管理的详细查询条件") : detailText;
    // Has to come after PlaceCommon, otherwise combiCaption would be stored as null. The last
    // field, foreignOnly, is left out and stays false.
    m_cascades.append({pnl1, detail, p.fund, p.combi, p.market, p.stockholder, p.seat, p.security, p.combiCaption});
}

// The only one of panels 1 to 4 without a custodian: MakeCommon gets false, the pointer stays null
// and PlaceCommon skips the row.
void TfrStockSearch::BuildPanel2() {
    pnl2 = Named(new QWidget(this), "pnl2");
    TCommonPickers p = MakeCommon(pnl2, 2, false);
    fmFund2 = p.fund, fmCombi2 = p.combi, fmMarket2 = p.market, fmstckhldr2 = p.stockholder, fmst2 = p.seat;
    fmInvest2 = p.invest, fmStockType2 = p.stockType, fmSC2 = p.security;
    fmFrozenType2 = Named(new TfmDictionary(pnl2), "fmFrozenType2");
    fmFrozenStatus2 = Named(new TfmDictionary(pnl2), "fmFrozenStatus2");
    fmOperator21 = Named(new TfmOperator(pnl2), "fmOperator21");
    dtpFrozenMin = TickedDatePicker(pnl2, "dtpFrozenMin");
    dtpFrozenMax = TickedDatePicker(pnl2, "dtpFrozenMax");
    dtpFrozenEndMin = TickedDatePicker(pnl2, "dtpFrozenEndMin");
    dtpFrozenEndMax = TickedDatePicker(pnl2, "dtpFrozenEndMax");
    fmFrozenType2->SetDictionaryNo(40202);
    fmFrozenStatus2->SetDictionaryNo(40203);
    TFinderGrid grid(pnl2);
    PlaceCommon(grid, p);
    grid.Picker(fmFrozenType2, QStringLiteral("操作类型:"));
    grid.Picker(fmFrozenStatus2, QStringLiteral("状态:"));
    grid.Picker(fmOperator21, QStringLiteral("操作员:"));
    // Each Range call takes the lower bound first and the upper bound second; exchanging them
    // would turn the meaning of the two pickers round.
    grid.Range(QStringLiteral("发生日期:"), dtpFrozenMin, dtpFrozenMax);
    grid.Range(QStringLiteral("到期日期:"), dtpFrozenEndMin, dtpFrozenEndMax);
    // foreignOnly stays false here too, so an empty market on this panel does not stand for the
    // foreign markets.
    m_cascades.append({pnl2, QStringLiteral("设置证券冻结解冻的详细查询条件"), p.fund, p.combi, p.market, p.stockholder,
                       p.seat, p.security, p.combiCaption});
}

void TfrStockSearch::BuildPanel3() {
    pnl3 = Named(new QWidget(this), "pnl3");
    TCommonPickers p = MakeCommon(pnl3, 3, true);
    // The struct holds pointers, so the limits set through it act on the very controls that fmSC3
    // and fmStockType3 refer to afterwards.
    LimitToFutures(p);
    fmFund3 = p.fund, fmCombi3 = p.combi, fmMarket3 = p.market, fmstckhldr3 = p.stockholder, fmst3 = p.seat;
    fmInvest3 = p.invest, fmStockType3 = p.stockType, fmSC3 = p.security, fmdctnry3 = p.custodian;
    chkOpType3 = Named(new Tqmcheckcombo(pnl3), "chkOpType3");
    ChkStatus3 = Named(new Tqmcheckcombo(pnl3), "ChkStatus3");
    fmOperator31 = Named(new TfmOperator(pnl3), "fmOperator31");
    fmOperator32 = Named(new TfmOperator(pnl3), "fmOperator32");
    // The six pickers form three ranges, the odd number being the start and the even one the end:
    // 31 and 32 for the day of the operation, 33 and 34 for the review, 35 and 36 for the day it
    // takes effect.
    dtp31 = TickedDatePicker(pnl3, "dtp31");
    dtp32 = TickedDatePicker(pnl3, "dtp32");
    dtp33 = TickedDatePicker(pnl3, "dtp33");
    dtp34 = TickedDatePicker(pnl3, "dtp34");
    dtp35 = TickedDatePicker(pnl3, "dtp35");
    dtp36 = TickedDatePicker(pnl3, "dtp36");
    DelStatus1 = Named(new Tqmcheckcombo(pnl3), "DelStatus1");
    fmDictionary1 = Named(new TfmDictionary(pnl3), "fmDictionary1");
    TFinderGrid grid(pnl3);
    PlaceCommon(grid, p);
    grid.Labelled(QStringLiteral("操作类型:"), chkOpType3);
    grid.Labelled(QStringLiteral("复核状态:"), ChkStatus3);
    grid.Picker(fmOperator31, QStringLiteral("操作员:"));
    grid.Picker(fmOperator32, QStringLiteral("复核操作员:"));
    grid.Range(QStringLiteral("发生日期:"), dtp31, dtp32);
    grid.Range(QStringLiteral("复核日期:"), dtp33, dtp34);
    grid.Range(QStringLiteral("操作生效日期:"), dtp35, dtp36);
    grid.Labelled(QStringLiteral("删除标志:"), DelStatus1);
    grid.Picker(fmDictionary1, QStringLiteral("多空标志:"));
    // The closing true is foreignOnly: with no market chosen, the stockholder and seat rebuilds of
    // this panel work on the foreign markets.
    m_cascades.append({pnl3, QStringLiteral("设置证券管理复核的详细查询条件"), p.fund, p.combi, p.market, p.stockholder,
                       p.seat, p.security, p.combiCaption, true});
}

// Has the controls of panel 3 under its own names, plus a fourth date range for the day an
// operation expires. A change to the conditions common to both has to be made in both methods.
void TfrStockSearch::BuildPanel4() {
    pnl4 = Named(new QWidget(this), "pnl4");
    TCommonPickers p = MakeCommon(pnl4, 4, true);
    LimitToFutures(p);
    fmFund4 = p.fund, fmCombi4 = p.combi, fmMarket4 = p.market, fmstckhldr4 = p.stockholder, fmst4 = p.seat;
    fmInvest4 = p.invest, fmStockType4 = p.stockType, fmSC4 = p.security, fmdctnry4 = p.custodian;
    chkOpType4 = Named(new Tqmcheckcombo(pnl4), "chkOpType4");
    chkStatus4 = Named(new Tqmcheckcombo(pnl4), "chkStatus4");
    fmOperator41 = Named(new TfmOperator(pnl4), "fmOperator41");
    fmOperator42 = Named(new TfmOperator(pnl4), "fmOperator42");
    dtp41 = TickedDatePicker(pnl4, "dtp41");
    dtp42 = TickedDatePicker(pnl4, "dtp42");
    dtp43 = TickedDatePicker(pnl4, "dtp43");
    dtp44 = TickedDatePicker(pnl4, "dtp44");
    // The start pair matches dtp35 and dtp36 of panel 3; the end pair has no counterpart there.
    dtpMinStartSh = TickedDatePicker(pnl4, "dtpMinStartSh");
    dtpMaxStartSh = TickedDatePicker(pnl4, "dtpMaxStartSh");
    dtpMinEndSh = TickedDatePicker(pnl4, "dtpMinEndSh");
    dtpMaxEndSh = TickedDatePicker(pnl4, "dtpMaxEndSh");
    DelStatus2 = Named(new Tqmcheckcombo(pnl4), "DelStatus2");
    fmDictionary2 = Named(new TfmDictionary(pnl4), "fmDictionary2");
    TFinderGrid grid(pnl4);
    PlaceCommon(grid, p);
    grid.Labelled(QStringLiteral("操作类型:"), chkOpType4);
    grid.Labelled(QStringLiteral("复核状态:"), chkStatus4);
    grid.Picker(fmOperator41, QStringLiteral("操作员:"));
    grid.Picker(fmOperator42, QStringLiteral("复核操作员:"));
    grid.Range(QStringLiteral("发生日期:"), dtp41, dtp42);
    grid.Range(QStringLiteral("复核日期:"), dtp43, dtp44);
    grid.Range(QStringLiteral("操作生效日期:"), dtpMinStartSh, dtpMaxStartSh);
    grid.Range(QStringLiteral("操作失效日期:"), dtpMinEndSh, dtpMaxEndSh);
    grid.Labelled(QStringLiteral("删除标志:"), DelStatus2);
    grid.Picker(fmDictionary2, QStringLiteral("多空标志:"));
    // foreignOnly is true as on panel 3, so an empty market is read in the same way on both.
    m_cascades.append({pnl4, QStringLiteral("设置证券类操作的详细查询条件"), p.fund, p.combi, p.market, p.stockholder,
                       p.seat, p.security, p.combiCaption, true});
}

// Appends nothing to m_cascades: this panel has no combi or security picker, and its market and
// stockholder have handlers of their own, fmrkt1Change and fmstckhldr5Change. The handlers that
// take a panel number are therefore for 1 to 4 only.
void TfrStockSearch::BuildPanel5() {
    pnl5 = Named(new QWidget(this), "pnl5");
    qmdtmpckr1 = Named(new TQmDateTimePicker(pnl5), "qmdtmpckr1");
    fmrkt1 = Named(new TfmListFrame(pnl5), "fmrkt1");
    fmstckhldr5 = Named(new TfmListFrame(pnl5), "fmstckhldr5");
    fmst5 = Named(new TfmListFrame(pnl5), "fmst5");
    fmfnd1 = Named(new TfmFund(pnl5), "fmfnd1");
    // Every fund but the cancelled ones (status 5).
    QStringList funds;
    for (const RFundInfo& fund : FundInfo().GetList()) {
        if (fund.c_fund_status != u"5") {
            // Each row is the fund id, a bar and the name, so fund 12 named ABC becomes "12|ABC".
            funds.append(QString::number(fund.l_fund_id) + u'|' + fund.vc_fund_name);
        }
    }
    // The picker gets this explicit list in place of the list mode that MakeCommon sets on the
    // fund pickers of the other panels.
    fmfnd1->SetItems(funds);
    TFinderGrid grid(pnl5);
    grid.Labelled(QStringLiteral("录入日期:"), qmdtmpckr1);
    grid.Labelled(QStringLiteral("交易市场:"), fmrkt1);
    grid.Picker(fmstckhldr5, QStringLiteral("股东代码:"));
    grid.Picker(fmst5, QStringLiteral("席    位:"));
    grid.Picker(fmfnd1, FundPickerCaption());
}
