/*
 * Builds the window that holds the organisation list and the department list on two tabs, then
 * decides which tabs show. Both frames are created and initialised whatever the parameters say;
 * 61021 and 61068 affect visibility and the starting page.
 */
#include "admin/organisations/OrgDeptInfo.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/logs/LogViewRules.h"
#include "admin/organisations/DeptInfoFrame.h"
#include "admin/organisations/OrganizationInfoFrame.h"
#include "common/z9/Z9Public.h"

namespace {

void fillPage(QWidget* page, QWidget* content) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

} // namespace

// The department page is created before the frame that takes it as parent, so tbsDept must stay
// declared ahead of fmDept in the class.
TOrgDeptInfoFrm::TOrgDeptInfoFrm(QWidget* owner, const QString& params)
    : TfrmBaseMgntTemplate(owner, params), fmOrganization(new TOrganizationInfoFrameFrm(tbsBase)),
      tbsDept(new QWidget(pgBase)), fmDept(new TDeptInfoFrameFrm(tbsDept)) {
    setObjectName(QStringLiteral("OrgDeptInfoFrm"));
    setWindowTitle(OrgWordCaption(QStringLiteral("公司信息维护")));
    resize(1100, 640);
    fmOrganization->setObjectName(QStringLiteral("fmOrganization"));
    fmDept->setObjectName(QStringLiteral("fmDept"));
    tbsDept->setObjectName(QStringLiteral("tbsDept"));
    pgBase->setTabText(pgBase->indexOf(tbsBase), OrgWordCaption(QStringLiteral("公司信息维护")));
    pgBase->addTab(tbsDept, QStringLiteral("部门信息维护"));
    fillPage(tbsBase, fmOrganization);
    fillPage(tbsDept, fmDept);
    InitFrames(params);
    pgBase->setCurrentWidget(tbsBase);
    // With 61021 set, the organisation page stays in front, and this parameter alone decides
    // whether the department tab joins it.
    if (!GetSysParameter(61068, false)) {
        pgBase->setTabVisible(pgBase->indexOf(tbsDept), false);
    }
    // Must come after the test above, because it shows the department page again even if that test
    // has just hidden it.
    if (!GetSysParameter(61021, false)) {
        pgBase->setTabVisible(pgBase->indexOf(tbsBase), false);
        pgBase->setTabVisible(pgBase->indexOf(tbsDept), true);
        pgBase->setCurrentWidget(tbsDept);
        // Without departments kept on their own page no tab is left: the department list fills the window.
        pgBase->tabBar()->setVisible(GetSysParameter(61068, false));
        fmDept->RefreshQuery();
    }
}

QWidget* CreateOrgDeptInfoFrm(QWidget* owner, const QString& params) {
    return new TOrgDeptInfoFrm(owner, params);
}
