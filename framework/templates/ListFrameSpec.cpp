/*
 * Fills the template's queries, grids and settings from a frame's spec. applySpecLists requires a
 * spec, while applySpecSettings leaves the members untouched without one.
 */
#include "framework/templates/ListFrameSpec.h"

#include "common/Z9Public.h"
#include "framework/templates/ReviewGridColumns.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

void TfmBaseMgntTemplateFrame::applySpecLists() {
    const TListFrameSpec& spec = *m_spec;
    setObjectName(spec.name);
    queryInfo->SQL().Add(spec.listSQL);
    // Both queries always get a select: without a review select the review query repeats the main
    // one, and the choice of columns below follows the same test.
    queryChkInfo->SQL().Add(spec.checkSQL.isEmpty() ? spec.listSQL : spec.checkSQL);
    SQLParser = spec.table;
    dbgridEhInfo->setColumns(spec.columns);
    if (!spec.checkColumns.isEmpty())
        dbgridEhChkInfo->setColumns(spec.checkColumns);
    else if (!spec.checkSQL.isEmpty())
        dbgridEhChkInfo->setColumns(spec.columns + ReviewEntryColumns());
    else
        dbgridEhChkInfo->setColumns(spec.columns);
    dbgridEhInfo->model().setFieldTexts(spec.fieldTexts);
    dbgridEhChkInfo->model().setFieldTexts(spec.fieldTexts);
}

void TfmBaseMgntTemplateFrame::applySpecSettings() {
    if (!m_spec)
        return;
    const TListFrameSpec& spec = *m_spec;
    SetDialogFuncs(spec.dialogs.query, spec.dialogs.edit);
    EntityCaption = spec.caption;
    ListOrderBy = spec.orderBy;
    TitleLayoutMenu = spec.titleLayoutMenu;
    // Review needs both a non-zero parameter number and that parameter switched on; an unset one
    // counts as off.
    ReviewOn = spec.reviewParameter != 0 && GetSysParameter(spec.reviewParameter, false);
    Logs.LogKind = spec.logKind;
}
