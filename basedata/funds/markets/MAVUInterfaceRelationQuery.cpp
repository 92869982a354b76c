/*
 * Names the query dialog and adds no filter controls to the template.
 */
#include "basedata/funds/markets/MAVUInterfaceRelationQuery.h"

TMAVUInterfaceRelationQueryForm::TMAVUInterfaceRelationQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("frmMAVUInterfaceRelationQuery"));
}
