/*
 * Copies a frame's description into the template's members in two steps, first the lists and
 * grids, later the settings. The first step dereferences the description without a test and so
 * needs one; the settings step and the hiding of buttons do nothing for a frame that has none.
 */
#include "framework/templates/ListFrameDescription.h"

#include <QToolButton>

#include "common/z9/Z9Public.h"
#include "framework/templates/CheckGridColumns.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

void TfmBaseMgntTemplateFrame::applyDescribedLists() {
    const TListFrameDescription& described = *m_description;
    setObjectName(described.name);
    // The select is added to the query's text rather than assigned, so this step is meant to run
    // once per frame.
    queryInfo->SQL().Add(described.listSQL);
    queryChkInfo->SQL().Add(described.checkSQL.isEmpty() ? described.listSQL : described.checkSQL);
    SQLParser = described.table;
    dbgridEhInfo->setColumns(described.columns);
    // Review columns are appended only when the frame has its own review select, since the main
    // select need not deliver their fields.
    if (!described.checkColumns.isEmpty())
        dbgridEhChkInfo->setColumns(described.checkColumns);
    else if (!described.checkSQL.isEmpty())
        dbgridEhChkInfo->setColumns(described.columns + CheckEntryColumns());
    else
        dbgridEhChkInfo->setColumns(described.columns);
    dbgridEhInfo->model().setFieldTexts(described.fieldTexts);
    dbgridEhChkInfo->model().setFieldTexts(described.fieldTexts);
    hideOmittedButtons();
}

void TfmBaseMgntTemplateFrame::hideOmittedButtons() {
    if (!m_description)
        return;
    for (QToolButton* TfmBaseMgntTemplateFrame::*button : m_description->omittedButtons)
        (this->*button)->setVisible(false);
}

void TfmBaseMgntTemplateFrame::applyDescribedSettings() {
    if (!m_description)
        return;
    const TListFrameDescription& described = *m_description;
    SetDialogFuncs(described.dialogs.query, described.dialogs.edit);
    ReviewDialogFunc = described.dialogs.review;
    EntityCaption = described.caption;
    ListOrderBy = described.orderBy;
    TitleLayoutMenu = described.titleLayoutMenu;
    // With parameter 0 the test stops early and no system parameter is read.
    ReviewOn = described.reviewParameter != 0 && GetSysParameter(described.reviewParameter, false);
    Logs.LogKind = described.logKind;
}
