#pragma once

#include <QString>

/// Gives the object its member name and returns it.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
