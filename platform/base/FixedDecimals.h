#pragma once

#include <QString>

/// Appends QString::number(value, 'f', decimals) (decimals 0 to 17), written by std::to_chars into the text: no
/// locale lookup and no temporary string.
void AppendFixedDecimals(QString& out, double value, int decimals);
