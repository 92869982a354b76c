#pragma once

#include <QVariant>

namespace mavu {

/// True when `value` holds a number: a boolean, an integer of any width or a floating-point value.
bool isNumericVariant(const QVariant& value);

} // namespace mavu
