#include "platform/memtable/AccountGroup.h"

#include <QStringList>

#include "platform/base/Session.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/Query.h"

QString TAccountGroup::GetAccountGroupList(const QString& groupType, const QString& separator) const {
    const int operatorNo = mavu::Session::operatorNo();
    if (groupType.isEmpty() || operatorNo <= 0)
        return {};
    QStringList items;
    mavu::memtable::selectRows(
        QStringLiteral("select a.l_group_id, a.vc_group_name from taccountgroup a where a.c_group_type = :type and "
                       "(a.l_operator_no = :op or exists (select 1 from topgrouptyperight b where b.c_group_type = "
                       "a.c_group_type and b.l_operator_no = :op and instr(b.vc_rights, '1') > 0)) "
                       "order by a.l_group_id"),
        {{QStringLiteral("type"), groupType}, {QStringLiteral("op"), operatorNo}}, [&](const TQmDataSet& record) {
            items.append(QString::number(mavu::memtable::integerAt(record, 0)) + u'|' +
                         mavu::memtable::textAt(record, 1));
        });
    return items.join(separator);
}

TAccountGroup& AccountGroup() {
    static TAccountGroup group;
    return group;
}
