#pragma once

#include <QString>

#include "framework/templates/BaseMgntTemplate.h"

class TDeptInfoFrameFrm;
class TOrganizationInfoFrameFrm;

/// The organisation and department window ("公司信息维护"): the organisation list on the first page under
/// organisation isolation, the department list on the second when departments are kept (system parameter 61068).
class TOrgDeptInfoFrm : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    TOrgDeptInfoFrm(QWidget* owner, const QString& params);

    TOrganizationInfoFrameFrm* fmOrganization;
    QWidget* tbsDept;
    TDeptInfoFrameFrm* fmDept;
};

QWidget* CreateOrgDeptInfoFrm(QWidget* owner, const QString& params);
