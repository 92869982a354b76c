#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "admin/operators/dialog/RightsSavePipeline.h"

// Rights same as another operator: per category a delete of the target's rows and an insert-select of the
// template's rows under the target's number, with the log texts of both sides. Operator numbers are checked
// integers.

/// The nine categories, in the order they are copied.
enum TRightCategory {
    rcMenu,
    rcRole,
    rcStation,
    rcTime,
    rcFundCombi,
    rcStockPool,
    rcMsg,
    rcAccountGroup,
    rcOpBusi,
    rcCount
};

/// The statements copying category `category` from `templ` to `target`; with `benchmarkOn` off the fund
/// rights lose the digit '5'.
QString RightSameStatements(TRightCategory category, int templ, int target, bool benchmarkOn);

/// The log text of one category for one target: "删除" + target + its items as they were, "添加" + target + the
/// template's items, each list "[" item ";" ... "]" or its "[空]" form. `fundWord` names the fund category.
QString RightSameLog(TRightCategory category, int templ, int target, const QString& fundWord);

/// The whole copy: every ticked category for every target in one transaction, then the one log row, the
/// notifications of menus, roles, funds, asset units and combis, and the fund-right batches (the targets'
/// old keys removed, the template's keys added under each target).
TRightsStep RightSameStep(int templ, const std::vector<int>& targets, const std::vector<TRightCategory>& categories,
                          int loginOperator, bool benchmarkOn, const QString& fundWord);

/// The target list as checked numbers: a ','-list of integers; empty when any item is not one.
std::vector<int> RightSameTargets(const QString& list);
