/*
 * Works out which organisation and department the login operator's rival groups belong to, and
 * applies that to grids, dialogs and SQL. LoginRivalGroupOwner reads the switches once into a
 * TRivalGroupOwner, which the other functions turn into hidden columns, a where fragment or a
 * short text. A dialog takes that text back through ApplyOwnerDialogText, so the writer and the
 * reader of its format must change together.
 */
#include "counterparties/groups/RivalGroupOwners.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The numbers of a ','-list of integers, rewritten; empty when any piece is not one.
QString integerList(const QString& list) {
    // Empty pieces are skipped and numbers rewritten, so "3,,04" gives "3,4". One bad piece
    // discards the whole list, not just that piece.
    QStringList numbers;
    for (const QString& piece : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 number = piece.trimmed().toLongLong(&ok);
        if (!ok) {
            return {};
        }
        numbers.append(QString::number(number));
    }
    return numbers.join(u',');
}

} // namespace

TRivalGroupOwner LoginRivalGroupOwner() {
    TRivalGroupOwner owner;
    const QString operatorNo = GetLoginOperNo();
    owner.orgId = QString::number(OperatorA(operatorNo.toInt()).l_org_id);
    // Organisation 0 is never restricted, even with the parameter on.
    owner.orgRestricted = GetSysParameter(61021, false) && owner.orgId != u"0";
    owner.deptOn = GetSysParameter(61068, false);
    if (owner.deptOn) {
        owner.deptId = ExecuteSQL(QStringLiteral("select l_dept_id from toperator where l_operator_no = ") +
                                  ColumnLiteral(false, operatorNo))
                           .toString();
    }
    return owner;
}

TRivalGroupOwner SetUpRivalGroupOwner(QString& dialogText, std::initializer_list<TDBGridEh*> grids) {
    const TRivalGroupOwner owner = LoginRivalGroupOwner();
    dialogText = OwnerDialogText(owner);
    for (TDBGridEh* grid : grids) {
        HideOwnerColumns(*grid, owner);
    }
    return owner;
}

QString OwnerDialogText(const TRivalGroupOwner& owner) {
    // The fields are the restriction, the organisation and, only with departments on, the
    // department: "True|3|12" or "False|3". The number of fields itself tells the dialog whether
    // departments are in use, so an empty department still gets its separator.
    QString text = (owner.orgRestricted ? QStringLiteral("True") : QStringLiteral("False")) + u'|' + owner.orgId;
    if (owner.deptOn) {
        text += u'|' + owner.deptId;
    }
    return text;
}

void HideOwnerColumns(TDBGridEh& grid, const TRivalGroupOwner& owner) {
    QList<TColumnEh> columns = grid.Columns();
    columns.removeIf([&owner](const TColumnEh& column) {
        return (column.FieldName == u"L_ORG_ID" && owner.orgRestricted) ||
               (column.FieldName == u"L_DEPT_ID" && (owner.orgRestricted || !owner.deptOn));
    });
    grid.setColumns(columns);
}

TFieldTexts OwnerFieldTexts() {
    return {{QStringLiteral("l_org_id"),
             [](const QString& value, const TRowField&) {
                 return value.trimmed().isEmpty() ? QString() : OrganizationInfoA(value.toInt()).vc_org_shortname;
             }},
            {QStringLiteral("l_dept_id"), [](const QString& value, const TRowField&) {
                 return value.trimmed().isEmpty() ? QString() : DepartmentInfoA(value.toInt()).vc_dept_shortname;
             }}};
}

QString OwnerRestriction(const QString& orgId, bool deptOn, const QString& deptId) {
    // The fragment begins with "and", so it must follow an existing condition.
    QString where = QStringLiteral("   and  l_org_id =") + ColumnLiteral(false, orgId) + u' ';
    if (deptOn) {
        where += QStringLiteral(" and l_dept_id = ") + ColumnLiteral(false, deptId) + u' ';
    }
    return where;
}

QString OwnerRestriction(const TRivalGroupOwner& owner) {
    return owner.orgRestricted ? OwnerRestriction(owner.orgId, owner.deptOn, owner.deptId) : QString();
}

QString OrganisationItemsSQL() {
    return QStringLiteral("select a.l_org_id,a.vc_org_shortname from torganizationinfo a order by a.l_org_id");
}

QString DepartmentItemsSQL(const QString& org) {
    return QStringLiteral("select a.l_dept_id,a.vc_dept_shortname from tdepartmentinfo a where a.c_status = '1' "
                          "and a.l_org_id=") +
           ColumnLiteral(false, org) + QStringLiteral(" order by a.l_dept_id");
}

QString DepartmentListItemsSQL(const QString& orgs) {
    const QString checked = integerList(orgs);
    // An empty or unreadable list means no filter by organisation, so the departments of all of
    // them are offered.
    if (checked.isEmpty()) {
        return QStringLiteral("select a.l_dept_id,a.vc_dept_shortname from tdepartmentinfo a where a.c_status = '1' "
                              "order by a.l_dept_id");
    }
    // The commas on both sides make instr compare whole numbers: for "1,12" the text ",1,12,"
    // contains ",12," but not ",2,".
    return QStringLiteral("select a.l_dept_id,a.vc_dept_shortname from tdepartmentinfo a where a.c_status = '1' "
                          "and instr(',") +
           checked + QStringLiteral(",',','||a.l_org_id||',') > 0 order by a.l_dept_id");
}

void ApplyOwnerDialogText(QFormLayout& form, TfmListFrame& org, TfmListFrame& dept, const QString& dialogText) {
    const QStringList fields = dialogText.split(u'|');
    if (fields.value(0).compare(u"true", Qt::CaseInsensitive) == 0) {
        // The rows are hidden, but the values are still set, so the dialog carries the operator's
        // own organisation and department.
        form.setRowVisible(&org, false);
        form.setRowVisible(&dept, false);
        org.SetValue(fields.value(1));
        if (fields.size() > 2) {
            dept.SetValue(fields.value(2));
        }
    }
    if (fields.size() <= 2) {
        form.setRowVisible(&dept, false);
    }
}

bool GroupUsedByTemplate(const QString& groupId) {
    // The commas around both sides keep group 5 from matching a template that lists "15,25".
    return ExecuteSQL(QStringLiteral("select count(*) from trivalgrouptemplate t where "
                                     "instr(','||t.vc_group_ids||',',','||") +
                      QuotedStr(groupId) + QStringLiteral("||',')>0"))
               .toLongLong() > 0;
}
