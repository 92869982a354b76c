/*
 * Builds the operator picker's items from the cached operators, sorted by number.
 */
#include "platform/controls/OperatorPicker.h"

#include <algorithm>

#include "platform/memtable/Tabmem.h"

QStringList TfmOperator::ownItems() const {
    // A local list, so sorting it leaves the cache's order alone. Numbers are compared, not texts:
    // 9 comes before 10.
    std::vector<ROperator> operators = Operator().GetList();
    std::sort(operators.begin(), operators.end(),
              [](const ROperator& a, const ROperator& b) { return a.l_operator_no < b.l_operator_no; });
    QStringList items;
    for (const ROperator& op : operators) {
        items.append(QString::number(op.l_operator_no) + u'|' + op.vc_operator_name);
    }
    return items;
}
