#pragma once

#include <functional>

class QWidget;

/// The treasury-interest import ("沪国债利息"): a DBF or Excel file of the day's interest of Shanghai treasuries,
/// each row passed to sp_BondProperty; `requery` refreshes the bond list when it is open.
void ImportTreasuryInterest(QWidget* owner, const std::function<void()>& requery);
/// The interest recalculation ("重算利息"): sp_bondinterest for the business date. A database error reaches the
/// caller.
void RecalculateBondInterest(const std::function<void()>& requery);
