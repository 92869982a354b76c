// The entry points of the fund structure subsystem.
#include "structure/CombiMgnt.h"

/// The fund structure window on the host's parameter text; the host shows it.
extern "C" QWidget* SetCombi(QWidget* owner, const char* params) {
    return SetCombi(owner, QString::fromUtf8(params ? params : ""));
}
