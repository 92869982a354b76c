/*
 * Builds the organisation query dialog. The constructor lays out one row per condition and ties
 * each control to a column, the init step fills the type picker from the database and presets the
 * status, and the function at the end runs the dialog modelled on this form and fills the
 * condition.
 */
#include "admin/organisations/OrganizationInfoQry.h"

#include <QFormLayout>

#include "admin/logs/LogViewRules.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TOrganizationInfoQryFrm::TOrganizationInfoQryFrm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("OrganizationInfoQryFrm"));
    auto* form = new QFormLayout(pnlCtl);
    form->setLabelAlignment(Qt::AlignRight);
    // Captions holding the organisation word pass through here; the status caption has none and is
    // given as it stands.
    const auto caption = [](const char* text) { return OrgWordCaption(QString::fromUtf8(text)); };
    edtShortName = NewBoundRow<TQmEdit>(form, caption("公司简称:"), "edtShortName", "vc_org_shortname|like");
    fmDicOrgType = NewBoundRow<TfmListFrame>(form, caption("公司类型:"), "fmDicOrgType", "vc_org_type");
    fmDicStatus = NewBoundRow<TfmListFrame>(form, u"状    态:", "fmDicStatus", "c_status");
    edtOrgCode = NewBoundRow<TQmEdit>(form, caption("公司代码:"), "edtOrgCode", "vc_org_code|like");
    edtShortName->SetMaxLength(256);
    edtOrgCode->SetMaxLength(64);
    fmDicOrgType->SetMultiSelect(true);
    // The empty first entry is a choice without a code, beside the stored codes 1 and 2.
    fmDicStatus->SetItems({QString(), QStringLiteral("1|正常"), QStringLiteral("2|注销")});
}

void TOrganizationInfoQryFrm::DoFormInit() {
    fmDicOrgType->SetItems(SelectItems(QStringLiteral("select c_lemma_item,vc_item_name from tdictionary where "
                                                      "l_dictionary_no = 60645 and c_lemma_item <> '!' order by "
                                                      "c_lemma_item")));
    // The status entries were already set in the constructor, so this preset has its item; the
    // type picker starts without one.
    fmDicStatus->SetValue(QStringLiteral("1"));
}

int ShowOrganizationQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TOrganizationInfoQryFrm>(condition, params, tables);
}
