// The focus helper of SysPublic, apart so that the rest needs no widgets.
#include "common/syspublic/SysPublic.h"

#include <QWidget>

void SafeSetFocus(QWidget* control) {
    if (control) {
        control->setFocus();
    }
}
