// The combi dialog's showing in add and modify mode, the template list and the field rules.
#include <QCheckBox>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/combi/CombiEdit.h"
#include "structure/combi/CombiEditRules.h"

namespace {

// The query must already stand on a row, since the current record is what gets read.
QString text(const TQMQuery* query, const char* field) {
    return query->FieldByName(QString::fromLatin1(field))->AsString();
}

// Joins a select list onto the lookup of the one template row that tcombi.l_param_id points to.
// With " select l_fund_id" and combi 57 the inner query fetches the parameter id of combi 57 and
// the outer one reads that template's fund. The id goes in unquoted, so it has to be a non-empty
// number; loadTemplateState, called from showModify, is the user here.
QString templateQuery(const char* select, const QString& combiId) {
    return QString::fromLatin1(select) +
           QStringLiteral(" from TCOMBIBASEPARAM where l_param_id =  (select l_param_id "
                          "from tcombi where l_combi_id = ") +
           combiId + u')';
}

} // namespace

// A type set on the fund overrides the user's choice. Add mode copies it into the picker, while
// modify mode keeps the value loadCombi read from the combi; in both modes the picker is then
// disabled. FundId must be set before the call. Types are trimmed first, so a blank-padded column
// counts as not set and leaves the picker open.
void TCombiEditForm::presetFundTypes() {
    const RFundInfo fund = FundInfoA(FundId.toInt());
    if (!fund.c_invest_type.trimmed().isEmpty() && !fmDictInvestType->isHidden()) {
        if (Mode == TEditMode::Add) {
            fmDictInvestType->SetValue(fund.c_invest_type.trimmed());
        }
        fmDictInvestType->setEnabled(false);
    }
    if (!fund.c_futures_invest_type.trimmed().isEmpty()) {
        if (Mode == TEditMode::Add) {
            fmdctFuturesInvestType->SetValue(fund.c_futures_invest_type.trimmed());
        }
        fmdctFuturesInvestType->setEnabled(false);
    }
}

// Fills the dialog for a new combi from AssetId alone. The fund is derived from the asset, and the
// fund must be known before the asset picker, the fund types and the markets can follow.
void TCombiEditForm::showAdd() {
    chkShareCombi->setChecked(false);
    // Works before FundId is set because loadTemplates takes the fund from the asset itself.
    loadTemplates(false);
    cboCombiTemplate->setEnabled(false);
    setWindowTitle(QStringLiteral("新增"));
    const RAsset asset = AssetA(AssetId.toInt());
    FundId = QString::number(asset.l_fund_id);
    fmFund->SetValue(FundId);
    fmAsset->SetFundID(FundId);
    fmAsset->Refresh();
    fmAsset->SetValue(AssetId);
    presetFundTypes();
    const QString code = FundInfoA(asset.l_fund_id).vc_fund_code;
    // The list is reduced to one entry whose two columns hold the same code, and it is set before
    // the value so that the value has an entry to match. The asset number below is handled the
    // same way.
    fmFundCode->SetItems({code + u'|' + code});
    fmFundCode->SetValue(code);
    fmAssetNo->SetItems({asset.vc_asset_no + u'|' + asset.vc_asset_no});
    fmAssetNo->SetValue(asset.vc_asset_no);
    edtCombiNo->setText(asset.vc_asset_no);
    loadMarkets();
    fmBidCombi->Refresh();
    fmZRTbidCombi->Refresh();
    limitCollateral();
    // For asset attributes 1 and 2 the business classes follow from the attribute, so the picker
    // shows them and can't be edited.
    const QString attribute = assetAttribute();
    if (attribute == u"1" || attribute == u"2") {
        fmdicbusinclass->SetReadOnly(true);
        fmdicbusinclass->SetValue(AttributeBusinessClasses(attribute));
    }
}

// Fills the dialog from the stored combi. loadCombi comes first because it sets FundId and
// AssetId, which the template list, the template state and the fund types below depend on.
void TCombiEditForm::showModify() {
    const QString attribute = assetAttribute();
    // Leaving the business classes blank is allowed only when the asset's attribute prescribes
    // none.
    fmdicbusinclass->setAllowEmpty(AttributeBusinessClasses(attribute).isEmpty());
    const auto row = ExecuteSQLQuery(
        QStringLiteral(" select a.l_fund_id,a.vc_combi_no,a.vc_combi_name,a.c_combi_class,a.l_asset_id,         "
                       "a.c_invest_type,a.vc_stocktype_right,a.vc_entrdire_right,          "
                       "a.c_combi_status,a.vc_remark,a.en_fund_value_ratio,a.vc_combi_identifier,  "
                       "a.vc_permit_market,a.vc_permit_busin_class,a.l_exponent_id,a.c_futures_invest_type,  "
                       "a.vc_apply_busin_class, a.vc_ws_tradelevel, a.vc_wx_tradelevel, "
                       "a.c_fair_trade,a.L_BID_COMBI_ID,a.L_BAIL_COMBI_ID  from tcombi a where a.l_combi_id =  ") +
        CombiId);
    if (!row->Eof()) {
        loadCombi(row.get());
    }
    const int fund = FundId.toInt();
    // Template groups are included in the list only for funds of type 8 or 9.
    loadTemplates(IsFundType8(fund) || IsFundType9(fund));
    loadTemplateState();
    fmBidCombi->Refresh();
    QStringList others;
    // The third column of an entry holds its combi id, and the combi being edited is left out so
    // that it can't be chosen as its own bid combi. With CombiId 57 an entry such as "001|Main|57"
    // is dropped.
    for (const QString& item : fmBidCombi->Items()) {
        if (item.section(u'|', 2, 2) != CombiId) {
            others.append(item);
        }
    }
    fmBidCombi->SetItems(others);
    // The stored reference is a combi id, so it is matched on column 2 and not on the first
    // column. This has to follow SetItems, which replaces the list; a combi that was not found
    // selects an empty id.
    fmBidCombi->setColumnValue(2, row->Eof() ? QString() : text(row.get(), "L_BID_COMBI_ID"));
    fmZRTbidCombi->Refresh();
    limitCollateral();
    fmZRTbidCombi->setColumnValue(2, row->Eof() ? QString() : text(row.get(), "L_BAIL_COMBI_ID"));
    // With either parameter on, a combi that others already name as their bid combi can't be given
    // a bid combi here. One referring row is enough to disable the picker.
    if ((GetSysParameter(60890, false) || GetSysParameter(61190, false)) &&
        ExecuteSQL(QStringLiteral(" select count(*) from tcombi a where a.l_bid_combi_id=") + CombiId).toInt() > 0) {
        fmBidCombi->setEnabled(false);
    }
    setWindowTitle(QStringLiteral("修改"));
    edtCombiNo->setFocus();
    // Runs after loadCombi, and in this mode only disables the pickers, so the stored types stay
    // visible.
    presetFundTypes();
    if (GetSysParameter(60765, false)) {
        const QString sql = CombiRiskGroupSQL(GetLoginOperNo(), CombiId);
        WriteHostLog(5, sql);
        const auto groups = ExecuteSQLQuery(sql);
        if (!groups->Eof()) {
            fmdRiskGroup->SetValue(text(groups.get(), "l_group_id"));
        }
    }
    // Set last, so that fmDictCombiClassChange ignores class changes that arrive while the
    // controls are still being filled.
    m_loaded = true;
}

// Copies one tcombi row into the controls. Pickers whose list depends on another value are
// refilled before their own value is set: fund before asset, and markets before the permitted
// market.
void TCombiEditForm::loadCombi(const TQMQuery* row) {
    FundId = text(row, "l_fund_id");
    AssetId = text(row, "l_asset_id");
    fmFund->SetValue(FundId);
    fmAsset->SetFundID(FundId);
    fmAsset->Refresh();
    fmAsset->SetValue(AssetId);
    const QString code = FundInfoA(FundId.toInt()).vc_fund_code;
    fmFundCode->SetItems({code + u'|' + code});
    fmFundCode->SetValue(code);
    const QString assetNo = AssetA(AssetId.toInt()).vc_asset_no;
    fmAssetNo->SetItems({assetNo + u'|' + assetNo});
    fmAssetNo->SetValue(assetNo);
    edtCombiNo->setText(text(row, "vc_combi_no").trimmed());
    edtCombiName->setText(text(row, "vc_combi_name").trimmed());
    fmDictCombiClass->SetValue(text(row, "c_combi_class"));
    fmDictInvestType->SetValue(text(row, "c_invest_type"));
    fmStockType->SetValue(text(row, "vc_stocktype_right"));
    fmEntrustDirection->SetValue(text(row, "vc_entrdire_right"));
    fmDictStatus->SetValue(text(row, "c_combi_status"));
    edtMemo->setText(text(row, "vc_remark"));
    // The ratio is stored as a fraction and shown as a percentage, so 0.25 appears as 25.
    edtFundValueRatio->SetAsFloat(row->FieldByName(QStringLiteral("en_fund_value_ratio"))->AsFloat() * 100);
    edtcombiidentifier->setText(text(row, "vc_combi_identifier"));
    loadMarkets();
    fmdicpermitmarket->SetValue(text(row, "vc_permit_market"));
    fmdicbusinclass->SetValue(text(row, "vc_permit_busin_class"));
    fmDicexponent->SetValue(text(row, "l_exponent_id"));
    fmdctFuturesInvestType->SetValue(text(row, "c_futures_invest_type"));
    fmdctPermitApplyBussin->SetValue(text(row, "vc_apply_busin_class"));
    fmdctInApplyDivide->SetValue(text(row, "vc_ws_tradelevel"));
    fmdctOutApplyDivide->SetValue(text(row, "vc_wx_tradelevel"));
    fmFairTrade->SetValue(text(row, "c_fair_trade"));
}

// Tells three cases apart. A template whose fund is -1 is a shared one, and the user may pick
// another. A template with a product id above 0 is shown as shared, but both the box and the list
// are locked. Otherwise the combi counts as having no shared template. A null product id is read
// as 0 and so falls into the last case.
void TCombiEditForm::loadTemplateState() {
    const QVariant fund = ExecuteSQL(templateQuery(" select l_fund_id", CombiId));
    const QString code = ExecuteSQL(templateQuery(" select vc_model_code", CombiId)).toString();
    if (fund.isValid() && fund.toString() == u"-1") {
        chkShareCombi->setChecked(true);
        cboCombiTemplate->setEnabled(true);
        cboCombiTemplate->setValueAsString(code);
    } else if (ExecuteSQL(templateQuery(" select nvl(l_product_id, 0) l_product_id", CombiId)).toInt() > 0) {
        chkShareCombi->setChecked(true);
        cboCombiTemplate->setValueAsString(code);
        chkShareCombi->setEnabled(false);
        cboCombiTemplate->setEnabled(false);
    } else {
        chkShareCombi->setChecked(false);
        cboCombiTemplate->setEnabled(false);
    }
}

// Rebuilds the template list with a blank entry in front, which stands for "no template" and which
// chkShareCombiClick relies on. A combi not yet saved has no id, so "0" is passed in its place.
void TCombiEditForm::loadTemplates(bool withGroups) {
    const QString fund = QString::number(AssetA(AssetId.toInt()).l_fund_id);
    const auto rows = ExecuteSQLQuery(CombiTemplateListSQL(GetSysParameter(60632, false), withGroups, fund,
                                                           CombiId.isEmpty() ? QStringLiteral("0") : CombiId));
    QStringList items{QString()};
    for (; !rows->Eof(); rows->Next()) {
        items.append(rows->Fields(0)->AsString() + u'|' + rows->Fields(1)->AsString());
    }
    cboCombiTemplate->SetItems(items, 0);
}

// Has to run after showAdd or showModify: it builds both titles from the window caption they set,
// for example 新增 becoming 新增组合, and its right checks must have the last word on which fields are
// enabled.
void TCombiEditForm::showLast() {
    const QString caption = windowTitle();
    lblTitle->setText(caption + QStringLiteral("组合"));
    lblTitleDetail->setText(caption + QStringLiteral("组合信息"));
    // Remembers the name of the template selected at opening, with 空 standing for none.
    const QString name = cboCombiTemplate->ColumnText(1);
    m_templateAtOpening = name.isEmpty() ? QStringLiteral("空") : name;
    const auto lacks = [](const char* right) {
        return !HaveExtraRight(QStringLiteral("1502"), QString::fromLatin1(right));
    };
    // Each missing extra right disables its fields but leaves the loaded values in them. Nothing
    // is enabled here, so a field locked earlier stays locked.
    if (lacks("4")) {
        fmStockType->setEnabled(false);
    }
    if (lacks("5")) {
        fmEntrustDirection->setEnabled(false);
    }
    if (lacks("7")) {
        fmdicpermitmarket->setEnabled(false);
    }
    if (lacks("8")) {
        fmdicbusinclass->setEnabled(false);
    }
    if (lacks("F")) {
        fmdctInApplyDivide->setEnabled(false);
        fmdctOutApplyDivide->setEnabled(false);
    }
}

// Switches between a shared template and the combi's own rights, keeping the blank list entry in
// step with the box.
void TCombiEditForm::chkShareCombiClick() {
    if (chkShareCombi->isChecked()) {
        // loadTemplates puts a blank entry first, so a count of 1 means there is no template to
        // choose and the tick is taken back.
        if (cboCombiTemplate->count() < 2) {
            cboCombiTemplate->setEnabled(false);
            ShowInfoBox(
                QStringLiteral("对不起，您还没有维护公共组合模板。要使用公共组合模板，请先到组合模板维护里维护公共"
                               "模板信息。"));
            chkShareCombi->setChecked(false);
            return;
        }
        cboCombiTemplate->setEnabled(true);
        // Without the blank entry a ticked combi can't be left without a template; the first real
        // one is selected.
        if (cboCombiTemplate->itemText(0).isEmpty()) {
            cboCombiTemplate->removeItem(0);
        }
        cboCombiTemplate->SetItemIndex(0);
        const int fund = FundId.toInt();
        if (!IsFundType8(fund) && !IsFundType9(fund) && fmDictCombiClass->GetValue() == u"2") {
            fmStockType->SetReadOnly(true);
            fmEntrustDirection->SetReadOnly(true);
        }
        return;
    }
    cboCombiTemplate->setEnabled(false);
    // The blank entry returns and is selected, so no template remains chosen and the count test
    // above works on the next tick.
    if (!cboCombiTemplate->itemText(0).isEmpty()) {
        cboCombiTemplate->insertItem(0, QString());
        cboCombiTemplate->SetItemIndex(0);
    }
    fmStockType->SetReadOnly(false);
    fmEntrustDirection->SetReadOnly(false);
}

// Reapplies the field rules for the chosen class. Class 1 locks the exponent picker for every fund
// type, while funds of type 8 or 9 stop there and keep their stock type and entrust direction
// settings.
void TCombiEditForm::fmDictCombiClassChange() {
    if (!m_loaded) {
        return;
    }
    const int fund = FundId.toInt();
    const bool single = fmDictCombiClass->GetValue() == u"1";
    if (IsFundType8(fund) || IsFundType9(fund)) {
        fmDicexponent->SetReadOnly(single);
        fmDicexponent->setEnabled(!single);
        return;
    }
    chkShareCombi->setEnabled(true);
    fmDicexponent->SetReadOnly(single);
    fmDicexponent->setEnabled(!single);
    // Class 2 with the shared box ticked locks both right pickers; class 1, or an unticked box,
    // opens them again.
    const bool locked = !single && chkShareCombi->isChecked();
    fmStockType->SetReadOnly(locked);
    fmEntrustDirection->SetReadOnly(locked);
}

// A combi number must be unique within the current organisation and department, so the same number
// may exist in another department.
bool TCombiEditForm::edtCombiNoValidate() {
    const QString number = edtCombiNo->text().trimmed();
    QString sql = QStringLiteral("select count(t.l_combi_id) iCount from tcombi t,tfundinfo b where "
                                 "t.l_fund_id=b.l_fund_id and vc_combi_no = ") +
                  QuotedStr(number);
    // The combi itself is left out of the count; otherwise saving it with its number unchanged
    // would be refused.
    if (Mode == TEditMode::Modify) {
        sql += QStringLiteral("   and t.l_combi_id <> ") + CombiId;
    }
    sql += QStringLiteral(" and b.l_org_id=") + m_envOrgId + QStringLiteral(" and b.l_dept_id =") + m_envDeptId +
           QStringLiteral("   ");
    if (ExecuteSQL(sql).toInt() > 0) {
        ShowInfoBox(QStringLiteral("已存在编号为[") + number + QStringLiteral("]的组合，请重新输入！"));
        return false;
    }
    return true;
}

// A combi may not be more active than its asset unit. Under an expired unit (2) the states normal
// (1) and frozen (3) are refused; under a frozen unit (3) only normal is refused.
bool TCombiEditForm::fmDictStatusValidate() {
    const QString assetStatus = AssetA(AssetId.toInt()).c_asset_status;
    const QString status = fmDictStatus->GetValue();
    if (assetStatus == u"2" && (status == u"1" || status == u"3")) {
        ShowInfoBox(QStringLiteral("当前资产单元已过期，不允许设置组合为正常或冻结状态"));
        return false;
    }
    if (assetStatus == u"3" && status == u"1") {
        ShowInfoBox(QStringLiteral("当前资产单元已冻结，不允许设置组合为正常状态"));
        return false;
    }
    return true;
}

bool TCombiEditForm::fmdicbusinclassValidate() {
    // The length stands for the number of classes, which holds as long as each class is one
    // character. 64 characters pass and 65 are refused.
    if (fmdicbusinclass->GetValue().trimmed().size() > 64) {
        ShowInfoBox(QStringLiteral("投资时允许透支的业务分类个数超过了最大值64！"));
        return false;
    }
    return true;
}

// Returns 1 and hands back the dialog's combi id when the dialog is accepted; otherwise returns 0
// and leaves combiId as it was. In modify mode the old number and name are read before showing, so
// they still hold the stored values after the user edits the fields.
int EditCombi(const QString& assetId, QString& combiId, TEditMode mode) {
    TCombiEditForm dialog;
    dialog.Mode = mode;
    dialog.AssetId = assetId;
    dialog.CombiId = combiId;
    if (mode == TEditMode::Modify) {
        dialog.OldCombiNo =
            ExecuteSQL(QStringLiteral(" select vc_combi_no from tcombi where l_combi_id = ") + combiId).toString();
        dialog.OldCombiName =
            ExecuteSQL(QStringLiteral(" select vc_combi_name from tcombi where l_combi_id = ") + combiId).toString();
    }
    if (dialog.ShowModal() == QDialog::Accepted) {
        combiId = dialog.CombiId;
        return 1;
    }
    return 0;
}
