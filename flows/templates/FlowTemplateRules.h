#pragma once

#include <QString>

/// The chosen steps of a liquidation flow template (a ','-list of step numbers) completed by the dependencies
/// between the steps. A step is held when the text contains its digits; steps are added by appending them,
/// repeats kept; a step is removed by deleting the first occurrence of its digits, its comma left in place.
QString CompleteUseFlow(const QString& chosen);
