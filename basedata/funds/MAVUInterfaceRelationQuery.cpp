/*
 * A query dialog that adds no controls of its own to the template.
 */
#include "basedata/funds/MAVUInterfaceRelationQuery.h"

TMAVUInterfaceRelationQueryForm::TMAVUInterfaceRelationQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("frmMAVUInterfaceRelationQuery"));
}
