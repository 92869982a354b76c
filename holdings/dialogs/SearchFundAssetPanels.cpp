// The four condition panels of the cash finder.
#include "holdings/dialogs/SearchFundAsset.h"

#include <QLabel>

#include "holdings/dialogs/FinderWidgets.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"

namespace {

/// The group type and the groups of a panel, on the last row so that hiding them moves nothing else.
QList<QWidget*> AddGroups(TFinderGrid& grid, TQmComboBox* groupType, Tqmcheckcombo* groups) {
    // The captions are part of the result, so hiding the list hides the labels together with their
    // controls. A braced list is evaluated from left to right, which places the group type before
    // the groups.
    return {grid.Labelled(QStringLiteral("账户分组类型:"), groupType), groupType,
            grid.Labelled(QStringLiteral("账户组:"), groups), groups};
}

} // namespace

// Like the other three builders, this one creates the controls as children of its panel, places
// them through a grid and appends one record to m_panels. The panel owns the controls as their Qt
// parent, so the member pointers must not be deleted separately. The records stand in the order in
// which the builders run, and a second run of a builder would append a second record.
void TfrSearchFundAsset::BuildPanel1() {
    pnl1 = Named(new QWidget(this), "pnl1");
    fmFundCash = Named(new TfmFund(pnl1), "fmFundCash");
    fmAssetCash = Named(new TfmAsset(pnl1), "fmAssetCash");
    fmDictCurrencyCash = Named(new TfmDictionary(pnl1), "fmDictCurrencyCash");
    fmDictCustodianCash = Named(new TfmListFrame(pnl1), "fmDictCustodianCash");
    // These two are plain pickers with a caption each, whereas the date pickers of the other
    // panels come from TickedDatePicker and are placed in pairs by Range.
    dtpMin = Named(new TQmDateTimePicker(pnl1), "dtpMin");
    dtpMax = Named(new TQmDateTimePicker(pnl1), "dtpMax");
    cbbAccountType = Named(new TQmComboBox(pnl1), "cbbAccountType");
    qmchckcmbAccountGroup = Named(new Tqmcheckcombo(pnl1), "qmchckcmbAccountGroup");
    TFinderGrid grid(pnl1);
    grid.Picker(fmFundCash, FundPickerCaption());
    // The caption is kept because the last field of the record holds it. Panel 4 does the same,
    // while panels 2 and 3 store nullptr there.
    QLabel* asset = grid.Picker(fmAssetCash, QStringLiteral("资产单元:"));
    grid.Picker(fmDictCurrencyCash, QStringLiteral("币种:"));
    grid.Picker(fmDictCustodianCash, QStringLiteral("托管行:"));
    grid.Labelled(QStringLiteral("起始日期:"), dtpMin);
    grid.Labelled(QStringLiteral("截止日期:"), dtpMax);
    // AddGroups runs inside this initialiser, after all the other grid calls, and that is what
    // puts the account group controls last. A new condition therefore belongs above this
    // statement. The fields are filled by position, so their order has to follow the record's
    // declaration.
    m_panels.append({pnl1, QStringLiteral("设置资金管理的详细查询条件"), fmFundCash, fmAssetCash, cbbAccountType,
                     qmchckcmbAccountGroup, AddGroups(grid, cbbAccountType, qmchckcmbAccountGroup), asset});
}

void TfrSearchFundAsset::BuildPanel2() {
    pnl2 = Named(new QWidget(this), "pnl2");
    fmFundFrozen = Named(new TfmFund(pnl2), "fmFundFrozen");
    fmAssetFrozen = Named(new TfmAsset(pnl2), "fmAssetFrozen");
    fmDictFrozenType = Named(new TfmDictionary(pnl2), "fmDictFrozenType");
    fmDictFrozenStatus = Named(new TfmDictionary(pnl2), "fmDictFrozenStatus");
    fmOperFrozen = Named(new TfmOperator(pnl2), "fmOperFrozen");
    // Min and Max name the bounds of a range, and End names the date it applies to:
    // dtpFrozenEndMin is the earliest expiry date, not the end of the range that dtpFrozenMin
    // opens.
    dtpFrozenMin = TickedDatePicker(pnl2, "dtpFrozenMin");
    dtpFrozenMax = TickedDatePicker(pnl2, "dtpFrozenMax");
    dtpFrozenEndMin = TickedDatePicker(pnl2, "dtpFrozenEndMin");
    dtpFrozenEndMax = TickedDatePicker(pnl2, "dtpFrozenEndMax");
    fmDictCurrencyFrozen = Named(new TfmDictionary(pnl2), "fmDictCurrencyFrozen");
    // The numbers of these members run one behind the panel: panel 1 has cbbAccountType, panel 2
    // cbbAccountType1, panel 3 cbbAccountType2 and panel 4 cbbAccountType3.
    cbbAccountType1 = Named(new TQmComboBox(pnl2), "cbbAccountType1");
    qmchckcmb1 = Named(new Tqmcheckcombo(pnl2), "qmchckcmb1");
    TFinderGrid grid(pnl2);
    // The grid takes the controls in the order of these calls, not in the order of creation: the
    // currency picker is created after the dates but placed before them.
    grid.Picker(fmFundFrozen, FundPickerCaption());
    grid.Picker(fmAssetFrozen, QStringLiteral("资产单元:"));
    grid.Picker(fmDictFrozenType, QStringLiteral("操作类型:"));
    grid.Picker(fmDictFrozenStatus, QStringLiteral("状态:"));
    grid.Picker(fmOperFrozen, QStringLiteral("操作员:"));
    grid.Picker(fmDictCurrencyFrozen, QStringLiteral("币种:"));
    grid.Range(QStringLiteral("发生日期:"), dtpFrozenMin, dtpFrozenMax);
    grid.Range(QStringLiteral("到期日期:"), dtpFrozenEndMin, dtpFrozenEndMax);
    m_panels.append({pnl2, QStringLiteral("设置资金冻结解冻的详细查询条件"), fmFundFrozen, fmAssetFrozen,
                     cbbAccountType1, qmchckcmb1, AddGroups(grid, cbbAccountType1, qmchckcmb1), nullptr});
}

// The conditions come in two roles that are easy to mix up: fmOperOper and the dtpOper pickers
// concern the operation itself, fmOperChk and the dtpChk pickers its review.
void TfrSearchFundAsset::BuildPanel3() {
    pnl3 = Named(new QWidget(this), "pnl3");
    fmFundChk = Named(new TfmFund(pnl3), "fmFundChk");
    fmAssetChk = Named(new TfmAsset(pnl3), "fmAssetChk");
    fmOperOper = Named(new TfmOperator(pnl3), "fmOperOper");
    dtpOperMin = TickedDatePicker(pnl3, "dtpOperMin");
    dtpOperMax = TickedDatePicker(pnl3, "dtpOperMax");
    dtpChkMin = TickedDatePicker(pnl3, "dtpChkMin");
    // The lower-case c is part of both the member and its name string, so a search for the
    // spelling of dtpChkMin misses it.
    dtpchkMax = TickedDatePicker(pnl3, "dtpchkMax");
    fmOperChk = Named(new TfmOperator(pnl3), "fmOperChk");
    // The combos are only created and placed here; this function gives them no items.
    cboOperTypeChk = Named(new Tqmcheckcombo(pnl3), "cboOperTypeChk");
    cboChkStatus = Named(new Tqmcheckcombo(pnl3), "cboChkStatus");
    fmDictCurrencyChk = Named(new TfmDictionary(pnl3), "fmDictCurrencyChk");
    dtpEnableMin = TickedDatePicker(pnl3, "dtpEnableMin");
    dtpEnableMax = TickedDatePicker(pnl3, "dtpEnableMax");
    DelStatus1 = Named(new TQmComboBox(pnl3), "DelStatus1");
    fmDictCustodianChk = Named(new TfmListFrame(pnl3), "fmDictCustodianChk");
    cbbAccountType2 = Named(new TQmComboBox(pnl3), "cbbAccountType2");
    qmchckcmb2 = Named(new Tqmcheckcombo(pnl3), "qmchckcmb2");
    TFinderGrid grid(pnl3);
    grid.Picker(fmFundChk, FundPickerCaption());
    grid.Picker(fmAssetChk, QStringLiteral("资产单元:"));
    grid.Picker(fmOperOper, QStringLiteral("操作员:"));
    grid.Picker(fmOperChk, QStringLiteral("复核操作员:"));
    grid.Labelled(QStringLiteral("操作类型:"), cboOperTypeChk);
    grid.Labelled(QStringLiteral("操作状态:"), cboChkStatus);
    grid.Picker(fmDictCurrencyChk, QStringLiteral("币种:"));
    grid.Picker(fmDictCustodianChk, QStringLiteral("托管行:"));
    grid.Range(QStringLiteral("发生日期:"), dtpOperMin, dtpOperMax);
    grid.Range(QStringLiteral("复核日期:"), dtpChkMin, dtpchkMax);
    grid.Range(QStringLiteral("操作生效日期:"), dtpEnableMin, dtpEnableMax);
    grid.Labelled(QStringLiteral("删除标志:"), DelStatus1);
    m_panels.append({pnl3, QStringLiteral("设置资金管理复核的详细查询条件"), fmFundChk, fmAssetChk, cbbAccountType2,
                     qmchckcmb2, AddGroups(grid, cbbAccountType2, qmchckcmb2), nullptr});
}

// Offers the conditions of panel 3 in the same order, with one more date range for the expiry of
// the operation before the deletion flag. Its record also carries the asset caption, which that of
// panel 3 leaves null.
void TfrSearchFundAsset::BuildPanel4() {
    pnl4 = Named(new QWidget(this), "pnl4");
    fmFundSh = Named(new TfmFund(pnl4), "fmFundSh");
    fmAssetSh = Named(new TfmAsset(pnl4), "fmAssetSh");
    fmOperatorSh = Named(new TfmOperator(pnl4), "fmOperatorSh");
    dtpMinSh = TickedDatePicker(pnl4, "dtpMinSh");
    dtpMaxSh = TickedDatePicker(pnl4, "dtpMaxSh");
    dtpChkMinSh = TickedDatePicker(pnl4, "dtpChkMinSh");
    dtpChkMaxSh = TickedDatePicker(pnl4, "dtpChkMaxSh");
    fmOperatorChkSh = Named(new TfmOperator(pnl4), "fmOperatorChkSh");
    cboOpTypeSh = Named(new Tqmcheckcombo(pnl4), "cboOpTypeSh");
    cboChkStatusSh = Named(new Tqmcheckcombo(pnl4), "cboChkStatusSh");
    fmDictCurrencySh = Named(new TfmDictionary(pnl4), "fmDictCurrencySh");
    // Start and End tell which date is filtered, Min and Max which bound is meant. dtpMinStartSh
    // and dtpMaxStartSh enclose the effective date, dtpMinEndSh and dtpMaxEndSh the expiry date,
    // so Start and End pickers never share a range.
    dtpMinStartSh = TickedDatePicker(pnl4, "dtpMinStartSh");
    dtpMaxStartSh = TickedDatePicker(pnl4, "dtpMaxStartSh");
    dtpMinEndSh = TickedDatePicker(pnl4, "dtpMinEndSh");
    dtpMaxEndSh = TickedDatePicker(pnl4, "dtpMaxEndSh");
    DelStatus2 = Named(new TQmComboBox(pnl4), "DelStatus2");
    fmDictCustodianSh = Named(new TfmListFrame(pnl4), "fmDictCustodianSh");
    cbbAccountType3 = Named(new TQmComboBox(pnl4), "cbbAccountType3");
    qmchckcmb3 = Named(new Tqmcheckcombo(pnl4), "qmchckcmb3");
    TFinderGrid grid(pnl4);
    grid.Picker(fmFundSh, FundPickerCaption());
    QLabel* asset = grid.Picker(fmAssetSh, QStringLiteral("资产单元:"));
    grid.Picker(fmOperatorSh, QStringLiteral("操作员:"));
    grid.Picker(fmOperatorChkSh, QStringLiteral("复核操作员:"));
    grid.Labelled(QStringLiteral("操作类型:"), cboOpTypeSh);
    grid.Labelled(QStringLiteral("操作状态:"), cboChkStatusSh);
    grid.Picker(fmDictCurrencySh, QStringLiteral("币种:"));
    grid.Picker(fmDictCustodianSh, QStringLiteral("托管行:"));
    grid.Range(QStringLiteral("发生日期:"), dtpMinSh, dtpMaxSh);
    grid.Range(QStringLiteral("复核日期:"), dtpChkMinSh, dtpChkMaxSh);
    grid.Range(QStringLiteral("操作生效日期:"), dtpMinStartSh, dtpMaxStartSh);
    grid.Range(QStringLiteral("操作失效日期:"), dtpMinEndSh, dtpMaxEndSh);
    grid.Labelled(QStringLiteral("删除标志:"), DelStatus2);
    // The pickers of the four panels have the same types, so a member of another panel would
    // compile here unnoticed.
    m_panels.append({pnl4, QStringLiteral("设置资金类操作的详细查询条件"), fmFundSh, fmAssetSh, cbbAccountType3,
                     qmchckcmb3, AddGroups(grid, cbbAccountType3, qmchckcmb3), asset});
}
